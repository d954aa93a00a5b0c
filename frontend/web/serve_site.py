#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 with the headers the browser program needs: cross-origin
isolation, without which a page gets no shared memory and so no threads.

usage: serve_site.py FOLDER [PORT]   (port 0 picks a free one; the address is printed)
"""
import argparse
import functools
import http.server
import os


class IsolatedHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".vx": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
    }

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser(
        description="Serves FOLDER on 127.0.0.1 with cross-origin isolation.")
    parser.add_argument("folder", help="the site's folder")
    parser.add_argument("port", nargs="?", type=int, default=8000,
                        help="the port (default 8000; 0 picks a free one)")
    args = parser.parse_args()
    # A mistyped option must not end up served as an empty site.
    if not os.path.isdir(args.folder):
        parser.error(f"{args.folder} is not a folder")
    handler = functools.partial(IsolatedHandler, directory=args.folder)
    port = args.port
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
