// trelomat-log: shows trelomat's conversation logs, Mazovia text with CR LF
// line ends, in the terminal's UTF-8. It only ever reads them.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "about/about.h"
#include "logreader/log_text.h"
#include "logreader/reader_texts.h"
#include "platform/command_line.h"
#include "platform/folder_word.h"
#include "platform/process.h"
#include "platform/read_only_file.h"
#include "text/filled_in.h"
#include "text/utf8.h"

namespace {

enum Exit { kAllRead = 0, kSomeFailed = 1, kBadUsage = 2 };

// The length of the UTF-8 character at the start of `text`, its code point
// in `codePoint`; 0 when the bytes there are no character.
std::size_t characterAt(std::string_view text, int& codePoint) {
  utf8::Decoder d;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && !utf8::continuesCharacter(text[i])) return 0;
    const int cp = utf8::feed(d, static_cast<unsigned char>(text[i]));
    if (cp == utf8::kMalformed) return 0;
    if (cp != utf8::kNeedMore) {
      codePoint = cp;
      return i + 1;
    }
  }
  return 0;
}

// C0, DEL and C1: the codes that steer a terminal.
bool isControl(int codePoint) {
  return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

// A name as given, with control characters made harmless for the terminal:
// each one becomes '?'. C1 is both the characters U+0080 to U+009F and the
// bytes 0x80 to 0x9F outside any UTF-8 character, which a terminal of
// 8-bit characters obeys.
std::string shown(std::string_view name) {
  std::string s;
  while (!name.empty()) {
    int codePoint = static_cast<unsigned char>(name.front());
    const std::size_t length = std::max<std::size_t>(characterAt(name, codePoint), 1);
    if (isControl(codePoint)) {
      s += '?';
    } else {
      s += name.substr(0, length);
    }
    name.remove_prefix(length);
  }
  return s;
}

constexpr std::string_view kProgram = "trelomat-log";

bool inPolish() {
  static const bool polish = userSpeaksPolish();
  return polish;
}

const ReaderTexts& texts() {
  return readerTexts(inPolish());
}

void complainThat(std::string_view what, std::string_view why) {
  writeStandardError(std::string(kProgram) + ": " + shown(what) + ": " + std::string(why) + "\n");
}

void complain(std::string_view what, int error) {
  complainThat(what, errorDescription(error));
}

bool isPattern(std::string_view name) {
  return name.find_first_of("*?") != std::string_view::npos;
}

struct Outcome {
  bool readFailed = false;
  bool writeFailed = false;
};

bool writeOut(std::string_view text) {
  const IoResult w = writeStandardOutput(text);
  if (!succeeded(w)) complain(standardOutputWords(inPolish()), w.error);
  return succeeded(w);
}

// The help or the version, asked for instead of logs.
int answered(std::string_view text) {
  return writeOut(text) ? kAllRead : kSomeFailed;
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

// A name that cannot be opened: a pipe or a device is not a log; a pattern
// left as given names no file (the system's own words would call it a bad
// name on Windows).
void complainOfName(std::string_view name, PathKind kind, int error) {
  if (error == kNotAFile) {
    complainThat(name, texts().isNotAFile);
  } else if (kind == PathKind::Nothing && isPattern(name)) {
    complainThat(name, texts().matchesNothing);
  } else {
    complain(name, error);
  }
}

Outcome showNamed(std::string_view name) {
  ReadOnlyFile file = standardInput();
  if (name != "-") {
    const PathKind kind = pathKind(name);
    if (kind == PathKind::Folder) {
      const FolderWord& word = folderWord();
      complainThat(name, filledIn(texts().isFolder, {inPolish() ? word.polish : word.english}));
      return {true, false};
    }
    const IoResult opened =
        kind == PathKind::NotAFile ? IoResult{kNotAFile, 0} : readOnlyOpen(file, name);
    if (!succeeded(opened)) {
      complainOfName(name, kind, opened.error);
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
      return answered(std::string(texts().usage) + std::string(texts().help) +
                      manualLine(kProgram, inPolish()));
    } else if (arg == "--version") {
      return answered(versionText(kProgram, inPolish()));
    } else {
      writeStandardError(std::string(kProgram) + ": " + std::string(texts().unknownOption) +
                         shown(arg) + "\n" + std::string(texts().usage));
      return kBadUsage;
    }
  }
  if (names.empty()) {
    // Opened by itself, as by a double click, it says what it is for.
    if (hasOwnWindow()) {
      writeOut(texts().dropAFile);
    } else {
      writeStandardError(texts().usage);
    }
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
  holdOwnWindow(keyClosesWindow(inPolish()).view());
  return exitCode;
}
