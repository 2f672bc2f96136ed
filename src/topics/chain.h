// The topics in the order the reply chain asks them, the fallback last.
#pragma once

#include <span>

#include "engine/reply_chain.h"

std::span<const ReplyHandler> replyChain();

// What composeReply(state, replyChain()) does, with the chain fixed while
// compiling.
ReplyHandler composeTopicReply(ConversationState& state);
