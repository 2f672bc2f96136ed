// The words that vulgar.cpp tests, in lower case as the folded line holds
// them: the only list of them. topics/words.h gathers every topic's list
// for the one pass that finds them all.
#pragma once

#include "engine/words.h"

// Each of these makes a line vulgar by itself, inside any longer word.
constexpr Word kVulgarWords[] = {"jajco",     "pierdol", "kopać", "gówno", "guwno", "pieprz",
                                 "pierdziel", "bij",     "jajo",  "pierd", "jeb",   "wal"};

constexpr Word kFaceWords[] = {"ryj", "mord"};

// Not words but bare letters, anywhere in the line: "pokaż ryj" has its
// "po", "morderstwo" its "w".
constexpr Word kPrepositionLetters[] = {"w", "po"};

// Tested one at a time.
constexpr Word kVulgarSingleWords[] = {" co ", "?", "co?"};

constexpr WordSet kVulgarTopicWords[] = {kVulgarWords, kFaceWords, kPrepositionLetters,
                                         kVulgarSingleWords};
