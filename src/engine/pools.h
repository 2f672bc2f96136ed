// Reply pools and drawing from them.
//
// Pools are numbered from 1. A TieredPool entry has a sentence for each
// mood tier; a FlatPool entry has one. The shapes are checked by the
// compiler: a pool with a missing entry, an entry with a missing variant,
// or an empty sentence does not build.
#pragma once

#include <array>
#include <cstddef>

#include "engine/state.h"
#include "text/fixed_text.h"

inline constexpr std::size_t kPoolEntries = 10;

struct TieredEntry {
  Sentence hostile;
  Sentence neutral;
  Sentence friendly;
};

using FlatPool = std::array<Sentence, kPoolEntries>;
using TieredPool = std::array<TieredEntry, kPoolEntries>;

// Draws an entry number from 1 to `entries`, uniformly; stores it in
// PickNumber and returns it.
int drawPick(ConversationState& state, int entries);

const Sentence& variantFor(const TieredEntry& entry, Tier tier);

// The usual firing branch: change the score, draw, answer with the entry
// (for a TieredPool, its variant for the tier the turn started with).
template <std::size_t N>
void answer(ConversationState& state, int moodChange, const std::array<Sentence, N>& pool) {
  changeMood(state, moodChange);
  assign(state.ReplyText, pool[drawPick(state, int(N)) - 1].view());
}

void answer(ConversationState& state, int moodChange, const TieredPool& pool);
