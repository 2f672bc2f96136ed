// What both programs say of themselves when they are asked (--help,
// --version, and /? on Windows) rather than put to work: in the user's
// language, with the words of the system they run on. The texts for
// standard output are UTF-8; the sentence for the console, Mazovia.
#pragma once

#include <string>
#include <string_view>

#include "text/fixed_text.h"

// What --version shows: the program's name and version, the copyright
// and the licence, a line each.
std::string versionText(std::string_view program, bool polish);

// The last line of a program's help: where its manual is, as the people of
// its system look for one.
std::string manualLine(std::string_view program, bool polish);

// What both programs call their standard output in a report that writing
// to it failed: "trelomat: standard output: No space left on device".
std::string_view standardOutputWords(bool polish);

// Under a program's last words on a window of its own (Windows' console
// opened for it alone), which stays until a key.
const Sentence& keyClosesWindow(bool polish);
