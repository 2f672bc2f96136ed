// The shared console over a scripted system: piped lines that are already
// in the buffer are answered without a write each; what has been written
// goes out when the gathering is full or before a read that may wait, and
// never stays behind while the program waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "fakes/corpus.h"
#include "fakes/plain_utf8.h"
#include "platform/console.h"
#include "platform/shared/console_system.h"
#include "text/fixed_text.h"
#include "text/utf8.h"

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
  int signalAfterInput = 0;     // arrives while the line after the given ones is awaited
  int readErrorAfterInput = 0;  // the error of the read of that line instead
  int signal = 0;               // pending
  // The output takes this many bytes, the write that reaches the count
  // taking its part, and then fails with `failError`: for good (its reader
  // gone, a screen that broke), or for that one write only (EAGAIN once).
  std::size_t failPast = SIZE_MAX;
  int failError = EPIPE;
  bool failOnce = false;
  int failedWrites = 0;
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
  const std::size_t room = sys.failPast - std::min(sys.failPast, sys.written.size());
  const std::string_view taken = utf8.substr(0, room);
  if (!taken.empty()) {
    sys.written.append(taken);
    sys.writes.push_back(taken.size());
    sys.linesRead.push_back(linesTaken);
  }
  if (taken.size() == utf8.size()) return {utf8.size(), {}};
  ++sys.failedWrites;
  if (sys.failOnce) sys.failPast = SIZE_MAX;
  return {taken.size(), {sys.failError, 0}};
}

// Where the input has no more lines: a signal or a failure, if one is
// scripted, else the end of input.
LineRead afterTheLastLine() {
  if (sys.signalAfterInput != 0) {
    sys.signal = sys.signalAfterInput;
    return {LineStatus::ReadFailed, {0, sys.signal}};
  }
  if (sys.readErrorAfterInput != 0) return {LineStatus::ReadFailed, {sys.readErrorAfterInput, 0}};
  return {LineStatus::EndOfInput, {}};
}

LineRead systemReadTyped(ShortString& line, std::string_view) {
  if (sys.typed.empty()) return afterTheLastLine();
  assign(line, sys.typed.front());
  sys.typed.erase(sys.typed.begin());
  return {LineStatus::Line, {}};
}

PieceRead systemReadPiece(char* bytes, std::size_t capacity) {
  sys.readsAt.push_back(sys.written.size());
  if (sys.nextPiece == sys.pieces.size()) {
    const LineRead after = afterTheLastLine();
    if (after.status == LineStatus::EndOfInput) return {};
    return {0, after};
  }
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
// been shown in all. The lines read go into `read` when it is given.
std::string converse(int count, std::vector<std::string>* read = nullptr) {
  consoleOpen();
  std::string expected;
  ShortString line;
  for (;;) {
    EXPECT_TRUE(succeeded(consoleWrite("TY> ")));
    if (consoleReadLine(line).status != LineStatus::Line) break;
    ++linesTaken;
    if (read != nullptr) read->emplace_back(view(line));
    EXPECT_TRUE(succeeded(consoleWrite("JA> ")));
    EXPECT_TRUE(succeeded(consoleWriteLine(kReply)));
    expected += turnShown(plainUtf8(view(line)));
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

// A signal or a failed read ends the line being typed at the screen, or
// awaited from a pipe: the editor leaves its screen on a fresh row itself,
// and any other output gets the line end, so that a file or a pipe stays
// lines of text to the last and what comes after on a screen (a report, a
// shell's prompt) starts a row of its own.
TEST_F(ConsoleOverASystem, AReadCutShortEndsTheOutputsLastLine) {
  for (const bool signal : {true, false}) {
    for (const ConsoleKind kind : {ConsoleKind{true, false}, ConsoleKind{true, true},
                                   ConsoleKind{false, false}, ConsoleKind{false, true}}) {
      SCOPED_TRACE(testing::Message() << "signal " << signal << ", typed " << kind.inputTyped
                                      << ", screen " << kind.outputScreen);
      sys = {};
      sys.kind = kind;
      (signal ? sys.signalAfterInput : sys.readErrorAfterInput) = signal ? kBreakSignal : 9;
      consoleOpen();
      EXPECT_TRUE(succeeded(consoleWrite("TY> ")));
      ShortString line;
      const LineRead read = consoleReadLine(line);
      EXPECT_EQ(read.status, LineStatus::ReadFailed);
      EXPECT_EQ(read.io.signal, signal ? kBreakSignal : 0);
      EXPECT_EQ(consoleClose().signal, signal ? kBreakSignal : 0);
      const bool editorsOwnScreen = kind.inputTyped && kind.outputScreen;
      EXPECT_EQ(sys.written, editorsOwnScreen ? "TY> " : "TY> \n");
    }
  }
}

// A signal that comes while a reply is being shown keeps the rest from the
// screen, and still ends the row the reply's prompt began.
TEST_F(ConsoleOverASystem, ASignalBetweenAPromptAndItsTextEndsTheRow) {
  sys.kind = {false, true};
  consoleOpen();
  EXPECT_TRUE(succeeded(consoleWrite("JA> ")));
  sys.signal = kBreakSignal;
  EXPECT_EQ(consoleWriteLine(kReply).signal, kBreakSignal);
  EXPECT_EQ(consoleClose().signal, kBreakSignal);
  EXPECT_EQ(sys.written, "JA> \n");
}

// A write to the screen that fails halfway leaves its row open, and writes
// nothing more; a report on that screen then starts on the next row. One
// on a standard error that is no screen needs no such start.
TEST_F(ConsoleOverASystem, AReportAfterAWriteThatFailedHalfwayStartsARowOfItsOwn) {
  for (const int reportWidth : {80, 0}) {
    SCOPED_TRACE(reportWidth);
    sys = {};
    sys.kind = {false, true};
    sys.failPast = 6;
    sys.failError = EIO;
    sys.reportWidth = reportWidth;
    consoleOpen();
    EXPECT_TRUE(succeeded(consoleWrite("TY> ")));
    EXPECT_EQ(consoleWriteLine("xyzzy").error, EIO);
    consoleClose();
    EXPECT_EQ(sys.written, "TY> xy");
    consoleReport("Blad");
    EXPECT_EQ(sys.reported, reportWidth > 0 ? "\nBlad\n" : "Blad\n");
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

namespace {

// Lines with something dropped, changed or cut off, typed lines, and a
// last line without its end.
std::vector<std::string> unusualLines() {
  std::vector<std::string> lines = {
      "zażółć gęślą jaźń",
      "zaz\u0307o\u0301\u0142c\u0301 ge\u0328s\u0301la\u0328 ja\u0301z\u0301n\u0301",  // decomposed
      "e\t\u0328",
      "a\tb",
      "\tą",
      "ą\t",
      "a\xC5\tb",
      "a\xC4\t\x85"
      "b",  // the tab breaks the character: the byte after it finishes none
      "x\x01y",
      "abc\r",
      "ą\r",
      "\xC4",
      "\xC4"
      "a",
      "ą\xC5",
      "\xC5\xC5\x82",
      "€uro",
      "☺",
      "\xED\xA0\x80",
      "\xF0\x9F\x98\x80",
      "\xC0\xAF",
      "═╗ Ω",
      "\xFF",
      "",
      std::string(126, 'a'),
      std::string(127, 'a'),
      std::string(300, 'b'),
      std::string(125, 'x') + "\t\ty",
  };
  std::string longPolish;
  for (int i = 0; i < 63; ++i) longPolish += "ąż";
  lines.insert(lines.end(), {longPolish, longPolish + "ą", longPolish + "\t"});
  std::mt19937 random(25);
  std::vector<std::string> corpus = corpusLines();
  std::shuffle(corpus.begin(), corpus.end(), random);
  lines.insert(lines.end(), corpus.begin(), corpus.begin() + 200);
  lines.push_back("ostatni, bez końca");
  return lines;
}

// The lines one after another, each with its end but the last.
std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  all.pop_back();
  return all;
}

// Input in pieces of `size` bytes.
std::vector<std::string> cutEvery(const std::string& all, std::size_t size) {
  std::vector<std::string> cut;
  for (std::size_t at = 0; at < all.size(); at += size) cut.push_back(all.substr(at, size));
  return cut;
}

// The plain reading of a line, a byte at a time: a tab is one space, and a
// character it breaks is not finished after it; every other byte goes
// through the plain conversion, which drops control characters and what
// Mazovia cannot hold and keeps the first 126 characters.
std::string plainlyRead(std::string_view bytes) {
  ShortString line;
  utf8::Decoder d;
  for (const char c : bytes) {
    if (c == '\t') {
      d = {};
      if (line.length < kMaxLineCharacters) appendByte(line, ' ');
    } else {
      utf8::appendAsMazoviaByteByByte(line, d, {&c, 1}, kMaxLineCharacters);
    }
  }
  return std::string(view(line));
}

}  // namespace

// Each line is read as the plain reading reads its bytes, also where the
// pieces of input cut it in two.
TEST_F(ConsoleOverASystem, LinesAreReadAsThePlainReadingReadsThem) {
  const std::vector<std::string> lines = unusualLines();
  const std::string all = joined(lines);
  for (const std::size_t size : {all.size(), std::size_t(64), std::size_t(13), std::size_t(5)}) {
    SCOPED_TRACE(size);
    sys = {};
    linesTaken = 0;
    sys.pieces = cutEvery(all, size);
    std::vector<std::string> read;
    converse(int(lines.size()), &read);
    ASSERT_EQ(read.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(read[i], plainlyRead(lines[i])) << i << ": " << lines[i];
    }
  }
}

// A line whose bytes are its UTF-8 form goes out as it came, any other is
// converted back: the echo is the UTF-8 form of the line read either way,
// also where the pieces of input cut it in two.
TEST_F(ConsoleOverASystem, AnEchoIsTheUtf8FormOfTheLineRead) {
  const std::vector<std::string> lines = unusualLines();
  const std::string all = joined(lines);
  const int turns = int(lines.size());
  for (const bool outputScreen : {false, true}) {
    for (const std::size_t size : {all.size(), std::size_t(64), std::size_t(13), std::size_t(5)}) {
      SCOPED_TRACE(testing::Message() << "pieces of " << size << ", screen " << outputScreen);
      sys = {};
      sys.kind.outputScreen = outputScreen;
      linesTaken = 0;
      sys.pieces = cutEvery(all, size);
      const std::string expected = converse(turns);
      EXPECT_EQ(sys.written, expected);
      // A screen gets each text at once: the prompt, the echo, the reply's
      // prompt and the reply of every turn, the last prompt and its line end.
      if (outputScreen) {
        EXPECT_EQ(sys.writes.size(), std::size_t(4 * turns + 2));
      }
    }
  }
}

// The output fails for good once its reader has gone: the console call in
// which a write first fails reports it, whichever of them it is (the echo
// of a line, a prompt, a reply), so the program stops there and takes no
// more lines. The first line's length moves the failure through a turn.
TEST_F(ConsoleOverASystem, TheCallInWhichTheOutputFailsReportsIt) {
  std::string rest;
  for (int i = 0; i < 6000; ++i) rest += "wiersz " + std::to_string(i % 10) + "\n";
  for (std::size_t first = 0; first < turnShown("wiersz 0").size(); ++first) {
    SCOPED_TRACE(first);
    sys = {};
    sys.failPast = 70000;
    sys.pieces = cutEvery(std::string(first, 'x') + "\n" + rest, 1 << 16);
    consoleOpen();
    ShortString line;
    for (;;) {
      if (!succeeded(consoleWrite("TY> "))) break;
      if (consoleReadLine(line).status != LineStatus::Line) break;
      if (!succeeded(consoleWrite("JA> ")) || !succeeded(consoleWriteLine(kReply))) break;
    }
    EXPECT_EQ(sys.failedWrites, 1);
    EXPECT_GT(sys.written.size(), 4u);
    consoleClose();
  }
}

// What could not be written is not tried again: after the first write
// fails (here once, with EAGAIN), the report is the last the program says,
// and the close writes none of what came before the failure.
TEST_F(ConsoleOverASystem, OutputThatFailedIsNotWrittenLateAtTheClose) {
  for (const bool outputScreen : {false, true}) {
    SCOPED_TRACE(outputScreen);
    sys = {};
    sys.kind.outputScreen = outputScreen;
    sys.failPast = 0;
    sys.failError = EAGAIN;
    sys.failOnce = true;
    sys.pieces = {"spadam\n"};
    consoleOpen();
    bool failed = !succeeded(consoleWriteLine("TRELOMAT"));
    failed = failed || !succeeded(consoleWrite("TY> "));
    ShortString line;
    failed = failed || consoleReadLine(line).status == LineStatus::ShowFailed;
    EXPECT_TRUE(failed);
    consoleClose();
    EXPECT_EQ(sys.written, "");
    EXPECT_EQ(sys.failedWrites, 1);
  }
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
