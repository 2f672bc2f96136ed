// How the program is doing (the biggest rise of the mood), and lines in
// which the user gives a reason or an opinion.
#include "engine/pools.h"
#include "topics/handlers.h"
#include "topics/words.h"

namespace {

// The test of a word on its own: topics/well_being_words.h must list it.
bool containsWord(const ConversationState& s, TopicWord<kWellBeingTopicWords> word) {
  return containsWord(s, word.listed);
}

constexpr FlatPool kWellBeingPool = {{
    "Całkiem nieźle.",
    "Dobrze, dziękuję. A u ciebie?",
    "Jakoś leci.",
    "Świetnie! A ty jak się masz?",
    "Dobrze, tylko trochę mi gorąco w procesor.",
    "Nie narzekam.",
    "Dobrze, a ty?",
    "Może być, bywało gorzej.",
    "Znakomicie, dziękuję, że pytasz.",
    "W porządku. A co u ciebie słychać?",
}};

constexpr FlatPool kReasonsPool = {{
    "Niezupełnie rozumiem dlaczego...",
    "Może i masz rację.",
    "Nie przekonujesz mnie.",
    "To brzmi dość rozsądnie.",
    "Nie jestem tego taki pewien.",
    "Hmm... coś w tym jest.",
    "Możliwe.",
    "Każdy ma prawo do swojego zdania.",
    "Wątpię.",
    "Tak myślałem.",
}};

// "jak sie masz" typed without the Polish letter never gets here: the
// farewell takes "sie" with "ma".
bool asksWellBeing(const ConversationState& s) {
  return (containsWord(s, "jak") && containsWord(s, "leci")) ||
         (containsWord(s, "się") && containsWord(s, "masz") && containsWord(s, "jak"));
}

}  // namespace

void replyWellBeing(ConversationState& s) {
  if (asksWellBeing(s)) return answer(s, +30, kWellBeingPool);
  if (containsAny<kReasonWords>(s)) return answer(s, +5, kReasonsPool);
}
