/*
 * Stops at the first handler that fills ReplyText, which must start empty.
 */
#include "engine/reply_chain.h"

ReplyHandler composeReply(ConversationState& state, std::span<const ReplyHandler> chain) {
  for (const ReplyHandler handler : chain) {
    handler(state);
    if (!isEmpty(state.ReplyText)) return handler;
  }
  return nullptr;
}
