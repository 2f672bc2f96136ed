/*
 * Runs one turn on the shared state; the tier changes last, so handlers see the old one.
 */
#include "conversation/reply_to_line.h"

#include "text/case_fold.h"
#include "topics/chain.h"
#include "topics/words.h"

void replyToLine(ConversationState& state, std::string_view typed) {
  prepareInputLine(state, typed);
  composeReply(state);
  finishReply(state.ReplyText);
  state.MoodTier = tierForScore(state.MoodScore);
}
