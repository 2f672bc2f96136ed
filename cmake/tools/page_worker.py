#!/usr/bin/env python3
"""Writes the page's service worker into FOLDER, from TEMPLATE: web's
service_worker.js, or the build's minified copy of it.

    page_worker.py TEMPLATE FOLDER

The worker keeps what the page loads, every file of the folder (index.html
as the folder's own address, ./, under which the page is first loaded)
but what the page itself never asks for: the large icons, which a browser
fetches once, online, when the page is installed, the licences, and what
is for the host (its headers and its page for a missing file). Its cache
is named after the names and content of what it keeps: a build that
changes any of it gives a new worker, which the browser takes in place of
the old. The build runs this once the folder is complete.
"""
import fnmatch
import hashlib
import json
import os
import sys

WORKER = "service_worker.js"
PAGE = "index.html"
NOT_KEPT = ["icon-*512.png", "*-LICENSE.txt", "_headers", "404.html"]


def kept(folder, name):
    return (name != WORKER and os.path.isfile(os.path.join(folder, name))
            and not any(fnmatch.fnmatch(name, pattern) for pattern in NOT_KEPT))


def main(template, folder):
    files = sorted(f for f in os.listdir(folder) if kept(folder, f))
    digest = hashlib.sha256()
    for name in files:
        with open(os.path.join(folder, name), "rb") as f:
            digest.update(name.encode() + b"\0" + hashlib.sha256(f.read()).digest())
    with open(template, encoding="utf-8") as f:
        worker = f.read()
    worker = (worker.replace("@VERSION@", digest.hexdigest()[:16])
              .replace('["@FILES@"]', json.dumps(["./"] + [f for f in files if f != PAGE])))
    with open(os.path.join(folder, WORKER), "w", encoding="utf-8") as f:
        f.write(worker)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[3].strip())
    main(sys.argv[1], sys.argv[2])
