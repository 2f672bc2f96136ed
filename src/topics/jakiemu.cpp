// The question words "jakiemu" and "jakiej". Both hold "jakie", "jaki" and
// "jak", whose handlers come later in the chain.
#include "topics/handlers.h"
#include "topics/question_frame.h"

namespace {

constexpr FlatPool kJakiemuPool = framePool(&FrameEntry::jakiemu);
constexpr FlatPool kJakiejPool = framePool(&FrameEntry::jakiej);

// Built once, not on every line the chain asks about.
constexpr QuestionForm kJakiemuForm{"jakiemu", kJakiemuPool};
constexpr QuestionForm kJakiejForm{"jakiej", kJakiejPool};

}  // namespace

void replyJakiemu(ConversationState& s) {
  answerFirstForm(s, kJakiemuForm, kJakiejForm);
}
