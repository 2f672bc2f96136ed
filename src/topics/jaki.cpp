// The question words "jaka" and "jaki". Every longer form that holds "jaki"
// is answered earlier in the chain; what is left ("jakim", "jakiś",
// "jakikolwiek") is answered in the nominative.
#include "topics/handlers.h"
#include "topics/question_frame.h"
#include "topics/words.h"

namespace {

// The test of a word on its own: topics/jaki_words.h must list it.
bool containsWord(const ConversationState& s, TopicWord<kJakiTopicWords> word) {
  return containsWord(s, word.listed);
}

constexpr FlatPool kJakaPool = framePool(&FrameEntry::jaka);
constexpr FlatPool kJakiPool = framePool(&FrameEntry::jaki);

}  // namespace

void replyJaki(ConversationState& s) {
  answerFirstForm(s, {containsWord(s, "jaka"), kJakaPool}, {containsWord(s, "jaki"), kJakiPool});
}
