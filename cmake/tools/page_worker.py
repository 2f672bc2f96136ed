#!/usr/bin/env python3
"""Writes the page's service worker into FOLDER, from the one in web/.

    page_worker.py TEMPLATE FOLDER

The worker keeps every other file of the folder (index.html as the
folder's own address, ./, under which the page is first loaded) but what
is for the host, not the page (its headers and its page for a missing
file), and its
cache is named after their names and content: a build that changes any
file gives a new worker, which the browser takes in place of the old. The
build runs this once the folder is complete.
"""
import hashlib
import json
import os
import sys

WORKER = "service_worker.js"
PAGE = "index.html"
FOR_THE_HOST = {"_headers", "404.html"}


def main(template, folder):
    files = sorted(f for f in os.listdir(folder)
                   if f != WORKER and f not in FOR_THE_HOST and os.path.isfile(os.path.join(folder, f)))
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
        sys.exit(__doc__.strip().splitlines()[2].strip())
    main(sys.argv[1], sys.argv[2])
