// Text files in the current directory, written through a buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io_result.h"

// True when something other than a directory holds the name. Links are not
// followed: a link counts as taken even when it points nowhere.
bool logNameTaken(std::string_view name);

// True when a directory holds the name (a link to one does not count).
bool nameIsFolder(std::string_view name);

// The full name of the current directory, where the logs are made, in
// UTF-8; empty where the logs are kept in no folder.
std::string currentFolder();

// The names in the current directory that begin with `prefix` and that
// logNameTaken would call taken, found in one pass over the directory.
// False when the directory cannot be listed.
bool listTakenNames(std::string_view prefix, std::vector<std::string>& names);

struct TextFile {
  int descriptor = -1;
  std::size_t used = 0;
  std::uint64_t size = 0;        // bytes in the file
  std::uint64_t wholeLines = 0;  // bytes up to and with the last line end
  char buffer[1 << 16];
};

// Creates a new file; never opens an existing one, nor goes through a link.
IoResult fileCreate(TextFile& file, std::string_view name);
IoResult fileWrite(TextFile& file, std::string_view bytes);
// The pieces one after another, as fileWrite would write them joined.
IoResult fileWriteJoined(TextFile& file, std::initializer_list<std::string_view> pieces);
// Writes out what the buffer holds. When the file stops taking bytes (a full
// disk, a size limit), it is cut back to its last line end: it never ends
// in part of a line.
IoResult fileFlush(TextFile& file);
IoResult fileClose(TextFile& file);
