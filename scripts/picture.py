#!/usr/bin/env python3
"""Draws a real conversation at the terminal as an SVG picture.

    picture.py PROGRAM OUTPUT.svg

Runs PROGRAM under a pseudo-terminal in an empty scratch folder (it writes
its log there), types the conversation below key by key after each
prompt, plays the bytes the program wrote through a small terminal
emulator and draws the screen it ends with, on black, in the colours of
the VGA text palette. Replies are drawn at random, so every picture
differs; their colours do not, and a run whose replies come out in other
colours than the conversation expects is an error.
"""

import os
import re
import shutil
import sys
import tempfile
import termios
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import harness  # noqa: E402

# What is typed, and the mood the reply is shown in. The score starts at 20;
# at most 0 is hostile, 61 and more friendly.
CONVERSATION = [
    ("Cześć!", "neutral"),             # greeting, +15: 35
    ("Jak masz na imię?", "neutral"),  # the name, +20: 55
    ("Po ile są jabłka?", "neutral"),  # a count, +5: 60
    ("Jesteś głupi!", "neutral"),      # insult, -30: 30
    ("Ty baranie!", "hostile"),        # insult, -30: 0
    ("Przepraszam.", "neutral"),       # apology, +20: 20
    ("Jak się masz?", "neutral"),      # how are you, +30: 50
    ("A jak leci?", "friendly"),       # how are you, +30: 80
    ("Do widzenia", "friendly"),       # farewell, +5: 85, then the parting
]

ROWS, COLUMNS = 24, 80
KEY_PAUSE = 0.02  # seconds between typed keys

# The VGA text palette, by colour number.
PALETTE = ["#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
           "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF"]
DEFAULT_COLOUR = 7
# ANSI colour i (black, red, green, yellow, blue, magenta, cyan, white) is
# VGA colour ANSI_TO_VGA[i]; the bright ones are 8 further on.
ANSI_TO_VGA = [0, 4, 2, 6, 1, 5, 3, 7]
TIER_COLOURS = {"hostile": 12, "neutral": 14, "friendly": 10}


# --- Running the conversation -------------------------------------------------

def wait_for_editor(terminal, prompt, timeout=10):
    """Waits for the prompt and for the line editor to take the keys itself:
    a key typed before that would be echoed twice, by the terminal and by
    the editor."""
    terminal.wait_prompt(prompt)
    deadline = time.monotonic() + timeout
    while termios.tcgetattr(terminal.master)[3] & (termios.ECHO | termios.ICANON):
        if time.monotonic() > deadline:
            raise RuntimeError(f"the line editor never took prompt {prompt}")
        terminal._pump(0.01)


def converse(program):
    """The bytes the program wrote to the terminal during the conversation."""
    folder = tempfile.mkdtemp(prefix="trelomat-picture-")
    try:
        harness.BINARY = program
        terminal = harness.Terminal(folder, harness.base_env(), rows=ROWS, cols=COLUMNS)
        for prompt, (line, _) in enumerate(CONVERSATION, start=1):
            wait_for_editor(terminal, prompt)
            terminal.type_slowly(line, KEY_PAUSE)
            terminal.send("\r")
        code = terminal.wait_exit()
        if code != 0:
            raise RuntimeError(f"{program} ended with {code}: {terminal.output[-400:]!r}")
        return terminal.output
    finally:
        shutil.rmtree(folder, ignore_errors=True)


# --- The terminal emulator ----------------------------------------------------

# Control sequences (CSI), operating system commands (OSC, ended by BEL or
# ST), other escapes, single control characters, and runs of text.
TOKENS = re.compile(r"\x1b\[([0-?]*)[ -/]*([@-~])"
                    r"|\x1b\][^\x07\x1b]*(?:\x07|\x1b\\)?"
                    r"|\x1b[ -/]*[0-~]?"
                    r"|([\x00-\x1f\x7f])"
                    r"|([^\x00-\x1f\x7f\x1b]+)")


class Screen:
    """A grid of (character, colour) cells and a cursor, fed what a program
    writes to a terminal of the VT100 family."""

    def __init__(self, rows, columns):
        self.rows, self.columns = rows, columns
        self.cells = [self.blank_row() for _ in range(rows)]
        self.row = self.column = 0
        self.colour = DEFAULT_COLOUR
        self.wrap_next = False  # the cursor is past the last column

    def blank_row(self):
        return [(" ", DEFAULT_COLOUR)] * self.columns

    def feed(self, data):
        for m in TOKENS.finditer(data.decode("utf-8", "replace")):
            final, control, text = m.group(2), m.group(3), m.group(4)
            if final is not None:
                self.control_sequence(m.group(1), final)
            elif control is not None:
                self.control_character(control)
            elif text is not None:
                for ch in text:
                    self.put(ch)
            # other escapes (OSC titles, keypad and character set modes) leave
            # the screen as it is

    def put(self, ch):
        if self.wrap_next:
            self.column = 0
            self.line_feed()
        self.cells[self.row][self.column] = (ch, self.colour)
        if self.column + 1 < self.columns:
            self.column += 1
        else:
            self.wrap_next = True

    def line_feed(self):
        self.wrap_next = False
        if self.row + 1 < self.rows:
            self.row += 1
            return
        del self.cells[0]
        self.cells.append(self.blank_row())

    def control_character(self, ch):
        if ch == "\n":
            self.line_feed()
        elif ch == "\r":
            self.move(self.row, 0)
        elif ch == "\b":
            self.move(self.row, self.column - 1)
        elif ch == "\t":
            self.move(self.row, self.column // 8 * 8 + 8)
        # the bell and the rest are not seen

    def move(self, row, column):
        self.row = min(max(row, 0), self.rows - 1)
        self.column = min(max(column, 0), self.columns - 1)
        self.wrap_next = False

    def control_sequence(self, parameters, final):
        if parameters.startswith(("?", ">", "<", "=")):
            return  # private modes: cursor shape, keypad, paste mode and such
        numbers = [int(p) if p.isdigit() else 0 for p in parameters.split(";")]
        n = max(numbers[0], 1)  # a count left out or 0 means 1
        row, column = self.row, self.column
        if final == "m":
            self.select_graphic_rendition(numbers)
        elif final in "Hf":
            self.move(n - 1, max(numbers[1] if len(numbers) > 1 else 1, 1) - 1)
        elif final == "A":
            self.move(row - n, column)
        elif final == "B":
            self.move(row + n, column)
        elif final == "C":
            self.move(row, column + n)
        elif final == "D":
            self.move(row, column - n)
        elif final == "G":
            self.move(row, n - 1)
        elif final == "d":
            self.move(n - 1, column)
        elif final == "J":
            self.erase_in_display(numbers[0])
        elif final == "K":
            self.erase_in_line(numbers[0])
        elif final == "P":
            line = self.cells[row]
            self.cells[row] = (line[:column] + line[column + n:] + [(" ", self.colour)] * n)[:self.columns]
        elif final == "@":
            line = self.cells[row]
            self.cells[row] = (line[:column] + [(" ", self.colour)] * n + line[column:])[:self.columns]
        elif final == "X":
            self.erase(row, column, min(column + n, self.columns))

    def erase(self, row, start, end):
        self.cells[row][start:end] = [(" ", self.colour)] * (end - start)

    def erase_in_line(self, how):
        start, end = {0: (self.column, self.columns), 1: (0, self.column + 1)}.get(how, (0, self.columns))
        self.erase(self.row, start, end)

    def erase_in_display(self, how):
        rows = {0: range(self.row + 1, self.rows), 1: range(0, self.row)}.get(how, range(self.rows))
        for r in rows:
            self.erase(r, 0, self.columns)
        if how in (0, 1):
            self.erase_in_line(how)

    def select_graphic_rendition(self, numbers):
        i = 0
        while i < len(numbers):
            p = numbers[i]
            if p in (0, 39):
                self.colour = DEFAULT_COLOUR
            elif 30 <= p <= 37:
                self.colour = ANSI_TO_VGA[p - 30]
            elif 90 <= p <= 97:
                self.colour = ANSI_TO_VGA[p - 90] + 8
            elif p in (38, 48):  # 256 colours or RGB: not in this palette, skipped
                i += 2 if numbers[i + 1:i + 2] == [5] else 4
            i += 1

    def runs(self, row):
        """(column, colour, text) of each stretch of one colour in a row. A
        blank has no colour of its own to show: it joins the stretch around
        it, and the blanks between stretches are left out."""
        found = []
        for column, (ch, colour) in enumerate(self.cells[row]):
            if ch == " ":
                continue
            if found and found[-1][1] == colour:
                start, _, text = found[-1]
                found[-1] = (start, colour, text.ljust(column - start) + ch)
            else:
                found.append((column, colour, ch))
        return found

    def used_rows(self):
        return 1 + max((r for r in range(self.rows) if self.runs(r)), default=-1)


# --- The picture --------------------------------------------------------------

FONT_SIZE = 15
CELL_WIDTH = FONT_SIZE * 0.6  # the advance of a monospaced font
LINE_HEIGHT = round(FONT_SIZE * 1.3)
MARGIN = 14
XML_SPACE = "{http://www.w3.org/XML/1998/namespace}space"


def svg(screen):
    rows = screen.used_rows()
    width = round(2 * MARGIN + screen.columns * CELL_WIDTH)
    height = 2 * MARGIN + rows * LINE_HEIGHT
    root = ET.Element("svg", {
        "xmlns": "http://www.w3.org/2000/svg", "width": str(width), "height": str(height),
        "viewBox": f"0 0 {width} {height}",
        "font-family": "'DejaVu Sans Mono', Menlo, Consolas, 'Liberation Mono', monospace",
        "font-size": str(FONT_SIZE)})
    ET.SubElement(root, "title").text = "A conversation with TRELOMAT at the terminal"
    ET.SubElement(root, "rect", {"width": str(width), "height": str(height), "rx": "6",
                                 "fill": PALETTE[0]})
    for r in range(rows):
        runs = screen.runs(r)
        if not runs:
            continue
        baseline = MARGIN + r * LINE_HEIGHT + round(LINE_HEIGHT * 0.75)
        line = ET.SubElement(root, "text", {"y": str(baseline), XML_SPACE: "preserve"})
        for column, colour, text in runs:
            # Each stretch is held to its cells, whatever the font's advance.
            span = ET.SubElement(line, "tspan", {
                "x": f"{MARGIN + column * CELL_WIDTH:g}", "fill": PALETTE[colour],
                "textLength": f"{len(text) * CELL_WIDTH:g}"})
            span.text = text
    ET.indent(root)
    for line in root.iter("text"):  # inside a line every space is drawn
        line.text = None
        for span in line:
            span.tail = None
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n"


def check_reply_colours(screen):
    """The colour of each reply is the mood the conversation was written for."""
    replies = [runs[1][1] for runs in map(screen.runs, range(screen.rows))
               if len(runs) > 1 and runs[0][2] == "JA>"]
    expected = [TIER_COLOURS[tier] for _, tier in CONVERSATION]
    if replies != expected:
        raise RuntimeError(f"the replies came out in colours {replies}, not {expected}; if the "
                           "mood rules have changed, the conversation here needs other lines")


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__.split("\n\n")[1])
    program, output = os.path.abspath(shutil.which(argv[1]) or argv[1]), argv[2]
    screen = Screen(ROWS, COLUMNS)
    screen.feed(converse(program))
    check_reply_colours(screen)
    with open(output, "w", encoding="utf-8") as f:
        f.write(svg(screen))


if __name__ == "__main__":
    try:
        main(sys.argv)
    except RuntimeError as e:
        sys.exit(f"picture: {e}")
