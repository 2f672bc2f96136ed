#include "platform/folder_word.h"

// The word of Windows' Explorer and dialogs ("Nowy folder"), and of the
// page, which reads as the everyday Polish of a user of any system.
const FolderWord& folderWord() {
  static constexpr FolderWord kFolder = {"folder", "folderu", "folderze", "folder"};
  return kFolder;
}
