"""The programs fed and read as Windows users do, at the code pages of
their consoles (chcp): cmd's echo, files saved in a code page or in UTF-16,
output into a pipe and into a file; and on a Polish Windows, its code pages
and its texts for errors.

Wine's cmd runs a pipeline through a temporary file, and has no `more`: a
real pipe is made here by the test, as standard output of cmd and of the
program it starts, while the console comes from the pseudo-terminal."""

import os
import subprocess
import unicodedata
import unittest

from harness import PATIENCE
from harness import log_bytes
from harness import (RUNNER, WINDOWS, ScratchDirTest, Terminal, base_env, PolishLocaleTest, plain,
                     run_piped,
                     windows_path)

BINARY = os.environ.get("TRELOMAT", "trelomat")
# Starts a program with the console's input and output code pages apart.
WITH_CODE_PAGES = os.environ.get("TRELOMAT_WITH_CODE_PAGES")
READER = os.environ.get("TRELOMAT_LOG", "trelomat-log")
ONLY_WINDOWS = "code pages and chcp are Windows' own"

# The code pages of the consoles tried: the Polish one of DOS (cmd's
# default on a Polish Windows), Windows' own for central Europe, UTF-8, and
# the PC's first, which has no Polish letters.
POLISH_CODE_PAGES = {852: "cp852", 1250: "cp1250", 65001: "utf-8"}
CODE_PAGES = [852, 1250, 65001, 437]

HOSTILE = b"\x1b[91m"


def at_console(code_page, command):
    """cmd at a console of that code page, running `command`."""
    return [*RUNNER, "cmd", "/c", f"chcp {code_page} >nul & {command}"]


@unittest.skipUnless(WINDOWS, ONLY_WINDOWS)
class AtTheConsolesCodePage(ScratchDirTest):
    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)

    def at_console(self, code_page, command, stdout=None, piped=None, env=None):
        """The screen, and for `stdout` what went through that pipe; `piped`
        is what a pipe gives the input (cmd's own pipeline is a file)."""
        t = Terminal(self.dir, env or base_env(), args=at_console(code_page, command),
                     stdout=subprocess.PIPE if stdout else None, piped=piped)
        piped = t.proc.stdout.read() if stdout else b""
        code = t.wait_exit(timeout=PATIENCE)
        if stdout:
            t.proc.stdout.close()
        self.assertEqual(code, 0, plain(t.output))
        return t.output, piped

    def test_an_insult_piped_at_a_polish_console_is_one(self):
        # What `echo Ty głupku| trelomat` gives it on Windows: a pipe, in
        # the console's code page.
        for code_page, encoding in POLISH_CODE_PAGES.items():
            with self.subTest(code_page=code_page):
                self.forget_logs()
                screen, _ = self.at_console(code_page, windows_path(BINARY),
                                            piped="Ty głupku\r\n".encode(encoding))
                self.assertIn("TY> Ty głupku\n", plain(screen))
                self.assertEqual(self.log_lines()[0], b"TY> Ty g\x92upku")
                self.assertIn(b"JA> " + HOSTILE, screen, "answered as an insult")

    def test_utf8_and_utf16_files_at_every_code_page(self):
        text = "Cześć, żółwiu\r\nspadam\r\n"
        forms = {"UTF-8": text.encode(), "UTF-8 with its mark": b"\xef\xbb\xbf" + text.encode(),
                 "UTF-16, as Windows PowerShell writes it": text.encode("utf-16"),
                 "UTF-16, its letters decomposed (NFD)":
                     unicodedata.normalize("NFD", text).encode("utf-16")}
        for code_page in CODE_PAGES:
            for form, data in forms.items():
                with self.subTest(code_page=code_page, form=form):
                    self.forget_logs()
                    self.write("input.txt", data)
                    self.at_console(code_page, f"{windows_path(BINARY)} < input.txt")
                    self.assertEqual(self.log_lines()[0],
                                     b"TY> Cze\x9e\x8d, \xa7\xa2\x92wiu")

    def test_output_to_a_pipe_in_the_consoles_code_page_when_it_has_the_letters(self):
        self.write("bajdak.001", log_bytes(b"TY> \x92za, \x86\x8d\x91\x9e\xa7"))
        for code_page in CODE_PAGES:
            with self.subTest(code_page=code_page):
                _, piped = self.at_console(code_page, f"{windows_path(READER)} bajdak.001",
                                           stdout=True)
                encoding = POLISH_CODE_PAGES.get(code_page, "utf-8")
                self.assertEqual(piped, "TY> łza, ąćęśż\r\n".encode(encoding))

    def test_the_conversation_into_a_pipe_in_the_consoles_code_page(self):
        self.write("input.txt", "Cześć\nspadam\n".encode())
        _, piped = self.at_console(852, f"{windows_path(BINARY)} < input.txt", stdout=True)
        self.assertNotRegex(piped, rb"(?<!\r)\n", "each line ends in CR LF")
        lines = piped.decode("cp852").split("\r\n")
        self.assertEqual(lines[:2], ["TRELOMAT (!) - SZTUCZNA INTELIGENCJA BY IMRIK",
                                     "TY> Cześć"])
        self.assertIn("TY> spadam", lines)

    @unittest.skipUnless(WITH_CODE_PAGES, "needs the starter that sets the code pages apart")
    def test_input_and_output_code_pages_apart(self):
        """Input in code page 1250 and output in 852: lines through a pipe
        are read in the input's page, and the output to a pipe is written
        in the output's."""
        args = [*RUNNER, WITH_CODE_PAGES, "1250", "852", windows_path(BINARY)]
        t = Terminal(self.dir, base_env(), args=args, stdout=subprocess.PIPE,
                     piped="Cześć, żółwiu\nspadam\n".encode("cp1250"))
        piped = t.proc.stdout.read()
        code = t.wait_exit()
        t.proc.stdout.close()
        self.assertEqual(code, 0, plain(t.output))
        self.assertEqual(self.log_lines()[0], b"TY> Cze\x9e\x8d, \xa7\xa2\x92wiu")
        self.assertEqual(piped.decode("cp852").splitlines()[1], "TY> Cześć, żółwiu")

    def test_output_to_a_file_stays_utf8_with_crlf(self):
        self.write("bajdak.001", log_bytes(b"TY> \x92za", b"JA> ok"))
        for code_page in CODE_PAGES:
            with self.subTest(code_page=code_page):
                self.at_console(code_page, f"{windows_path(READER)} bajdak.001 > shown.txt")
                with open(self.path("shown.txt"), "rb") as f:
                    self.assertEqual(f.read(), "TY> łza\r\nJA> ok\r\n".encode())

    def test_a_file_it_wrote_is_typed_whole_after_chcp_65001(self):
        # What the read-me tells a user who looks at such a file with type.
        self.write("bajdak.001", log_bytes(b"TY> \x92za, \x86\x8d\x91\x9e\xa7"))
        screen, _ = self.at_console(
            65001, f"{windows_path(READER)} bajdak.001 > shown.txt & type shown.txt")
        self.assertIn("TY> łza, ąćęśż\n", plain(screen))

    def test_the_conversation_into_a_file_with_crlf(self):
        self.write("input.txt", b"xyzzy\nspadam\n")
        self.at_console(852, f"{windows_path(BINARY)} < input.txt > shown.txt")
        with open(self.path("shown.txt"), "rb") as f:
            shown = f.read()
        self.assertNotRegex(shown, rb"(?<!\r)\n", "each line ends in CR LF")
        self.assertEqual(shown.split(b"\r\n")[:2],
                         [b"TRELOMAT (!) - SZTUCZNA INTELIGENCJA BY IMRIK", b"TY> xyzzy"])


@unittest.skipUnless(WINDOWS, ONLY_WINDOWS)
class OnAPolishWindows(PolishLocaleTest):
    """Wine takes a Polish locale for a Polish Windows: code page 1250 for
    its programs' text, 852 at the console, and its Polish texts."""

    def env(self):
        return self.polish_env()

    def test_without_a_console_a_file_is_in_the_systems_code_page(self):
        r = run_piped(self.dir, "Cześć, żółwiu\nspadam\n".encode("cp1250"), env=self.env())
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(self.log_lines()[0], b"TY> Cze\x9e\x8d, \xa7\xa2\x92wiu")

    def test_the_consoles_code_page_is_the_polish_one_of_dos(self):
        t = Terminal(self.dir, self.env(), args=[*RUNNER, "cmd", "/c", windows_path(BINARY)],
                     piped="Ty głupku\r\n".encode("cp852"))
        self.assertEqual(t.wait_exit(), 0)
        self.assertEqual(self.log_lines()[0], b"TY> Ty g\x92upku")

    def test_a_notepad_ansi_file_whatever_the_consoles_code_page(self):
        # Notepad's "ANSI" is the system's code page, 1250 on a Polish Windows.
        with open(self.path("notatka.txt"), "wb") as f:
            f.write("Ty głupku, żółwiu\r\nspadam\r\n".encode("cp1250"))
        for code_page in CODE_PAGES:
            with self.subTest(code_page=code_page):
                self.forget_logs()
                t = Terminal(self.dir, self.env(),
                             args=at_console(code_page, f"{windows_path(BINARY)} < notatka.txt"))
                self.assertEqual(t.wait_exit(), 0, plain(t.output))
                self.assertEqual(self.log_lines()[0],
                                 b"TY> Ty g\x92upku, \xa7\xa2\x92wiu")
                self.assertIn(b"JA> " + HOSTILE, t.output, "answered as an insult")

    def test_the_log_readers_report_in_polish(self):
        r = subprocess.run([*RUNNER, READER, "bajdak.404"], capture_output=True, cwd=self.dir,
                           env=self.env(), timeout=PATIENCE)
        self.assertEqual(r.returncode, 1)
        self.assertEqual(r.stderr.decode(),
                         "trelomat-log: bajdak.404: Nie znaleziono pliku\r\n")

    def test_a_folder_that_takes_no_file_is_reported_in_polish_with_what_to_do(self):
        if os.geteuid() != 0 or subprocess.run(["chattr", "+i", self.dir],
                                               capture_output=True).returncode != 0:
            self.skipTest("no way here to make a folder that wine cannot write")
        try:
            r = run_piped(self.dir, b"xyzzy\n", env=self.env())
        finally:
            subprocess.run(["chattr", "-i", self.dir], check=True)
        self.assertEqual(r.returncode, 5, r.stderr)
        self.assertEqual(r.stderr.decode().split("\n")[:2], [
            "Błąd wejścia/wyjścia nr 5 przy tworzeniu pliku bajdak.001: Odmówiono dostępu",
            f"Zapis rozmowy miał powstać w folderze {windows_path(self.dir)}. "
            "Uruchom program w folderze, w którym wolno zapisywać pliki."])


if __name__ == "__main__":
    unittest.main()
