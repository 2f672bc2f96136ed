// The topic handlers, in the order of the reply chain. Each one tests its
// trigger words on the folded input line and, when a branch fires, changes
// the mood score once and answers from its own pool.
#pragma once

#include "engine/state.h"

void replyNameOrCount(ConversationState& state);
void replyPlaceOrWrite(ConversationState& state);
void replyWritingOrTalking(ConversationState& state);
void replyGreeting(ConversationState& state);
void replyWellBeing(ConversationState& state);
void replyInsult(ConversationState& state);
void replyComputer(ConversationState& state);
void replySoftware(ConversationState& state);
void replySelfStatement(ConversationState& state);
void replyApology(ConversationState& state);
void replyVulgar(ConversationState& state);
void replyWish(ConversationState& state);
void replyJakiego(ConversationState& state);
void replyJakiemu(ConversationState& state);
void replyJakich(ConversationState& state);
void replyJaki(ConversationState& state);
void replyJak(ConversationState& state);
void replyKogo(ConversationState& state);
void replyKomu(ConversationState& state);
void replyKtorym(ConversationState& state);
void replyAgreement(ConversationState& state);
// The last link of the chain: it always answers.
void replyFallback(ConversationState& state);
