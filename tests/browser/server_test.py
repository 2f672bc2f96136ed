"""scripts/web and the server it runs (scripts/serve.py): the address is
printed once the server listens, and a port that is taken or is not a
number gets one line saying what to do; every answer carries the headers a
host of the page should send, and a file the browser holds already is not
sent again."""
import os
import socket
import subprocess
import sys
import tempfile
import unittest
import urllib.error
import urllib.request

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SERVE = [sys.executable, os.path.join(ROOT, "scripts", "serve.py")]
WEB = os.path.join(ROOT, "scripts", "web")


POLICY = "default-src 'none'; script-src 'self'"


class Server(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        with open(os.path.join(self.folder.name, "index.html"), "w") as f:
            f.write('<!doctype html><meta http-equiv="Content-Security-Policy" '
                    f'content="{POLICY}"><title>x</title>')
        with open(os.path.join(self.folder.name, "page.js"), "w") as f:
            f.write("one")

    def tearDown(self):
        self.folder.cleanup()

    def serve(self):
        server = subprocess.Popen(SERVE + ["--quiet", self.folder.name, "0"],
                                  stdout=subprocess.PIPE, text=True)
        self.addCleanup(lambda: (server.terminate(), server.wait(), server.stdout.close()))
        return server.stdout.readline().split()[2]

    def get(self, url, etag=None):
        """The status, the headers and the body of a GET."""
        request = urllib.request.Request(url, headers={} if etag is None else {"If-None-Match": etag})
        try:
            with urllib.request.urlopen(request, timeout=10) as answer:
                return answer.status, answer.headers, answer.read()
        except urllib.error.HTTPError as e:
            return e.code, e.headers, e.read()

    def test_every_answer_carries_the_page_policy_with_frame_ancestors_and_nosniff(self):
        url = self.serve()
        for path in ["", "page.js"]:
            with self.subTest(path=path):
                status, headers, _ = self.get(url + path)
                self.assertEqual(status, 200)
                self.assertEqual(headers["Content-Security-Policy"], POLICY + "; frame-ancestors 'none'")
                self.assertEqual(headers["X-Content-Type-Options"], "nosniff")
                self.assertEqual(headers["Cache-Control"], "no-cache")

    def test_a_file_the_browser_holds_is_not_sent_again_and_a_changed_one_is(self):
        url = self.serve() + "page.js"
        _, headers, body = self.get(url)
        self.assertEqual(body, b"one")
        etag = headers["ETag"]
        status, _, body = self.get(url, etag)
        self.assertEqual((status, body), (304, b""))
        # Written again within the same second, as a build does.
        with open(os.path.join(self.folder.name, "page.js"), "w") as f:
            f.write("two")
        status, headers, body = self.get(url, etag)
        self.assertEqual((status, body), (200, b"two"))
        self.assertNotEqual(headers["ETag"], etag)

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


def polish_locale(folder):
    """The environment of a Polish user, with pl_PL.UTF-8 made in `folder`
    from Debian's locale sources; None when localedef cannot make it."""
    made = subprocess.run(["localedef", "-i", "pl_PL", "-f", "UTF-8",
                           os.path.join(folder, "pl_PL.UTF-8")], capture_output=True)
    if made.returncode not in (0, 1) or not os.path.isdir(os.path.join(folder, "pl_PL.UTF-8")):
        return None
    return dict(os.environ, LC_ALL="pl_PL.UTF-8", LOCPATH=folder)


class Web(unittest.TestCase):
    def test_a_port_that_is_not_a_number_is_refused_before_anything_is_built(self):
        locales = tempfile.TemporaryDirectory()
        self.addCleanup(locales.cleanup)
        # In a Polish locale bash's [0-9] takes other digits too (８).
        users = [("this environment", None), ("a Polish user", polish_locale(locales.name))]
        for user, env in users:
            if user != "this environment" and env is None:
                continue  # no localedef here to make the locale with
            for port in ["abc", "80a", "99999", "0", "-1", "８０"]:
                with self.subTest(user=user, port=port):
                    done = subprocess.run([WEB, port], capture_output=True, text=True,
                                          timeout=30, env=env)
                    self.assertEqual(done.returncode, 2)
                    self.assertEqual(done.stdout, "")
                    self.assertEqual(done.stderr,
                                     f"The port must be a number from 1 to 65535, not '{port}': "
                                     "scripts/web 8080, for one.\n")


if __name__ == "__main__":
    unittest.main()
