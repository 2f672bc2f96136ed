// The real random source: every value below the bound comes up.
#include <gtest/gtest.h>

#include <vector>

#include "platform/random.h"

namespace {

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

}  // namespace
