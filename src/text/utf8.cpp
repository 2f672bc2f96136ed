#include "text/utf8.h"

#include <array>

namespace utf8 {
namespace {

// Runtime lookup of the byte for a code point: a direct table for Latin and
// Polish letters, a linear look through the rest of the code page otherwise.
constexpr std::array<std::int16_t, 0x180> buildLatinTable() {
  std::array<std::int16_t, 0x180> table{};
  for (char32_t cp = 0; cp < table.size(); ++cp) table[cp] = std::int16_t(mazovia::byteOf(cp));
  return table;
}
constexpr auto kLatin = buildLatinTable();

constexpr Encoded encodeCodePoint(char32_t cp) {
  if (cp < 0x80) return {{char(cp), 0, 0}, 1};
  if (cp < 0x800) return {{char(0xC0 | (cp >> 6)), char(0x80 | (cp & 0x3F)), 0}, 2};
  return {{char(0xE0 | (cp >> 12)), char(0x80 | ((cp >> 6) & 0x3F)), char(0x80 | (cp & 0x3F))}, 3};
}

constexpr std::array<Encoded, 256> buildEncodeTable() {
  std::array<Encoded, 256> table{};
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    table[b] = encodeCodePoint(mazovia::isControl(byte) ? 0xFFFD : mazovia::codePointOf(byte));
  }
  return table;
}
constexpr auto kEncoded = buildEncodeTable();

}  // namespace

void appendAsMazovia(ShortString& out, Decoder& decoder, std::string_view in,
                     std::size_t maxBytes) {
  for (const char c : in) {
    if (out.length >= maxBytes) return;
    const int cp = feed(decoder, static_cast<unsigned char>(c));
    if (cp < 0) continue;
    const int byte = mazoviaByteOf(char32_t(cp));
    if (byte >= 0) appendByte(out, char(byte));
  }
}

int mazoviaByteOf(char32_t cp) {
  return cp < kLatin.size() ? kLatin[cp] : mazovia::byteOf(cp);
}

const Encoded& encode(unsigned char mazoviaByte) {
  return kEncoded[mazoviaByte];
}

void appendAsUtf8(std::string& out, std::string_view mazovia) {
  for (const char c : mazovia) {
    const Encoded& e = kEncoded[static_cast<unsigned char>(c)];
    out.append(e.bytes, e.length);
  }
}

std::size_t countCharacters(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace utf8
