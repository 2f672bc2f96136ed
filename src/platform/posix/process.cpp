#include <signal.h>
#include <unistd.h>

#include <cstring>

#include "platform/posix/user_locale.h"
#include "platform/process.h"

// In the language of the user's messages, in UTF-8.
std::string_view errorDescription(int error) {
  posix_locale::takeUserLocale();
  return strerror(error);
}

bool userSpeaksPolish() {
  return posix_locale::messagesInPolish();
}

void endBySignal(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal);
  _exit(128 + signal);  // for a signal whose default is to be ignored
}

// A terminal's window belongs to the terminal, not to the program.
void holdOwnWindow(std::string_view) {}

bool hasOwnWindow() {
  return false;
}

SystemKind systemKind() {
  return SystemKind::Posix;
}
