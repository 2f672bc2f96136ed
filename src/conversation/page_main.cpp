// trelomat in a web page: the conversation alone. A page has no command
// line to ask for help on, so the page's module leaves out the help and
// the version (help.h, about/about.h), which no page could show; no signal
// reaches it, and the page stays when the conversation ends.
#include "conversation/driver.h"
#include "platform/console.h"

int main() {
  consoleOpen();
  return runConversation().exitCode;
}
