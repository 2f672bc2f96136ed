"""--help and --version (and /? on Windows): each program says what it is
and ends, in the user's language, creating nothing and leaving the screen as
it was; every other argument of the conversation program is passed over."""

import os
import subprocess
import unittest

from harness import PATIENCE
from harness import (FOLDER_WORD, WINDOWS, PolishLocaleTest, ScratchDirTest, Terminal, base_env,
                     command, mazovia, plain, run_piped, shell_command, text_lines)

READER = os.environ.get("TRELOMAT_LOG", "trelomat-log")
PROGRAMS = (("trelomat", None), ("trelomat-log", READER))
# The version of the build, its one fact (project() in CMakeLists.txt).
VERSION = os.environ["TRELOMAT_VERSION"]
# ENOSPC, and Windows' ERROR_DISK_FULL.
DISK_FULL = 112 if WINDOWS else 28

# What each answer holds, by language: its first line, and what it names.
TEXTS = {
    "English": {
        "help trelomat": "Usage: trelomat [--help] [--version]\n",
        "help trelomat-log": "Usage: trelomat-log [--help] [--version] FILE...\n",
        "version": "License GPLv3+: GNU GPL version 3 or later",
        "ends": "A farewell such as \"do widzenia\" or \"spadam\" ends",
        "logs": "written to a new file in the current " + FOLDER_WORD[3],
        "manual": "More in the file CZYTAJ.TXT beside the program.\n" if WINDOWS
        else "More in the manual: man {}\n",
        "output": "standard output",
    },
    "Polish": {
        "help trelomat": "Składnia: trelomat [--help] [--version]\n",
        "help trelomat-log": "Składnia: trelomat-log [--help] [--version] PLIK...\n",
        "version": "Licencja GPLv3+: GNU GPL w wersji 3 lub późniejszej",
        "ends": "Rozmowę kończy pożegnanie, na przykład „do widzenia”",
        "logs": "zapisywana w nowym pliku w bieżącym " + FOLDER_WORD[2],
        "manual": "Więcej w pliku CZYTAJ.TXT obok programu.\n" if WINDOWS
        else "Więcej w podręczniku: man {}\n",
        "output": "standardowe wyjście",
    },
}

QUESTIONS = ["--help", "--version"] + (["/?"] if WINDOWS else [])


class Answers(PolishLocaleTest):
    def languages(self):
        return [("English", base_env(LANG="C.UTF-8")), ("Polish", self.polish_env())]

    def ask(self, program, question, env, **kwargs):
        r = subprocess.run(command(program, question), capture_output=True, env=env,
                           cwd=self.dir, timeout=PATIENCE, **kwargs)
        return r.returncode, text_lines(r.stdout).decode(), text_lines(r.stderr).decode()

    def test_each_program_answers_in_the_users_language_and_creates_nothing(self):
        for language, env in self.languages():
            texts = TEXTS[language]
            for name, program in PROGRAMS:
                for question in QUESTIONS:
                    with self.subTest(f"{name} {question} in {language}"):
                        code, out, err = self.ask(program, question, env)
                        self.assertEqual((code, err), (0, ""))
                        # Nothing wraps in a terminal of 80 columns.
                        for line in out.splitlines():
                            self.assertLess(len(line), 80, line)
                        if question == "--version":
                            lines = out.splitlines()
                            self.assertEqual(lines[0], f"{name} (TRELOMAT) {VERSION}")
                            self.assertTrue(lines[1].startswith("Copyright (C) 2"), lines)
                            self.assertIn(texts["version"], lines[2])
                        else:
                            self.assertTrue(out.startswith(texts["help " + name]), out)
                            self.assertTrue(out.endswith(texts["manual"].format(name)), out)
                        self.assertEqual(os.listdir(self.dir), [])

    def test_the_conversation_programs_help_says_how_it_ends_and_where_the_logs_go(self):
        for language, env in self.languages():
            with self.subTest(language):
                texts = TEXTS[language]
                words = " ".join(self.ask(None, "--help", env)[1].split())
                self.assertIn(texts["ends"], words)
                self.assertIn(texts["logs"], words)
                self.assertIn("(bajdak.001, bajdak.002", words)

    def test_an_answer_that_cannot_be_written_is_a_failure(self):
        for language, env in self.languages():
            for name, program in PROGRAMS:
                for question in ("--help", "--version"):
                    with self.subTest(f"{name} {question} in {language}"):
                        with open("/dev/full", "wb") as full:
                            r = subprocess.run(command(program, question), stdout=full,
                                               stderr=subprocess.PIPE, env=env, cwd=self.dir,
                                               timeout=PATIENCE)
                        # The conversation program ends with the error's
                        # number, as after any failure; the reader with 1.
                        self.assertEqual(r.returncode, DISK_FULL if program is None else 1)
                        report = text_lines(r.stderr).decode()
                        output = TEXTS[language]["output"]
                        self.assertTrue(report.startswith(f"{name}: {output}: "), report)
                        self.assertEqual(os.listdir(self.dir), [])

    def test_at_a_terminal_the_answer_is_all_there_is(self):
        for name, program in PROGRAMS:
            with self.subTest(name):
                t = Terminal(self.dir, base_env(), args=shell_command(program, "--help"))
                self.assertEqual(t.wait_exit(), 0)
                shown = plain(t.output)
                self.assertTrue(shown.startswith(TEXTS["English"]["help " + name]), shown)
                # No colour, no clearing: the screen is left as it was.
                self.assertNotIn(b"\x1b[2J", t.output)
                self.assertNotIn(b"\x1b[3", t.output)
                self.assertEqual(os.listdir(self.dir), [])


class OtherArguments(ScratchDirTest):
    def test_other_arguments_are_passed_over(self):
        for args in (["bajdak.001"], ["-h"], ["--helpme", "-v"], ["--", "--help"]):
            with self.subTest(args):
                self.forget_logs()
                r = run_piped(self.dir, b"spadam\n", args=command(None, *args))
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertTrue(r.stdout.startswith(b"TRELOMAT (!)"), r.stdout[:100])
                self.assertEqual(self.log_lines(), [b"TY> spadam", mazovia("JA> Cześć."), b""])


if __name__ == "__main__":
    unittest.main()
