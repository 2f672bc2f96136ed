"""The programs on a console window of their own, as a double click in
Explorer starts them: the last words stay until a key. Under wine a program
started by itself on a pseudo-terminal is alone on its console, as after a
double click; started through cmd it shares the console with the shell."""

import os
import shutil
import subprocess
import unittest

from harness import log_bytes
from harness import (PROGRAM, WINDOWS, ScratchDirTest, Terminal, base_env, command, made_locales,
                     plain, shell_command)
from harness import WINE_TITLE

READER = os.environ.get("TRELOMAT_LOG", "trelomat-log")
KEY_CLOSES = "Naciśnij dowolny klawisz, aby zamknąć okno."
# trelomat-log speaks the user's language: English but for a Polish user.
KEY_CLOSES_ENGLISH = "Press any key to close the window."
ONLY_WINDOWS = "only Windows opens a console window for a program alone"


@unittest.skipUnless(WINDOWS, ONLY_WINDOWS)
class OwnWindow(ScratchDirTest):
    def held_then_closed(self, t, code, closes=KEY_CLOSES):
        """The window waits for a key after the program's last words and the
        sentence `closes`; the key closes it with the program's exit code."""
        t.expect(closes)
        self.assertIsNone(t.proc.poll(), "the window waits")
        t.send("x")
        self.assertEqual(t.wait_exit(), code)
        # Wine's console leaves the terminal echoing until a program first
        # reads keys: a program that has read none may see its key echoed.
        return plain(t.output).removesuffix("x")

    def test_the_parting_stays_until_a_key(self):
        t = Terminal(self.dir, base_env(), args=PROGRAM)
        t.wait_prompt(1)
        t.send("spadam\r")
        t.expect(KEY_CLOSES)
        # The log is closed while the window waits.
        self.assertEqual(self.log(), log_bytes(b"TY> spadam", b"JA> Cze\x9e\x8d."))
        screen = self.held_then_closed(t, 0)
        self.assertRegex(screen, r"JA> Cześć\.\n    \S.*\n\n" + KEY_CLOSES + "$")

    def test_all_names_taken_stays_until_a_key(self):
        for n in range(1, 1000):
            open(self.path(f"bajdak.{n:03d}"), "w").close()
        screen = self.held_then_closed(Terminal(self.dir, base_env(), args=PROGRAM), 0)
        self.assertEqual(screen, "Usuń jakiś plik BZDYK.000 !\n\n" + KEY_CLOSES)

    def test_an_error_report_stays_until_a_key(self):
        os.mkdir(self.path("bajdak.001"))
        screen = self.held_then_closed(Terminal(self.dir, base_env(), args=PROGRAM), 80)
        self.assertIn("nr 80 przy tworzeniu pliku bajdak.001", screen)
        self.assertIn("Zmień nazwę folderu bajdak.001 albo uruchom program w innym folderze.",
                      screen)

    def test_with_the_output_in_a_file_an_error_report_on_the_window_stays_until_a_key(self):
        os.mkdir(self.path("bajdak.001"))
        with open(self.path("output.txt"), "wb") as output:
            t = Terminal(self.dir, base_env(), args=PROGRAM, stdout=output)
            screen = self.held_then_closed(t, 80)
        self.assertIn("nr 80 przy tworzeniu pliku bajdak.001", screen)
        with open(self.path("output.txt"), "rb") as f:
            self.assertNotIn(KEY_CLOSES.encode(), f.read())

    def test_the_log_reader_dropped_onto_shows_the_logs_until_a_key(self):
        with open(self.path("bajdak.001"), "wb") as f:
            f.write(log_bytes(b"TY> \x92za"))
        args = command(READER, self.path("bajdak.001"))
        t = Terminal(self.dir, base_env(), args=args)
        screen = self.held_then_closed(t, 0, KEY_CLOSES_ENGLISH)
        self.assertEqual(screen, "TY> łza\n\n" + KEY_CLOSES_ENGLISH)

    def test_the_log_reader_alone_says_to_drop_a_log_on_it_until_a_key(self):
        locales = made_locales("pl_PL.UTF-8")
        if locales is None:
            self.skipTest("no Polish locale can be made here (localedef)")
        self.addCleanup(shutil.rmtree, locales, ignore_errors=True)
        cases = [("English", base_env(),
                  "To see a conversation log, drag a bajdak file (bajdak.001, say) onto the\n"
                  "trelomat-log icon.\n", KEY_CLOSES_ENGLISH),
                 ("Polish", base_env(LANG="pl_PL.UTF-8", LOCPATH=locales),
                  "Aby obejrzeć zapis rozmowy, przeciągnij plik bajdak (np. bajdak.001) na "
                  "ikonę\ntrelomat-log.\n", KEY_CLOSES)]
        for language, env, said, closes in cases:
            with self.subTest(language):
                t = Terminal(self.dir, env, args=command(READER))
                screen = self.held_then_closed(t, 2, closes)
                self.assertEqual(screen, said + "\n" + closes)

    def test_the_help_and_the_version_stay_until_a_key(self):
        # As Windows' Run box starts "trelomat /?": in the user's language,
        # the sentence under them too.
        for program, asked, first in ((None, "/?", "Usage: trelomat "),
                                      (None, "--version", "trelomat (TRELOMAT) "),
                                      (READER, "--version", "trelomat-log (TRELOMAT) ")):
            with self.subTest(program=program, asked=asked):
                t = Terminal(self.dir, base_env(), args=command(program, asked))
                screen = self.held_then_closed(t, 0, KEY_CLOSES_ENGLISH)
                self.assertTrue(screen.startswith(first), screen)
                self.assertTrue(screen.endswith("\n\n" + KEY_CLOSES_ENGLISH), screen)
                self.assertEqual(os.listdir(self.dir), [])

    def test_with_all_its_output_elsewhere_the_program_ends_at_once(self):
        """Alone on its console, but nothing of it shown there: a task run
        with its output in files has no window to keep, nor anyone at it."""
        t = Terminal(self.dir, base_env(), args=PROGRAM, stdout=subprocess.PIPE,
                     stderr=subprocess.PIPE)
        try:
            seen = b""
            while b"TY> " not in seen:
                chunk = os.read(t.proc.stdout.fileno(), 4096)
                self.assertTrue(chunk, "the output ended before the prompt")
                seen += chunk
            t.send("spadam\r")
            self.assertEqual(t.wait_exit(), 0)
            self.assertNotIn(KEY_CLOSES.encode(), seen + t.proc.stdout.read() + t.raw)
        finally:
            t.proc.stdout.close()
            t.proc.stderr.close()

    def test_from_a_shell_the_program_ends_at_once(self):
        for args in (shell_command(), shell_command(READER)):
            with self.subTest(args[-1]):
                t = Terminal(self.dir, base_env(), args=args)
                if args[-1].endswith("trelomat.exe"):
                    t.wait_prompt(1)
                    t.send("spadam\r")
                t.wait_exit()
                self.assertNotIn(KEY_CLOSES, plain(t.output))
                self.assertNotIn(KEY_CLOSES_ENGLISH, plain(t.output))


@unittest.skipUnless(WINDOWS, ONLY_WINDOWS)
class WindowTitle(ScratchDirTest):
    def test_trelomat_while_it_runs_and_the_old_title_after(self):
        t = Terminal(self.dir, base_env())
        t.wait_prompt(1)
        # Wine's console starts without a title, and sets it on the terminal.
        self.assertEqual(WINE_TITLE.findall(t.raw), [b"TRELOMAT"])
        t.send("spadam\r")
        t.wait_exit()
        self.assertEqual(WINE_TITLE.findall(t.raw), [b"TRELOMAT", b""])


if __name__ == "__main__":
    unittest.main()
