// The plural question words "jakie" and "jakich". The longer "jakiego",
// "jakiemu" and "jakiej" also hold "jakie" and are answered earlier.
#include "topics/handlers.h"
#include "topics/question_frame.h"

namespace {

constexpr FlatPool kJakiePool = framePool(&FrameEntry::jakie);
constexpr FlatPool kJakichPool = framePool(&FrameEntry::jakich);

// Built once, not on every line the chain asks about.
constexpr QuestionForm kJakieForm{"jakie", kJakiePool};
constexpr QuestionForm kJakichForm{"jakich", kJakichPool};

}  // namespace

void replyJakich(ConversationState& s) {
  answerFirstForm(s, kJakieForm, kJakichForm);
}
