// What the conversation looks like on the console: its fixed texts and the
// colours of the 16-colour palette.
#pragma once

#include <cstdint>

#include "engine/state.h"
#include "text/fixed_text.h"

namespace screen {

inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kLightGreen = 10;
inline constexpr int kLightRed = 12;
inline constexpr int kYellow = 14;

inline constexpr int kTitleColour = kGreen;
inline constexpr int kPromptColour = kCyan;

inline constexpr Sentence kTitle = "TRELOMAT (!) - SZTUCZNA INTELIGENCJA BY IMRIK";
inline constexpr Sentence kUserPrompt = "TY> ";
inline constexpr Sentence kReplyPrompt = "JA> ";
inline constexpr Sentence kPartingIndent = "    ";
inline constexpr Sentence kAllLogNamesTaken = "Usuń jakiś plik BZDYK.000 !";

int replyColour(std::int16_t tier);

// The sentence shown after the last turn, chosen by the final score.
const Sentence& partingSentence(std::int16_t score);

}  // namespace screen
