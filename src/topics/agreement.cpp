// Short answers: agreement, refusal and hesitation; failing those, the
// pronouns "jego", "ciebie" and "kogo".
#include "engine/pools.h"
#include "engine/words.h"
#include "topics/handlers.h"

namespace {

// " no" has a space in front only, so that it matches "no" at the start of
// any word ("nowy" too) but not inside one ("pewno").
constexpr Keyword kYesOrNoWords[] = {"tak",   "nie",    "owszem", "jasne", "napewno", "naturalnie",
                                     "dobra", "dobrze", "ee",     "aa",    " no"};
// Every "kogo" line is answered by the question words earlier in the chain;
// here it only decides when this handler runs on its own.
constexpr Keyword kPersonWords[] = {"jego", "ciebie", "kogo"};

constexpr FlatPool kYesOrNoPool = {{
    "Zdecyduj się.",
    "Zastanów się jeszcze raz.",
    "Na pewno?",
    "Tak myślałem.",
    "Ja też tak sądzę.",
    "Spodziewałem się tego.",
    "Przemyśl to jeszcze.",
    "Jesteś pewien?",
    "Przyjąłem do wiadomości.",
    "Dobrze, zapamiętam.",
}};

constexpr FlatPool kPersonPool = {{
    "Może mnie?",
    "Kogo?",
    "Mnie?",
    "Ciebie?",
    "Jego?",
    "Nie wiem, o kogo ci chodzi.",
    "Pomyśl dwa razy i powiedz jeszcze raz.",
    "Wątpię.",
    "Na pewno chodzi ci o niego?",
    "Aha.",
}};

}  // namespace

void replyAgreement(ConversationState& s) {
  if (containsAny<kYesOrNoWords>(s)) return answer(s, +5, kYesOrNoPool);
  if (containsAny<kPersonWords>(s)) return answer(s, +5, kPersonPool);
}
