// The question words "jaka" and "jaki". Every longer form that holds "jaki"
// is answered earlier in the chain; what is left ("jakim", "jakiś",
// "jakikolwiek") is answered in the nominative.
#include "topics/handlers.h"
#include "topics/question_frame.h"

namespace {

constexpr FlatPool kJakaPool = framePool(&FrameEntry::jaka);
constexpr FlatPool kJakiPool = framePool(&FrameEntry::jaki);

}  // namespace

void replyJaki(ConversationState& s) {
  answerFirstForm(s, {"jaka", kJakaPool}, {"jaki", kJakiPool});
}
