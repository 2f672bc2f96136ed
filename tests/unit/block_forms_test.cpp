// The conversions and the folding that work on eight bytes at a time, and
// the short copies, give exactly what their plain forms beside them give,
// over the corpus of typed lines and over seeded random text.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "fakes/corpus.h"
#include "fakes/plain_utf8.h"
#include "fakes/turn.h"
#include "text/case_fold.h"
#include "text/short_copy.h"
#include "text/utf8.h"

namespace {

std::string quickUtf8(std::string_view mazovia) {
  std::string out(utf8::utf8Room(mazovia.size()), '\0');
  out.resize(std::size_t(utf8::writeAsUtf8(out.data(), mazovia) - out.data()));
  return out;
}

// Random text that is mostly printable ASCII, as typed lines are, with
// runs of every other byte; `alphabet` says which bytes may come.
std::string randomText(std::mt19937& random, const std::string& alphabet, std::size_t maxSize) {
  std::uniform_int_distribution<std::size_t> size(0, maxSize);
  std::uniform_int_distribution<int> ascii(' ', '~');
  std::uniform_int_distribution<std::size_t> any(0, alphabet.size() - 1);
  std::bernoulli_distribution other(0.2);
  std::string text(size(random), ' ');
  for (char& c : text) c = other(random) ? alphabet[any(random)] : char(ascii(random));
  return text;
}

std::string everyByte() {
  std::string all;
  for (int b = 0; b < 256; ++b) all += char(b);
  return all;
}

// UTF-8 pieces: Polish letters, other characters, broken sequences.
std::string utf8Alphabet() {
  return everyByte() + "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ€→\xC4\xC5\x85\xBA\u0328\u0301\u0307";
}

std::vector<std::string> mazoviaCorpus() {
  std::vector<std::string> lines;
  for (const std::string& line : corpusLines()) lines.emplace_back(view(mazoviaOf(line)));
  return lines;
}

constexpr int kRandomLines = 20000;

TEST(BlockForms, Utf8OutputIsThePlainFormOverTheCorpus) {
  for (const std::string& line : mazoviaCorpus()) {
    EXPECT_EQ(quickUtf8(line), plainUtf8(line)) << utf8Of(line);
  }
}

TEST(BlockForms, Utf8OutputIsThePlainFormOverRandomBytes) {
  std::mt19937 random(21);
  const std::string bytes = everyByte();
  for (int i = 0; i < kRandomLines; ++i) {
    const std::string text = randomText(random, bytes, 300);
    ASSERT_EQ(quickUtf8(text), plainUtf8(text)) << i;
    std::string appended = "x";
    utf8::appendAsUtf8(appended, text);
    ASSERT_EQ(appended, "x" + plainUtf8(text)) << i;
  }
}

// The same text cut in two, so that a character may be split between the
// calls, with the decoder and a limit carried over.
void expectSameMazovia(const std::string& text, std::size_t cut, std::size_t maxBytes) {
  ShortString quick;
  ShortString plain;
  utf8::Decoder dq;
  utf8::Decoder dp;
  const std::string_view all = text;
  // Both halves are converted whatever the first one answers.
  const bool keptQuickFirst = utf8::appendAsMazovia(quick, dq, all.substr(0, cut), maxBytes);
  const bool keptQuick =
      utf8::appendAsMazovia(quick, dq, all.substr(cut), maxBytes) && keptQuickFirst;
  const bool keptPlainFirst =
      utf8::appendAsMazoviaByteByByte(plain, dp, all.substr(0, cut), maxBytes);
  const bool keptPlain =
      utf8::appendAsMazoviaByteByByte(plain, dp, all.substr(cut), maxBytes) && keptPlainFirst;
  ASSERT_EQ(std::string(view(quick)), std::string(view(plain)))
      << "cut " << cut << ", at most " << maxBytes;
  ASSERT_EQ(keptQuick, keptPlain) << "cut " << cut << ", at most " << maxBytes;
  ASSERT_EQ(dq.missing, dp.missing);
}

TEST(BlockForms, Utf8InputIsThePlainFormOverTheCorpus) {
  for (const std::string& line : corpusLines()) {
    SCOPED_TRACE(line);
    for (const std::size_t maxBytes : {std::size_t(126), std::size_t(255), std::size_t(9)}) {
      expectSameMazovia(line, line.size(), maxBytes);
      expectSameMazovia(line, line.size() / 2, maxBytes);
    }
  }
}

TEST(BlockForms, Utf8InputIsThePlainFormOverRandomText) {
  std::mt19937 random(2121);
  const std::string alphabet = utf8Alphabet();
  std::uniform_int_distribution<std::size_t> limit(0, 260);
  for (int i = 0; i < kRandomLines; ++i) {
    SCOPED_TRACE(i);
    const std::string text = randomText(random, alphabet, 400);
    std::uniform_int_distribution<std::size_t> cut(0, text.size());
    expectSameMazovia(text, cut(random), limit(random));
  }
}

// Said to have kept every byte exactly when, and only when, the text comes
// back as it was from the plain conversion of what was appended.
void expectKeptExactlyWhenItRoundTrips(std::string_view text, std::size_t maxBytes) {
  ShortString out;
  utf8::Decoder d;
  const bool kept = utf8::appendAsMazovia(out, d, text, maxBytes);
  ASSERT_EQ(kept && d.missing == 0, plainUtf8(view(out)) == text)
      << "kept " << kept << ", at most " << maxBytes;
}

TEST(BlockForms, Utf8InputKeepsEveryByteOfTheCorpus) {
  for (const std::string& line : corpusLines()) {
    SCOPED_TRACE(line);
    ShortString out;
    utf8::Decoder d;
    EXPECT_TRUE(utf8::appendAsMazovia(out, d, line, 126));
    expectKeptExactlyWhenItRoundTrips(line, 9);
  }
}

TEST(BlockForms, Utf8InputKeepsEveryByteExactlyWhenItRoundTrips) {
  const char* const cases[] = {
      "zażółć gęślą jaźń",
      "a\tb",
      "x\x01y",
      "abc\r",
      "\x7F",
      "\xC4",
      "\xC4"
      "a",
      "\xC5\x82\xC5",
      "\xC5\xC5\x82",
      "\xE2\x82\xAC",
      "\xE2\x98\xBA",
      "\xED\xA0\x80",
      "\xF0\x9F\x98\x80",
      "\xC0\xAF",
      "\xC3\xA9t\xC3\xA9",
      "\xCE\xA9",
      "\xCE\xB1\xCE\xB2",
      "\xE2\x95\x94\xE2\x95\x90",
      "\xFF",
      "\x80"
      "abcdefgh",
      "abcdefgh\x80",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    for (const std::size_t maxBytes : {std::size_t(126), std::size_t(3), std::size_t(0)}) {
      expectKeptExactlyWhenItRoundTrips(text, maxBytes);
    }
  }
  expectKeptExactlyWhenItRoundTrips(std::string(126, 'a'), 126);
  expectKeptExactlyWhenItRoundTrips(std::string(127, 'a'), 126);
}

// Whole characters mostly, as typed, so that both answers come often, and
// now and then a piece that is dropped or broken.
std::string randomCharacters(std::mt19937& random, std::size_t maxCharacters) {
  static const std::vector<std::string> kWhole = {"ą", "Ż", "ó", "é", "Ω", "═",
                                                  "■", "x", " ", ".", "e", "z"};
  // A combining mark is joined to the letter before it, or dropped.
  static const std::vector<std::string> kDropped = {
      "\t",   "\r",           "\x01",     "€",      "\xC4",   "\xE2\x82", "\xFF",
      "\x85", "\xED\xA0\x80", "\xC1\xBF", "\u0328", "\u0301", "\u0307"};
  std::uniform_int_distribution<std::size_t> size(0, maxCharacters);
  std::uniform_int_distribution<std::size_t> whole(0, kWhole.size() - 1);
  std::uniform_int_distribution<std::size_t> dropped(0, kDropped.size() - 1);
  std::bernoulli_distribution rare(0.01);
  std::string text;
  for (std::size_t n = size(random); n > 0; --n) {
    text += rare(random) ? kDropped[dropped(random)] : kWhole[whole(random)];
  }
  return text;
}

TEST(BlockForms, Utf8InputKeepsEveryByteExactlyWhenItRoundTripsOverRandomText) {
  std::mt19937 random(25);
  std::uniform_int_distribution<std::size_t> limit(0, 260);
  int kept = 0;
  for (int i = 0; i < kRandomLines; ++i) {
    SCOPED_TRACE(i);
    const std::string text = randomCharacters(random, 140);
    expectKeptExactlyWhenItRoundTrips(text, limit(random));
    ShortString out;
    utf8::Decoder d;
    kept += utf8::appendAsMazovia(out, d, text, 255);
  }
  // Both answers, many times.
  EXPECT_GT(kept, kRandomLines / 10);
  EXPECT_LT(kept, kRandomLines * 9 / 10);
}

// Texts of at most 255 bytes, which a ShortString holds whole.
void expectSameLower(std::string_view text) {
  ShortString quick;
  assign(quick, text);
  ShortString plain = quick;
  foldLineToLower(quick);
  foldLineToLowerByteByByte(plain);
  ASSERT_EQ(std::string(view(quick)), std::string(view(plain)));
}

TEST(BlockForms, LowerCaseIsThePlainFormOverTheCorpus) {
  for (const std::string& line : mazoviaCorpus()) expectSameLower(line);
}

TEST(BlockForms, LowerCaseIsThePlainFormOverRandomBytes) {
  std::mt19937 random(212121);
  const std::string bytes = everyByte();
  for (int i = 0; i < kRandomLines; ++i) {
    SCOPED_TRACE(i);
    expectSameLower(randomText(random, bytes, 255));
  }
}

// Every size, at every alignment, copies what memcpy copies and writes
// nothing around it.
TEST(BlockForms, ShortCopiesAreMemcpy) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string from(300, '\0');
  for (char& c : from) c = char(byte(random));
  for (std::size_t n = 0; n <= 40; ++n) {
    for (std::size_t at = 0; at < 8; ++at) {
      std::string quick(64, '#');
      std::string plain(64, '#');
      copyBytes(quick.data() + at, from.data() + at + n, n);
      std::memcpy(plain.data() + at, from.data() + at + n, n);
      ASSERT_EQ(quick, plain) << n << " bytes at " << at;
    }
  }
}

}  // namespace
