/*
 * Hands the conversation state to the handlers in a fixed order; words also match inside longer
 * ones, so replyJakiego must precede replyJaki, and replyJaki must precede replyJak.
 */
#include "topics/chain.h"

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

}  // namespace

ReplyHandler composeReply(ConversationState& state) {
  return runReplyChain<kChain>(state);
}

// The span views a constant with static storage, so it never dangles.
std::span<const ReplyHandler> replyChain() {
  return kChain;
}
