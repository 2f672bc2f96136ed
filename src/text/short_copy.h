// A copy of a few bytes, as most texts of a turn are, without a call, by
// overlapping copies: two words that overlap in the middle cover any size
// between one word and two. Up to 32 bytes as two blocks of 16; a longer
// copy goes to memcpy. Its plain form is std::memcpy itself, which the
// tests and the fuzz target hold it to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace short_copy {

template <typename Word>
inline void twoWords(char* to, const char* from, std::size_t n) {
  Word first;
  Word last;
  std::memcpy(&first, from, sizeof(Word));
  std::memcpy(&last, from + n - sizeof(Word), sizeof(Word));
  std::memcpy(to, &first, sizeof(Word));
  std::memcpy(to + n - sizeof(Word), &last, sizeof(Word));
}

// Sixteen bytes, which the compiler copies as one vector.
struct Block16 {
  char bytes[16];
};

}  // namespace short_copy

inline void copyBytes(char* to, const char* from, std::size_t n) {
  if (n >= 8) {
    if (n > 32) {
      std::memcpy(to, from, n);
    } else if (n > 16) {
      short_copy::twoWords<short_copy::Block16>(to, from, n);
    } else {
      short_copy::twoWords<std::uint64_t>(to, from, n);
    }
  } else if (n >= 4) {
    short_copy::twoWords<std::uint32_t>(to, from, n);
  } else if (n >= 2) {
    short_copy::twoWords<std::uint16_t>(to, from, n);
  } else if (n == 1) {
    *to = *from;
  }
}
