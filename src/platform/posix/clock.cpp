/*
 * Gives the wall clock's time as one 64-bit count of nanoseconds.
 */
#include <time.h>

#include "platform/shared/random_source.h"

std::uint64_t clockReading() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return std::uint64_t(now.tv_sec) * 1000000000u + std::uint64_t(now.tv_nsec);
}
