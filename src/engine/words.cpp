/*
 * Builds the line that the word tests search.
 */
#include "engine/words.h"

#include <algorithm>

#include "text/short_copy.h"

void putTypedLine(ShortString& line, std::string_view typed) {
  const std::size_t length = std::min(typed.size(), ShortString::kCapacity - 1);
  // Lets a word written with a leading space match at the line's start.
  line.bytes[0] = ' ';
  copyBytes(line.bytes + 1, typed.data(), length);
  line.length = static_cast<std::uint8_t>(length + 1);
}
