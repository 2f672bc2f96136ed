// The question words "jaka" and "jaki". Every longer form that holds "jaki"
// is answered earlier in the chain; what is left ("jakim", "jakiś",
// "jakikolwiek") is answered in the nominative.
#include "topics/handlers.h"
#include "topics/question_frame.h"

namespace {

constexpr FlatPool kJakaPool = framePool(&FrameEntry::jaka);
constexpr FlatPool kJakiPool = framePool(&FrameEntry::jaki);

// Built once, not on every line the chain asks about.
constexpr QuestionForm kJakaForm{"jaka", kJakaPool};
constexpr QuestionForm kJakiForm{"jaki", kJakiPool};

}  // namespace

void replyJaki(ConversationState& s) {
  answerFirstForm(s, kJakaForm, kJakiForm);
}
