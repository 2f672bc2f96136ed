// The Mazovia code page and its conversion to and from UTF-8.
#include <gtest/gtest.h>

#include "fakes/turn.h"
#include "text/fixed_text.h"
#include "text/utf8.h"

namespace {

std::string converted(std::string_view utf8Text, std::size_t maxBytes = 255) {
  ShortString s;
  utf8::Decoder d;
  utf8::appendAsMazovia(s, d, utf8Text, maxBytes);
  return std::string(view(s));
}

TEST(Utf8, PolishLettersHaveTheirMazoviaBytes) {
  EXPECT_EQ(converted("ąćęłńóśźż"), "\x86\x8D\x91\x92\xA4\xA2\x9E\xA6\xA7");
  EXPECT_EQ(converted("ĄĆĘŁŃÓŚŹŻ"), "\x8F\x95\x90\x9C\xA5\xA3\x98\xA0\xA1");
}

TEST(Utf8, FixedTextsAreConvertedWhileCompiling) {
  constexpr Sentence kWord = "Cześć.";
  static_assert(kWord.length == 6);
  static_assert(kWord.bytes[3] == '\x9E' && kWord.bytes[4] == '\x8D');
  constexpr ShortText kInside = " wewnątrz ";
  static_assert(kInside.bytes[5] == '\x86');
}

TEST(Utf8, WholeCodePageSurvivesTheRoundTrip) {
  for (int b = 32; b < 256; ++b) {
    if (b == 127) continue;
    const std::string byte(1, char(b));
    std::string text;
    utf8::appendAsUtf8(text, byte);
    EXPECT_EQ(converted(text), byte) << b;
  }
}

TEST(Utf8, WhatMazoviaCannotHoldIsDropped) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"a€b", "ab"},  // no Mazovia code
      {"x😀y", "xy"},  // outside the basic plane
      {"a\tb\x01\x7f"
       "c",
       "abc"},  // control characters
      {std::string("a\0b", 3), "ab"},
      {"a\x80"
       "b",
       "ab"},  // lone continuation byte
      {"a\xC5"
       "b",
       "ab"},                    // lead byte without its continuation
      {"\xC0\xAF", ""},          // overlong '/'
      {"\xE0\x80\xAF", ""},      // overlong, three bytes
      {"\xED\xA0\x80", ""},      // surrogate
      {"\xF4\x90\x80\x80", ""},  // beyond U+10FFFF
      {"\xC5\x82\xC5", "\x92"},  // a letter, then a cut-off one
      {"\xC5\xC5\x82", "\x92"},  // a broken lead byte does not eat the next letter
      {"é ñ", "\x82 "},          // é is in the code page; ñ gave its place to ń
      {"tak ſ", "tak "},         // the last of the quick table's code points
  };
  for (const Case& c : cases) EXPECT_EQ(converted(c.in), c.out) << c.in;
}

// A letter written decomposed, as a base letter and a combining mark (NFD,
// as some systems paste and pipe it), comes in as the one letter; a mark
// that makes no letter of the code page with what comes before it goes,
// as any character Mazovia cannot hold.
TEST(Utf8, DecomposedLettersAreComposed) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"Jak sie\u0328 masz?", "Jak si\x91 masz?"},
      {"Z\u0307o\u0301\u0142c\u0301", "\xA1\xA2\x92\x8D"},  // Żółć; ł has no such form
      {"a\u0328c\u0301e\u0328n\u0301o\u0301s\u0301z\u0301z\u0307",
       "\x86\x8D\x91\xA4\xA2\x9E\xA6\xA7"},
      {"A\u0328C\u0301E\u0328N\u0301O\u0301S\u0301Z\u0301Z\u0307",
       "\x8F\x95\x90\xA5\xA3\x98\xA0\xA1"},
      {"cafe\u0301", "caf\x82"},  // é is in the code page too
      {"x\u0328 \u0301", "x "},   // no such letter
      {"\u0328e", "e"},           // a mark with nothing before it
      {"\u0142\u0328", "\x92"},   // ł takes no ogonek
      {"e\u0328\u0301", "\x91"},  // ę takes nothing more
      {"e\u20AC\u0328", "e"},     // the mark belongs to the € dropped
      {"e\x01\u0328", "e"},       // and to the control character
      {"e\xC5\u0328", "e"},       // and to the broken character
      {"e\xFF\u0328", "e"},       // and to the byte that is none
      {"za\u0307", "za"},         // the marks are the letters' own
      {std::string(20, 'e') + "\u0328", std::string(19, 'e') + "\x91"},
  };
  for (const Case& c : cases) EXPECT_EQ(converted(c.in), c.out) << c.in;
  // Changed from the input: not kept as it came.
  ShortString out;
  utf8::Decoder d;
  EXPECT_FALSE(utf8::appendAsMazovia(out, d, "sie\u0328", 255));
}

// The mark of the last letter joins it in a text that is already full, and
// across two calls.
TEST(Utf8, AMarkJoinsItsLetterAtTheLimitAndAcrossCalls) {
  EXPECT_EQ(converted("abe\u0328", 3), "ab\x91");
  EXPECT_EQ(converted("abe\u0328x", 3), "ab\x91");
  EXPECT_EQ(converted("abex\u0328", 3), "abe");
  ShortString out;
  utf8::Decoder d;
  utf8::appendAsMazovia(out, d, "zaz", 255);
  utf8::appendAsMazovia(out, d, "\xCC", 255);
  utf8::appendAsMazovia(out, d, "\x87!", 255);
  EXPECT_EQ(view(out), "za\xA7!");
}

// The quick look-up at run time gives every code point the byte of the
// code page's own table, or none, past the end of its direct table too.
TEST(Utf8, TheQuickLookUpAgreesWithTheCodePage) {
  for (char32_t cp = 0; cp < 0x10000; ++cp) {
    ASSERT_EQ(utf8::mazoviaByteOf(cp), mazovia::byteOf(cp)) << std::hex << unsigned(cp);
  }
}

TEST(Utf8, ConversionStopsAtTheLimitCountingCharacters) {
  std::string line;
  for (int i = 0; i < 130; ++i) line += "ż";
  EXPECT_EQ(converted(line, 126).size(), 126u);
  EXPECT_EQ(converted("abcdef", 3), "abc");
}

TEST(Utf8, DecoderCarriesACharacterAcrossCalls) {
  ShortString s;
  utf8::Decoder d;
  utf8::appendAsMazovia(s, d, "\xC5", 255);
  utf8::appendAsMazovia(s, d, "\x82", 255);
  EXPECT_EQ(std::string(view(s)), "\x92");
}

TEST(Utf8, ControlBytesNeverReachTheTerminal) {
  std::string out;
  utf8::appendAsUtf8(out, std::string("\x1b[31m\x07", 6));
  EXPECT_EQ(out.find('\x1b'), std::string::npos);
  EXPECT_EQ(out.find('\x07'), std::string::npos);
}

// Runs of plain ASCII are copied eight bytes at a time: a byte that must not
// go through as it stands is caught wherever it sits in such a word.
TEST(Utf8, OddBytesAreCaughtAnywhereInALongRun) {
  const char odd[] = {'\0', '\x1f', '\x7f', '\x80', '\xc5', '\xff'};
  for (std::size_t at = 0; at < 20; ++at) {
    for (const char c : odd) {
      std::string line(20, 'a');
      line[at] = c;
      const std::string rest = line.substr(0, at) + line.substr(at + 1);
      EXPECT_EQ(converted(line), rest) << "at " << at << " byte " << int(c);

      std::string shown;
      utf8::appendAsUtf8(shown, line);
      const utf8::Encoded& e = utf8::encode(static_cast<unsigned char>(c));
      EXPECT_EQ(shown, line.substr(0, at) + std::string(e.bytes, e.length) + line.substr(at + 1))
          << "at " << at << " byte " << int(c);
    }
  }
  EXPECT_EQ(converted(std::string(20, ' ') + "~", 12), std::string(12, ' '));
}

TEST(Utf8, CountsCharactersNotBytes) {
  EXPECT_EQ(utf8::countCharacters("żółć"), 4u);
  EXPECT_EQ(utf8::countCharacters("abc"), 3u);
}

}  // namespace
