#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/files.h"

namespace {

IoResult writeAll(int descriptor, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(descriptor, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;  // a signal is acted on by the console
      return {errno, 0};
    }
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
  if (bytes.size() > sizeof file.buffer)
    return writeAll(file.descriptor, bytes.data(), bytes.size());
  std::memcpy(file.buffer + file.used, bytes.data(), bytes.size());
  file.used += bytes.size();
  return {};
}

IoResult fileFlush(TextFile& file) {
  const std::size_t used = file.used;
  file.used = 0;  // what failed to go out is not tried again
  return writeAll(file.descriptor, file.buffer, used);
}

IoResult fileClose(TextFile& file) {
  IoResult r = fileFlush(file);
  if (close(file.descriptor) != 0 && succeeded(r)) r = {errno, 0};
  file.descriptor = -1;
  return r;
}
