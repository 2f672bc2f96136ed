// The reply chain: the topic handlers in their fixed order, then the
// fallback. The first handler that answers ends the chain, so the order
// decides which topic wins a line that holds words of several.
#pragma once

#include <span>

#include "engine/state.h"

using ReplyHandler = void (*)(ConversationState&);

struct ChainLink {
  const char* name;
  ReplyHandler handler;
};

// Every link in calling order; the last is replyFallback.
std::span<const ChainLink> replyChain();

// Answers the prepared InputLine: leaves ReplyText non-empty.
void composeReply(ConversationState& state);

void replyFallback(ConversationState& state);
