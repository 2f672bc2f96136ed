"""The manual pages: clean for mandoc and for groff, Polish text intact."""

import os
import subprocess
import unittest

DOC = os.environ["TRELOMAT_DOC_DIR"]
PAGES = ["trelomat.6", "trelomat-log.6"]
ENV = {"PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8", "MANWIDTH": "80"}


def page(name):
    return os.path.join(DOC, name)


def rendered(name, width=80):
    return subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", page(name)],
                          capture_output=True, text=True, env=dict(ENV, MANWIDTH=str(width)),
                          timeout=60)


class ManualPages(unittest.TestCase):
    def test_mandoc_has_nothing_to_say(self):
        r = subprocess.run(["mandoc", "-Tlint", "-Wwarning", *map(page, PAGES)],
                           capture_output=True, text=True, timeout=60)
        self.assertEqual((r.returncode, r.stdout + r.stderr), (0, ""))

    def test_groff_has_nothing_to_say(self):
        for name in PAGES:
            with self.subTest(name):
                r = rendered(name)
                self.assertEqual((r.returncode, r.stderr), (0, ""))

    def test_polish_text_renders(self):
        # Wide enough that no sentence is broken or hyphenated.
        words = " ".join(rendered("trelomat.6", width=400).stdout.split())
        for phrase in ("“Usuń jakiś plik BZDYK.000 !”", "“Po trzydzieści.”",
                       "Świetnie mi się z tobą konwersowało.", "bajdak.001 ... bajdak.999"):
            self.assertIn(phrase, words)
        self.assertIn("‘\ufffd’", " ".join(rendered("trelomat-log.6").stdout.split()))

    def test_each_page_names_the_other(self):
        self.assertIn("trelomat-log(6)", rendered("trelomat.6").stdout)
        self.assertIn("trelomat(6)", rendered("trelomat-log.6").stdout)


if __name__ == "__main__":
    unittest.main()
