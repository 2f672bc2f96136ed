// Byte-wise case folding of Mazovia text: ASCII letters and the nine Polish
// letter pairs; every other byte passes unchanged.
#pragma once

#include <array>

#include "text/mazovia.h"
#include "text/short_string.h"

namespace case_fold {

using ByteMap = std::array<unsigned char, 256>;

constexpr ByteMap buildMap(bool toLower) {
  ByteMap map{};
  for (int b = 0; b < 256; ++b) map[b] = static_cast<unsigned char>(b);
  for (int b = 'A'; b <= 'Z'; ++b) {
    if (toLower) {
      map[b] = static_cast<unsigned char>(b + 32);
    } else {
      map[b + 32] = static_cast<unsigned char>(b);
    }
  }
  for (const mazovia::LetterPair p : mazovia::kPolishLetters) {
    if (toLower) {
      map[p.upper] = p.lower;
    } else {
      map[p.lower] = p.upper;
    }
  }
  return map;
}

inline constexpr ByteMap kLower = buildMap(true);
inline constexpr ByteMap kUpper = buildMap(false);

}  // namespace case_fold

constexpr unsigned char foldToLower(unsigned char byte) {
  return case_fold::kLower[byte];
}
constexpr unsigned char foldToUpper(unsigned char byte) {
  return case_fold::kUpper[byte];
}

// Folds every byte of a text to lower case. The fast form folds eight
// ASCII bytes at once with ordinary arithmetic (SWAR, "SIMD within a
// register"); the plain form takes each byte through the table, and is what
// the tests and the fuzz target hold the fast one to.
void foldLineToLower(ShortString& text);
void foldLineToLowerByteByByte(ShortString& text);

// What the user sees of a reply: all lower case, the first byte upper case.
void finishReply(ShortString& reply);
