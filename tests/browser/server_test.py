"""scripts/web and the server it runs (scripts/serve.py): the address is
printed once the server listens, and a port that is taken or is not a
number gets one line saying what to do."""
import os
import socket
import subprocess
import sys
import tempfile
import unittest
import urllib.request

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SERVE = [sys.executable, os.path.join(ROOT, "scripts", "serve.py")]
WEB = os.path.join(ROOT, "scripts", "web")


class Server(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        with open(os.path.join(self.folder.name, "index.html"), "w") as f:
            f.write("<!doctype html><title>x</title>")

    def tearDown(self):
        self.folder.cleanup()

    def test_the_address_is_printed_once_the_server_listens(self):
        server = subprocess.Popen(SERVE + ["--quiet", self.folder.name, "0"],
                                  stdout=subprocess.PIPE, text=True)
        try:
            said = server.stdout.readline()
            self.assertRegex(said, r"^The page: http://127\.0\.0\.1:\d+/  \(Ctrl\+C stops the server\)$")
            url = said.split()[2]
            with urllib.request.urlopen(url, timeout=10) as answer:  # at once, no retry
                self.assertEqual(answer.status, 200)
                self.assertEqual(answer.headers["Cache-Control"], "no-cache")
        finally:
            server.terminate()
            server.wait()
            server.stdout.close()

    def test_a_port_in_use_gets_one_line_saying_what_to_do(self):
        with socket.socket() as taken:
            taken.bind(("127.0.0.1", 0))
            taken.listen()
            port = taken.getsockname()[1]
            done = subprocess.run(SERVE + [self.folder.name, str(port)],
                                  capture_output=True, text=True, timeout=30)
        self.assertNotEqual(done.returncode, 0)
        self.assertEqual(done.stdout, "", "no address printed")
        self.assertEqual(done.stderr.count("\n"), 1, done.stderr)
        self.assertIn(f"Port {port} is in use by another program", done.stderr)
        self.assertIn("scripts/web ", done.stderr)
        self.assertNotIn("Traceback", done.stderr)


class Web(unittest.TestCase):
    def test_a_port_that_is_not_a_number_is_refused_before_anything_is_built(self):
        for port in ["abc", "80a", "99999", "0", "-1", "８０"]:
            with self.subTest(port=port):
                done = subprocess.run([WEB, port], capture_output=True, text=True, timeout=30)
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stdout, "")
                self.assertEqual(done.stderr,
                                 f"The port must be a number from 1 to 65535, not '{port}': "
                                 "scripts/web 8080, for one.\n")


if __name__ == "__main__":
    unittest.main()
