"""Runs a test program with a console of its own: standard input and output
on a pseudo-terminal of a set width, which wine's console then uses, and
standard error passed through, so that the program's report stays off the
screen it tests. Usage: in_console.py COLUMNS COMMAND..."""

import fcntl
import os
import select
import struct
import subprocess
import sys
import termios


def main():
    columns, command = int(sys.argv[1]), sys.argv[2:]
    master, slave = os.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 40, columns, 0, 0))
    env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8")
    proc = subprocess.Popen(command, stdin=slave, stdout=slave, stderr=sys.stderr, env=env,
                            start_new_session=True,
                            preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
    os.close(slave)
    # Whatever the console draws is read and dropped, so that it never waits.
    while True:
        ready, _, _ = select.select([master], [], [], 0.2)
        if ready:
            try:
                if not os.read(master, 65536):
                    break
            except OSError:
                break
        elif proc.poll() is not None:
            break
    return proc.wait(timeout=60)


if __name__ == "__main__":
    sys.exit(main())
