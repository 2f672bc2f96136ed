"""The Debian package and the install rules, checked as a Debian system sees them."""

import gzip
import os
import re
import shutil
import subprocess
import tempfile
import unittest

BUILD = os.environ["TRELOMAT_BUILD_DIR"]
VERSION = os.environ["TRELOMAT_VERSION"]

PROGRAMS = ["usr/games/trelomat", "usr/games/trelomat-log"]
DOCS = ["usr/share/doc/trelomat/changelog.gz", "usr/share/doc/trelomat/copyright",
        "usr/share/man/man6/trelomat-log.6.gz", "usr/share/man/man6/trelomat.6.gz",
        "usr/share/man/pl/man6/trelomat-log.6.gz", "usr/share/man/pl/man6/trelomat.6.gz"]


def run(*args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, check=True, timeout=300, **kwargs)


def files_under(root):
    found = []
    for d, _, names in os.walk(root):
        found += [os.path.relpath(os.path.join(d, n), root) for n in names]
    return sorted(found)


def converse(program, cwd):
    """One farewell through a pipe, as a user's script would run it."""
    return subprocess.run([program], input="spadam\n".encode(), capture_output=True, cwd=cwd,
                          env={"PATH": "/usr/bin:/bin", "LANG": "C.UTF-8"}, timeout=60)


def polish_locale(scratch):
    """A folder for LOCPATH holding pl_PL.UTF-8, made from Debian's locale
    sources; None when localedef cannot make it."""
    folder = os.path.join(scratch, "locales")
    if shutil.which("localedef") is None:
        return None
    os.makedirs(folder, exist_ok=True)
    made = subprocess.run(["localedef", "-i", "pl_PL", "-f", "UTF-8",
                           os.path.join(folder, "pl_PL.UTF-8")], capture_output=True, timeout=300)
    made_it = os.path.isdir(os.path.join(folder, "pl_PL.UTF-8"))
    return folder if made.returncode in (0, 1) and made_it else None


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="trelomat-deb-")
        run("cpack", "-G", "DEB", "-B", cls.scratch, "--config",
            os.path.join(BUILD, "CPackConfig.cmake"))
        arch = run("dpkg", "--print-architecture").stdout.strip()
        cls.deb = os.path.join(cls.scratch, f"trelomat_{VERSION}_{arch}.deb")
        cls.arch = arch
        cls.root = os.path.join(cls.scratch, "root")
        run("dpkg", "-x", cls.deb, cls.root)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def control(self):
        info = run("dpkg-deb", "--field", self.deb).stdout
        fields, key = {}, None
        for line in info.splitlines():
            if line.startswith(" ") and key:
                fields[key] += "\n" + line
            else:
                key, _, value = line.partition(": ")
                fields[key] = value
        return fields

    def test_control_fields(self):
        f = self.control()
        self.assertEqual(f["Package"], "trelomat")
        self.assertEqual(f["Version"], VERSION)
        self.assertEqual(f["Architecture"], self.arch)
        self.assertEqual(f["Section"], "games")
        self.assertEqual(f["Priority"], "optional")
        self.assertRegex(f["Maintainer"], r"^[^<>]+ <[^@<>]+@[^@<>]+>$")
        self.assertRegex(f["Depends"], r"(^|, )libreadline8 \(>= [0-9][^)]*\)")
        self.assertRegex(f["Depends"], r"(^|, )libc6 \(>= [0-9][^)]*\)")
        summary, *extended = f["Description"].split("\n")
        self.assertTrue(summary and len(summary) < 80, summary)
        self.assertGreaterEqual(len(extended), 3)
        self.assertTrue(all(len(line) <= 80 for line in extended), extended)
        self.assertIn("Package: trelomat", run("dpkg-deb", "--info", self.deb).stdout)

    def test_contents_where_debian_expects_them(self):
        listing = run("dpkg-deb", "--contents", self.deb).stdout.splitlines()
        entries = {}
        for line in listing:
            mode, owner, _size, _date, _time, path = line.split(None, 5)
            entries[path.removeprefix("./").rstrip("/")] = (mode, owner)
        files = sorted(p for p, (mode, _) in entries.items() if not mode.startswith("d"))
        self.assertEqual(files, sorted(PROGRAMS + DOCS))
        for path, (mode, owner) in entries.items():
            with self.subTest(path):
                self.assertEqual(owner, "root/root")
                expected = "drwxr-xr-x" if mode.startswith("d") else (
                    "-rwxr-xr-x" if path in PROGRAMS else "-rw-r--r--")
                self.assertEqual(mode, expected)

    def test_installed_programs_run(self):
        cwd = os.path.join(self.scratch, "cwd")
        os.mkdir(cwd)
        r = converse(os.path.join(self.root, "usr/games/trelomat"), cwd)
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(os.path.join(cwd, "bajdak.001"), "rb") as f:
            self.assertEqual(f.read(), b"TY> spadam\r\nJA> Cze\x9e\x8d.\r\n")
        shown = subprocess.run([os.path.join(self.root, "usr/games/trelomat-log"), "bajdak.001"],
                               capture_output=True, cwd=cwd, timeout=60)
        self.assertEqual((shown.returncode, shown.stdout.decode()),
                         (0, "TY> spadam\nJA> Cześć.\n"), shown.stderr)
        for program in PROGRAMS:
            asked = subprocess.run([os.path.join(self.root, program), "--version"],
                                   capture_output=True, text=True, cwd=cwd, timeout=60)
            self.assertEqual(asked.returncode, 0, asked.stderr)
            self.assertEqual(asked.stdout.splitlines()[0],
                             f"{os.path.basename(program)} (TRELOMAT) {VERSION}")

    def test_programs_are_stripped_and_hardened(self):
        for program in PROGRAMS:
            with self.subTest(program):
                path = os.path.join(self.root, program)
                self.assertIn(", stripped", run("file", "-b", path).stdout)
                dynamic = run("readelf", "-d", path).stdout
                self.assertRegex(dynamic, r"\(FLAGS\).*\bBIND_NOW\b")
                self.assertIn("GNU_RELRO", run("readelf", "-l", path).stdout)

    def test_compressed_as_debian_keeps_them(self):
        for doc in DOCS:
            if not doc.endswith(".gz"):
                continue
            with self.subTest(doc):
                with open(os.path.join(self.root, doc), "rb") as f:
                    head = f.read(10)
                self.assertEqual(head[:3], b"\x1f\x8b\x08")
                self.assertEqual(head[3] & 0x08, 0, "no file name kept")
                self.assertEqual(head[4:8], b"\0\0\0\0", "no time stamp")
                self.assertEqual(head[8], 2, "best compression")
        with gzip.open(os.path.join(self.root, DOCS[0]), "rt") as f:
            self.assertTrue(f.readline().startswith(f"trelomat ({VERSION}) "))

    def test_copyright_points_to_the_licence(self):
        with open(os.path.join(self.root, "usr/share/doc/trelomat/copyright")) as f:
            text = f.read()
        self.assertTrue(text.startswith("Format: https://www.debian.org/doc/packaging-manuals/"
                                        "copyright-format/1.0/\n"))
        self.assertRegex(text, r"\nLicense: GPL-3\+\n")
        self.assertIn("/usr/share/common-licenses/GPL-3", text)

    def test_installed_manual_pages_are_found_by_man(self):
        manpath = os.path.join(self.root, "usr/share/man")
        env = {"PATH": "/usr/bin:/bin", "MANWIDTH": "80", "MANPAGER": "cat", "PAGER": "cat"}
        # In UTF-8, and in the C locale's ASCII (a user with no LANG).
        for locale in ({"LC_ALL": "C.UTF-8"}, {}):
            for page in ("trelomat", "trelomat-log"):
                with self.subTest(page=page, locale=locale):
                    r = subprocess.run(["man", "--warnings", "-M", manpath, "6", page],
                                       capture_output=True, timeout=60, env=dict(env, **locale))
                    self.assertEqual((r.returncode, r.stderr.decode()), (0, ""))
                    self.assertRegex(r.stdout.decode(), rf"^{page.upper()}\(6\)")

    def test_man_shows_the_polish_pages_for_polish(self):
        # As after apt install: man finds the pages on its MANPATH, and -L pl
        # or a Polish locale picks the Polish ones.
        env = {"PATH": "/usr/bin:/bin", "MANPATH": os.path.join(self.root, "usr/share/man"),
               "MANWIDTH": "80", "MANPAGER": "cat", "PAGER": "cat", "LC_ALL": "C.UTF-8"}
        ways = [("man -L pl", ["-L", "pl"], {}, True), ("English", [], {}, False)]
        locales = polish_locale(self.scratch)
        if locales:
            polish_user = {"LC_ALL": None, "LANG": "pl_PL.UTF-8", "LOCPATH": locales}
            ways += [("LANG=pl_PL.UTF-8", [], polish_user, True),
                     ("man -L en, for a Polish user", ["-L", "en"], polish_user, False)]
        heads = {"trelomat": "rozmowa po polsku", "trelomat-log": "podgląd zapisów rozmów"}
        for page, polish in heads.items():
            for how, args, lang, in_polish in ways:
                with self.subTest(page=page, how=how):
                    r = subprocess.run(["man", "--warnings", *args, page], capture_output=True,
                                       text=True, timeout=60,
                                       env={k: v for k, v in dict(env, **lang).items() if v})
                    self.assertEqual((r.returncode, r.stderr), (0, ""))
                    words = " ".join(r.stdout.split())
                    if in_polish:
                        self.assertIn(f"NAZWA {page} - {polish}", words)
                    else:
                        self.assertIn("NAME", words)
                        self.assertNotIn(polish, words)
        if not locales:
            self.skipTest("no Polish locale could be made with localedef")

    def test_lintian_finds_no_error(self):
        if shutil.which("lintian") is None:
            self.skipTest("lintian is not installed")
        r = subprocess.run(["lintian", "--pedantic", "-I", self.deb], capture_output=True,
                           text=True, timeout=300)
        print(r.stdout, end="")
        errors = [line for line in r.stdout.splitlines() if line.startswith("E:")]
        self.assertEqual(errors, [])


class InstallRules(unittest.TestCase):
    def test_cmake_install_under_a_prefix(self):
        scratch = tempfile.mkdtemp(prefix="trelomat-install-")
        try:
            prefix = os.path.join(scratch, "usr")
            run("cmake", "--install", BUILD, "--prefix", prefix)
            self.assertEqual(files_under(scratch), sorted(PROGRAMS + DOCS))
            r = converse(os.path.join(prefix, "games/trelomat"), scratch)
            self.assertEqual(r.returncode, 0, r.stderr)
        finally:
            shutil.rmtree(scratch, ignore_errors=True)

    def test_destdir_is_honoured(self):
        scratch = tempfile.mkdtemp(prefix="trelomat-destdir-")
        try:
            run("cmake", "--install", BUILD, "--prefix", "/usr/local",
                env=dict(os.environ, DESTDIR=scratch))
            self.assertEqual(files_under(scratch),
                             sorted(p.replace("usr/", "usr/local/", 1) for p in PROGRAMS + DOCS))
        finally:
            shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    unittest.main()
