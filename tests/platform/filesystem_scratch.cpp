// The scratch folder of the systems whose files std::filesystem reaches:
// the terminal's and Windows'.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "system.h"

namespace {

namespace fs = std::filesystem;

// Set by enterScratchFolder() and needed by leaveScratchFolder(), so the two must be called in
// pairs and in that order.
fs::path scratch;
fs::path before;

// Names are UTF-8 on every system, whatever the narrow code page.
fs::path pathOf(std::string_view name) {
  return fs::path(std::u8string(name.begin(), name.end()));
}

}  // namespace

void enterScratchFolder() {
  std::random_device random;
  do {
    // create_directory() returns false when the folder already exists, and the loop then draws
    // another number. Other errors throw.
    scratch = fs::temp_directory_path() / ("trelomat-test-" + std::to_string(random()));
  } while (!fs::create_directory(scratch));
  before = fs::current_path();
  fs::current_path(scratch);
}

void leaveScratchFolder() {
  // Going back comes first, as Windows won't remove a process's current directory.
  fs::current_path(before);
  fs::remove_all(scratch);
}

std::string scratchPath(std::string_view name) {
  const std::u8string path = (scratch / pathOf(name)).u8string();
  return {path.begin(), path.end()};
}

void makeFile(std::string_view name, std::string_view bytes) {
  // The temporary stream closes at the end of the statement, so the bytes can be read back
  // straight away.
  std::ofstream(pathOf(name), std::ios::binary) << bytes;
}

void makeFolder(std::string_view name) {
  fs::create_directory(pathOf(name));
}

// A file that can't be opened gives "", just as an empty one does.
std::string contentsOf(std::string_view name) {
  std::ifstream in(pathOf(name), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool isFolder(std::string_view name) {
  return fs::is_directory(pathOf(name));
}

bool exists(std::string_view name) {
  return fs::exists(pathOf(name));
}
