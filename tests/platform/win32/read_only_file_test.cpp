// What only Windows' read-only files have: a log read while the program
// that writes it holds it open, which Windows allows only by the sharing
// both sides ask for.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "fakes/log_format.h"
#include "platform/read_only_file.h"
#include "platform/win32/wide_text.h"
#include "system.h"

namespace {

class WindowsReadOnly : public ::testing::Test {
 protected:
  void SetUp() override { enterScratchFolder(); }
  void TearDown() override { leaveScratchFolder(); }
};

TEST_F(WindowsReadOnly, ReadsALogThatIsStillBeingWritten) {
  const HANDLE writer =
      CreateFileW(wide_text::fromUtf8(scratchPath("log")).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                  nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  const std::string log = log_format::line("TY> a");
  ASSERT_TRUE(WriteFile(writer, log.data(), DWORD(log.size()), &written, nullptr));
  ReadOnlyFile file;
  ASSERT_TRUE(succeeded(readOnlyOpen(file, scratchPath("log"))));
  char buffer[100];
  const ReadPiece r = readOnlyRead(file, buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer, r.size), log);
  readOnlyClose(file);
  CloseHandle(writer);
}

// Windows reports the end of a pipe as ERROR_BROKEN_PIPE; the log reader
// takes it for the end of its input.
TEST_F(WindowsReadOnly, TheEndOfARealPipeIsTheEndOfTheInput) {
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, nullptr, 0));
  DWORD written = 0;
  const std::string log = log_format::line("TY> a");
  WriteFile(writeEnd, log.data(), DWORD(log.size()), &written, nullptr);
  CloseHandle(writeEnd);
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  SetStdHandle(STD_INPUT_HANDLE, readEnd);
  ReadOnlyFile file = standardInput();
  char buffer[100];
  EXPECT_EQ(readOnlyRead(file, buffer, sizeof buffer).size, log.size());
  const ReadPiece end = readOnlyRead(file, buffer, sizeof buffer);
  EXPECT_TRUE(succeeded(end.io)) << end.io.error;
  EXPECT_EQ(end.size, 0u);
  readOnlyClose(file);
  SetStdHandle(STD_INPUT_HANDLE, input);
  CloseHandle(readEnd);
}

}  // namespace
