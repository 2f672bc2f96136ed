// What trelomat-log says in its own words, in the user's language: Polish
// for a Polish user, English for anyone else. The reports begin with a
// capital, as the system's reasons beside them do. The texts are the same
// on every system but for its word for a folder, and name no character
// set: the text goes out in UTF-8 on Linux, and on Windows as the console
// or the pipe takes it; inside the reader they are UTF-8. The sentence
// under the last words on a window of its own, and the name of standard
// output in a report, are both programs' (about/about.h).
#pragma once

#include <string_view>

struct ReaderTexts {
  std::string_view usage;
  std::string_view help;
  std::string_view unknownOption;   // the option follows
  std::string_view isFolder;        // after a folder's name; the system's word for one at @
  std::string_view isNotAFile;      // after the name of a pipe or a device
  std::string_view matchesNothing;  // after a pattern that matched no file
  std::string_view dropAFile;       // started alone in a window of its own, without a file
};

const ReaderTexts& readerTexts(bool polish);
