// Files read and never written, and the standard streams, on Windows. The
// descriptor holds the file's handle (wide_text.h says why it fits).
#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/read_only_file.h"
#include "platform/win32/wide_text.h"
#include "text/utf8.h"

namespace {

// A console shows UTF-16, and a pipe may take the console's code page: a
// character cut in two between two writes waits for the rest.
struct ConsoleStream {
  std::string held;
};

DWORD writeStream(DWORD which, ConsoleStream& stream, std::string_view bytes) {
  const HANDLE h = wide_text::standardHandle(which);
  if (!wide_text::isConsole(h) && wide_text::textCodePage(h) == CP_UTF8) {
    return wide_text::writeText(h, bytes);
  }
  std::string text = stream.held + std::string(bytes);
  std::size_t whole = text.size();
  // Back to the start of the last character; keep it if its bytes are not all in.
  std::size_t start = whole;
  while (start > 0 && utf8::continuesCharacter(text[start - 1])) --start;
  if (start > 0) {
    const auto lead = static_cast<unsigned char>(text[start - 1]);
    const std::size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (whole - (start - 1) < need) whole = start - 1;
  }
  stream.held = text.substr(whole);
  return wide_text::writeText(h, std::string_view(text).substr(0, whole));
}

ConsoleStream output;
ConsoleStream error;

}  // namespace

PathKind pathKind(std::string_view path) {
  const DWORD attributes = GetFileAttributesW(wide_text::fromUtf8(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD e = GetLastError();
    const bool nothing = e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND ||
                         e == ERROR_INVALID_NAME || e == ERROR_BAD_NETPATH;
    return nothing ? PathKind::Nothing : PathKind::Other;
  }
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? PathKind::Folder : PathKind::Other;
}

IoResult readOnlyOpen(ReadOnlyFile& file, std::string_view path) {
  const std::wstring name = wide_text::fromUtf8(path);
  // Others may go on writing the file, as the program does with its log.
  const HANDLE h = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return {int(GetLastError()), 0};
  // A pipe or a device (CON, a named pipe) is not a file to read to its end.
  if (GetFileType(h) != FILE_TYPE_DISK) {
    CloseHandle(h);
    return {kNotAFile, 0};
  }
  file = {wide_text::descriptorOf(h), true};
  return {};
}

ReadOnlyFile standardInput() {
  return {wide_text::descriptorOf(wide_text::standardHandle(STD_INPUT_HANDLE)), false};
}

ReadPiece readOnlyRead(ReadOnlyFile& file, char* buffer, std::size_t capacity) {
  DWORD got = 0;
  const auto size = DWORD(std::min(capacity, wide_text::kLargestPiece));
  if (ReadFile(wide_text::handleOf(file.descriptor), buffer, size, &got, nullptr)) return {{}, got};
  const DWORD e = GetLastError();
  // The end of a pipe, as Windows reports it.
  if (e == ERROR_BROKEN_PIPE || e == ERROR_HANDLE_EOF) return {{}, 0};
  return {{int(e), 0}, 0};
}

void readOnlyClose(ReadOnlyFile& file) {
  if (file.owned) CloseHandle(wide_text::handleOf(file.descriptor));
  file = {};
}

IoResult writeStandardOutput(std::string_view bytes) {
  const DWORD e = writeStream(STD_OUTPUT_HANDLE, output, bytes);
  return {int(e), 0};
}

void writeStandardError(std::string_view bytes) {
  (void)writeStream(STD_ERROR_HANDLE, error, bytes);
}
