/*
 * Reads named files and standard input through one descriptor type, and writes whole texts to the
 * standard streams. The owned flag marks descriptors opened here, so closing leaves standard input
 * open. Reads and writes that a signal interrupts are tried again.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/read_only_file.h"

namespace {

IoResult writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(descriptor, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return {errno, 0};
    }
    // A write may take only a part: if 4 of 10 bytes went out, the next turn offers the last 6.
    bytes.remove_prefix(std::size_t(n));
  }
  return {};
}

}  // namespace

PathKind pathKind(std::string_view path) {
  const std::string name(path);
  struct stat info {};
  // stat follows links, so a link to a folder counts as Folder and a dangling one as Nothing.
  if (stat(name.c_str(), &info) != 0) return errno == ENOENT ? PathKind::Nothing : PathKind::Other;
  return S_ISDIR(info.st_mode) ? PathKind::Folder : PathKind::Other;
}

IoResult readOnlyOpen(ReadOnlyFile& file, std::string_view path) {
  const std::string name(path);
  // O_NOCTTY: a terminal named on the command line must not become ours.
  const int fd = open(name.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {errno, 0};
  file = {fd, true};
  return {};
}

ReadOnlyFile standardInput() {
  return {STDIN_FILENO, false};
}

ReadPiece readOnlyRead(ReadOnlyFile& file, char* buffer, std::size_t capacity) {
  for (;;) {
    const ssize_t n = read(file.descriptor, buffer, capacity);
    // With room in the buffer, a count of 0 is the end of input.
    if (n >= 0) return {{}, std::size_t(n)};
    if (errno != EINTR) return {{errno, 0}, 0};
  }
}

void readOnlyClose(ReadOnlyFile& file) {
  // Closing what was only read loses nothing, whatever close says.
  if (file.owned) close(file.descriptor);
  file = {};
}

IoResult writeStandardOutput(std::string_view bytes) {
  return writeAll(STDOUT_FILENO, bytes);
}

void writeStandardError(std::string_view bytes) {
  (void)writeAll(STDERR_FILENO, bytes);
}
