// ShortString keeps at most 255 bytes: the first ones.
#include <gtest/gtest.h>

#include <string>

#include "text/short_string.h"

namespace {

TEST(ShortString, AssignAndAppendKeepTheFirst255Bytes) {
  ShortString s;
  assign(s, std::string(300, 'a'));
  EXPECT_EQ(s.length, 255);
  assign(s, std::string(250, 'a'));
  // 250 + 7 would be 257 bytes, so the last two, "gh", are dropped.
  append(s, "bcdefgh");
  EXPECT_EQ(std::string(view(s)), std::string(250, 'a') + "bcdef");
  // Appending to a full string has no effect: the length stays at 255.
  appendByte(s, 'x');
  EXPECT_EQ(s.length, 255);
}

TEST(ShortString, PrependCutsTheEndOfTheOldText) {
  ShortString s;
  assign(s, std::string(254, 'r'));
  // 3 + 254 makes 257, so two of the old bytes fall off the end and 252 remain.
  prepend(s, "Po ");
  EXPECT_EQ(s.length, 255);
  EXPECT_EQ(std::string(view(s)), "Po " + std::string(252, 'r'));
  // A prefix that is itself too long fills the string and leaves nothing of the old text.
  prepend(s, std::string(300, 'p'));
  EXPECT_EQ(std::string(view(s)), std::string(255, 'p'));
}

}  // namespace
