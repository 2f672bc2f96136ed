// The read-only files of read_only_file.h, on the real system: read in
// pieces and left as they were, the reasons a file cannot be read, and
// standard input left open.
#include <gtest/gtest.h>

#include <string>

#include "fakes/log_format.h"
#include "platform/read_only_file.h"
#include "system.h"

namespace {

// Drives the read-only file functions on real files inside a scratch folder that is entered before
// each test and left after it. Files are made and read back with the helpers of system.h, so what
// the functions report is compared with the system's own view, and the expected error numbers come
// from kSystem.
class ReadOnly : public ::testing::Test {
 protected:
  void SetUp() override { enterScratchFolder(); }
  void TearDown() override { leaveScratchFolder(); }
};

// Success with a size of 0 marks the end of the file. A failed read also ends the loop, after the
// expectation has recorded it, so a persistent error cannot keep it running.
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
  const std::string log = log_format::logOf({"TY> a", "JA> \x8f\x92"});
  makeFile("log", log);
  ReadOnlyFile file;
  ASSERT_TRUE(succeeded(readOnlyOpen(file, scratchPath("log"))));
  // Pieces of 3 bytes are shorter than a line, so the log matches only if each read goes on where
  // the last one stopped.
  EXPECT_EQ(readAll(file, 3), log);
  EXPECT_FALSE(writableThrough(file));
  readOnlyClose(file);
  EXPECT_EQ(file.descriptor, -1);
  EXPECT_EQ(contentsOf("log"), log);
}

TEST_F(ReadOnly, NamesAreUtf8) {
  makeFile("\xc5\xbc\xc3\xb3\xc5\x82w", "x");
  ReadOnlyFile file;
  ASSERT_TRUE(succeeded(readOnlyOpen(file, scratchPath("\xc5\xbc\xc3\xb3\xc5\x82w"))));
  EXPECT_EQ(readAll(file, 10), "x");
  readOnlyClose(file);
}

TEST_F(ReadOnly, ReportsWhyAFileCannotBeRead) {
  ReadOnlyFile file;
  EXPECT_EQ(readOnlyOpen(file, scratchPath("absent")).error, kSystem.noSuchFile);
  EXPECT_FALSE(exists("absent")) << "opening creates nothing";
  makeFolder("folder");
  IoResult r = readOnlyOpen(file, scratchPath("folder"));
  // Whichever step fails supplies the error; only a file that did open is closed here.
  if (succeeded(r)) {
    char buffer[16];
    r = readOnlyRead(file, buffer, sizeof buffer).io;
    readOnlyClose(file);
  }
  EXPECT_EQ(r.error, kSystem.readingAFolder) << "at the open or at the first read";
}

// A named pipe would hold its opening until a writer comes, and both it
// and a device would hold a read: neither is taken for a file.
TEST_F(ReadOnly, WhatIsNoFileIsLetGoWithoutAWait) {
  ReadOnlyFile file;
  EXPECT_EQ(readOnlyOpen(file, madeNotAFile()).error, kNotAFile);
  EXPECT_EQ(file.descriptor, -1);
}

TEST_F(ReadOnly, StandardInputIsNotClosed) {
  ReadOnlyFile in = standardInput();
  readOnlyClose(in);
  EXPECT_TRUE(standardInputStillOpen());
}

}  // namespace
