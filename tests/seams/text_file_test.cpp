// The shared text file over a scripted system: whatever the system's writes
// take or refuse, the file never ends in part of a line, and every failure
// reaches the caller, the last flush's at the close.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "fakes/log_format.h"
#include "platform/files.h"
#include "platform/shared/file_output.h"

namespace {

// What the scripted system holds and how it behaves.
struct System {
  std::string bytes;                     // the file
  std::size_t room = std::string::npos;  // bytes it takes before it refuses
  std::size_t largestWrite = std::string::npos;
  std::vector<std::size_t> takes;  // what each write takes at most, in turn, before largestWrite
  int refusal = ENOSPC;
  int closeError = 0;
  int creates = 0;
  int cuts = 0;
  bool open = false;
};

System sys;

}  // namespace

IoResult createNew(TextFile& file, std::string_view) {
  ++sys.creates;
  sys.bytes.clear();
  sys.open = true;
  file.descriptor = 3;
  return {};
}

Written writeSome(TextFile&, const char* data, std::size_t size) {
  const std::size_t left = sys.room == std::string::npos ? size : sys.room - sys.bytes.size();
  std::size_t most = sys.largestWrite;
  if (!sys.takes.empty()) {
    most = sys.takes.front();
    sys.takes.erase(sys.takes.begin());
  }
  const std::size_t taken = std::min({size, left, most});
  sys.bytes.append(data, taken);
  if (taken == 0) return {0, sys.refusal};
  return {taken, 0};
}

bool cutBackTo(TextFile&, std::uint64_t size) {
  ++sys.cuts;
  sys.bytes.resize(std::size_t(size));
  return true;
}

IoResult closeOut(TextFile&) {
  sys.open = false;
  return {sys.closeError, 0};
}

namespace {

constexpr std::size_t kLine = 20;

// A 20-byte line, numbered.
std::string line(int n) {
  std::string text = "TY> wiersz nr " + std::to_string(100 + n);
  text.resize(kLine - log_format::kLineEnd.size(), '.');
  return log_format::line(text);
}

class TextFileOverASystem : public ::testing::Test {
 protected:
  void SetUp() override {
    sys = {};
    ASSERT_TRUE(succeeded(fileCreate(file_, "log")));
  }
  // Lines 0 to count - 1, each one written on its own.
  void writeLines(int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(succeeded(fileWrite(file_, line(i))));
  }
  static std::string lines(int count) {
    std::string all;
    for (int i = 0; i < count; ++i) all += line(i);
    return all;
  }
  TextFile file_;
};

TEST_F(TextFileOverASystem, AWriteRefusedInTheMiddleOfALineIsCutBackToTheLastLineEnd) {
  sys.room = 5 * kLine + 10;  // inside the sixth line
  writeLines(10);
  EXPECT_EQ(fileFlush(file_).error, ENOSPC);
  EXPECT_EQ(sys.bytes, lines(5));
}

TEST_F(TextFileOverASystem, AFailedLastFlushIsReportedAtTheClose) {
  sys.room = 2 * kLine + 3;
  writeLines(4);
  EXPECT_EQ(fileClose(file_).error, ENOSPC);
  EXPECT_EQ(sys.bytes, lines(2));
  EXPECT_FALSE(sys.open) << "the file is closed all the same";
}

TEST_F(TextFileOverASystem, AFailedCloseIsReported) {
  sys.closeError = EIO;
  writeLines(3);
  EXPECT_EQ(fileClose(file_).error, EIO);
  EXPECT_EQ(sys.bytes, lines(3));
}

TEST_F(TextFileOverASystem, ASystemThatTakesAFewBytesAtATimeGetsThemAll) {
  sys.largestWrite = 7;
  writeLines(50);
  ASSERT_TRUE(succeeded(fileClose(file_)));
  EXPECT_EQ(sys.bytes, lines(50));
  EXPECT_EQ(sys.cuts, 0) << "nothing to cut when nothing was refused";
}

// The line end that came on its own, in a write of its own, is where the
// file is cut back to when a later write stops inside a line.
TEST_F(TextFileOverASystem, ALineEndWrittenAloneIsWhereALaterFailureCutsBackTo) {
  writeLines(3);
  sys.takes = {3 * kLine - 1, 1};  // all but the last LF, then the LF alone
  ASSERT_TRUE(succeeded(fileFlush(file_)));
  ASSERT_EQ(sys.bytes, lines(3));
  sys.room = 3 * kLine + 10;  // inside the fourth line
  writeLines(5);
  EXPECT_EQ(fileFlush(file_).error, ENOSPC);
  EXPECT_EQ(sys.bytes, lines(3));
}

// A write larger than the buffer goes straight to the system, and is cut
// back the same way.
TEST_F(TextFileOverASystem, AWriteLargerThanTheBufferIsCutBackToo) {
  std::string big;
  for (int i = 0; i < 4000; ++i) big += line(i);
  ASSERT_GT(big.size(), sizeof file_.buffer);
  sys.room = 3000 * kLine + 1;
  EXPECT_EQ(fileWrite(file_, big).error, ENOSPC);
  EXPECT_EQ(sys.bytes, big.substr(0, 3000 * kLine));
}

// Each new file is counted from its own start: the cut of the second file
// goes to its own last line end, not to the first file's.
TEST_F(TextFileOverASystem, EachNewFileIsCountedFromItsStart) {
  writeLines(7);
  ASSERT_TRUE(succeeded(fileClose(file_)));
  ASSERT_TRUE(succeeded(fileCreate(file_, "second")));
  sys.room = 1 * kLine + 5;
  writeLines(3);
  EXPECT_EQ(fileClose(file_).error, ENOSPC);
  EXPECT_EQ(sys.creates, 2);
  EXPECT_EQ(sys.bytes, lines(1));
}

// A line written as its pieces joined leaves the file, and every result,
// as writing the pieces one by one does, a full disk or not; so does a
// line longer than the buffer.
TEST_F(TextFileOverASystem, PiecesJoinedAreWrittenAsThePiecesOneByOne) {
  const std::string longText(sizeof file_.buffer + 100, 'x');
  for (const std::size_t room : {std::string::npos, std::size_t(70000), std::size_t(150000)}) {
    SCOPED_TRACE(room);
    std::vector<std::string> outcomes[2];
    std::string bytes[2];
    for (const bool joined : {false, true}) {
      sys = {};
      sys.room = room;
      ASSERT_TRUE(succeeded(fileCreate(file_, "log")));
      for (int i = 0; i < 5000; ++i) {
        const std::string text = i == 2500 ? longText : "wiersz nr " + std::to_string(i);
        const IoResult r =
            joined ? fileWriteJoined(file_, {"TY> ", text, log_format::kLineEnd}) : [&] {
              IoResult w = fileWrite(file_, "TY> ");
              if (succeeded(w)) w = fileWrite(file_, text);
              if (succeeded(w)) w = fileWrite(file_, log_format::kLineEnd);
              return w;
            }();
        outcomes[joined].push_back(std::to_string(r.error));
      }
      outcomes[joined].push_back(std::to_string(fileClose(file_).error));
      bytes[joined] = sys.bytes;
    }
    EXPECT_EQ(bytes[1], bytes[0]);
    EXPECT_EQ(outcomes[1], outcomes[0]);
  }
}

}  // namespace
