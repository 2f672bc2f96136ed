/*
 * Reads the system's precise time, from which the generator is seeded.
 */
#include <windows.h>

#include "platform/shared/random_source.h"

// In 100-nanosecond steps since 1601.
std::uint64_t clockReading() {
  FILETIME now{};
  GetSystemTimePreciseAsFileTime(&now);
  // Widened before the shift: shifting a 32-bit value by 32 is undefined.
  return (std::uint64_t(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}
