// The system's error texts, as the reports carry them. In which language
// is tried in the end-to-end tests, under a Polish locale.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/process.h"

namespace {

// The report's line: no control characters, nothing but whole UTF-8
// characters, no full stop at the end.
bool oneLine(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < ' ' || c == 0x7F) return false;
  }
  return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), int(text.size()), nullptr,
                             0) > 0;
}

TEST(ErrorDescription, TheSystemsTextInUtf8OnOneLine) {
  for (const int error : {ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_FILE_EXISTS,
                          ERROR_NO_DATA, ERROR_DISK_FULL, ERROR_INVALID_HANDLE}) {
    const std::string text(errorDescription(error));
    EXPECT_FALSE(text.empty()) << error;
    EXPECT_TRUE(oneLine(text)) << error << ": " << text;
    EXPECT_NE(text.back(), '.') << text;
  }
}

// No English word in a Polish report.
TEST(ErrorDescription, ANumberTheSystemDoesNotKnowInTheUsersLanguage) {
  EXPECT_EQ(errorDescription(0x2FFFFFFF), userSpeaksPolish() ? "Błąd 805306367 (brak opisu)"
                                                             : "Error 805306367 (no description)");
}

}  // namespace
