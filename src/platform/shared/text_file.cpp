// The buffer of a text file, and its promise that the file never ends in
// part of a line, on every system.
#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/shared/file_output.h"
#include "text/short_copy.h"

namespace {

void noteWritten(TextFile& file, const char* data, std::size_t n) {
  file.size += n;
  for (std::size_t i = n; i > 0; --i) {
    if (data[i - 1] == '\n') {
      file.wholeLines = file.size - (n - i);
      return;
    }
  }
}

// A full disk or a limit on file sizes may take the first part of a write
// and refuse the rest.
void dropPartOfLine(TextFile& file) {
  if (file.size == file.wholeLines) return;
  if (cutBackTo(file, file.wholeLines)) file.size = file.wholeLines;
}

IoResult writeAll(TextFile& file, const char* data, std::size_t size) {
  while (size > 0) {
    const Written w = writeSome(file, data, size);
    noteWritten(file, data, w.bytes);
    if (w.error != 0) {
      dropPartOfLine(file);
      return {w.error, 0};
    }
    data += w.bytes;
    size -= w.bytes;
  }
  return {};
}

}  // namespace

IoResult fileCreate(TextFile& file, std::string_view name) {
  file.used = 0;
  file.size = 0;
  file.wholeLines = 0;
  file.descriptor = -1;
  return createNew(file, name);
}

IoResult fileWrite(TextFile& file, std::string_view bytes) {
  if (file.used + bytes.size() > sizeof file.buffer) {
    const IoResult r = fileFlush(file);
    if (!succeeded(r)) return r;
  }
  if (bytes.size() > sizeof file.buffer) return writeAll(file, bytes.data(), bytes.size());
  std::memcpy(file.buffer + file.used, bytes.data(), bytes.size());
  file.used += bytes.size();
  return {};
}

namespace {

// Pieces that together outgrow the buffer: rare, and kept apart so that
// the common write saves no registers for it.
[[gnu::noinline]] IoResult writeJoinedWhole(TextFile& file,
                                            std::initializer_list<std::string_view> pieces) {
  std::string joined;
  for (const std::string_view piece : pieces) joined += piece;
  return fileWrite(file, joined);
}

}  // namespace

// Each piece copied once, straight into the buffer, when they fit in it.
IoResult fileWriteJoined(TextFile& file, std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  for (const std::string_view piece : pieces) size += piece.size();
  if (size > sizeof file.buffer) return writeJoinedWhole(file, pieces);
  if (file.used + size > sizeof file.buffer) {
    const IoResult r = fileFlush(file);
    if (!succeeded(r)) return r;
  }
  char* at = file.buffer + file.used;
  for (const std::string_view piece : pieces) {
    copyBytes(at, piece.data(), piece.size());
    at += piece.size();
  }
  file.used = std::size_t(at - file.buffer);
  return {};
}

IoResult fileFlush(TextFile& file) {
  const std::size_t used = file.used;
  file.used = 0;  // what failed to go out is not tried again
  return writeAll(file, file.buffer, used);
}

IoResult fileClose(TextFile& file) {
  IoResult r = fileFlush(file);
  const IoResult closed = closeOut(file);
  if (succeeded(r)) r = closed;
  file.descriptor = -1;
  return r;
}
