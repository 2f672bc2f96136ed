// Byte-wise case folding of Mazovia text: ASCII letters and the nine Polish
// letter pairs; every other byte passes unchanged.
#pragma once

#include "text/short_string.h"

unsigned char foldToLower(unsigned char byte);
unsigned char foldToUpper(unsigned char byte);

// Folds every byte of a text to lower case.
void foldLineToLower(ShortString& text);

// What the user sees of a reply: all lower case, the first byte upper case.
void finishReply(ShortString& reply);
