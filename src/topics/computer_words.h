// The words that computer.cpp tests, in lower case as the folded line holds
// them: the only list of them. topics/words.h gathers every topic's list
// for the one pass that finds them all.
#pragma once

#include "engine/words.h"

constexpr Word kSchoolWords[] = {"szkół", "szkoł", "klas", "lekcj", "nauk"};

// "486" is missing on purpose: it is the program's own name, an address word.
constexpr Word kHardwareWords[] = {"monitor", "mysz", "klawiat", "procesor", "dysk",
                                   "pentium", "xt",   "286",     "386",      "586"};

constexpr Word kAddressWords[] = {"komputer", "486",  " ty ", " pana ",
                                  "panie",    "szef", " pc",  " maszyn"};

constexpr WordSet kComputerTopicWords[] = {kSchoolWords, kHardwareWords, kAddressWords};
