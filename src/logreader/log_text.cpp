/*
 * Converts a log byte by byte, holding each CR in LogText until the next byte or the end of the
 * log settles whether it belongs to a line end.
 */
#include "logreader/log_text.h"

#include "text/utf8.h"

namespace {

void appendByte(LogText& log, unsigned char byte, std::string& out) {
  const utf8::Encoded& e = utf8::encode(byte);
  out.append(e.bytes, e.length);
  log.lineOpen = true;
}

// A CR that turned out not to be part of a line end.
void releaseCarriageReturn(LogText& log, std::string& out) {
  if (!log.carriageReturnHeld) return;
  log.carriageReturnHeld = false;
  appendByte(log, '\r', out);
}

}  // namespace

void convertLogPiece(LogText& log, std::string_view mazovia, std::string& utf8Out) {
  for (const char c : mazovia) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\n') {
      log.carriageReturnHeld = false;
      log.lineOpen = false;
      utf8Out += '\n';
      continue;
    }
    // In CR CR LF the first CR is given out here and the second is dropped with the LF.
    releaseCarriageReturn(log, utf8Out);
    if (byte == '\r') {
      log.carriageReturnHeld = true;
    } else {
      appendByte(log, byte, utf8Out);
    }
  }
}

void finishLog(LogText& log, std::string& utf8Out) {
  // Must precede the lineOpen test, since a released CR opens a line.
  releaseCarriageReturn(log, utf8Out);
  if (log.lineOpen) utf8Out += '\n';
  log = {};
}
