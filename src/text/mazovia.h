// The Mazovia code page: the character set of every text inside the program.
//
// It is the code page 437 layout with the eighteen Polish letters put in
// place of some accented Latin letters. Bytes 32 to 126 are ASCII; bytes
// 0 to 31 and 127 are control characters and never appear in the program's
// texts.
#pragma once

#include <array>
#include <cstdint>

namespace mazovia {

// Unicode code points of the bytes 128 to 255.
// clang-format off
inline constexpr std::array<char32_t, 128> kUpperHalf = {
    // 0x80
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x0105 /* ą */, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x0107 /* ć */, 0x00C4, 0x0104 /* Ą */,
    // 0x90
    0x0118 /* Ę */, 0x0119 /* ę */, 0x0142 /* ł */, 0x00F4, 0x00F6, 0x0106 /* Ć */, 0x00FB, 0x00F9,
    0x015A /* Ś */, 0x00D6, 0x00DC, 0x00A2, 0x0141 /* Ł */, 0x00A5, 0x015B /* ś */, 0x0192,
    // 0xA0
    0x0179 /* Ź */, 0x017B /* Ż */, 0x00F3 /* ó */, 0x00D3 /* Ó */, 0x0144 /* ń */, 0x0143 /* Ń */,
    0x017A /* ź */, 0x017C /* ż */, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    // 0xB0
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    // 0xC0
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    // 0xD0
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    // 0xE0
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    // 0xF0
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};
// clang-format on

constexpr bool isControl(unsigned char byte) {
  return byte < 32 || byte == 127;
}

// The code point of a byte; control bytes map to themselves.
constexpr char32_t codePointOf(unsigned char byte) {
  return byte < 128 ? char32_t{byte} : kUpperHalf[byte - 128];
}

// The byte of a code point, or -1 when the code page has none. Control
// characters have none: they are never part of a text.
constexpr int byteOf(char32_t codePoint) {
  if (codePoint < 128)
    return isControl(static_cast<unsigned char>(codePoint)) ? -1 : int(codePoint);
  for (int i = 0; i < 128; ++i) {
    if (kUpperHalf[i] == codePoint) return 128 + i;
  }
  return -1;
}

// The nine Polish letters in their two cases: Ą Ć Ę Ł Ń Ó Ś Ź Ż.
struct LetterPair {
  unsigned char upper, lower;
};
inline constexpr LetterPair kPolishLetters[] = {
    {0x8F, 0x86}, {0x95, 0x8D}, {0x90, 0x91}, {0x9C, 0x92}, {0xA5, 0xA4},
    {0xA3, 0xA2}, {0x98, 0x9E}, {0xA0, 0xA6}, {0xA1, 0xA7},
};

static_assert(
    [] {
      constexpr char32_t kUpper[] = U"ĄĆĘŁŃÓŚŹŻ";
      constexpr char32_t kLower[] = U"ąćęłńóśźż";
      for (int i = 0; i < 9; ++i) {
        const LetterPair p = kPolishLetters[i];
        if (byteOf(kUpper[i]) != p.upper || byteOf(kLower[i]) != p.lower) return false;
      }
      return true;
    }(),
    "the letter pairs and the code page must agree");

// The letters of the code page that Unicode also writes decomposed (NFD): a
// base letter, then a combining mark. Text pasted or piped from some
// systems carries "ę" as "e" and U+0328; the two make one letter here. Ł
// and ł have no such form.
struct Decomposed {
  char32_t letter;
  char base;
  char32_t mark;
};
inline constexpr char32_t kGrave = 0x0300, kAcute = 0x0301, kCircumflex = 0x0302,
                          kDotAbove = 0x0307, kDiaeresis = 0x0308, kCedilla = 0x0327,
                          kOgonek = 0x0328;
// clang-format off
inline constexpr Decomposed kDecomposed[] = {
    {U'ą', 'a', kOgonek}, {U'ć', 'c', kAcute}, {U'ę', 'e', kOgonek}, {U'ń', 'n', kAcute},
    {U'ó', 'o', kAcute}, {U'ś', 's', kAcute}, {U'ź', 'z', kAcute}, {U'ż', 'z', kDotAbove},
    {U'Ą', 'A', kOgonek}, {U'Ć', 'C', kAcute}, {U'Ę', 'E', kOgonek}, {U'Ń', 'N', kAcute},
    {U'Ó', 'O', kAcute}, {U'Ś', 'S', kAcute}, {U'Ź', 'Z', kAcute}, {U'Ż', 'Z', kDotAbove},
    // The other accented letters of the code page.
    {U'Ç', 'C', kCedilla}, {U'ç', 'c', kCedilla}, {U'ü', 'u', kDiaeresis}, {U'Ü', 'U', kDiaeresis},
    {U'é', 'e', kAcute}, {U'â', 'a', kCircumflex}, {U'ä', 'a', kDiaeresis}, {U'Ä', 'A', kDiaeresis},
    {U'à', 'a', kGrave}, {U'ê', 'e', kCircumflex}, {U'ë', 'e', kDiaeresis}, {U'è', 'e', kGrave},
    {U'ï', 'i', kDiaeresis}, {U'î', 'i', kCircumflex}, {U'ô', 'o', kCircumflex},
    {U'ö', 'o', kDiaeresis}, {U'Ö', 'O', kDiaeresis}, {U'û', 'u', kCircumflex}, {U'ù', 'u', kGrave},
};
// clang-format on

static_assert(
    [] {
      for (const Decomposed d : kDecomposed) {
        if (byteOf(d.letter) < 128 || byteOf(d.mark) >= 0) return false;
      }
      return true;
    }(),
    "a decomposed letter is a letter of the code page, and its mark is not in it");

// The byte of the letter that `base` (a byte) and the combining `mark` make
// together, or -1 when they make none of the code page's.
constexpr int composedByte(unsigned char base, char32_t mark) {
  for (const Decomposed d : kDecomposed) {
    if (static_cast<unsigned char>(d.base) == base && d.mark == mark) return byteOf(d.letter);
  }
  return -1;
}

// Makes `letter`, a byte, the letter that it and the combining `mark` make
// together; false, leaving it as it was, when they make none.
constexpr bool joinMark(char& letter, char32_t mark) {
  const int joined = composedByte(static_cast<unsigned char>(letter), mark);
  if (joined < 0) return false;
  letter = static_cast<char>(joined);
  return true;
}

// The eighteen Polish letters, the only bytes above 127 in the program's
// own texts.
constexpr bool isPolishLetter(unsigned char byte) {
  for (const LetterPair p : kPolishLetters) {
    if (byte == p.upper || byte == p.lower) return true;
  }
  return false;
}

}  // namespace mazovia
