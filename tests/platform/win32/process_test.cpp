// The system's error texts, as the reports carry them.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/process.h"

namespace {

bool plainAscii(std::string_view text) {
  for (const char c : text) {
    if (c < ' ' || c > '~') return false;
  }
  return true;
}

TEST(ErrorDescription, TheSystemsTextInPlainAsciiOnOneLine) {
  for (const int error : {ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_FILE_EXISTS,
                          ERROR_NO_DATA, ERROR_DISK_FULL, ERROR_INVALID_HANDLE}) {
    const std::string text(errorDescription(error));
    EXPECT_FALSE(text.empty()) << error;
    EXPECT_TRUE(plainAscii(text)) << error << ": " << text;
    EXPECT_NE(text.back(), '.') << text;
  }
}

TEST(ErrorDescription, ANumberTheSystemDoesNotKnow) {
  EXPECT_EQ(errorDescription(0x2FFFFFFF), "Error 805306367");
}

}  // namespace
