"""The program at a terminal: colours, the line editor, keys and the log."""

import fcntl
import os
import re
import select
import shlex
import shutil
import signal
import struct
import subprocess
import termios
import time
import unittest

from harness import LINE_EDITOR, MISSING_POLISH_LOCALE, PATIENCE
from harness import log_bytes, log_lines
from harness import (PROGRAM, WINDOWS, ScratchDirTest, Terminal, base_env, from_mazovia,
                     made_locales, mazovia, plain, run_piped, screen_rows, shell_command,
                     text_lines)

GREEN, CYAN = b"\x1b[32m", b"\x1b[36m"
REPLY_COLOURS = {b"\x1b[91m": "hostile", b"\x1b[93m": "neutral", b"\x1b[92m": "friendly"}
TITLE = "TRELOMAT (!) - SZTUCZNA INTELIGENCJA BY IMRIK"

# What only a POSIX terminal and its line editor, GNU readline, have.
READLINE_ONLY = "GNU readline's commands: the Windows console's line editor is the program's own"
POSIX_SIGNALS_ONLY = "a POSIX signal: wine ends a Windows program on it by itself"


def replies(output):
    """(colour, text) of every reply shown, in order."""
    found = re.findall(rb"JA> (\x1b\[9[123]m)([^\r\n]*)\r\n", output)
    return [(colour, text.decode()) for colour, text in found]


def assert_colours_put_back(test, output):
    """The screen is left in the terminal's own colours. Wine's console
    draws the colours the program put back only as it closes, and is now
    and then stopped before it gets to it: there the console's test
    (tests/console/) reads them from the screen buffer instead."""
    if not WINDOWS:
        test.assertTrue(output.rstrip(b"\r\n").endswith(b"\x1b[0m"), output[-40:])


class Colours(ScratchDirTest):
    def test_title_prompts_and_replies_in_their_colours(self):
        t = self.converse(["Cześć", "do widzenia"])
        self.assertEqual(t.returncode, 0)
        out = t.output
        self.assertTrue(out.startswith(b"\x1b[H\x1b[2J") or b"\x1b[H\x1b[2J" in out[:64])
        self.assertIn(GREEN + TITLE.encode() + b"\r\n", out)
        self.assertIn(CYAN + b"TY> ", out)
        # "JA> " follows the typed line in the same colour as "TY> ".
        self.assertRegex(out, rb"\x1b\[36mTY> [^\x1b]*\r\nJA> \x1b\[93m")
        shown = replies(out)
        self.assertEqual(len(shown), 2)
        # 20 + 15 + 5: neutral all through, yellow.
        self.assertEqual([c for c, _ in shown], [b"\x1b[93m", b"\x1b[93m"])
        self.assertEqual(shown[1][1], "Cześć.")
        self.assertIn(b"Cze\xc5\x9b\xc4\x87.\r\n    Nie jeste\xc5\x9b ciekawym rozm\xc3\xb3wc\xc4\x85.\r\n",
                      out)
        assert_colours_put_back(self, out)

    def test_hostile_replies_are_red(self):
        t = self.converse(["", "", "spadam"])  # 20, 5, -10, -5
        colours = [c for c, _ in replies(t.output)]
        self.assertEqual(colours, [b"\x1b[93m", b"\x1b[91m", b"\x1b[91m"])
        self.assertIn("Z takimi chamami nie lubię rozmawiać.", plain(t.output))

    def test_end_of_piped_input_parts_in_the_last_reply_colour(self):
        t = Terminal(self.dir, base_env(), piped=b"xyzzy\n")  # the screen a terminal
        self.assertEqual(t.wait_exit(), 0)
        # 20 + 1 for the fallback: neutral, yellow; the prompt that met the end
        # of the input is cyan, the parting yellow again.
        self.assertRegex(t.output, rb"JA> \x1b\[93m[^\r\n]*\r\n\x1b\[36mTY> \r\n\x1b\[93m    \S")

    @unittest.skipIf(WINDOWS, "job control: Windows has none, and wine's console swallows Ctrl+Z")
    def test_typing_goes_on_in_cyan_after_ctrl_z(self):
        # Stopping gives the terminal its own colours back. This program is
        # alone in its session here, so the kernel does not stop it, and it
        # comes back from Ctrl+Z at once, as after "fg".
        t = self.terminal()
        t.wait_prompt(1)
        t.send("ab")
        t.expect("TY> ab")
        t.send("\x1a")
        t.expect(b"\x1b[0m")
        t.send("cd\r")
        # The answer and the prompt after it: the line drawn again after the
        # stop has a prompt of its own.
        t.expect(re.compile(rb"TY> abcd\r\nJA> [^\r\n]+\r\n[^\r\n]*TY> "))
        t.wait_until(t.takes_keys_one_by_one, "the terminal stayed in line mode")
        t.send("spadam\r")
        self.assertEqual(t.wait_exit(), 0)
        after_stop = t.output.split(b"\x1b[0m", 1)[1]
        self.assertRegex(after_stop, rb"^[^\x1b]*\x1b\[36m[^\x1b]*TY> abcd\r\nJA> \x1b\[93m")
        self.assertEqual(self.log_lines()[0], b"TY> abcd")

    @unittest.skipIf(WINDOWS, "the Windows console has no terminal type: its colours are its own")
    def test_no_colour_on_a_dumb_terminal_and_no_setting_to_turn_it_off(self):
        for env, coloured in (({"TERM": "dumb"}, False), ({"NO_COLOR": "1"}, True)):
            with self.subTest(env=env):
                t = self.converse(["spadam"], **env)
                self.assertEqual(t.returncode, 0)
                self.assertEqual(GREEN + TITLE.encode() in t.output, coloured)
                if not coloured:
                    self.assertNotRegex(t.output, rb"\x1b\[\d*m")
                os.remove(self.path("bajdak.001"))


class Log(ScratchDirTest):
    def test_log_is_the_conversation_in_mazovia_with_crlf(self):
        typed = ["Zażółć GĘŚLĄ jaźń", "", "Cześć", "spadam"]
        t = self.converse(typed)
        shown = [text for _, text in replies(t.output)]
        self.assertEqual(len(shown), 4)
        expected = log_bytes(*(part for line, reply in zip(typed, shown)
                               for part in (b"TY> " + mazovia(line), b"JA> " + mazovia(reply))))
        self.assertEqual(self.log(), expected)
        self.assertIn(b"Za\xa7\xa2\x92\x8d G\x90\x98L\x8f", self.log())


@unittest.skipIf(WINDOWS, "the locale variables of a POSIX system: wine takes them for its own")
class PolishLettersInEveryLocale(ScratchDirTest):
    """The terminal is taken for UTF-8 whatever locale the environment
    names: Polish letters typed, pasted and piped arrive whole."""

    TYPED = "Zażółć gęślą jaźń"
    PASTED = "ŻÓŁW\tźle"

    @classmethod
    def setUpClass(cls):
        cls.locales = made_locales("pl_PL.UTF-8", "pl_PL.ISO-8859-2")

    @classmethod
    def tearDownClass(cls):
        if cls.locales:
            shutil.rmtree(cls.locales, ignore_errors=True)

    def environments(self):
        cases = [("unset", {"LANG": None}), ("LANG=C", {"LANG": "C"}),
                 ("LC_ALL=C", {"LC_ALL": "C"}), ("LANG=POSIX", {"LANG": "POSIX"}),
                 ("LC_CTYPE=C", {"LC_CTYPE": "C"}), ("C.UTF-8", {"LANG": "C.UTF-8"}),
                 ("LANG=pl_PL.UTF-8", {"LANG": "pl_PL.UTF-8"}),
                 ("LC_ALL=pl_PL.ISO-8859-2", {"LC_ALL": "pl_PL.ISO-8859-2"}),
                 ("a locale that is not there", {"LANG": MISSING_POLISH_LOCALE})]
        for name, env in cases:
            if "LOCPATH" not in env and any(str(v).startswith("pl_PL") for v in env.values()):
                if self.locales is None:
                    continue  # no localedef here to make them with
                env = dict(env, LOCPATH=self.locales)
            yield name, env

    def test_typed_and_pasted_letters_stay_whole_on_screen_and_in_the_log(self):
        for name, env in self.environments():
            with self.subTest(name):
                self.forget_logs()
                t = self.terminal(**env)
                t.wait_prompt(1)
                t.send(self.TYPED + "\r")
                t.wait_prompt(2)
                t.send(f"\x1b[200~{self.PASTED}\x1b[201~\r")
                t.wait_prompt(3)
                t.send("spadam\r")
                self.assertEqual(t.wait_exit(), 0)
                shown = plain(t.output)
                self.assertIn(f"TY> {self.TYPED}\n", shown)
                self.assertIn("TY> ŻÓŁW źle\n", shown)
                lines = self.log_lines()
                self.assertEqual(lines[0], b"TY> " + mazovia(self.TYPED))
                self.assertEqual(lines[2], b"TY> " + mazovia("ŻÓŁW źle"))

    def test_piped_letters_stay_whole(self):
        for name, env in self.environments():
            with self.subTest(name):
                self.forget_logs()
                r = run_piped(self.dir, f"{self.TYPED}\nspadam\n".encode(), env=base_env(**env))
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertIn(f"TY> {self.TYPED}\n", r.stdout.decode())
                self.assertEqual(self.log_lines()[0], b"TY> " + mazovia(self.TYPED))


def overstruck(row):
    """A row of text as a terminal draws it, each backspace moving back over
    the character before it, which the next one replaces."""
    cells, at = [], 0
    for ch in row:
        if ch == "\b":
            at = max(at - 1, 0)
            continue
        cells[at:at + 1] = [ch]
        at += 1
    return "".join(cells)


class LineEditor(ScratchDirTest):
    def typed_line_logged(self, keys, slowly=False):
        t = self.terminal()
        t.wait_prompt(1)
        if slowly:
            t.type_slowly(keys)
        else:
            t.send(keys)
        t.send("\r")
        t.wait_prompt(2)
        t.send("spadam\r")
        self.assertEqual(t.wait_exit(), 0)
        first = self.log_lines()[0]
        self.assertTrue(first.startswith(b"TY> "))
        return first[4:], t

    def test_126_characters_and_no_more(self):
        burst = "Zażółć gęślą jaźń! " * 40  # 760 characters pasted at once
        cases = [("ASCII burst", "a" * 130, b"a" * 126, False),
                 ("Polish burst", "ż" * 130, b"\xa7" * 126, False),
                 ("ASCII typed", "b" * 128, b"b" * 126, True),
                 ("mixed", "a" * 125 + "ąęł", b"a" * 125 + b"\x86", False),
                 ("pasted burst of several hundred", burst, mazovia(burst[:126]), False)]
        for name, keys, logged, slowly in cases:
            with self.subTest(name):
                self.forget_logs()
                line, t = self.typed_line_logged(keys, slowly)
                self.assertEqual(line, logged)
                # The screen showed no more before Enter, and the refused
                # keys rang the bell.
                shown = plain(t.output).split("\n")[1]
                self.assertIn("\a", shown)
                self.assertEqual(shown.replace("\a", "").rsplit("TY> ", 1)[1],
                                 from_mazovia(logged))

    @unittest.skipIf(WINDOWS, READLINE_ONLY)
    def test_text_brought_back_is_cut_to_126(self):
        # Ctrl+U and Ctrl+W kill text, Ctrl+Y yanks it back, as often as asked.
        cases = [("line killed, yanked twice", "a" * 100 + "\x15\x19\x19", b"a" * 126),
                 ("word killed, yanked twice", "b" * 60 + " " + "ż" * 60 + "\x17\x19\x19",
                  b"b" * 60 + b" " + b"\xa7" * 65)]
        for name, keys, logged in cases:
            with self.subTest(name):
                self.forget_logs()
                line, t = self.typed_line_logged(keys, slowly=True)
                self.assertEqual(line, logged)
                self.assertIn(b"\a", t.output, "the cut rings the bell")

    def test_ctrl_d_is_ignored(self):
        line, t = self.typed_line_logged("\x04ab\x04c")
        self.assertEqual(line, b"abc")

    def test_characters_without_mazovia_code_and_controls_are_refused(self):
        line, _ = self.typed_line_logged("a€b\x16\x01c\td")
        self.assertEqual(line, b"abcd")

    def test_what_a_terminal_may_send(self):
        pasted = "ż" * 60 + "\r\n" + "x" * 100 + "€\x01"
        cases = [
            ("invalid UTF-8", b"a\xff\x80\xc5b", b"ab"),
            ("a lead byte cut short", b"a\xc5b\xe2\x82b", b"abb"),
            ("Ctrl+V and ESC", b"a\x16\x1bb", b"ab"),
            ("Ctrl+V and NUL", b"a\x16\x00b", b"ab"),
            ("Ctrl+V and a Polish letter", "a\x16łb".encode(), b"a\x92b"),
            # A bracketed paste: the pasted text is typed in like any other
            # keys, held to the limit.
            ("bracketed paste", ("a\x1b[200~" + pasted + "\x1b[201~b").encode(),
             b"a" + b"\xa7" * 60 + b" " + b"x" * 64),
            ("bracketed paste of bad bytes", b"a\x1b[200~\xff\x1b[2q\x1b[201~b", b"a[2qb"),
        ]
        for name, keys, logged in cases:
            with self.subTest(name):
                if WINDOWS and name.startswith("bracketed paste"):
                    self.skipTest("a terminal's paste marks: the Windows console pastes as keys")
                self.forget_logs()
                line, t = self.typed_line_logged(keys)
                self.assertEqual(line, logged)
                # The screen shows what the line holds, no more (the bell
                # that refused keys rang aside).
                shown = plain(t.output).split("\n")[1].replace("\a", "")
                self.assertEqual(shown.rsplit("TY> ", 1)[1], from_mazovia(logged))

    def test_decomposed_letters_typed_and_pasted_are_composed(self):
        # Some systems type or paste "ę" as "e" and a combining ogonek (NFD):
        # the two are the one letter, on the screen and in the log, and
        # "się" so written is no farewell. A mark that makes no letter of
        # the code page is refused as before.
        cases = [
            ("typed", "Jak sie\u0328 masz?", "Jak się masz?"),
            ("every Polish letter", "a\u0328c\u0301e\u0328n\u0301o\u0301s\u0301z\u0301z\u0307"
             "A\u0328C\u0301E\u0328N\u0301O\u0301S\u0301Z\u0301Z\u0307", "ąćęńóśźżĄĆĘŃÓŚŹŻ"),
            ("pasted", "\x1b[200~Z\u0307o\u0301\u0142c\u0301\x1b[201~", "Żółć"),
            ("marks that make no letter", "x\u0328e€\u0328", "xe"),
            ("at the limit", "x" * 125 + "e\u0328", "x" * 125 + "ę"),
        ]
        for name, keys, logged in cases:
            with self.subTest(name):
                if WINDOWS and name == "pasted":
                    continue  # the Windows console pastes as keys: "typed" is its paste
                self.forget_logs()
                line, t = self.typed_line_logged(keys)
                self.assertEqual(line, mazovia(logged))
                # The letter is drawn again over the one it joined.
                shown = overstruck(plain(t.output).split("\n")[1].replace("\a", ""))
                self.assertEqual(shown.rsplit("TY> ", 1)[1], logged)

    @unittest.skipIf(WINDOWS, "a terminal's paste marks: the Windows console pastes as keys")
    def test_a_pasted_text_of_several_lines_is_one_line_of_spaces_between(self):
        # Terminals send a pasted line end as CR; a text copied from
        # elsewhere may keep CR LF or LF. Each is one space, as is a tab.
        cases = [("CR", "pierwszy wiersz\rDrugi wiersz", "pierwszy wiersz Drugi wiersz"),
                 ("CR LF", "jeden\r\ndwa\r\n", "jeden dwa "),
                 ("LF and a blank line", "jeden\n\ndwa", "jeden  dwa"),
                 ("tab", "a\tb", "a b"),
                 ("spaces at the limit", "x" * 124 + "\r\n\r\n\r\nyz", "x" * 124 + "  ")]
        for name, pasted, logged in cases:
            with self.subTest(name):
                self.forget_logs()
                line, t = self.typed_line_logged(f"\x1b[200~{pasted}\x1b[201~")
                self.assertEqual(line, mazovia(logged))
                self.assertEqual(t.output.count(b"\a"), 1 if len(logged) == 126 else 0,
                                 "one bell for what the limit cut")

    def test_keys_readline_does_not_know_are_survived(self):
        # What an unbound key leaves in the line, and which keys after it
        # it takes as part of the sequence, is the line editor's business;
        # the line is never a control character, nor more than 126.
        keys = ["\x1b[15~", "\x1b[24~", "\x1b[1;5P", "\x1b[M !!", "\x1b]0;title\x07",
                "\x1b[" + ";".join(["1"] * 200) + "m", "\x1bO", "\x1b\x1b\x1b"]
        for key in keys:
            with self.subTest(key=key):
                self.forget_logs()
                line, _ = self.typed_line_logged("a" + key + "b")
                if WINDOWS and key == "\x1b\x1b\x1b":
                    # Esc itself, which clears the line at the Windows console.
                    self.assertEqual(line, b"b")
                    continue
                self.assertTrue(line.startswith(b"a"), line)
                self.assertLessEqual(len(line), 126)
                self.assertFalse(any(c < 32 or c == 127 for c in line), line)

    def test_the_log_is_on_disk_while_a_typed_ahead_line_waits(self):
        t = self.terminal()
        t.wait_prompt(1)
        if WINDOWS:
            # The Windows console takes keys that follow Enter at once for a
            # paste, which is one line: the next line is typed after it.
            t.send("xyzzy\r")
            t.wait_prompt(2)
            t.send("ab")
        else:
            t.send("xyzzy\rab")  # a pasted line, and the start of the next
        t.expect(re.compile(rb"TY> [^\r\n]*ab"))
        self.wait_for_log(lambda log: log.startswith(log_bytes(b"TY> xyzzy") + b"JA> "),
                          "the first turn never logged")
        t.send("c\r")
        t.wait_prompt(3)
        t.send("spadam\r")
        self.assertEqual(t.wait_exit(), 0)
        self.assertEqual(self.log_lines()[2], b"TY> abc")

    def test_history_on_the_arrow_keys(self):
        t = self.terminal()
        t.wait_prompt(1)
        t.send("pierwszy wiersz\r")
        t.wait_prompt(2)
        t.send("\x1b[A\r")  # up: the line before
        t.wait_prompt(3)
        t.send("spadam\r")
        self.assertEqual(t.wait_exit(), 0)
        lines = self.log_lines()
        self.assertEqual(lines[0], b"TY> pierwszy wiersz")
        self.assertEqual(lines[2], b"TY> pierwszy wiersz")


# A line that takes two rows of an 80-column window, with the prompt.
TWO_ROWS_OF_80 = "Zażółć gęślą jaźń " * 5 + "koniec"


class AtTmux(ScratchDirTest):
    """The program in a real terminal's window: tmux, with a server of each
    test's own."""

    def setUp(self):
        super().setUp()
        self.servers = []
        self.use_server("tmux")

    def use_server(self, name):
        """A tmux server of its own, on a socket in the test's folder."""
        self.tmux = ["tmux", "-S", self.path(f"{name}.socket"), "-f", "/dev/null"]
        self.servers.append(self.tmux)

    def tearDown(self):
        for tmux in self.servers:
            subprocess.run(tmux + ["kill-server"], capture_output=True)
        super().tearDown()

    def screen(self, *options):
        return subprocess.run(self.tmux + ["capture-pane", "-p", *options, "-t", "talk"],
                              capture_output=True, text=True).stdout

    def rows(self):
        """The screen's rows, each wrapped line joined into one."""
        return [row.rstrip() for row in self.screen("-J").split("\n")]

    def wait_for_reply(self):
        """Waits for the prompt under the reply to the line sent, the last
        row written."""
        self.until(lambda: [row for row in self.rows() if row][-1] == "TY>",
                   "no prompt after the reply")

    def until(self, done, what):
        deadline = time.monotonic() + PATIENCE
        while not done():
            if time.monotonic() > deadline:
                self.fail(f"{what}: {self.screen()!r}")
            time.sleep(0.02)

    def ended(self):
        return subprocess.run(self.tmux + ["has-session", "-t", "talk"],
                              capture_output=True).returncode != 0

    def start(self, env, columns=150, rows=30, args=PROGRAM):
        subprocess.run(self.tmux + ["new-session", "-d", "-s", "talk", "-x", str(columns),
                                    "-y", str(rows), "-c", self.dir, *args],
                       env=env, check=True)
        # The screen as tmux gives it keeps no spaces at the ends of lines.
        self.until(lambda: "TY>" in self.screen(), "no prompt")

    def send_keys(self, *keys):
        subprocess.run(self.tmux + ["send-keys", "-t", "talk", *keys], check=True)

    def paste(self, text):
        """A paste as the terminal sends it, marked if the program asked."""
        subprocess.run(self.tmux + ["set-buffer", "-b", "copied", text], check=True)
        subprocess.run(self.tmux + ["paste-buffer", "-p", "-b", "copied", "-t", "talk"],
                       check=True)

    def send_and_part(self, prompts):
        """Enter for the line on the screen, then the farewell after the next
        prompt."""
        self.send_keys("Enter")
        self.until(lambda: self.screen().count("TY>") == prompts + 1, "no prompt after Enter")
        self.send_keys("spadam", "Enter")
        self.until(self.ended, "the conversation did not end")


@unittest.skipIf(WINDOWS, "a terminal's paste marks: the Windows console pastes as keys")
class PasteAtTmux(AtTmux):
    """A real terminal's bracketed paste: tmux wraps a paste in the marks
    only for a program that has asked for them."""

    def test_a_paste_of_several_lines_is_one_turn(self):
        self.start(base_env())
        self.paste("Pierwszy wiersz\ndrugi,\tżółty")
        self.until(lambda: "TY> Pierwszy wiersz drugi, żółty" in self.screen(),
                   "the paste is not one line")
        self.send_and_part(1)
        lines = self.log_lines()
        self.assertEqual(lines[0], b"TY> " + mazovia("Pierwszy wiersz drugi, żółty"))
        self.assertEqual(lines[2], b"TY> spadam")

    def test_with_the_output_in_a_file_a_paste_of_several_lines_is_one_turn(self):
        # trelomat > rozmowa.txt: the editor asks its own screen for the marks.
        self.start(base_env(), args=["sh", "-c", 'exec "$@" > rozmowa.txt', "sh", *PROGRAM])
        self.paste("Pierwszy wiersz\ndrugi, żółty")
        self.until(lambda: "TY> Pierwszy wiersz drugi, żółty" in self.screen(),
                   "the paste is not one line")
        self.send_and_part(1)
        self.assertEqual(self.log_lines()[0], b"TY> " + mazovia("Pierwszy wiersz drugi, żółty"))
        with open(self.path("rozmowa.txt"), encoding="utf-8") as f:
            self.assertEqual(f.read().split("\n")[1], "TY> Pierwszy wiersz drugi, żółty")

    def test_an_inputrc_that_turns_the_marks_off_holds(self):
        # Each pasted line is then sent as it comes, as a terminal without the
        # mode sends it. libedit reads no inputrc: there the paste stays one.
        with open(self.path("inputrc"), "w") as f:
            f.write("set enable-bracketed-paste off\n")
        home = self.path("home")
        os.mkdir(home)
        shutil.copy(self.path("inputrc"), os.path.join(home, ".inputrc"))
        turns = ["Pierwszy wiersz", "drugi, żółty"]
        if LINE_EDITOR != "readline":
            turns = [" ".join(turns)]
        for name, env in (("INPUTRC", {"INPUTRC": self.path("inputrc")}),
                          ("home", {"INPUTRC": None, "HOME": home})):
            with self.subTest(name):
                self.forget_logs()
                self.use_server(name)
                self.start(base_env(**env))
                self.paste("\n".join(["Pierwszy wiersz", "drugi, żółty"]))
                self.until(lambda: self.screen().count("TY>") == len(turns) and
                           f"TY> {turns[-1]}" in self.screen(), "the paste not as expected")
                self.send_and_part(len(turns))
                logged = self.log_lines()[0:2 * len(turns) + 1:2]
                self.assertEqual(logged, [b"TY> " + mazovia(t) for t in turns + ["spadam"]])


@unittest.skipIf(WINDOWS, "a POSIX line editor, which draws on the terminal the keys come from")
class TeeAtTmux(AtTmux):
    """trelomat | tee rozmowa.txt in a real terminal's window: the editor
    and tee both draw on it, and the screen shows the conversation once,
    row for row as tee keeps it in the file."""

    def test_the_screen_shows_the_conversation_as_the_file_keeps_it(self):
        self.start(base_env(), columns=80,
                   args=["sh", "-c", '"$@" | tee rozmowa.txt', "sh", *PROGRAM])
        self.send_keys("-l", TWO_ROWS_OF_80)
        self.until(lambda: f"TY> {TWO_ROWS_OF_80}" in self.rows(), "the line not typed")
        self.send_keys("Enter")
        self.wait_for_reply()
        with open(self.path("rozmowa.txt"), encoding="utf-8") as f:
            kept = [line.rstrip() for line in f.read().split("\n")]
        self.assertEqual(kept[1], f"TY> {TWO_ROWS_OF_80}")
        self.assertEqual([row for row in self.rows() if row], kept, self.screen())
        self.send_keys("spadam", "Enter")
        self.until(self.ended, "the conversation did not end")


@unittest.skipIf(WINDOWS, "a POSIX terminal's line editors")
class DecomposedAtTmux(AtTmux):
    """Letters typed and pasted decomposed, a base letter and a combining
    mark: the screen shows the one letter in the letter's place, the line
    drawn once, also over two rows."""

    def test_the_screen_shows_each_letter_once(self):
        self.start(base_env(), columns=40)
        self.send_keys("-l", "Jak sie\u0328 masz? Z\u0307o\u0301\u0142c\u0301 x\u0328")
        self.paste(" ge\u0328s\u0301la\u0328 i dalej, aż do drugiego wiersza")
        typed = "Jak się masz? Żółć x gęślą i dalej, aż do drugiego wiersza"
        self.until(lambda: "TY> " + typed in self.rows(), "the letters are not drawn once")
        self.send_and_part(1)
        self.assertEqual(self.log_lines()[0], b"TY> " + mazovia(typed))


@unittest.skipIf(WINDOWS, "a POSIX terminal's window size, changed under the program")
class ResizeAtTmux(AtTmux):
    """The window made narrower, wider or taller while a line of more than
    one row is being typed: the line is drawn whole, typing goes on at its
    end, the cursor moves over the rows as the new width wraps them, and the
    reply comes under it. tmux wraps the old rows anew at the new width, as
    GNOME Terminal and Konsole do: what was drawn above the line stays."""

    def pane_size(self):
        """The size the program's terminal has: tmux may set it a moment
        after it was asked to."""
        tty = subprocess.run(self.tmux + ["display-message", "-p", "-t", "talk", "#{pane_tty}"],
                             capture_output=True, text=True, check=True).stdout.strip()
        fd = os.open(tty, os.O_RDONLY | os.O_NOCTTY)
        try:
            rows, columns, _, _ = struct.unpack(
                "HHHH", fcntl.ioctl(fd, termios.TIOCGWINSZ, bytes(8)))
        finally:
            os.close(fd)
        return columns, rows

    def test_a_line_of_several_rows_stays_whole(self):
        typed = TWO_ROWS_OF_80
        line = typed + " i już"
        for name, size in (("narrower", (50, 30)), ("wider", (120, 30)), ("taller", (80, 40))):
            with self.subTest(name):
                self.forget_logs()
                self.use_server(name)
                self.start(base_env(), columns=80, rows=30)
                self.send_keys("-l", "dzień dobry")
                self.send_keys("Enter")
                self.wait_for_reply()
                above = [row for row in self.rows() if row][:-1]
                self.send_keys("-l", typed)
                self.until(lambda: f"TY> {typed}" in self.rows(), "the line not typed")
                subprocess.run(self.tmux + ["resize-window", "-t", "talk", "-x", str(size[0]),
                                            "-y", str(size[1])], check=True)
                self.until(lambda: self.pane_size() == size, "the window kept its size")
                self.send_keys("-l", " i już")
                self.until(lambda: f"TY> {line}" in self.rows(), "the line not whole")
                # Back to the start of the line, rows up as the editor reckons
                # them: an editor that kept the old width goes to the wrong
                # row, and what it writes there is not the line.
                self.send_keys("C-a")
                self.send_keys("-l", "No, ")
                self.until(lambda: f"TY> No, {line}" in self.rows(), "the line not whole")
                self.send_keys("Enter")
                self.wait_for_reply()
                rows = [row for row in self.rows() if row]
                self.assertEqual(rows[:len(above)], above)
                self.assertEqual(rows[-3], f"TY> No, {line}", rows)
                self.assertTrue(rows[-2].startswith("JA> "), rows)
                self.send_keys("spadam", "Enter")
                self.until(self.ended, "the conversation did not end")
                self.assertEqual(self.log_lines()[2], b"TY> " + mazovia("No, " + line))


@unittest.skipIf(WINDOWS, "job control: Windows has none, and wine's console swallows Ctrl+Z")
class SuspendAtTmux(AtTmux):
    """Ctrl+Z under a shell with job control, and fg: the line being typed
    goes off the screen while the program is stopped, and the line drawn
    again after fg is the only one shown."""

    def test_a_line_of_several_rows_is_drawn_again_in_place_of_the_old(self):
        typed = TWO_ROWS_OF_80
        line = typed + " i już"
        subprocess.run(self.tmux + ["new-session", "-d", "-s", "talk", "-x", "80", "-y", "30",
                                    "-c", self.dir, "sh", "-i"],
                       env=base_env(ENV=None), check=True)
        self.until(lambda: self.screen().strip(), "no shell prompt")
        self.send_keys("-l", shlex.join(PROGRAM))
        self.send_keys("Enter")
        self.until(lambda: "TY>" in self.screen(), "no prompt")
        self.send_keys("-l", typed)
        self.until(lambda: f"TY> {typed}" in self.rows(), "the line not typed")
        self.send_keys("C-z")
        self.until(lambda: "Stopped" in self.screen(), "the program did not stop")
        # What the shell says of the stop is where the line was, under the
        # title; nothing is left of the line.
        rows = self.rows()
        self.assertIn("Stopped", rows[rows.index(TITLE) + 1], rows)
        self.assertFalse([row for row in rows if "gęślą" in row], rows)
        self.send_keys("fg", "Enter")
        self.until(lambda: f"TY> {typed}" in self.rows(), "the line not drawn again")
        self.send_keys("-l", " i już")
        self.until(lambda: f"TY> {line}" in self.rows(), "the line not whole")
        self.assertEqual([row for row in self.rows() if "gęślą" in row], [f"TY> {line}"])
        self.send_keys("Enter")
        self.wait_for_reply()
        self.send_keys("spadam", "Enter")
        self.wait_for_log(lambda log: b"TY> spadam" in log, "the farewell never logged")
        self.assertEqual(self.log_lines()[0], b"TY> " + mazovia(line))


def drawn(t):
    """The screen as text, where wine's console may draw the blank cell
    after a prompt, the last thing on its row, as an erase and a step to the
    right."""
    return plain(t.output.replace(b"\x1b[K\x1b[1C", b" "))


class KeysWithOutputToAPipe(ScratchDirTest):
    """Typed at the keyboard, shown to a pipe (trelomat | tee log.txt): the
    pipe gets every prompt before the program waits, and each typed line
    after it as the screen showed it."""

    def read_pipe_until(self, t, pipe, seen, text):
        def arrived():
            ready, _, _ = select.select([pipe], [], [], 0)
            if ready:
                seen.extend(os.read(pipe.fileno(), 65536) or b"")
            return text in seen
        t.wait_until(arrived, f"{text!r} never came through the pipe")

    def test_the_pipe_gets_the_prompts_and_the_typed_lines(self):
        t = Terminal(self.dir, base_env(), stdout=subprocess.PIPE)
        seen = bytearray()
        try:
            self.read_pipe_until(t, t.proc.stdout, seen, b"TY> ")
            t.send("zażółć\r")
            self.read_pipe_until(t, t.proc.stdout, seen, b"JA> ")
            self.read_pipe_until(t, t.proc.stdout, seen, b"\nTY> ")
            t.send("spadam\r")
            self.assertEqual(t.wait_exit(), 0)
            seen.extend(t.proc.stdout.read())
        finally:
            t.proc.stdout.close()
        lines = plain(bytes(seen)).split("\n")
        self.assertEqual(lines[0], TITLE)
        self.assertEqual(lines[1], "TY> zażółć")
        self.assertTrue(lines[2].startswith("JA> "), lines)
        self.assertEqual(lines[3], "TY> spadam")
        self.assertEqual(self.log_lines()[0], b"TY> za\xa7\xa2\x92\x8d")


    @unittest.skipUnless(WINDOWS, "the Windows console shows the line being typed on the screen")
    def test_an_empty_line_moves_the_screen_down_a_row(self):
        """trelomat | more or trelomat > rozmowa.txt at the command prompt:
        the output gets the conversation, and the console the keys come from
        shows each prompt, then the line typed after it; Enter on an empty
        line still ends the row."""
        for destination in ("pipe", "file"):
            with self.subTest(output=destination):
                self.forget_logs()
                with open(self.path("rozmowa.txt"), "wb") as f:
                    output = subprocess.PIPE if destination == "pipe" else f
                    t = Terminal(self.dir, base_env(), args=shell_command(), stdout=output)
                try:
                    # Wine's console leaves the terminal echoing until the
                    # program first reads keys; the terminal's own echo is
                    # kept off the screen.
                    t.wait_until(lambda: not termios.tcgetattr(t.master)[3] & termios.ECHO,
                                 "the terminal never stopped echoing")
                    for count, typed in enumerate(("", "ab", "spadam"), start=1):
                        t.wait_until(lambda: drawn(t).count("TY> ") >= count
                                     and t.takes_keys_one_by_one(), f"prompt {count} never came")
                        t.send(typed + "\r")
                    self.assertEqual(t.wait_exit(), 0)
                    if destination == "pipe":
                        got = t.proc.stdout.read()
                finally:
                    if t.proc.stdout:
                        t.proc.stdout.close()
                if destination == "file":
                    with open(self.path("rozmowa.txt"), "rb") as f:
                        got = f.read()
                self.assertEqual(drawn(t), "TY> \nTY> ab\nTY> spadam\n")
                lines = got.decode().split("\r\n")
                self.assertEqual(lines[0], TITLE)
                self.assertEqual([line for line in lines if line.startswith("TY>")],
                                 ["TY> ", "TY> ab", "TY> spadam"])


@unittest.skipIf(WINDOWS, "a POSIX line editor, which draws on the terminal the keys come from")
class KeysAtTheTerminalWithTheOutputElsewhere(ScratchDirTest):
    """trelomat > rozmowa.txt, or trelomat | tee rozmowa.txt, typed at a
    terminal: the line editor draws each prompt and the line being typed on
    the terminal the keys come from, and the output gets the conversation
    without the editor's drawing. A line sent to a pipe is left to it (its
    reader may show it on this terminal, as tee does): the editor takes the
    line's text off again. Standard input may be the terminal opened for
    reading only (< /dev/tty): the editor draws on the controlling terminal
    then."""

    TYPED = "Zażółć gęślą jaźń"

    def conversation(self, keys_read_only, output):
        t = Terminal(self.dir, base_env(), stdout=output, keys_read_only=keys_read_only)
        t.wait_prompt(1)
        t.send(self.TYPED + "\r")
        t.wait_prompt(2)
        t.send("spadam\r")
        self.assertEqual(t.wait_exit(), 0)
        return t

    def shown_in(self, destination, keys_read_only):
        """The terminal after a conversation, and what the output got."""
        if destination == "pipe":
            t = self.conversation(keys_read_only, subprocess.PIPE)
            with t.proc.stdout:
                return t, t.proc.stdout.read()
        with open(self.path("rozmowa.txt"), "wb") as f:
            t = self.conversation(keys_read_only, f)
        with open(self.path("rozmowa.txt"), "rb") as f:
            return t, f.read()

    def test_the_terminal_shows_what_is_typed_and_the_output_gets_the_conversation(self):
        for keys_read_only in (False, True):
            for destination in ("file", "pipe"):
                with self.subTest(keys="read-only" if keys_read_only else "read-write",
                                  output=destination):
                    self.forget_logs()
                    t, output = self.shown_in(destination, keys_read_only)
                    if destination == "file":
                        self.assertEqual(plain(t.output).replace("\r", ""),
                                         f"TY> {self.TYPED}\nTY> spadam\n")
                    else:
                        self.assertEqual([row for row in screen_rows(t.raw) if row], ["TY>"])
                    # The terminal was asked to mark pastes, and left as it was.
                    modes = re.findall(rb"\x1b\[\?2004([hl])", t.raw)
                    self.assertEqual((modes[:1], modes[-1:]), ([b"h"], [b"l"]))
                    self.assertNotIn(b"\x1b", output)
                    lines = output.decode().split("\n")
                    self.assertEqual(lines[:2], [TITLE, f"TY> {self.TYPED}"])
                    self.assertTrue(lines[2].startswith("JA> "), lines)
                    self.assertEqual(lines[3], "TY> spadam")
                    self.assertEqual(self.log_lines()[0], b"TY> " + mazovia(self.TYPED))


class Ending(ScratchDirTest):
    """The break key and the ending signals, with half a line typed."""

    def half_typed_second_line(self, args=None, held_signals=()):
        t = Terminal(self.dir, base_env(), args=args, held_signals=held_signals)
        t.wait_prompt(1)
        t.send("xyzzy\r")
        t.wait_prompt(2)
        t.send("half a li")
        t.expect("half a li")
        return t

    def check_log(self):
        log = self.log()
        self.assertTrue(log.startswith(log_bytes(b"TY> xyzzy") + b"JA> "), log)
        self.assertEqual(len(log_lines(log)) - 1, 2)
        self.assertNotIn(b"half", log)

    def test_ctrl_c_ends_with_255_and_keeps_the_turns(self):
        # Started by itself, not from a shell: on Windows the program then has
        # a window of its own, and the break key still ends it at once.
        t = self.half_typed_second_line(args=PROGRAM)
        t.send("\x03")
        self.assertEqual(t.wait_exit(), 255)
        self.check_log()
        assert_colours_put_back(self, t.output)
        # The shell's prompt after it starts a row of its own. Wine's
        # console may not draw a move to the next row that nothing follows
        # (the console's own test sees the row ended).
        if not WINDOWS:
            self.assertTrue(plain(t.output).replace("\r", "").endswith("half a li\n"),
                            t.output[-40:])

    def test_with_the_output_elsewhere_its_last_line_is_ended_too(self):
        # trelomat > rozmowa.txt, or | tee rozmowa.txt, typed at a terminal:
        # the output is lines of text to the last, the prompt that the break
        # key (or a signal) met ended as the screen's row is.
        cases = [("Ctrl+C, file", "file", "\x03", 255), ("Ctrl+C, pipe", "pipe", "\x03", 255)]
        if not WINDOWS:
            cases.append(("SIGTERM, file", "file", signal.SIGTERM, -signal.SIGTERM))
        for name, destination, ending, code in cases:
            with self.subTest(name):
                self.forget_logs()
                output = self.ended_with_the_output_elsewhere(destination, ending)
                self.assertEqual(output.returncode, code)
                self.check_log()
                self.assertNotIn(b"\x1b", output.data)
                lines = text_lines(output.data).split(b"\n")
                self.assertEqual(lines[:2], [TITLE.encode(), b"TY> xyzzy"], lines)
                self.assertTrue(lines[2].startswith(b"JA> "), lines)
                self.assertEqual(lines[3:], [b"TY> ", b""], lines)

    def ended_with_the_output_elsewhere(self, destination, ending):
        """The output of a conversation typed at the terminal and ended,
        half a line typed, by the key `ending` or by that signal."""
        with open(self.path("rozmowa.txt"), "wb") as f:
            output = f if destination == "file" else subprocess.PIPE
            t = Terminal(self.dir, base_env(), args=PROGRAM, stdout=output)
        got = bytearray()

        def read_output():
            if destination == "file":
                with open(self.path("rozmowa.txt"), "rb") as f:
                    got[:] = f.read()
            elif select.select([t.proc.stdout], [], [], 0)[0]:
                got.extend(os.read(t.proc.stdout.fileno(), 65536))

        def waits_for_keys_after(prompts):
            # The prompt reaches the output before the editor waits; the
            # terminal takes the keys one by one, unechoed, once it waits.
            read_output()
            return got.count(b"TY> ") >= prompts and not termios.tcgetattr(t.master)[3] & (
                termios.ICANON | termios.ECHO)

        try:
            t.wait_until(lambda: waits_for_keys_after(1), "no prompt in the output")
            t.send("xyzzy\r")
            t.wait_until(lambda: waits_for_keys_after(2), "no second prompt in the output")
            t.send("half a li")
            t.expect("half a li")
            if isinstance(ending, str):
                t.send(ending)
            else:
                t.proc.send_signal(ending)
            t.returncode = t.wait_exit()
            read_output()
            if destination == "pipe":
                got.extend(t.proc.stdout.read())
        finally:
            if t.proc.stdout:
                t.proc.stdout.close()
        t.data = bytes(got)
        return t

    @unittest.skipIf(WINDOWS, POSIX_SIGNALS_ONLY)
    def test_signal_while_typing_ends_by_it_and_keeps_the_turns(self):
        for sig in (signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal.Signals(sig).name):
                t = self.half_typed_second_line()
                t.proc.send_signal(sig)
                self.assertEqual(t.wait_exit(), -sig)
                self.check_log()
                self.assertTrue(t.output.rstrip(b"\r\n").endswith(b"\x1b[0m"), t.output[-40:])
                self.assertTrue(plain(t.output).replace("\r", "").endswith("half a li\n"),
                                t.output[-40:])
                os.remove(self.path("bajdak.001"))

    @unittest.skipIf(WINDOWS, POSIX_SIGNALS_ONLY)
    def test_hang_up_while_the_output_is_written(self):
        # Piped lines shown at the terminal, whose window is closed while
        # the replies pour out: a write fails before the kernel's SIGHUP
        # comes (held back here, so that it always comes after), and the
        # program still ends as by the hang-up, with no report, every turn
        # logged whole.
        with open(self.path("wiersze.txt"), "w") as f:
            f.writelines(f"wiersz numer {i}\n" for i in range(30000))
        with open(self.path("wiersze.txt"), "rb") as lines:
            t = Terminal(self.dir, base_env(), stdin=lines.fileno(), stderr=subprocess.PIPE,
                         held_signals={signal.SIGHUP})
        try:
            t.expect("wiersz numer 100")
            os.close(t.master)
            self.assertEqual(t.proc.wait(timeout=PATIENCE), -signal.SIGHUP)
            self.assertEqual(t.proc.stderr.read(), b"")
        finally:
            t.proc.stderr.close()
        lines = log_lines(self.log())[:-1]
        self.assertEqual(log_lines(self.log())[-1], b"")
        self.assertEqual([line[:4] for line in lines], ([b"TY> ", b"JA> "] * len(lines))[:len(lines)])

    def test_hang_up_of_the_terminal(self):
        # The terminal goes away: the kernel sends SIGHUP, and the editor's
        # read ends. On POSIX the signal is also held back, as when it comes
        # after the read has ended: that is the hang-up too.
        for held in ((), ) if WINDOWS else ((), {signal.SIGHUP}):
            with self.subTest(held=bool(held)):
                self.forget_logs()
                t = self.half_typed_second_line(held_signals=held)
                os.close(t.master)
                try:
                    self.assertEqual(t.proc.wait(timeout=PATIENCE), -signal.SIGHUP)
                finally:
                    if t.proc.poll() is None:
                        t.proc.kill()
                        t.proc.wait()
                self.check_log()


@unittest.skipIf(WINDOWS, "a POSIX shell's closed standard input, and POSIX signals")
class ARowOfItsOwn(ScratchDirTest):
    """What follows a prompt that the conversation could not finish (a
    report, the shell's prompt or its word on a signal) starts a row of its
    own, not after the prompt as if typed there."""

    def rows(self, t):
        return plain(t.output).replace("\r", "").split("\n")

    def test_a_failed_read_is_reported_under_the_prompt(self):
        # trelomat <&- at a terminal: the read fails with EBADF.
        t = Terminal(self.dir, base_env(), args=["sh", "-c", 'exec "$0" "$@" <&-', *PROGRAM])
        self.assertEqual(t.wait_exit(), 9)
        rows = self.rows(t)
        self.assertEqual(rows[:2], [TITLE, "TY> "], rows)
        self.assertIn(": Bad file descriptor", rows[2])
        self.assertEqual(rows[3:], [""])

    def test_a_signal_while_a_piped_line_is_awaited_leaves_a_fresh_row(self):
        # producer | trelomat at a terminal, ended while it waits for the
        # producer's next line.
        read_end, write_end = os.pipe()
        try:
            t = Terminal(self.dir, base_env(), stdin=read_end)
            os.close(read_end)
            os.write(write_end, b"xyzzy\n")
            t.wait_until(lambda: t.prompts() == 2, "no second prompt")
            t.proc.send_signal(signal.SIGTERM)
            self.assertEqual(t.wait_exit(), -signal.SIGTERM)
        finally:
            os.close(write_end)
        self.assertEqual(self.rows(t)[-2:], ["TY> ", ""], t.output[-40:])


class LogNames(ScratchDirTest):
    def test_directory_named_like_the_log_stops_with_the_error_code(self):
        os.mkdir(self.path("bajdak.001"))
        t = self.terminal()
        code = t.wait_exit()
        exists = 80 if WINDOWS else 17  # ERROR_FILE_EXISTS, EEXIST
        self.assertEqual(code, exists)
        self.assertIn(f"nr {exists} przy tworzeniu pliku bajdak.001", plain(t.output))

    def test_all_999_taken_gives_the_message_and_nothing_else(self):
        for n in range(1, 1000):
            open(self.path(f"bajdak.{n:03d}"), "w").close()
        t = self.terminal()
        self.assertEqual(t.wait_exit(), 0)
        self.assertEqual(plain(t.output), "Usuń jakiś plik BZDYK.000 !\n")
        self.assertNotIn(b"\x1b[2J", t.output)
        self.assertEqual(len(os.listdir(self.dir)), 999)
        self.assertEqual(os.path.getsize(self.path("bajdak.001")), 0)


if __name__ == "__main__":
    unittest.main()
