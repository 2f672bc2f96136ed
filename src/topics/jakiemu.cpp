// The question words "jakiemu" and "jakiej". Both hold "jakie", "jaki" and
// "jak", whose handlers come later in the chain.
#include "engine/pools.h"
#include "engine/preposition_echo.h"
#include "engine/words.h"
#include "topics/handlers.h"
#include "topics/question_frame.h"

namespace {

constexpr FlatPool kJakiemuPool = framePool(&FrameEntry::jakiemu);
constexpr FlatPool kJakiejPool = framePool(&FrameEntry::jakiej);

}  // namespace

void replyJakiemu(ConversationState& s) {
  if (containsWord(s, "jakiemu")) {
    answerEchoing(s, +5, kJakiemuPool, kFrameEcho);
    return;
  }
  if (containsWord(s, "jakiej")) {
    answerEchoing(s, +5, kJakiejPool, kFrameEcho);
  }
}
