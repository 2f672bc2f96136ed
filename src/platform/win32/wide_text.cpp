/*
 * Carries text out to Windows handles: writeText picks UTF-16 for a console, and otherwise bytes
 * in the code page that textCodePage names, with each LF made CR LF. UTF-16 is also the middle
 * form, so UTF-8 bound for another code page passes through fromUtf8 and then toCodePage. Both
 * ways of writing end in writeAll, which repeats the system call until the text is gone. The code
 * page for pipes is settled at the first pipe asked about and kept.
 */
#include "platform/win32/wide_text.h"

#include <algorithm>
#include <climits>

#include "text/mazovia.h"

namespace wide_text {
namespace {

// Writes the whole text in pieces, with WriteFile or WriteConsoleW.
template <typename Character, typename Write>
DWORD writeAll(std::basic_string_view<Character> text, Write write) {
  while (!text.empty()) {
    DWORD written = 0;
    if (!write(text.data(), DWORD(std::min(text.size(), kLargestPiece)), &written)) {
      return GetLastError();
    }
    // A call that succeeds but takes nothing would otherwise repeat forever.
    if (written == 0) return ERROR_WRITE_FAULT;
    text.remove_prefix(written);
  }
  return 0;
}

bool holdsPolishLetters(UINT codePage) {
  // UTF-8 must leave here: WideCharToMultiByte refuses the usedDefault pointer for it.
  if (codePage == CP_UTF8) return true;
  static constexpr std::wstring_view kLetters = L"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
  char bytes[4 * kLetters.size()];
  BOOL usedDefault = FALSE;
  // Best-fit mapping is off, so that a page without ą reports a default character instead of
  // quietly giving a plain a.
  const int length =
      WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, kLetters.data(), int(kLetters.size()),
                          bytes, int(sizeof bytes), nullptr, &usedDefault);
  return length > 0 && !usedDefault;
}

}  // namespace

std::wstring fromCodePage(std::string_view bytes, UINT codePage) {
  if (bytes.empty()) return {};
  const int size = int(std::min<std::size_t>(bytes.size(), INT_MAX));
  // The first call only measures and the second fills. A failed measure gives 0, and so an empty
  // string.
  const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
  std::wstring wide(std::size_t(std::max(length, 0)), L'\0');
  if (length > 0) MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), length);
  return wide;
}

std::string toCodePage(std::wstring_view wide, UINT codePage) {
  if (wide.empty()) return {};
  const int size = int(std::min<std::size_t>(wide.size(), INT_MAX));
  const int length =
      WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string bytes(std::size_t(std::max(length, 0)), '\0');
  if (length > 0) {
    WideCharToMultiByte(codePage, 0, wide.data(), size, bytes.data(), length, nullptr, nullptr);
  }
  return bytes;
}

void appendMazovia(std::wstring& out, std::string_view mazovia) {
  for (const char c : mazovia) {
    const auto byte = static_cast<unsigned char>(c);
    // Every code point of the code page is in the Basic Multilingual Plane.
    out += mazovia::isControl(byte) ? L'\xFFFD' : wchar_t(mazovia::codePointOf(byte));
  }
}

HANDLE standardHandle(DWORD which) {
  const HANDLE h = GetStdHandle(which);
  return h == nullptr ? INVALID_HANDLE_VALUE : h;
}

bool isConsole(HANDLE handle) {
  // GetConsoleMode succeeds only on a console handle; the mode itself is not used.
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

HANDLE openConsole(const wchar_t* name) {
  return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, OPEN_EXISTING, 0, nullptr);
}

DWORD writeBytes(HANDLE handle, std::string_view bytes) {
  return writeAll(bytes, [handle](const char* data, DWORD size, DWORD* written) {
    return WriteFile(handle, data, size, written, nullptr);
  });
}

DWORD writeConsole(HANDLE handle, std::wstring_view text) {
  return writeAll(text, [handle](const wchar_t* data, DWORD size, DWORD* written) {
    return WriteConsoleW(handle, data, size, written, nullptr);
  });
}

UINT textCodePage(HANDLE handle) {
  if (GetFileType(handle) != FILE_TYPE_PIPE) return CP_UTF8;
  // The console's code page is the console's for the whole run.
  static const UINT console = [] {
    const UINT codePage = GetConsoleOutputCP();
    return codePage != 0 && holdsPolishLetters(codePage) ? codePage : UINT(CP_UTF8);
  }();
  return console;
}

DWORD writeText(HANDLE handle, std::string_view utf8) {
  // The console gets its line ends as they are; CR is added only on the path below.
  if (isConsole(handle)) return writeConsole(handle, fromUtf8(utf8));
  const UINT codePage = textCodePage(handle);
  const std::string converted =
      codePage == CP_UTF8 ? std::string() : toCodePage(fromUtf8(utf8), codePage);
  const std::string_view text = codePage == CP_UTF8 ? utf8 : std::string_view(converted);
  // The text has no CR of its own: a line end is LF alone until here.
  std::string lines;
  // Room for one line end in every 16 bytes: 160 bytes reserve 170. More line ends only make the
  // string grow.
  lines.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    if (c == '\n') lines += '\r';
    lines += c;
  }
  return writeBytes(handle, lines);
}

}  // namespace wide_text
