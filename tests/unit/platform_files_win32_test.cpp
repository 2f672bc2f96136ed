// The real file layer on Windows, in a scratch folder.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

// Runs the same file layer on Windows, where names ignore case, attributes can hide or protect a
// file, and errors are Win32 codes. Each test works in a scratch folder made the current one, and
// TearDown leaves it before deleting it. withAttributes and linkTo prepare the special files the
// tests need.
class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps runs at the same time apart. Tests of one run share the name, so
    // each must leave nothing behind.
    dir_ = fs::temp_directory_path() / ("trelomat-files-" + std::to_string(GetCurrentProcessId()));
    fs::create_directories(dir_);
    previous_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    // Windows does not delete a folder that is the current one of a process.
    fs::current_path(previous_);
    for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
      // A read-only file could otherwise refuse to be deleted.
      SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    fs::remove_all(dir_);
  }
  static std::string contents(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void withAttributes(const wchar_t* name, DWORD attributes) {
    // The temporary stream is closed at the end of this statement, before the attributes change.
    std::ofstream(fs::path(name));
    ASSERT_TRUE(SetFileAttributesW(name, attributes));
  }
  // A symbolic link, where the system lets this program make one (wine 8
  // says it has made one, and has not).
  static bool linkTo(const wchar_t* link, const wchar_t* target, bool directory) {
    // The second flag allows links without administrator rights where Windows is in developer
    // mode.
    const DWORD flags = (directory ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0) |
                        SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE;
    WIN32_FIND_DATAW found;
    if (!CreateSymbolicLinkW(link, target, flags)) return false;
    // This finds the link itself and not its target, so a dangling link is found too.
    const HANDLE h = FindFirstFileW(link, &found);
    if (h == INVALID_HANDLE_VALUE) return false;
    FindClose(h);
    return true;
  }
  fs::path dir_, previous_;
  TextFile file_;
};

TEST_F(Files, WhatTakesAName) {
  std::ofstream("plain");
  // Hidden and system files are missing from ordinary listings, yet their names cannot be used for
  // a new file.
  withAttributes(L"hidden", FILE_ATTRIBUTE_HIDDEN);
  withAttributes(L"readonly", FILE_ATTRIBUTE_READONLY);
  withAttributes(L"system", FILE_ATTRIBUTE_SYSTEM);
  fs::create_directory("directory");
  EXPECT_TRUE(logNameTaken("plain"));
  EXPECT_TRUE(logNameTaken("PLAIN")) << "names are the same whatever their case";
  EXPECT_TRUE(logNameTaken("hidden"));
  EXPECT_TRUE(logNameTaken("readonly"));
  EXPECT_TRUE(logNameTaken("system"));
  EXPECT_FALSE(logNameTaken("directory"));
  EXPECT_FALSE(logNameTaken("absent"));
}

TEST_F(Files, LinksTakeTheirNames) {
  fs::create_directory("directory");
  if (!linkTo(L"dangling", L"nowhere", false) || !linkTo(L"to-directory", L"directory", true)) {
    GTEST_SKIP() << "this system lets the test make no symbolic links";
  }
  EXPECT_TRUE(logNameTaken("dangling"));
  EXPECT_TRUE(logNameTaken("to-directory"));
  // Any error will do here; what matters is that no file appears at the target.
  EXPECT_NE(fileCreate(file_, "dangling").error, 0);
  EXPECT_FALSE(fs::exists("nowhere")) << "nothing is made behind a link";
}

TEST_F(Files, ListingFindsTheSameTakenNames) {
  std::ofstream("log.1");
  // Found although the prefix is in small letters, and listed as "log.2": names come back in lower
  // case.
  std::ofstream("LOG.2");
  withAttributes(L"log.hidden", FILE_ATTRIBUTE_HIDDEN);
  fs::create_directory("log.dir");
  std::ofstream("other");
  // The prefix includes the dot, so this does not match.
  std::ofstream("logbook");
  std::vector<std::string> names;
  ASSERT_TRUE(listTakenNames("log.", names));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"log.1", "log.2", "log.hidden"}));
  for (const std::string& n : names) EXPECT_TRUE(logNameTaken(n)) << n;
}

TEST_F(Files, ListingAnEmptyFolderFindsNothing) {
  std::vector<std::string> names;
  // Finding nothing is a success with an empty list, not a failure to list.
  EXPECT_TRUE(listTakenNames("log.", names));
  EXPECT_TRUE(names.empty());
}

TEST_F(Files, CreatesOnlyANewFile) {
  std::ofstream("taken") << "keep me";
  fs::create_directory("directory");
  EXPECT_EQ(fileCreate(file_, "taken").error, ERROR_FILE_EXISTS);
  // The same file under another case, so it must be refused and keep its contents.
  EXPECT_EQ(fileCreate(file_, "TAKEN").error, ERROR_FILE_EXISTS);
  EXPECT_EQ(contents("taken"), "keep me");
  EXPECT_NE(fileCreate(file_, "directory").error, 0);
  EXPECT_TRUE(fs::is_directory("directory"));
}

TEST_F(Files, WritesGoOutOnFlushAndClose) {
  ASSERT_TRUE(succeeded(fileCreate(file_, "log")));
  ASSERT_TRUE(succeeded(fileWrite(file_, "TY> abc\r\n")));
  // The file is still open for writing here, so it must have been opened in a way that lets others
  // read it.
  EXPECT_EQ(contents("log"), "") << "buffered";
  ASSERT_TRUE(succeeded(fileFlush(file_)));
  EXPECT_EQ(contents("log"), "TY> abc\r\n") << "read while the program still writes it";
  // Text mode would turn the lone LF into CR LF.
  ASSERT_TRUE(succeeded(fileWrite(file_, "JA> \x8f\x92\n")));
  ASSERT_TRUE(succeeded(fileClose(file_)));
  EXPECT_EQ(contents("log"), "TY> abc\r\nJA> \x8f\x92\n") << "bytes as given, no text mode";
}

TEST_F(Files, MoreThanTheBufferArrivesWhole) {
  ASSERT_TRUE(succeeded(fileCreate(file_, "log")));
  std::string expected;
  // Together far more than one line's worth: 208,890 bytes, which must arrive in order and without
  // gaps.
  for (int i = 0; i < 20000; ++i) {
    const std::string line = "JA> " + std::to_string(i) + "\r\n";
    ASSERT_TRUE(succeeded(fileWrite(file_, line)));
    expected += line;
  }
  ASSERT_TRUE(succeeded(fileClose(file_)));
  EXPECT_EQ(contents("log"), expected);
}

TEST_F(Files, AFolderThatIsGoneReportsTheError) {
  const fs::path gone = dir_ / "gone";
  fs::create_directory(gone);
  fs::current_path(gone);
  // The folder must not be the current one when it is removed.
  fs::current_path(dir_);
  fs::remove(gone);
  // The missing part is the folder, not the last name, hence path and not file not found.
  EXPECT_EQ(fileCreate(file_, "gone\\log").error, ERROR_PATH_NOT_FOUND);
}

}  // namespace
