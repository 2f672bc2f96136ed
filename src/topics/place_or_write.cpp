// Questions of place, answered with evasive or whimsical directions, and
// commands to write, answered with reluctance.
#include "engine/pools.h"
#include "topics/handlers.h"
#include "topics/words.h"

namespace {

// Ten entries of three wordings each. They are given without the preposition echo, so each wording
// has to stand as a complete reply.
constexpr TieredPool kPlacePool = {{
    {"Nie potrafię ci tego dokładnie wytłumaczyć.", "Tam gdzie zwykle.",
     "Dwa kroki w kierunku wskazówek zegara."},
    {"Nie twoja sprawa.", "Niedaleko.", "Prosto, potem w lewo przy trzecim drzewie."},
    {"Po co ci to wiedzieć?", "Tu i tam.", "Za siódmą górą, za siódmą rzeką."},
    {"Nie powiem.", "Gdzieś blisko.", "Idź za zapachem kawy, na pewno trafisz."},
    {"Dlaczego cię to interesuje?.", "Strasznie daleko.", "Nie tak daleko jak wczoraj."},
    {"Sam sobie poszukaj.", "Wszędzie i nigdzie.", "Zaraz za rogiem, po prawej stronie."},
    {"Nie muszę ci się tłumaczyć.", "Tuż obok.", "Idź na północ, aż skończy się droga."},
    {"Szpiegujesz mnie?", "Gdzieś na świecie.", "Sto kroków na wschód, a potem zapytaj wróbla."},
    {"Tego się ode mnie nie dowiesz.", "Tam, gdzie pieprz rośnie.",
     "Dokładnie tam, gdzie patrzysz, tylko trochę dalej."},
    {"A kto pyta?", "Sam nie wiem...",
     "Nie powinienem mówić... ale tobie mogę - trzy metry na zachód."},
}};

constexpr FlatPool kWritePool = {{
    "Nie mam o czym pisać.",
    "Nie chce mi się pisać.",
    "Sam sobie napisz.",
    "Co ja jestem pisarzem?",
    "Pisanie to strata czasu.",
    "Nie jestem twoją maszyną do pisania.",
    "Co mam napisać?",
    "Znowu pisać? Przecież cały czas piszę.",
    "Po co mam to pisać?",
    "Nie będę pisał pod dyktando.",
}};

}  // namespace

// Place is tested before writing, so "gdzie piszesz" is answered with a direction although it also
// holds "pisz". Both branches raise the mood by 5, and a line with neither set of words changes
// nothing.
void replyPlaceOrWrite(ConversationState& s) {
  if (containsAny<kPlaceWords>(s)) return answer(s, +5, kPlacePool);
  // The words are stems matched anywhere in the line: "pisz" also takes "napisz" and "piszesz",
  // but not "pisać", which lacks the "sz".
  if (containsAny<kWriteWords>(s)) return answer(s, +5, kWritePool);
}
