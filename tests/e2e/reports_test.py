"""The reports of the conversation program: in the user's language, with
the system's own text for the error; a hint that names the real cause; and
lines broken at spaces to fit the screen."""

import os
import subprocess
import unittest

from harness import PATIENCE
from harness import (FOLDER_WORD, PROGRAM, WINDOWS, PolishLocaleTest, Terminal, base_env, plain,
                     run_piped, windows_path)

EEXIST = 80 if WINDOWS else 17  # ERROR_FILE_EXISTS
WORD, GENITIVE, LOCATIVE, _ = FOLDER_WORD


class Reports(PolishLocaleTest):
    def env(self, language):
        if language == "pl":
            return self.polish_env()
        return base_env(LANG="C.UTF-8")

    def folder(self):
        return windows_path(self.dir) if WINDOWS else self.dir

    def folder_in_the_way(self):
        return (f"Błąd wejścia/wyjścia nr {EEXIST} przy tworzeniu pliku bajdak.001: Jest tam "
                f"już {WORD} o tej nazwie",
                f"Zapis rozmowy miał powstać w {LOCATIVE} {self.folder()}. Zmień nazwę "
                f"{GENITIVE} bajdak.001 albo uruchom program w innym {LOCATIVE}.")

    # The system would say that a file of that name exists, in the user's
    # language; the report says what is there, in the system's word.
    def test_a_folder_in_the_way_of_the_log_is_named_as_what_is_there(self):
        os.mkdir(self.path("bajdak.001"))
        for language in ("pl", "en"):
            with self.subTest(language):
                r = run_piped(self.dir, b"xyzzy\n", env=self.env(language))
                self.assertEqual(r.returncode, EEXIST)
                self.assertEqual(r.stderr.decode().split("\n"), [*self.folder_in_the_way(), ""])

    def test_output_that_is_no_screen_is_not_called_one(self):
        read_end, write_end = os.pipe()
        os.close(read_end)
        try:
            r = subprocess.run(PROGRAM, input=b"xyzzy\n", stdout=write_end,
                               stderr=subprocess.PIPE, cwd=self.dir, env=self.env("pl"),
                               timeout=PATIENCE)
        finally:
            os.close(write_end)
        report = r.stderr.decode()
        self.assertIn(f"nr {r.returncode} przy wypisywaniu rozmowy do potoku lub pliku: ", report)
        self.assertNotIn("ekran", report)
        if not WINDOWS:
            self.assertTrue(report.endswith(": Przerwany potok\n"), report)

    def test_a_long_report_breaks_at_spaces_at_an_80_column_terminal(self):
        os.mkdir(self.path("bajdak.001"))
        t = Terminal(self.dir, self.env("pl"), cols=80)
        self.assertEqual(t.wait_exit(), EEXIST)
        lines = [line for line in plain(t.output).split("\n") if line]
        self.assertGreater(len(lines), 2, lines)
        for line in lines:
            self.assertLessEqual(len(line), 79, line)
        self.assertEqual(" ".join(lines), " ".join(self.folder_in_the_way()))


if __name__ == "__main__":
    unittest.main()
