#include "conversation/log.h"

ShortString logName(int number) {
  ShortString name;
  assign(name, "bajdak.");
  appendByte(name, char('0' + number / 100 % 10));
  appendByte(name, char('0' + number / 10 % 10));
  appendByte(name, char('0' + number % 10));
  return name;
}

int findFreeLogNumber() {
  for (int number = 1; number <= kMaxLogNumber; ++number) {
    if (!logNameTaken(view(logName(number)))) return number;
  }
  return 0;
}

IoResult writeLogLine(TextFile& log, std::string_view prompt, std::string_view text) {
  IoResult r = fileWrite(log, prompt);
  if (succeeded(r)) r = fileWrite(log, text);
  if (succeeded(r)) r = fileWrite(log, "\r\n");
  return r;
}
