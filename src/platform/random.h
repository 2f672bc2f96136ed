// The pseudo-random source: seeded once from the time of day.
#pragma once

void seedRandomFromClock();

// A uniform number from 0 to bound - 1; bound is at least 1.
int randomBelow(int bound);
