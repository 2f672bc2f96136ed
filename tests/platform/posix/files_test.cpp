// What only the terminal's files have: links, names that begin with a dot,
// a limit on file sizes that the kernel applies in the middle of a write,
// and folders that cannot be written.
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "fakes/log_format.h"
#include "platform/files.h"
#include "system.h"

namespace {

namespace fs = std::filesystem;

class PosixFiles : public ::testing::Test {
 protected:
  void SetUp() override { enterScratchFolder(); }
  void TearDown() override { leaveScratchFolder(); }
  TextFile file_;
};

TEST_F(PosixFiles, LinksAndDotNamesTakeTheirNames) {
  makeFile(".hidden", "");
  makeFolder("directory");
  fs::create_symlink("nowhere", "dangling");
  fs::create_symlink("directory", "link-to-directory");
  EXPECT_TRUE(logNameTaken(".hidden"));
  EXPECT_TRUE(logNameTaken("dangling"));
  EXPECT_TRUE(logNameTaken("link-to-directory"));
}

TEST_F(PosixFiles, ListingCountsLinksAsTaken) {
  makeFile("log.hidden", "");
  makeFolder("log.dir");
  fs::create_symlink("nowhere", "log.dangling");
  fs::create_symlink("log.dir", "log.link");
  std::vector<std::string> names;
  ASSERT_TRUE(listTakenNames("log.", names));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"log.dangling", "log.hidden", "log.link"}));
}

TEST_F(PosixFiles, NothingIsWrittenThroughALink) {
  fs::create_symlink("target", "link");
  EXPECT_NE(fileCreate(file_, "link").error, 0);
  EXPECT_FALSE(fs::exists("target"));
}

// A file-size limit (or a full disk) lets the kernel take the first part of a
// write and refuse the rest: the file keeps whole lines only.
TEST_F(PosixFiles, FileThatStopsGrowingKeepsWholeLines) {
  // The limit falls inside the sixth line: the kernel takes part of it.
  constexpr rlim_t kLimit = 110;
  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  const rlimit limit{kLimit, previous.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);

  ASSERT_TRUE(succeeded(fileCreate(file_, "log")));
  std::string expected;
  for (int i = 0; i < 10; ++i) {
    const std::string line = log_format::line("TY> wiersz numer " + std::to_string(i));
    ASSERT_TRUE(succeeded(fileWrite(file_, line)));
    if (expected.size() + line.size() <= kLimit) expected += line;
  }
  ASSERT_LT(expected.size(), kLimit) << "the limit must cut a line, or nothing is cut back";
  EXPECT_EQ(fileFlush(file_).error, EFBIG);
  EXPECT_EQ(contentsOf("log"), expected);
  EXPECT_EQ(fileClose(file_).error, 0) << "nothing is left to write";

  setrlimit(RLIMIT_FSIZE, &previous);
  signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(contentsOf("log"), expected);
}

// The error of a new file in the current folder, asked for by a process of
// its own that has no rights beyond an ordinary user's: root writes
// anywhere, and gives itself those of nobody (65534) first.
int errorOfFileCreatedAsAnOrdinaryUser(const char* name) {
  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
         setresuid(kNobody, kNobody, kNobody) != 0)) {
      _exit(255);
    }
    TextFile file;
    _exit(std::min(fileCreate(file, name).error, 254));
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST_F(PosixFiles, UnwritableDirectoryReportsTheError) {
  const fs::path here = fs::current_path();
  fs::permissions(here, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);
  EXPECT_EQ(errorOfFileCreatedAsAnOrdinaryUser("log"), EACCES);
  fs::permissions(here, fs::perms::owner_all);
  EXPECT_FALSE(fs::exists("log"));
}

}  // namespace
