// trelomat: a conversation in Polish at the console. It takes no arguments
// but the questions of help.h.
#include "conversation/driver.h"
#include "conversation/help.h"
#include "conversation/screen.h"
#include "platform/command_line.h"
#include "platform/console.h"
#include "platform/process.h"

int main(int argc, char** argv) {
  const Asked asked = askedAbout(commandArguments(argc, argv));
  if (asked != Asked::Nothing) return answer(asked);
  consoleOpen();
  const Ending ending = runConversation();
  if (ending.signal != 0) endBySignal(ending.signal);
  // The last words stay on a window of the program's own, but for the
  // break key, which ends it at once.
  if (!ending.byBreakKey) holdOwnWindow(screen::kKeyClosesWindow.view());
  return ending.exitCode;
}
