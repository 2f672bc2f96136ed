// trelomat: a conversation in Polish at the console. It takes no arguments.
#include "conversation/driver.h"
#include "conversation/screen.h"
#include "platform/console.h"
#include "platform/process.h"

int main() {
  consoleOpen();
  const Ending ending = runConversation();
  if (ending.signal != 0) endBySignal(ending.signal);
  // The last words stay on a window of the program's own, but for the
  // break key, which ends it at once.
  if (!ending.byBreakKey) holdOwnWindow(screen::kKeyClosesWindow.view());
  return ending.exitCode;
}
