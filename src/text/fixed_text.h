// Fixed texts written as UTF-8 literals in the source and turned into
// Mazovia bytes while compiling.
//
//   constexpr Sentence kReply = "Cześć.";   // six Mazovia bytes
//
// A literal with a character that Mazovia has no code for, a control
// character, a character of the code page other than ASCII and the Polish
// letters, an empty literal, or one too long for its type does not
// compile: the constructor runs only at compile time, and the error names
// the reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/mazovia.h"
#include "text/utf8.h"

static_assert(sizeof("ą") == 3 && static_cast<unsigned char>("ą"[0]) == 0xC4,
              "the compiler must keep string literals in UTF-8");

namespace fixed_text_errors {
// Not constexpr: calling one of these while compiling is the error message.
void characterWithoutMazovia_Code();
void characterNeitherAsciiNorPolishLetter();
void malformedUtf8InLiteral();
void emptyText();
void textTooLongForItsType();
}  // namespace fixed_text_errors

template <std::size_t Capacity>
struct FixedText {
  char bytes[Capacity];
  std::uint8_t length;

  template <std::size_t N>
  consteval FixedText(const char (&utf8Literal)[N]) : bytes{}, length(0) {
    static_assert(Capacity < 256);
    utf8::Decoder d;
    for (std::size_t i = 0; i + 1 < N; ++i) {
      const int cp = utf8::feed(d, static_cast<unsigned char>(utf8Literal[i]));
      if (cp == utf8::kNeedMore) continue;
      if (cp == utf8::kMalformed) fixed_text_errors::malformedUtf8InLiteral();
      const int byte = mazovia::byteOf(char32_t(cp));
      if (byte < 0) fixed_text_errors::characterWithoutMazovia_Code();
      if (byte >= 128 && !mazovia::isPolishLetter(static_cast<unsigned char>(byte))) {
        fixed_text_errors::characterNeitherAsciiNorPolishLetter();
      }
      if (length == Capacity) fixed_text_errors::textTooLongForItsType();
      bytes[length++] = static_cast<char>(byte);
    }
    if (d.missing != 0) fixed_text_errors::malformedUtf8InLiteral();
    if (length == 0) fixed_text_errors::emptyText();
  }

  constexpr std::string_view view() const { return {bytes, length}; }
};

// A short fixed text: a trigger word, a preposition.
using ShortText = FixedText<15>;
// A prepared sentence of a reply pool, or another fixed text of the program.
using Sentence = FixedText<127>;
