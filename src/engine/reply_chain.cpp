#include "engine/reply_chain.h"

#include "topics/handlers.h"

namespace {

constexpr ChainLink kChain[] = {
    {"replyGreeting", replyGreeting},
    {"replyJakiego", replyJakiego},
    {"replyJakiemu", replyJakiemu},
    {"replyJakich", replyJakich},
    {"replyJaki", replyJaki},
    {"replyJak", replyJak},
    {"replyKogo", replyKogo},
    {"replyKomu", replyKomu},
    {"replyKtorym", replyKtorym},
    {"replyAgreement", replyAgreement},
    {"replyFallback", replyFallback},
};

}  // namespace

std::span<const ChainLink> replyChain() {
  return kChain;
}

void composeReply(ConversationState& state) {
  for (const ChainLink& link : kChain) {
    if (!isEmpty(state.ReplyText)) return;
    link.handler(state);
  }
}
