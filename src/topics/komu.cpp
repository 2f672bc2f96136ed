// The dative question words "czemu", "komu" and "któremu", answered with a
// demonstrative or an ordinal in the dative. Lines with "komu" are taken by
// the dative pronouns earlier in the chain; here it only decides when this
// handler runs on its own.
#include "engine/pools.h"
#include "engine/preposition_echo.h"
#include "topics/handlers.h"
#include "topics/words.h"

namespace {

// The test of a word on its own: topics/komu_words.h must list it.
bool containsWord(const ConversationState& s, TopicWord<kKomuTopicWords> word) {
  return containsWord(s, word.listed);
}

// Entries 3 and 5 to 10 answer both "czemu/komu" and "któremu".
constexpr Sentence kEitherOne = "Temu albo tamtemu, wszystko jedno.";
constexpr Sentence kRatherNotThisOne = "Chyba nie temu...";
constexpr Sentence kHowAboutThisOne = "A co powiesz na temu?";
constexpr Sentence kMaybeThisOne = "Może temu?";
constexpr Sentence kNotThisOne = "Nie temu!";
constexpr Sentence kBestThisOne = "Chyba najlepiej temu.";
constexpr Sentence kAnyButThisOne = "Tylko nie temu.";

// Entries 6 to 9 are suggestions and denials that open with a word of their
// own.
constexpr FlatPool kDemonstrativePool = {{
    "Temu.",
    "Tamtemu.",
    kEitherOne,
    "Temu albo innemu.",
    kRatherNotThisOne,
    kHowAboutThisOne,
    kMaybeThisOne,
    kNotThisOne,
    kBestThisOne,
    kAnyButThisOne,
}};

constexpr FlatPool kOrdinalPool = {{
    "Siódmemu?",
    "Na pewno nie pierwszemu.",
    kEitherOne,
    "Temu lub tamtemu.",
    kRatherNotThisOne,
    kHowAboutThisOne,
    kMaybeThisOne,
    kNotThisOne,
    kBestThisOne,
    kAnyButThisOne,
}};

constexpr EchoExclusion kDemonstrativeEcho = excludeEntries({6, 7, 8, 9});

}  // namespace

void replyKomu(ConversationState& s) {
  if (containsAny<kDativeWhatOrWho>(s)) {
    answerEchoing(s, +5, kDemonstrativePool, kDemonstrativeEcho);
    return;
  }
  if (containsWord(s, "któremu")) {
    answerEchoing(s, +5, kOrdinalPool, kEchoEveryEntry);
  }
}
