"""The Windows zip, checked as someone unpacking it on Windows sees it."""

import os
import re
import shlex
import shutil
import struct
import subprocess
import tempfile
import unittest
import zipfile

from zip_layout import assert_zip_layout

BUILD = os.environ["TRELOMAT_BUILD_DIR"]
VERSION = os.environ["TRELOMAT_VERSION"]
RUNNER = shlex.split(os.environ.get("TRELOMAT_RUNNER", ""))
OBJDUMP = os.environ["TRELOMAT_OBJDUMP"]

FOLDER = f"trelomat-{VERSION}-windows-x86_64"
FILES = ["CZYTAJ.TXT", "LICENSE.TXT", "trelomat-log.exe", "trelomat.exe"]
# What every Windows has; the programs are linked statically with the rest.
SYSTEM_DLLS = {"kernel32.dll", "msvcrt.dll"}


def version_value(data, key):
    """The value of one string of a program's version information: the key
    and the value in UTF-16, padded between them to four bytes."""
    found = re.search(re.escape(key.encode("utf-16-le")) + rb"\0\0(?:\0\0)?((?:[^\0].|\0[^\0])*)\0\0",
                      data, re.DOTALL)
    return found and found.group(1).decode("utf-16-le")


def run(*args, **kwargs):
    return subprocess.run(args, capture_output=True, check=True, timeout=300, **kwargs)


class Zip(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="trelomat-zip-")
        cls.zip = zipfile.ZipFile(os.path.join(BUILD, FOLDER + ".zip"))
        cls.root = os.path.join(cls.scratch, "unpacked")
        cls.zip.extractall(cls.root)
        cls.folder = os.path.join(cls.root, FOLDER)

    @classmethod
    def tearDownClass(cls):
        cls.zip.close()
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def test_both_programs_the_licence_and_the_read_me_in_one_folder(self):
        self.assertEqual(self.zip.namelist(), [f"{FOLDER}/{name}" for name in FILES])
        assert_zip_layout(self, self.zip, FOLDER)

    def test_the_programs_need_only_what_windows_has(self):
        for program in ("trelomat.exe", "trelomat-log.exe"):
            with self.subTest(program):
                dump = run(OBJDUMP, "-p", os.path.join(self.folder, program), text=True).stdout
                dlls = {line.split(":", 1)[1].strip().lower()
                        for line in dump.splitlines() if "DLL Name:" in line}
                self.assertEqual(dlls, SYSTEM_DLLS)
                self.assertNotIn(".debug_info", run(OBJDUMP, "-h", os.path.join(
                    self.folder, program), text=True).stdout, "stripped")

    def test_explorer_shows_an_icon_and_the_version_in_polish(self):
        descriptions = {"trelomat.exe": "TRELOMAT – rozmowa po polsku",
                        "trelomat-log.exe": "TRELOMAT – podgląd zapisów rozmów"}
        for program, description in descriptions.items():
            with self.subTest(program):
                path = os.path.join(self.folder, program)
                dump = run(OBJDUMP, "-p", path, text=True).stdout
                resources = dump[dump.index("The .rsrc Resource Directory section"):]
                # Version information (16), an icon group (14) and its icons
                # (3), beside the manifest (24).
                for kind in ("0x000010", "0x00000e", "0x000003", "0x000018"):
                    self.assertIn(f"Entry: ID: {kind},", resources, kind)
                self.assertIn("ID: 0x000415,", resources, "in Polish")
                with open(path, "rb") as f:
                    data = f.read()
                self.assertEqual({key: version_value(data, key) for key in (
                    "CompanyName", "FileDescription", "LegalCopyright", "ProductName",
                    "InternalName", "OriginalFilename", "FileVersion", "ProductVersion")}, {
                    "CompanyName": "Autorzy programu TRELOMAT",
                    "FileDescription": description,
                    "LegalCopyright": "© 2026 Autorzy programu TRELOMAT. Licencja GNU GPL "
                                      "w wersji 3 lub późniejszej.",
                    "ProductName": "TRELOMAT",
                    "InternalName": program.removesuffix(".exe"),
                    "OriginalFilename": program,
                    "FileVersion": VERSION, "ProductVersion": VERSION})
                major, minor, patch = (int(n) for n in VERSION.split("."))
                fixed = struct.pack("<IIII", (major << 16) | minor, patch << 16,
                                    (major << 16) | minor, patch << 16)
                self.assertIn(fixed, data, "the file and product version in numbers")

    def test_the_texts_open_in_notepad(self):
        for name in ("CZYTAJ.TXT", "LICENSE.TXT"):
            with self.subTest(name):
                data = self.zip.read(f"{FOLDER}/{name}")
                self.assertEqual(data.count(b"\n"), data.count(b"\r\n"), "CR LF line ends")
                self.assertGreater(data.count(b"\r\n"), 20)
        readme = self.zip.read(f"{FOLDER}/CZYTAJ.TXT")
        self.assertTrue(readme.startswith(b"\xef\xbb\xbf"), "marked as UTF-8")
        text = readme.decode("utf-8-sig")
        self.assertIn("TRELOMAT dla Windows", text)  # Polish
        self.assertIn("TRELOMAT for Windows", text)  # and English
        self.assertIn("trelomat-log bajdak.001", text)
        self.assertIn('"trelomat /?"', text)
        self.assertIn("GNU GENERAL PUBLIC LICENSE", self.zip.read(f"{FOLDER}/LICENSE.TXT").decode())

    def test_the_unpacked_programs_run(self):
        work = tempfile.mkdtemp(dir=self.scratch)
        talk = subprocess.run([*RUNNER, os.path.join(self.folder, "trelomat.exe")],
                              input="Cześć\nspadam\n".encode(), capture_output=True, cwd=work,
                              timeout=60)
        self.assertEqual(talk.returncode, 0, talk.stderr)
        # Windows' text: each line ends in CR LF.
        self.assertIn("TY> Cześć\r\n", talk.stdout.decode())
        shown = subprocess.run([*RUNNER, os.path.join(self.folder, "trelomat-log.exe"),
                                "bajdak.001"], capture_output=True, cwd=work, timeout=60)
        self.assertEqual(shown.returncode, 0, shown.stderr)
        self.assertTrue(shown.stdout.decode().startswith("TY> Cześć\r\nJA> "), shown.stdout)
        for program in ("trelomat", "trelomat-log"):
            asked = subprocess.run([*RUNNER, os.path.join(self.folder, program + ".exe"),
                                    "--version"], capture_output=True, cwd=work, timeout=60)
            self.assertEqual(asked.returncode, 0, asked.stderr)
            self.assertTrue(asked.stdout.decode().startswith(
                f"{program} (TRELOMAT) {VERSION}\r\n"), asked.stdout)


if __name__ == "__main__":
    unittest.main()
