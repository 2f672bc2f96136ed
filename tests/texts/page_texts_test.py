"""A page has no command line, so its module leaves out the answers to
--help and --version, which no page could show: the page's first visit
downloads every byte of the module."""

import os
import unittest

from terms_test import PROGRAMS, program_texts


class ThePagesModule(unittest.TestCase):
    def test_holds_no_help_or_version(self):
        for path in PROGRAMS:
            texts = program_texts(path)
            with self.subTest(os.path.basename(path)):
                # The texts are read: the page's own report is among them.
                self.assertIn("BZDYK.000", texts)
                for answer in ("--help", "--version", "GPLv3+", "Usage: trelomat",
                               "Press any key"):
                    self.assertNotIn(answer, texts)


if __name__ == "__main__":
    unittest.main()
