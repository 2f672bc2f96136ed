"""cmake/tools/write_zip.py: the same bytes from the same files, whatever
the clock, the time zone, the umask or the order the folder lists them."""

import os
import subprocess
import sys
import tempfile
import unittest
import zipfile

SOURCE = os.environ["TRELOMAT_SOURCE_DIR"]
TOOL = os.path.join(SOURCE, "cmake/tools/write_zip.py")
EPOCH = "1798897568"  # 2027-01-02 13:46:08 UTC


def tree(root, umask, files):
    """The files written under root, their folders made first in the
    reverse order, with the umask and times of their own."""
    old = os.umask(umask)
    try:
        for name in sorted(files, reverse=True):
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(files[name])
            if name.endswith(".exe"):
                os.chmod(path, 0o777 & ~umask)
            os.utime(path, (len(name) * 1000, len(name) * 1000))
    finally:
        os.umask(old)


def zipped(folder, out, **env):
    subprocess.run([sys.executable, TOOL, out, "top", folder], check=True, timeout=60,
                   env=dict(os.environ, **env))
    with open(out, "rb") as f:
        return f.read()


class WriteZip(unittest.TestCase):
    FILES = {"b.txt": b"second\n", "a/z.txt": b"first " * 100, "a/prog.exe": b"MZ\0\0",
             "\u017c\u00f3\u0142w.txt": "żółw\n".encode()}

    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory(prefix="trelomat-write-zip-")
        self.addCleanup(self.scratch.cleanup)

    def make(self, name, umask, **env):
        folder = os.path.join(self.scratch.name, name)
        tree(folder, umask, self.FILES)
        return zipped(folder, os.path.join(self.scratch.name, name + ".zip"), **env)

    def test_same_bytes_under_another_umask_zone_and_folder(self):
        one = self.make("one", 0o022, SOURCE_DATE_EPOCH=EPOCH, TZ="UTC")
        other = self.make("other/deeper", 0o077, SOURCE_DATE_EPOCH=EPOCH, TZ="Pacific/Chatham")
        self.assertEqual(one, other)

    def test_entries_sorted_with_the_epoch_as_their_time_and_fixed_modes(self):
        self.make("one", 0o077, SOURCE_DATE_EPOCH=EPOCH, TZ="Asia/Kolkata")
        with zipfile.ZipFile(os.path.join(self.scratch.name, "one.zip")) as z:
            self.assertEqual(z.namelist(), ["top/a/prog.exe", "top/a/z.txt", "top/b.txt",
                                            "top/\u017c\u00f3\u0142w.txt"])
            self.assertEqual({e.date_time for e in z.infolist()}, {(2027, 1, 2, 13, 46, 8)})
            self.assertEqual({e.filename: e.external_attr >> 16 for e in z.infolist()}, {
                "top/a/prog.exe": 0o100755, "top/a/z.txt": 0o100644, "top/b.txt": 0o100644,
                "top/\u017c\u00f3\u0142w.txt": 0o100644})
            self.assertEqual(z.read("top/a/z.txt"), self.FILES["a/z.txt"])

    def test_without_an_epoch_the_newest_file_gives_the_time(self):
        env = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
        folder = os.path.join(self.scratch.name, "plain")
        tree(folder, 0o022, self.FILES)
        os.utime(os.path.join(folder, "b.txt"), (1798897568, 1798897568))
        out = os.path.join(self.scratch.name, "plain.zip")
        subprocess.run([sys.executable, TOOL, out, "top", folder], check=True, timeout=60,
                       env=dict(env, TZ="UTC"))
        with zipfile.ZipFile(out) as z:
            self.assertEqual({e.date_time for e in z.infolist()}, {(2027, 1, 2, 13, 46, 8)})


if __name__ == "__main__":
    unittest.main()
