#include "platform/shared/plain_lines.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "text/utf8.h"

namespace {

const char* nextLineEnd(const PlainLines& input) {
  if (input.lineEndFound) return input.lineEnd;
  const char* start = input.bytes + input.start;
  return static_cast<const char*>(std::memchr(start, '\n', input.end - input.start));
}

// A tab is one space, as in a paste; the other control characters go.
void appendWithTabsAsSpaces(ShortString& line, utf8::Decoder& d, std::string_view bytes) {
  for (;;) {
    const std::size_t tab = bytes.find('\t');
    utf8::appendAsMazovia(line, d, bytes.substr(0, tab), kMaxLineCharacters);
    if (tab == std::string_view::npos) return;
    // A character the tab broke is not finished after it, and a mark after
    // it joins no letter before it.
    d = {};
    d.droppedAt = line.length;
    if (line.length < kMaxLineCharacters) appendByte(line, ' ');
    bytes.remove_prefix(tab + 1);
  }
}

// True when nothing was dropped, cut off or changed. A decoding that drops
// nothing met no tab, so most lines need no search for one.
bool appendLinePart(ShortString& line, utf8::Decoder& d, std::string_view bytes) {
  const std::uint8_t length = line.length;
  const utf8::Decoder before = d;
  if (utf8::appendAsMazovia(line, d, bytes, kMaxLineCharacters)) return true;
  line.length = length;
  d = before;
  appendWithTabsAsSpaces(line, d, bytes);
  return false;
}

}  // namespace

LineRead takePlainLine(PlainLines& input, ShortString& line, ReadMore readMore) {
  utf8::Decoder d;
  bool sawBytes = false;
  for (;;) {
    if (input.start == input.end) {
      LineRead failure{LineStatus::EndOfInput, {}};
      input.lineEndFound = false;  // the piece read next has ends of its own
      if (input.ended || !readMore(input, failure)) {
        if (failure.status != LineStatus::EndOfInput || !sawBytes) return failure;
        break;
      }
    }
    const char* start = input.bytes + input.start;
    const std::size_t available = input.end - input.start;
    const char* newline = nextLineEnd(input);
    input.lineEndFound = false;
    const std::size_t taken = newline ? std::size_t(newline - start) : available;
    const bool kept = appendLinePart(line, d, {start, taken});
    // Only a line read whole from one piece is still there to be echoed.
    input.exact = kept && !sawBytes && newline != nullptr && d.missing == 0;
    input.exactBytes = {start, taken};
    sawBytes = true;
    input.start += taken + (newline ? 1 : 0);
    if (newline) break;
  }
  return {LineStatus::Line, {}};
}

bool plainLinePending(PlainLines& input) {
  if (input.ended) return true;
  input.lineEnd = nextLineEnd(input);
  input.lineEndFound = true;
  return input.lineEnd != nullptr;
}
