// Greetings, the farewell and silence.
#include <gtest/gtest.h>

#include "fakes/fake_platform.h"
#include "fakes/turn.h"
#include "topics/handlers.h"

namespace {

// Calls replyGreeting directly, without the rest of the chain, and checks its three rules:
// greeting, farewell and silence. A line that fits none must leave the state untouched. The other
// tests fix how the starting tier selects the wording and how many entries the random draw covers.
class Greeting : public ::testing::Test {
 protected:
  void SetUp() override { fake::reset(); }
};

enum class Rule { None, Greeting, Farewell, Silence };

struct Case {
  const char* typed;
  Rule rule;
};

// Near misses stand side by side because matching is literal. "jak sie masz" is a farewell while
// "jak się masz" fits no rule, and "lecę" counts where "lece" does not. "cześć, do widzenia" shows
// that the greeting wins over the farewell, and spaces alone are not silence.
constexpr Case kCases[] = {
    {"Cześć", Rule::Greeting},
    {"CZEŚĆ!", Rule::Greeting},
    {"hi", Rule::None},  // " hi " needs the space behind it
    {"hi ", Rule::Greeting},
    {"Hi!", Rule::Greeting},
    {"hi.", Rule::Greeting},
    {"hajs", Rule::Greeting},
    {"dzień dobry", Rule::Greeting},
    {"dobry dzień", Rule::Greeting},
    {"dobry wieczór", Rule::None},
    {"Czołem", Rule::Greeting},
    {"cześć, do widzenia", Rule::Greeting},
    {"do widzenia", Rule::Farewell},
    {"dowidzenia", Rule::Farewell},
    {"do zobaczenia", Rule::None},
    {"siema", Rule::Farewell},
    {"jak sie masz", Rule::Farewell},
    {"jak się masz", Rule::None},
    {"nazywam sie marek", Rule::Farewell},
    {"no to lecę", Rule::Farewell},
    {"no to lece", Rule::None},
    {"spadam", Rule::Farewell},
    {"", Rule::Silence},
    {"   ", Rule::None},
};

TEST_F(Greeting, EachLineTakesItsRule) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    const ConversationState s = firstEntryAnswer(replyGreeting, c.typed);
    switch (c.rule) {
      // Reply, score 20 and pick 7 are the values the line started with, so this proves that
      // nothing was changed.
      case Rule::None:
        EXPECT_TRUE(isEmpty(s.ReplyText));
        EXPECT_EQ(s.MoodScore, 20);
        EXPECT_EQ(s.PickNumber, 7);
        break;
      case Rule::Greeting:
        EXPECT_EQ(utf8Of(s.ReplyText), "Cześć.");  // neutral entry 1
        EXPECT_EQ(s.MoodScore, 35);
        break;
      case Rule::Farewell:
        // The same text as the greeting, so the rules are told apart by the score, 25 against 35,
        // the untouched pick and the exit flag.
        EXPECT_EQ(utf8Of(s.ReplyText), "Cześć.");
        EXPECT_EQ(s.MoodScore, 25);
        EXPECT_EQ(s.PickNumber, 7) << "the farewell draws nothing";
        EXPECT_TRUE(fake::platform().drawBounds.empty());
        break;
      case Rule::Silence:
        EXPECT_EQ(utf8Of(s.ReplyText), "Powiedz coś.");
        // Silence costs 15, from 20 down to 5.
        EXPECT_EQ(s.MoodScore, 5);
        break;
    }
    // Checked outside the switch so that the other three rules are also held to leaving the flag
    // off.
    EXPECT_EQ(s.ExitRequested, c.rule == Rule::Farewell);
  }
}

TEST_F(Greeting, VariantFollowsTheTierTheTurnStartedWith) {
  struct TierCase {
    Tier tier;
    const char* greeting2;
    const char* silence10;
  };
  const TierCase tiers[] = {
      {Tier::Hostile, "Cześć... to znowy ty?...", "Spróbuj coś wpisać - wiesz klawiaturą..."},
      {Tier::Neutral, "Sie ma.", "Hej! Jesteś tam, bracie?"},
      {Tier::Friendly, "Cześć, już nie mogłem się doczekać!", "Ładna dzisiaj pogoda?"},
  };
  for (const TierCase& t : tiers) {
    // Picks are used up in order: 2 goes to the greeting and 10 to the silence, so the two calls
    // must not change places.
    fake::scriptPicks({2, 10});
    ConversationState greeting = stateForLine("cześć", t.tier);
    replyGreeting(greeting);
    EXPECT_EQ(utf8Of(greeting.ReplyText), t.greeting2);
    ConversationState silence = stateForLine("", t.tier);
    replyGreeting(silence);
    EXPECT_EQ(utf8Of(silence.ReplyText), t.silence10);
  }
}

TEST_F(Greeting, BothPoolsDrawFromTenEntries) {
  fake::scriptPicks({10, 10});
  ConversationState greeting = stateForLine("czołem");
  replyGreeting(greeting);
  ConversationState silence = stateForLine("");
  replyGreeting(silence);
  // The recorded bounds show the size of each pool; scripting 10 also reaches the last entry.
  EXPECT_EQ(fake::platform().drawBounds, (std::vector<int>{10, 10}));
  EXPECT_EQ(greeting.PickNumber, 10);
  EXPECT_EQ(utf8Of(greeting.ReplyText), "Elo.");
}

}  // namespace
