"""Real faults around the log: a file that cannot grow, names that are taken
in odd ways, a current directory that takes no new file."""

import os
import resource
import signal
import subprocess
import time
import unittest

from harness import PATIENCE
from harness import LOG_LINE_END, log_bytes
from harness import PROGRAM, WINDOWS, ScratchDirTest, base_env, mazovia, plain, run_piped

EFBIG, ENOENT, EACCES = 27, 2, 13
EEXIST = 17
if WINDOWS:
    # Wine's number for a write past the file size limit (ERROR_GEN_FAILURE);
    # ERROR_ACCESS_DENIED; ERROR_FILE_EXISTS.
    EFBIG, EACCES, EEXIST = 31, 5, 80


def size_limit(limit, xfsz=signal.SIG_IGN):
    """A preexec_fn: files of this process may not grow past `limit` bytes."""
    def apply():
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
        signal.signal(signal.SIGXFSZ, xfsz)
    return apply


def conversation_on_screen(stdout):
    """The log a conversation should have left, rebuilt from the screen."""
    lines = plain(stdout).split("\n")
    turns = [line for line in lines if line.startswith(("TY> ", "JA> "))]
    if turns and turns[-1] == "TY> ":  # the prompt that met the end of input
        turns.pop()
    return log_bytes(*(mazovia(line) for line in turns))


class LogCannotGrow(ScratchDirTest):
    LINES = [f"wiersz numer {i}, zażółć gęślą jaźń" for i in range(40)]
    LIMIT = 1000

    def check_whole_lines_that_fit(self, log, expected):
        self.assertLessEqual(len(log), self.LIMIT)
        self.assertTrue(log.endswith(LOG_LINE_END), log[-40:])
        self.assertEqual(log, expected[:len(log)])
        # The next line would not have fitted.
        next_end = expected.index(LOG_LINE_END, len(log)) + len(LOG_LINE_END)
        self.assertGreater(next_end, self.LIMIT)

    def test_everything_logged_at_once_at_the_end(self):
        # All input is there at once: the log goes out when the program has
        # used up what it read and would wait for more.
        data = "".join(line + "\n" for line in self.LINES).encode()
        for name, xfsz in (("signal ignored by the parent", signal.SIG_IGN),
                           ("signal at its default", signal.SIG_DFL)):
            with self.subTest(name):
                if WINDOWS and xfsz == signal.SIG_DFL:
                    self.skipTest("a POSIX signal: wine ends a Windows program on it by itself")
                r = run_piped(self.dir, data, preexec_fn=size_limit(self.LIMIT, xfsz))
                self.assertEqual(r.returncode, EFBIG, r.stderr)
                self.assertIn(f"nr {EFBIG} przy zapisywaniu do pliku bajdak.001", r.stderr.decode())
                self.check_whole_lines_that_fit(self.log(), conversation_on_screen(r.stdout))
                os.remove(self.path("bajdak.001"))

    def test_turn_by_turn_the_program_stops_before_it_waits(self):
        proc = subprocess.Popen(PROGRAM, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, cwd=self.dir, env=base_env(),
                                preexec_fn=size_limit(self.LIMIT))
        out = b""
        for i, line in enumerate(self.LINES, start=1):
            while out.count(b"TY> ") < i and proc.poll() is None:
                out += os.read(proc.stdout.fileno(), 65536)
            if proc.poll() is not None:
                break
            try:
                proc.stdin.write(line.encode() + b"\n")
                proc.stdin.flush()
            except BrokenPipeError:  # it has stopped meanwhile
                break
        out += proc.stdout.read()
        err = proc.stderr.read().decode()
        self.assertEqual(proc.wait(timeout=PATIENCE), EFBIG, err)
        self.assertIn(f"nr {EFBIG} przy zapisywaniu do pliku bajdak.001", err)
        self.check_whole_lines_that_fit(self.log(), conversation_on_screen(out))
        for stream in (proc.stdin, proc.stdout, proc.stderr):
            try:
                stream.close()
            except BrokenPipeError:
                pass


class LogNames(ScratchDirTest):
    @unittest.skipIf(WINDOWS, "wine shows a Windows program no link that leads nowhere")
    def test_a_dangling_link_takes_its_name_and_nothing_is_made_behind_it(self):
        os.symlink("nowhere", self.path("bajdak.001"))
        os.symlink(self.path("elsewhere/deeper"), self.path("bajdak.003"))
        r = run_piped(self.dir, b"xyzzy\n")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertTrue(self.log("bajdak.002").startswith(log_bytes(b"TY> xyzzy") + b"JA> "))
        self.assertEqual(sorted(os.listdir(self.dir)), ["bajdak.001", "bajdak.002", "bajdak.003"])
        self.assertTrue(os.path.islink(self.path("bajdak.001")))

    def test_a_link_to_a_file_takes_its_name_and_the_file_is_left_alone(self):
        with open(self.path("letter"), "wb") as f:
            f.write(b"keep me")
        os.symlink("letter", self.path("bajdak.001"))
        r = run_piped(self.dir, b"xyzzy\n")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertTrue(os.path.exists(self.path("bajdak.002")))
        with open(self.path("letter"), "rb") as f:
            self.assertEqual(f.read(), b"keep me")

    def test_a_directory_holding_the_name_through_a_pipe(self):
        os.mkdir(self.path("bajdak.001"))
        r = run_piped(self.dir, b"xyzzy\n")
        self.assertEqual(r.returncode, EEXIST)
        self.assertIn(f"nr {EEXIST} przy tworzeniu pliku bajdak.001", r.stderr.decode())
        self.assertEqual(r.stdout, b"", "nothing is shown before the log exists")
        self.assertEqual(os.listdir(self.path("bajdak.001")), [])


class CurrentDirectory(ScratchDirTest):
    def test_an_unwritable_directory_stops_with_the_error_code(self):
        os.chmod(self.dir, 0o555)
        kwargs = {}
        if os.geteuid() == 0 and WINDOWS:
            # Wine runs only as the owner of its prefix. An immutable folder
            # takes no new file from root either.
            if subprocess.run(["chattr", "+i", self.dir], capture_output=True).returncode != 0:
                self.skipTest("no way here to make a folder that root cannot write")
            try:
                r = run_piped(self.dir, b"xyzzy\n")
            finally:
                subprocess.run(["chattr", "-i", self.dir], check=True)
        elif os.geteuid() == 0:
            kwargs = self.as_nobody(PROGRAM[-1])
        if not (os.geteuid() == 0 and WINDOWS):
            r = run_piped(self.dir, b"xyzzy\n", **kwargs)
        self.assertEqual(r.returncode, EACCES, r.stderr)
        self.assertIn(f"nr {EACCES} przy tworzeniu pliku bajdak.001", r.stderr.decode())
        self.assertEqual(os.listdir(self.dir), [])

    @unittest.skipIf(WINDOWS, "wine starts a program in a folder that is gone in another one")
    def test_a_removed_directory_stops_with_the_error_code(self):
        gone = self.path("gone")
        os.mkdir(gone)
        r = run_piped(gone, b"xyzzy\n", preexec_fn=lambda: os.rmdir(gone))
        self.assertEqual(r.returncode, ENOENT, r.stderr)
        self.assertIn("nr 2 przy tworzeniu pliku bajdak.001", r.stderr.decode())
        self.assertFalse(os.path.exists(gone))


if __name__ == "__main__":
    unittest.main()
