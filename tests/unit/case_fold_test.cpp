// Case folding of Mazovia bytes.
#include <gtest/gtest.h>

#include <set>

#include "fakes/turn.h"
#include "text/case_fold.h"

namespace {

// Checks folding of single Mazovia bytes and the two operations that fold a whole line. The table
// of Polish pairs serves twice: its letters must fold both ways, and the second test leaves them
// out when it demands that other bytes stay as they are.
struct Pair {
  unsigned char upper, lower;
};

// ASCII letters fold by 32; these are the Polish pairs.
constexpr Pair kPolishPairs[] = {
    {143, 134}, {149, 141}, {144, 145}, {156, 146}, {165, 164},
    {163, 162}, {152, 158}, {160, 166}, {161, 167},
};

TEST(CaseFold, PolishLettersFoldBothWays) {
  for (const Pair p : kPolishPairs) {
    EXPECT_EQ(foldToLower(p.upper), p.lower);
    EXPECT_EQ(foldToUpper(p.lower), p.upper);
    EXPECT_EQ(foldToLower(p.lower), p.lower);
    EXPECT_EQ(foldToUpper(p.upper), p.upper);
  }
}

TEST(CaseFold, EveryOtherByteIsLeftAlone) {
  std::set<int> letters;
  for (const Pair p : kPolishPairs) letters.insert({p.upper, p.lower});
  for (int b = 'A'; b <= 'Z'; ++b) letters.insert({b, b + 32});
  // The counter is an int because an unsigned char would wrap from 255 to 0 and never reach 256.
  for (int b = 0; b < 256; ++b) {
    if (letters.count(b) != 0) continue;
    const auto byte = static_cast<unsigned char>(b);
    EXPECT_EQ(foldToLower(byte), byte) << b;
    EXPECT_EQ(foldToUpper(byte), byte) << b;
  }
  EXPECT_EQ(foldToLower('Q'), 'q');
  EXPECT_EQ(foldToUpper('q'), 'Q');
}

// Raising the first byte leaves a non-letter alone: "486 TO JA" keeps its 4 and no later letter is
// raised in its place.
TEST(CaseFold, FinishReplyLowersAllAndRaisesTheFirstByte) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {
      {"ŻÓŁĆ", "Żółć"},
      {"Ty mów do mnie Proszę Pana.", "Ty mów do mnie proszę pana."},
      {"Dodaj dwa Kelwiny i pomnóż przez dwa dolary.",
       "Dodaj dwa kelwiny i pomnóż przez dwa dolary."},
      {"Z Trzydzieści.", "Z trzydzieści."},
      {"a", "A"},
      {"486 TO JA", "486 to ja"},
      {"świetnie", "Świetnie"},
  };
  for (const Case& c : cases) {
    ShortString reply = mazoviaOf(c.stored);
    finishReply(reply);
    EXPECT_EQ(utf8Of(reply), c.shown);
  }
  ShortString empty;
  finishReply(empty);
  EXPECT_EQ(empty.length, 0);
}

TEST(CaseFold, ZolcHasTheBytesOfTheCodePage) {
  ShortString word = mazoviaOf("ŻÓŁĆ");
  ASSERT_EQ(word.length, 4);
  foldLineToLower(word);
  // Ż 161, Ó 163, Ł 156 and Ć 149 fold to 167, 162, 146 and 141; finishReply then raises 167 back
  // to 161.
  EXPECT_EQ(std::string(view(word)), "\xA7\xA2\x92\x8D");
  finishReply(word);
  EXPECT_EQ(std::string(view(word)), "\xA1\xA2\x92\x8D");
}

}  // namespace
