#include "platform/random.h"

#include "platform/shared/random_source.h"

namespace {
RandomSource source;  // the program's one generator
}

// Both halves of the reading count: its low bits change fastest.
void seedFromClock(RandomSource& s) {
  const std::uint64_t now = clockReading();
  s.generator.seed(static_cast<std::mt19937::result_type>(now ^ (now >> 32)));
}

int drawBelow(RandomSource& s, int bound) {
  return std::uniform_int_distribution<int>(0, bound - 1)(s.generator);
}

void seedRandomFromClock() {
  seedFromClock(source);
}

int randomBelow(int bound) {
  return drawBelow(source, bound);
}
