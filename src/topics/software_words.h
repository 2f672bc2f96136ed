// The words that software.cpp tests, in lower case as the folded line holds
// them: the only list of them. topics/words.h gathers every topic's list
// for the one pass that finds them all.
#pragma once

#include "engine/words.h"

// Plain substrings: "dos" also takes "dosyć" and "dostać".
constexpr Word kSoftwareWords[] = {"dos", "windows", "pascal", "asembler", "assembler",
                                   "c++", "program", "soft",   "microsoft"};

constexpr Word kNewsWords[] = {"słychać", "dzieje"};

constexpr WordSet kSoftwareTopicWords[] = {kSoftwareWords, kNewsWords};
