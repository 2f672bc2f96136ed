#include "engine/reply_chain.h"

#include "topics/handlers.h"

namespace {

constexpr ChainLink kChain[] = {
    {"replyGreeting", replyGreeting},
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
