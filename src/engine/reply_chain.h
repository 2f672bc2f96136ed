// The reply chain: handlers asked in a fixed order until one answers. The
// first handler that answers ends the chain, so the order decides which
// topic wins a line that holds words of several. Which handlers there are,
// and their order, is the topics' to say (topics/chain.cpp).
#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

#include "engine/state.h"

using ReplyHandler = void (*)(ConversationState&);

namespace reply_chain {

template <const auto& kChain, std::size_t... I>
ReplyHandler askInOrder(ConversationState& state, std::index_sequence<I...>) {
  ReplyHandler answered = nullptr;
  (void)((kChain[I](state), isEmpty(state.ReplyText) || (answered = kChain[I], false)) && ...);
  return answered;
}

}  // namespace reply_chain

// Answers the prepared InputLine with the first handler of kChain that
// leaves ReplyText non-empty, and tells which one that was. The last
// handler must always answer. The chain is unrolled while compiling: each
// call is direct, so the optimiser may take a handler's first test of its
// words into the chain, and a line that no topic takes costs no call
// through a pointer per handler.
template <const auto& kChain>
ReplyHandler runReplyChain(ConversationState& state) {
  return reply_chain::askInOrder<kChain>(state, std::make_index_sequence<std::size(kChain)>());
}
