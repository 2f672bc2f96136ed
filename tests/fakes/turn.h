// Helpers for tests of the engine and the handlers: Mazovia from UTF-8 and
// back, and a state prepared the way the driver prepares a typed line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/reply_chain.h"
#include "engine/state.h"

ShortString mazoviaOf(std::string_view utf8Text);
std::string utf8Of(std::string_view mazovia);
inline std::string utf8Of(const ShortString& s) {
  return utf8Of(view(s));
}
// A log's bytes in UTF-8, its CR LF line ends kept as they are.
std::string utf8OfLog(std::string_view logBytes);

// InputLine is a space and the typed line, folded to lower case.
ConversationState stateForLine(std::string_view typedUtf8, Tier tier = Tier::Neutral,
                               std::int16_t score = 20);

// One handler on its own on a typed line, every draw giving entry 1.
// PickNumber starts at 7, so that a rule that draws nothing shows by it.
ConversationState firstEntryAnswer(void (*handler)(ConversationState&), std::string_view typedUtf8);

// Which link of the reply chain answered a typed line, and how.
struct ChainAnswer {
  ReplyHandler link = nullptr;  // e.g. replyGreeting
  int moodChange = 0;
  std::string reply;  // as the handler left it, before finishReply
  std::int16_t pick = 0;
  bool exitRequested = false;
};

// Runs the whole reply chain on a typed line, noting the link that answers. Draws must be scripted
// with fake::scriptPicks.
ChainAnswer answerTo(std::string_view typedUtf8, Tier tier = Tier::Neutral,
                     std::int16_t score = 20);
