#include "conversation/driver.h"

#include <memory>
#include <string>
#include <string_view>

#include "conversation/log.h"
#include "conversation/reply_to_line.h"
#include "conversation/screen.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/folder_word.h"
#include "platform/process.h"
#include "platform/random.h"
#include "text/filled_in.h"
#include "text/utf8.h"

namespace {

inline constexpr int kStartingScore = 20;

using screen::Step;

struct Run {
  ConversationState state;
  ShortString logName;
  TextFile log;
  bool logOpen = false;
  IoResult failure;
  Step failedStep = Step::Show;
};

bool failed(Run& run, IoResult r, Step step) {
  if (succeeded(r)) return false;
  run.failure = r;
  run.failedStep = step;
  return true;
}

void appendNumber(ShortString& text, int number) {
  char digits[12];
  int n = 0;
  unsigned value = number < 0 ? 0u - unsigned(number) : unsigned(number);
  do {
    digits[n++] = char('0' + value % 10);
    value /= 10;
  } while (value != 0);
  if (number < 0) appendByte(text, '-');
  while (n > 0) appendByte(text, digits[--n]);
}

// True when a folder holds the name of the log that could not be made.
bool folderInTheWay(const Run& run) {
  return run.failedStep == Step::CreateLog && nameIsFolder(view(run.logName));
}

ShortString failureReport(const Run& run) {
  const screen::StepName& step = screen::stepName(run.failedStep, consoleOutputIsScreen());
  ShortString report;
  assign(report, screen::kFailureHead.view());
  appendNumber(report, run.failure.error);
  append(report, step.words.view());
  if (step.namesTheLog) append(report, view(run.logName));
  append(report, ": ");
  if (folderInTheWay(run)) {
    append(report, filledIn(screen::kFolderInTheWay.view(), {folderWord().polish}));
    return report;
  }
  utf8::Decoder decoder;
  utf8::appendAsMazovia(report, decoder, errorDescription(run.failure.error),
                        ShortString::kCapacity);
  return report;
}

// The current folder's name, in Mazovia, with no more of it than a line
// could hold: a name too long keeps its end, which names it best, from the
// start of a character.
ShortString folderName(std::string_view where, bool& cut) {
  std::string_view end = where;
  cut = end.size() > ShortString::kCapacity;
  if (cut) end.remove_prefix(end.size() - ShortString::kCapacity);
  while (!end.empty() && utf8::continuesCharacter(end.front())) end.remove_prefix(1);
  ShortString folder;
  utf8::Decoder decoder;
  utf8::appendAsMazovia(folder, decoder, end, ShortString::kCapacity);
  return folder;
}

// What to do: rename a folder in the way of the log's name, or start where
// the program may write.
ShortString folderAdvice(const Run& run) {
  const FolderWord& word = folderWord();
  ShortString advice;
  if (folderInTheWay(run)) {
    assign(advice, filledIn(screen::kRenameTheFolder.view(),
                            {word.genitive, view(run.logName), word.locative}));
  } else {
    assign(advice, filledIn(screen::kStartWhereFilesMayBeWritten.view(), {word.locative}));
  }
  return advice;
}

// A log that could not be made: where the program tried, and what to do.
// Logs kept in no folder have nothing to say here.
void reportLogFolder(const Run& run) {
  const std::string where = currentFolder();
  if (where.empty()) return;
  bool cut = false;
  const ShortString folder = folderName(where, cut);
  const ShortString advice = folderAdvice(run);
  ShortString report;
  assign(report, filledIn(screen::kLogFolderHead.view(), {folderWord().locative}));
  const std::size_t room = ShortString::kCapacity - report.length - advice.length;
  std::string_view name = view(folder);
  const std::string_view cutMark = screen::kFolderNameCut.view();
  if (cut || name.size() > room) {
    append(report, cutMark);
    if (name.size() > room - cutMark.size()) {
      name.remove_prefix(name.size() - (room - cutMark.size()));
    }
  }
  append(report, name);
  append(report, view(advice));
  consoleReport(view(report));
}

// A conversation cut short by a failure, Ctrl+C or a signal: the log keeps
// every turn written so far, the terminal gets its modes and colours back,
// and a failure is reported.
Ending endCutShort(Run& run) {
  if (run.logOpen) {
    run.logOpen = false;
    fileClose(run.log);
  }
  consoleClose();
  const IoResult r = run.failure;
  if (r.signal == kBreakSignal) return {kBreakExitCode, 0, true};
  if (r.signal != 0) return {0, r.signal};
  consoleReport(view(failureReport(run)));
  if (run.failedStep == Step::CreateLog) reportLogFolder(run);
  return {r.error, 0};
}

enum class Turn { Next, Last, Failed };

Turn takeTurn(Run& run) {
  ConversationState& s = run.state;
  consoleSetColour(screen::kPromptColour);
  if (failed(run, consoleWrite(screen::kUserPrompt.view()), Step::Show)) return Turn::Failed;
  // While the program waits for the user, every logged turn is on disk.
  if (!consoleInputPending() && failed(run, fileFlush(run.log), Step::WriteLog)) {
    return Turn::Failed;
  }

  ShortString line;
  const LineRead read = consoleReadLine(line);
  if (read.status == LineStatus::EndOfInput) {
    // The parting that follows keeps the colour of the last reply, as after
    // a farewell, not the prompt's.
    consoleSetColour(screen::replyColour(s.MoodTier));
    return Turn::Last;
  }
  if (read.status == LineStatus::ReadFailed || read.status == LineStatus::ShowFailed) {
    failed(run, read.io, read.status == LineStatus::ReadFailed ? Step::Read : Step::Show);
    return Turn::Failed;
  }
  if (failed(run, writeLogLine(run.log, screen::kUserPrompt.view(), view(line)), Step::WriteLog)) {
    return Turn::Failed;
  }

  if (failed(run, consoleWrite(screen::kReplyPrompt.view()), Step::Show)) return Turn::Failed;
  replyToLine(s, view(line));
  consoleSetColour(screen::replyColour(s.MoodTier));

  if (failed(run, writeLogLine(run.log, screen::kReplyPrompt.view(), view(s.ReplyText)),
             Step::WriteLog)) {
    return Turn::Failed;
  }
  if (failed(run, consoleWriteLine(view(s.ReplyText)), Step::Show)) return Turn::Failed;
  clear(s.ReplyText);
  return s.ExitRequested ? Turn::Last : Turn::Next;
}

// The normal end: the parting sentence, in the colour of the last reply and
// shown as stored, not folded like a reply; then the log and the console
// are closed.
Ending endWithParting(Run& run) {
  ConversationState& s = run.state;
  assign(s.ReplyText, screen::partingSentence(s.MoodScore).view());
  ShortString shown;
  assign(shown, screen::kPartingIndent.view());
  append(shown, view(s.ReplyText));
  if (failed(run, consoleWriteLine(view(shown)), Step::Show)) return endCutShort(run);
  run.logOpen = false;
  if (failed(run, fileClose(run.log), Step::CloseLog)) return endCutShort(run);
  if (failed(run, consoleClose(), Step::Show)) return endCutShort(run);
  return {0, 0};
}

// Another conversation started in the same folder may take the free name
// between the look and the creation. The creation never opens what exists,
// so it fails then, and the next free name is tried. A name still free
// after the failure, as when a directory holds it, was not taken by
// another conversation: that failure stops the program.
enum class Created { Yes, AllNamesTaken, Failed };

Created createLog(Run& run, int number) {
  for (;;) {
    run.logName = logName(number);
    const IoResult r = fileCreate(run.log, view(run.logName));
    if (succeeded(r)) return Created::Yes;
    if (!logNameTaken(view(run.logName))) {
      failed(run, r, Step::CreateLog);
      return Created::Failed;
    }
    number = findFreeLogNumber(number + 1);
    if (number == 0) return Created::AllNamesTaken;
  }
}

Ending allNamesTaken(Run& run) {
  if (failed(run, consoleWriteLine(screen::kAllLogNamesTaken.view()), Step::Show))
    return endCutShort(run);
  if (failed(run, consoleClose(), Step::Show)) return endCutShort(run);
  return {0, 0};
}

}  // namespace

Ending runConversation() {
  auto run = std::make_unique<Run>();  // the log buffer is too big for the stack
  run->state.MoodTier = Tier::Neutral;
  const int number = findFreeLogNumber();
  if (number == 0) return allNamesTaken(*run);

  seedRandomFromClock();
  consoleClear();
  switch (createLog(*run, number)) {
    case Created::Yes:
      break;
    case Created::AllNamesTaken:
      return allNamesTaken(*run);
    case Created::Failed:
      return endCutShort(*run);
  }
  run->logOpen = true;
  consoleSetColour(screen::kTitleColour);
  if (failed(*run, consoleWriteLine(screen::kTitle.view()), Step::Show)) return endCutShort(*run);
  run->state.MoodScore = kStartingScore;

  for (;;) {
    switch (takeTurn(*run)) {
      case Turn::Next:
        continue;
      case Turn::Last:
        return endWithParting(*run);
      case Turn::Failed:
        return endCutShort(*run);
    }
  }
}
