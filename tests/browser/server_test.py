"""scripts/web and the server it runs (scripts/serve.py): the address is
printed once the server listens, and a port that is taken or is not a
number gets one line saying what to do; every answer carries the headers a
host of the page should send (web/_headers, which the build writes beside
the page and the README's table for hosts lists), text goes compressed, a
missing file gets a Polish page, and a file the browser holds already is
not sent again."""
import gzip
import os
import re
import socket
import subprocess
import sys
import tempfile
import unittest
import urllib.error
import urllib.request

import brotli

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SERVE = [sys.executable, os.path.join(ROOT, "scripts", "serve.py")]
WEB = os.path.join(ROOT, "scripts", "web")
HEADERS = os.path.join(ROOT, "web", "_headers")
NOT_FOUND = os.path.join(ROOT, "web", "404.html")
WRITE_HEADERS = [sys.executable, os.path.join(ROOT, "cmake", "tools", "page_headers.py")]
SCRIPT = "// the page's script\n" + "const line = 'TY> ';\n" * 200


def listed_headers(path):
    """The headers of a _headers file, as {name: value}."""
    with open(path, encoding="utf-8") as f:
        return dict(line.strip().split(": ", 1) for line in f if line[:1].isspace() and ": " in line)


POLICY = "default-src 'none'; script-src 'self'"


class Server(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        with open(os.path.join(self.folder.name, "index.html"), "w") as f:
            f.write('<!doctype html><meta http-equiv="Content-Security-Policy" '
                    f'content="{POLICY}"><title>x</title>')
        with open(os.path.join(self.folder.name, "page.js"), "w") as f:
            f.write("one")
        with open(os.path.join(self.folder.name, "script.js"), "w") as f:
            f.write(SCRIPT)
        with open(os.path.join(self.folder.name, "icon.png"), "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + b"\0" * 500)

    def tearDown(self):
        self.folder.cleanup()

    def serve(self, env=None):
        server = subprocess.Popen(SERVE + ["--quiet", self.folder.name, "0"],
                                  stdout=subprocess.PIPE, text=True, env=env)
        self.addCleanup(lambda: (server.terminate(), server.wait(), server.stdout.close()))
        return server.stdout.readline().split()[2]

    def get(self, url, etag=None, accept=None):
        """The status, the headers and the body of a GET."""
        headers = {} if etag is None else {"If-None-Match": etag}
        if accept is not None:
            headers["Accept-Encoding"] = accept
        request = urllib.request.Request(url, headers=headers)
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

    def test_every_answer_carries_the_headers_of_the_hosts_list(self):
        url = self.serve()
        wanted = listed_headers(HEADERS)
        wanted["Content-Security-Policy"] = POLICY + "; frame-ancestors 'none'"
        for path in ["", "page.js", "icon.png", "missing.js"]:
            with self.subTest(path=path):
                _, headers, _ = self.get(url + path)
                for name, value in wanted.items():
                    self.assertEqual(headers[name], value, name)
                self.assertEqual(headers["Referrer-Policy"], "no-referrer")
                self.assertEqual(headers["Cross-Origin-Opener-Policy"], "same-origin")
                self.assertIn("camera=()", headers["Permissions-Policy"])

    def test_the_server_names_no_version(self):
        _, headers, _ = self.get(self.serve())
        self.assertNotRegex(headers["Server"], r"\d|Python")

    def test_text_goes_compressed_as_the_browser_takes_it_and_each_form_has_its_etag(self):
        url = self.serve() + "script.js"
        unpack = {"br": brotli.decompress, "gzip": gzip.decompress, None: lambda body: body}
        cases = [
            ("gzip, deflate, br, zstd", "br"),
            ("gzip, deflate", "gzip"),
            ("br;q=0, gzip;q=0.5", "gzip"),
            ("identity", None),
            (None, None),  # urllib asks for identity
        ]
        etags = {}
        for accept, encoding in cases:
            with self.subTest(accept=accept):
                status, headers, body = self.get(url, accept=accept)
                self.assertEqual(status, 200)
                self.assertEqual(headers["Content-Encoding"], encoding)
                self.assertEqual(headers["Vary"], "Accept-Encoding")
                self.assertEqual(int(headers["Content-Length"]), len(body))
                self.assertEqual(unpack[encoding](body).decode(), SCRIPT)
                if encoding is not None:
                    self.assertLess(len(body), len(SCRIPT) / 4)
                etags.setdefault(encoding, headers["ETag"])
                self.assertEqual(etags[encoding], headers["ETag"])
                status, headers, body = self.get(url, etag=etags[encoding], accept=accept)
                self.assertEqual((status, body), (304, b""))
        self.assertEqual(len(set(etags.values())), 3, etags)

    def test_without_the_brotli_module_text_goes_gzipped(self):
        with tempfile.TemporaryDirectory() as modules:
            with open(os.path.join(modules, "brotli.py"), "w") as f:
                f.write("raise ImportError('no brotli here')\n")
            url = self.serve(env={**os.environ, "PYTHONPATH": modules}) + "script.js"
            _, headers, body = self.get(url, accept="gzip, deflate, br")
        self.assertEqual(headers["Content-Encoding"], "gzip")
        self.assertEqual(gzip.decompress(body).decode(), SCRIPT)

    def test_an_image_goes_as_it_is(self):
        _, headers, body = self.get(self.serve() + "icon.png", accept="gzip, br")
        self.assertIsNone(headers["Content-Encoding"])
        self.assertEqual(len(body), 508)

    def test_a_missing_file_or_a_folder_without_a_page_gets_the_polish_page_not_found(self):
        os.mkdir(os.path.join(self.folder.name, "logs"))
        url = self.serve()
        with open(NOT_FOUND, "rb") as f:
            polish = f.read()
        self.assertIn('<html lang="pl">'.encode(), polish)
        self.assertIn("Nie ma takiej strony".encode(), polish)
        for path in ["bajdak.001", "logs/", "a/b/c.js"]:
            with self.subTest(path=path):
                status, headers, body = self.get(url + path)
                self.assertEqual(status, 404)
                self.assertEqual(headers["Content-Type"], "text/html; charset=utf-8")
                self.assertEqual(body, polish)

    def test_the_list_written_beside_the_page_is_what_the_server_sends(self):
        subprocess.run(WRITE_HEADERS + [self.folder.name], check=True, timeout=30)
        written = listed_headers(os.path.join(self.folder.name, "_headers"))
        _, headers, _ = self.get(self.serve())
        self.assertEqual(set(written), set(listed_headers(HEADERS)))
        for name, value in written.items():
            self.assertEqual(headers[name], value, name)

    def test_the_readme_table_for_hosts_gives_every_header_of_the_list_with_its_value(self):
        with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
            readme = f.read()
        rows = dict(re.findall(r"^\| `([\w-]+)` \| (.*?) \|", readme, re.MULTILINE))
        for name, value in listed_headers(HEADERS).items():
            with self.subTest(header=name):
                self.assertIn(name, rows)
                if "PAGE_POLICY" not in value:
                    self.assertIn(f"`{value}`", rows[name])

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
