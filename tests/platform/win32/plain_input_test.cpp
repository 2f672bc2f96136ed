// The console's plain input from a real Windows pipe, whose end Windows
// reports as a failure, ERROR_BROKEN_PIPE, and not as a read of nothing.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"

namespace {

// A pipe that held `text` and whose writer has gone.
HANDLE pipeThatHeld(std::string_view text) {
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  EXPECT_TRUE(CreatePipe(&readEnd, &writeEnd, nullptr, 0));
  DWORD written = 0;
  WriteFile(writeEnd, text.data(), DWORD(text.size()), &written, nullptr);
  CloseHandle(writeEnd);
  return readEnd;
}

TEST(PlainInput, TheSystemEndsAPipeWithAnError) {
  const HANDLE pipe = pipeThatHeld("");
  char byte = 0;
  DWORD got = 0;
  EXPECT_FALSE(ReadFile(pipe, &byte, 1, &got, nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_BROKEN_PIPE));
  CloseHandle(pipe);
}

// The one test here that opens the console: its input is the pipe, its
// output goes nowhere.
TEST(PlainInput, TheEndOfARealPipeEndsTheInputQuietly) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  const HANDLE pipe = pipeThatHeld("xyzzy\nostatni");
  const HANDLE nowhere = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
  SetStdHandle(STD_INPUT_HANDLE, pipe);
  SetStdHandle(STD_OUTPUT_HANDLE, nowhere);
  consoleOpen();
  ShortString line;
  ASSERT_EQ(consoleReadLine(line).status, LineStatus::Line);
  EXPECT_EQ(view(line), "xyzzy");
  ASSERT_EQ(consoleReadLine(line).status, LineStatus::Line) << "the end of the pipe is no failure";
  EXPECT_EQ(view(line), "ostatni");
  const LineRead end = consoleReadLine(line);
  EXPECT_EQ(end.status, LineStatus::EndOfInput);
  EXPECT_EQ(end.io.error, 0);
  EXPECT_TRUE(succeeded(consoleClose()));
  SetStdHandle(STD_INPUT_HANDLE, input);
  SetStdHandle(STD_OUTPUT_HANDLE, output);
  CloseHandle(pipe);
  CloseHandle(nowhere);
}

}  // namespace
