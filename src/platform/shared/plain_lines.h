// Lines out of input that is not typed at a console (a pipe, a file), read
// in large pieces: each line cut to what a typed line may hold, in Mazovia.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/console.h"
#include "text/short_string.h"

struct PlainLines {
  char bytes[1 << 16];
  std::size_t start = 0;  // what is left to take is bytes[start, end)
  std::size_t end = 0;
  bool ended = false;
  // The end of the next line as plainLinePending found it, kept for
  // takePlainLine, so that each line is searched once; null when there is none.
  const char* lineEnd = nullptr;
  bool lineEndFound = false;
  // Whether the bytes of the line last taken are its UTF-8 form exactly,
  // nothing dropped, cut off or changed, and read in one piece: then they
  // are `exactBytes`, in `bytes` until the next read.
  bool exact = false;
  std::string_view exactBytes;
};

// The system's part: reads the next piece into `bytes` (start 0, end its
// size) and gives true; at the end of input sets `ended` and gives false; on
// a failure gives false with the failure in `failure`.
using ReadMore = bool (*)(PlainLines& input, LineRead& failure);

// Takes the next line. A line of any length is read to its end and keeps its
// first 126 characters, a tab in it one space (as in a paste) and no other
// control character; the last line may lack its line end. EndOfInput only
// when nothing at all was left.
LineRead takePlainLine(PlainLines& input, ShortString& line, ReadMore readMore);

// A line is there when its end is in the buffer, or the input has ended.
bool plainLinePending(PlainLines& input);
