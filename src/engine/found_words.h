// Which of the listed words a line holds: a bit a word, numbered as the
// line pass numbers every word it looks for (topics/words.h lists them).
#pragma once

#include <cstdint>

// More listed words than this do not build (topics/words.h says so).
inline constexpr int kMostListedWords = 256;

struct FoundWords {
  std::uint64_t bits[kMostListedWords / 64] = {};
};

constexpr bool holds(const FoundWords& found, int word) {
  return (found.bits[word / 64] >> (word % 64)) & 1u;
}

constexpr void addWord(FoundWords& found, int word) {
  found.bits[word / 64] |= std::uint64_t{1} << (word % 64);
}

constexpr void addWords(FoundWords& to, const FoundWords& from) {
  for (int i = 0; i < kMostListedWords / 64; ++i) to.bits[i] |= from.bits[i];
}

constexpr bool holdsAny(const FoundWords& found, const FoundWords& words) {
  std::uint64_t shared = 0;
  for (int i = 0; i < kMostListedWords / 64; ++i) shared |= found.bits[i] & words.bits[i];
  return shared != 0;
}
