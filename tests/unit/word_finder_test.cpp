// The one pass that folds a line and finds every word of a list in it finds
// a word exactly when a search of the folded line for it does: for a small
// list of words that overlap, nest and repeat, and for the program's list
// of every listed word, over the corpus of typed lines and over seeded
// random lines made of pieces of the words.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "engine/word_finder.h"
#include "engine/words.h"
#include "fakes/corpus.h"
#include "fakes/turn.h"
#include "text/case_fold.h"
#include "topics/words.h"

namespace {

// Words inside words ("jak" in "jakiego"), overlapping ("ab", "bc"),
// repeated letters ("aa", "aaa"), spaces and Polish letters.
constexpr std::array<Word, 11> kNested = {
    {"jak", "jaki", "jakie", "jakiego", "kie", "ab", "bc", "aa", "aaa", " z ", "źdź"}};
using NestedFinder = WordFinder<kNested>;

template <std::size_t N>
void expectFoundAsSearched(std::string_view line, const FoundWords& found,
                           const std::array<Word, N>& words) {
  for (std::size_t k = 0; k < N; ++k) {
    const std::string_view word = words[k].view();
    ASSERT_EQ(holds(found, int(k)), line.find(word) != std::string_view::npos)
        << "word \"" << utf8Of(word) << "\" in \"" << utf8Of(line) << '"';
  }
}

// Pieces of the words (whole ones, their starts and ends), spaces, and now
// and then any byte at all, typed in either case.
template <std::size_t N>
std::string randomLine(std::mt19937& random, const std::array<Word, N>& words) {
  std::uniform_int_distribution<int> pieces(0, 12);
  std::uniform_int_distribution<std::size_t> word(0, N - 1);
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_int_distribution<int> anyByte(1, 255);
  std::string line;
  for (int n = pieces(random); n > 0; --n) {
    const std::string_view w = words[word(random)].view();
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

TEST(WordFinder, FindsNestedAndOverlappingWordsAsTheSearchDoes) {
  std::mt19937 random(4321);
  for (int i = 0; i < 20000; ++i) {
    SCOPED_TRACE(i);
    const std::string typed = randomLine(random, kNested);
    ShortString line;
    putTypedLine(line, typed);
    FoundWords found;
    NestedFinder::foldFindingWords(line, found);
    ASSERT_EQ(std::string(view(line)), plainlyPrepared(typed));
    expectFoundAsSearched(view(line), found, kNested);
  }
}

TEST(WordFinder, WordsInsideAndAcrossOtherWordsAreFoundAtOnce) {
  ShortString line;
  putTypedLine(line, view(mazoviaOf("JAKIEGO aaab źdźbło")));
  FoundWords found;
  NestedFinder::foldFindingWords(line, found);
  for (const int k : {0, 1, 2, 3, 4, 5, 7, 8, 10}) EXPECT_TRUE(holds(found, k)) << k;
  EXPECT_FALSE(holds(found, 6)) << "bc";
  EXPECT_FALSE(holds(found, 9)) << " z ";
}

TEST(WordFinder, FindsEveryListedWordAsTheSearchDoesOverTheCorpus) {
  for (const std::string& typed : corpusLines()) {
    const ConversationState s = stateForLine(typed);
    expectFoundAsSearched(view(s.InputLine), s.Found, kListedWords);
  }
}

TEST(WordFinder, FindsEveryListedWordAsTheSearchDoesOverRandomLines) {
  std::mt19937 random(1321);
  for (int i = 0; i < 20000; ++i) {
    SCOPED_TRACE(i);
    const std::string typed = randomLine(random, kListedWords);
    ConversationState s;
    prepareInputLine(s, typed);
    ASSERT_EQ(std::string(view(s.InputLine)), plainlyPrepared(typed));
    expectFoundAsSearched(view(s.InputLine), s.Found, kListedWords);
  }
}

// The test of a set of a topic's list, one set of bits, answers as the
// search of each of its words does.
template <const auto& kSet>
void expectSetAsSearched(const ConversationState& s) {
  bool searched = false;
  for (const Word& w : kSet) searched |= view(s.InputLine).find(w.view()) != std::string_view::npos;
  ASSERT_EQ(containsAny<kSet>(s), searched) << utf8Of(s.InputLine);
}

TEST(WordFinder, ASetOfATopicIsTestedAsEachOfItsWords) {
  std::mt19937 random(2);
  for (const std::string& typed : corpusLines()) {
    expectSetAsSearched<kInsultWords>(stateForLine(typed));
    expectSetAsSearched<kFaceWords>(stateForLine(typed));
    expectSetAsSearched<kYesOrNoWords>(stateForLine(typed));
  }
  for (int i = 0; i < 5000; ++i) {
    ConversationState s;
    prepareInputLine(s, randomLine(random, kListedWords));
    expectSetAsSearched<kInsultWords>(s);
    expectSetAsSearched<kFaceWords>(s);
    expectSetAsSearched<kYesOrNoWords>(s);
  }
}

}  // namespace
