"""The Debian source and binary packages, made of the working tree by
scripts/release as it makes a release's, and checked as a Debian system
sees them. The release runs lintian on both and fails on an error or a
warning; the Debian build's own tests are left out here (nocheck), since
the test command runs them in the normal build."""

import gzip
import hashlib
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from layout import DOCS, PROGRAMS, converse, run

SOURCE = os.environ["TRELOMAT_SOURCE_DIR"]
VERSION = os.environ["TRELOMAT_VERSION"]
# What debhelper adds: the Debian package's change log, and what lintian is
# told about the package (debian/trelomat.lintian-overrides).
DEBIAN_FILES = ["usr/share/doc/trelomat/changelog.Debian.gz", "usr/share/lintian/overrides/trelomat"]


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


def fields_of(text):
    """The fields of a Debian control paragraph, continuation lines joined
    to their field with a newline."""
    fields, key = {}, None
    for line in text.splitlines():
        if line.startswith(" ") and key:
            fields[key] += "\n" + line
        elif line:
            key, _, value = line.partition(":")
            fields[key] = value.strip()
    return fields


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="trelomat-deb-")
        cls.dist = os.path.join(cls.scratch, "dist")
        cls.release = subprocess.run(
            [os.path.join(SOURCE, "scripts/release"), "--worktree", "--debian-only", "--nocheck",
             "--dist", cls.dist, "--work", os.path.join(cls.scratch, "work")],
            capture_output=True, text=True, timeout=900)
        print(cls.release.stderr[-20000:], end="")
        cls.arch = run("dpkg", "--print-architecture").stdout.strip()
        cls.debian_version = run("dpkg-parsechangelog", "-l",
                                 os.path.join(SOURCE, "debian/changelog"), "-SVersion").stdout.strip()
        cls.deb = os.path.join(cls.dist, f"trelomat_{cls.debian_version}_{cls.arch}.deb")
        cls.dsc = os.path.join(cls.dist, f"trelomat_{cls.debian_version}.dsc")
        cls.root = os.path.join(cls.scratch, "root")
        if cls.release.returncode == 0:
            run("dpkg", "-x", cls.deb, cls.root)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def setUp(self):
        self.assertEqual(self.release.returncode, 0, "scripts/release failed")

    def control(self):
        return fields_of(run("dpkg-deb", "--field", self.deb).stdout)

    def test_release_makes_the_source_and_binary_packages_and_their_sums(self):
        names = sorted(os.listdir(self.dist))
        self.assertEqual(names, sorted([
            "SHA256SUMS", os.path.basename(self.deb), os.path.basename(self.dsc),
            f"trelomat_{VERSION}.orig.tar.gz", f"trelomat_{self.debian_version}.debian.tar.xz"]))
        with open(os.path.join(self.dist, "SHA256SUMS")) as f:
            sums = [line.split("  ") for line in f.read().splitlines()]
        self.assertEqual([name for _, name in sums], sorted(n for n in names if n != "SHA256SUMS"))
        for digest, name in sums:
            with open(os.path.join(self.dist, name), "rb") as f:
                self.assertEqual(hashlib.sha256(f.read()).hexdigest(), digest, name)

    def test_lintian_finds_no_error_or_warning_in_either_package(self):
        said = [line for line in self.release.stderr.splitlines() if re.match(r"[EW]: ", line)]
        self.assertEqual(said, [])
        self.assertIn(f"lintian on {os.path.basename(self.dsc)} and {os.path.basename(self.deb)}",
                      self.release.stderr)

    def test_the_debian_version_is_the_projects_own(self):
        self.assertEqual(self.debian_version, f"{VERSION}-1")

    def test_upstream_tarball_is_the_tree_without_debian(self):
        listed = run("git", "-C", SOURCE, "ls-files", "--cached", "--others", "--exclude-standard",
                     "-z").stdout.split("\0")
        tree = sorted(name for name in listed
                      if name and not name.startswith("debian/")
                      and os.path.lexists(os.path.join(SOURCE, name)))
        members = run("tar", "-tzf", os.path.join(self.dist, f"trelomat_{VERSION}.orig.tar.gz"))
        files = sorted(m.removeprefix(f"trelomat-{VERSION}/") for m in members.stdout.splitlines()
                       if not m.endswith("/"))
        self.assertEqual(files, tree)

    def test_source_package_fields(self):
        with open(self.dsc) as f:
            dsc = fields_of(f.read())
        self.assertEqual(dsc["Format"], "3.0 (quilt)")
        self.assertEqual(dsc["Version"], self.debian_version)
        self.assertIn("debhelper-compat (= 13)", dsc["Build-Depends"])

    def test_control_fields(self):
        f = self.control()
        self.assertEqual(f["Package"], "trelomat")
        self.assertEqual(f["Version"], self.debian_version)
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
        self.assertEqual(files, sorted(PROGRAMS + DOCS + DEBIAN_FILES))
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
        # The version the programs give is the package's own, less its
        # Debian revision.
        upstream = self.control()["Version"].rsplit("-", 1)[0]
        for program in PROGRAMS:
            asked = subprocess.run([os.path.join(self.root, program), "--version"],
                                   capture_output=True, text=True, cwd=cwd, timeout=60)
            self.assertEqual(asked.returncode, 0, asked.stderr)
            self.assertEqual(asked.stdout.splitlines()[0],
                             f"{os.path.basename(program)} (TRELOMAT) {upstream}")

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
                    footer = r.stdout.decode().rstrip().splitlines()[-1]
                    self.assertIn(f"TRELOMAT {VERSION}", footer, "the version in the footer")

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


if __name__ == "__main__":
    unittest.main()
