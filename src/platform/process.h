// Process-wide matters: the text of an error number, and ending by signal.
#pragma once

#include <string_view>

// The system's short description of an error number, in Mazovia bytes: the
// C library's ASCII at a console, Polish words in the page.
std::string_view errorDescription(int error);

// Ends the process as the signal would have, once the program has cleaned up.
[[noreturn]] void endBySignal(int signal);
