// What the contract tests of the platform need of each system besides the
// platform under test: a scratch folder as the current directory, files
// and folders made and read there by the system's own means, and the
// system's numbers for the failures that the contracts name. Each system's
// folder here defines them (system.cpp).
#pragma once

#include <string>
#include <string_view>

#include "platform/read_only_file.h"

struct SystemFacts {
  int nameTaken;         // a new file asked for under a name that is taken
  int noSuchFile;        // a file opened for reading that is not there
  int readingAFolder;    // a folder opened, or read, as a file
  bool hasFolders;       // the page's store is one flat list of names
  bool namesIgnoreCase;  // "LOG" and "log" are one name
};
extern const SystemFacts kSystem;

void enterScratchFolder();
void leaveScratchFolder();
// A name in the scratch folder as a path from anywhere.
std::string scratchPath(std::string_view name);

void makeFile(std::string_view name, std::string_view bytes);
void makeFolder(std::string_view name);
std::string contentsOf(std::string_view name);
bool isFolder(std::string_view name);
bool exists(std::string_view name);

// For the read-only files of the systems that have them.
bool writableThrough(const ReadOnlyFile& file);
bool standardInputStillOpen();
// The path of something that is no file, whose reading would wait: a named
// pipe with no writer, made in the scratch folder, or a device.
std::string madeNotAFile();
