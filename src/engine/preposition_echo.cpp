#include "engine/preposition_echo.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

// What goes in front of the reply for a preposition: the word without its
// first space, its first letter a capital (" wewnątrz " gives "Wewnątrz ").
struct Prefix {
  char bytes[sizeof(ShortText::bytes)] = {};
  std::uint8_t length = 0;
};

constexpr std::array<Prefix, kPrepositionCount> prefixes() {
  std::array<Prefix, kPrepositionCount> all{};
  for (int i = 0; i < kPrepositionCount; ++i) {
    const ShortText& word = kPrepositionWords[i].text;
    Prefix& prefix = all[i];
    for (int b = 1; b < word.length; ++b) prefix.bytes[prefix.length++] = word.bytes[b];
    prefix.bytes[0] = static_cast<char>(foldToUpper(static_cast<unsigned char>(prefix.bytes[0])));
  }
  return all;
}

constexpr std::array<Prefix, kPrepositionCount> kPrefixes = prefixes();

bool excluded(EchoExclusion exclusion, int position, int pick) {
  // The range test keeps the shift within the 16-bit mask. Excluding entry 3 sets mask 8, and pick
  // 3 shifts that down to 1.
  return position < exclusion.prepositions && pick >= 0 && pick < 16 &&
         (exclusion.entries >> pick) & 1u;
}

}  // namespace

void PrepositionEcho(ConversationState& state, EchoExclusion exclusion) {
  for (int i = 0; i < kPrepositionCount; ++i) {
    if (!containsWord(state, ListedWord{i})) continue;
    if (excluded(exclusion, i, state.PickNumber)) continue;
    prepend(state.ReplyText, {kPrefixes[i].bytes, kPrefixes[i].length});
  }
}
