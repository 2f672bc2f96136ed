// ShortString: the program's one text type, 0 to 255 bytes of Mazovia text.
// Whatever would make it longer is cut: it keeps its first 255 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

struct ShortString {
  static constexpr std::size_t kCapacity = 255;
  std::uint8_t length = 0;
  char bytes[kCapacity] = {};
};

inline std::string_view view(const ShortString& s) {
  return {s.bytes, s.length};
}
inline bool isEmpty(const ShortString& s) {
  return s.length == 0;
}
inline void clear(ShortString& s) {
  s.length = 0;
}

void assign(ShortString& s, std::string_view text);
void append(ShortString& s, std::string_view text);
void appendByte(ShortString& s, char byte);
void prepend(ShortString& s, std::string_view text);
