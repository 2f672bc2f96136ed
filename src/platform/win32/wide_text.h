// Windows' wide text, its handles and its standard streams: what the
// console, the files and the log reader share. Consoles take UTF-16 through
// WriteConsoleW; pipes and files take bytes.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace wide_text {

// The most one call to ReadFile, WriteFile or WriteConsoleW is given: they
// count in a DWORD, and a console takes less than that comfortably.
inline constexpr std::size_t kLargestPiece = 1 << 20;

// A file's handle in the int that the platform's file records keep: Windows
// keeps handles to 32 significant bits, so that they pass between 32- and
// 64-bit programs, and HandleToLong and LongToHandle are made for this.
inline HANDLE handleOf(int descriptor) {
  return LongToHandle(descriptor);
}
inline int descriptorOf(HANDLE handle) {
  return HandleToLong(handle);
}

// Text in a code page to and from UTF-16; what the code page cannot hold
// goes as Windows replaces it.
std::wstring fromCodePage(std::string_view bytes, UINT codePage);
std::string toCodePage(std::wstring_view wide, UINT codePage);

inline std::wstring fromUtf8(std::string_view utf8) {
  return fromCodePage(utf8, CP_UTF8);
}
inline std::string toUtf8(std::wstring_view wide) {
  return toCodePage(wide, CP_UTF8);
}

// The UTF-16 form of Mazovia text. Control bytes come out as U+FFFD, as in
// UTF-8, so that text from outside can never steer the console.
void appendMazovia(std::wstring& out, std::string_view mazovia);

// A standard handle that is there: GetStdHandle gives null to a process
// started without one.
HANDLE standardHandle(DWORD which);

bool isConsole(HANDLE handle);

// The console itself, "CONIN$" or "CONOUT$", whatever the standard handles
// are; INVALID_HANDLE_VALUE without a console.
HANDLE openConsole(const wchar_t* name);

// 0, or the system's error number. A console is written in UTF-16, all else
// gets the bytes.
DWORD writeBytes(HANDLE handle, std::string_view bytes);
DWORD writeConsole(HANDLE handle, std::wstring_view text);

// The code page of text for a handle that is not a console: for a pipe,
// the console's output code page when the program has a console and that
// code page holds the Polish letters (852, 1250, 65001, ...), so that a
// program that shows what it reads at the console (more, findstr) shows
// them; otherwise, and for a file, UTF-8.
UINT textCodePage(HANDLE handle);

// Writes UTF-8 text, whole characters, as the handle takes text: UTF-16 to
// a console, bytes in textCodePage to anything else, where each line ends
// in CR LF as Windows' text files do.
DWORD writeText(HANDLE handle, std::string_view utf8);

}  // namespace wide_text
