// Which pairs of neighbouring bytes occur in a line, hashed into a few
// thousand bits. A keyword can be in the line only if each of its pairs is,
// so most keyword tests end at a bit or two, without a search.
#pragma once

#include <cstdint>

struct PairIndex {
  static constexpr unsigned kBitsLog2 = 12;
  static constexpr unsigned kWords = (1u << kBitsLog2) / 64;
  // One word more, always full: where a keyword too short to have a pair
  // looks, so that it always goes on to the search.
  std::uint64_t bits[kWords + 1] = {};
};

// A pair's bit: a word of the index and a mask within it.
struct PairBit {
  std::uint16_t word = PairIndex::kWords;
  std::uint64_t mask = ~std::uint64_t{0};
};

constexpr std::uint32_t pairHash(unsigned char first, unsigned char second) {
  return (std::uint32_t(first) << 8 | second) * 0x9E3779B1u;
}

constexpr PairBit pairBit(char first, char second) {
  const std::uint32_t slot =
      pairHash(static_cast<unsigned char>(first), static_cast<unsigned char>(second)) >>
      (32 - PairIndex::kBitsLog2);
  return {static_cast<std::uint16_t>(slot / 64), std::uint64_t{1} << (slot % 64)};
}

inline bool hasPair(const PairIndex& index, PairBit bit) {
  return index.bits[bit.word] & bit.mask;
}
