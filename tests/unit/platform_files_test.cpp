// The real file layer, in a scratch directory.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

// Runs the file layer on the real file system: which names count as taken, creation, and buffered
// writing. Each test gets a new directory, made the current one so that bare names can be used,
// and TearDown goes back before deleting it. Errors are compared with errno values.
class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    // An array and not a pointer to a literal, because mkdtemp writes the finished name over the
    // X's.
    char pattern[] = "/tmp/trelomat-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    previous_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }
  // Opens the file anew, so it sees only what has left the program's buffer. A missing file also
  // reads as "".
  static std::string contents(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_, previous_;
  TextFile file_;
};

TEST_F(Files, WhatTakesAName) {
  std::ofstream("plain");
  std::ofstream(".hidden");
  std::ofstream("readonly");
  fs::permissions("readonly", fs::perms::owner_read);
  fs::create_directory("directory");
  // A link counts by itself, whatever it points to: it takes its name even when the target is
  // missing or is a directory.
  fs::create_symlink("nowhere", "dangling");
  fs::create_symlink("directory", "link-to-directory");
  EXPECT_TRUE(logNameTaken("plain"));
  EXPECT_TRUE(logNameTaken(".hidden"));
  EXPECT_TRUE(logNameTaken("readonly"));
  EXPECT_TRUE(logNameTaken("dangling"));
  EXPECT_TRUE(logNameTaken("link-to-directory"));
  EXPECT_FALSE(logNameTaken("directory"));
  EXPECT_FALSE(logNameTaken("absent"));
}

TEST_F(Files, ListingFindsTheSameTakenNames) {
  std::ofstream("log.1");
  std::ofstream("log.hidden");
  fs::create_directory("log.dir");
  fs::create_symlink("nowhere", "log.dangling");
  fs::create_symlink("log.dir", "log.link");
  std::ofstream("other");
  std::vector<std::string> names;
  ASSERT_TRUE(listTakenNames("log.", names));
  // The system lists names in no fixed order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"log.1", "log.dangling", "log.hidden", "log.link"}));
  for (const std::string& n : names) EXPECT_TRUE(logNameTaken(n)) << n;
}

TEST_F(Files, CreatesOnlyANewFile) {
  std::ofstream("taken") << "keep me";
  fs::create_directory("directory");
  // The target does not exist, so a creation that followed the link would be seen by making it.
  fs::create_symlink("target", "link");
  EXPECT_EQ(fileCreate(file_, "taken").error, EEXIST);
  EXPECT_EQ(contents("taken"), "keep me");
  EXPECT_EQ(fileCreate(file_, "directory").error, EEXIST);
  EXPECT_NE(fileCreate(file_, "link").error, 0);
  EXPECT_FALSE(fs::exists("target")) << "nothing is written through a link";
}

TEST_F(Files, WritesGoOutOnFlushAndClose) {
  ASSERT_TRUE(succeeded(fileCreate(file_, "log")));
  ASSERT_TRUE(succeeded(fileWrite(file_, "TY> abc\r\n")));
  EXPECT_EQ(contents("log"), "") << "buffered";
  ASSERT_TRUE(succeeded(fileFlush(file_)));
  EXPECT_EQ(contents("log"), "TY> abc\r\n");
  // Not flushed, so fileClose has to write it out.
  ASSERT_TRUE(succeeded(fileWrite(file_, "JA> x\r\n")));
  ASSERT_TRUE(succeeded(fileClose(file_)));
  EXPECT_EQ(contents("log"), "TY> abc\r\nJA> x\r\n");
}

TEST_F(Files, MoreThanTheBufferArrivesWhole) {
  ASSERT_TRUE(succeeded(fileCreate(file_, "log")));
  std::string expected;
  // 208,890 bytes in all, handed over in lines of at most 11 bytes.
  for (int i = 0; i < 20000; ++i) {
    const std::string line = "JA> " + std::to_string(i) + "\r\n";
    ASSERT_TRUE(succeeded(fileWrite(file_, line)));
    expected += line;
  }
  ASSERT_TRUE(succeeded(fileClose(file_)));
  EXPECT_EQ(contents("log"), expected);
}

// A file-size limit (or a full disk) lets the kernel take the first part of a
// write and refuse the rest: the file keeps whole lines only.
TEST_F(Files, FileThatStopsGrowingKeepsWholeLines) {
  // The limit falls inside the sixth line: the kernel takes part of it.
  constexpr rlim_t kLimit = 110;
  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  // Only the soft limit is lowered; with the hard one unchanged, the process may raise it again
  // afterwards.
  const rlimit limit{kLimit, previous.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  // By default SIGXFSZ ends the process; ignored, it lets the write fail with EFBIG.
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);

  ASSERT_TRUE(succeeded(fileCreate(file_, "log")));
  std::string expected;
  for (int i = 0; i < 10; ++i) {
    const std::string line = "TY> wiersz numer " + std::to_string(i) + "\r\n";
    // These succeed because the lines are only buffered; the error appears at the flush.
    ASSERT_TRUE(succeeded(fileWrite(file_, line)));
    // Each line is 20 bytes, so five fit, 100 in all, and the sixth would need 120.
    if (expected.size() + line.size() <= kLimit) expected += line;
  }
  ASSERT_LT(expected.size(), kLimit) << "the limit must cut a line, or nothing is cut back";
  EXPECT_EQ(fileFlush(file_).error, EFBIG);
  // The 10 bytes of the sixth line that fitted below the limit have been cut off again.
  EXPECT_EQ(contents("log"), expected);
  EXPECT_EQ(fileClose(file_).error, 0) << "nothing is left to write";

  // The limit holds for the whole process and would reach later tests.
  setrlimit(RLIMIT_FSIZE, &previous);
  signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(contents("log"), expected);
}

TEST_F(Files, UnwritableDirectoryReportsTheError) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(fileCreate(file_, "log").error, EACCES);
  // TearDown needs the write permission to remove anything inside.
  fs::permissions(dir_, fs::perms::owner_all);
}

}  // namespace
