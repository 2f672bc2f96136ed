"""Where the install rules put the programs and their documents, and what
the package tests share."""

import os
import subprocess

PROGRAMS = ["usr/games/trelomat", "usr/games/trelomat-log"]
DOCS = ["usr/share/doc/trelomat/changelog.gz", "usr/share/doc/trelomat/copyright",
        "usr/share/man/man6/trelomat-log.6.gz", "usr/share/man/man6/trelomat.6.gz",
        "usr/share/man/pl/man6/trelomat-log.6.gz", "usr/share/man/pl/man6/trelomat.6.gz"]


def run(*args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, check=True, timeout=300, **kwargs)


def files_under(root):
    found = []
    for d, _, names in os.walk(root):
        found += [os.path.relpath(os.path.join(d, n), root) for n in names]
    return sorted(found)


def converse(program, cwd):
    """One farewell through a pipe, as a user's script would run it."""
    return subprocess.run([program], input="spadam\n".encode(), capture_output=True, cwd=cwd,
                          env={"PATH": "/usr/bin:/bin", "LANG": "C.UTF-8"}, timeout=60)
