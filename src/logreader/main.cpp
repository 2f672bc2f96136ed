// trelomat-log: shows trelomat's conversation logs, Mazovia text with CR LF
// line ends, in the terminal's UTF-8. It only ever reads them.
#include <string>
#include <string_view>
#include <vector>

#include "logreader/log_text.h"
#include "platform/command_line.h"
#include "platform/process.h"
#include "platform/read_only_file.h"

namespace {

constexpr std::string_view kUsage = "usage: trelomat-log [--help] FILE...\n";
constexpr std::string_view kHelp =
    "Prints trelomat's conversation logs (bajdak.001 and so on) as UTF-8 text,\n"
    "one line for each line of the log. A FILE of - is the standard input.\n";

enum Exit { kAllRead = 0, kSomeFailed = 1, kBadUsage = 2 };

// A name as given, with control characters made harmless for the terminal.
std::string shown(std::string_view name) {
  std::string s(name);
  for (char& c : s) {
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  }
  return s;
}

void complain(std::string_view what, int error) {
  std::string message = "trelomat-log: " + shown(what) + ": ";
  message += errorDescription(error);
  message += '\n';
  writeStandardError(message);
}

struct Outcome {
  bool readFailed = false;
  bool writeFailed = false;
};

bool writeOut(std::string_view text) {
  const IoResult w = writeStandardOutput(text);
  if (!succeeded(w)) complain("standard output", w.error);
  return succeeded(w);
}

// Reads the log a piece at a time and writes out each piece's text.
Outcome show(ReadOnlyFile& file, std::string_view name) {
  static char piece[1 << 16];
  std::string text;
  LogText log;
  for (;;) {
    const ReadPiece r = readOnlyRead(file, piece, sizeof piece);
    if (!succeeded(r.io)) {
      // What was read has been shown: end its last line before the report.
      text.clear();
      finishLog(log, text);
      const bool written = writeOut(text);
      complain(name, r.io.error);
      return {true, !written};
    }
    if (r.size == 0) break;
    text.clear();
    convertLogPiece(log, {piece, r.size}, text);
    if (!writeOut(text)) return {false, true};
  }
  text.clear();
  finishLog(log, text);
  return {false, !writeOut(text)};
}

Outcome showNamed(std::string_view name) {
  ReadOnlyFile file = standardInput();
  if (name != "-") {
    const IoResult opened = readOnlyOpen(file, name);
    if (!succeeded(opened)) {
      complain(name, opened.error);
      return {true, false};
    }
  }
  const Outcome outcome = show(file, name);
  readOnlyClose(file);
  return outcome;
}

int readLogs(const std::vector<std::string>& arguments) {
  std::vector<std::string_view> names;
  bool optionsEnded = false;
  for (const std::string_view arg : arguments) {
    if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
      names.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      return writeOut(std::string(kUsage) + std::string(kHelp)) ? kAllRead : kSomeFailed;
    } else {
      writeStandardError("trelomat-log: unknown option " + shown(arg) + "\n" + std::string(kUsage));
      return kBadUsage;
    }
  }
  if (names.empty()) {
    writeStandardError(kUsage);
    return kBadUsage;
  }
  bool anyFailed = false;
  for (const std::string_view name : names) {
    const Outcome outcome = showNamed(name);
    if (outcome.writeFailed) return kSomeFailed;  // nothing more can be shown
    anyFailed = anyFailed || outcome.readFailed;
  }
  return anyFailed ? kSomeFailed : kAllRead;
}

}  // namespace

// Dropped onto the program, logs are shown in a window of its own, which
// stays until a key.
int main(int argc, char** argv) {
  const int exitCode = readLogs(commandArguments(argc, argv));
  holdOwnWindow();
  return exitCode;
}
