// The last link of the chain: it always answers.
#include "engine/pools.h"
#include "topics/handlers.h"

namespace {

// The size is written out, so it changes with the list: a 21st sentence would not compile.
constexpr std::array<Sentence, 20> kFallbackPool = {{
    "Co takiego?",
    "Nie bardzo wiem, o co ci chodzi.",
    "Mów jaśniej, proszę.",
    "Nie rozumiem.",
    "Hmm... to dla mnie za trudne.",
    "Powiedz to jakoś inaczej.",
    "Nie łapię.",
    "Zmieńmy może temat.",
    "Porozmawiajmy o czymś innym.",
    "Możesz powtórzyć?",
    "Że co, proszę?",
    "Nudzisz mnie.",
    "Ziew... Opowiedz coś ciekawszego.",
    "To mnie zupełnie nie interesuje.",
    "Chyba się nie rozumiemy.",
    "Gadasz od rzeczy.",
    "A po polsku?",
    "Porypało cię?",
    "Coś ci się pomyliło.",
    "Daj spokój, mów z sensem.",
}};

}  // namespace

// No word of the line is tested, so the reply is filled every time. The chain stops at the first
// filled reply: a handler placed after this one would never be asked.
void replyFallback(ConversationState& s) {
  answer(s, +1, kFallbackPool);
}
