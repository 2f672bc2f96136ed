#include "logreader/reader_texts.h"

namespace {

constexpr ReaderTexts kEnglish = {
    "usage: trelomat-log [--help] FILE...\n",
    "Prints trelomat's conversation logs (bajdak.001 and so on) as text with\n"
    "their Polish letters, one line for each line of the log. A FILE of - is the\n"
    "standard input.\n",
    "unknown option ",
    "standard output",
    "is a folder, not a conversation log",
    "is not a regular file (a pipe or a device, say), not a conversation log",
    "no file matches this pattern",
    "To see a conversation log, drop a bajdak file (bajdak.001 and so on) onto\n"
    "trelomat-log.\n",
    "Press any key to close the window.",
};

constexpr ReaderTexts kPolish = {
    "użycie: trelomat-log [--help] PLIK...\n",
    "Wypisuje zapisy rozmów programu trelomat (bajdak.001 i kolejne) jako tekst\n"
    "z polskimi literami, wiersz po wierszu. PLIK - oznacza standardowe wejście.\n",
    "nieznana opcja ",
    "standardowe wyjście",
    "to folder, a nie zapis rozmowy",
    "to nie zwykły plik (lecz na przykład potok albo urządzenie), a nie zapis rozmowy",
    "żaden plik nie pasuje do tego wzorca",
    "Aby obejrzeć zapis rozmowy, upuść plik bajdak (bajdak.001 i kolejne) na\n"
    "trelomat-log.\n",
    "Naciśnij dowolny klawisz, aby zamknąć okno.",
};

}  // namespace

const ReaderTexts& readerTexts(bool polish) {
  return polish ? kPolish : kEnglish;
}
