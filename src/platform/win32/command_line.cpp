// The command line as Windows programs take it: cmd and PowerShell hand
// patterns such as bajdak.* to the program as they were typed.
#include <windows.h>

#include <algorithm>
#include <string_view>

#include "platform/command_line.h"
#include "platform/win32/wide_text.h"

namespace {

bool isPattern(std::string_view argument) {
  return argument.find_first_of("*?") != std::string_view::npos;
}

// The folder before the name, as given, which each name found keeps.
std::string_view folderOf(std::string_view pattern) {
  const std::size_t end = pattern.find_last_of("\\/:");
  return end == std::string_view::npos ? std::string_view() : pattern.substr(0, end + 1);
}

// A pattern stands for the files it matches, not for folders, in the order
// of their names whatever their case, as Explorer lists them.
void expand(const std::string& pattern, std::vector<std::string>& arguments) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileExW(wide_text::fromUtf8(pattern).c_str(), FindExInfoBasic,
                                         &found, FindExSearchNameMatch, nullptr, 0);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        names.emplace_back(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  if (names.empty()) {
    arguments.push_back(pattern);
    return;
  }
  std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), int(a.size()), b.c_str(), int(b.size()), TRUE) ==
           CSTR_LESS_THAN;
  });
  for (const std::wstring& name : names) {
    arguments.push_back(std::string(folderOf(pattern)) + wide_text::toUtf8(name));
  }
}

}  // namespace

std::vector<std::string> commandArguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "/?") {
      arguments.push_back("--help");
    } else if (isPattern(argument) && argument[0] != '-') {
      expand(argument, arguments);
    } else {
      arguments.push_back(argument);
    }
  }
  return arguments;
}
