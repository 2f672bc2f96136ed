#include <windows.h>

#include <string>

#include "platform/process.h"
#include "platform/win32/wide_text.h"
#include "text/filled_in.h"

namespace {

// Windows' text for an error, in the user's language where Windows has it,
// on one line and without its full stop, as the POSIX texts read.
std::string oneLine(const wchar_t* text) {
  std::wstring line;
  for (; *text != L'\0'; ++text) {
    if (*text == L'\r' || *text == L'\n') {
      line += L' ';
    } else if (*text >= L' ' && *text != 0x7F) {
      line += *text;
    }
  }
  while (!line.empty() && (line.back() == L' ' || line.back() == L'.')) line.pop_back();
  return wide_text::toUtf8(line);
}

std::string describe(DWORD error) {
  constexpr DWORD kFlags =
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
  wchar_t text[512];
  // Language 0: the thread's, the user's, the system's, then English.
  if (FormatMessageW(kFlags, nullptr, error, 0, text, DWORD(std::size(text)), nullptr) != 0) {
    std::string line = oneLine(text);
    if (!line.empty()) return line;
  }
  // In the user's language, as Windows' own texts would have been.
  const char* const words = userSpeaksPolish() ? "Błąd @ (brak opisu)" : "Error @ (no description)";
  return filledIn(words, {std::to_string(error)});
}

}  // namespace

std::string_view errorDescription(int error) {
  static std::string text;  // the caller reads it before asking again
  text = describe(DWORD(error));
  return text;
}

bool userSpeaksPolish() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_POLISH;
}

// The console's close, log-off and shutdown events end the program as
// Windows ends a console program on them.
void endBySignal(int) {
  ExitProcess(DWORD(STATUS_CONTROL_C_EXIT));
}

SystemKind systemKind() {
  return SystemKind::Windows;
}
