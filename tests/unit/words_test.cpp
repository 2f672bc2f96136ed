// Word tests are plain substring tests on the prepared line.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/word_finder.h"
#include "engine/words.h"
#include "fakes/turn.h"
#include "topics/words.h"

namespace {

constexpr std::array<Word, 10> kWords = {
    {" po ", " z ", "kim", "imię", "sie", "c++", " ", " aa", "ak", "ko"}};

bool found(std::string_view typedUtf8, std::string_view word) {
  ShortString line;
  putTypedLine(line, view(mazoviaOf(typedUtf8)));
  FoundWords words;
  WordFinder<kWords>::foldFindingWords(line, words);
  for (std::size_t k = 0; k < kWords.size(); ++k) {
    if (kWords[k].view() == view(mazoviaOf(word))) return holds(words, int(k));
  }
  ADD_FAILURE() << word << " is not among the words";
  return false;
}

TEST(ContainsWord, SubstringsWithTheSpacesWrittenInTheWord) {
  struct Case {
    const char* typed;
    const char* word;
    bool found;
  };
  const Case cases[] = {
      {"Po ile?", " po ", true},     // the leading space lets the first word match
      {"idę z", " z ", false},       // nothing is added at the end of the line
      {"idę z ", " z ", true},       // unless the user typed the space
      {"co z, tego", " z ", false},  // a mark right after the word
      {"takim", "kim", true},        // no word boundaries
      {"IMIĘ", "imię", true},        // the line is folded
      {"imie", "imię", false},       // diacritics stay
      {"się", "sie", false},        {"c++", "c++", true},
      {"c+", "c++", false},         {"", " ", true},  // the line is the one space
  };
  for (const Case& c : cases) EXPECT_EQ(found(c.typed, c.word), c.found) << c.typed;
}

// A space, the line folded, and no more than a ShortString holds: what is
// cut off is not found.
TEST(PrepareInputLine, KeepsTheFirst255Bytes) {
  ConversationState s;
  const std::string typed = std::string(253, 'A') + "KOT";
  prepareInputLine(s, typed);
  EXPECT_EQ(s.InputLine.length, 255);
  EXPECT_EQ(view(s.InputLine), " " + std::string(253, 'a') + "k");
  EXPECT_TRUE(found(typed, " aa"));
  EXPECT_TRUE(found(typed, "ak"));
  EXPECT_FALSE(found(typed, "ko"));
}

}  // namespace
