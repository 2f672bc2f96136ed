// The words that agreement.cpp tests, in lower case as the folded line holds
// them: the only list of them. topics/words.h gathers every topic's list
// for the one pass that finds them all.
#pragma once

#include "engine/words.h"

// " no" has a space in front only, so that it matches "no" at the start of
// any word ("nowy" too) but not inside one ("pewno").
constexpr Word kYesOrNoWords[] = {"tak",   "nie",    "owszem", "jasne", "napewno", "naturalnie",
                                  "dobra", "dobrze", "ee",     "aa",    " no"};

// Every "kogo" line is answered by the question words earlier in the chain;
// here it only decides when this handler runs on its own.
constexpr Word kPersonWords[] = {"jego", "ciebie", "kogo"};

constexpr WordSet kAgreementTopicWords[] = {kYesOrNoWords, kPersonWords};
