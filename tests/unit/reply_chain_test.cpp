// The reply chain: order, the fallback, and the mood over many turns.
#include <gtest/gtest.h>

#include <set>

#include "fakes/fake_platform.h"
#include "fakes/turn.h"
#include "topics/chain.h"
#include "topics/handlers.h"

namespace {

// Runs typed lines through the whole reply chain with scripted picks in place of random draws,
// checking the reply, the score change and the bounds drawn.
class ReplyChain : public ::testing::Test {
 protected:
  void SetUp() override { fake::reset(); }
};

TEST_F(ReplyChain, EndsWithTheFallback) {
  const auto chain = replyChain();
  // Stops the test here, since back() on an empty chain is undefined.
  ASSERT_FALSE(chain.empty());
  EXPECT_EQ(chain.back(), replyFallback);
}

TEST_F(ReplyChain, LineWithoutTriggersGetsAFallbackSentenceAndOnePoint) {
  fake::scriptPicks({4});
  const ChainAnswer a = answerTo("xyzzy");
  EXPECT_EQ(a.link, replyFallback);
  EXPECT_EQ(a.moodChange, 1);
  EXPECT_EQ(a.reply, "Nie rozumiem.");
  EXPECT_EQ(fake::platform().drawBounds, std::vector<int>{20});
}

TEST_F(ReplyChain, FallbackPoolHasTwentyDistinctSentences) {
  std::set<std::string> seen;
  for (int entry = 1; entry <= 20; ++entry) {
    fake::scriptPicks({entry});
    // The set drops duplicates, so a repeated sentence would leave fewer than twenty.
    seen.insert(answerTo("xyzzy").reply);
  }
  EXPECT_EQ(seen.size(), 20u);
  // Each answerTo call below takes one pick, in this order.
  fake::scriptPicks({10, 18});
  EXPECT_EQ(answerTo("xyzzy").reply, "Możesz powtórzyć?");
  EXPECT_EQ(answerTo("xyzzy").reply, "Porypało cię?");
}

TEST_F(ReplyChain, StopsAtTheFirstLinkThatAnswers) {
  fake::scriptPicks({1});
  ConversationState s = stateForLine("cześć");
  composeReply(s);
  // The state starts at 20 and the greeting adds 15; a fallback running on would add 1 more.
  EXPECT_EQ(s.MoodScore, 35) << "only the greeting's change applies";
  EXPECT_EQ(fake::platform().drawBounds, std::vector<int>{10}) << "the fallback never drew";
}

}  // namespace
