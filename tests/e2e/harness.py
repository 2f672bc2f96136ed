"""Runs the real program under a pseudo-terminal or through pipes."""

import fcntl
import os
import re
import select
import shlex
import shutil
import signal
import struct
import subprocess
import tempfile
import termios
import time
import unittest

BINARY = os.environ.get("TRELOMAT", "trelomat")
# A program built for another system runs through what runs it here (wine
# for Windows), given as shell words.
RUNNER = shlex.split(os.environ.get("TRELOMAT_RUNNER", ""))
WINDOWS = BINARY.lower().endswith(".exe")
# What the programs' texts call a folder, as the system does: the word, its
# genitive and its locative in Polish, and the word in English.
FOLDER_WORD = (("folder", "folderu", "folderze", "folder") if WINDOWS
               else ("katalog", "katalogu", "katalogu", "directory"))
# The line editor of a POSIX build: readline or libedit.
LINE_EDITOR = os.environ.get("TRELOMAT_LINE_EDITOR") or "readline"

# How long, in seconds, a test waits for a state before it gives up: it
# waits for the state, however long a busy machine takes to get there, and
# this is only how long to wait for one that never comes.
PATIENCE = 120

NOBODY = 65534


def command(program=None, *args):
    """The command line that runs one of the programs built, the
    conversation program unless told."""
    return [*RUNNER, program or BINARY, *args]


PROGRAM = command()


def windows_path(path):
    """A path here as a Windows program under wine names it."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def shell_command(program=None, *args):
    """The command line that starts a program as a shell does. On Windows
    that is through cmd, which then shares its console with the program: a
    program alone on its console has a window of its own, and waits for a
    key before the window closes."""
    if not WINDOWS:
        return command(program, *args)
    return [*RUNNER, "cmd", "/c", windows_path(program or BINARY), *args]


# Mazovia bytes of the Polish letters, for reading logs.
_POLISH = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"
_MAZOVIA = bytes([134, 141, 145, 146, 164, 162, 158, 166, 167,
                  143, 149, 144, 156, 165, 163, 152, 160, 161])
TO_MAZOVIA = {ord(c): b for c, b in zip(_POLISH, _MAZOVIA)}
FROM_MAZOVIA = {b: c for c, b in zip(_POLISH, _MAZOVIA)}

ANSI = re.compile(rb"\x1b\[[0-9;?]*[A-Za-z]|\x01|\x02")


def mazovia(text):
    """The Mazovia bytes of a text of ASCII and Polish letters."""
    out = bytearray()
    for ch in text:
        out.append(TO_MAZOVIA[ord(ch)] if ord(ch) in TO_MAZOVIA else ord(ch))
    return bytes(out)


# A log, as the program writes it: each line Mazovia bytes, ended by CR LF.
LOG_LINE_END = b"\r\n"


def log_bytes(*lines):
    """The bytes of a log of these lines (each in Mazovia bytes)."""
    return b"".join(line + LOG_LINE_END for line in lines)


def log_lines(data):
    """A log's lines without their ends; the last item is what follows the
    last line end (b"" after a whole line)."""
    return data.split(LOG_LINE_END)


def from_mazovia(data):
    """The text of Mazovia bytes: the code page of the PC with the Polish
    letters in place of some of its own."""
    return "".join(FROM_MAZOVIA.get(b) or bytes([b]).decode("cp437") for b in data)


# Wine's console under a pseudo-terminal draws what the program writes in
# its own way: it hides the cursor around every write, ends a line with
# CR CR LF, clears the screen line by line, and resets the colour with
# ESC [ m. Written back as the POSIX program writes the same things, the
# screen can be checked by the same tests.
_WINE_CLEAR = re.compile(rb"(?:(?:\x1b\[K\r\n)+\x1b\[K\x1b\[H)+")
# The console window's title, which wine's console sets on the terminal.
WINE_TITLE = re.compile(rb"\x1b\]0;([^\x07]*)\x07")


def from_wine_console(raw):
    out = WINE_TITLE.sub(b"", raw)
    out = out.replace(b"\x1b[?25l", b"").replace(b"\x1b[?25h", b"")
    out = out.replace(b"\r\r\n", b"\r\n")
    out = _WINE_CLEAR.sub(b"\x1b[H\x1b[2J", out)
    return out.replace(b"\x1b[m", b"\x1b[0m")


# Readline asks the terminal to mark pastes while it reads a line, and turns
# the mode off after it, back at the start of the screen line: codes that
# draw nothing, taken out so that the screen can be compared as drawn.
_PASTE_MODE = re.compile(rb"\x1b\[\?2004h|\x1b\[\?2004l\r?")


_PROMPT = re.compile(rb"TY> (?!\rTY> )")


def from_terminal(raw):
    return _PASTE_MODE.sub(b"", raw)


def plain(output):
    """Screen output without colour and cursor sequences, as text."""
    return ANSI.sub(b"", output).decode("utf-8", "replace").replace("\r\n", "\n")


def screen_rows(raw, rows=24, cols=200):
    """The rows a terminal of that size shows after the bytes `raw`, as
    pyte plays them, without the spaces at their ends."""
    import pyte
    screen = pyte.Screen(cols, rows)
    pyte.ByteStream(screen).feed(raw)
    return [row.rstrip() for row in screen.display]


def made_locales(*names):
    """A folder (for LOCPATH) with the locales named, such as pl_PL.UTF-8,
    made here from the system's sources (Debian's locales); None when they
    cannot be made. The caller removes it."""
    if shutil.which("localedef") is None:
        return None
    folder = tempfile.mkdtemp(prefix="trelomat-locale-")
    for name in names:
        source, charmap = name.split(".")
        made = subprocess.run(["localedef", "-i", source, "-f", charmap,
                               os.path.join(folder, name)], capture_output=True)
        if made.returncode not in (0, 1) or not os.path.isdir(os.path.join(folder, name)):
            shutil.rmtree(folder, ignore_errors=True)
            return None
    return folder


# A Polish locale that no machine has, whichever locales it has installed:
# glibc knows no Polish of territory ZZ, and the names it falls back to
# ("pl.UTF-8", "pl") are no locales either. LOCPATH cannot make a locale
# missing, since glibc searches /usr/lib/locale after it.
MISSING_POLISH_LOCALE = "pl_ZZ.UTF-8"


def base_env(**extra):
    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": os.environ.get("HOME", "/tmp"),
        "TERM": "xterm-256color",
        "LANG": "C.UTF-8",
        "INPUTRC": "/dev/null",
    }
    for key in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
        if key in os.environ:
            env[key] = os.environ[key]
    env.update(extra)
    return {k: v for k, v in env.items() if v is not None}


def _control_the_terminal():
    """Makes the terminal on the first standard stream that is one the
    program's own, as a login makes it."""
    for fd in (0, 1, 2):
        if os.isatty(fd):
            fcntl.ioctl(fd, termios.TIOCSCTTY, 0)
            return


def _start_at_the_terminal(held_signals):
    _control_the_terminal()
    signal.pthread_sigmask(signal.SIG_BLOCK, held_signals)


class Terminal:
    """A program on the slave side of a pseudo-terminal that it controls: the
    one way the tests and scripts start a program at a terminal."""

    def __init__(self, cwd, env=None, rows=24, cols=200, piped=None, args=None, stdout=None,
                 stderr=None, keys_read_only=False, stdin=None, held_signals=()):
        """With `piped`, the input is those bytes through a pipe instead, and
        with `stdin` that file descriptor;
        `args` is another command line to run; `stdout` and `stderr`, when
        given, are where standard output and standard error go instead of
        the terminal. With `keys_read_only`, standard input is the terminal
        opened for reading only, as `< /dev/tty` in a shell opens it.
        `held_signals` start blocked in the program, as if they were late."""
        self.master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))
        keys = slave
        if keys_read_only:
            keys = os.open(os.ttyname(slave), os.O_RDONLY | os.O_NOCTTY)
        self.proc = subprocess.Popen(
            args or shell_command(),
            stdin=stdin if stdin is not None else keys if piped is None else subprocess.PIPE,
            stdout=slave if stdout is None else stdout,
            stderr=slave if stderr is None else stderr, cwd=cwd, env=env or base_env(),
            start_new_session=True, preexec_fn=lambda: _start_at_the_terminal(held_signals))
        if keys != slave:
            os.close(keys)
        os.close(slave)
        if piped is not None:
            self.proc.stdin.write(piped)
            self.proc.stdin.close()
        self.raw = b""
        self.output = b""

    def pump(self, timeout):
        """Adds to `output` what the program writes within `timeout` seconds;
        False when nothing came, or the program has gone."""
        ready, _, _ = select.select([self.master], [], [], timeout)
        if not ready:
            return False
        try:
            data = os.read(self.master, 65536)
        except OSError:  # EIO once the program has gone
            return False
        self.raw += data
        self.output = from_wine_console(self.raw) if WINDOWS else from_terminal(self.raw)
        return bool(data)

    def wait_until(self, done, what, timeout=PATIENCE):
        """Reads the output until done() holds, which it may tell from the
        output or from the terminal; fails, saying `what` did not happen,
        when the time is up or the program ends first."""
        deadline = time.monotonic() + timeout
        while not done():
            left = deadline - time.monotonic()
            if left <= 0 or (not self.pump(min(left, 0.05)) and self.proc.poll() is not None):
                raise AssertionError(f"{what}: {self.output[-600:]!r}")

    def expect(self, pattern, timeout=PATIENCE):
        """Waits until the output so far matches; returns the match."""
        if isinstance(pattern, str):
            pattern = pattern.encode()
        regex = re.compile(re.escape(pattern) if isinstance(pattern, bytes) else pattern)
        self.wait_until(lambda: regex.search(self.output), f"never saw {pattern!r}", timeout)
        return regex.search(self.output)

    def prompts(self):
        # A prompt that the line editor draws again over itself, back at the
        # start of the screen line, is one prompt (libedit draws its line
        # from the start).
        return len(_PROMPT.findall(self.output))

    def wait_prompt(self, count):
        """Waits for the count-th "TY> " on the screen, and for the terminal
        to have left its line mode, where it would edit keys itself."""
        self.wait_until(lambda: self.prompts() >= count, f"prompt {count} never came")
        self.wait_until(self.takes_keys_one_by_one, "the terminal stayed in line mode")

    def takes_keys_one_by_one(self):
        return not termios.tcgetattr(self.master)[3] & termios.ICANON

    def send(self, data):
        if isinstance(data, str):
            data = data.encode()
        os.write(self.master, data)

    def type_slowly(self, text, pause=0.002):
        for ch in text:
            self.send(ch)
            time.sleep(pause)

    def wait_exit(self, timeout=PATIENCE):
        deadline = time.monotonic() + timeout
        while self.proc.poll() is None and time.monotonic() < deadline:
            self.pump(0.1)
        # Wine's console draws the last of the program's output after the
        # program has gone: its output ends when the console lets go of the
        # terminal.
        while self.pump(PATIENCE if WINDOWS else 0.05):
            pass
        if self.proc.poll() is None:
            self.proc.kill()
            raise AssertionError(f"program did not end: {self.output[-400:]!r}")
        os.close(self.master)
        return self.proc.returncode


def text_lines(data):
    """Text that a program wrote to a pipe or a file, with LF line ends. A
    Windows program ends every line in CR LF there, as Windows' text files
    do, and a bare LF is a fault."""
    if not WINDOWS:
        return data
    if re.search(rb"(?<!\r)\n", data):
        raise AssertionError(f"a line without its CR in Windows text: {data[-200:]!r}")
    return data.replace(b"\r\n", b"\n")


def run_piped(cwd, input_bytes, env=None, timeout=PATIENCE, args=None, **kwargs):
    """The conversation program, or the command line `args`, with its input
    from a pipe and its output into pipes, as text (text_lines)."""
    r = subprocess.run(args or command(), input=input_bytes, cwd=cwd, env=env or base_env(),
                       capture_output=True, timeout=timeout, **kwargs)
    r.stdout, r.stderr = text_lines(r.stdout), text_lines(r.stderr)
    return r


class ScratchDirTest(unittest.TestCase):
    """Each test gets an empty current directory of its own."""

    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="trelomat-e2e-")

    def tearDown(self):
        for root, dirs, _ in os.walk(self.dir):
            for d in dirs:
                os.chmod(os.path.join(root, d), 0o755)
        shutil.rmtree(self.dir, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.dir, name)

    def forget_logs(self):
        """Removes the logs of earlier runs, so that the next is bajdak.001."""
        for name in os.listdir(self.dir):
            if name.startswith("bajdak."):
                os.remove(self.path(name))

    def log(self, name="bajdak.001"):
        with open(self.path(name), "rb") as f:
            return f.read()

    def log_lines(self, name="bajdak.001"):
        return log_lines(self.log(name))

    def wait_for_log(self, holds, what, name="bajdak.001"):
        """Waits until the log on disk holds(its bytes), as the program
        writes it while it waits for more."""
        deadline = time.monotonic() + PATIENCE
        while not (os.path.exists(self.path(name)) and holds(self.log(name))):
            if time.monotonic() > deadline:
                raise AssertionError(what)
            time.sleep(0.01)

    def as_nobody(self, program):
        """What runs `program` as nobody (65534), an ordinary user: root
        reads and writes anywhere. It runs from a copy that anyone may run,
        wherever the build is."""
        folder = tempfile.mkdtemp(prefix="trelomat-program-")
        self.addCleanup(shutil.rmtree, folder)
        os.chmod(folder, 0o755)
        return {"args": [shutil.copy(program, folder)], "user": NOBODY, "group": NOBODY,
                "extra_groups": []}

    def terminal(self, **env):
        return Terminal(self.dir, base_env(**env))

    def converse(self, lines, **env):
        """Types each line after its prompt; returns the ended terminal."""
        t = self.terminal(**env)
        for i, line in enumerate(lines, start=1):
            t.wait_prompt(i)
            t.send(line + "\r")
        t.returncode = t.wait_exit()
        return t


class PolishLocaleTest(ScratchDirTest):
    """A ScratchDirTest whose class has Polish locales of its own (LOCPATH
    self.locales), made from the system's sources; skipped where none can
    be made."""

    LOCALES = ("pl_PL.UTF-8",)

    @classmethod
    def setUpClass(cls):
        cls.locales = made_locales(*cls.LOCALES)
        if cls.locales is None:
            raise unittest.SkipTest("no Polish locale can be made here (localedef)")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.locales, ignore_errors=True)

    def polish_env(self, **extra):
        return base_env(LANG="pl_PL.UTF-8", LOCPATH=self.locales, **extra)


__all__ = ["Terminal", "ScratchDirTest", "PolishLocaleTest", "run_piped", "mazovia", "from_mazovia", "plain",
           "screen_rows",
           "LOG_LINE_END", "log_bytes", "log_lines",
           "base_env", "made_locales", "MISSING_POLISH_LOCALE", "text_lines", "signal", "command", "shell_command", "windows_path", "PROGRAM",
           "WINDOWS", "LINE_EDITOR", "PATIENCE"]
