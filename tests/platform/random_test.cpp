// The real random source: every value below the bound comes up, and a
// generator seeded at another moment draws otherwise, so that two
// conversations do not give the same replies to the same lines.
#include <gtest/gtest.h>

#include <vector>

#include "platform/random.h"
#include "platform/shared/random_source.h"

namespace {

std::vector<int> draws(RandomSource& source) {
  std::vector<int> drawn;
  for (int i = 0; i < 32; ++i) drawn.push_back(drawBelow(source, 1000));
  return drawn;
}

void waitForTheClockToMove() {
  const std::uint64_t start = clockReading();
  while (clockReading() == start) {
  }
}

TEST(Random, EveryEntryCanBeDrawnAndNothingElse) {
  seedRandomFromClock();
  for (const int bound : {1, 10, 20}) {
    std::vector<int> seen(std::size_t(bound), 0);
    for (int i = 0; i < 2000 * bound; ++i) {
      const int r = randomBelow(bound);
      ASSERT_GE(r, 0);
      ASSERT_LT(r, bound);
      ++seen[std::size_t(r)];
    }
    for (int v = 0; v < bound; ++v) EXPECT_GT(seen[std::size_t(v)], 1000) << v << " of " << bound;
  }
}

TEST(Random, GeneratorsSeededAtDifferentMomentsDrawDifferently) {
  RandomSource first;
  RandomSource second;
  seedFromClock(first);
  waitForTheClockToMove();
  seedFromClock(second);
  EXPECT_NE(draws(first), draws(second));
}

TEST(Random, TheProgramsGeneratorIsSeededAfresh) {
  std::vector<int> runs[2];
  for (std::vector<int>& run : runs) {
    waitForTheClockToMove();
    seedRandomFromClock();
    for (int i = 0; i < 32; ++i) run.push_back(randomBelow(1000));
  }
  EXPECT_NE(runs[0], runs[1]);
}

}  // namespace
