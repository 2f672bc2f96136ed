// Every word that a handler or the preposition echo looks for in a line,
// written in lower case as the line is folded. One pass over the line finds
// them all (engine/word_finder.h), so that the test of a listed word is one
// bit; a word left out of the list is still found, by a search of the line.
// Each word is listed once, under the first of the files that test it.
#pragma once

#include <cstdint>
#include <iterator>

#include "text/fixed_text.h"

// clang-format off
inline constexpr ShortText kTriggerWords[] = {
    // agreement
    "tak", "nie", "owszem", "jasne", "napewno", "naturalnie", "dobra", "dobrze", "ee", "aa",
    " no", "jego", "ciebie", "kogo",
    // apology
    "przepraszam", "sorry", "sory", "sorki", "spoko", "wybacz", "zmiłuj", "przebacz", "imrik",
    // computer
    "szkół", "szkoł", "klas", "lekcj", "nauk", "monitor", "mysz", "klawiat", "procesor", "dysk",
    "pentium", "xt", "286", "386", "586", "komputer", "486", " ty ", " pana ", "panie", "szef",
    " pc", " maszyn",
    // greeting
    "cześć", " hi ", " hi!", " hi.", " haj", "czołem", "dzień", "dob", "do", "widzenia", "sie",
    "ma", "no", "to", "lecę", "spadam",
    // insult
    "baran", "głup", "kretyn", "fiut", "palant", "kutas", "debil", "małp", "leszcz", "fika",
    "banię", "dziób", "mazak", "dupo", "dupku", "wsiórze", "huj", "pizdo", "kurwo", "świni",
    "chami", "dlaczego", " po co",
    // jak
    "jak",
    // jaki
    "jaka", "jaki",
    // jakich
    "jakie", "jakich",
    // jakiego
    "mi ", "ci ", "tobie", "sobie", "komu", "jakiego",
    // jakiemu
    "jakiemu", "jakiej",
    // kogo
    "czym", "kim", "czego",
    // komu
    "czemu", "któremu",
    // ktorym
    "której", "którym",
    // name_or_count
    "nazywasz", "imię", " z ", "gada", "przyjemn", "ile",
    // place_or_write
    "gdzie", "dokąd", "pisz", "skrob", "smar",
    // self_statement
    "mam ", "trzymam", "używam", "jestem", "byłem", "żyj", "kocha", "śmierdz", "żyga", "sra",
    "robię", "rozumie", "siedz", "stoj", " sika", "wiem", "wiesz", "wiedziałem", "wiedziałbym",
    "wiedzą",
    // software
    "dos", "windows", "pascal", "asembler", "assembler", "c++", "program", "soft", "microsoft",
    "słychać", "dzieje",
    // vulgar
    "jajco", "pierdol", "kopać", "gówno", "guwno", "pieprz", "pierdziel", "bij", "jajo", "pierd",
    "jeb", "wal", "ryj", "mord", "w", "po", " co ", "?", "co?",
    // well_being
    "dlatego", "ponieważ", " bo ", "przypuszczam", "sądzę", "twierdz", "myśl", "leci", "się",
    "masz",
    // wish
    "chcę", "porząda", "chcic", "seks", "przelec", "rucha", "pieprzę", "kiedy", "postawi", "loda",
    "pierdolę", "rżn",
    // writing_or_talking
    "pisać", "skrobać", "smarować", "gadaj", "powiedz", "mów", "rzeknij",
    // preposition_echo
    " po ", " na ", " o ", " do ", " od ", " zza ", " pod ", " nad ", " w ", " wewnątrz ",
    " przed ", " za ", " przez ", " znad ", " zprzed ", " spod ",
};
// clang-format on

inline constexpr int kTriggerWordCount = int(std::size(kTriggerWords));

// Which of the listed words a line holds, a bit each, in the order of the list.
struct FoundWords {
  std::uint64_t bits[(kTriggerWordCount + 63) / 64] = {};
};

inline bool holds(const FoundWords& found, int word) {
  return (found.bits[word / 64] >> (word % 64)) & 1u;
}
