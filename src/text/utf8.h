// UTF-8, the terminal's character set, and its conversion to and from Mazovia.
//
// The decoder is strict (no overlong forms, no surrogates, nothing above
// U+10FFFF) and byte-driven, so that a line can be decoded as it arrives.
// Characters that Mazovia cannot hold, control characters and malformed
// bytes are dropped on the way in; a letter written decomposed, as a base
// letter and a combining mark, comes in as the one letter (mazovia.h).
//
// Each conversion has two forms. The fast one, which the program runs,
// copies printable ASCII eight bytes at a time: a word of eight bytes is
// tested for it all at once with ordinary arithmetic (SWAR, "SIMD within a
// register"), and a short text goes as two overlapping copies of a word.
// The plain one, named ...ByteByByte, takes a byte at a time; it is the
// definition that the tests and the fuzz target hold the fast one to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/mazovia.h"
#include "text/short_string.h"

namespace utf8 {

inline constexpr int kNeedMore = -1;   // the byte continues a character
inline constexpr int kMalformed = -2;  // the bytes so far form no character

struct Decoder {
  char32_t codePoint = 0;
  char32_t lowest = 0;       // smallest code point the current length may encode
  std::uint8_t missing = 0;  // continuation bytes still expected
  // How long the text was when a character was last dropped: a combining
  // mark right after it belongs to that character, not to the letter
  // before.
  std::uint8_t droppedAt = 0;
};

// A byte that continues a character begun before it, rather than one that
// starts a character.
constexpr bool continuesCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Feeds one byte; returns a complete code point, kNeedMore or kMalformed.
// After kMalformed the byte that broke the sequence has already been
// taken up again as the start of a new one when it can start one.
constexpr int feed(Decoder& d, unsigned char byte) {
  if (d.missing > 0) {
    if (continuesCharacter(char(byte))) {
      d.codePoint = (d.codePoint << 6) | (byte & 0x3F);
      if (--d.missing > 0) return kNeedMore;
      const char32_t cp = d.codePoint;
      if (cp < d.lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kMalformed;
      return int(cp);
    }
    d.missing = 0;
    const int restarted = feed(d, byte);
    // The broken sequence is reported; a plain byte that broke it is not lost.
    return restarted >= 0 ? restarted : kMalformed;
  }
  if (byte < 0x80) return byte;
  // A new character; where the last one was dropped is kept.
  if (byte >= 0xC2 && byte <= 0xDF) {
    d = {char32_t(byte & 0x1F), 0x80, 1, d.droppedAt};
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    d = {char32_t(byte & 0x0F), 0x800, 2, d.droppedAt};
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    d = {char32_t(byte & 0x07), 0x10000, 3, d.droppedAt};
  } else {
    return kMalformed;
  }
  return kNeedMore;
}

// The Mazovia byte of a code point, or -1 when there is none (mazovia::byteOf
// with a quicker look-up, for use at run time).
int mazoviaByteOf(char32_t codePoint);

// Appends to `out` the Mazovia text of the UTF-8 bytes in `in`, dropping
// what has no Mazovia code, until `out` holds `maxBytes` bytes; a combining
// mark joins the letter before it, when the two are one of the code page's,
// even in a text that is full. The decoder carries a character split
// between two calls. True when nothing was dropped, joined or left out:
// then, begun and ended with no character unfinished, the UTF-8 form of
// what was appended is `in` itself.
bool appendAsMazovia(ShortString& out, Decoder& decoder, std::string_view in, std::size_t maxBytes);
bool appendAsMazoviaByteByByte(ShortString& out, Decoder& decoder, std::string_view in,
                               std::size_t maxBytes);

// The UTF-8 form of one Mazovia byte (at most 3 bytes). Control bytes come
// out as U+FFFD, so that text from outside can never steer the terminal.
struct Encoded {
  char bytes[3];
  std::uint8_t length;
};
const Encoded& encode(unsigned char mazoviaByte);

// Room for the UTF-8 form of `size` Mazovia bytes as either form of
// writeAsUtf8 writes it: three bytes each at most, and one the fast form may
// write past the end.
constexpr std::size_t utf8Room(std::size_t size) {
  return 3 * size + 1;
}

// Writes the UTF-8 form of a Mazovia text at `out`, which has utf8Room of
// its size; returns the end of the UTF-8.
char* writeAsUtf8(char* out, std::string_view mazovia);
char* writeAsUtf8ByteByByte(char* out, std::string_view mazovia);

// Appends the UTF-8 form of a Mazovia text.
void appendAsUtf8(std::string& out, std::string_view mazovia);
void appendAsUtf8ByteByByte(std::string& out, std::string_view mazovia);

// Counts the characters of UTF-8 text (the bytes that do not continue one).
std::size_t countCharacters(std::string_view text);

}  // namespace utf8
