// The driver over a scripted console, file system and random source.
#include <gtest/gtest.h>

#include <cerrno>

#include "conversation/driver.h"
#include "conversation/log.h"
#include "fakes/fake_platform.h"
#include "fakes/log_format.h"
#include "fakes/turn.h"

namespace {

using fake::Op;

// The fake platform is one shared object holding the typed lines, scripted picks, planned
// failures, files and recorded events. A test scripts it first, runs one whole conversation with
// runConversation, and then reads back the events, call counts and log bytes. SetUp clears it once
// per test, so a test that runs several conversations has to call fake::reset itself between them,
// or the earlier script and events would carry over.
class Driver : public ::testing::Test {
 protected:
  void SetUp() override { fake::reset(); }
  fake::Platform& platform() { return fake::platform(); }
  // Indexing the files makes an entry for a name that is not there, so a log that was never
  // created reads as an empty string here rather than failing.
  std::string logBytes(const char* name = "bajdak.001") { return platform().files[name].bytes; }
  std::string logText(const char* name = "bajdak.001") { return utf8OfLog(logBytes(name)); }
};

// The events that open a conversation once it has its log. They also show what has to be absent
// when no log can be had.
const std::vector<std::string> kStart = {"clear", "colour 2",
                                         "line TRELOMAT (!) - SZTUCZNA INTELIGENCJA BY IMRIK"};

// The scores run 20, 35 after the greeting and 40 after the farewell, so both replies are yellow
// (14) and the parting is the cool one.
TEST_F(Driver, ShortConversationOnScreen) {
  fake::type("Cześć");
  fake::type("do widzenia");
  fake::scriptPicks({6});
  const Ending ending = runConversation();
  EXPECT_EQ(ending.exitCode, 0);
  EXPECT_EQ(ending.signal, 0);
  std::vector<std::string> expected = kStart;
  // The whole order of events is pinned: colour 3 is set before a user prompt, and the reply
  // colour comes after the "JA> " prompt, so the prompt itself keeps colour 3. Log writes do not
  // appear among the events; they are checked through the file's bytes.
  for (const char* e :
       {"colour 3", "write TY> ", "read", "line Cześć", "write JA> ", "colour 14", "line Cześć!",
        "colour 3", "write TY> ", "read", "line do widzenia", "write JA> ", "colour 14",
        "line Cześć.", "line     Nie jesteś ciekawym rozmówcą.", "close"}) {
    expected.push_back(e);
  }
  EXPECT_EQ(platform().events, expected);
  // The random source is seeded once per conversation, not once per turn.
  EXPECT_EQ(platform().seeds, 1);
}

TEST_F(Driver, LogHoldsTwoLinesATurnAndNothingElse) {
  fake::type("CZEŚĆ Komputerze");
  fake::type("");
  fake::type("spadam");
  // One pick goes to the greeting and one to the empty line.
  fake::scriptPicks({1, 4});
  runConversation();
  // The user's line as typed; the reply as shown, folded and capitalised.
  EXPECT_EQ(logText(), log_format::logOf({"TY> CZEŚĆ Komputerze", "JA> Cześć.", "TY> ",
                                          "JA> Odezwij się!", "TY> spadam", "JA> Cześć."}));
  // The log is closed by the time runConversation returns.
  EXPECT_FALSE(platform().files["bajdak.001"].open);
  // Mazovia bytes in the file: ś is 158, ć 141.
  EXPECT_NE(logBytes().find("Cze\x9E\x8D."), std::string::npos);
}

TEST_F(Driver, RepliesAreShownFoldedAndPartingAsStored) {
  fake::type("   ");  // spaces only: not silence, answered by the fallback
  fake::type("do widzenia");
  fake::scriptPicks({4});
  runConversation();
  EXPECT_NE(fake::screenText().find("JA> {14}Nie rozumiem.\n"), std::string::npos);
  // The parting keeps its four leading spaces, while the reply above it is shown with its blanks
  // folded.
  EXPECT_NE(fake::screenText().find("{14}Cześć.\n    Nie jesteś ciekawym rozmówcą.\n"),
            std::string::npos);
}

TEST_F(Driver, AllNamesTakenShowsTheMessageAndDoesNothingElse) {
  for (int n = 1; n <= 999; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "bajdak.%03d", n);
    // Naming the entry is enough to make an empty file of that name.
    platform().files[name];
  }
  const Ending ending = runConversation();
  EXPECT_EQ(ending.exitCode, 0);
  // The full list of events, so the screen was neither cleared nor given the title: a name is
  // looked for before anything is shown. Running out of names is not an error either, as the exit
  // code stays 0.
  EXPECT_EQ(platform().events,
            (std::vector<std::string>{"line Usuń jakiś plik BZDYK.000 !", "close"}));
  EXPECT_EQ(platform().seeds, 0);
  // With no free name found, creation is not even tried.
  EXPECT_EQ(platform().calls[Op::Create], 0);
}

// The gap at 002 is used although 003 exists, so the number is the lowest free one and not one
// past the highest.
TEST_F(Driver, TakesTheFirstFreeName) {
  platform().files["bajdak.001"];
  platform().files["bajdak.003"];
  fake::type("spadam");
  runConversation();
  EXPECT_EQ(logText("bajdak.002"), log_format::logOf({"TY> spadam", "JA> Cześć."}));
}

// Names in madeMeanwhile look free when the folder is searched, but creating them fails because
// another conversation got there first. Here 001 looks free and fails, and the next search passes
// over 001, 002 and 003 and settles on 004.
TEST_F(Driver, ANameTakenMeanwhileByAnotherConversationMovesOnToTheNextFree) {
  platform().files["bajdak.002"];
  platform().madeMeanwhile["bajdak.001"];
  platform().madeMeanwhile["bajdak.003"];
  fake::type("spadam");
  const Ending ending = runConversation();
  EXPECT_EQ(ending.exitCode, 0);
  EXPECT_EQ(logText("bajdak.004"), log_format::logOf({"TY> spadam", "JA> Cześć."}));
  EXPECT_EQ(logBytes("bajdak.001"), "") << "nothing is written into another's log";
  // The two calls are the failed one for 001 and the good one for 004. Trying the names one after
  // another without a new search would have needed more.
  EXPECT_EQ(platform().calls[Op::Create], 2) << "the folder is looked at again after the failure";
}

// No name is skipped: the one right after the name taken meanwhile is free.
TEST_F(Driver, ANameTakenMeanwhileMovesOnToTheVeryNextName) {
  platform().madeMeanwhile["bajdak.001"];
  fake::type("spadam");
  EXPECT_EQ(runConversation().exitCode, 0);
  EXPECT_EQ(logText("bajdak.002"), log_format::logOf({"TY> spadam", "JA> Cześć."}));
  EXPECT_EQ(platform().files.size(), 2u) << "no log beside the two";
}

TEST_F(Driver, TheLastNamesTakenMeanwhileGiveTheMessage) {
  // The files are keyed by the names the log code itself makes, leaving 999 as the last one that
  // looks free.
  for (int n = 1; n <= 998; ++n) platform().files[std::string(view(logName(n)))];
  // Losing 999 at the moment of creation leaves no name at all, so the outcome has to match the
  // case where every name was taken from the start: the message, exit code 0 and nothing written.
  platform().madeMeanwhile["bajdak.999"];
  const Ending ending = runConversation();
  EXPECT_EQ(ending.exitCode, 0);
  EXPECT_EQ(platform().events.back(), "close");
  EXPECT_EQ(platform().events.end()[-2], "line Usuń jakiś plik BZDYK.000 !");
  EXPECT_EQ(platform().calls[Op::Write], 0);
}

// A file made meanwhile sends the driver on to another name, but a directory does not: creation is
// tried once and the conversation ends with EEXIST.
TEST_F(Driver, ADirectoryMadeMeanwhileStillStopsWithItsErrorCode) {
  platform().madeMeanwhile["bajdak.001"].directory = true;
  const Ending ending = runConversation();
  EXPECT_EQ(ending.exitCode, EEXIST);
  EXPECT_EQ(platform().calls[Op::Create], 1);
}

// The system would say that a file of that name exists; the report says
// what is there instead, in the system's word for it.
TEST_F(Driver, DirectoryHoldingTheNameStopsWithItsErrorCodeAndSaysWhatIsThere) {
  platform().files["bajdak.001"].directory = true;
  const Ending ending = runConversation();
  EXPECT_EQ(ending.exitCode, EEXIST);
  // Stepping back two from the end of a shorter vector would be undefined, so the size is asserted
  // first.
  ASSERT_GE(platform().events.size(), 2u);
  // The number is built from the errno constant because its value may differ between systems.
  EXPECT_EQ(platform().events.end()[-2],
            "report Błąd wejścia/wyjścia nr " + std::to_string(EEXIST) +
                " przy tworzeniu pliku bajdak.001: Jest tam już katalog o tej nazwie");
  // The log is created before the title is shown, so a failure there leaves no title among the
  // events.
  for (const std::string& e : platform().events) EXPECT_EQ(e.find("TRELOMAT"), std::string::npos);
}

TEST_F(Driver, ALogThatCannotBeMadeIsReportedWithItsFolderAndWhatToDo) {
  // The first Create call fails with the error EACCES and no signal; the pair holds the error code
  // and then the signal.
  fake::failAt(Op::Create, 1, {EACCES, 0});
  runConversation();
  // Two reports close the events: the error itself, then the advice about the folder. The word
  // "described" is the fake's default text for an error.
  EXPECT_EQ(platform().events.end()[-2], "report Błąd wejścia/wyjścia nr " +
                                             std::to_string(EACCES) +
                                             " przy tworzeniu pliku bajdak.001: described");
  EXPECT_EQ(platform().events.back(),
            "report Zapis rozmowy miał powstać w katalogu /home/ala/gry. "
            "Uruchom program w katalogu, w którym wolno zapisywać pliki.");
}

TEST_F(Driver, AFolderHoldingTheLogsNameIsNamedAsTheCause) {
  platform().files["bajdak.001"].directory = true;
  runConversation();
  // The advice depends on the cause. When a directory holds the log's name, renaming it is offered
  // as well as moving elsewhere; when creation was refused with EACCES, the advice is just to run
  // the program where files may be written.
  EXPECT_EQ(platform().events.back(),
            "report Zapis rozmowy miał powstać w katalogu /home/ala/gry. Zmień nazwę katalogu "
            "bajdak.001 albo uruchom program w innym katalogu.");
}

// Each system's word for a folder, in every case the reports need.
TEST_F(Driver, TheReportsTakeTheSystemsWordForAFolder) {
  platform().folder = "C:\\Gry";
  // The forms of the word fill different places in the sentences: "folder" in the error line,
  // "folderu" after "nazwę" and "folderze" after "w".
  platform().folderWord = {"folder", "folderu", "folderze", "folder"};
  platform().files["bajdak.001"].directory = true;
  runConversation();
  ASSERT_GE(platform().events.size(), 2u);
  EXPECT_EQ(platform().events.end()[-2],
            "report Błąd wejścia/wyjścia nr " + std::to_string(EEXIST) +
                " przy tworzeniu pliku bajdak.001: Jest tam już folder o tej nazwie");
  EXPECT_EQ(platform().events.back(),
            "report Zapis rozmowy miał powstać w folderze C:\\Gry. Zmień nazwę folderu "
            "bajdak.001 albo uruchom program w innym folderze.");

  // The reset removes the directory made above and brings back the default folder and its word, so
  // both are set again for the second cause.
  fake::reset();
  platform().folder = "C:\\Program Files\\Trelomat";
  platform().folderWord = {"folder", "folderu", "folderze", "folder"};
  fake::failAt(Op::Create, 1, {EACCES, 0});
  runConversation();
  EXPECT_EQ(platform().events.back(),
            "report Zapis rozmowy miał powstać w folderze C:\\Program Files\\Trelomat. "
            "Uruchom program w folderze, w którym wolno zapisywać pliki.");
}

// A name too long for the line keeps its end, after "...", and the advice
// after it stays whole: a name longer than a line, and one that a line
// holds but not with the longer advice after it.
TEST_F(Driver, AFolderNameTooLongForTheReportKeepsItsEnd) {
  // The first case is too long with either advice. In the second, the opening words take 38 bytes
  // and the longer advice 72, so 38 + 148 + 72 = 258 goes 3 over the 255 of a line, while the
  // shorter advice of 61 would have fitted at 247. The name is then left 145 bytes, "..."
  // included.
  struct Case {
    std::size_t length;
    bool folderInTheWay;
    std::string end;
    // Counted over the whole report, not just its end: the ł and ć of "miał powstać" and two more
    // in the advice.
    std::size_t polishLetters;  // two bytes each in UTF-8
  };
  const Case cases[] = {
      {300, false, "a/ostatni. Uruchom program w katalogu, w którym wolno zapisywać pliki.", 4},
      {148, true,
       "a/ostatni. Zmień nazwę katalogu bajdak.001 albo uruchom program w innym katalogu.", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    fake::reset();
    if (c.folderInTheWay) {
      platform().files["bajdak.001"].directory = true;
    } else {
      fake::failAt(Op::Create, 1, {EACCES, 0});
    }
    // The 9 taken off are the leading slash and the 8 characters of "/ostatni", so the name is
    // exactly c.length long.
    platform().folder = "/" + std::string(c.length - 9, 'a') + "/ostatni";
    runConversation();
    const std::string& report = platform().events.back();
    // Finding the text at position 0 means the report starts with it, so the cut falls at the
    // front of the name.
    EXPECT_EQ(report.find("report Zapis rozmowy miał powstać w katalogu ...aaa"), 0u) << report;
    EXPECT_TRUE(report.ends_with(c.end)) << report;
    // A whole line of 255 Mazovia bytes.
    EXPECT_EQ(report.size(), std::string("report ").size() + 255 + c.polishLetters);
  }
}

TEST_F(Driver, TheSystemsTextForTheErrorKeepsItsPolishLetters) {
  fake::failAt(Op::Create, 1, {EACCES, 0});
  // Both ó and ę have to come through the report line, which is measured in Mazovia bytes, and be
  // shown again as the same letters.
  platform().description = "Odmówiono dostępu";
  runConversation();
  EXPECT_EQ(platform().events.end()[-2], "report Błąd wejścia/wyjścia nr " +
                                             std::to_string(EACCES) +
                                             " przy tworzeniu pliku bajdak.001: Odmówiono dostępu");
}

TEST_F(Driver, OtherFailuresSayNothingOfTheFolder) {
  // The last event is the error report itself, so no advice about the folder follows a failure
  // that has nothing to do with creating the log.
  platform().failures[{fake::Op::ConsoleRead, 1}] = {EIO, 0};
  runConversation();
  EXPECT_EQ(platform().events.back().find("report Błąd wejścia/wyjścia nr"), 0u);
}

// One row per point of failure. The row's op and nth choose the call that fails, and the rest says
// what must be in the log and in the report afterwards; what is just the label shown when a case
// fails.
struct FailureCase {
  const char* what;
  Op op;
  // Calls are counted per operation over the whole conversation. For ConsoleWriteLine, 1 is the
  // title, 2 and 3 are the two replies and 4 is the parting; for ConsoleWrite, 1 is the first "TY>
  // " and 2 the first "JA> ".
  int nth;
  // What the log holds at the end. The rows also fix the order within a turn: a reply is logged
  // before it is shown, so a failure while showing it still leaves its line in the log.
  std::string loggedBefore;
  const char* reportTail;
};

// Two turns are typed; the failure strikes somewhere in them.
const FailureCase kFailures[] = {
    {"title", Op::ConsoleWriteLine, 1, "", "przy wypisywaniu na ekran"},
    {"first prompt", Op::ConsoleWrite, 1, "", "przy wypisywaniu na ekran"},
    {"first read", Op::ConsoleRead, 1, "", "przy wczytywaniu wiersza"},
    {"user's log line", Op::Write, 1, "", "przy zapisywaniu do pliku bajdak.001"},
    {"reply prompt", Op::ConsoleWrite, 2, log_format::logOf({"TY> xyzzy"}),
     "przy wypisywaniu na ekran"},
    {"reply's log line", Op::Write, 2, log_format::logOf({"TY> xyzzy"}),
     "przy zapisywaniu do pliku bajdak.001"},
    {"reply", Op::ConsoleWriteLine, 2, log_format::logOf({"TY> xyzzy", "JA> Nie rozumiem."}),
     "przy wypisywaniu na ekran"},
    {"second read", Op::ConsoleRead, 2, log_format::logOf({"TY> xyzzy", "JA> Nie rozumiem."}),
     "przy wczytywaniu wiersza"},
    {"parting", Op::ConsoleWriteLine, 4,
     log_format::logOf({"TY> xyzzy", "JA> Nie rozumiem.", "TY> spadam", "JA> Cześć."}),
     "przy wypisywaniu na ekran"},
    {"closing the log", Op::Close, 1,
     log_format::logOf({"TY> xyzzy", "JA> Nie rozumiem.", "TY> spadam", "JA> Cześć."}),
     "przy zamykaniu pliku bajdak.001"},
};

TEST_F(Driver, FailureStopsWithTheErrorCodeAndKeepsTheLog) {
  for (const FailureCase& c : kFailures) {
    SCOPED_TRACE(c.what);
    // Call counts and planned failures must start afresh, or nth would count calls of the earlier
    // cases.
    fake::reset();
    fake::type("xyzzy");
    fake::type("spadam");
    fake::scriptPicks({4});
    fake::failAt(c.op, c.nth, {EIO, 0});
    const Ending ending = runConversation();
    // The errno value itself becomes the exit code.
    EXPECT_EQ(ending.exitCode, EIO);
    EXPECT_EQ(logText(), c.loggedBefore);
    EXPECT_FALSE(platform().files["bajdak.001"].open) << "the log is closed on the way out";
    const std::string report = platform().events.back();
    EXPECT_EQ(report, "report Błąd wejścia/wyjścia nr " + std::to_string(EIO) + " " + c.reportTail +
                          ": described");
    // The log is closed after the parting is shown; before that, a failure
    // leaves the parting out.
    const bool partingShown = c.op == Op::Close;
    EXPECT_EQ(fake::screenText().find("Nie jesteś ciekawym") != std::string::npos, partingShown);
  }
}

TEST_F(Driver, OutputThatIsNoScreenIsNotCalledOne) {
  // The same failing operation is worded differently when the output is a pipe or a file.
  platform().outputScreen = false;
  fake::type("xyzzy");
  fake::failAt(Op::ConsoleWrite, 2, {EPIPE, 0});
  fake::scriptPicks({4});
  runConversation();
  EXPECT_EQ(platform().events.back(), "report Błąd wejścia/wyjścia nr " + std::to_string(EPIPE) +
                                          " przy wypisywaniu rozmowy do potoku lub pliku: "
                                          "described");
}

TEST_F(Driver, OutputFailingWhileTheConsoleWaitsIsAShowingFailure) {
  // A read can end with ShowFailed when the output breaks while the console waits. The report must
  // then speak of writing to the screen, not of reading a line.
  platform().input.push_back({LineStatus::ShowFailed, "", {EPIPE, 0}});
  const Ending ending = runConversation();
  EXPECT_EQ(ending.exitCode, EPIPE);
  EXPECT_EQ(platform().events.back(), "report Błąd wejścia/wyjścia nr " + std::to_string(EPIPE) +
                                          " przy wypisywaniu na ekran: described");
}

TEST_F(Driver, BreakKeyEndsWith255AndKeepsEarlierTurns) {
  fake::type("xyzzy");
  // An interrupted read carries a signal and the error 0. The break key becomes the plain exit
  // code 255 with no signal in the Ending, unlike other signals, which are handed on in it.
  platform().input.push_back({LineStatus::ReadFailed, "", {0, kBreakSignal}});
  fake::scriptPicks({4});
  const Ending ending = runConversation();
  EXPECT_EQ(ending.exitCode, 255);
  EXPECT_EQ(ending.signal, 0);
  EXPECT_EQ(logText(), log_format::logOf({"TY> xyzzy", "JA> Nie rozumiem."}));
  EXPECT_FALSE(platform().files["bajdak.001"].open);
  EXPECT_EQ(platform().events.back(), "close") << "no report, no parting";
}

TEST_F(Driver, OtherSignalEndsByThatSignalAfterClosingTheLog) {
  platform().input.push_back({LineStatus::ReadFailed, "", {0, SIGTERM}});
  const Ending ending = runConversation();
  EXPECT_EQ(ending.signal, SIGTERM);
  EXPECT_FALSE(platform().files["bajdak.001"].open);
  // The signal is returned to the caller after the log is closed, and no error is reported for it.
  EXPECT_EQ(platform().events.back(), "close");
}

TEST_F(Driver, EndOfInputPartsAsAfterAFarewell) {
  fake::type("xyzzy");
  fake::endInput();
  fake::scriptPicks({4});
  const Ending ending = runConversation();
  EXPECT_EQ(ending.exitCode, 0);
  // The end of input adds no lines to the log: there is no farewell turn, just the parting on the
  // screen, chosen here by a score of 21.
  EXPECT_EQ(logText(), log_format::logOf({"TY> xyzzy", "JA> Nie rozumiem."}));
  const auto& events = platform().events;
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[events.size() - 2], "line     Nie jesteś ciekawym rozmówcą.");
}

// Greetings +15 twice and fallbacks +1 bring the score to `before`; the
// farewell adds 5 and the parting follows the result.
TEST_F(Driver, PartingFollowsTheFinalScore) {
  // With the farewell's 5 the scores end at 61 and 60, the two sides of the limit for the warm
  // parting.
  const std::pair<int, const char*> cases[] = {
      {56, "line     Świetnie mi się z tobą konwersowało."},
      {55, "line     Nie jesteś ciekawym rozmówcą."},
  };
  for (const auto& [before, parting] : cases) {
    fake::reset();
    fake::type("cześć");
    fake::type("cześć");
    fake::scriptPicks({1, 1});
    // The score stands at 50 after 20 + 15 + 15, so this loop types 6 fallback lines for 56 and 5
    // for 55. Picks are added to those already scripted, one for each line.
    for (int score = 50; score < before; ++score) {
      fake::type("xyzzy");
      fake::scriptPicks({4});
    }
    fake::type("do widzenia");
    runConversation();
    const auto& events = platform().events;
    EXPECT_EQ(events[events.size() - 2], parting);
  }
}

TEST_F(Driver, ColourFollowsThisTurnTierFollowsTheLast) {
  // 20 -> 5 -> -10 -> -25: the second reply is red but still neutral in
  // wording; the third is hostile.
  fake::type("");
  fake::type("");
  fake::type("");
  fake::type("spadam");
  // The same pick is used in all three turns, so the change of wording in the third comes from the
  // tier alone. That tier is taken from -10, the score before the turn, while the colour already
  // shows the score after it.
  fake::scriptPicks({10, 10, 10});
  runConversation();
  const std::string screen = fake::screenText();
  EXPECT_NE(screen.find("JA> {14}Hej! jesteś tam, bracie?\n"), std::string::npos) << screen;
  EXPECT_NE(screen.find("JA> {12}Hej! jesteś tam, bracie?\n"), std::string::npos) << screen;
  EXPECT_NE(screen.find("JA> {12}Spróbuj coś wpisać - wiesz klawiaturą...\n"), std::string::npos)
      << screen;
}

TEST_F(Driver, FriendlyColourAt61) {
  // 20 + 41 fallbacks = 61: the 41st reply is green; the 40th is yellow.
  for (int i = 0; i < 41; ++i) {
    fake::type("xyzzy");
    fake::scriptPicks({4});
  }
  fake::type("spadam");
  runConversation();
  const std::string screen = fake::screenText();
  // The first and last green fallback are the same one, so there is at most one; the next check
  // makes sure there is one.
  EXPECT_EQ(screen.find("{10}Nie rozumiem."), screen.rfind("{10}Nie rozumiem."));
  EXPECT_NE(screen.find("{10}Nie rozumiem."), std::string::npos);
  // The farewell raises the score to 66, which keeps the green colour and gives the warm parting.
  EXPECT_NE(screen.find("{10}Cześć.\n    Świetnie mi się z tobą konwersowało."), std::string::npos);
}

TEST_F(Driver, LogReachesTheDiskBeforeTheProgramWaits) {
  fake::type("xyzzy");
  fake::type("spadam");
  fake::scriptPicks({4});
  platform().inputPending = false;
  runConversation();
  // Two lines are read and the log is flushed twice, once for each wait. With input already
  // pending, the second half of the test expects no flush at all.
  EXPECT_EQ(platform().calls[Op::Flush], 2);

  fake::reset();
  fake::type("xyzzy");
  fake::type("spadam");
  fake::scriptPicks({4});
  platform().inputPending = true;  // typed ahead: nothing to wait for
  runConversation();
  EXPECT_EQ(platform().calls[Op::Flush], 0);
}

}  // namespace
