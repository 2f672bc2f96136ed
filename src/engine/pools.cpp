/*
 * Applies a mood change, then draws an entry and puts its sentence for the current tier into
 * ReplyText.
 */
#include "engine/pools.h"

#include "platform/random.h"

int drawPick(ConversationState& state, int entries) {
  state.PickNumber = static_cast<std::int16_t>(randomBelow(entries) + 1);
  return state.PickNumber;
}

const Sentence& variantFor(const TieredEntry& entry, Tier tier) {
  switch (tier) {
    case Tier::Hostile:
      return entry.hostile;
    case Tier::Neutral:
      return entry.neutral;
    case Tier::Friendly:
      return entry.friendly;
  }
  return entry.neutral;  // a tier is one of the three
}

void answer(ConversationState& state, int moodChange, const TieredPool& pool) {
  changeMood(state, moodChange);
  const TieredEntry& entry = pool[drawPick(state, int(pool.size())) - 1];
  // changeMood moved MoodScore but not MoodTier, so this turn's change does not yet affect the
  // variant.
  assign(state.ReplyText, variantFor(entry, state.MoodTier).view());
}
