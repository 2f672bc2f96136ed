/*
 * Builds the words a program says about itself, in English or Polish. The polish flag doubles as
 * the index into the text tables, so the English entry must stay first and the Polish one second.
 * Two functions assemble a new string; the other two hand out constant data that stays valid for
 * the whole run.
 */
#include "about/about.h"

#include "about/build_facts.h"
#include "platform/process.h"

namespace {

// In English and in Polish, by the user's language; each line fits a
// terminal of 80 columns.
constexpr std::string_view kLicence[] = {
    "License GPLv3+: GNU GPL version 3 or later\n"
    "<https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n",
    "Licencja GPLv3+: GNU GPL w wersji 3 lub późniejszej\n"
    "<https://gnu.org/licenses/gpl.html>.\n"
    "To wolne oprogramowanie: wolno ci je zmieniać i rozpowszechniać.\n"
    "Program nie ma ŻADNEJ GWARANCJI, w granicach dozwolonych przez prawo.\n",
};

constexpr std::string_view kStandardOutput[] = {"standard output", "standardowe wyjście"};

constexpr Sentence kKeyClosesWindow[] = {
    "Press any key to close the window.",
    "Naciśnij dowolny klawisz, aby zamknąć okno.",
};

}  // namespace

// For trelomat the first line starts "trelomat (TRELOMAT) " and ends with the version. The licence
// brings its own final line end, so none is added after it.
std::string versionText(std::string_view program, bool polish) {
  std::string text(program);
  text += " (TRELOMAT) ";
  text += build_facts::kVersion;
  text += "\nCopyright (C) ";
  text += build_facts::kCopyright;
  text += "\n";
  text += kLicence[polish];
  return text;
}

// A terminal's programs have manual pages; on Windows the zip holds the
// manual beside the programs.
std::string manualLine(std::string_view program, bool polish) {
  // The Windows sentence names one fixed file, so program goes unused there.
  if (systemKind() == SystemKind::Windows) {
    return polish ? "Więcej w pliku CZYTAJ.TXT obok programu.\n"
                  : "More in the file CZYTAJ.TXT beside the program.\n";
  }
  return std::string(polish ? "Więcej w podręczniku: man " : "More in the manual: man ") +
         std::string(program) + "\n";
}

std::string_view standardOutputWords(bool polish) {
  return kStandardOutput[polish];
}

const Sentence& keyClosesWindow(bool polish) {
  return kKeyClosesWindow[polish];
}
