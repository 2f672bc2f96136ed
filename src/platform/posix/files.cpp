#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/shared/file_output.h"

// getcwd with no buffer makes one of the size the name needs.
std::string currentFolder() {
  const std::unique_ptr<char, decltype(&free)> name(getcwd(nullptr, 0), &free);
  return name ? std::string(name.get()) : std::string();
}

bool logNameTaken(std::string_view name) {
  const std::string path(name);
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return false;
  return !S_ISDIR(info.st_mode);
}

bool nameIsFolder(std::string_view name) {
  const std::string path(name);
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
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

IoResult createNew(TextFile& file, std::string_view name) {
  const std::string path(name);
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

Written writeSome(TextFile& file, const char* data, std::size_t size) {
  for (;;) {
    const ssize_t n = write(file.descriptor, data, size);
    if (n >= 0) return {std::size_t(n), 0};
    if (errno != EINTR) return {0, errno};  // a signal is acted on by the console
  }
}

bool cutBackTo(TextFile& file, std::uint64_t size) {
  const auto length = off_t(size);
  return ftruncate(file.descriptor, length) == 0 &&
         lseek(file.descriptor, length, SEEK_SET) == length;
}

IoResult closeOut(TextFile& file) {
  if (close(file.descriptor) != 0) return {errno, 0};
  return {};
}
