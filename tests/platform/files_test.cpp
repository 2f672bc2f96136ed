// The files of files.h, on the real system, in a scratch folder: what takes
// a name, the listing, the creation of new files only, and the bytes as
// given, whenever they go out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fakes/log_format.h"
#include "platform/files.h"
#include "system.h"

namespace {

// Every test works in a scratch folder as its current directory, so short names such as "log"
// can't meet files from elsewhere.
class Files : public ::testing::Test {
 protected:
  void SetUp() override { enterScratchFolder(); }
  void TearDown() override { leaveScratchFolder(); }
  static std::vector<std::string> listed(std::string_view prefix) {
    std::vector<std::string> names;
    // Without this check a failed listing would look like an empty folder. The sort is needed
    // because the system may list names in any order.
    EXPECT_TRUE(listTakenNames(prefix, names));
    std::sort(names.begin(), names.end());
    return names;
  }
  TextFile file_;
};

TEST_F(Files, AFileTakesItsNameAndAFolderDoesNot) {
  makeFile("plain", "");
  EXPECT_TRUE(logNameTaken("plain"));
  EXPECT_FALSE(logNameTaken("absent"));
  // Whether case matters depends on the system, so the expected answer comes from kSystem.
  EXPECT_EQ(logNameTaken("PLAIN"), kSystem.namesIgnoreCase);
  if (!kSystem.hasFolders) return;
  makeFolder("folder");
  EXPECT_FALSE(logNameTaken("folder"));
}

TEST_F(Files, ListingFindsTheSameTakenNames) {
  makeFile("log.1", "x");
  makeFile("log.22", "");
  makeFile("other", "");
  makeFile("logbook", "");
  if (kSystem.hasFolders) makeFolder("log.dir");
  // The dot is part of the prefix, which leaves out "logbook"; "log.dir" does match, but is a
  // folder.
  const std::vector<std::string> names = listed("log.");
  EXPECT_EQ(names, (std::vector<std::string>{"log.1", "log.22"}));
  for (const std::string& n : names) EXPECT_TRUE(logNameTaken(n)) << n;
}

TEST_F(Files, ListingAnEmptyFolderFindsNothing) {
  EXPECT_TRUE(listed("log.").empty());
}

TEST_F(Files, CreatesOnlyANewFile) {
  makeFile("taken", "keep me");
  EXPECT_EQ(fileCreate(file_, "taken").error, kSystem.nameTaken);
  // The error alone would not show a creation that emptied the file before reporting failure.
  EXPECT_EQ(contentsOf("taken"), "keep me");
  if (!kSystem.hasFolders) return;
  makeFolder("folder");
  // Any error will do here, since only a plain file's name has to give nameTaken.
  EXPECT_NE(fileCreate(file_, "folder").error, 0);
  EXPECT_TRUE(isFolder("folder"));
}

TEST_F(Files, ANewFileTakesItsNameAtOnce) {
  ASSERT_TRUE(succeeded(fileCreate(file_, "log.7")));
  EXPECT_TRUE(logNameTaken("log.7"));
  EXPECT_EQ(listed("log."), std::vector<std::string>{"log.7"});
  // A second TextFile, tried while the first is still open.
  TextFile again;
  EXPECT_EQ(fileCreate(again, "log.7").error, kSystem.nameTaken) << "not even by its maker";
  EXPECT_TRUE(succeeded(fileClose(file_)));
}

// The bytes as given: no text mode, no conversion, CR LF and Mazovia alike.
TEST_F(Files, WritesGoOutOnFlushAndClose) {
  ASSERT_TRUE(succeeded(fileCreate(file_, "log")));
  ASSERT_TRUE(succeeded(fileWrite(file_, log_format::line("TY> abc"))));
  // Holds because a line this short stays in the buffer until the flush.
  EXPECT_EQ(contentsOf("log"), "") << "buffered";
  ASSERT_TRUE(succeeded(fileFlush(file_)));
  EXPECT_EQ(contentsOf("log"), log_format::line("TY> abc"))
      << "read while the program still writes it";
  // The lone LF must not gain a CR, and the two bytes above 0x7F must come out unchanged. No flush
  // follows, so it is the close that has to send them.
  ASSERT_TRUE(succeeded(fileWrite(file_, "JA> \x8f\x92\n")));
  ASSERT_TRUE(succeeded(fileClose(file_)));
  EXPECT_EQ(contentsOf("log"), log_format::line("TY> abc") + "JA> \x8f\x92\n");
}

TEST_F(Files, MoreThanTheBufferArrivesWhole) {
  ASSERT_TRUE(succeeded(fileCreate(file_, "log")));
  std::string expected;
  // The lines "JA> 0" to "JA> 19999" come to 208890 bytes with their ends. Each is different, so a
  // block lost, doubled or out of order shows in the comparison.
  for (int i = 0; i < 20000; ++i) {
    const std::string line = log_format::line("JA> " + std::to_string(i));
    ASSERT_TRUE(succeeded(fileWrite(file_, line)));
    expected += line;
  }
  ASSERT_TRUE(succeeded(fileClose(file_)));
  EXPECT_EQ(contentsOf("log"), expected);
}

}  // namespace
