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

// How many of the bytes of a word at `p` (eight, or four) are printable
// ASCII, the same in both character sets, before the first that is not:
// most of any line is, so it is copied a word at a time.
template <typename Word>
unsigned printableAsciiRun(const char* p) {
  constexpr Word kOnes = Word(0x0101010101010101u);
  constexpr Word kHigh = 0x80 * kOnes;
  Word x;
  std::memcpy(&x, p, sizeof x);
  // A high bit marks a byte from 0x80 up, adding 1 marks a DEL, adding 0x60
  // leaves unmarked every byte below the space. A sum may carry into the
  // byte above, but only from a marked byte: the first mark is exact.
  const Word marks = Word((x | Word(x + kOnes) | Word(~(x + 0x60 * kOnes))) & kHigh);
  if (marks == 0) return sizeof x;
  // The bytes are in the order of memory, the first in the lowest bits.
  if constexpr (std::endian::native == std::endian::little) {
    return unsigned(std::countr_zero(marks)) / 8;
  } else {
    return unsigned(std::countl_zero(marks)) / 8;
  }
}

constexpr auto printableRun8 = printableAsciiRun<std::uint64_t>;
constexpr auto printableRun4 = printableAsciiRun<std::uint32_t>;

// The UTF-8 of one byte, through the table: the whole entry is stored, and
// what is past its length is written over next.
inline char* putEncoded(char* out, unsigned char byte) {
  static_assert(sizeof(Encoded) == 4);
  std::memcpy(out, &kEncoded[byte], sizeof(Encoded));
  return out + kEncoded[byte].length;
}

// A character of two bytes at `i` that Mazovia holds, as a Polish letter,
// taken whole when both are there and nothing is left over from before:
// what the decoder would make of them, without its states.
inline bool takeTwoByteCharacter(char* out, std::size_t& length, std::string_view in,
                                 std::size_t& i) {
  const auto lead = static_cast<unsigned char>(in[i]);
  if (lead < 0xC2 || lead > 0xDF || i + 1 == in.size() || !continuesCharacter(in[i + 1])) {
    return false;
  }
  const char32_t cp = char32_t(lead & 0x1F) << 6 | (static_cast<unsigned char>(in[i + 1]) & 0x3F);
  const int mazoviaByte = mazoviaByteOf(cp);
  if (mazoviaByte < 0) return false;
  out[length++] = static_cast<char>(mazoviaByte);
  i += 2;
  return true;
}

// A character dropped at the text's end so far; always false.
inline bool dropped(std::size_t length, Decoder& decoder) {
  decoder.droppedAt = static_cast<std::uint8_t>(length);
  return false;
}

// A combining mark after the letter at the end of the text makes it the
// letter the two are together; any other character Mazovia has no code for
// is dropped. False either way: the text is no longer the input's.
inline bool joinOrDrop(char* out, std::size_t length, Decoder& decoder, char32_t cp) {
  if (length > decoder.droppedAt && mazovia::joinMark(out[length - 1], cp)) return false;
  return dropped(length, decoder);
}

// One byte of input, the plain way; false when something is dropped or
// joined: the byte, the unfinished character it breaks, or the character
// it ends.
inline bool takeByte(char* out, std::size_t& length, Decoder& decoder, unsigned char byte) {
  if (byte < 0x80 && decoder.missing == 0) {
    if (mazovia::isControl(byte)) return dropped(length, decoder);
    out[length++] = char(byte);
    return true;
  }
  const bool breaks = decoder.missing > 0 && !continuesCharacter(char(byte));
  const int cp = feed(decoder, byte);
  if (cp == kNeedMore) return true;  // a byte that breaks a character is no start of one
  // A byte that breaks a character and starts one gives kMalformed: a mark
  // after it does not join the letter before the broken character.
  if (cp < 0) return dropped(length, decoder);
  const int mazoviaByte = mazoviaByteOf(char32_t(cp));
  if (mazoviaByte < 0) return joinOrDrop(out, length, decoder, char32_t(cp));
  out[length++] = static_cast<char>(mazoviaByte);
  return !breaks;
}

// A full text still takes a combining mark that joins its last letter, as
// a line that ends in a letter written decomposed keeps the letter: the
// number of bytes of `in` that it takes, 0 or those of the mark.
std::size_t joinAtTheEnd(ShortString& out, Decoder& decoder, std::string_view in) {
  if (in.size() < 2 || decoder.missing != 0 || out.length <= decoder.droppedAt) return 0;
  Decoder mark;
  if (feed(mark, static_cast<unsigned char>(in[0])) != kNeedMore || mark.missing != 1) return 0;
  const int cp = feed(mark, static_cast<unsigned char>(in[1]));
  if (cp < 0 || !mazovia::joinMark(out.bytes[out.length - 1], char32_t(cp))) return 0;
  return 2;
}

}  // namespace

// Eight bytes at a time: the run of printable ASCII at the front is copied
// whole, and the byte that ended it goes the plain way, so no byte is tested
// twice. What is left at the end goes the plain way too.
bool appendAsMazovia(ShortString& out, Decoder& decoder, std::string_view in,
                     std::size_t maxBytes) {
  const std::size_t limit = std::min(maxBytes, ShortString::kCapacity);
  const std::size_t n = in.size();
  std::size_t length = out.length;
  std::size_t i = 0;
  bool kept = true;
  while (n - i >= 8 && length < limit) {
    if (decoder.missing == 0 && limit - length >= 8) {
      const unsigned run = printableRun8(in.data() + i);
      std::memcpy(out.bytes + length, in.data() + i, 8);  // what is past the run is written over
      length += run;
      i += run;
      if (run == 8) continue;
      if (takeTwoByteCharacter(out.bytes, length, in, i)) continue;
    }
    kept &= takeByte(out.bytes, length, decoder, static_cast<unsigned char>(in[i++]));
  }
  // A tail shorter than eight, when the last eight bytes of `in` are all
  // printable and it fits, is copied with them as one word, over the
  // 8 - tail of them already out. That writes the same bytes again: the loop
  // took them last, and a printable byte goes out as itself whatever came
  // before it (one that breaks a character too), one byte for one.
  const std::size_t tail = n - i;
  if (tail > 0 && n >= 8 && decoder.missing == 0 && length + tail <= limit &&
      printableRun8(in.data() + n - 8) == 8) {
    std::memcpy(out.bytes + length - (8 - tail), in.data() + n - 8, 8);
    length += tail;
    i = n;
  }
  out.length = static_cast<std::uint8_t>(length);
  const bool restKept = appendAsMazoviaByteByByte(out, decoder, in.substr(i), maxBytes);
  return kept && restKept;
}

bool appendAsMazoviaByteByByte(ShortString& out, Decoder& decoder, std::string_view in,
                               std::size_t maxBytes) {
  const std::size_t limit = std::min(maxBytes, ShortString::kCapacity);
  std::size_t length = out.length;
  std::size_t i = 0;
  bool kept = true;
  while (i < in.size() && length < limit) {
    kept &= takeByte(out.bytes, length, decoder, static_cast<unsigned char>(in[i++]));
  }
  out.length = static_cast<std::uint8_t>(length);
  if (i < in.size() && joinAtTheEnd(out, decoder, in.substr(i)) > 0) {
    i += 2;
    kept = false;
  }
  return kept && i == in.size();
}

int mazoviaByteOf(char32_t cp) {
  return cp < kLatin.size() ? kLatin[cp] : mazovia::byteOf(cp);
}

const Encoded& encode(unsigned char mazoviaByte) {
  return kEncoded[mazoviaByte];
}

// As appendAsMazovia, eight bytes at a time, and what is left a byte at a
// time; a text of four to seven bytes, like a prompt, goes as its first and
// last four when it is all printable.
char* writeAsUtf8(char* out, std::string_view mazovia) {
  const char* in = mazovia.data();
  const char* const end = in + mazovia.size();
  while (end - in >= 8) {
    const unsigned run = printableRun8(in);
    std::memcpy(out, in, 8);  // what is past the run is written over
    out += run;
    in += run;
    if (run < 8) out = putEncoded(out, static_cast<unsigned char>(*in++));
  }
  const auto tail = std::size_t(end - in);
  if (tail >= 4 && mazovia.size() < 8 && printableRun4(in) == 4 && printableRun4(end - 4) == 4) {
    std::memcpy(out, in, 4);
    std::memcpy(out + tail - 4, end - 4, 4);  // overlapping the first four
    return out + tail;
  }
  for (; in < end; ++in) out = putEncoded(out, static_cast<unsigned char>(*in));
  return out;
}

char* writeAsUtf8ByteByByte(char* out, std::string_view mazovia) {
  for (const char c : mazovia) {
    const Encoded& e = kEncoded[static_cast<unsigned char>(c)];
    std::memcpy(out, e.bytes, e.length);
    out += e.length;
  }
  return out;
}

namespace {

template <char* (*Write)(char*, std::string_view)>
void appendWith(std::string& out, std::string_view mazovia) {
  const std::size_t start = out.size();
  out.resize(start + utf8Room(mazovia.size()));
  char* const end = Write(out.data() + start, mazovia);
  out.resize(std::size_t(end - out.data()));
}

}  // namespace

void appendAsUtf8(std::string& out, std::string_view mazovia) {
  appendWith<writeAsUtf8>(out, mazovia);
}

void appendAsUtf8ByteByByte(std::string& out, std::string_view mazovia) {
  appendWith<writeAsUtf8ByteByByte>(out, mazovia);
}

std::size_t countCharacters(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text) n += !continuesCharacter(c);
  return n;
}

}  // namespace utf8
