#include "conversation/log.h"

#include <bitset>
#include <string>
#include <vector>

namespace {

// The number of a log name, or 0 for any other name.
int numberOf(std::string_view name) {
  if (name.size() != kLogBaseName.size() + kLogNumberDigits ||
      name.substr(0, kLogBaseName.size()) != kLogBaseName)
    return 0;
  int number = 0;
  for (const char c : name.substr(kLogBaseName.size())) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  return number;
}

int firstFreeByAsking(int from) {
  for (int number = from; number <= kMaxLogNumber; ++number) {
    if (!logNameTaken(view(logName(number)))) return number;
  }
  return 0;
}

}  // namespace

ShortString logName(int number) {
  ShortString name;
  assign(name, kLogBaseName);
  int place = 1;
  for (int digit = 1; digit < kLogNumberDigits; ++digit) place *= 10;
  for (; place > 0; place /= 10) appendByte(name, char('0' + number / place % 10));
  return name;
}

// One pass over the directory rather than a question per number: with
// hundreds of old logs the questions would hold up the first prompt.
int findFreeLogNumber(int from) {
  std::vector<std::string> names;
  if (!listTakenNames(kLogBaseName, names)) return firstFreeByAsking(from);
  std::bitset<kMaxLogNumber + 1> taken;
  for (const std::string& name : names) taken.set(std::size_t(numberOf(name)));
  for (int number = from; number <= kMaxLogNumber; ++number) {
    if (!taken.test(std::size_t(number))) return number;
  }
  return 0;
}

IoResult writeLogLine(TextFile& log, std::string_view prompt, std::string_view text) {
  return fileWriteJoined(log, {prompt, text, "\r\n"});
}
