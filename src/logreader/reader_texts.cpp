/*
 * Keeps the log reader's messages in one constant table per language and hands out a reference to
 * either, valid for the whole run.
 */
#include "logreader/reader_texts.h"

namespace {

// Strings fill ReaderTexts by position; since every field is a string_view, two swapped entries
// would still compile. The option is appended straight after unknownOption, hence its trailing
// space.
constexpr ReaderTexts kEnglish = {
    "Usage: trelomat-log [--help] [--version] FILE...\n",
    "Prints trelomat's conversation logs (bajdak.001 and so on) with their Polish\n"
    "letters right, line by line. A FILE of - is standard input.\n",
    "Unknown option ",
    "Is a @, not a conversation log",
    "Is not a regular file (a pipe or a device, say), so not a conversation log",
    "No file matches this pattern",
    "To see a conversation log, drag a bajdak file (bajdak.001, say) onto the\n"
    "trelomat-log icon.\n",
};

// Must keep kEnglish's order and its @, because showNamed fills in the folder word the same way
// for both.
constexpr ReaderTexts kPolish = {
    "Składnia: trelomat-log [--help] [--version] PLIK...\n",
    "Wypisuje zapisy rozmów programu trelomat (bajdak.001 i kolejne) z poprawnymi\n"
    "polskimi literami, wiersz po wierszu. Jako PLIK można podać „-”, czyli\n"
    "standardowe wejście.\n",
    "Nieznana opcja ",
    "To @, a nie zapis rozmowy",
    "To nie zwykły plik z zapisem rozmowy, lecz na przykład potok albo urządzenie",
    "Żaden plik nie pasuje do tego wzorca",
    "Aby obejrzeć zapis rozmowy, przeciągnij plik bajdak (np. bajdak.001) na ikonę\n"
    "trelomat-log.\n",
};

}  // namespace

const ReaderTexts& readerTexts(bool polish) {
  return polish ? kPolish : kEnglish;
}
