// The reply chain fixed while compiling answers every line exactly as the
// table of handlers asked in order does: the same handler, reply, mood,
// pick, farewell and draws, over the corpus of typed lines and over seeded
// random lines made of the trigger words, in every tier of mood.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/reply_chain.h"
#include "engine/words.h"
#include "fakes/corpus.h"
#include "fakes/fake_platform.h"
#include "fakes/turn.h"
#include "topics/chain.h"

namespace {

struct Outcome {
  ReplyHandler link;
  std::string reply;
  int score;
  int pick;
  bool exitRequested;
  std::vector<int> draws;
};

template <typename Compose>
Outcome answered(ConversationState s, Compose compose) {
  fake::reset();
  fake::scriptPicks({1, 1, 1, 1, 1, 1, 1, 1});
  const ReplyHandler link = compose(s);
  return {link,         utf8Of(view(s.ReplyText)), s.MoodScore,
          s.PickNumber, s.ExitRequested,           fake::platform().drawBounds};
}

void expectSameAnswer(const ConversationState& s, const std::string& shown) {
  const Outcome table =
      answered(s, [](ConversationState& t) { return composeReply(t, replyChain()); });
  const Outcome fixed = answered(s, composeTopicReply);
  ASSERT_NE(fixed.link, nullptr) << shown;
  EXPECT_EQ(fixed.link, table.link) << shown;
  EXPECT_EQ(fixed.reply, table.reply) << shown;
  EXPECT_EQ(fixed.score, table.score) << shown;
  EXPECT_EQ(fixed.pick, table.pick) << shown;
  EXPECT_EQ(fixed.exitRequested, table.exitRequested) << shown;
  EXPECT_EQ(fixed.draws, table.draws) << shown;
}

constexpr Tier kTiers[] = {Tier::Hostile, Tier::Neutral, Tier::Friendly};

TEST(CompiledChain, AnswersTheCorpusAsTheTableDoes) {
  for (const std::string& typed : corpusLines()) {
    for (const Tier tier : kTiers) expectSameAnswer(stateForLine(typed, tier, 20), typed);
  }
}

// Trigger words, pieces of them and spaces, in Mazovia as typed.
std::string randomLine(std::mt19937& random) {
  std::uniform_int_distribution<int> pieces(0, 6);
  std::uniform_int_distribution<int> word(0, kTriggerWordCount - 1);
  std::uniform_int_distribution<int> kind(0, 3);
  std::string line;
  for (int n = pieces(random); n > 0; --n) {
    const std::string_view w = kTriggerWords[word(random)].view();
    const int k = kind(random);
    if (k < 2) line += w;
    if (k == 2) line += w.substr(0, w.size() / 2);
    line += ' ';
  }
  return line;
}

TEST(CompiledChain, AnswersRandomLinesOfTriggerWordsAsTheTableDoes) {
  std::mt19937 random(2117);
  for (int n = 0; n < 3000; ++n) {
    const std::string line = randomLine(random);
    const std::string shown = utf8Of(line);
    for (const Tier tier : kTiers) expectSameAnswer(stateForLine(shown, tier, 20), shown);
  }
}

}  // namespace
