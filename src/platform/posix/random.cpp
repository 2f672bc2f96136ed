/*
 * Draws whole numbers from one shared generator, which gives the same default sequence until it is
 * seeded.
 */
#include "platform/random.h"

#include <sys/time.h>

#include <random>

namespace {
std::mt19937 generator;  // the process's one generator
}

void seedRandomFromClock() {
  timeval now{};
  gettimeofday(&now, nullptr);
  generator.seed(static_cast<std::mt19937::result_type>(now.tv_sec * 1000003u + now.tv_usec));
}

// bound must be at least 1; 6 gives 0 to 5.
int randomBelow(int bound) {
  return std::uniform_int_distribution<int>(0, bound - 1)(generator);
}
