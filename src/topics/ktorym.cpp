// The question words "której" and "którym", answered with an ordinal or a
// demonstrative in the same form. Every answer takes the prepositions of
// the question.
#include "engine/pools.h"
#include "engine/preposition_echo.h"
#include "topics/handlers.h"
#include "topics/instrumental_answers.h"
#include "topics/words.h"

namespace {

// The test of a word on its own: topics/ktorym_words.h must list it.
bool containsWord(const ConversationState& s, TopicWord<kKtorymTopicWords> word) {
  return containsWord(s, word.listed);
}

constexpr FlatPool kFeminineFormPool = {{
    "Siódmej?",
    "Na pewno nie pierwszej.",
    "Tej lub tamtej, bez różnicy.",
    "Tej albo innej.",
    "Chyba nie tej...",
    "A co powiesz na to że tej?",
    "Może tej?",
    "Nie tej!",
    "Chyba najlepiej tej.",
    "Tylko nie tej.",
}};

// The feminine pool entry by entry, in the form of "którym".
constexpr FlatPool kInstrumentalPool = {{
    "Siódmym?",
    "Na pewno nie pierwszym.",
    kThisOrThatOneInstrumental,
    kThisOrAnotherInstrumental,
    "Chyba nie tym...",
    "A co powiesz na to że tym?",
    "Może tym?",
    "Nie tym!",
    "Chyba najlepiej tym.",
    "Tylko nie tym.",
}};

}  // namespace

void replyKtorym(ConversationState& s) {
  if (containsWord(s, "której")) {
    answerEchoing(s, +5, kFeminineFormPool, kEchoEveryEntry);
    return;
  }
  if (containsWord(s, "którym")) {
    answerEchoing(s, +5, kInstrumentalPool, kEchoEveryEntry);
  }
}
