// The arguments as given, where the shell has expanded the patterns in them
// (POSIX) or where nothing gives any (the page).
#include "platform/command_line.h"

std::vector<std::string> commandArguments(int argc, char** argv) {
  return {argv + 1, argv + argc};
}
