#include "engine/reply_chain.h"

#include "topics/handlers.h"

namespace {

constexpr ChainLink kChain[] = {
    {"replyNameOrCount", replyNameOrCount},
    {"replyPlaceOrWrite", replyPlaceOrWrite},
    {"replyWritingOrTalking", replyWritingOrTalking},
    {"replyGreeting", replyGreeting},
    {"replyWellBeing", replyWellBeing},
    {"replyInsult", replyInsult},
    {"replyComputer", replyComputer},
    {"replySoftware", replySoftware},
    {"replySelfStatement", replySelfStatement},
    {"replyApology", replyApology},
    {"replyVulgar", replyVulgar},
    {"replyWish", replyWish},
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
