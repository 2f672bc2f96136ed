// The terminal's system for the platform's contract tests.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "system.h"

// POSIX reads a folder's descriptor, and fails at the first read.
const SystemFacts kSystem = {
    .nameTaken = EEXIST,
    .noSuchFile = ENOENT,
    .readingAFolder = EISDIR,
    .hasFolders = true,
    .namesIgnoreCase = false,
};

bool writableThrough(const ReadOnlyFile& file) {
  return write(file.descriptor, "x", 1) != -1 || errno != EBADF;
}

namespace {

// Run with standard input closed, the lowest free number is 0, and the
// first file the tests open would stand in for it.
const bool standardInputThere = [] {
  struct stat info {};
  return fstat(STDIN_FILENO, &info) == 0 || open("/dev/null", O_RDONLY) == STDIN_FILENO;
}();

}  // namespace

std::string madeNotAFile() {
  mkfifo(scratchPath("pipe").c_str(), 0600);
  return scratchPath("pipe");
}

bool standardInputStillOpen() {
  struct stat info {};
  return fstat(STDIN_FILENO, &info) == 0;
}
