// The reply chain: handlers asked in a fixed order until one answers. The
// first handler that answers ends the chain, so the order decides which
// topic wins a line that holds words of several. Which handlers there are,
// and their order, is the topics' to say.
#pragma once

#include <span>

#include "engine/state.h"

using ReplyHandler = void (*)(ConversationState&);

// Answers the prepared InputLine with the first handler of `chain` that
// leaves ReplyText non-empty, and tells which one that was. The last
// handler must always answer.
ReplyHandler composeReply(ConversationState& state, std::span<const ReplyHandler> chain);
