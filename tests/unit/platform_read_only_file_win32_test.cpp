// The real read-only file layer on Windows, in a scratch folder.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/read_only_file.h"

namespace {

namespace fs = std::filesystem;

// Checks the read-only file layer on Windows, in a scratch folder named after the process. Files
// are opened by full path, read piece by piece until a read gives 0 bytes, and closed; the tests
// also cover logs held open by a writer, UTF-8 names and standard input.
class ReadOnly : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("trelomat-read-" + std::to_string(GetCurrentProcessId()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

// Gathers the pieces until an empty or failed read. A failure is recorded and ends the loop, so it
// cannot run forever.
std::string readAll(ReadOnlyFile& file, std::size_t pieceSize) {
  std::string all;
  std::string piece(pieceSize, '\0');
  for (;;) {
    const ReadPiece r = readOnlyRead(file, piece.data(), piece.size());
    EXPECT_TRUE(succeeded(r.io)) << r.io.error;
    if (!succeeded(r.io) || r.size == 0) return all;
    all.append(piece, 0, r.size);
  }
}

TEST_F(ReadOnly, ReadsAFileInPiecesAndLeavesItAsItWas) {
  const std::string log = "TY> a\r\nJA> b\r\n";
  std::ofstream(path("log"), std::ios::binary) << log;
  const auto before = fs::last_write_time(path("log"));
  ReadOnlyFile file;
  ASSERT_TRUE(succeeded(readOnlyOpen(file, path("log"))));
  EXPECT_EQ(readAll(file, 3), log);
  DWORD written = 0;
  // The descriptor holds the handle as a number; turned back, it lets the test try a write past
  // the layer.
  EXPECT_FALSE(WriteFile(LongToHandle(file.descriptor), "x", 1, &written, nullptr))
      << "the handle is not open for writing";
  readOnlyClose(file);
  EXPECT_EQ(file.descriptor, -1);
  EXPECT_EQ(fs::file_size(path("log")), log.size());
  EXPECT_EQ(fs::last_write_time(path("log")), before);
}

TEST_F(ReadOnly, ReadsALogThatIsStillBeingWritten) {
  // The writer shares the file for reading only and stays open. readOnlyOpen succeeds only if it
  // in turn allows others to write.
  const HANDLE writer = CreateFileW((dir_ / "log").c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(writer, "TY> a\r\n", 7, &written, nullptr));
  ReadOnlyFile file;
  ASSERT_TRUE(succeeded(readOnlyOpen(file, path("log"))));
  EXPECT_EQ(readAll(file, 100), "TY> a\r\n");
  readOnlyClose(file);
  CloseHandle(writer);
}

TEST_F(ReadOnly, ReportsWhyAFileCannotBeRead) {
  ReadOnlyFile file;
  EXPECT_EQ(readOnlyOpen(file, path("absent")).error, ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(fs::exists(path("absent"))) << "opening creates nothing";
  fs::create_directory(path("directory"));
  // Windows refuses a folder at the opening already, so there is nothing to read or close.
  EXPECT_EQ(readOnlyOpen(file, path("directory")).error, ERROR_ACCESS_DENIED);
}

TEST_F(ReadOnly, NamesInUtf8) {
  // Made under its wide name and opened below by the UTF-8 bytes of the same letters, so the layer
  // must convert the path from UTF-8.
  std::ofstream(dir_ / L"\u017c\u00f3\u0142w", std::ios::binary) << "x";
  ReadOnlyFile file;
  ASSERT_TRUE(succeeded(readOnlyOpen(file, dir_.string() + "\\\xc5\xbc\xc3\xb3\xc5\x82w")));
  EXPECT_EQ(readAll(file, 10), "x");
  readOnlyClose(file);
}

TEST_F(ReadOnly, StandardInputIsNotClosed) {
  ReadOnlyFile in = standardInput();
  const HANDLE before = GetStdHandle(STD_INPUT_HANDLE);
  readOnlyClose(in);
  EXPECT_EQ(GetStdHandle(STD_INPUT_HANDLE), before);
  // A process may have no standard input; then there is no handle to ask about.
  if (before != nullptr && before != INVALID_HANDLE_VALUE) {
    DWORD flags = 0;
    // Asking succeeds only for an open handle.
    EXPECT_TRUE(GetHandleInformation(before, &flags)) << "standard input is still open";
  }
}

}  // namespace
