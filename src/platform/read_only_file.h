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

// What a path names, for a report that says why it cannot be read. A link
// counts as what it leads to. NotAFile is what exists and is neither a
// folder nor a regular file: a named pipe, a device, a socket.
enum class PathKind { Nothing, Folder, NotAFile, Other };
PathKind pathKind(std::string_view path);

// Opens a regular file by its path for reading; nothing can write through
// it. What turns out not to be one when it is opened (a named pipe, whose
// opening would wait for a writer, a device) is let go at once, without a
// wait, with the error kNotAFile.
inline constexpr int kNotAFile = -1;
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
