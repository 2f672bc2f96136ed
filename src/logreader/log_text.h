// A conversation log as text for a modern terminal: Mazovia bytes in,
// UTF-8 lines out.
//
// CR LF and a lone LF both end a line; every line comes out ending in LF,
// the last one too when the log lacks its line end. Control bytes, a CR
// that ends no line among them, come out as U+FFFD, so a log from
// elsewhere cannot steer the terminal.
//
// The log arrives in pieces of any size, so that a large one never has to
// be held whole; a CR LF may be split between two pieces.
#pragma once

#include <string>
#include <string_view>

struct LogText {
  bool carriageReturnHeld = false;  // a CR whose LF may start the next piece
  bool lineOpen = false;            // text given out since the last line end
};

// Appends to `utf8Out` the text of the next piece of the log.
void convertLogPiece(LogText& log, std::string_view mazovia, std::string& utf8Out);

// Appends what the end of the log still owes (a held CR, a last line end)
// and makes `log` ready for the next one.
void finishLog(LogText& log, std::string& utf8Out);
