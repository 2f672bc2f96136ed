// with_code_pages IN OUT PROGRAM [ARGS...]: runs a program on this console
// with its input code page IN and its output code page OUT, which chcp can
// only set together, and ends with the program's exit code. The words of
// the program's command line are taken as they are, each in quotes.
#include <windows.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc < 4) return 125;
  if (!SetConsoleCP(UINT(std::atoi(argv[1]))) || !SetConsoleOutputCP(UINT(std::atoi(argv[2])))) {
    return 126;
  }
  std::string commandLine;
  for (int i = 3; i < argc; ++i) commandLine += std::string(i > 3 ? " \"" : "\"") + argv[i] + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &started)) {
    return 127;
  }
  WaitForSingleObject(started.hProcess, INFINITE);
  DWORD code = 127;
  GetExitCodeProcess(started.hProcess, &code);
  return int(code);
}
