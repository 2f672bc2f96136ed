// Drawing from pools.
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/pools.h"
#include "fakes/fake_platform.h"
#include "fakes/turn.h"

namespace {

class Pools : public ::testing::Test {
 protected:
  void SetUp() override { fake::reset(); }
};

constexpr TieredPool kPool = {{
    {"h1", "n1", "f1"},
    {"h2", "n2", "f2"},
    {"h3", "n3", "f3"},
    {"h4", "n4", "f4"},
    {"h5", "n5", "f5"},
    {"h6", "n6", "f6"},
    {"h7", "n7", "f7"},
    {"h8", "n8", "f8"},
    {"h9", "n9", "f9"},
    {"h10", "n10", "f10"},
}};

TEST_F(Pools, DrawStoresTheOneBasedEntryNumber) {
  fake::scriptPicks({10});
  ConversationState s;
  EXPECT_EQ(drawPick(s, 10), 10);
  EXPECT_EQ(s.PickNumber, 10);
  EXPECT_EQ(fake::platform().drawBounds, std::vector<int>{10});
}

TEST_F(Pools, TieredAnswerUsesTheTierOfTheState) {
  const std::pair<Tier, const char*> cases[] = {
      {Tier::Hostile, "h10"}, {Tier::Neutral, "n10"}, {Tier::Friendly, "f10"}};
  for (const auto& [tier, expected] : cases) {
    fake::scriptPicks({10});
    ConversationState s;
    s.MoodTier = tier;
    answer(s, -7, kPool);
    EXPECT_EQ(utf8Of(s.ReplyText), expected);
    EXPECT_EQ(s.MoodScore, -7);
  }
}

// A pool entry cannot be left out, nor a tier variant: both need a
// sentence, and a sentence has no empty default.
static_assert(!std::is_default_constructible_v<Sentence>);
static_assert(!std::is_default_constructible_v<TieredEntry>);

}  // namespace
