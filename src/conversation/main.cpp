// trelomat: a conversation in Polish at the console. It takes no arguments.
#include "conversation/driver.h"
#include "platform/console.h"
#include "platform/process.h"

int main() {
  consoleOpen();
  const Ending ending = runConversation();
  if (ending.signal != 0) endBySignal(ending.signal);
  return ending.exitCode;
}
