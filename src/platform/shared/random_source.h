// The pseudo-random generator behind random.h, the same on every system:
// only the clock it is seeded from is each system's own (clockReading).
#pragma once

#include <cstdint>
#include <random>

struct RandomSource {
  std::mt19937 generator;
};

// A reading of the system's clock that differs from one start of the
// program to the next: the time of day to the finest step the system has.
std::uint64_t clockReading();

void seedFromClock(RandomSource& source);

// A uniform number from 0 to bound - 1; bound is at least 1.
int drawBelow(RandomSource& source, int bound);
