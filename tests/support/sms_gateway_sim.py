#!/usr/bin/python3
"""An SMS gateway for the tests: answers the gateways' requests from recorded replies.

Listens on 127.0.0.1 on two free ports, one with TLS (a certificate made for
this run) and one plain, and prints them as one JSON line on standard output:
  {"tls": <port>, "plain": <port>, "ca": "<certificate file>"}

Every request is appended to <dir>/requests.jsonl as one JSON object: port
("tls" or "plain"), method, path, query (as sent), params (the decoded query
or form pairs, in order), body (text), auth (the Basic user:password).

The reply comes from the fixture file (--fixtures, JSON): for the request's
path an object of cases, each {"status": <code>, "body": <text>}; the case is
the first word of the message text ("message", "msg" or the JSON "userData")
in lower case when the path has a case of that name, else "ok". A case with
"delay" (seconds) answers that late (for time-outs).
Runs until standard input closes or the process is ended.
"""

import argparse
import base64
import json
import os
import ssl
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from test_certificate import make_certificate


def handler_for(name, folder, fixtures, lock):
    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def answer(self):
            url = urllib.parse.urlsplit(self.path)
            length = int(self.headers.get("Content-Length") or 0)
            body = self.rfile.read(length).decode("utf-8", "replace") if length else ""
            params = urllib.parse.parse_qsl(url.query, keep_blank_values=True)
            auth = self.headers.get("Authorization") or ""
            user = ""
            if auth.startswith("Basic "):
                user = base64.b64decode(auth[6:]).decode("utf-8", "replace")
            text = ""
            for key, value in params:
                if key in ("message", "msg"):
                    text = value
            if body:
                try:
                    text = json.loads(body).get("userData", text)
                except ValueError:
                    pass
            record = {"port": name, "method": self.command, "path": url.path, "query": url.query,
                      "params": params, "body": body, "auth": user}
            with lock:
                with open(os.path.join(folder, "requests.jsonl"), "a", encoding="utf-8") as log:
                    log.write(json.dumps(record) + "\n")
            cases = fixtures.get(url.path, {})
            word = (text.split() or [""])[0].lower()
            case = cases.get(word) or cases.get("ok") or {"status": 404, "body": "unknown path"}
            if case.get("delay"):
                time.sleep(case["delay"])
            data = case.get("body", "").encode("utf-8")
            try:
                self.send_response(case.get("status", 200))
                self.send_header("Content-Type", case.get("type", "text/plain; charset=utf-8"))
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data)
            except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
                pass

        do_GET = answer
        do_POST = answer

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--fixtures", required=True)
    args = parser.parse_args()
    with open(args.fixtures, encoding="utf-8") as f:
        fixtures = json.load(f)
    lock = threading.Lock()
    cert, key = make_certificate(args.dir)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.minimum_version = ssl.TLSVersion.TLSv1_2
    context.load_cert_chain(cert, key)
    tls = ThreadingHTTPServer(("127.0.0.1", 0), handler_for("tls", args.dir, fixtures, lock))
    tls.daemon_threads = True
    tls.socket = context.wrap_socket(tls.socket, server_side=True)
    plain = ThreadingHTTPServer(("127.0.0.1", 0), handler_for("plain", args.dir, fixtures, lock))
    plain.daemon_threads = True
    for server in (tls, plain):
        threading.Thread(target=server.serve_forever, daemon=True).start()
    print(json.dumps({"tls": tls.server_address[1], "plain": plain.server_address[1], "ca": cert}), flush=True)
    sys.stdin.read()


if __name__ == "__main__":
    main()
