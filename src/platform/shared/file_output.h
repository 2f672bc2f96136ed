// What each system's file layer gives the buffered text file of files.h
// (text_file.cpp): the creation of a file that does not exist yet, a write
// that may take only part of what it is given, the cut back to a length,
// and the close.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/files.h"

// Creates the file and sets `file.descriptor`; never opens one that exists,
// nor goes through a link.
IoResult createNew(TextFile& file, std::string_view name);

struct Written {
  std::size_t bytes = 0;  // taken before the failure, if any
  int error = 0;
};

// Writes some of the bytes: at least one, or the failure.
Written writeSome(TextFile& file, const char* data, std::size_t size);

// Cuts the file back to its first `size` bytes; false when it cannot.
bool cutBackTo(TextFile& file, std::uint64_t size);

IoResult closeOut(TextFile& file);
