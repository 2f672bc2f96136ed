// The question word "jak", answered with adverbs of manner. Every form of
// "jaki" holds it too and is answered earlier in the chain.
#include "engine/pools.h"
#include "engine/preposition_echo.h"
#include "topics/handlers.h"
#include "topics/question_frame.h"
#include "topics/words.h"

namespace {

// The test of a word on its own: topics/jak_words.h must list it.
bool containsWord(const ConversationState& s, TopicWord<kJakTopicWords> word) {
  return containsWord(s, word.listed);
}

constexpr FlatPool kJakPool = framePool(&FrameEntry::jak);

}  // namespace

void replyJak(ConversationState& s) {
  if (containsWord(s, "jak")) {
    answerEchoing(s, +5, kJakPool, kFrameEcho);
  }
}
