// A program's arguments, as the programs of its system take them.
#pragma once

#include <string>
#include <vector>

// The arguments after the program's name. On POSIX they are as given: the
// shell has expanded the patterns in them. On Windows, where each program
// expands its own, an argument with * or ? in its name stands for the files
// it matches, in the order of their names, or for itself when it matches
// none; and /? asks for help, as --help does.
std::vector<std::string> commandArguments(int argc, char** argv);
