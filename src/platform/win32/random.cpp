/*
 * Draws ints from one shared Mersenne Twister; until the clock seeds it, each run repeats the same
 * sequence.
 */
#include <windows.h>

#include <random>

#include "platform/random.h"

namespace {
std::mt19937 generator;  // the process's one generator
}

void seedRandomFromClock() {
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);  // in 100-nanosecond steps
  const ULONGLONG ticks = (ULONGLONG(now.dwHighDateTime) << 32) | now.dwLowDateTime;
  generator.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

// Needs a bound of at least 1; 6 gives 0 to 5.
int randomBelow(int bound) {
  return std::uniform_int_distribution<int>(0, bound - 1)(generator);
}
