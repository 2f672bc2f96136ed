// Answers with the instrumental demonstrative "tym", given alike to "czym?",
// "kim?" and "którym?" questions.
#pragma once

#include "text/fixed_text.h"

inline constexpr Sentence kThisOrThatOneInstrumental = "Tym lub tamtym, bez różnicy.";
inline constexpr Sentence kThisOrAnotherInstrumental = "Tym albo innym.";
