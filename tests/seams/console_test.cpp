// The shared console over a scripted system: piped lines that are already
// in the buffer are answered without a write each; what has been written
// goes out when the gathering is full or before a read that may wait, and
// never stays behind while the program waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/shared/console_system.h"
#include "text/fixed_text.h"

namespace {

// What the scripted system holds and what it saw.
struct System {
  ConsoleKind kind;                 // plain input, output not a screen
  std::vector<std::string> typed;   // the lines typed at the screen
  std::vector<std::string> pieces;  // the plain input, a read at a time
  std::size_t nextPiece = 0;
  std::string written;                 // everything the output took
  std::vector<std::size_t> writes;     // the size of each write
  std::vector<std::size_t> readsAt;    // how much had been written at each read
  std::vector<std::size_t> linesRead;  // how many lines had been read at each write
  int reportWidth = 0;                 // of the screen that shows the reports, 0 for none
  std::string reported;
  int signalAfterTyped = 0;  // arrives while the line after the typed ones is typed
  int signal = 0;            // pending
};

System sys;
std::size_t linesTaken = 0;

}  // namespace

ConsoleKind systemConsoleOpen() {
  return sys.kind;
}

int systemPendingSignal() {
  return sys.signal;
}

void systemClear(std::string&) {}

void systemSetColour(std::string&, Colour) {}

OutputWritten systemWriteOut(std::string_view utf8, bool) {
  if (!utf8.empty()) {
    sys.written.append(utf8);
    sys.writes.push_back(utf8.size());
    sys.linesRead.push_back(linesTaken);
  }
  return {utf8.size(), {}};
}

LineRead systemReadTyped(ShortString& line, std::string_view) {
  if (sys.typed.empty() && sys.signalAfterTyped != 0) {
    sys.signal = sys.signalAfterTyped;
    return {LineStatus::ReadFailed, {0, sys.signal}};
  }
  if (sys.typed.empty()) return {LineStatus::EndOfInput, {}};
  assign(line, sys.typed.front());
  sys.typed.erase(sys.typed.begin());
  return {LineStatus::Line, {}};
}

PieceRead systemReadPiece(char* bytes, std::size_t capacity) {
  sys.readsAt.push_back(sys.written.size());
  if (sys.nextPiece == sys.pieces.size()) return {};
  const std::string& piece = sys.pieces[sys.nextPiece++];
  const std::size_t size = std::min(piece.size(), capacity);
  std::copy_n(piece.data(), size, bytes);
  return {size, {LineStatus::Line, {}}};
}

void systemReport(std::string_view utf8) {
  sys.reported.append(utf8);
}

int systemReportWidth() {
  return sys.reportWidth;
}

void systemConsoleRestore(std::string&) {}

namespace {

constexpr std::string_view kReply = "Nie rozumiem.";

// The prompt, the line and the reply, as a screen would have shown them.
std::string turnShown(const std::string& line) {
  return "TY> " + line + "\nJA> " + std::string(kReply) + "\n";
}

std::string numbered(int n) {
  return "wiersz numer " + std::to_string(n);
}

// Input of `count` numbered lines, cut into `pieces` reads of about equal size.
std::vector<std::string> input(int count, int pieces) {
  std::string all;
  for (int i = 0; i < count; ++i) all += numbered(i) + "\n";
  std::vector<std::string> cut;
  const std::size_t size = all.size() / std::size_t(pieces) + 1;
  for (std::size_t at = 0; at < all.size(); at += size) cut.push_back(all.substr(at, size));
  return cut;
}

// Turns as the driver takes them, until the input ends; what should have
// been shown in all.
std::string converse(int count) {
  consoleOpen();
  std::string expected;
  ShortString line;
  for (;;) {
    EXPECT_TRUE(succeeded(consoleWrite("TY> ")));
    if (consoleReadLine(line).status != LineStatus::Line) break;
    ++linesTaken;
    EXPECT_TRUE(succeeded(consoleWrite("JA> ")));
    EXPECT_TRUE(succeeded(consoleWriteLine(kReply)));
    expected += turnShown(std::string(view(line)));
  }
  EXPECT_EQ(linesTaken, std::size_t(count));
  EXPECT_TRUE(succeeded(consoleClose()));
  return expected + "TY> \n";
}

class ConsoleOverASystem : public ::testing::Test {
 protected:
  void SetUp() override {
    sys = {};
    linesTaken = 0;
  }
};

}  // namespace

// The editor shows a typed line on the screen the keys come from: an output
// that is not that screen gets it after its prompt, as it gets a plain line,
// and a screen does not get it twice.
TEST_F(ConsoleOverASystem, ATypedLineIsEchoedOnlyIntoAnOutputThatIsNoScreen) {
  for (const bool outputScreen : {false, true}) {
    sys = {};
    sys.kind = {true, outputScreen};
    sys.typed = {"zazolc"};
    consoleOpen();
    EXPECT_TRUE(succeeded(consoleWrite("TY> ")));
    ShortString line;
    EXPECT_EQ(consoleReadLine(line).status, LineStatus::Line);
    EXPECT_EQ(view(line), "zazolc");
    EXPECT_TRUE(succeeded(consoleClose()));
    EXPECT_EQ(sys.written, outputScreen ? "TY> " : "TY> zazolc\n") << outputScreen;
  }
}

// The editor leaves its screen on a fresh row when a signal ends the line
// being typed; an output that is not that screen gets the line end too, and
// stays lines of text to the last.
TEST_F(ConsoleOverASystem, ASignalWhileTypingEndsTheOutputsLastLine) {
  for (const bool outputScreen : {false, true}) {
    sys = {};
    sys.kind = {true, outputScreen};
    sys.signalAfterTyped = kBreakSignal;
    consoleOpen();
    EXPECT_TRUE(succeeded(consoleWrite("TY> ")));
    ShortString line;
    const LineRead read = consoleReadLine(line);
    EXPECT_EQ(read.status, LineStatus::ReadFailed);
    EXPECT_EQ(read.io.signal, kBreakSignal);
    EXPECT_EQ(consoleClose().signal, kBreakSignal);
    EXPECT_EQ(sys.written, outputScreen ? "TY> " : "TY> \n") << outputScreen;
  }
}

TEST_F(ConsoleOverASystem, LinesAllInTheBufferAreAnsweredInOneWrite) {
  sys.pieces = input(200, 1);
  const std::string expected = converse(200);
  EXPECT_EQ(sys.written, expected);
  // One write before each read, the first prompt alone before the first
  // and every turn before the one that finds the end; the close has only
  // the end of the last prompt's line left.
  ASSERT_EQ(sys.writes.size(), 3u);
  EXPECT_EQ(sys.writes[0], 4u);
  EXPECT_EQ(sys.linesRead[1], 200u);
}

TEST_F(ConsoleOverASystem, EveryReadComesAfterAllThatWasWrittenBeforeIt) {
  sys.pieces = input(300, 7);
  const std::string expected = converse(300);
  EXPECT_EQ(sys.written, expected);
  // At every read, the last at the end of input included, the turns of the
  // lines that the pieces before it completed are out, with the prompt of
  // the line being read.
  ASSERT_EQ(sys.readsAt.size(), sys.pieces.size() + 1);
  std::size_t shownBefore = 4;
  int lines = 0;
  for (std::size_t i = 0; i < sys.readsAt.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sys.readsAt[i], shownBefore);
    if (i == sys.pieces.size()) break;
    for (const char c : sys.pieces[i]) {
      if (c == '\n') shownBefore += turnShown(numbered(lines++)).size();
    }
  }
  // And nothing is written but at those reads and at the close.
  EXPECT_LE(sys.writes.size(), sys.readsAt.size() + 1);
}

TEST_F(ConsoleOverASystem, OutputLargerThanTheGatheringGoesOutInFullPieces) {
  constexpr int kLines = 4000;  // about 170 KiB shown, from two pieces of input
  constexpr std::size_t kGathered = std::size_t(1) << 16;
  sys.pieces = input(kLines, 2);
  const std::string expected = converse(kLines);
  EXPECT_EQ(sys.written, expected);
  // A write short of a full gathering is made only before a read or at the
  // close.
  const auto shortWrites = std::count_if(sys.writes.begin(), sys.writes.end(),
                                         [&](std::size_t size) { return size < kGathered; });
  EXPECT_LE(std::size_t(shortWrites), sys.readsAt.size() + 1);
  EXPECT_GE(sys.writes.size(), expected.size() / kGathered);
}

// A report as long as it comes, when standard error is no screen; at a
// screen, lines of one column less than its width, broken at spaces.
TEST_F(ConsoleOverASystem, AReportBreaksAtASpaceToFitTheScreen) {
  static constexpr FixedText<255> kReport =
      "Błąd wejścia/wyjścia nr 13 przy tworzeniu pliku bajdak.001: Brak dostępu. "
      "Uruchom program w folderze, w którym wolno zapisywać pliki.";
  struct Case {
    int width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {0,
       {"Błąd wejścia/wyjścia nr 13 przy tworzeniu pliku bajdak.001: Brak dostępu. Uruchom program "
        "w folderze, w którym wolno zapisywać pliki."}},
      {80,
       {"Błąd wejścia/wyjścia nr 13 przy tworzeniu pliku bajdak.001: Brak dostępu.",
        "Uruchom program w folderze, w którym wolno zapisywać pliki."}},
      {74,
       {"Błąd wejścia/wyjścia nr 13 przy tworzeniu pliku bajdak.001: Brak dostępu.",
        "Uruchom program w folderze, w którym wolno zapisywać pliki."}},
      {73,
       {"Błąd wejścia/wyjścia nr 13 przy tworzeniu pliku bajdak.001: Brak",
        "dostępu. Uruchom program w folderze, w którym wolno zapisywać pliki."}},
      {12,
       {"Błąd", "wejścia/wyjścia", "nr 13 przy", "tworzeniu", "pliku", "bajdak.001:", "Brak",
        "dostępu.", "Uruchom", "program w", "folderze, w", "którym", "wolno", "zapisywać",
        "pliki."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    sys = {};
    sys.reportWidth = c.width;
    consoleOpen();
    consoleReport(kReport.view());
    std::string expected;
    for (const std::string& line : c.lines) expected += line + "\n";
    EXPECT_EQ(sys.reported, expected);
  }
}
