"""The manual pages, in English and in Polish: clean for mandoc and for groff,
Polish text intact."""

import os
import subprocess
import unittest

DOC = os.environ["TRELOMAT_DOC_DIR"]
PAGES = ["trelomat.6", "trelomat-log.6", "pl/trelomat.6", "pl/trelomat-log.6"]
ENV = {"PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8", "MANWIDTH": "80"}


def page(name):
    return os.path.join(DOC, name)


def rendered(name, width=80):
    """The page as man shows it, with what groff said about it."""
    return subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", page(name)],
                          capture_output=True, text=True, env=dict(ENV, MANWIDTH=str(width)),
                          timeout=60)


def rendered_in_ascii(name, width=80):
    """The page as man shows it in the C locale, as to a user with no LANG
    (su - user): in ASCII."""
    return subprocess.run(["man", "--warnings", "-l", page(name)], capture_output=True,
                          env={"PATH": ENV["PATH"], "MANWIDTH": str(width)}, timeout=60)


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

    def test_in_the_c_locale_polish_letters_lose_only_their_marks(self):
        for name in PAGES:
            with self.subTest(name):
                r = rendered_in_ascii(name)
                self.assertEqual((r.returncode, r.stderr.decode()), (0, ""))
                self.assertTrue(r.stdout.isascii())
        words = " ".join(rendered_in_ascii("trelomat.6", width=400).stdout.decode().split())
        for phrase in ('"Usun jakis plik BZDYK.000 !"', '"Po trzydziesci."', "TY> Czesc!",
                       "TY> Jak masz na imie?", "Swietnie mi sie z toba konwersowalo."):
            self.assertIn(phrase, words)
        self.assertIn("'?'", " ".join(rendered_in_ascii("trelomat-log.6").stdout.decode().split()))
        polish = " ".join(rendered_in_ascii("pl/trelomat.6", width=400).stdout.decode().split())
        self.assertIn("Swietnie mi sie z toba konwersowalo.", polish)

    def test_polish_pages_speak_polish(self):
        words = " ".join(rendered("pl/trelomat.6", width=400).stdout.split())
        for phrase in ("NAZWA trelomat - rozmowa po polsku", "„Usuń jakiś plik BZDYK.000 !”",
                       "„Po trzydzieści.”", "Świetnie mi się z tobą konwersowało.",
                       "bajdak.001 ... bajdak.999", "KOD WYJŚCIA", "/usr/games/trelomat",
                       "„jak sie masz” napisane bez „ę”"):
            self.assertIn(phrase, words)
        log_words = " ".join(rendered("pl/trelomat-log.6", width=400).stdout.split())
        for phrase in ("NAZWA trelomat-log - podgląd zapisów rozmów", "„\ufffd”", "KOD WYJŚCIA"):
            self.assertIn(phrase, log_words)

    def test_polish_pages_break_no_word(self):
        # Polish words broken by English patterns would read wrongly.
        for name in ("pl/trelomat.6", "pl/trelomat-log.6"):
            with self.subTest(name):
                lines = rendered(name, width=60).stdout.splitlines()
                self.assertEqual([line for line in lines if line.rstrip().endswith("‐")], [])

    def test_each_page_names_the_other(self):
        for lang in ("", "pl/"):
            with self.subTest(lang or "en"):
                self.assertIn("trelomat-log(6)", rendered(lang + "trelomat.6").stdout)
                self.assertIn("trelomat(6)", rendered(lang + "trelomat-log.6").stdout)

    def test_both_languages_tell_the_same(self):
        # Every section of the English page has its Polish one, in the same order.
        polish = {"NAME": "NAZWA", "SYNOPSIS": "SKŁADNIA", "DESCRIPTION": "OPIS",
                  "ENVIRONMENT": "ŚRODOWISKO", "FILES": "PLIKI",
                  "EXIT STATUS": "KOD WYJŚCIA", "EXAMPLES": "PRZYKŁADY",
                  "SEE ALSO": "ZOBACZ TAKŻE"}

        def sections(name):
            return [line for line in rendered(name).stdout.splitlines()[1:-1]
                    if line[:1].isalpha() and line.isupper()]

        for name in ("trelomat.6", "trelomat-log.6"):
            with self.subTest(name):
                english = sections(name)
                self.assertTrue(english)
                self.assertEqual(sections("pl/" + name), [polish[s] for s in english])


if __name__ == "__main__":
    unittest.main()
