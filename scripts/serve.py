#!/usr/bin/env python3
"""Serves a folder of static files on 127.0.0.1, as scripts/web does the page.

    scripts/serve.py [--quiet] FOLDER [PORT]

PORT is 8000 unless given; 0 takes any free one. The address is printed
once the server listens, and only then; a port that is not a number, or
one that another program holds, gets one line saying what to do.

Every answer carries the headers a host of the page should send: the
page's Content-Security-Policy (from the folder's index.html) with
frame-ancestors 'none', which only a header can say, nosniff, and
Cache-Control: no-cache with an ETag, so that the browser asks each time
and a file it holds already is answered with 304 and not sent again.
"""
import errno
import functools
import html.parser
import http.server
import os
import sys


class PolicyOfPage(html.parser.HTMLParser):
    """The Content-Security-Policy of a page's meta element."""

    def __init__(self):
        super().__init__()
        self.policy = None

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "meta" and (a.get("http-equiv") or "").lower() == "content-security-policy":
            self.policy = a.get("content")


def policy_of(folder):
    """The folder's page's policy with frame-ancestors 'none', or None."""
    try:
        with open(os.path.join(folder, "index.html"), encoding="utf-8") as f:
            parser = PolicyOfPage()
            parser.feed(f.read())
    except OSError:
        return None
    if parser.policy is None:
        return None
    return parser.policy.rstrip("; ") + "; frame-ancestors 'none'"


class Handler(http.server.SimpleHTTPRequestHandler):
    """Files by their ETag (their time to the nanosecond and size): a file
    written again within the second, which Last-Modified cannot tell from
    the old one, is sent whole."""
    quiet = False
    policy = None
    protocol_version = "HTTP/1.1"

    def send_head(self):
        if "If-Modified-Since" in self.headers:
            del self.headers["If-Modified-Since"]
        self.etag = None
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        try:
            st = os.stat(path)
        except OSError:
            return super().send_head()
        self.etag = f'"{st.st_mtime_ns:x}-{st.st_size:x}"'
        if self.etag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.end_headers()
            return None
        return super().send_head()

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        if getattr(self, "etag", None) is not None:
            self.send_header("ETag", self.etag)
        if self.policy is not None:
            self.send_header("Content-Security-Policy", self.policy)
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that closes a connection while a file goes out (a tab
        # closed, a download given up) is no fault of the server's.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def port_of(text):
    if not text.isascii() or not text.isdigit() or int(text) > 65535:
        sys.exit(f"The port must be a number from 1 to 65535, not {text!r}: "
                 "scripts/web 8080, for one.")
    return int(text)


def main(args):
    quiet = args[:1] == ["--quiet"]
    if quiet:
        args = args[1:]
    if not 1 <= len(args) <= 2:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    folder = args[0]
    port = port_of(args[1] if len(args) == 2 else "8000")
    Handler.quiet = quiet
    Handler.policy = policy_of(folder)
    handler = functools.partial(Handler, directory=folder)
    try:
        server = Server(("127.0.0.1", port), handler)
    except OSError as e:
        if e.errno == errno.EADDRINUSE:
            sys.exit(f"Port {port} is in use by another program: stop it, "
                     f"or give another port, as in scripts/web {port + 1 if port < 65535 else 8080}.")
        if e.errno == errno.EACCES:
            sys.exit(f"Port {port} needs root here: give one above 1023, as in scripts/web 8080.")
        sys.exit(f"Cannot listen on 127.0.0.1 port {port}: {e.strerror}.")
    with server:
        print(f"The page: http://127.0.0.1:{server.server_port}/  (Ctrl+C stops the server)",
              flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main(sys.argv[1:])
