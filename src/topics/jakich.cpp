// The plural question words "jakie" and "jakich". The longer "jakiego",
// "jakiemu" and "jakiej" also hold "jakie" and are answered earlier.
#include "engine/pools.h"
#include "engine/preposition_echo.h"
#include "engine/words.h"
#include "topics/handlers.h"
#include "topics/question_frame.h"

namespace {

constexpr FlatPool kJakiePool = framePool(&FrameEntry::jakie);
constexpr FlatPool kJakichPool = framePool(&FrameEntry::jakich);

}  // namespace

void replyJakich(ConversationState& s) {
  if (containsWord(s, "jakie")) {
    answerEchoing(s, +5, kJakiePool, kFrameEcho);
    return;
  }
  if (containsWord(s, "jakich")) {
    answerEchoing(s, +5, kJakichPool, kFrameEcho);
  }
}
