#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <cstring>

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

// True when all eight bytes are printable ASCII, the same in both character
// sets: most of any line, so it is copied a word at a time.
bool eightPrintableAscii(const char* p) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHigh = 0x80 * kOnes;
  std::uint64_t x;
  std::memcpy(&x, p, sizeof x);
  // With every high bit clear no sum carries into the next byte: adding 1
  // marks a DEL, adding 0x60 marks every byte from the space up.
  return ((x | (x + kOnes)) & kHigh) == 0 && ((x + 0x60 * kOnes) & kHigh) == kHigh;
}

}  // namespace

void appendAsMazovia(ShortString& out, Decoder& decoder, std::string_view in,
                     std::size_t maxBytes) {
  const std::size_t limit = std::min(maxBytes, ShortString::kCapacity);
  std::size_t length = out.length;
  std::size_t i = 0;
  while (i < in.size() && length < limit) {
    if (decoder.missing == 0 && in.size() - i >= 8 && limit - length >= 8 &&
        eightPrintableAscii(in.data() + i)) {
      std::memcpy(out.bytes + length, in.data() + i, 8);
      length += 8;
      i += 8;
      continue;
    }
    const auto byte = static_cast<unsigned char>(in[i++]);
    if (byte < 0x80 && decoder.missing == 0) {
      if (!mazovia::isControl(byte)) out.bytes[length++] = char(byte);
      continue;
    }
    const int cp = feed(decoder, byte);
    if (cp < 0) continue;
    const int mazoviaByte = mazoviaByteOf(char32_t(cp));
    if (mazoviaByte >= 0) out.bytes[length++] = static_cast<char>(mazoviaByte);
  }
  out.length = static_cast<std::uint8_t>(length);
}

int mazoviaByteOf(char32_t cp) {
  return cp < kLatin.size() ? kLatin[cp] : mazovia::byteOf(cp);
}

const Encoded& encode(unsigned char mazoviaByte) {
  return kEncoded[mazoviaByte];
}

void appendAsUtf8(std::string& out, std::string_view mazovia) {
  const std::size_t start = out.size();
  out.resize(start + 3 * mazovia.size());
  char* p = out.data() + start;
  const char* in = mazovia.data();
  const char* const end = in + mazovia.size();
  while (in < end) {
    if (end - in >= 8 && eightPrintableAscii(in)) {
      std::memcpy(p, in, 8);
      p += 8;
      in += 8;
      continue;
    }
    const Encoded& e = kEncoded[static_cast<unsigned char>(*in++)];
    std::memcpy(p, e.bytes, sizeof e.bytes);  // what is past its length is written over next
    p += e.length;
  }
  out.resize(std::size_t(p - out.data()));
}

std::size_t countCharacters(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text) n += !continuesCharacter(c);
  return n;
}

}  // namespace utf8
