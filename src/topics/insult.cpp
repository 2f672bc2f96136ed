// Insults aimed at the program (the biggest fall of the mood), and
// why-questions.
#include "engine/pools.h"
#include "topics/handlers.h"
#include "topics/words.h"

namespace {

// Rows go from open hostility through a rebuke to hurt or disbelief, and that order must be kept.
// Several sentences ask for an apology, which replyApology answers with +20, less than the 30
// points an insult takes.
constexpr TieredPool kInsultPool = {{
    {"Człowieku, nie wiem, czy wiesz, ale bardzo mnie denerwujesz.", "Oczekuję przeprosin.",
     "Potraktuję to jako żart..."},
    {"Sam jesteś głupkiem!", "Proszę mnie przeprosić.", "Nie wierzę, że to powiedziałeś."},
    {"Jeszcze jedno słowo, a pożałujesz.", "Nie życzę sobie takich słów.",
     "Przykro mi to słyszeć."},
    {"Uważaj, bo ci sformatuję dysk!", "Tak się nie mówi. Przeproś.", "Chyba nie mówisz poważnie?"},
    {"Fikasz?", "Naprawdę chcesz mnie zdenerwować?", "Dlaczego tak brzydko mówisz?"},
    {"Ty mały robaku!", "Zachowuj się przyzwoicie.", "Zrobiło mi się smutno."},
    {"Zaraz z stąd wylecisz!", "Jesteś niekulturalny!", "Chcesz mnie zdenerwować?"},
    {"Popamiętasz mnie jeszcze.", "Czekam na przeprosiny.", "Ha, ha, dobry dowcip!"},
    {"Lepiej spójrz w lustro, ofermo.", "Nie pozwalaj sobie.", "Myślałem, że się lubimy..."},
    {"Jeszcze raz, a wyłączę ci prąd!", "Masz mnie natychmiast przeprosić.",
     "Żartujesz sobie, prawda?"},
}};

// The same three steps as in kInsultPool, from a brusque refusal to a patient explanation. No
// sentence refers to what was asked, because the handler knows only that a why-word occurred.
constexpr TieredPool kWhyPool = {{
    {"Bo ja tak mówię.", "Bo tak.", "Wszyscy o tym mówili od dawna, tak musiało być."},
    {"Nie mam obowiązku ci odpowiadać.", "Dlaczego pytasz?",
     "To wynika z prostego rachunku sumienia."},
    {"Nawet tego nie wiesz?", "Tak już jest.", "Wyjaśnię ci to innym razem."},
    {"Nie będę ci tego tłumaczył.", "Takie jest życie.", "Naukowcy od lat badają ten problem."},
    {"Zastanów się i sam sobie odpowiedz.", "Różnie z tym bywa.", "To nie jest takie proste."},
    {"Każde dziecko to wie, tylko nie ty.", "Widocznie tak musiało być.",
     "Według najnowszych teorii to kwestia grawitacji."},
    {"Odczep się z tymi pytaniami.", "Los tak chciał.",
     "Opowiem ci o tym, jak będziemy mieli więcej czasu."},
    {"Głupie pytanie.", "Nic się na to nie poradzi.",
     "To sprawa fizyki kwantowej, nie da się tego prosto wytłumaczyć."},
    {"A tobie co do tego?", "Świat już taki jest.", "Przyczyn jest kilka, ale omówimy je później."},
    {"Nie wiesz? To się doucz.", "Co ma być, to będzie.",
     "Tak wynika z rachunku prawdopodobieństwa."},
}};

}  // namespace

void replyInsult(ConversationState& s) {
  // Insults are tested before why-questions, so "dlaczego jesteś głupi" matches "głup" here and
  // costs 30 points instead of earning 5.
  if (containsAny<kInsultWords>(s)) return answer(s, -30, kInsultPool);
  // " po co" starts with a space, so "tempo co" does not match. A line that opens with "po co"
  // still does, thanks to the space put in front of every line.
  if (containsAny<kWhyWords>(s)) return answer(s, +5, kWhyPool);
}
