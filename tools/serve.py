"""usage: serve.py FOLDER PORT [ADDRESS]

Serves one folder and prints where to find it. Port 0 takes any that is free."""

import http.server
import subprocess
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args):
        super().__init__(*args, directory=sys.argv[1])

    def end_headers(self):
        # A phone must not mix the files of two builds.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        pass


def own_addresses():
    listed = subprocess.run(["hostname", "-I"], capture_output=True, text=True).stdout.split()
    return [address for address in listed if ":" not in address] or ["127.0.0.1"]


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    only = sys.argv[3:]
    try:
        server = http.server.ThreadingHTTPServer((only[0] if only else "", int(sys.argv[2])), Handler)
    except (OSError, OverflowError, ValueError) as error:
        sys.exit(f"Cannot serve on port {sys.argv[2]}: {error}")
    links = " or ".join(f"http://{address}:{server.server_port}/" for address in only or own_addresses())
    print(f"Open {links} on a phone in the same network. Ctrl+C stops serving.", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


main()
