/*
 * Sorts mood scores into tiers and shifts the score within its range.
 */
#include "engine/state.h"

#include <algorithm>
#include <limits>

Tier tierForScore(std::int16_t score) {
  if (score <= 0) return Tier::Hostile;
  if (score <= 60) return Tier::Neutral;
  return Tier::Friendly;
}

void changeMood(ConversationState& state, int amount) {
  constexpr int kLowest = std::numeric_limits<std::int16_t>::min();
  constexpr int kHighest = std::numeric_limits<std::int16_t>::max();
  // Added as int, 32760 + 10 is 32770, clamped to 32767 before narrowing.
  state.MoodScore =
      static_cast<std::int16_t>(std::clamp(state.MoodScore + amount, kLowest, kHighest));
}
