// Dative pronouns ("give it to me?") and the question word "jakiego".
#include "engine/pools.h"
#include "engine/preposition_echo.h"
#include "engine/words.h"
#include "topics/handlers.h"
#include "topics/question_frame.h"

namespace {

// "mi " and "ci " need the space behind them, so that they are the end of a
// word. "komu" is one of them, so every line holding it is answered here and
// never by the "czemu/komu" handler later in the chain.
constexpr Keyword kDativeWords[] = {"mi ", "ci ", "tobie", "sobie", "komu"};

// Who should get it: me, you, yourself, a doubt, or consent.
constexpr FlatPool kRecipientPool = {{
    "Może mi?",
    "Tobie.",
    "Sobie.",
    "Mnie, oczywiście.",
    "Nie wiem komu...",
    "Może lepiej tobie?",
    "Mi, czy sobie?",
    "Nie wiem, czy akurat tobie.",
    "Zgoda.",
    "Dobra, niech będzie.",
}};

constexpr FlatPool kJakiegoPool = framePool(&FrameEntry::jakiego);

}  // namespace

void replyJakiego(ConversationState& s) {
  if (containsAny<kDativeWords>(s)) return answer(s, +5, kRecipientPool);
  if (containsWord(s, "jakiego")) {
    answerEchoing(s, +5, kJakiegoPool, kFrameEcho);
  }
}
