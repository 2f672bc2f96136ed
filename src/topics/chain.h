// The topics in the order the reply chain asks them, the fallback last.
#pragma once

#include <span>

#include "engine/reply_chain.h"

// Answers the prepared InputLine with the first topic that answers it, and
// tells which handler that was. The program and every test run this.
ReplyHandler composeReply(ConversationState& state);

// The handlers in their order, for the tests of the order.
std::span<const ReplyHandler> replyChain();
