"""Serves the site on ADDRESS:PORT with the types a browser needs for it.

    python3 serve.py SITE PORT ADDRESS
"""
import functools
import http.server
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".jsonl": "application/x-ndjson",
}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        # Always asked again, so a new build shows at once; the browser's copy
        # still answers "not modified" cheaply.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    site, port, address = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    handler = functools.partial(SiteHandler, directory=site)
    with http.server.ThreadingHTTPServer((address, port), handler) as server:
        print(f"Glimmora at http://{'127.0.0.1' if address == '0.0.0.0' else address}:{port}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
