// The I/O of a piped conversation without the engine: every line is read,
// echoed, logged and answered with the same sentence, through the same
// console and file code the program uses.
#include "conversation/log.h"
#include "platform/console.h"
#include "platform/files.h"
#include "text/fixed_text.h"

int main() {
  static constexpr Sentence kPrompt = "TY> ";
  static constexpr Sentence kReplyPrompt = "JA> ";
  static constexpr Sentence kReply = "Nie rozumiem.";
  static TextFile log;
  consoleOpen();
  const int number = findFreeLogNumber();
  if (number == 0 || !succeeded(fileCreate(log, view(logName(number))))) return 1;
  ShortString line;
  for (;;) {
    if (!succeeded(consoleWrite(kPrompt.view()))) return 1;
    if (!consoleInputPending() && !succeeded(fileFlush(log))) return 1;
    if (consoleReadLine(line).status != LineStatus::Line) break;
    if (!succeeded(writeLogLine(log, kPrompt.view(), view(line)))) return 1;
    if (!succeeded(consoleWrite(kReplyPrompt.view()))) return 1;
    if (!succeeded(writeLogLine(log, kReplyPrompt.view(), kReply.view()))) return 1;
    if (!succeeded(consoleWriteLine(kReply.view()))) return 1;
  }
  const bool closed = succeeded(fileClose(log));
  return succeeded(consoleClose()) && closed ? 0 : 1;
}
