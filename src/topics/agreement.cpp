// Short answers: agreement, refusal and hesitation; failing those, the
// pronouns "jego", "ciebie" and "kogo".
#include "engine/pools.h"
#include "topics/handlers.h"
#include "topics/words.h"

namespace {

// The word list mixes yes, no and hesitation, so every sentence here has to suit any of them.
constexpr FlatPool kYesOrNoPool = {{
    "Zdecyduj się.",
    "Zastanów się jeszcze raz.",
    "Na pewno?",
    "Tak myślałem.",
    "Ja też tak sądzę.",
    "Spodziewałem się tego.",
    "Przemyśl to jeszcze.",
    "Jesteś pewien?",
    "Przyjąłem do wiadomości.",
    "Dobrze, zapamiętam.",
}};

constexpr FlatPool kPersonPool = {{
    "Może mnie?",
    "Kogo?",
    "Mnie?",
    "Ciebie?",
    "Jego?",
    "Nie wiem, o kogo ci chodzi.",
    "Pomyśl dwa razy i powiedz jeszcze raz.",
    "Wątpię.",
    "Na pewno chodzi ci o niego?",
    "Aha.",
}};

}  // namespace

void replyAgreement(ConversationState& s) {
  // Tested first, so it wins when both lists match: "nie, jego" holds "nie" and "jego" and is
  // answered from kYesOrNoPool. With no match the handler returns without answering.
  if (containsAny<kYesOrNoWords>(s)) return answer(s, +5, kYesOrNoPool);
  if (containsAny<kPersonWords>(s)) return answer(s, +5, kPersonPool);
}
