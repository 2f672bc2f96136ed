#!/usr/bin/env python3
"""Writes FOLDER/_headers: the headers that a host of the page sends, from
the list in web/_headers, with the page's Content-Security-Policy (that
of FOLDER/index.html) put in, as scripts/serve.py sends them. Netlify and
Cloudflare Pages read the file as it is; for another host it says what to
configure.

    page_headers.py FOLDER
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import serve  # noqa: E402


def main(folder):
    with open(os.path.join(folder, "_headers"), "w", encoding="utf-8") as f:
        f.write("# The headers that a host of this page sends with every file.\n/*\n")
        for name, value in serve.host_headers(folder):
            f.write(f"  {name}: {value}\n")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1].strip())
    main(sys.argv[1])
