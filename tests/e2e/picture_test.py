"""The picture of a conversation in the README: its script still runs the
program, and the picture shows what the screen showed, in its colours."""

import os
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET

import harness
from harness import ScratchDirTest

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")
sys.path.insert(0, SCRIPTS)
from picture import CONVERSATION, Screen  # noqa: E402

SVG = "{http://www.w3.org/2000/svg}"
TITLE = "TRELOMAT (!) - SZTUCZNA INTELIGENCJA BY IMRIK"
GREEN, CYAN = "#00AA00", "#00AAAA"
TIER_COLOURS = {"hostile": "#FF5555", "neutral": "#FFFF55", "friendly": "#55FF55"}


def drawn_lines(path):
    """Each line of text in the picture, as (colour, text) of its pieces."""
    root = ET.parse(path).getroot()
    return [[(span.get("fill"), span.text) for span in line.iter(SVG + "tspan")]
            for line in root.iter(SVG + "text")]


class Picture(ScratchDirTest):
    def test_picture_shows_the_conversation_in_its_colours(self):
        picture = self.path("conversation.svg")
        subprocess.run([sys.executable, os.path.join(SCRIPTS, "picture.py"), harness.BINARY, picture],
                       cwd=self.dir, check=True, timeout=300)
        # The program's log went into a scratch folder of the script's own.
        self.assertEqual(os.listdir(self.dir), ["conversation.svg"])

        lines = drawn_lines(picture)
        self.assertEqual(lines[0], [(GREEN, TITLE)])
        typed = [line for line in lines if line[0][1].startswith("TY>")]
        self.assertEqual(typed, [[(CYAN, "TY> " + text)] for text, _ in CONVERSATION])
        replies = [line for line in lines if line[0] == (CYAN, "JA>")]
        self.assertEqual([len(line) for line in replies], [2] * len(CONVERSATION))
        self.assertEqual([line[1][0] for line in replies],
                         [TIER_COLOURS[tier] for _, tier in CONVERSATION])
        self.assertEqual(set(tier for _, tier in CONVERSATION), set(TIER_COLOURS))
        self.assertEqual(lines[-1], [(TIER_COLOURS["friendly"], "Świetnie mi się z tobą konwersowało.")])
        self.assertEqual(len(lines), 1 + 2 * len(CONVERSATION) + 1)


class Emulator(unittest.TestCase):
    """What readline and the program write, played onto a small screen."""

    def test_screens(self):
        grey, red, green = "#AAAAAA", "#FF5555", "#55FF55"
        cases = [
            ("readline's line editing: back, delete, home, insert",
             "\x1b[36mTY> jaźń\b\b\b\x1b[1Pźń\b\b\r\x1b[C\x1b[C\x1b[C\x1b[C\x1b[1@X",
             [[(0, CYAN, "TY> Xjźń")]]),
            ("a full row goes on in the next, as readline expects",
             "abcdefghij \rkl", [[(0, grey, "abcdefghij")], [(0, grey, "kl")]]),
            ("clearing, moving and erasing",
             "old\r\nold\x1b[H\x1b[2Jab\x1b[2;3Hcd\x1b[1;2H\x1b[K\x1b[5G!",
             [[(0, grey, "a   !")], [(2, grey, "cd")]]),
            ("colours by number, bright and plain, one reset, and what is skipped",
             "\x1b]0;title\x07\x1b[?2004h\x1b(B\x1b[0;91mA\x1b[36mB\x1b[38;5;92mC\x1b[92mD"
             "\x1b[mE\x07\x1b[36;48;5;91mF",
             [[(0, red, "A"), (1, CYAN, "B"), (2, "#8700d7", "C"), (3, green, "D"),
               (4, grey, "E"), (5, CYAN, "F")]]),
            ("the bottom row scrolls up", "1\r\n2\r\n3\r\n4", [[(0, grey, "2")], [(0, grey, "3")],
                                                                 [(0, grey, "4")]]),
        ]
        for name, written, rows in cases:
            with self.subTest(name):
                screen = Screen(columns=10, lines=3)
                screen.feed(written.encode())
                self.assertEqual([screen.runs(r) for r in range(screen.used_rows())], rows)


if __name__ == "__main__":
    unittest.main()
