/*
 * Carries one typed line through the shared state to a finished reply, setting MoodTier last, from
 * the score then reached.
 */
#include "conversation/reply_to_line.h"

#include "engine/reply_chain.h"
#include "engine/words.h"
#include "text/case_fold.h"
#include "topics/chain.h"

void replyToLine(ConversationState& state, std::string_view typed) {
  prepareInputLine(state, typed);
  composeTopicReply(state);
  finishReply(state.ReplyText);
  state.MoodTier = tierForScore(state.MoodScore);
}
