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
  if (stat(name.c_str(), &info) != 0) return errno == ENOENT ? PathKind::Nothing : PathKind::Other;
  if (S_ISDIR(info.st_mode)) return PathKind::Folder;
  return S_ISREG(info.st_mode) ? PathKind::Other : PathKind::NotAFile;
}

// O_NONBLOCK: the opening of a named pipe waits for a writer without it.
// O_NOCTTY: a terminal named on the command line must not become ours.
IoResult readOnlyOpen(ReadOnlyFile& file, std::string_view path) {
  const std::string name(path);
  const int fd = open(name.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {errno, 0};
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return {S_ISDIR(info.st_mode) ? EISDIR : kNotAFile, 0};
  }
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
