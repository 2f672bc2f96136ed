// The real read-only file layer, in a scratch directory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/read_only_file.h"

namespace {

namespace fs = std::filesystem;

// Reads real files through readOnlyOpen, readOnlyRead and readOnlyClose and checks that reading
// changes nothing. Tests use full paths into a scratch directory, so the current one stays as it
// is. A read of size 0 marks the end of the file.
class ReadOnly : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/trelomat-read-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

std::string readAll(ReadOnlyFile& file, std::size_t pieceSize) {
  std::string all;
  std::string piece(pieceSize, '\0');
  for (;;) {
    const ReadPiece r = readOnlyRead(file, piece.data(), piece.size());
    EXPECT_TRUE(succeeded(r.io)) << r.io.error;
    // A failed read also ends the loop, which would otherwise never finish.
    if (!succeeded(r.io) || r.size == 0) return all;
    // Only r.size bytes are new; behind them the buffer still holds the piece before.
    all.append(piece, 0, r.size);
  }
}

TEST_F(ReadOnly, ReadsAFileInPiecesAndLeavesItAsItWas) {
  const std::string log = "TY> a\r\nJA> b\r\n";
  std::ofstream(path("log"), std::ios::binary) << log;
  const auto before = fs::last_write_time(path("log"));
  ReadOnlyFile file;
  ASSERT_TRUE(succeeded(readOnlyOpen(file, path("log"))));
  // 14 bytes in threes: the last piece has only 2, then comes the empty one.
  EXPECT_EQ(readAll(file, 3), log);
  EXPECT_EQ(write(file.descriptor, "x", 1), -1) << "the descriptor is not open for writing";
  EXPECT_EQ(errno, EBADF);
  readOnlyClose(file);
  EXPECT_EQ(file.descriptor, -1);
  EXPECT_EQ(fs::file_size(path("log")), log.size());
  EXPECT_EQ(fs::last_write_time(path("log")), before);
}

TEST_F(ReadOnly, ReportsWhyAFileCannotBeRead) {
  ReadOnlyFile file;
  EXPECT_EQ(readOnlyOpen(file, path("absent")).error, ENOENT);
  EXPECT_FALSE(fs::exists(path("absent"))) << "opening creates nothing";
  fs::create_directory(path("directory"));
  // POSIX lets a directory be opened for reading, so the error comes only with the first read.
  ASSERT_TRUE(succeeded(readOnlyOpen(file, path("directory"))));
  char buffer[16];
  EXPECT_EQ(readOnlyRead(file, buffer, sizeof buffer).io.error, EISDIR);
  readOnlyClose(file);
}

TEST_F(ReadOnly, StandardInputIsNotClosed) {
  struct stat info {};
  // Run with standard input closed, the lowest free number is 0.
  if (fstat(STDIN_FILENO, &info) != 0) {
    // open gives the lowest free number, so /dev/null becomes standard input.
    ASSERT_EQ(open("/dev/null", O_RDONLY), STDIN_FILENO);
  }
  ReadOnlyFile in = standardInput();
  EXPECT_EQ(in.descriptor, STDIN_FILENO);
  readOnlyClose(in);
  // fstat fails on a closed descriptor, so success shows that readOnlyClose left it open.
  EXPECT_EQ(fstat(STDIN_FILENO, &info), 0) << "standard input is still open";
}

}  // namespace
