// The conversation log: bajdak.001 to bajdak.999 in the current directory,
// the first free number taken. Two lines a turn, Mazovia text, CR LF ends.
#pragma once

#include <string_view>

#include "platform/files.h"
#include "text/short_string.h"

// A log's name: the base name and the number in so many digits. The page's
// list of logs takes the same rule from the build (cmake/tools/page_facts.cpp).
inline constexpr std::string_view kLogBaseName = "bajdak.";
inline constexpr int kLogNumberDigits = 3;
inline constexpr int kMaxLogNumber = 999;

// "bajdak." and the number as three digits.
ShortString logName(int number);

// The first number from `from` on whose name is free, or 0 when all up to
// 999 are taken.
int findFreeLogNumber(int from = 1);

IoResult writeLogLine(TextFile& log, std::string_view prompt, std::string_view text);
