#include "conversation/reply_to_line.h"

#include "engine/reply_chain.h"
#include "engine/words.h"
#include "text/case_fold.h"

void replyToLine(ConversationState& state, std::string_view typed) {
  prepareInputLine(state, typed);
  composeReply(state);
  finishReply(state.ReplyText);
  state.MoodTier = tierForScore(state.MoodScore);
}
