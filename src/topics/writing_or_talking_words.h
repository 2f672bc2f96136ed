// The words that writing_or_talking.cpp tests, in lower case as the folded line holds
// them: the only list of them. topics/words.h gathers every topic's list
// for the one pass that finds them all.
#pragma once

#include "engine/words.h"

// "skrobać" and "smarować" hold the write-command stems, so in the chain
// only "pisać" gets this far; the handler keeps all three.
constexpr Word kWritingWords[] = {"pisać", "skrobać", "smarować"};

constexpr Word kTalkingWords[] = {"gadaj", "powiedz", "mów", "rzeknij"};

constexpr WordSet kWritingOrTalkingTopicWords[] = {kWritingWords, kTalkingWords};
