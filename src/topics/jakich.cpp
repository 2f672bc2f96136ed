// The plural question words "jakie" and "jakich". The longer "jakiego",
// "jakiemu" and "jakiej" also hold "jakie" and are answered earlier.
#include "topics/handlers.h"
#include "topics/question_frame.h"
#include "topics/words.h"

namespace {

// The test of a word on its own: topics/jakich_words.h must list it.
bool containsWord(const ConversationState& s, TopicWord<kJakichTopicWords> word) {
  return containsWord(s, word.listed);
}

constexpr FlatPool kJakiePool = framePool(&FrameEntry::jakie);
constexpr FlatPool kJakichPool = framePool(&FrameEntry::jakich);

}  // namespace

void replyJakich(ConversationState& s) {
  answerFirstForm(s, {containsWord(s, "jakie"), kJakiePool},
                  {containsWord(s, "jakich"), kJakichPool});
}
