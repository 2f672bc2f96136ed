// Questions of time, answered with a day and the question's prepositions;
// and wishes and talk of sex, all taken for indecent advances.
#include "engine/pools.h"
#include "engine/preposition_echo.h"
#include "topics/handlers.h"
#include "topics/words.h"

namespace {

// The test of a word on its own: topics/wish_words.h must list it.
bool containsWord(const ConversationState& s, TopicWord<kWishTopicWords> word) {
  return containsWord(s, word.listed);
}

// Entry 10 is a put-off, not a time: no preposition fits it.
constexpr FlatPool kTimePool = {{
    "Wczoraj.",
    "Dzisiaj.",
    "W niedzielę.",
    "Ostatnio.",
    "W przyszłym roku.",
    "Jutro.",
    "Za tydzień.",
    "Nie wiem kiedy.",
    "Za chwilę.",
    "Musisz jeszcze poczekać.",
}};

constexpr EchoExclusion kTimeEcho = excludeEntries({10});

constexpr FlatPool kAdvancePool = {{
    "Ty zboczeńcu!",
    "Ty świnio!",
    "Czy ty aby na pewno jesteś normalny?",
    "Nie opowiadaj mi takich rzeczy.",
    "Idź lepiej do sex shopu.",
    "Masz jakieś dziwne skłonności?",
    "Ty rozpustniku!",
    "Ty potworze!",
    "Od kiedy masz takie upodobania?",
    "Jesteś obrzydliwy!",
}};

bool asksTime(const ConversationState& s) {
  return containsWord(s, "kiedy");
}

bool isAdvance(const ConversationState& s) {
  return containsAny<kAdvanceWords>(s) || (containsWord(s, "postawi") && containsWord(s, "loda")) ||
         (containsWord(s, "pierdolę") && containsWord(s, "rżn"));
}

}  // namespace

void replyWish(ConversationState& s) {
  if (asksTime(s)) {
    answerEchoing(s, +5, kTimePool, kTimeEcho);
    return;
  }
  if (isAdvance(s)) return answer(s, +10, kAdvancePool);
}
