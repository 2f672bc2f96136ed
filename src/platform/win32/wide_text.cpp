#include "platform/win32/wide_text.h"

#include <algorithm>
#include <climits>

#include "text/mazovia.h"

namespace wide_text {
namespace {

// WriteFile and WriteConsoleW take a DWORD count; a console takes less
// than that comfortably in one call.
constexpr std::size_t kLargestWrite = 1 << 20;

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
  while (!bytes.empty()) {
    DWORD written = 0;
    const auto size = DWORD(std::min(bytes.size(), kLargestWrite));
    if (!WriteFile(handle, bytes.data(), size, &written, nullptr)) return GetLastError();
    if (written == 0) return ERROR_WRITE_FAULT;
    bytes.remove_prefix(written);
  }
  return 0;
}

DWORD writeConsole(HANDLE handle, std::wstring_view text) {
  while (!text.empty()) {
    DWORD written = 0;
    const auto size = DWORD(std::min(text.size(), kLargestWrite));
    if (!WriteConsoleW(handle, text.data(), size, &written, nullptr)) return GetLastError();
    if (written == 0) return ERROR_WRITE_FAULT;
    text.remove_prefix(written);
  }
  return 0;
}

}  // namespace wide_text
