"""HTTP server on 127.0.0.1 for the network tests.

Prints its port on the first line, then serves until its standard input closes.
With a folder as its argument it also serves the files in it:
  /ok              200, a short text
  /missing         404
  /slow?s=N        200 after N seconds
  /bytes/N         200, N bytes (byte i is i % 251), with Content-Length
  /chunked/N       the same bytes, chunked, without Content-Length
  /cut/N           announces N bytes, sends a quarter of them and closes
  /trickle/N?bytes=B&every=S  announces N bytes, sends B of them every S seconds
  /page            200, a small HTML page
  /status/N        answers with status N
  /files/NAME      the file NAME of the folder, or 404
"""
import os
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlparse


def pattern(n):
    return bytes(i % 251 for i in range(n))


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send(self, status, body, content_type="application/octet-stream"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        url = urlparse(self.path)
        parts = url.path.strip("/").split("/")
        if url.path == "/ok":
            self.send(200, b"hello from loopback", "text/plain")
        elif url.path == "/missing":
            self.send(404, b"no such page", "text/plain")
        elif url.path == "/slow":
            time.sleep(float(parse_qs(url.query).get("s", ["5"])[0]))
            self.send(200, b"late", "text/plain")
        elif url.path == "/page":
            self.send(200, b"<html><body><h1>Remote</h1><p>page &amp; text</p></body></html>", "text/html")
        elif parts[0] == "status":
            self.send(int(parts[1]), b"status page", "text/plain")
        elif parts[0] == "files" and ROOT:
            path = os.path.realpath(os.path.join(ROOT, *parts[1:]))
            if path.startswith(ROOT + os.sep) and os.path.isfile(path):
                with open(path, "rb") as f:
                    self.send(200, f.read())
            else:
                self.send(404, b"no such file", "text/plain")
        elif parts[0] == "bytes":
            self.send(200, pattern(int(parts[1])))
        elif parts[0] == "chunked":
            body = pattern(int(parts[1]))
            self.send_response(200)
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            for i in range(0, len(body), 4096):
                chunk = body[i:i + 4096]
                self.wfile.write(b"%x\r\n%s\r\n" % (len(chunk), chunk))
            self.wfile.write(b"0\r\n\r\n")
        elif parts[0] == "trickle":
            n = int(parts[1])
            query = parse_qs(url.query)
            step = int(query.get("bytes", ["60"])[0])
            every = float(query.get("every", ["1"])[0])
            self.send_response(200)
            self.send_header("Content-Length", str(n))
            self.end_headers()
            body = pattern(n)
            try:
                for i in range(0, n, step):
                    self.wfile.write(body[i:i + step])
                    self.wfile.flush()
                    time.sleep(every)
            except OSError:
                pass  # the client gave up
            self.close_connection = True
        elif parts[0] == "cut":
            n = int(parts[1])
            self.send_response(200)
            self.send_header("Content-Length", str(n))
            self.end_headers()
            self.wfile.write(pattern(n // 4))
            self.wfile.flush()
            self.close_connection = True
        else:
            self.send(404, b"unknown", "text/plain")


ROOT = os.path.realpath(sys.argv[1]) if len(sys.argv) > 1 else ""


def main():
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)

    def watch_parent():
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=watch_parent, daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
