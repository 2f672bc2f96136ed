#include "platform/folder_word.h"

// The word of the system's own texts ("Nie ma takiego pliku ani katalogu"),
// of its manuals and of its file managers.
const FolderWord& folderWord() {
  static constexpr FolderWord kDirectory = {"katalog", "katalogu", "katalogu", "directory"};
  return kDirectory;
}
