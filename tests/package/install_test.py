"""What cmake --install puts where, under a prefix and under DESTDIR."""

import os
import shutil
import subprocess
import tempfile
import unittest

from layout import DOCS, PROGRAMS, converse, files_under, run

BUILD = os.environ["TRELOMAT_BUILD_DIR"]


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
