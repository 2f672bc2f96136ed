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

}  // namespace

// A block of eight ASCII bytes at a time, any other block through the table.
void foldLineToLower(ShortString& text) {
  int i = 0;
  for (; i + 8 <= text.length; i += 8) {
    std::uint64_t x;
    std::memcpy(&x, text.bytes + i, sizeof x);
    if ((x & kHigh) == 0) {
      x = foldAsciiToLower(x);
      std::memcpy(text.bytes + i, &x, sizeof x);
      continue;
    }
    for (int k = i; k < i + 8; ++k) {
      text.bytes[k] = static_cast<char>(foldToLower(static_cast<unsigned char>(text.bytes[k])));
    }
  }
  for (; i < text.length; ++i) {
    text.bytes[i] = static_cast<char>(foldToLower(static_cast<unsigned char>(text.bytes[i])));
  }
}

void finishReply(ShortString& reply) {
  foldLineToLower(reply);
  if (reply.length > 0) {
    reply.bytes[0] = static_cast<char>(foldToUpper(static_cast<unsigned char>(reply.bytes[0])));
  }
}
