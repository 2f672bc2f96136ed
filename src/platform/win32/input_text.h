// Text from a pipe or a file, whatever the program that wrote it used, as
// the UTF-8 that the shared reader of plain lines takes.
//
// Windows programs write text in several ways: UTF-16 with its byte order
// mark (Windows PowerShell 5.1's > and Out-File), UTF-8 with or without
// one, or the code page of the console they run in (cmd's echo, a file
// saved at a Polish console in code page 852, or in Notepad's ANSI, 1250).
// So: after a UTF-16 byte order mark the input is UTF-16; after a UTF-8
// one it is UTF-8; otherwise each line that is valid UTF-8 is taken as
// UTF-8, and a line that is not is in the user's code page.
//
// The input comes in pieces of any size: a character cut by the end of a
// piece waits for its rest.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

struct InputText {
  enum class Form : std::uint8_t { NotYetKnown, Utf8, Utf16LittleEndian, Utf16BigEndian, Lines };
  UINT codePage = CP_UTF8;  // for the lines that are not UTF-8
  Form form = Form::NotYetKnown;
  std::string held;          // the start of a character cut by the end of a piece
  bool lineNotUtf8 = false;  // the line so far has bytes that are not UTF-8
};

// The code page of a user's text that is not UTF-8, by where it comes
// from: a file was saved by an editor (Notepad's "ANSI"), so it is in the
// system's own ANSI code page; a pipe was written by a program at the
// console (cmd's echo), so it is in the console's input code page. Without
// a console, both are in the ANSI code page (not the UTF-8 that the
// program's manifest asks for its own narrow text).
UINT userInputCodePage(HANDLE input);

// Appends to `utf8` the text of the next piece of input. At the end of the
// input (`ended`, with the last piece or none), what is held goes too.
void convertInput(InputText& input, std::string_view bytes, bool ended, std::string& utf8);
