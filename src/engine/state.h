// The one record that the driver and every topic handler share.
#pragma once

#include <cstdint>

#include "engine/found_words.h"
#include "text/short_string.h"

enum class Tier : std::int16_t { Hostile = 1, Neutral, Friendly };

struct ConversationState {
  ShortString InputLine;  // the user's line: one space in front, folded to lower case
  FoundWords Found;       // the listed words in InputLine, by prepareInputLine
  ShortString ReplyText;  // empty until a handler answers
  std::int16_t MoodScore = 0;
  Tier MoodTier = Tier::Neutral;
  std::int16_t PickNumber = 0;  // entry drawn last, 1-based
  bool ExitRequested = false;
};

// At most 0 is hostile, 1 to 60 neutral, 61 or more friendly.
Tier tierForScore(std::int16_t score);

// Changes the score, stopping at the ends of its 16-bit range rather than
// wrapping round to the opposite mood.
void changeMood(ConversationState& state, int amount);
