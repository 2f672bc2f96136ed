"""trelomat-log: the logs shown as UTF-8 text, read and never written."""

import os
import select
import subprocess
import tty
import unittest

from harness import MISSING_POLISH_LOCALE, PATIENCE
from harness import log_bytes
from harness import (FOLDER_WORD, WINDOWS, ScratchDirTest, Terminal, base_env, command,
                     PolishLocaleTest, plain, run_piped, shell_command, text_lines, windows_path)

READER = os.environ.get("TRELOMAT_LOG", "trelomat-log")

# Every Polish letter, lower case then upper case, in Mazovia and in UTF-8.
MAZOVIA_LETTERS = bytes([134, 141, 145, 146, 164, 162, 158, 166, 167,
                         143, 149, 144, 156, 165, 163, 152, 160, 161])
UTF8_LETTERS = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ".encode()

# The system's reason for an error, as the reader reports it: POSIX's text,
# or on Windows wine's and Windows' own texts for the same error.
WINDOWS_REASONS = {
    "No such file or directory": ("File not found", "The system cannot find the file specified"),
    "Is a directory": ("Access denied", "Access is denied"),
    "No space left on device": ("Disk full", "There is not enough space on the disk"),
}


def reported(what, posix_reason):
    """The lines the reader may report about `what`."""
    reasons = WINDOWS_REASONS[posix_reason] if WINDOWS else (posix_reason,)
    return [f"trelomat-log: {what}: {reason}\n" for reason in reasons]


def read_logs(*args, **kwargs):
    r = subprocess.run(command(READER, *args), capture_output=True, env=base_env(),
                       timeout=PATIENCE, **kwargs)
    r.stdout, r.stderr = text_lines(r.stdout), text_lines(r.stderr)
    return r


class LogReader(ScratchDirTest):
    def write(self, name, data, mode=None):
        with open(self.path(name), "wb") as f:
            f.write(data)
        if mode is not None:
            os.chmod(self.path(name), mode)
        return self.path(name)

    def test_a_log_written_by_the_program_reads_as_its_screen(self):
        talk = "Cześć\n\nŻÓŁĆ gęślą jaźń\nspadam\n".encode()
        conversation = run_piped(self.dir, talk)
        self.assertEqual(conversation.returncode, 0, conversation.stderr)
        screen = conversation.stdout.decode().split("\n")
        # The screen has the title before the turns and the parting after.
        turns = "\n".join(screen[1:-2]) + "\n"
        r = read_logs(self.path("bajdak.001"))
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stdout.decode(), turns)
        self.assertEqual(r.stderr, b"")
        self.assertIn("TY> ŻÓŁĆ gęślą jaźń\n", r.stdout.decode())

    def test_every_polish_letter_byte_for_byte(self):
        log = self.write("bajdak.001", log_bytes(b"TY> " + MAZOVIA_LETTERS, b"JA> Ok."))
        r = read_logs(log)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stdout, b"TY> " + UTF8_LETTERS + b"\nJA> Ok.\n")

    def test_at_a_terminal_every_polish_letter_shows(self):
        log = self.write("bajdak.001", log_bytes(b"TY> " + MAZOVIA_LETTERS, b"JA> Ok."))
        t = Terminal(self.dir, base_env(), args=shell_command(READER, log))
        self.assertEqual(t.wait_exit(), 0)
        self.assertEqual(plain(t.output), "TY> ąćęłńóśźżĄĆĘŁŃÓŚŹŻ\nJA> Ok.\n")

    def test_standard_input_and_files_in_the_order_given(self):
        first = self.write("bajdak.001", log_bytes(b"TY> a"))
        r = read_logs(first, "-", first, input=log_bytes(b"TY> z\x9e"))
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stdout, "TY> a\nTY> zś\nTY> a\n".encode())

    def test_a_missing_file_is_reported_and_the_others_still_shown(self):
        log = self.write("bajdak.001", log_bytes(b"TY> a"))
        missing = self.path("bajdak.404")
        r = read_logs(missing, log)
        self.assertEqual(r.returncode, 1)
        self.assertEqual(r.stdout, b"TY> a\n")
        self.assertIn(r.stderr.decode(), reported(missing, "No such file or directory"))
        self.assertFalse(os.path.exists(missing), "reading creates nothing")

    def test_control_characters_in_a_files_name_are_reported_as_question_marks(self):
        # C0, DEL and C1, which a terminal obeys: C1 as characters, and on
        # POSIX as bytes outside any UTF-8 character, which a terminal of
        # 8-bit characters takes for them (0x9D starts a window title). The
        # bytes of Polish letters in UTF-8 stay, 0x80 to 0x9F among them.
        cases = [("bajdak\x1b[2J.404", "bajdak?[2J.404"),
                 ("bajdak\x07.404", "bajdak?.404"),
                 ("bajdak\x7f.404", "bajdak?.404"),
                 ("bajdak\x9d0;tytuł\x9c.404", "bajdak?0;tytuł?.404"),
                 ("zażółć\x85.404", "zażółć?.404")]
        if not WINDOWS:
            cases.append((os.fsdecode(b"bajdak\x9d0;tytu\xc5\x82\x9c.404"), "bajdak?0;tytuł?.404"))
        for name, shown in cases:
            with self.subTest(shown):
                r = read_logs(os.fsencode(self.path(name)))
                self.assertEqual((r.returncode, r.stdout), (1, b""))
                # Windows finds a name with a control character below 32
                # invalid, rather than missing: the reason is its own.
                report = r.stderr.decode()
                self.assertTrue(report.startswith(f"trelomat-log: {self.path(shown)}: "), report)
                self.assertEqual(report.count("\n"), 1, report)
                self.assertTrue(report.endswith("\n"), report)

    def test_a_pipe_or_a_device_is_reported_and_passed_over_without_waiting(self):
        # A named pipe, even one named like a log, would keep its reader
        # waiting for a writer; Windows' devices (NUL, CON) are no files
        # either.
        log = self.write("bajdak.002", log_bytes(b"TY> a"))
        if WINDOWS:
            not_a_file = "NUL"
        else:
            not_a_file = self.path("bajdak.001")
            os.mkfifo(not_a_file)
        r = read_logs(not_a_file, log)
        self.assertEqual((r.returncode, r.stdout), (1, b"TY> a\n"))
        self.assertEqual(r.stderr.decode(), f"trelomat-log: {not_a_file}: Is not a regular file "
                         "(a pipe or a device, say), so not a conversation log\n")

    def test_a_directory_is_reported_as_such(self):
        log = self.write("bajdak.001", log_bytes(b"TY> a"))
        r = read_logs(self.dir, log)
        self.assertEqual(r.returncode, 1)
        self.assertEqual(r.stdout, b"TY> a\n")
        self.assertEqual(r.stderr.decode(),
                         f"trelomat-log: {self.dir}: Is a {FOLDER_WORD[3]}, not a conversation log\n")

    @unittest.skipIf(os.geteuid() == 0 and WINDOWS,
                     "wine runs only as the owner of its prefix, and root reads any file")
    def test_an_unreadable_file_is_reported(self):
        secret = self.write("bajdak.001", log_bytes(b"TY> a"), mode=0o200)
        if os.geteuid() == 0:
            os.chmod(self.dir, 0o755)  # only the file's own mode keeps it from nobody
            nobody = self.as_nobody(READER)
            r = subprocess.run([*nobody.pop("args"), secret], capture_output=True, env=base_env(),
                               timeout=PATIENCE, **nobody)
        else:
            r = read_logs(secret)
        self.assertEqual(r.returncode, 1)
        self.assertEqual(r.stderr.decode(), f"trelomat-log: {secret}: Permission denied\n")

    def test_the_log_is_left_as_it_was(self):
        data = log_bytes(b"TY> a", b"JA> b")
        log = self.write("bajdak.001", data, mode=0o444)
        before = os.stat(log)
        self.assertEqual(read_logs(log).returncode, 0)
        after = os.stat(log)
        with open(log, "rb") as f:
            self.assertEqual(f.read(), data)
        self.assertEqual((after.st_mtime_ns, after.st_mode, after.st_size),
                         (before.st_mtime_ns, before.st_mode, before.st_size))

    def test_nothing_in_a_log_steers_the_terminal(self):
        log = self.write("bajdak.001", log_bytes(b"TY> \x1b[2J\x1b]0;title\x07x\ry"))
        r = read_logs(log)
        self.assertEqual(r.returncode, 0)
        self.assertNotIn(b"\x1b", r.stdout)
        self.assertNotIn(b"\r", r.stdout)
        self.assertEqual(r.stdout.decode(), "TY> \ufffd[2J\ufffd]0;title\ufffdx\ufffdy\n")

    @unittest.skipIf(WINDOWS, "a pseudo-terminal's master side is a POSIX device")
    def test_a_read_error_ends_what_was_shown_before_the_report(self):
        # The master side of a pseudo-terminal gives what its closed slave
        # side wrote, then EIO: a log whose second read fails.
        master, slave = os.openpty()
        tty.setraw(slave)
        os.write(slave, log_bytes(b"TY> a") + b"JA> xyz")
        os.close(slave)
        try:
            r = subprocess.run(command(READER, "-"), stdin=master, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, env=base_env(), timeout=PATIENCE)
        finally:
            os.close(master)
        self.assertEqual((r.returncode, r.stdout.decode()),
                         (1, "TY> a\nJA> xyz\ntrelomat-log: -: Input/output error\n"))

    def test_a_log_is_shown_as_it_arrives(self):
        proc = subprocess.Popen(command(READER, "-"), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                env=base_env())
        try:
            proc.stdin.write(log_bytes(b"TY> pierwszy"))
            proc.stdin.flush()
            ready, _, _ = select.select([proc.stdout], [], [], PATIENCE)
            self.assertTrue(ready, "the first line waits for the end of the input")
            self.assertEqual(text_lines(os.read(proc.stdout.fileno(), 100)), b"TY> pierwszy\n")
            proc.stdin.write(b"JA> drugi")
            proc.stdin.close()
            self.assertEqual(text_lines(proc.stdout.read()), b"JA> drugi\n")
            self.assertEqual(proc.wait(timeout=PATIENCE), 0)
        finally:
            proc.kill()
            proc.wait()
            proc.stdout.close()

    def test_a_large_log(self):
        line = log_bytes(b"JA> " + MAZOVIA_LETTERS * 7)
        log = self.write("bajdak.001", line * 200_000)  # about 26 MB
        r = read_logs(log)
        self.assertEqual(r.returncode, 0)
        self.assertEqual(r.stdout, (b"JA> " + UTF8_LETTERS * 7 + b"\n") * 200_000)

    def test_usage(self):
        cases = [
            ("no file", [], 2, b"", "Usage: trelomat-log [--help] [--version] FILE...\n"),
            ("unknown option", ["-x", "bajdak.001"], 2, b"",
             "trelomat-log: Unknown option -x\nUsage: trelomat-log [--help] [--version] FILE...\n"),
        ]
        for name, args, code, out, err in cases:
            with self.subTest(name):
                r = read_logs(*args)
                self.assertEqual((r.returncode, r.stdout, r.stderr.decode()), (code, out, err))
        r = read_logs("--help")
        self.assertEqual((r.returncode, r.stderr), (0, b""))
        self.assertTrue(r.stdout.startswith(b"Usage: trelomat-log [--help] [--version] FILE...\n"))

    @unittest.skipUnless(WINDOWS, "a POSIX shell expands the patterns itself")
    def test_patterns_stand_for_the_files_they_match_in_the_order_of_their_names(self):
        for number in (10, 2, 1):
            self.write(f"bajdak.{number:03d}", log_bytes(b"TY> %d" % number))
        self.write("notes.txt", log_bytes(b"TY> notes"))
        os.mkdir(self.path("bajdak.dir"))
        os.mkdir(self.path("sub"))
        self.write(os.path.join("sub", "BAJDAK.005"), log_bytes(b"TY> sub"))
        cases = [("bajdak.*", "TY> 1\nTY> 2\nTY> 10\n"),
                 ("*.0??", "TY> 1\nTY> 2\nTY> 10\n"),
                 ("bajdak.00?", "TY> 1\nTY> 2\n"),
                 ("sub\\bajdak.*", "TY> sub\n"),
                 (windows_path(self.dir) + "\\*.txt", "TY> notes\n")]
        for pattern, shown in cases:
            with self.subTest(pattern):
                r = read_logs(pattern, cwd=self.dir)
                self.assertEqual((r.returncode, r.stdout.decode(), r.stderr), (0, shown, b""))

    @unittest.skipUnless(WINDOWS, "a POSIX shell expands the patterns itself")
    def test_a_pattern_matches_names_in_either_case_and_orders_them_as_one(self):
        for name in ("bajdak.002", "BAJDAK.004", "BAJDAK.001", "bajdak.003"):
            self.write(name, log_bytes(b"TY> " + name.encode()))
        r = read_logs("bajdak.*", cwd=self.dir)
        self.assertEqual((r.returncode, r.stdout.decode(), r.stderr),
                         (0, "TY> BAJDAK.001\nTY> bajdak.002\nTY> bajdak.003\nTY> BAJDAK.004\n",
                          b""))

    @unittest.skipUnless(WINDOWS, "a POSIX shell expands the patterns itself")
    def test_a_pattern_that_matches_nothing_is_reported_as_given(self):
        r = read_logs("nic.*", cwd=self.dir)
        self.assertEqual(r.returncode, 1)
        self.assertTrue(r.stderr.decode().startswith("trelomat-log: nic.*: "), r.stderr)

    @unittest.skipUnless(WINDOWS, "/? is Windows' way to ask a program for help")
    def test_usage_on_windows_own_question(self):
        for asked in ("/?", "-h"):
            with self.subTest(asked):
                r = read_logs(asked)
                self.assertEqual((r.returncode, r.stderr), (0, b""))
                self.assertTrue(r.stdout.startswith(b"Usage: trelomat-log [--help] [--version] FILE...\n"))

    def test_a_file_named_like_an_option_after_double_dash(self):
        self.write("-x", log_bytes(b"TY> a"))
        r = read_logs("--", "-x", cwd=self.dir)
        self.assertEqual((r.returncode, r.stdout), (0, b"TY> a\n"), r.stderr)

    def test_output_that_cannot_be_written_is_reported(self):
        log = self.write("bajdak.001", log_bytes(b"TY> a"))
        with open("/dev/full", "wb") as full:
            r = subprocess.run(command(READER, log, log), stdout=full, stderr=subprocess.PIPE,
                               env=base_env(), timeout=PATIENCE)
        self.assertEqual(r.returncode, 1)
        self.assertIn(text_lines(r.stderr).decode(),
                      reported("standard output", "No space left on device"),
                      "reported once: the second file is not tried")


class InTheUsersLanguage(PolishLocaleTest):
    """Its own words in Polish for a Polish user, in English otherwise; the
    system's words in the same language beside them."""

    ENGLISH = {
        "usage": "Usage: trelomat-log [--help] [--version] FILE...\n",
        # True on every system: on Windows the text goes out as the console
        # or the pipe takes it, not always in UTF-8.
        "help": "Prints trelomat's conversation logs (bajdak.001 and so on) with their Polish\n"
                "letters right, line by line. A FILE of - is standard input.\n",
        "unknown": "trelomat-log: Unknown option -x\n",
        "folder": f"trelomat-log: {{}}: Is a {FOLDER_WORD[3]}, not a conversation log\n",
        "not a file": "trelomat-log: {}: Is not a regular file (a pipe or a device, say), so not "
                      "a conversation log\n",
        "pattern": "trelomat-log: {}: No file matches this pattern\n",
        "manual": "More in the file CZYTAJ.TXT beside the program.\n" if WINDOWS
        else "More in the manual: man trelomat-log\n",
        "missing": "trelomat-log: bajdak.404: {}\n".format(
            "File not found" if WINDOWS else "No such file or directory"),
    }
    POLISH = {
        "usage": "Składnia: trelomat-log [--help] [--version] PLIK...\n",
        "help": "Wypisuje zapisy rozmów programu trelomat (bajdak.001 i kolejne) z poprawnymi\n"
                "polskimi literami, wiersz po wierszu. Jako PLIK można podać „-”, czyli\n"
                "standardowe wejście.\n",
        "unknown": "trelomat-log: Nieznana opcja -x\n",
        "folder": f"trelomat-log: {{}}: To {FOLDER_WORD[0]}, a nie zapis rozmowy\n",
        "not a file": "trelomat-log: {}: To nie zwykły plik z zapisem rozmowy, lecz na przykład "
                      "potok albo urządzenie\n",
        "pattern": "trelomat-log: {}: Żaden plik nie pasuje do tego wzorca\n",
        "manual": "Więcej w pliku CZYTAJ.TXT obok programu.\n" if WINDOWS
        else "Więcej w podręczniku: man trelomat-log\n",
        "missing": "trelomat-log: bajdak.404: {}\n".format(
            "Nie znaleziono pliku" if WINDOWS else "Nie ma takiego pliku ani katalogu"),
    }

    def languages(self):
        cases = [("English", self.ENGLISH, base_env(LANG="C.UTF-8")),
                 ("Polish", self.POLISH, self.polish_env())]
        if not WINDOWS:
            # As gettext chooses for the system's texts: the messages
            # locale, and LANGUAGE before it unless that locale is C.
            cases += [
                ("Polish messages", self.POLISH,
                 base_env(LANG="C.UTF-8", LC_MESSAGES="pl_PL.UTF-8", LOCPATH=self.locales)),
                ("Polish in LANGUAGE", self.POLISH, base_env(LANG="C.UTF-8", LANGUAGE="pl")),
                ("Polish first in LANGUAGE", self.POLISH,
                 base_env(LANG="C.UTF-8", LANGUAGE="pl:en")),
                ("Polish first in LANGUAGE, by its territory", self.POLISH,
                 base_env(LANG="C.UTF-8", LANGUAGE="en_GB:pl_PL:de")),
                # Set but empty, LANGUAGE is not there at all.
                ("LANGUAGE empty", self.POLISH, self.polish_env(LANGUAGE="")),
                # English needs no translation: the first other language decides.
                ("Polish after English in LANGUAGE", self.POLISH,
                 base_env(LANG="C.UTF-8", LANGUAGE="en:pl")),
                ("English alone in LANGUAGE", self.ENGLISH,
                 self.polish_env(LANGUAGE="en")),
                ("a Polish locale that is not there", self.ENGLISH,
                 base_env(LANG=MISSING_POLISH_LOCALE)),
                ("LANGUAGE in the C locale", self.ENGLISH, base_env(LANG="C", LANGUAGE="pl")),
            ]
        return cases

    def run_reader(self, env, *args):
        r = subprocess.run(command(READER, *args), capture_output=True, env=env, cwd=self.dir,
                           timeout=PATIENCE)
        return r.returncode, text_lines(r.stdout).decode(), text_lines(r.stderr).decode()

    def test_usage_help_and_its_own_reports(self):
        os.mkdir(self.path("folder"))
        folder = "folder"
        not_a_file = "NUL" if WINDOWS else "potok"
        if not WINDOWS:
            os.mkfifo(self.path(not_a_file))
        for language, texts, env in self.languages():
            with self.subTest(language):
                self.assertEqual(self.run_reader(env), (2, "", texts["usage"]))
                self.assertEqual(self.run_reader(env, "-x", "bajdak.001"),
                                 (2, "", texts["unknown"] + texts["usage"]))
                code, out, err = self.run_reader(env, "--help")
                self.assertEqual((code, err), (0, ""))
                self.assertEqual(out, texts["usage"] + texts["help"] + texts["manual"])
                self.assertEqual(self.run_reader(env, folder),
                                 (1, "", texts["folder"].format(folder)))
                self.assertEqual(self.run_reader(env, not_a_file),
                                 (1, "", texts["not a file"].format(not_a_file)))
                # A pattern that matches nothing is left as given, by a POSIX
                # shell and by the reader on Windows.
                for pattern in ("nic.*", "bajdak.00?"):
                    self.assertEqual(self.run_reader(env, pattern),
                                     (1, "", texts["pattern"].format(pattern)))
                self.assertEqual(self.run_reader(env, "bajdak.404"), (1, "", texts["missing"]))


if __name__ == "__main__":
    unittest.main()
