/*
 * Copies the arguments after the program's name; argc must be at least 1.
 */
#include "platform/command_line.h"

std::vector<std::string> commandArguments(int argc, char** argv) {
  return {argv + 1, argv + argc};
}
