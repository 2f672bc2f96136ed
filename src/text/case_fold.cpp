#include "text/case_fold.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHigh = 0x80 * kOnes;

// Eight ASCII bytes folded at once: a byte from 'A' to 'Z' gains 32, the
// bit that makes it lower case. With every high bit clear no sum carries
// into the next byte.
std::uint64_t foldAsciiToLower(std::uint64_t x) {
  const std::uint64_t fromA = x + (0x80 - 'A') * kOnes;
  const std::uint64_t pastZ = x + (0x80 - 'Z' - 1) * kOnes;
  return x | ((fromA & ~pastZ & kHigh) >> 2);
}

void foldEachToLower(char* bytes, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    bytes[i] = static_cast<char>(foldToLower(static_cast<unsigned char>(bytes[i])));
  }
}

// A block of eight bytes: all ASCII at once, else each through the table.
void foldBlockToLower(char* block) {
  std::uint64_t x;
  std::memcpy(&x, block, sizeof x);
  if ((x & kHigh) == 0) {
    x = foldAsciiToLower(x);
    std::memcpy(block, &x, sizeof x);
    return;
  }
  foldEachToLower(block, 8);
}

}  // namespace

// A block of eight bytes at a time, and a shorter tail as the last eight,
// which folding again leaves as they are; a text shorter than eight bytes
// a byte at a time.
void foldLineToLower(ShortString& text) {
  const std::size_t n = text.length;
  if (n < 8) return foldEachToLower(text.bytes, n);
  for (std::size_t i = 0; i + 8 <= n; i += 8) foldBlockToLower(text.bytes + i);
  if (n % 8 != 0) foldBlockToLower(text.bytes + n - 8);
}

void foldLineToLowerByteByByte(ShortString& text) {
  foldEachToLower(text.bytes, text.length);
}

void finishReply(ShortString& reply) {
  foldLineToLower(reply);
  if (reply.length > 0) {
    reply.bytes[0] = static_cast<char>(foldToUpper(static_cast<unsigned char>(reply.bytes[0])));
  }
}
