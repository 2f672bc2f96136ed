/*
 * Two 256-entry tables, worked out at compile time from ASCII ranges and one list of letter pairs,
 * turn each fold into a single lookup by byte value.
 */
#include "conversation/case_fold.h"

#include <array>

namespace {

struct LetterPair {
  unsigned char upper, lower;
};

// Ą Ć Ę Ł Ń Ó Ś Ź Ż
constexpr LetterPair kPolish[] = {
    {0x8F, 0x86}, {0x95, 0x8D}, {0x90, 0x91}, {0x9C, 0x92}, {0xA5, 0xA4},
    {0xA3, 0xA2}, {0x98, 0x9E}, {0xA0, 0xA6}, {0xA1, 0xA7},
};

using ByteMap = std::array<unsigned char, 256>;

constexpr ByteMap identity() {
  ByteMap map{};
  for (int b = 0; b < 256; ++b) map[b] = static_cast<unsigned char>(b);
  return map;
}

// Starting from the identity leaves bytes outside A-Z and kPolish as they are; 'A' (65) becomes
// 97, and 0x8F becomes 0x86.
constexpr ByteMap buildLower() {
  ByteMap map = identity();
  for (int b = 'A'; b <= 'Z'; ++b) map[b] = static_cast<unsigned char>(b + 32);
  for (const LetterPair p : kPolish) map[p.upper] = p.lower;
  return map;
}

constexpr ByteMap buildUpper() {
  ByteMap map = identity();
  for (int b = 'a'; b <= 'z'; ++b) map[b] = static_cast<unsigned char>(b - 32);
  for (const LetterPair p : kPolish) map[p.lower] = p.upper;
  return map;
}

constexpr ByteMap kLower = buildLower();
constexpr ByteMap kUpper = buildUpper();

}  // namespace

unsigned char foldToLower(unsigned char byte) {
  return kLower[byte];
}
unsigned char foldToUpper(unsigned char byte) {
  return kUpper[byte];
}

void foldLineToLower(ShortString& text) {
  for (int i = 0; i < text.length; ++i) {
    // Where char is signed, 0x8F would be negative and index outside the table without the inner
    // cast.
    text.bytes[i] = static_cast<char>(kLower[static_cast<unsigned char>(text.bytes[i])]);
  }
}

void finishReply(ShortString& reply) {
  // Lowering must come first, or it would undo the capital; an empty reply has no first byte to
  // raise.
  foldLineToLower(reply);
  if (reply.length > 0) {
    reply.bytes[0] = static_cast<char>(kUpper[static_cast<unsigned char>(reply.bytes[0])]);
  }
}
