// What trelomat answers on its command line: --help and --version (and /?
// on Windows, which the command line turns into --help); every other
// argument is passed over, as the program takes none.
#pragma once

#include <string>
#include <vector>

enum class Asked { Nothing, Help, Version };

// The first question among the arguments, up to a "--".
Asked askedAbout(const std::vector<std::string>& arguments);

// Writes the answer on standard output, creating nothing and leaving the
// screen as it was. The exit status: 0, or the error number when the answer
// could not be written, which is then reported on standard error.
int answer(Asked asked);
