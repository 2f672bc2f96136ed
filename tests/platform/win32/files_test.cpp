// What only Windows' files have: attributes, links that wine may refuse to
// make, and a folder that goes away.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "system.h"

namespace {

namespace fs = std::filesystem;

// Checks the log file functions against what Windows adds to plain files: attributes, names that
// differ only in case, symbolic links, and a path whose folder has been removed. Each test
// prepares the scratch folder with Win32 or std::filesystem calls, then asks logNameTaken,
// listTakenNames or fileCreate about the names in it.
class WindowsFiles : public ::testing::Test {
 protected:
  void SetUp() override { enterScratchFolder(); }
  // A read-only file would keep the folder from going.
  void TearDown() override {
    for (const auto& entry : fs::recursive_directory_iterator(fs::current_path())) {
      SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    leaveScratchFolder();
  }
  // The assertion returns from this helper only: a failure is recorded, but the calling test goes
  // on.
  static void withAttributes(const wchar_t* name, DWORD attributes) {
    makeFile(fs::path(name).string(), "");
    ASSERT_TRUE(SetFileAttributesW(name, attributes));
  }
  // A symbolic link, where the system lets this program make one (wine 8
  // says it has made one, and has not).
  static bool linkTo(const wchar_t* link, const wchar_t* target, bool directory) {
    const DWORD flags = (directory ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0) |
                        SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE;
    WIN32_FIND_DATAW found;
    if (!CreateSymbolicLinkW(link, target, flags)) return false;
    // FindFirstFileW describes the link itself and not its target, so a dangling link is found
    // too.
    const HANDLE h = FindFirstFileW(link, &found);
    if (h == INVALID_HANDLE_VALUE) return false;
    FindClose(h);
    return true;
  }
  TextFile file_;
};

TEST_F(WindowsFiles, FilesOfEveryAttributeTakeTheirNames) {
  withAttributes(L"hidden", FILE_ATTRIBUTE_HIDDEN);
  withAttributes(L"readonly", FILE_ATTRIBUTE_READONLY);
  withAttributes(L"system", FILE_ATTRIBUTE_SYSTEM);
  EXPECT_TRUE(logNameTaken("hidden"));
  EXPECT_TRUE(logNameTaken("readonly"));
  EXPECT_TRUE(logNameTaken("system"));
}

TEST_F(WindowsFiles, ListingGivesNamesInTheProgramsCase) {
  makeFile("LOG.2", "");
  withAttributes(L"log.hidden", FILE_ATTRIBUTE_HIDDEN);
  std::vector<std::string> names;
  ASSERT_TRUE(listTakenNames("log.", names));
  // Sorted so that the comparison does not depend on the order of the listing.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"log.2", "log.hidden"}));
  // The name differs from the existing log.hidden only in case, so creating it must fail as for a
  // taken name.
  EXPECT_EQ(fileCreate(file_, "log.HIDDEN").error, ERROR_FILE_EXISTS);
}

TEST_F(WindowsFiles, LinksTakeTheirNames) {
  makeFolder("directory");
  if (!linkTo(L"dangling", L"nowhere", false) || !linkTo(L"to-directory", L"directory", true)) {
    GTEST_SKIP() << "this system lets the test make no symbolic links";
  }
  EXPECT_TRUE(logNameTaken("dangling"));
  EXPECT_TRUE(logNameTaken("to-directory"));
  EXPECT_NE(fileCreate(file_, "dangling").error, 0);
  EXPECT_FALSE(fs::exists("nowhere")) << "nothing is made behind a link";
}

TEST_F(WindowsFiles, AFolderThatIsGoneReportsTheError) {
  const fs::path here = fs::current_path();
  const fs::path gone = here / "gone";
  fs::create_directory(gone);
  fs::current_path(gone);
  // The current folder has to move out again first, since Windows does not remove a folder that is
  // a process's current one.
  fs::current_path(here);
  fs::remove(gone);
  // What is missing is the folder in the path, not just the file at its end, hence this error and
  // not ERROR_FILE_NOT_FOUND.
  EXPECT_EQ(fileCreate(file_, "gone\\log").error, ERROR_PATH_NOT_FOUND);
}

}  // namespace
