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
"delay" (seconds) answers that late (for time-outs); a case with "times"
answers only that many times, the path's "ok" case after it.

With --handshake-delay SECONDS a third port, "slowtls", waits that long before
it answers the TLS handshake (a connection that is slow to stand).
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


def handler_for(name, folder, fixtures, lock, served):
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
            with lock:
                key = (url.path, word)
                served[key] = served.get(key, 0) + 1
                if word in cases and served[key] > cases[word].get("times", served[key]):
                    word = "ok"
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


class SlowHandshakeServer(ThreadingHTTPServer):
    """Accepts without a handshake and makes it, late, on the request's thread."""

    handshake_delay = 0.0

    def finish_request(self, request, client_address):
        time.sleep(self.handshake_delay)
        try:
            request.do_handshake()
        except (OSError, ssl.SSLError):
            return
        super().finish_request(request, client_address)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--fixtures", required=True)
    parser.add_argument("--handshake-delay", type=float, default=0.0)
    args = parser.parse_args()
    with open(args.fixtures, encoding="utf-8") as f:
        fixtures = json.load(f)
    lock = threading.Lock()
    served = {}
    cert, key = make_certificate(args.dir)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.minimum_version = ssl.TLSVersion.TLSv1_2
    context.load_cert_chain(cert, key)
    tls = ThreadingHTTPServer(("127.0.0.1", 0), handler_for("tls", args.dir, fixtures, lock, served))
    tls.daemon_threads = True
    tls.socket = context.wrap_socket(tls.socket, server_side=True)
    plain = ThreadingHTTPServer(("127.0.0.1", 0), handler_for("plain", args.dir, fixtures, lock, served))
    plain.daemon_threads = True
    servers = {"tls": tls, "plain": plain}
    if args.handshake_delay > 0:
        slow = SlowHandshakeServer(("127.0.0.1", 0), handler_for("slowtls", args.dir, fixtures, lock, served))
        slow.daemon_threads = True
        slow.handshake_delay = args.handshake_delay
        slow.socket = context.wrap_socket(slow.socket, server_side=True, do_handshake_on_connect=False)
        servers["slowtls"] = slow
    for server in servers.values():
        threading.Thread(target=server.serve_forever, daemon=True).start()
    ports = {name: server.server_address[1] for name, server in servers.items()}
    print(json.dumps(dict(ports, ca=cert)), flush=True)
    sys.stdin.read()


if __name__ == "__main__":
    main()
