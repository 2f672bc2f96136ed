// Text files in the current directory, on Windows. The descriptor holds the
// file's handle (wide_text.h says why it fits).
#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/files.h"
#include "platform/shared/file_output.h"
#include "platform/win32/wide_text.h"

namespace {

// A link (a symbolic link, a junction) counts as taken even when it leads to
// a directory or nowhere; only a real directory does not.
bool attributesTaken(DWORD attributes) {
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
         (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// Windows names are the same whatever their case: a name found is given in
// the lower case in which the program spells its own.
std::string asAsked(const wchar_t* found) {
  std::string name = wide_text::toUtf8(found);
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return name;
}

}  // namespace

std::string currentFolder() {
  const DWORD size = GetCurrentDirectoryW(0, nullptr);
  std::wstring name(size, L'\0');
  const DWORD length = size == 0 ? 0 : GetCurrentDirectoryW(size, name.data());
  name.resize(length < size ? length : 0);
  return wide_text::toUtf8(name);
}

// The folder's own entry tells, as the listing does: GetFileAttributesW may
// follow a link to what it leads to, or find nothing behind it.
bool logNameTaken(std::string_view name) {
  const std::wstring wide = wide_text::fromUtf8(name);
  if (wide.find_first_of(L"*?") != std::wstring::npos) return false;  // a pattern names no file
  WIN32_FIND_DATAW found;
  const HANDLE search =
      FindFirstFileExW(wide.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return attributesTaken(found.dwFileAttributes);
}

bool nameIsFolder(std::string_view name) {
  const DWORD attributes = GetFileAttributesW(wide_text::fromUtf8(name).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !attributesTaken(attributes);
}

bool listTakenNames(std::string_view prefix, std::vector<std::string>& names) {
  const std::wstring pattern = wide_text::fromUtf8(prefix) + L"*";
  WIN32_FIND_DATAW found;
  const HANDLE search =
      FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
  do {
    // The pattern may also match a short 8.3 name: the long one decides.
    std::string name = asAsked(found.cFileName);
    if (name.compare(0, prefix.size(), prefix) == 0 && attributesTaken(found.dwFileAttributes)) {
      names.push_back(std::move(name));
    }
  } while (FindNextFileW(search, &found));
  const bool complete = GetLastError() == ERROR_NO_MORE_FILES;
  FindClose(search);
  return complete;
}

IoResult createNew(TextFile& file, std::string_view name) {
  // CREATE_NEW never opens what exists, a link among them, so nothing is
  // written through one. Others may read the log while it grows. The
  // handle is not inherited by other programs.
  const HANDLE h = CreateFileW(wide_text::fromUtf8(name).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                               nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return {int(GetLastError()), 0};
  file.descriptor = wide_text::descriptorOf(h);
  return {};
}

Written writeSome(TextFile& file, const char* data, std::size_t size) {
  DWORD written = 0;
  const auto piece = DWORD(std::min(size, wide_text::kLargestPiece));
  const BOOL ok = WriteFile(wide_text::handleOf(file.descriptor), data, piece, &written, nullptr);
  if (ok && written > 0) return {written, 0};
  return {written, int(ok ? DWORD(ERROR_DISK_FULL) : GetLastError())};
}

bool cutBackTo(TextFile& file, std::uint64_t size) {
  LARGE_INTEGER length{};
  length.QuadPart = LONGLONG(size);
  return SetFilePointerEx(wide_text::handleOf(file.descriptor), length, nullptr, FILE_BEGIN) &&
         SetEndOfFile(wide_text::handleOf(file.descriptor));
}

IoResult closeOut(TextFile& file) {
  if (!CloseHandle(wide_text::handleOf(file.descriptor))) return {int(GetLastError()), 0};
  return {};
}
