"""The project's one version, project(VERSION) in CMakeLists.txt, wherever
a user or a packaging tool reads a version."""

import gzip
import os
import re
import subprocess
import unittest

SOURCE = os.environ["TRELOMAT_SOURCE_DIR"]
BUILD = os.environ["TRELOMAT_BUILD_DIR"]
VERSION = os.environ["TRELOMAT_VERSION"]


def latest_entry(path):
    with open(path, encoding="utf-8") as f:
        return f.readline()


class OneVersion(unittest.TestCase):
    def test_it_is_read_from_cmakelists(self):
        with open(os.path.join(SOURCE, "CMakeLists.txt")) as f:
            found = re.search(r"^project\(trelomat VERSION ([0-9.]+)[ )]", f.read(), re.M)
        self.assertEqual(found and found.group(1), VERSION)

    def test_debian_changelog_latest_entry_is_of_this_version(self):
        # Upstream VERSION, then the Debian revision: the package's name
        # and its Version field come from here.
        entry = latest_entry(os.path.join(SOURCE, "debian/changelog"))
        self.assertRegex(entry, rf"^trelomat \({re.escape(VERSION)}-[0-9]+\) ")

    def test_upstream_changelog_latest_entry_is_of_this_version(self):
        entry = latest_entry(os.path.join(SOURCE, "doc/changelog"))
        self.assertRegex(entry, rf"^trelomat \({re.escape(VERSION)}\) ")

    def test_manual_pages_show_it_in_their_footer(self):
        for page in ("trelomat.6", "trelomat-log.6", "pl/trelomat.6", "pl/trelomat-log.6"):
            with self.subTest(page):
                with gzip.open(os.path.join(BUILD, "doc", page + ".gz"), "rb") as f:
                    text = f.read()
                shown = subprocess.run(["man", "-l", "-"], input=text, capture_output=True,
                                       env={"PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8",
                                            "MANWIDTH": "80", "MANPAGER": "cat"}, timeout=60)
                footer = shown.stdout.decode().rstrip().splitlines()[-1]
                self.assertTrue(footer.startswith(f"TRELOMAT {VERSION} "), footer)


if __name__ == "__main__":
    unittest.main()
