/*
 * Turns typed UTF-8 into a prepared ConversationState, runs one handler or the whole reply chain
 * on it, and gives results back as UTF-8. firstEntryAnswer resets the fake platform and scripts
 * its own draw, while answerTo leaves the platform as it is, so its picks must be scripted
 * beforehand.
 */
#include "fakes/turn.h"

#include "fakes/fake_platform.h"
#include "text/case_fold.h"
#include "text/utf8.h"
#include "topics/chain.h"
#include "topics/words.h"

ShortString mazoviaOf(std::string_view utf8Text) {
  ShortString s;
  utf8::Decoder d;
  utf8::appendAsMazovia(s, d, utf8Text, ShortString::kCapacity);
  return s;
}

std::string utf8Of(std::string_view mazovia) {
  std::string out;
  utf8::appendAsUtf8(out, mazovia);
  return out;
}

std::string utf8OfLog(std::string_view logBytes) {
  std::string out;
  for (const char c : logBytes) {
    // Line ends bypass the conversion; other bytes go through it singly, as Mazovia has one byte
    // per character.
    if (c == '\r' || c == '\n') {
      out += c;
    } else {
      utf8::appendAsUtf8(out, std::string_view(&c, 1));
    }
  }
  return out;
}

ConversationState stateForLine(std::string_view typedUtf8, Tier tier, std::int16_t score) {
  ConversationState s;
  prepareInputLine(s, view(mazoviaOf(typedUtf8)));
  s.MoodTier = tier;
  s.MoodScore = score;
  return s;
}

ConversationState firstEntryAnswer(void (*handler)(ConversationState&),
                                   std::string_view typedUtf8) {
  fake::reset();
  fake::scriptPicks({1});
  ConversationState s = stateForLine(typedUtf8);
  s.PickNumber = 7;
  handler(s);
  return s;
}

ChainAnswer answerTo(std::string_view typedUtf8, Tier tier, std::int16_t score) {
  ConversationState s = stateForLine(typedUtf8, tier, score);
  ChainAnswer a;
  a.link = composeReply(s);
  // Relative to the starting score: from 20 to 17 gives -3.
  a.moodChange = s.MoodScore - score;
  a.reply = utf8Of(s.ReplyText);
  a.pick = s.PickNumber;
  a.exitRequested = s.ExitRequested;
  return a;
}
