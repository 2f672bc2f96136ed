#include <windows.h>

#include <string>

#include "platform/process.h"

namespace {

// The program's reports are Mazovia text and its log reader's are UTF-8:
// ASCII is what both can carry. The English text is asked for first; a
// system without it gives its own language, and what is not ASCII in it
// goes.
std::string asciiOnly(const wchar_t* text) {
  std::string ascii;
  for (; *text != L'\0'; ++text) {
    if (*text >= L' ' && *text < 127) ascii += char(*text);
    if (*text == L'\r' || *text == L'\n') ascii += ' ';
  }
  // Without the full stop and the line end, as the POSIX texts read.
  while (!ascii.empty() && (ascii.back() == ' ' || ascii.back() == '.')) ascii.pop_back();
  return ascii;
}

std::string describe(DWORD error) {
  constexpr DWORD kFlags =
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
  wchar_t text[512];
  for (const DWORD language : {DWORD(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)), DWORD{0}}) {
    if (FormatMessageW(kFlags, nullptr, error, language, text, DWORD(std::size(text)), nullptr) !=
        0) {
      std::string ascii = asciiOnly(text);
      if (!ascii.empty()) return ascii;
    }
  }
  return "Error " + std::to_string(error);
}

}  // namespace

std::string_view errorDescription(int error) {
  static std::string text;  // the caller reads it before asking again
  text = describe(DWORD(error));
  return text;
}

// The console's close, log-off and shutdown events end the program as
// Windows ends a console program on them.
void endBySignal(int) {
  ExitProcess(DWORD(STATUS_CONTROL_C_EXIT));
}
