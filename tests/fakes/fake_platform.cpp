/*
 * Backs the console, file and random functions with one in-memory state: a test scripts input,
 * draws and failures, runs the code, then inspects what was recorded. The console and file
 * operations that report an IoResult ask injected() first, which numbers the calls of each kind.
 * Console output becomes events, and file contents stay in a map by name, which a TextFile reaches
 * through its descriptor, an index into a list of names. reset() replaces all of this, call counts
 * included, so scripting must come after it.
 */
#include "fakes/fake_platform.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

#include "platform/process.h"
#include "platform/random.h"
#include "text/utf8.h"

namespace fake {
namespace {

Platform state;

std::string utf8Of(std::string_view mazovia) {
  std::string out;
  utf8::appendAsUtf8(out, mazovia);
  return out;
}

// Counts the call and returns the failure set up for it, if any.
IoResult injected(Op op) {
  // Counting comes before the lookup, so the first call is number 1: failAt(Op::Write, 2, r) lets
  // one write through and gives r to the second only.
  const int nth = ++state.calls[op];
  const auto it = state.failures.find({op, nth});
  return it == state.failures.end() ? IoResult{} : it->second;
}

// A closed file counts as none, so a write after fileClose gets EBADF. The pointer survives the
// adding of other files, as map entries do not move.
File* fileOf(const TextFile& f) {
  if (f.descriptor < 0 || std::size_t(f.descriptor) >= state.descriptors.size()) return nullptr;
  File& file = state.files[state.descriptors[std::size_t(f.descriptor)]];
  return file.open ? &file : nullptr;
}

}  // namespace

Platform& platform() {
  return state;
}
void reset() {
  state = Platform{};
}

void type(const std::string& utf8Line) {
  state.input.push_back({LineStatus::Line, utf8Line, {}});
}
void endInput() {
  state.input.push_back({LineStatus::EndOfInput, "", {}});
}
void failAt(Op op, int nthCall, IoResult result) {
  state.failures[{op, nthCall}] = result;
}
void scriptPicks(std::initializer_list<int> entries) {
  state.picks.insert(state.picks.end(), entries.begin(), entries.end());
}

std::string screenText() {
  std::string out;
  for (const std::string& e : state.events) {
    // Events with other prefixes are skipped: "write TY> ", "read", "line abc" give "TY> abc" and
    // a newline.
    if (e.rfind("write ", 0) == 0) out += e.substr(6);
    if (e.rfind("line ", 0) == 0) out += e.substr(5) + "\n";
    if (e.rfind("colour ", 0) == 0) out += "{" + e.substr(7) + "}";
  }
  return out;
}

}  // namespace fake

using fake::Op;
using fake::state;

// ---- console.h ----

void consoleOpen() {}
void consoleClear() {
  state.events.push_back("clear");
}
void consoleSetColour(Colour c) {
  state.events.push_back("colour " + std::to_string(int(c)));
}

IoResult consoleWrite(std::string_view mazovia) {
  const IoResult r = fake::injected(Op::ConsoleWrite);
  if (succeeded(r)) state.events.push_back("write " + fake::utf8Of(mazovia));
  return r;
}

IoResult consoleWriteLine(std::string_view mazovia) {
  const IoResult r = fake::injected(Op::ConsoleWriteLine);
  if (succeeded(r)) state.events.push_back("line " + fake::utf8Of(mazovia));
  return r;
}

LineRead consoleReadLine(ShortString& line) {
  clear(line);
  state.events.push_back("read");
  const IoResult r = fake::injected(Op::ConsoleRead);
  if (!succeeded(r)) return {LineStatus::ReadFailed, r};
  // The test is marked as failed but runs on, and the end of input lets a reading loop stop.
  if (state.input.empty()) {
    ADD_FAILURE() << "the program read more lines than the test typed";
    return {LineStatus::EndOfInput, {}};
  }
  const fake::ScriptedRead next = state.input.front();
  state.input.pop_front();
  if (next.status == LineStatus::Line) {
    // The echo is made from the converted line, not the typed text, so the events show what the
    // program received.
    utf8::Decoder d;
    utf8::appendAsMazovia(line, d, next.utf8, kMaxLineCharacters);
    // The terminal moves to the next line when Enter is pressed.
    state.events.push_back("line " + fake::utf8Of(view(line)));
  }
  return {next.status, next.io};
}

bool consoleInputPending() {
  return state.inputPending;
}

bool consoleOutputIsScreen() {
  return state.outputScreen;
}

void consoleReport(std::string_view mazovia) {
  state.events.push_back("report " + fake::utf8Of(mazovia));
}

IoResult consoleClose() {
  const IoResult r = fake::injected(Op::ConsoleClose);
  // Recorded even when the close is set to fail, unlike a failed write, which leaves no event.
  state.events.push_back("close");
  return r;
}

// ---- folder_word.h ----

const FolderWord& folderWord() {
  return state.folderWord;
}

// ---- files.h ----

std::string currentFolder() {
  return state.folder;
}

bool logNameTaken(std::string_view name) {
  ++state.namesAsked;
  const auto it = state.files.find(std::string(name));
  return it != state.files.end() && !it->second.directory;
}

bool nameIsFolder(std::string_view name) {
  const auto it = state.files.find(std::string(name));
  return it != state.files.end() && it->second.directory;
}

bool listTakenNames(std::string_view prefix, std::vector<std::string>& names) {
  if (!state.directoryListable) return false;
  for (const auto& [name, file] : state.files) {
    if (name.rfind(prefix, 0) == 0 && !file.directory) names.push_back(name);
  }
  return true;
}

IoResult fileCreate(TextFile& f, std::string_view name) {
  const IoResult r = fake::injected(Op::Create);
  // Merged after any earlier check of the name, so a name that logNameTaken found free can still
  // give EEXIST here. Names already in files keep their own entry.
  state.files.merge(state.madeMeanwhile);
  if (!succeeded(r)) return r;
  if (state.files.count(std::string(name)) != 0) return {EEXIST, 0};
  fake::File& file = state.files[std::string(name)];
  file.open = true;
  // The index is taken before the name is added: the first file gets 0, the next 1. Numbers are
  // not reused until reset().
  f.descriptor = int(state.descriptors.size());
  state.descriptors.emplace_back(name);
  return {};
}

IoResult fileWrite(TextFile& f, std::string_view bytes) {
  const IoResult r = fake::injected(Op::Write);
  if (!succeeded(r)) return r;
  fake::File* file = fake::fileOf(f);
  if (file == nullptr) return {EBADF, 0};
  file->bytes.append(bytes);
  return {};
}

IoResult fileWriteJoined(TextFile& f, std::initializer_list<std::string_view> pieces) {
  std::string joined;
  // Joined first, so that all the pieces count as one Op::Write and fail or arrive together.
  for (const std::string_view piece : pieces) joined += piece;
  return fileWrite(f, joined);
}

IoResult fileFlush(TextFile& f) {
  const IoResult r = fake::injected(Op::Flush);
  if (fake::File* file = fake::fileOf(f)) ++file->flushes;
  return r;
}

IoResult fileClose(TextFile& f) {
  const IoResult r = fake::injected(Op::Close);
  // Closed even when a failure is returned; the entry stays, so a test can still read its bytes.
  if (fake::File* file = fake::fileOf(f)) file->open = false;
  return r;
}

// ---- random.h, process.h ----

void seedRandomFromClock() {
  ++state.seeds;
}

int randomBelow(int bound) {
  state.drawBounds.push_back(bound);
  if (state.picks.empty()) {
    ADD_FAILURE() << "a draw from a pool of " << bound << " that the test did not script";
    return 0;
  }
  const int pick = state.picks.front();
  state.picks.pop_front();
  EXPECT_GE(pick, 1);
  EXPECT_LE(pick, bound) << "scripted entry beyond the pool";
  // Scripts count from 1 and callers from 0: entry 3 of a pool of 10 returns 2.
  return pick - 1;
}

std::string_view errorDescription(int) {
  return state.description;
}

void endBySignal(int) {
  ADD_FAILURE() << "endBySignal is for main only";
  // A recorded failure alone would let the caller run on.
  std::abort();
}
