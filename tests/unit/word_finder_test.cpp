// The one pass that finds every listed trigger word in a line finds a word
// exactly when a search of the line for it does: over the corpus of typed
// lines and over seeded random lines made of pieces of the words, where
// words overlap, nest and repeat.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/word_finder.h"
#include "engine/words.h"
#include "fakes/corpus.h"
#include "fakes/turn.h"
#include "text/case_fold.h"

namespace {

// Every listed word, checked against a search of the prepared line.
void expectFoundAsSearched(const ConversationState& s) {
  const std::string_view line = view(s.InputLine);
  for (int k = 0; k < kTriggerWordCount; ++k) {
    const std::string_view word = kTriggerWords[k].view();
    ASSERT_EQ(holds(s.Found, k), line.find(word) != std::string_view::npos)
        << "word \"" << utf8Of(word) << "\" in \"" << utf8Of(line) << '"';
  }
}

TEST(WordFinder, FindsEveryWordAsTheSearchDoesOverTheCorpus) {
  for (const std::string& typed : corpusLines()) expectFoundAsSearched(stateForLine(typed));
}

// Pieces of the words (whole ones, their starts and ends), spaces, and now
// and then any byte at all, typed in either case.
std::string randomLine(std::mt19937& random) {
  std::uniform_int_distribution<int> pieces(0, 12);
  std::uniform_int_distribution<int> word(0, kTriggerWordCount - 1);
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_int_distribution<int> anyByte(1, 255);
  std::string line;
  for (int n = pieces(random); n > 0; --n) {
    const std::string_view w = kTriggerWords[word(random)].view();
    std::uniform_int_distribution<std::size_t> cut(0, w.size());
    const int k = kind(random);
    if (k < 5) line += w;
    if (k == 5) line += w.substr(0, cut(random));
    if (k == 6) line += w.substr(cut(random));
    if (k == 7) line += ' ';
    if (k == 8) line += char(anyByte(random));
    if (k == 9) line += char(foldToUpper(static_cast<unsigned char>(w.front())));
  }
  return line;
}

// The line the words are found in is folded in the same pass, byte for
// byte as the fold of every byte on its own.
std::string plainlyPrepared(std::string_view typed) {
  std::string line = " ";
  for (const char c : typed.substr(0, ShortString::kCapacity - 1)) {
    line += static_cast<char>(foldToLower(static_cast<unsigned char>(c)));
  }
  return line;
}

TEST(WordFinder, FindsEveryWordAsTheSearchDoesOverRandomLines) {
  std::mt19937 random(1321);
  for (int i = 0; i < 20000; ++i) {
    SCOPED_TRACE(i);
    const std::string typed = randomLine(random);
    ConversationState s;
    prepareInputLine(s, typed);
    ASSERT_EQ(std::string(view(s.InputLine)), plainlyPrepared(typed));
    expectFoundAsSearched(s);
  }
}

// A word inside another and words that overlap are all found at once.
TEST(WordFinder, WordsInsideAndAcrossOtherWordsAreFound) {
  const ConversationState s = stateForLine("Jakiego komu");
  static constexpr Keyword kInside[] = {"jak", "jaki", "jakie", "jakiego", "komu"};
  for (const Keyword& k : kInside) {
    EXPECT_GE(k.listed, 0);
    EXPECT_TRUE(containsWord(s, k)) << utf8Of(k.view());
  }
  EXPECT_FALSE(containsWord(s, "jakiemu"));
  expectFoundAsSearched(s);
}

// Every listed literal knows its place; another is searched for.
TEST(WordFinder, AListedKeywordTestsItsOwnBit) {
  static_assert(Keyword("jakiego").listed >= 0);
  static_assert(Keyword(" wewnątrz ").listed >= 0);
  static_assert(Keyword("zzyzx").listed < 0);
  for (int k = 0; k < kTriggerWordCount; ++k) {
    for (int other = 0; other < k; ++other) {
      EXPECT_NE(kTriggerWords[k].view(), kTriggerWords[other].view()) << "listed twice";
    }
  }
}

// The test of a set known while compiling, its listed words one set of bits,
// answers as the search of each of its words does.
constexpr Keyword kListedSet[] = {"baran", "głup", "jak", " po co", "?", "w", "dlaczego"};
constexpr Keyword kMixedSet[] = {"jakiego", "zzyzx", "mi ", "ąę"};

template <const auto& set>
void expectSetAsSearched(const ConversationState& s) {
  bool searched = false;
  for (const Keyword& k : set)
    searched |= view(s.InputLine).find(k.view()) != std::string_view::npos;
  ASSERT_EQ(containsAny<set>(s), searched) << utf8Of(s.InputLine);
  ASSERT_EQ(containsAny(s, set), searched) << utf8Of(s.InputLine);
}

TEST(WordFinder, ASetKnownWhileCompilingIsTestedAsEachOfItsWords) {
  static_assert(allListed(kListedSet) && !allListed(kMixedSet));
  std::mt19937 random(2);
  for (const std::string& typed : corpusLines()) {
    expectSetAsSearched<kListedSet>(stateForLine(typed));
    expectSetAsSearched<kMixedSet>(stateForLine(typed));
  }
  for (int i = 0; i < 5000; ++i) {
    ConversationState s;
    prepareInputLine(s, randomLine(random) + (i % 3 == 0 ? "zzyzx" : ""));
    expectSetAsSearched<kListedSet>(s);
    expectSetAsSearched<kMixedSet>(s);
  }
}

}  // namespace
