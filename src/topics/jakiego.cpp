// Dative pronouns ("give it to me?") and the question word "jakiego".
#include "engine/pools.h"
#include "engine/preposition_echo.h"
#include "topics/handlers.h"
#include "topics/question_frame.h"
#include "topics/words.h"

namespace {

// The test of a word on its own: topics/jakiego_words.h must list it.
bool containsWord(const ConversationState& s, TopicWord<kJakiegoTopicWords> word) {
  return containsWord(s, word.listed);
}

// Who should get it: me, you, yourself, a doubt, or consent.
constexpr FlatPool kRecipientPool = {{
    "Może mi?",
    "Tobie.",
    "Sobie.",
    "Mnie, oczywiście.",
    "Nie wiem komu...",
    "Może lepiej tobie?",
    "Mi, czy sobie?",
    "Nie wiem, czy akurat tobie.",
    "Zgoda.",
    "Dobra, niech będzie.",
}};

constexpr FlatPool kJakiegoPool = framePool(&FrameEntry::jakiego);

}  // namespace

void replyJakiego(ConversationState& s) {
  if (containsAny<kDativeWords>(s)) return answer(s, +5, kRecipientPool);
  if (containsWord(s, "jakiego")) {
    answerEchoing(s, +5, kJakiegoPool, kFrameEcho);
  }
}
