"""Draws a real conversation at the terminal as an SVG picture.

    picture.py PROGRAM OUTPUT.svg

Runs PROGRAM under a pseudo-terminal in an empty scratch folder (it writes
its log there), types the conversation below key by key after each
prompt, plays the bytes the program wrote onto the screen of a terminal
emulator (pyte) and draws the screen it ends with, on black, in the
colours of the VGA text palette. Replies are drawn at random, so every
picture differs; their colours do not, and a run whose replies come out
in other colours than the conversation expects is an error.
"""

import os
import shutil
import sys
import tempfile
import termios
import xml.etree.ElementTree as ET

import pyte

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
# pyte's names of the ANSI colours (SGR 30 to 37), and the VGA colour of
# each; the bright ones (SGR 90 to 97) are 8 further on.
ANSI_NAMES = ["black", "red", "green", "brown", "blue", "magenta", "cyan", "white"]
ANSI_TO_VGA = [0, 4, 2, 6, 1, 5, 3, 7]
TIER_COLOURS = {"hostile": PALETTE[12], "neutral": PALETTE[14], "friendly": PALETTE[10]}


# --- Running the conversation -------------------------------------------------

def wait_for_editor(terminal, prompt):
    """Waits for the prompt and for the line editor to take the keys itself:
    a key typed before that would be echoed twice, by the terminal and by
    the editor."""
    terminal.wait_prompt(prompt)
    terminal.wait_until(
        lambda: not termios.tcgetattr(terminal.master)[3] & (termios.ECHO | termios.ICANON),
        f"the line editor never took prompt {prompt}")


def converse(program):
    """The bytes the program wrote to the terminal during the conversation."""
    folder = tempfile.mkdtemp(prefix="trelomat-picture-")
    try:
        terminal = harness.Terminal(folder, harness.base_env(), rows=ROWS, cols=COLUMNS,
                                    args=harness.shell_command(program))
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


# --- The screen ---------------------------------------------------------------

class Screen(pyte.Screen):
    """What a program writes to a terminal of the VT100 family, played onto
    pyte's screen, with the colour each cell is drawn in."""

    def __init__(self, columns, lines):
        super().__init__(columns, lines)
        self.stream = pyte.ByteStream(self)

    def feed(self, data):
        self.stream.feed(data)

    def select_graphic_rendition(self, *attrs, private=False):
        """As pyte's, except that pyte takes the bright colours (SGR 90 to
        97) for bold ones, and keeps them bold through a plain colour set
        after them: here every colour of the 16 sets its brightness, kept in
        the cell's bold."""
        if private:
            return
        super().select_graphic_rendition(*attrs)
        bright = None
        i = 0
        while i < len(attrs):
            if attrs[i] in (38, 48):  # a 256-colour or RGB colour, with its numbers
                i += 3 if attrs[i + 1:i + 2] == (5,) else 5
                continue
            if 30 <= attrs[i] <= 39 or 90 <= attrs[i] <= 97:
                bright = attrs[i] >= 90
            i += 1
        if bright is not None:
            self.cursor.attrs = self.cursor.attrs._replace(bold=bright)

    def fill(self, cell):
        """The colour of a cell's character: one of the VGA palette, or a
        256-colour or RGB one as it is."""
        if cell.fg == "default":
            return PALETTE[DEFAULT_COLOUR]
        if cell.fg in ANSI_NAMES:
            return PALETTE[ANSI_TO_VGA[ANSI_NAMES.index(cell.fg)] + (8 if cell.bold else 0)]
        return "#" + cell.fg

    def runs(self, row):
        """(column, colour, text) of each stretch of one colour in a row. A
        blank has no colour of its own to show: it joins the stretch around
        it, and the blanks between stretches are left out."""
        found = []
        line = self.buffer[row]
        for column in range(self.columns):
            cell = line[column]
            if cell.data in (" ", ""):  # "" is the second half of a wide character
                continue
            colour = self.fill(cell)
            if found and found[-1][1] == colour:
                start, _, text = found[-1]
                found[-1] = (start, colour, text.ljust(column - start) + cell.data)
            else:
                found.append((column, colour, cell.data))
        return found

    def used_rows(self):
        return 1 + max((r for r in range(self.lines) if self.runs(r)), default=-1)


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
                "x": f"{MARGIN + column * CELL_WIDTH:g}", "fill": colour,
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
    replies = [runs[1][1] for runs in map(screen.runs, range(screen.lines))
               if len(runs) > 1 and runs[0][2] == "JA>"]
    expected = [TIER_COLOURS[tier] for _, tier in CONVERSATION]
    if replies != expected:
        raise RuntimeError(f"the replies came out in colours {replies}, not {expected}; if the "
                           "mood rules have changed, the conversation here needs other lines")


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__.split("\n\n")[1])
    program, output = os.path.abspath(shutil.which(argv[1]) or argv[1]), argv[2]
    screen = Screen(COLUMNS, ROWS)
    screen.feed(converse(program))
    check_reply_colours(screen)
    with open(output, "w", encoding="utf-8") as f:
        f.write(svg(screen))


if __name__ == "__main__":
    try:
        main(sys.argv)
    except (RuntimeError, AssertionError) as e:
        sys.exit(f"picture: {e}")
