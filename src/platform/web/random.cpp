#include <emscripten/emscripten.h>

#include <cstdint>
#include <random>

#include "platform/random.h"

// The page's clock: milliseconds since 1970.
EM_JS(double, pageTimeOfDay, (), { return Date.now(); });

namespace {
std::mt19937 generator;  // the program's one generator
}

void seedRandomFromClock() {
  generator.seed(static_cast<std::mt19937::result_type>(std::uint64_t(pageTimeOfDay())));
}

int randomBelow(int bound) {
  return std::uniform_int_distribution<int>(0, bound - 1)(generator);
}
