// Keyword tests are plain substring tests on the prepared line.
#include <gtest/gtest.h>

#include <string>

#include "engine/words.h"
#include "fakes/turn.h"

namespace {

TEST(ContainsWord, SubstringsWithTheSpacesWrittenInTheKeyword) {
  struct Case {
    const char* typed;
    Keyword keyword;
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
  for (const Case& c : cases) {
    EXPECT_EQ(containsWord(stateForLine(c.typed), c.keyword), c.found) << c.typed;
  }
}

// A space, the line folded, and no more than a ShortString holds: what is
// cut off is not found, by the index or by the search.
TEST(PrepareInputLine, KeepsTheFirst255Bytes) {
  ConversationState s;
  prepareInputLine(s, std::string(253, 'A') + "KOT");
  EXPECT_EQ(s.InputLine.length, 255);
  EXPECT_EQ(view(s.InputLine), " " + std::string(253, 'a') + "k");
  EXPECT_TRUE(containsWord(s, " aa"));
  EXPECT_TRUE(containsWord(s, "ak"));
  EXPECT_FALSE(containsWord(s, "ko"));
}

TEST(ContainsWord, AnyOfAList) {
  static constexpr Keyword kWords[] = {"dos", "windows"};
  EXPECT_TRUE(containsAny(stateForLine("dosyć"), kWords));
  EXPECT_FALSE(containsAny(stateForLine("linux"), kWords));
}

}  // namespace
