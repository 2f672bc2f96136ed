// trelomat: a conversation in Polish at the console. It takes no arguments
// but the questions of help.h.
#include "about/about.h"
#include "conversation/driver.h"
#include "conversation/help.h"
#include "platform/command_line.h"
#include "platform/console.h"
#include "platform/process.h"

// The last words stay on a window of the program's own, but for the break
// key, which ends it at once: the help's too, as when Windows' Run box
// starts "trelomat /?". The conversation speaks Polish; its help the
// user's language.
int main(int argc, char** argv) {
  const Asked asked = askedAbout(commandArguments(argc, argv));
  if (asked != Asked::Nothing) {
    const int status = answer(asked);
    holdOwnWindow(keyClosesWindow(userSpeaksPolish()).view());
    return status;
  }
  consoleOpen();
  const Ending ending = runConversation();
  if (ending.signal != 0) endBySignal(ending.signal);
  if (!ending.byBreakKey) holdOwnWindow(keyClosesWindow(true).view());
  return ending.exitCode;
}
