// The question words "jakiemu" and "jakiej". Both hold "jakie", "jaki" and
// "jak", whose handlers come later in the chain.
#include "topics/handlers.h"
#include "topics/question_frame.h"
#include "topics/words.h"

namespace {

// The test of a word on its own: topics/jakiemu_words.h must list it.
bool containsWord(const ConversationState& s, TopicWord<kJakiemuTopicWords> word) {
  return containsWord(s, word.listed);
}

constexpr FlatPool kJakiemuPool = framePool(&FrameEntry::jakiemu);
constexpr FlatPool kJakiejPool = framePool(&FrameEntry::jakiej);

}  // namespace

void replyJakiemu(ConversationState& s) {
  answerFirstForm(s, {containsWord(s, "jakiemu"), kJakiemuPool},
                  {containsWord(s, "jakiej"), kJakiejPool});
}
