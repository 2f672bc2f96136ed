"""The program with its input from a pipe: lines are echoed as typed."""

import os
import signal
import subprocess
import time
import unittest

from harness import BINARY, ScratchDirTest, base_env, from_mazovia, plain, run_piped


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
        self.assertEqual(log.count(b"\r\n"), 6)
        self.assertTrue(log.startswith(b"TY> Cze\x9e\x8d\r\nJA> "))

    def test_farewell_ends_before_the_input_does(self):
        r = run_piped(self.dir, b"spadam\nxyzzy\n")
        self.assertEqual(r.returncode, 0)
        self.assertEqual(self.log(), b"TY> spadam\r\nJA> Cze\x9e\x8d.\r\n")

    def test_what_a_pipe_may_send(self):
        cases = [
            ("last line without a line end", b"ostatni", b"ostatni"),
            ("CR LF line ends", b"okno\r\n", b"okno"),
            ("long line keeps 126 characters", b"x" * 1000 + b"\n", b"x" * 126),
            ("long Polish line", "ł".encode() * 200 + b"\n", b"\x92" * 126),
            ("a megabyte", b"m" * (1 << 20) + b"\n", b"m" * 126),
            ("NUL byte", b"a\x00b\n", b"ab"),
            ("invalid UTF-8", b"a\xff\xc5b\x80c\n", b"abc"),
            ("escape sequence", b"a\x1b[31mb\n", b"a[31mb"),
            ("no Mazovia code", "a€😀b\n".encode(), b"ab"),
        ]
        for name, data, logged in cases:
            with self.subTest(name):
                r = run_piped(self.dir, data)
                self.assertEqual(r.returncode, 0, r.stderr)
                first = self.log().split(b"\r\n")[0]
                self.assertEqual(first, b"TY> " + logged)
                self.assertIn("TY> " + from_mazovia(logged) + "\n", plain(r.stdout))
                os.remove(self.path("bajdak.001"))

    def test_closed_output_is_reported_with_its_error_code(self):
        read_end, write_end = os.pipe()
        os.close(read_end)
        proc = subprocess.run([BINARY], input=b"xyzzy\n", stdout=write_end, stderr=subprocess.PIPE,
                              cwd=self.dir, env=base_env(), timeout=30)
        os.close(write_end)
        self.assertEqual(proc.returncode, 32)  # EPIPE
        self.assertIn("nr 32 przy wypisywaniu na ekran", proc.stderr.decode())

    def test_closed_standard_output_never_lands_in_the_log(self):
        proc = subprocess.run([BINARY], input=b"xyzzy\n", stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, cwd=self.dir, env=base_env(), timeout=30,
                              preexec_fn=lambda: os.close(1))
        self.assertEqual(proc.returncode, 9)  # EBADF
        self.assertIn("nr 9 przy wypisywaniu na ekran", proc.stderr.decode())
        self.assertEqual(self.log(), b"")

    def test_termination_while_waiting_keeps_the_log(self):
        proc = subprocess.Popen([BINARY], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                cwd=self.dir, env=base_env())
        proc.stdin.write(b"xyzzy\n")
        proc.stdin.flush()
        deadline = time.monotonic() + 10
        seen = b""
        while seen.count(b"TY> ") < 2 and time.monotonic() < deadline:
            seen += os.read(proc.stdout.fileno(), 4096)
        proc.send_signal(signal.SIGTERM)
        self.assertEqual(proc.wait(timeout=10), -signal.SIGTERM)
        proc.stdin.close()
        proc.stdout.close()
        log = self.log()
        self.assertTrue(log.startswith(b"TY> xyzzy\r\nJA> "), log)
        self.assertEqual(log.count(b"\r\n"), 2)


if __name__ == "__main__":
    unittest.main()
