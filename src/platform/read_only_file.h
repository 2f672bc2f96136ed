// Files opened for reading only, standard input among them, and the two
// standard output streams, unbuffered: for a tool that reads logs.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/io_result.h"

struct ReadOnlyFile {
  int descriptor = -1;
  bool owned = false;  // standard input is not ours to close
};

// Opens a file by its path for reading; nothing can write through it.
IoResult readOnlyOpen(ReadOnlyFile& file, std::string_view path);
ReadOnlyFile standardInput();

struct ReadPiece {
  IoResult io;
  std::size_t size = 0;  // 0 with success: the end of the file
};
ReadPiece readOnlyRead(ReadOnlyFile& file, char* buffer, std::size_t capacity);
void readOnlyClose(ReadOnlyFile& file);

IoResult writeStandardOutput(std::string_view bytes);
// Best effort: there is nowhere left to report a failure of this one.
void writeStandardError(std::string_view bytes);
