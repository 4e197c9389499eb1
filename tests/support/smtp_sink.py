#!/usr/bin/python3
"""A mail server for the tests: takes mail and writes each one to a folder.

Listens on 127.0.0.1 on four free ports and prints them, with the certificate
made for this run, as one JSON line on standard output:

  starttls  SMTP that requires STARTTLS before anything else (AUTH PLAIN/LOGIN)
  implicit  SMTP over TLS from the first byte (AUTH PLAIN/LOGIN)
  plain     SMTP without TLS (offers no AUTH)
  silent    takes the connection and never answers

Each mail becomes <n>.eml (the data as received) and <n>.json (envelope sender,
recipients, the logged-in user, the port's name, whether the session was
encrypted). commands.log gets one line per command: port name, "tls" or
"plain", the command word. The user "frontdesk" logs in with "Pa55-word", and
the staff member "kari@hotel.test" with "hotel-mail-pw". A recipient whose
address starts with "nobody@" is refused (550), as a server refuses an unknown
mailbox.
Runs until standard input closes or the process is ended.
Needs python3-aiosmtpd and openssl (scripts/setup.sh).
"""

import argparse
import asyncio
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult
from test_certificate import make_certificate

USER = b"frontdesk"
PASSWORD = b"Pa55-word"
LOGINS = {USER: PASSWORD, b"kari@hotel.test": b"hotel-mail-pw"}


def server_context(cert, key):
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.minimum_version = ssl.TLSVersion.TLSv1_2
    context.load_cert_chain(cert, key)
    return context


def authenticate(server, session, envelope, mechanism, auth_data):
    login = getattr(auth_data, "login", None)
    ok = login in LOGINS and getattr(auth_data, "password", None) == LOGINS[login]
    return AuthResult(success=ok, handled=False, auth_data=auth_data)


def login_of(session):
    data = getattr(session, "auth_data", None)
    login = getattr(data, "login", None)
    return login.decode() if isinstance(login, bytes) else None


class Sink:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0
        self.log = open(os.path.join(folder, "commands.log"), "a", buffering=1)

    def record(self, port, encrypted, command):
        self.log.write("%s %s %s\n" % (port, "tls" if encrypted else "plain", command))

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower().startswith("nobody@"):
            return "550 5.1.1 <%s>: Recipient address rejected: User unknown" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.folder, "%03d" % self.count)
        with open(base + ".json.part", "w") as f:
            json.dump({
                "port": server.port_name,
                "encrypted": server.encrypted(),
                "mail_from": envelope.mail_from,
                "rcpt_tos": envelope.rcpt_tos,
                "auth_user": login_of(session),
            }, f)
        with open(base + ".eml.part", "wb") as f:
            f.write(envelope.original_content or envelope.content)
        os.replace(base + ".json.part", base + ".json")
        os.replace(base + ".eml.part", base + ".eml")
        return "250 OK"


class RecordingSMTP(SMTP):
    def __init__(self, sink, port_name, **kwargs):
        super().__init__(sink, **kwargs)
        self.sink = sink
        self.port_name = port_name

    def encrypted(self):
        return self.transport is not None and self.transport.get_extra_info("ssl_object") is not None

    def note(self, command):
        self.sink.record(self.port_name, self.encrypted(), command)


def recorded(command):
    async def method(self, arg):
        self.note(command)
        return await getattr(SMTP, "smtp_" + command)(self, arg)
    return method


for _command in ("EHLO", "HELO", "STARTTLS", "AUTH", "MAIL", "RCPT", "DATA"):
    setattr(RecordingSMTP, "smtp_" + _command, recorded(_command))


class Silent(asyncio.Protocol):
    def connection_made(self, transport):
        self.transport = transport


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    args = parser.parse_args()
    os.makedirs(args.dir, exist_ok=True)
    cert, key = make_certificate(args.dir)
    sink = Sink(args.dir)
    loop = asyncio.get_running_loop()
    auth = dict(authenticator=authenticate, auth_require_tls=True, auth_exclude_mechanism=["CRAM-MD5"])

    def factory(name, **kwargs):
        return lambda: RecordingSMTP(sink, name, hostname="sink.test", decode_data=False, **kwargs)

    starttls = await loop.create_server(
        factory("starttls", tls_context=server_context(cert, key), require_starttls=True, **auth), "127.0.0.1", 0)
    # The whole session is encrypted: AUTH is offered from the start.
    implicit = await loop.create_server(factory("implicit", **dict(auth, auth_require_tls=False)), "127.0.0.1", 0,
                                        ssl=server_context(cert, key))
    plain = await loop.create_server(factory("plain", **auth), "127.0.0.1", 0)
    silent = await loop.create_server(Silent, "127.0.0.1", 0)
    ports = {name: s.sockets[0].getsockname()[1]
             for name, s in (("starttls", starttls), ("implicit", implicit), ("plain", plain), ("silent", silent))}
    ports["ca"] = cert
    print(json.dumps(ports), flush=True)
    await loop.run_in_executor(None, sys.stdin.read)


if __name__ == "__main__":
    asyncio.run(main())
