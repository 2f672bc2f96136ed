#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <bit>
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

// How many of the eight bytes at `p` are printable ASCII, the same in both
// character sets, before the first that is not: most of any line is, so it
// is copied eight bytes at a time.
unsigned printableAsciiRun(const char* p) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHigh = 0x80 * kOnes;
  std::uint64_t x;
  std::memcpy(&x, p, sizeof x);
  // A high bit marks a byte from 0x80 up, adding 1 marks a DEL, adding 0x60
  // leaves unmarked every byte below the space. A sum may carry into the
  // byte above, but only from a marked byte: the first mark is exact.
  const std::uint64_t marks = (x | (x + kOnes) | ~(x + 0x60 * kOnes)) & kHigh;
  if (marks == 0) return 8;
  // The bytes are in the order of memory, the first in the lowest bits.
  if constexpr (std::endian::native == std::endian::little) {
    return unsigned(std::countr_zero(marks)) / 8;
  } else {
    return unsigned(std::countl_zero(marks)) / 8;
  }
}

// The UTF-8 of one byte, through the table: the whole entry is stored, and
// what is past its length is written over next.
inline char* putEncoded(char* out, unsigned char byte) {
  static_assert(sizeof(Encoded) == 4);
  std::memcpy(out, &kEncoded[byte], sizeof(Encoded));
  return out + kEncoded[byte].length;
}

// One byte of input, the plain way.
inline void takeByte(char* out, std::size_t& length, Decoder& decoder, unsigned char byte) {
  if (byte < 0x80 && decoder.missing == 0) {
    if (!mazovia::isControl(byte)) out[length++] = char(byte);
    return;
  }
  const int cp = feed(decoder, byte);
  if (cp < 0) return;
  const int mazoviaByte = mazoviaByteOf(char32_t(cp));
  if (mazoviaByte >= 0) out[length++] = static_cast<char>(mazoviaByte);
}

}  // namespace

// Eight bytes at a time: the run of printable ASCII at the front is copied
// whole, and the byte that ended it goes the plain way, so no byte is tested
// twice.
void appendAsMazovia(ShortString& out, Decoder& decoder, std::string_view in,
                     std::size_t maxBytes) {
  const std::size_t limit = std::min(maxBytes, ShortString::kCapacity);
  std::size_t length = out.length;
  std::size_t i = 0;
  while (i < in.size() && length < limit) {
    if (decoder.missing == 0 && in.size() - i >= 8 && limit - length >= 8) {
      const unsigned run = printableAsciiRun(in.data() + i);
      std::memcpy(out.bytes + length, in.data() + i, 8);  // what is past the run is written over
      length += run;
      i += run;
      if (run == 8) continue;
    }
    takeByte(out.bytes, length, decoder, static_cast<unsigned char>(in[i++]));
  }
  out.length = static_cast<std::uint8_t>(length);
}

int mazoviaByteOf(char32_t cp) {
  return cp < kLatin.size() ? kLatin[cp] : mazovia::byteOf(cp);
}

const Encoded& encode(unsigned char mazoviaByte) {
  return kEncoded[mazoviaByte];
}

char* writeAsUtf8(char* out, std::string_view mazovia) {
  const char* in = mazovia.data();
  const char* const end = in + mazovia.size();
  while (end - in >= 8) {
    const unsigned run = printableAsciiRun(in);
    std::memcpy(out, in, 8);  // what is past the run is written over
    out += run;
    in += run;
    if (run < 8) out = putEncoded(out, static_cast<unsigned char>(*in++));
  }
  for (; in < end; ++in) out = putEncoded(out, static_cast<unsigned char>(*in));
  return out;
}

void appendAsUtf8(std::string& out, std::string_view mazovia) {
  const std::size_t start = out.size();
  out.resize(start + utf8Room(mazovia.size()));
  char* const end = writeAsUtf8(out.data() + start, mazovia);
  out.resize(std::size_t(end - out.data()));
}

std::size_t countCharacters(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text) n += !continuesCharacter(c);
  return n;
}

}  // namespace utf8
