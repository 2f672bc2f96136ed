// A scripted platform for tests: console input, file contents, failures and
// random draws are set up by the test; what the program shows is recorded.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/folder_word.h"

namespace fake {

enum class Op {
  ConsoleWrite,
  ConsoleWriteLine,
  ConsoleRead,
  ConsoleClose,
  Create,
  Write,
  Flush,
  Close
};

struct File {
  bool directory = false;
  std::string bytes;  // what reached the file (the fake has no buffer)
  bool open = false;
  int flushes = 0;
};

struct ScriptedRead {
  LineStatus status = LineStatus::Line;
  std::string utf8;  // the line typed, for LineStatus::Line
  IoResult io;       // for LineStatus::Failed
};

struct Platform {
  // The console as a list of readable events: "clear", "colour 3",
  // "write TY> ", "line JA> Cześć.", "read", "report ...", "close".
  std::vector<std::string> events;
  std::deque<ScriptedRead> input;
  bool inputPending = false;
  bool outputScreen = true;
  std::map<std::string, File> files;
  std::vector<std::string> descriptors;  // a TextFile's descriptor indexes this
  bool directoryListable = true;
  std::string folder = "/home/ala/gry";  // the current directory, in UTF-8
  FolderWord folderWord = {"katalog", "katalogu", "katalogu", "directory"};  // a Linux one's
  std::string description = "described";  // the system's text for every error, in UTF-8
  // Files that another program makes just before this one's first creation.
  std::map<std::string, File> madeMeanwhile;
  int namesAsked = 0;           // calls of logNameTaken
  std::deque<int> picks;        // entry numbers, 1-based, for drawPick
  std::vector<int> drawBounds;  // the pool size of every draw
  int seeds = 0;
  std::map<std::pair<Op, int>, IoResult> failures;  // (operation, nth call from 1)
  std::map<Op, int> calls;
};

// Every test starts from an empty platform.
Platform& platform();
void reset();

void type(const std::string& utf8Line);
void endInput();
void failAt(Op op, int nthCall, IoResult result);
void scriptPicks(std::initializer_list<int> entries);

// The events since the last reset, and only the visible ones: "write" and
// "line" texts joined as the screen would show them (colours as {n}).
std::string screenText();

}  // namespace fake
