#!/usr/bin/env python3
"""Serves a folder of static files on 127.0.0.1, as scripts/web does the page.

    scripts/serve.py [--quiet] FOLDER [PORT]

PORT is 8000 unless given; 0 takes any free one. The address is printed
once the server listens, and only then; a port that is not a number, or
one that another program holds, gets one line saying what to do.

Every answer carries the headers that a host of the page should send,
listed in web/_headers: the page's Content-Security-Policy (from the
folder's index.html) with frame-ancestors 'none', which only a header can
say, and the rest of the list. Cache-Control: no-cache with an ETag has
the browser ask each time, and a file it holds already is answered with
304 and not sent again. Text and WebAssembly go compressed, with brotli
where the browser takes it and Python has the brotli module (Debian's
python3-brotli), otherwise with gzip. A missing file gets the Polish page
web/404.html. No folder is listed, and the Server header names no version.
"""
import errno
import functools
import gzip
import html.parser
import http.server
import io
import mimetypes
import os
import sys
import threading

try:
    import brotli
except ImportError:
    brotli = None

WEB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web")
HEADERS = os.path.join(WEB, "_headers")
NOT_FOUND = os.path.join(WEB, "404.html")

# What is worth compressing; images come compressed already.
COMPRESSED_TYPES = {"text/html", "text/css", "text/javascript", "text/plain", "application/javascript",
                    "application/json", "application/manifest+json", "application/wasm", "image/svg+xml"}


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
    """The policy of the folder's page, or None."""
    try:
        with open(os.path.join(folder, "index.html"), encoding="utf-8") as f:
            parser = PolicyOfPage()
            parser.feed(f.read())
    except OSError:
        return None
    return None if parser.policy is None else parser.policy.rstrip("; ")


def host_headers(folder, listing=HEADERS):
    """The headers of the list, in order, as (name, value), with the page's
    policy put in; without a page policy, no Content-Security-Policy."""
    policy = policy_of(folder)
    headers = []
    with open(listing, encoding="utf-8") as f:
        for line in f:
            if not line[:1].isspace() or ":" not in line:
                continue  # a comment, a blank line, or the paths the list is for
            name, value = (part.strip() for part in line.split(":", 1))
            if "PAGE_POLICY" in value:
                if policy is None:
                    continue
                value = value.replace("PAGE_POLICY", policy)
            headers.append((name, value))
    return headers


def encoding_for(accepted):
    """br, gzip or None, by an Accept-Encoding header."""
    taken = set()
    for item in accepted.split(","):
        name, _, params = item.strip().partition(";")
        q = params.strip().removeprefix("q=")
        if name and not (params and q.replace(".", "").strip("0") == ""):
            taken.add(name.strip().lower())
    if brotli is not None and "br" in taken:
        return "br"
    if "gzip" in taken:
        return "gzip"
    return None


def etag_of(st, encoding):
    return f'"{st.st_mtime_ns:x}-{st.st_size:x}{"-" + encoding if encoding else ""}"'


def compress(data, encoding):
    if encoding == "br":
        return brotli.compress(data, quality=11)
    return gzip.compress(data, compresslevel=9, mtime=0)


class Handler(http.server.SimpleHTTPRequestHandler):
    """Files by their ETag (their time to the nanosecond, size and encoding):
    a file written again within the second, which Last-Modified cannot tell
    from the old one, is sent whole."""
    quiet = False
    headers_of_host = []
    protocol_version = "HTTP/1.1"
    # The headers and the body go in two writes: with Nagle's algorithm the
    # body's last piece would wait for the browser's delayed ACK (40 ms).
    disable_nagle_algorithm = True
    compressed = {}  # (path, encoding) -> (etag, bytes), shared by the threads
    compressing = threading.Lock()

    def version_string(self):
        return "TRELOMAT"

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].split("#", 1)[0].endswith("/"):
                return super().send_head()  # the folder's address with its slash
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return self.send_file(NOT_FOUND, 404, "text/html; charset=utf-8")
        return self.send_file(path, 200, self.guess_type(path))

    def send_file(self, path, status, ctype):
        st = os.stat(path)
        base = ctype.split(";")[0]
        encoding = encoding_for(self.headers.get("Accept-Encoding", "")) if base in COMPRESSED_TYPES else None
        etag = etag_of(st, encoding)
        if status == 200 and etag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.send_validators(etag, base)
            self.end_headers()
            return None
        body = self.body_of(path, etag, encoding)
        self.send_response(status)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(body)))
        if encoding is not None:
            self.send_header("Content-Encoding", encoding)
        self.send_validators(etag, base)
        for name, value in self.headers_of_host:
            if name.lower() != "cache-control":
                self.send_header(name, value)
        self.end_headers()
        return io.BytesIO(body)

    def send_validators(self, etag, base):
        """What a 304 carries as well: the rest of the headers the browser
        keeps from the answer it holds."""
        self.send_header("ETag", etag)
        if base in COMPRESSED_TYPES:
            self.send_header("Vary", "Accept-Encoding")
        for name, value in self.headers_of_host:
            if name.lower() == "cache-control":
                self.send_header(name, value)

    @classmethod
    def body_of(cls, path, etag, encoding):
        with open(path, "rb") as f:
            data = f.read()
        if encoding is None:
            return data
        key = (os.path.abspath(path), encoding)
        with cls.compressing:
            kept = cls.compressed.get(key)
            if kept is None or kept[0] != etag:
                kept = (etag, compress(data, encoding))
                cls.compressed[key] = kept
            return kept[1]

    @classmethod
    def compress_ahead(cls, folder):
        """The folder's files compressed before the first browser asks, so
        that none waits for brotli's slow best."""
        for name in os.listdir(folder) if os.path.isdir(folder) else []:
            path = os.path.join(folder, name)
            if os.path.isfile(path) and mimetypes.guess_type(path)[0] in COMPRESSED_TYPES:
                encoding = "br" if brotli is not None else "gzip"
                cls.body_of(path, etag_of(os.stat(path), encoding), encoding)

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
    Handler.headers_of_host = host_headers(folder)
    Handler.compress_ahead(folder)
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
