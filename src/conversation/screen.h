// What the conversation looks like on the console: its fixed texts and its
// colours.
#pragma once

#include <cstdint>

#include "engine/state.h"
#include "platform/console.h"
#include "text/fixed_text.h"

namespace screen {

inline constexpr Colour kTitleColour = Colour::Green;
inline constexpr Colour kPromptColour = Colour::Cyan;

inline constexpr Sentence kTitle = "TRELOMAT (!) - SZTUCZNA INTELIGENCJA BY IMRIK";
inline constexpr Sentence kUserPrompt = "TY> ";
inline constexpr Sentence kReplyPrompt = "JA> ";
inline constexpr Sentence kPartingIndent = "    ";
inline constexpr Sentence kAllLogNamesTaken = "Usuń jakiś plik BZDYK.000 !";

Colour replyColour(std::int16_t tier);

// The sentence shown after the last turn, chosen by the final score.
const Sentence& partingSentence(std::int16_t score);

}  // namespace screen
