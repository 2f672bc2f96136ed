#include <emscripten/emscripten.h>

#include "platform/shared/random_source.h"

// The page's clock: milliseconds since 1970, to the fraction the browser
// lets a page see.
EM_JS(double, pageTimeOfDay, (), { return performance.timeOrigin + performance.now(); });

std::uint64_t clockReading() {
  return std::uint64_t(pageTimeOfDay() * 1000.0);
}
