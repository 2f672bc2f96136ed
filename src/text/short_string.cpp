/*
 * Edits a ShortString in place, cutting each copy to the room there is, so that length never
 * passes 255 and fits its single byte.
 */
#include "text/short_string.h"

#include <algorithm>
#include <cstring>

#include "text/short_copy.h"

void assign(ShortString& s, std::string_view text) {
  s.length = 0;
  append(s, text);
}

void append(ShortString& s, std::string_view text) {
  const std::size_t room = ShortString::kCapacity - s.length;
  const std::size_t n = std::min(room, text.size());
  copyBytes(s.bytes + s.length, text.data(), n);
  s.length = static_cast<std::uint8_t>(s.length + n);
}

void appendByte(ShortString& s, char byte) {
  if (s.length < ShortString::kCapacity) s.bytes[s.length++] = byte;
}

void prepend(ShortString& s, std::string_view text) {
  const std::size_t n = std::min(text.size(), ShortString::kCapacity);
  // Whatever no longer fits falls off the end of the old text.
  const std::size_t kept = std::min<std::size_t>(s.length, ShortString::kCapacity - n);
  // The old bytes move before the new ones land on them, by memmove as the two ranges may overlap.
  // With 250 old and 10 new, 245 are kept.
  std::memmove(s.bytes + n, s.bytes, kept);
  std::memcpy(s.bytes, text.data(), n);
  s.length = static_cast<std::uint8_t>(n + kept);
}
