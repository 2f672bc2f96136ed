// Plain input in the forms Windows programs write text in, read as UTF-8
// whichever way the input is cut into pieces.
#include "platform/win32/input_text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds bytes to convertInput piece by piece and compares the gathered UTF-8 with the expected
// text. One table of cases is run whole, cut in two at every position, and byte by byte, so the
// state kept in InputText has to give the same text wherever a cut falls. Each conversion starts
// with a fresh InputText and ends with an empty piece flagged as the end, which settles any bytes
// still waiting. The last test looks instead at how the code page is chosen.
std::string converted(UINT codePage, const std::vector<std::string_view>& pieces) {
  InputText input;
  input.codePage = codePage;
  std::string utf8;
  for (const std::string_view piece : pieces) convertInput(input, piece, false, utf8);
  convertInput(input, "", true, utf8);
  return utf8;
}

// Begins with the byte order mark, then writes two bytes for each code unit: Ł, U+0141, becomes 41
// 01 or 01 41. A character beyond the basic plane is already two units here, so its halves are
// written one after the other.
std::string utf16(std::u16string_view text, bool littleEndian) {
  std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
  for (const char16_t c : text) {
    const char low = char(c & 0xFF), high = char(c >> 8);
    bytes += littleEndian ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

struct Case {
  const char* name;
  // Meant for lines that are not UTF-8. The UTF-8 and UTF-16 cases set one as well, and must come
  // out unaffected by it.
  UINT codePage;
  std::string input;
  std::string text;  // UTF-8
};

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"UTF-8 lines", 852, "Cześć\nżółw\r\n", "Cześć\nżółw\r\n"},
      {"a line in code page 852, as cmd's echo writes it", 852, "Ty g\x88upku\r\n",
       "Ty głupku\r\n"},
      {"a line in code page 1250", 1250, "Cze\x9c\xe6\n", "Cześć\n"},
      {"the ANSI code page of western Europe", 1252, "kr\xf3tki", "krótki"},
      {"UTF-8 and code page lines mixed", 852, "zażółć\nTy g\x88upku\n", "zażółć\nTy głupku\n"},
      {"UTF-16 as Windows PowerShell writes it", 852, utf16(u"Cześć\r\nżółw \U0001F600\r\n", true),
       "Cześć\r\nżółw \U0001F600\r\n"},
      {"UTF-16, big end first", 1250, utf16(u"Łódź\n", false), "Łódź\n"},
      {"UTF-8 after its mark, other bytes left to the reader", 852,
       "\xEF\xBB\xBF"
       "a\x88"
       "b\n",
       "\xEF\xBB\xBF"
       "a\x88"
       "b\n"},
      {"a code page of two-byte characters", 932, "\x82\xa0\x82\xa2\n", "あい\n"},
      {"a UTF-8 character cut by the end of input", 852, "a\xc5", "a\xc5"},
  };
  return all;
}

TEST(InputText, EachFormComesOutAsUtf8) {
  for (const Case& c : cases()) EXPECT_EQ(converted(c.codePage, {c.input}), c.text) << c.name;
}

TEST(InputText, ACharacterCutBetweenTwoPiecesWaitsForItsRest) {
  for (const Case& c : cases()) {
    // Both ends are included, so an empty first or second piece must change nothing either.
    for (std::size_t cut = 0; cut <= c.input.size(); ++cut) {
      const std::string_view whole = c.input;
      EXPECT_EQ(converted(c.codePage, {whole.substr(0, cut), whole.substr(cut)}), c.text)
          << c.name << ", cut after " << cut << " bytes";
    }
  }
}

TEST(InputText, ByteAfterByte) {
  for (const Case& c : cases()) {
    std::vector<std::string_view> bytes;
    for (std::size_t i = 0; i < c.input.size(); ++i) bytes.push_back({c.input.data() + i, 1});
    EXPECT_EQ(converted(c.codePage, bytes), c.text) << c.name;
  }
}

TEST(InputText, ALineStaysInTheCodePageOnceAPartOfItWasNot) {
  // The first piece's part is ASCII, which reads the same either way; the
  // next piece shows the line to be in the code page, to its end only.
  EXPECT_EQ(converted(1250, {"ab", "\x9c\xe6 \xc5\x82\nx\xc5\x82\n"}), "abść Ĺ‚\nxł\n");
}

TEST(InputText, AnOddByteAtTheEndOfUtf16IsDropped) {
  // The last byte, 41, is half a code unit; it must not come out as the letter A.
  EXPECT_EQ(converted(852, {utf16(u"ok", true) + "\x41"}), "ok");
}

TEST(UserInputCodePage, WithoutAConsoleTheSystemsAnsiCodePageNotTheManifestsUtf8) {
  if (GetConsoleCP() != 0) GTEST_SKIP() << "the test runs with a console";
  // Without this the checks below would prove little: only when GetACP says UTF-8 does a function
  // that merely returned it fail them.
  ASSERT_EQ(GetACP(), UINT(CP_UTF8)) << "the manifest asks for UTF-8 as the narrow text";
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  EXPECT_NE(userInputCodePage(input), UINT(CP_UTF8));
  EXPECT_NE(userInputCodePage(input), 0u);
}

}  // namespace
