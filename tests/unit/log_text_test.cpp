// A conversation log turned into UTF-8 lines for the terminal.
#include <gtest/gtest.h>

#include <string>

#include "fakes/log_format.h"
#include "logreader/log_text.h"
#include "text/utf8.h"

namespace {

// Turns Mazovia logs into UTF-8 through convertLogPiece and finishLog and compares the result. The
// LogText state carries an undecided CR from one piece to the next, so the output must not depend
// on where a log is cut. finishLog settles a CR still waiting and ends an unfinished last line.
// Control bytes that are not part of a line end show as kReplacement.
const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD

std::string whole(std::string_view log) {
  LogText state;
  std::string out;
  convertLogPiece(state, log, out);
  finishLog(state, out);
  return out;
}

// The hardest way to cut a log: each CR LF pair is split between two calls, so it is joined only
// if the state remembers the CR.
std::string byteByByte(std::string_view log) {
  LogText state;
  std::string out;
  for (const char c : log) convertLogPiece(state, {&c, 1}, out);
  finishLog(state, out);
  return out;
}

TEST(LogText, LinesAndTheirEnds) {
  struct Case {
    const char* name;
    std::string log;
    std::string shown;
  };
  // A CR is judged by the byte after it: in "a\r\r\n" the first is stray and the second belongs to
  // the LF. The NUL case gives its length, 6, because the string would otherwise end at the NUL.
  const Case cases[] = {
      {"CR LF ends a line", log_format::logOf({"TY> abc", "JA> Cze\x9E\x8D."}),
       "TY> abc\nJA> Cześć.\n"},
      {"a lone LF ends one too", "TY> a\n" + log_format::line("JA> b"), "TY> a\nJA> b\n"},
      {"empty lines stay", log_format::line("") + "\n" + log_format::line(""), "\n\n\n"},
      {"a last line without its end gets one", log_format::line("TY> a") + "JA> b",
       "TY> a\nJA> b\n"},
      {"an empty log shows nothing", "", ""},
      {"a lone CR is a control byte", log_format::line("a\rb"), "a" + kReplacement + "b\n"},
      {"a CR before CR LF", log_format::line("a\r"), "a" + kReplacement + "\n"},
      {"a CR at the very end", "a\r", "a" + kReplacement + "\n"},
      {"LF CR is a line end and a stray CR", "a\n\rb", "a\n" + kReplacement + "b\n"},
      {"escape sequences cannot reach the terminal", "\x1B[2J\x1B]0;x\x07",
       kReplacement + "[2J" + kReplacement + "]0;x" + kReplacement + "\n"},
      {"NUL, tab and DEL", std::string("a\0b\tc\x7F", 6),
       "a" + kReplacement + "b" + kReplacement + "c" + kReplacement + "\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(whole(c.log), c.shown) << c.name;
    EXPECT_EQ(byteByByte(c.log), c.shown) << c.name << ", a byte at a time";
  }
}

TEST(LogText, EveryPolishLetter) {
  const std::string log =
      log_format::line("\x86\x8D\x91\x92\xA4\xA2\x9E\xA6\xA7 \x8F\x95\x90\x9C\xA5\xA3\x98\xA0\xA1");
  EXPECT_EQ(whole(log), "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ\n");
}

TEST(LogText, EveryPrintableByteComesBackAsTheProgramWouldReadIt) {
  // Bytes below 32 and 127 are left out: they become U+FFFD or line ends and cannot be turned
  // back.
  for (int b = 32; b < 256; ++b) {
    if (b == 127) continue;
    const std::string byte(1, char(b));
    std::string shown = whole(byte);
    ASSERT_EQ(shown.back(), '\n') << b;
    // finishLog added this line end; only the character itself goes back to Mazovia. The round
    // trip would fail for one of two bytes shown alike.
    shown.pop_back();
    ShortString back;
    utf8::Decoder d;
    utf8::appendAsMazovia(back, d, shown, ShortString::kCapacity);
    EXPECT_EQ(std::string(view(back)), byte) << b;
  }
}

TEST(LogText, ALineEndSplitBetweenPiecesIsOneLineEnd) {
  LogText state;
  std::string out;
  convertLogPiece(state, "TY> a\r", out);
  EXPECT_EQ(out, "TY> a") << "the CR waits for what follows";
  // The LF completes the CR held from the piece before, and the CR at the end waits in its turn.
  convertLogPiece(state, "\nJA> b\r", out);
  convertLogPiece(state, "\n", out);
  finishLog(state, out);
  EXPECT_EQ(out, "TY> a\nJA> b\n");
}

TEST(LogText, EachLogStartsAfresh) {
  LogText state;
  std::string out;
  convertLogPiece(state, "first\r", out);
  // The waiting CR becomes U+FFFD here and the state is ready for another log, so the LF that
  // follows ends an empty line of its own.
  finishLog(state, out);
  convertLogPiece(state, "\nsecond", out);
  finishLog(state, out);
  EXPECT_EQ(out, "first" + kReplacement + "\n\nsecond\n")
      << "a CR at the end of one log is not joined to an LF at the start of the next";
}

}  // namespace
