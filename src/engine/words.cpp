#include "engine/words.h"

#include <algorithm>

#include "text/case_fold.h"

// Copies, folds and sets the bit of every pair in one pass.
void prepareInputLine(ConversationState& state, std::string_view typed) {
  ShortString& line = state.InputLine;
  const std::size_t length = std::min(typed.size() + 1, ShortString::kCapacity);
  PairIndex& index = state.InputIndex;
  index = PairIndex{};
  index.bits[PairIndex::kWords] = ~std::uint64_t{0};
  line.bytes[0] = ' ';
  unsigned char previous = ' ';
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char byte = foldToLower(static_cast<unsigned char>(typed[i - 1]));
    line.bytes[i] = static_cast<char>(byte);
    const PairBit bit = pairBit(char(previous), char(byte));
    index.bits[bit.word] |= bit.mask;
    previous = byte;
  }
  line.length = static_cast<std::uint8_t>(length);
}

bool lineHolds(const ConversationState& state, std::string_view keyword) {
  return view(state.InputLine).find(keyword) != std::string_view::npos;
}
