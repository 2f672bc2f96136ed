// The question words "czym" and "kim" (instrumental), "czego" and "kogo"
// (genitive), answered with demonstratives in the same case.
#include "engine/pools.h"
#include "engine/preposition_echo.h"
#include "topics/handlers.h"
#include "topics/instrumental_answers.h"
#include "topics/words.h"

namespace {

// Entries 6 to 9 are counter-questions that open with a word of their own.
constexpr FlatPool kInstrumentalPool = {{
    "Tym.",
    "Tamtym.",
    kThisOrThatOneInstrumental,
    kThisOrAnotherInstrumental,
    "Raczej nie tym...",
    "Na pewno tym?",
    "Jak to, tym?",
    "A może innym?",
    "A nie lepiej innym?",
    "Tamtym, rzecz jasna.",
}};

// Entries 6 to 9 are the bare demonstrative, exclaimed, asked or trailing.
constexpr FlatPool kGenitivePool = {{
    "Tego.",
    "Tamtego.",
    "Tego lub tamtego, bez różnicy.",
    "Tego albo innego.",
    "Nie wiem.",
    "Tego!",
    "Tego?",
    "Tamtego!",
    "Tamtego...",
    "Chyba tego.",
}};

constexpr EchoExclusion kInstrumentalEcho = excludeEntries({6, 7, 8, 9});
// For the bare demonstratives only the first three prepositions of the
// echo's list are held back: " z ", " po " and " na ".
constexpr EchoExclusion kGenitiveEcho = excludeEntries({6, 7, 8, 9}, 3);

}  // namespace

void replyKogo(ConversationState& s) {
  if (containsAny<kInstrumentalWords>(s)) {
    answerEchoing(s, +5, kInstrumentalPool, kInstrumentalEcho);
    return;
  }
  if (containsAny<kGenitiveWords>(s)) {
    answerEchoing(s, +5, kGenitivePool, kGenitiveEcho);
  }
}
