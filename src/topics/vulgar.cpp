// Vulgar words and threats, answered with threats of the program's own and
// the biggest fall of the mood; and bare what-questions, answered with a
// cheeky nothing that repeats the question's prepositions.
#include "engine/pools.h"
#include "engine/preposition_echo.h"
#include "topics/handlers.h"
#include "topics/words.h"

namespace {

// The test of a word on its own: topics/vulgar_words.h must list it.
bool containsWord(const ConversationState& s, TopicWord<kVulgarTopicWords> word) {
  return containsWord(s, word.listed);
}

constexpr FlatPool kVulgarPool = {{
    "Nie denerwuj mnie!",
    "Zaraz dostaniesz w łeb!",
    "Jak ty się wyrażasz?",
    "Przeproś!",
    "Uważaj, bo oberwiesz!",
    "Wyrażaj się!",
    "Zaraz ci przyłożę!",
    "Bo co!?",
    "Takich słów się nie używa.",
    "Chcesz w zęby?",
}};

// Every entry takes the prepositions of the question in front.
constexpr FlatPool kWhatPool = {{
    "Jajco.",
    "Nic.",
    "Guzik.",
    "Nie wiem co...",
    "Figa z makiem.",
    "Jak to co?",
    "Wielkie nic.",
    "A co ma być?",
    "Co co?",
    "A czemu pytasz?",
}};

// A face word is a threat only in a line that also holds a "w" or a "po",
// wherever they stand; that also covers "ryj" with "w".
bool isVulgar(const ConversationState& s) {
  return containsAny<kVulgarWords>(s) ||
         (containsAny<kPrepositionLetters>(s) && containsAny<kFaceWords>(s));
}

bool isBareQuestion(const ConversationState& s) {
  return (containsWord(s, " co ") && containsWord(s, "?")) || containsWord(s, "co?");
}

}  // namespace

void replyVulgar(ConversationState& s) {
  if (isVulgar(s)) return answer(s, -30, kVulgarPool);
  if (isBareQuestion(s)) {
    answerEchoing(s, +5, kWhatPool, kEchoEveryEntry);
  }
}
