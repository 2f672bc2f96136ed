// What the system calls a folder, in the programs' own texts: the word that
// its users read beside them. A report at a Linux terminal holds the
// system's "Jest katalogiem" and the program's "katalog" alike; on Windows
// it is "folder", as Explorer says.
#pragma once

#include <string_view>

// In the forms the texts need. They are ASCII, the same bytes in Mazovia
// and in UTF-8, so that a text of either kind can take them.
struct FolderWord {
  std::string_view polish;    // to katalog
  std::string_view genitive;  // zmień nazwę katalogu
  std::string_view locative;  // w katalogu
  std::string_view english;   // a directory
};

const FolderWord& folderWord();
