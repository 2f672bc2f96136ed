#!/usr/bin/env python3
"""Serves a folder of static files on 127.0.0.1, as scripts/web does the page.

    scripts/serve.py [--quiet] FOLDER [PORT]

PORT is 8000 unless given; 0 takes any free one. The address is printed
once the server listens, and only then; a port that is not a number, or
one that another program holds, gets one line saying what to do.
"""
import errno
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    """Every answer whole and never kept by the browser: a file written again
    within the second would otherwise pass for unchanged."""
    quiet = False

    def send_head(self):
        if "If-Modified-Since" in self.headers:
            del self.headers["If-Modified-Since"]
        return super().send_head()

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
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
