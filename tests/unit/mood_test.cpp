// The mood score, its tiers and its limits.
#include <gtest/gtest.h>

#include <limits>

#include "conversation/screen.h"
#include "engine/state.h"
#include "fakes/turn.h"

namespace {

// Checks that a mood score gives the right tier, reply colour and parting sentence, and that
// changeMood stays within 16 bits. The colour is chosen by the tier but the sentence by the score
// itself, so the table holds both to the same limits.
TEST(Mood, TierBoundaries) {
  struct Case {
    std::int16_t score;
    Tier tier;
    Colour colour;
    const char* parting;
  };
  // Both sides of each limit, 0 and 1, 60 and 61, and the two ends of the range.
  const Case cases[] = {
      {-32768, Tier::Hostile, Colour::LightRed, "Z takimi chamami nie lubię rozmawiać."},
      {0, Tier::Hostile, Colour::LightRed, "Z takimi chamami nie lubię rozmawiać."},
      {1, Tier::Neutral, Colour::Yellow, "Nie jesteś ciekawym rozmówcą."},
      {60, Tier::Neutral, Colour::Yellow, "Nie jesteś ciekawym rozmówcą."},
      {61, Tier::Friendly, Colour::LightGreen, "Świetnie mi się z tobą konwersowało."},
      {32767, Tier::Friendly, Colour::LightGreen, "Świetnie mi się z tobą konwersowało."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tierForScore(c.score), c.tier) << c.score;
    EXPECT_EQ(screen::replyColour(tierForScore(c.score)), c.colour) << c.score;
    EXPECT_EQ(utf8Of(screen::partingSentence(c.score).view()), c.parting) << c.score;
  }
}

TEST(Mood, ScoreStopsAtTheEndsOfItsRange) {
  ConversationState s;
  s.MoodScore = 32760;
  // 32760 + 30 is 32790, past 32767, and must stop there instead of wrapping round to a hostile
  // score.
  changeMood(s, 30);
  EXPECT_EQ(s.MoodScore, std::numeric_limits<std::int16_t>::max());
  s.MoodScore = -32750;
  changeMood(s, -30);
  EXPECT_EQ(s.MoodScore, std::numeric_limits<std::int16_t>::min());
  // A score at its end still moves back normally: -32768 + 5 is -32763.
  changeMood(s, 5);
  EXPECT_EQ(s.MoodScore, -32763);
}

}  // namespace
