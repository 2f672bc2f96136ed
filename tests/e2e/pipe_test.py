"""The program with its input from a pipe: lines are echoed as typed."""

import os
import signal
import subprocess
import threading
import time
import unittest

from harness import PATIENCE
from harness import log_bytes, log_lines
from harness import (PROGRAM, WINDOWS, ScratchDirTest, base_env, from_mazovia, mazovia, plain,
                     run_piped)


# The system's numbers for the failures these tests make.
if WINDOWS:
    # ERROR_NO_DATA on Windows, ERROR_PIPE_NOT_CONNECTED under wine;
    # ERROR_DISK_FULL; ERROR_INVALID_HANDLE.
    BROKEN_PIPE, DISK_FULL, BAD_OUTPUT = (232, 233), (112,), (6,)
else:
    BROKEN_PIPE, DISK_FULL, BAD_OUTPUT = (32,), (28,), (9,)  # EPIPE, ENOSPC, EBADF
# Output that is not a screen is not called one.
SHOWING_ELSEWHERE = "przy wypisywaniu rozmowy do potoku lub pliku"

# Windows has no signals but the console's break key, which wine makes of
# SIGINT; it ends a Windows program on the others itself, before the program
# can do anything.
POSIX_SIGNALS_ONLY = "a POSIX signal: wine ends a Windows program on it by itself"


def read_until_prompt(proc, count, timeout=PATIENCE):
    """Reads the program's output until its count-th "TY> "."""
    deadline = time.monotonic() + timeout
    seen = b""
    while seen.count(b"TY> ") < count:
        if time.monotonic() > deadline:
            raise AssertionError(f"prompt {count} never came: {seen[-200:]!r}")
        chunk = os.read(proc.stdout.fileno(), 4096)
        if not chunk:
            raise AssertionError(f"output ended before prompt {count}: {seen[-200:]!r}")
        seen += chunk
    return seen


def wait_until_blocked_writing(pid, timeout=PATIENCE):
    """Waits until the process sleeps in write(2) (system call 1 on x86-64
    and number 64 on arm64), as /proc shows it."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            with open(f"/proc/{pid}/syscall") as f:
                number = f.read().split()[0]
            with open(f"/proc/{pid}/stat") as f:
                state = f.read().rsplit(")", 1)[1].split()[0]
        except (OSError, IndexError):
            break
        if state == "S" and number in ("1", "64"):
            return
        time.sleep(0.01)
    else:
        raise AssertionError("the program never waited to write")


class ManyAtOnce(ScratchDirTest):
    def test_conversations_started_together_in_one_folder_each_keep_a_log_of_their_own(self):
        count = 48
        inputs = [f"rozmowa {n}\nxyzzy {n}\nspadam\n".encode() for n in range(count)]
        procs = [subprocess.Popen(PROGRAM, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, cwd=self.dir, env=base_env())
                 for _ in range(count)]
        results = [proc.communicate(data, timeout=PATIENCE) for proc, data in zip(procs, inputs)]
        for n, (proc, (out, err)) in enumerate(zip(procs, results)):
            self.assertEqual(proc.returncode, 0, f"conversation {n}: {err!r}")
        logs = sorted(os.listdir(self.dir))
        self.assertEqual(logs, [f"bajdak.{n:03d}" for n in range(1, count + 1)])
        by_first_line = {}
        for name in logs:
            lines = self.log_lines(name)
            by_first_line[lines[0]] = lines
        for n, (out, _) in enumerate(results):
            lines = by_first_line[f"TY> rozmowa {n}".encode()]
            shown = [line for line in plain(out).split("\n") if line.startswith(("TY> ", "JA> "))]
            self.assertEqual([from_mazovia(line) for line in lines], shown + [""])


class Piped(ScratchDirTest):
    def test_lines_are_echoed_and_the_end_of_input_parts(self):
        r = run_piped(self.dir, "Cześć\n\nxyzzy\n".encode())
        self.assertEqual(r.returncode, 0, r.stderr)
        out = r.stdout.decode()
        self.assertNotIn("\x1b", out, "no colour when the output is not a terminal")
        lines = out.split("\n")
        self.assertEqual(lines[0], "TRELOMAT (!) - SZTUCZNA INTELIGENCJA BY IMRIK")
        self.assertEqual(lines[1], "TY> Cześć")
        self.assertTrue(lines[2].startswith("JA> "))
        self.assertEqual(lines[3], "TY> ")
        self.assertEqual(lines[5], "TY> xyzzy")
        self.assertEqual(lines[7], "TY> ")  # the prompt that met the end of input
        self.assertIn(lines[8], ("    Nie jesteś ciekawym rozmówcą.",
                                 "    Z takimi chamami nie lubię rozmawiać."))
        self.assertEqual(lines[9:], [""])
        log = self.log()
        self.assertEqual(len(log_lines(log)) - 1, 6)
        self.assertTrue(log.startswith(log_bytes(b"TY> Cze\x9e\x8d") + b"JA> "))

    def test_farewell_ends_before_the_input_does(self):
        r = run_piped(self.dir, b"spadam\nxyzzy\n")
        self.assertEqual(r.returncode, 0)
        self.assertEqual(self.log(), log_bytes(b"TY> spadam", b"JA> Cze\x9e\x8d."))

    def test_what_a_pipe_may_send(self):
        cases = [
            ("last line without a line end", b"ostatni", b"ostatni"),
            ("CR LF line ends", b"okno\r\n", b"okno"),
            ("long line keeps 126 characters", b"x" * 1000 + b"\n", b"x" * 126),
            ("long Polish line", "ł".encode() * 200 + b"\n", b"\x92" * 126),
            ("a megabyte", b"m" * (1 << 20) + b"\n", b"m" * 126),
            ("NUL byte", b"a\x00b\n", b"ab"),
            ("invalid UTF-8", b"a\xff\xc5b\x80c\n", b"abc"),
            ("lone continuation bytes", b"\x80\xbfa\x9e\x8db\n", b"ab"),
            ("overlong forms and surrogates", b"a\xc0\xaf\xe0\x80\xafb\xed\xa0\x80c\n", b"abc"),
            ("beyond U+10FFFF", b"a\xf4\x90\x80\x80\xf8\x88\x80\x80\x80b\n", b"ab"),
            ("Mazovia bytes instead of UTF-8", b"Cze\x9e\x8d\n", b"Cze"),
            ("a character cut by the end of input", b"a\xc5", b"a"),
            ("nothing but bad bytes", b"\xff\xfe\x00\x1b\n", b""),
            ("escape sequence", b"a\x1b[31mb\n", b"a[31mb"),
            ("other control characters, the tab a space", b"a\x01\x07\x08\x09\x0b\x0c\x7f\x1bb\n",
             b"a b"),
            ("a tab, as a paste has it", b"mam\tkota\n", b"mam kota"),
            ("a tab past the limit", b"x" * 125 + b"\t\ty\n", b"x" * 125 + b" "),
            ("a tab inside a character", b"a\xc5\tb\n", b"a b"),
            ("CR alone", b"a\rb\n", b"ab"),
            ("byte order mark", "\ufeffCześć\n".encode(), b"Cze\x9e\x8d"),
            ("no Mazovia code", "a€😀b\n".encode(), b"ab"),
            ("a megabyte without a line end", b"\xc5\x82" * (1 << 19), b"\x92" * 126),
            # Letters written decomposed (NFD), as some systems pipe them.
            ("decomposed letters", "Z\u0307o\u0301\u0142c\u0301 ge\u0328s\u0301la\u0328\n".encode(),
             mazovia("Żółć gęślą")),
            ("marks that make no letter", "x\u0328e€\u0328\u0301\n".encode(), b"xe"),
            ("a decomposed letter at the limit", ("x" * 125 + "e\u0328\n").encode(),
             b"x" * 125 + b"\x91"),
        ]
        # A line that is not UTF-8 is, on Windows, in the user's code page:
        # without a console the system's ANSI code page, 1252 under wine.
        in_ansi_code_page = {
            "lone continuation bytes": b"\xa8ab",  # ¿
            "overlong forms and surrogates": b"a\x85b\xffc",  # à, a no-break space
            "beyond U+10FFFF": b"a\x93b",  # ô
        }
        for name, data, logged in cases:
            with self.subTest(name):
                if WINDOWS:
                    logged = in_ansi_code_page.get(name, logged)
                r = run_piped(self.dir, data)
                self.assertEqual(r.returncode, 0, r.stderr)
                first = self.log_lines()[0]
                self.assertEqual(first, b"TY> " + logged)
                self.assertIn("TY> " + from_mazovia(logged) + "\n", plain(r.stdout))
                os.remove(self.path("bajdak.001"))

    def test_a_decomposed_question_is_asked_not_a_farewell(self):
        # "się" with its ogonek apart: without it, "sie" and "ma" would end
        # the conversation.
        r = run_piped(self.dir, "Jak sie\u0328 masz?\nxyzzy\n".encode())
        self.assertEqual(r.returncode, 0, r.stderr)
        lines = self.log_lines()
        self.assertEqual(lines[0], b"TY> " + mazovia("Jak się masz?"))
        self.assertEqual(lines[2], b"TY> xyzzy")

    def test_closed_output_is_reported_with_its_error_code(self):
        read_end, write_end = os.pipe()
        os.close(read_end)
        proc = subprocess.run(PROGRAM, input=b"xyzzy\n", stdout=write_end, stderr=subprocess.PIPE,
                              cwd=self.dir, env=base_env(), timeout=PATIENCE)
        os.close(write_end)
        self.assertIn(proc.returncode, BROKEN_PIPE)
        self.assertIn(f"nr {proc.returncode} {SHOWING_ELSEWHERE}", proc.stderr.decode())

    def test_output_that_fails_midway_keeps_every_turn(self):
        """The reader goes away after the first reply; the program learns it
        when it shows the second, and the log keeps both turns."""
        proc = subprocess.Popen(PROGRAM, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, cwd=self.dir, env=base_env())
        proc.stdin.write(b"xyzzy\n")
        proc.stdin.flush()
        read_until_prompt(proc, 2)
        proc.stdout.close()
        proc.stdin.write(b"abc\n")
        proc.stdin.flush()
        self.assertIn(proc.wait(timeout=PATIENCE), BROKEN_PIPE)
        self.assertIn(f"nr {proc.returncode} {SHOWING_ELSEWHERE}",
                      proc.stderr.read().decode())
        proc.stdin.close()
        proc.stderr.close()
        log = self.log_lines()
        self.assertEqual((log[0], log[2], len(log)), (b"TY> xyzzy", b"TY> abc", 5))

    def test_a_full_disk_behind_the_output(self):
        with open("/dev/full", "wb") as full:
            proc = subprocess.run(PROGRAM, input=b"xyzzy\n", stdout=full, stderr=subprocess.PIPE,
                                  cwd=self.dir, env=base_env(), timeout=PATIENCE)
        self.assertIn(proc.returncode, DISK_FULL)
        self.assertIn(f"nr {proc.returncode} {SHOWING_ELSEWHERE}", proc.stderr.decode())
        self.assertEqual(self.log(), b"", "the title and prompt fail before the first read")

    def test_input_that_cannot_be_read(self):
        cases = [("closed", {"preexec_fn": lambda: os.close(0)}, 9),
                 ("a directory", {"stdin": os.open(self.dir, os.O_RDONLY)}, 21)]
        for name, kwargs, error in cases:
            with self.subTest(name):
                proc = subprocess.run(PROGRAM, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                      cwd=self.dir, env=base_env(), timeout=PATIENCE, **kwargs)
                if WINDOWS:
                    # Wine makes a handle of its own of either, which fails
                    # with a number of its own (ERROR_INVALID_FUNCTION).
                    self.assertNotEqual(proc.returncode, 0, proc.stderr)
                    error = proc.returncode
                self.assertEqual(proc.returncode, error, proc.stderr)
                self.assertIn(f"nr {error} przy wczytywaniu wiersza", proc.stderr.decode())
                self.assertEqual(self.log(), b"")
                self.assertIn(b"TY> ", proc.stdout, "the prompt was out before the read")
                os.remove(self.path("bajdak.001"))
                if "stdin" in kwargs:
                    os.close(kwargs["stdin"])

    def test_input_from_a_file_split_inside_a_character(self):
        # The program reads 64 KiB at a time: the second line's "ł" is cut in
        # two by the first read.
        data = b"a" * 65534 + b"\n" + "łza\n".encode()
        with open(self.path("input"), "wb") as f:
            f.write(data)
        with open(self.path("input"), "rb") as f:
            proc = subprocess.run(PROGRAM, stdin=f, capture_output=True, cwd=self.dir,
                                  env=base_env(), timeout=PATIENCE)
        self.assertEqual(proc.returncode, 0, proc.stderr)
        lines = self.log_lines()
        self.assertEqual(lines[0], b"TY> " + b"a" * 126)
        self.assertEqual(lines[2], b"TY> \x92za")

    def test_closed_standard_output_never_lands_in_the_log(self):
        proc = subprocess.run(PROGRAM, input=b"xyzzy\n", stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, cwd=self.dir, env=base_env(),
                              timeout=PATIENCE, preexec_fn=lambda: os.close(1))
        self.assertIn(proc.returncode, BAD_OUTPUT)
        self.assertIn(f"nr {proc.returncode} {SHOWING_ELSEWHERE}", proc.stderr.decode())
        self.assertEqual(self.log(), b"")

    def test_closed_standard_error_is_not_given_to_the_log(self):
        """The log would take the lowest free descriptor, standard error's,
        and whatever is meant for standard error would land in it."""
        proc = subprocess.Popen(PROGRAM, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, cwd=self.dir, env=base_env(),
                                preexec_fn=lambda: os.close(2))
        try:
            proc.stdin.write(b"xyzzy\n")
            proc.stdin.flush()
            read_until_prompt(proc, 2)  # waiting for the second line, the log open
            fds = f"/proc/{proc.pid}/fd"
            log_fds = [int(fd) for fd in os.listdir(fds)
                       if os.readlink(os.path.join(fds, fd)) == self.path("bajdak.001")]
            self.assertEqual(len(log_fds), 1)
            self.assertGreater(log_fds[0], 2)
            if not WINDOWS:  # wine puts descriptors of its own there
                self.assertNotIn("2", os.listdir(fds), "standard error stays closed")
        finally:
            proc.stdin.close()
            self.assertEqual(proc.wait(timeout=PATIENCE), 0)
            proc.stdout.close()

    def test_termination_while_waiting_keeps_the_log(self):
        # Half a line is there when the signal comes; it is not logged. The
        # output, a pipe here, keeps its lines ended: the last prompt too.
        for sig, returncode in ((signal.SIGTERM, -signal.SIGTERM), (signal.SIGHUP, -signal.SIGHUP),
                                (signal.SIGINT, 255)):
            with self.subTest(signal.Signals(sig).name):
                if WINDOWS and sig != signal.SIGINT:
                    self.skipTest(POSIX_SIGNALS_ONLY)
                proc = subprocess.Popen(PROGRAM, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        cwd=self.dir, env=base_env())
                proc.stdin.write(b"xyzzy\nhalf a li")
                proc.stdin.flush()
                shown = read_until_prompt(proc, 2)
                proc.send_signal(sig)
                self.assertEqual(proc.wait(timeout=PATIENCE), returncode)
                proc.stdin.close()
                shown += proc.stdout.read()
                proc.stdout.close()
                if not WINDOWS:  # there wine ends the program before it can end the line
                    self.assertTrue(shown.endswith(b"\nTY> \n"), shown[-40:])
                log = self.log()
                self.assertTrue(log.startswith(log_bytes(b"TY> xyzzy") + b"JA> "), log)
                self.assertEqual(len(log_lines(log)) - 1, 2)
                os.remove(self.path("bajdak.001"))

    def test_the_log_is_on_disk_while_half_a_line_waits_for_its_end(self):
        proc = subprocess.Popen(PROGRAM, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                cwd=self.dir, env=base_env())
        proc.stdin.write(b"xyzzy\nab")
        proc.stdin.flush()
        read_until_prompt(proc, 2)
        self.wait_for_log(lambda log: log.startswith(log_bytes(b"TY> xyzzy") + b"JA> "),
                          "the first turn never logged")
        proc.stdin.write(b"c")
        proc.stdin.close()  # the last line ends with the input
        self.assertEqual(proc.wait(timeout=PATIENCE), 0)
        proc.stdout.close()
        self.assertEqual(self.log_lines()[2], b"TY> abc")

    @unittest.skipIf(WINDOWS, POSIX_SIGNALS_ONLY)
    def test_termination_while_the_output_is_stuck(self):
        """Nobody reads the output: the program waits to write, and a signal
        still ends it, with the log closed on every turn it took."""
        read_end, write_end = os.pipe()
        lines = [b"wiersz %d\n" % i for i in range(20000)]
        proc = subprocess.Popen(PROGRAM, stdin=subprocess.PIPE, stdout=write_end, cwd=self.dir,
                                env=base_env())
        os.close(write_end)

        def feed():
            try:
                proc.stdin.writelines(lines)
                proc.stdin.close()
            except (BrokenPipeError, ValueError):
                pass

        feeder = threading.Thread(target=feed, daemon=True)
        feeder.start()
        wait_until_blocked_writing(proc.pid)
        proc.send_signal(signal.SIGTERM)
        try:
            self.assertEqual(proc.wait(timeout=PATIENCE), -signal.SIGTERM)
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
            os.close(read_end)
            feeder.join(10)
            try:
                proc.stdin.close()
            except BrokenPipeError:
                pass
        logged = self.log_lines()
        self.assertEqual(logged[-1], b"", "whole lines only")
        logged.pop()
        # The user's line is logged before "JA> " is shown: when the signal
        # stops the program on that write, the turn's reply never came.
        turns = (len(logged) + 1) // 2
        self.assertGreater(turns, 1000)
        self.assertEqual(logged[0::2], [b"TY> " + line[:-1] for line in lines[:turns]])
        self.assertTrue(all(line.startswith(b"JA> ") and len(line) > 4 for line in logged[1::2]))


if __name__ == "__main__":
    unittest.main()
