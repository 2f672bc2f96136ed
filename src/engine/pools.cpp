#include "engine/pools.h"

#include "platform/random.h"

int drawPick(ConversationState& state, int entries) {
  state.PickNumber = static_cast<std::int16_t>(randomBelow(entries) + 1);
  return state.PickNumber;
}

const Sentence& variantFor(const TieredEntry& entry, std::int16_t tier) {
  switch (tier) {
    case Hostile:
      return entry.hostile;
    case Friendly:
      return entry.friendly;
    default:
      return entry.neutral;
  }
}

void answer(ConversationState& state, int moodChange, const TieredPool& pool) {
  changeMood(state, moodChange);
  const TieredEntry& entry = pool[drawPick(state, int(pool.size())) - 1];
  assign(state.ReplyText, variantFor(entry, state.MoodTier).view());
}
