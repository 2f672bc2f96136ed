/*
 * Builds the folded line and its found-word bits, and searches that line for unlisted keywords.
 */
#include "engine/words.h"

#include <algorithm>

#include "engine/word_finder.h"
#include "text/case_fold.h"
#include "text/short_copy.h"

void prepareInputLine(ConversationState& state, std::string_view typed) {
  ShortString& line = state.InputLine;
  // Longer input is cut, leaving one byte for the space that lets " po " match a first word.
  const std::size_t length = std::min(typed.size(), ShortString::kCapacity - 1);
  line.bytes[0] = ' ';
  copyBytes(line.bytes + 1, typed.data(), length);
  line.length = static_cast<std::uint8_t>(length + 1);
  foldFindingWords(line, state.Found);
}

bool lineHolds(const ConversationState& state, std::string_view keyword) {
  return view(state.InputLine).find(keyword) != std::string_view::npos;
}
