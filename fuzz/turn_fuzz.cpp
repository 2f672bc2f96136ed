// libFuzzer target: arbitrary bytes through whole turns of a piped
// conversation, the way the driver runs them over one state.
//
// The input:
//   bytes 0-1   the score the conversation starts from (little-endian, signed)
//   bytes 2-9   the draws: draw n of the conversation takes byte n % 8 of
//               these, modulo the size of the pool
//   the rest    the typed lines, in UTF-8, taken by the pipe reader itself
//               (takePlainLine), in small pieces so that characters and
//               line ends fall across them
// A shorter input reads as zeros for the missing head bytes.
//
// Every turn must give a reply of 1 to 255 bytes, all of them Mazovia
// characters that survive the way out to UTF-8 and back, change the score
// exactly once and by no other road than changeMood, draw at most once, and
// leave InputLine and MoodTier alone inside the chain. The fast forms of
// the conversions, the folding and the short copies must give what their
// plain forms give: over the typed bytes as they come, over every line as
// prepared and every reply as shown. A broken rule aborts with a message
// naming the turn and the line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "conversation/screen.h"
#include "engine/state.h"
#include "platform/console.h"
#include "platform/random.h"
#include "platform/shared/plain_lines.h"
#include "text/case_fold.h"
#include "text/mazovia.h"
#include "text/utf8.h"
#include "topics/chain.h"
#include "topics/words.h"

namespace {

constexpr std::size_t kPickBytes = 8;
constexpr std::size_t kHeadBytes = 2 + kPickBytes;

// What the current turn has done through the engine's entry points.
struct TurnRecord {
  int moodChanges = 0;
  int moodAmount = 0;
  int draws = 0;
};

struct Script {
  unsigned char picks[kPickBytes] = {};
  std::size_t drawsSoFar = 0;
  TurnRecord turn;
  // For the messages.
  int turnNumber = 0;
  std::string_view line;  // as the reader took it, in Mazovia
};

Script script;

// The input as the pipe reader gets it from the system, a few bytes a read.
constexpr std::size_t kPieceBytes = 13;

[[noreturn]] void fail(const char* rule, const ShortString* text = nullptr) {
  std::string shown;
  if (text) utf8::appendAsUtf8(shown, view(*text));
  std::fprintf(stderr, "turn_fuzz: turn %d: %s\n  line (%zu bytes): ", script.turnNumber, rule,
               script.line.size());
  for (const char c : script.line) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte < 127 && byte != '\\') {
      std::fputc(byte, stderr);
    } else {
      std::fprintf(stderr, "\\x%02x", byte);
    }
  }
  if (text) std::fprintf(stderr, "\n  text (%u bytes): %s", unsigned{text->length}, shown.c_str());
  std::fprintf(stderr, "\n");
  std::abort();
}

// The conversion of UTF-8 bytes as the reader makes it, a piece at a time
// with the decoder carried over, by the fast form and by the plain one.
void checkSameMazovia(std::string_view bytes, std::size_t maxBytes) {
  ShortString fast;
  ShortString plain;
  utf8::Decoder fastDecoder;
  utf8::Decoder plainDecoder;
  bool fastKept = true;
  bool plainKept = true;
  for (std::size_t at = 0; at < bytes.size(); at += kPieceBytes) {
    const std::string_view piece = bytes.substr(at, kPieceBytes);
    fastKept &= utf8::appendAsMazovia(fast, fastDecoder, piece, maxBytes);
    plainKept &= utf8::appendAsMazoviaByteByByte(plain, plainDecoder, piece, maxBytes);
  }
  if (view(fast) != view(plain) || fastKept != plainKept ||
      fastDecoder.missing != plainDecoder.missing) {
    fail("the fast and the plain conversion from UTF-8 differ", &plain);
  }
}

// Text that leaves the program: no control byte, and each byte a character
// that comes back as itself from its UTF-8 form (U+FFFD would not).
void checkShownText(const ShortString& text, const char* what) {
  for (int i = 0; i < text.length; ++i) {
    const auto byte = static_cast<unsigned char>(text.bytes[i]);
    if (mazovia::isControl(byte)) fail(what, &text);
  }
  std::string out;
  utf8::appendAsUtf8(out, view(text));
  std::string plain;
  utf8::appendAsUtf8ByteByByte(plain, view(text));
  if (out != plain) fail("the fast and the plain conversion to UTF-8 differ", &text);
  checkSameMazovia(out, ShortString::kCapacity);
  ShortString back;
  utf8::Decoder d;
  utf8::appendAsMazovia(back, d, out, ShortString::kCapacity);
  if (view(back) != view(text)) fail(what, &text);
}

// The line as prepared: a space and the line read, copied and folded the
// plain way.
void checkPreparedLine(const ShortString& prepared, const ShortString& line) {
  ShortString plain;
  plain.bytes[0] = ' ';
  std::memcpy(plain.bytes + 1, line.bytes, line.length);
  plain.length = static_cast<std::uint8_t>(line.length + 1);
  foldLineToLowerByteByByte(plain);
  if (view(prepared) != view(plain)) fail("the line prepared otherwise than plainly", &prepared);
}

// The reply as finishReply leaves it, beside the plain fold of it.
void checkFinishedReply(const ShortString& finished, ShortString reply) {
  foldLineToLowerByteByByte(reply);
  if (reply.length > 0) {
    reply.bytes[0] = static_cast<char>(foldToUpper(static_cast<unsigned char>(reply.bytes[0])));
  }
  if (view(finished) != view(reply)) fail("the reply folded otherwise than plainly", &finished);
}

std::string_view unread;

bool readPiece(PlainLines& lines, LineRead&) {
  if (unread.empty()) {
    lines.ended = true;
    return false;
  }
  const std::size_t size = std::min(unread.size(), kPieceBytes);
  std::memcpy(lines.bytes, unread.data(), size);
  unread.remove_prefix(size);
  lines.start = 0;
  lines.end = size;
  return true;
}

void takeTurn(ConversationState& s, const ShortString& line) {
  ++script.turnNumber;
  script.line = view(line);
  script.turn = {};

  if (line.length > kMaxLineCharacters) fail("line longer than the reader's limit", &line);
  checkShownText(line, "line as read holds a byte that is not a Mazovia character");

  prepareInputLine(s, view(line));
  checkPreparedLine(s.InputLine, line);
  const ShortString preparedLine = s.InputLine;
  const Tier tier = s.MoodTier;
  const std::int16_t scoreBefore = s.MoodScore;

  composeReply(s);

  if (view(s.InputLine) != view(preparedLine)) fail("InputLine changed by the chain", &s.InputLine);
  if (s.MoodTier != tier) fail("MoodTier changed by the chain");
  if (script.turn.moodChanges != 1) {
    fail(script.turn.moodChanges == 0 ? "no score change in the turn"
                                      : "more than one score change in the turn",
         &s.ReplyText);
  }
  constexpr int kLowest = std::numeric_limits<std::int16_t>::min();
  constexpr int kHighest = std::numeric_limits<std::int16_t>::max();
  const int expected = std::clamp(scoreBefore + script.turn.moodAmount, kLowest, kHighest);
  if (s.MoodScore != expected) fail("score written other than by changeMood", &s.ReplyText);
  if (script.turn.draws > 1) fail("more than one draw in the turn", &s.ReplyText);

  const ShortString unfinished = s.ReplyText;
  finishReply(s.ReplyText);
  checkFinishedReply(s.ReplyText, unfinished);
  if (isEmpty(s.ReplyText)) fail("empty reply");
  if (view(s.ReplyText).size() > ShortString::kCapacity) fail("reply longer than 255 bytes");
  checkShownText(s.ReplyText, "reply holds a byte that is not a Mazovia character");

  s.MoodTier = tierForScore(s.MoodScore);
  clear(s.ReplyText);
}

}  // namespace

// The platform's random source, scripted by the input.
void seedRandomFromClock() {}

int randomBelow(int bound) {
  if (bound < 1) fail("draw from an empty pool");
  ++script.turn.draws;
  const unsigned char byte = script.picks[script.drawsSoFar++ % kPickBytes];
  return byte % bound;
}

// The target is linked with --wrap for changeMood (see CMakeLists.txt): every
// call from the engine and the handlers passes here on its way.
extern "C" void __real__Z10changeMoodR17ConversationStatei(ConversationState& state, int amount);

extern "C" void __wrap__Z10changeMoodR17ConversationStatei(ConversationState& state, int amount) {
  ++script.turn.moodChanges;
  script.turn.moodAmount += amount;
  __real__Z10changeMoodR17ConversationStatei(state, amount);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  unsigned char head[kHeadBytes] = {};
  const std::size_t headSize = size < kHeadBytes ? size : kHeadBytes;
  if (headSize > 0) std::memcpy(head, data, headSize);
  script = {};
  std::memcpy(script.picks, head + 2, kPickBytes);

  ConversationState s;
  s.MoodScore = static_cast<std::int16_t>(head[0] | (head[1] << 8));
  s.MoodTier = tierForScore(s.MoodScore);

  unread = {reinterpret_cast<const char*>(data) + headSize, size - headSize};
  for (std::string_view rest = unread; !rest.empty();) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    checkSameMazovia(rest.substr(0, end), kMaxLineCharacters);
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  static PlainLines input;
  input = {};
  ShortString line;
  while (!s.ExitRequested && takePlainLine(input, line, readPiece).status == LineStatus::Line) {
    takeTurn(s, line);
    clear(line);
  }

  // The parting sentence, as the driver shows it after the last turn.
  script.line = {};
  ShortString parting;
  assign(parting, screen::kPartingIndent.view());
  append(parting, screen::partingSentence(s.MoodScore).view());
  checkShownText(parting, "parting sentence holds a byte that is not a Mazovia character");
  return 0;
}
