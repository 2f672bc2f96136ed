// Process-wide matters: the text of an error number, and ending by signal.
#pragma once

#include <string_view>

// The system's short description of an error number, on one line, in UTF-8:
// in the user's language where the system has one.
std::string_view errorDescription(int error);

// True when the user's language is Polish, as the system's own tools choose
// theirs: the messages locale on POSIX, the language of the user's
// interface on Windows.
bool userSpeaksPolish();

// The kind of system a console program runs on, for the last line of its
// help: where its people look for a program's manual.
enum class SystemKind { Posix, Windows };
SystemKind systemKind();

// Ends the process as the signal would have, once the program has cleaned up.
[[noreturn]] void endBySignal(int signal);

// Where a program has a window of its own that closes the moment it ends
// (on Windows, a console opened for it alone, as by a double click), shows
// keyCloses, the program's own sentence (Mazovia text) that a key closes
// the window, and waits for one, so that its last words can be read.
// Anywhere else, a program started from a shell among them, it returns at
// once.
void holdOwnWindow(std::string_view keyCloses);

// True where holdOwnWindow would wait: the program alone in a window of its
// own, which shows what it writes.
bool hasOwnWindow();
