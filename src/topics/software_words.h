// The words that software.cpp tests, as the folded line holds them: the only
// list of them. The line pass finds them with every other topic's
// (topics/words.h).
#pragma once

#include "engine/words.h"

// Plain substrings: "dos" also takes "dosyć" and "dostać".
inline constexpr Word kSoftwareWords[] = {"dos", "windows", "pascal", "asembler", "assembler",
                                          "c++", "program", "soft",   "microsoft"};

inline constexpr Word kNewsWords[] = {"słychać", "dzieje"};

inline constexpr WordSet kSoftwareTopicWords[] = {kSoftwareWords, kNewsWords};
