#include "engine/words.h"

#include <cstring>

#include "conversation/case_fold.h"

// Folds the line and sets the bit of every pair in one pass.
void prepareInputLine(ConversationState& state, std::string_view typed) {
  assign(state.InputLine, " ");
  append(state.InputLine, typed);
  PairIndex& index = state.InputIndex;
  index = PairIndex{};
  index.bits[PairIndex::kWords] = ~std::uint64_t{0};
  auto* line = reinterpret_cast<unsigned char*>(state.InputLine.bytes);
  const int length = state.InputLine.length;
  unsigned char previous = line[0];
  for (int i = 1; i < length; ++i) {
    const unsigned char byte = foldToLower(line[i]);
    line[i] = byte;
    const PairBit bit = pairBit(char(previous), char(byte));
    index.bits[bit.word] |= bit.mask;
    previous = byte;
  }
}

bool lineHolds(const ConversationState& state, std::string_view keyword) {
  return view(state.InputLine).find(keyword) != std::string_view::npos;
}
