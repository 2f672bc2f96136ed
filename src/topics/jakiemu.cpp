// The question words "jakiemu" and "jakiej". Both hold "jakie", "jaki" and
// "jak", whose handlers come later in the chain.
#include "topics/handlers.h"
#include "topics/question_frame.h"

namespace {

constexpr FlatPool kJakiemuPool = framePool(&FrameEntry::jakiemu);
constexpr FlatPool kJakiejPool = framePool(&FrameEntry::jakiej);

}  // namespace

void replyJakiemu(ConversationState& s) {
  answerFirstForm(s, {"jakiemu", kJakiemuPool}, {"jakiej", kJakiejPool});
}
