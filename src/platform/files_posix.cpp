#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/files.h"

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

// The kernel may take the first part of a write and refuse the rest.
void dropPartOfLine(TextFile& file) {
  if (file.size == file.wholeLines) return;
  const auto whole = off_t(file.wholeLines);
  if (ftruncate(file.descriptor, whole) == 0 && lseek(file.descriptor, whole, SEEK_SET) == whole) {
    file.size = file.wholeLines;
  }
}

IoResult writeAll(TextFile& file, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(file.descriptor, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;  // a signal is acted on by the console
      const int error = errno;
      dropPartOfLine(file);
      return {error, 0};
    }
    noteWritten(file, data, std::size_t(n));
    data += n;
    size -= std::size_t(n);
  }
  return {};
}

}  // namespace

bool logNameTaken(std::string_view name) {
  const std::string path(name);
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return false;
  return !S_ISDIR(info.st_mode);
}

bool listTakenNames(std::string_view prefix, std::vector<std::string>& names) {
  DIR* dir = opendir(".");
  if (dir == nullptr) return false;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.substr(0, prefix.size()) != prefix) continue;
    const bool taken = entry->d_type == DT_UNKNOWN ? logNameTaken(name) : entry->d_type != DT_DIR;
    if (taken) names.emplace_back(name);
  }
  closedir(dir);
  return true;
}

IoResult fileCreate(TextFile& file, std::string_view name) {
  const std::string path(name);
  file.used = 0;
  file.size = 0;
  file.wholeLines = 0;
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return {errno, 0};
  if (fd <= STDERR_FILENO) {
    // Standard output (or input, or error) was closed and the log took its
    // number: move it away, or what is meant for the screen would land in it.
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int error = errno;
    close(fd);
    if (moved < 0) return {error, 0};
    fd = moved;
  }
  file.descriptor = fd;
  return {};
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

IoResult fileFlush(TextFile& file) {
  const std::size_t used = file.used;
  file.used = 0;  // what failed to go out is not tried again
  return writeAll(file, file.buffer, used);
}

IoResult fileClose(TextFile& file) {
  IoResult r = fileFlush(file);
  if (close(file.descriptor) != 0 && succeeded(r)) r = {errno, 0};
  file.descriptor = -1;
  return r;
}
