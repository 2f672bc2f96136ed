// The question words "jaka" and "jaki". Every longer form that holds "jaki"
// is answered earlier in the chain; what is left ("jakim", "jakiś",
// "jakikolwiek") is answered in the nominative.
#include "engine/pools.h"
#include "engine/preposition_echo.h"
#include "engine/words.h"
#include "topics/handlers.h"
#include "topics/question_frame.h"

namespace {

constexpr FlatPool kJakaPool = framePool(&FrameEntry::jaka);
constexpr FlatPool kJakiPool = framePool(&FrameEntry::jaki);

}  // namespace

void replyJaki(ConversationState& s) {
  if (containsWord(s, "jaka")) {
    answerEchoing(s, +5, kJakaPool, kFrameEcho);
    return;
  }
  if (containsWord(s, "jaki")) {
    answerEchoing(s, +5, kJakiPool, kFrameEcho);
  }
}
