#include "topics/chain.h"

#include <cstddef>
#include <iterator>
#include <utility>

#include "topics/handlers.h"

namespace {

constexpr ReplyHandler kChain[] = {
    replyNameOrCount, replyPlaceOrWrite, replyWritingOrTalking,
    replyGreeting,    replyWellBeing,    replyInsult,
    replyComputer,    replySoftware,     replySelfStatement,
    replyApology,     replyVulgar,       replyWish,
    replyJakiego,     replyJakiemu,      replyJakich,
    replyJaki,        replyJak,          replyKogo,
    replyKomu,        replyKtorym,       replyAgreement,
    replyFallback,
};

// The table unrolled while compiling: each call is direct, so the optimiser
// may take a handler's first test of its words into the chain, and a line
// that no topic takes costs no call through a pointer per handler.
template <std::size_t... I>
ReplyHandler askInOrder(ConversationState& state, std::index_sequence<I...>) {
  ReplyHandler answered = nullptr;
  (void)((kChain[I](state), isEmpty(state.ReplyText) || (answered = kChain[I], false)) && ...);
  return answered;
}

}  // namespace

std::span<const ReplyHandler> replyChain() {
  return kChain;
}

ReplyHandler composeTopicReply(ConversationState& state) {
  return askInOrder(state, std::make_index_sequence<std::size(kChain)>());
}
