"""Runs a test program with a console of its own: standard input and output
on a pseudo-terminal of a set width, which wine's console then uses, and
standard error passed through, so that the program's report stays off the
screen it tests. Usage: in_console.py COLUMNS COMMAND..."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from harness import Terminal  # noqa: E402


def main():
    columns, command = int(sys.argv[1]), sys.argv[2:]
    env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8")
    # Whatever the console draws is read, so that it never waits, and left
    # unlooked at.
    terminal = Terminal(os.getcwd(), env, rows=40, cols=columns, args=command, stderr=sys.stderr)
    return terminal.wait_exit()


if __name__ == "__main__":
    sys.exit(main())
