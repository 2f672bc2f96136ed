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
    if (written == 0) return ERROR_WRITE_FAULT;
    text.remove_prefix(written);
  }
  return 0;
}

}  // namespace

std::wstring fromUtf8(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = int(std::min<std::size_t>(utf8.size(), INT_MAX));
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(std::size_t(std::max(length, 0)), L'\0');
  if (length > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string toUtf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = int(std::min<std::size_t>(wide.size(), INT_MAX));
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(std::size_t(std::max(length, 0)), '\0');
  if (length > 0) {
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  }
  return utf8;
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
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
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

}  // namespace wide_text
