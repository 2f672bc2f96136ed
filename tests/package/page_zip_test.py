"""The page's zip for a static host: the page's folder as the build made
it, whole, the version shown in it."""

import os
import unittest
import zipfile

from zip_layout import assert_zip_layout

BUILD = os.environ["TRELOMAT_BUILD_DIR"]
PAGE = os.environ["TRELOMAT_PAGE_DIR"]
VERSION = os.environ["TRELOMAT_VERSION"]
FOLDER = f"trelomat-{VERSION}-page"


def files_under(root):
    found = []
    for d, _, names in os.walk(root):
        found += [os.path.relpath(os.path.join(d, n), root) for n in names]
    return sorted(found)


class PageZip(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.zip = zipfile.ZipFile(os.path.join(BUILD, FOLDER + ".zip"))

    @classmethod
    def tearDownClass(cls):
        cls.zip.close()

    def test_it_holds_the_page_folder_byte_for_byte(self):
        names = files_under(PAGE)
        self.assertIn("index.html", names)
        self.assertIn("trelomat.wasm", names)
        self.assertEqual(self.zip.namelist(), [f"{FOLDER}/{name}" for name in names])
        for name in names:
            with self.subTest(name), open(os.path.join(PAGE, name), "rb") as f:
                self.assertEqual(self.zip.read(f"{FOLDER}/{name}"), f.read())
        assert_zip_layout(self, self.zip, FOLDER)

    def test_the_page_shows_the_version(self):
        page = self.zip.read(f"{FOLDER}/index.html").decode()
        self.assertIn(f">TRELOMAT, wersja {VERSION}<", page)
        self.assertNotIn("@VERSION@", page)


if __name__ == "__main__":
    unittest.main()
