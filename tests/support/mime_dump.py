#!/usr/bin/python3
"""Reads one mail (.eml) with Python's email parser and prints it as JSON:
the headers decoded ("headers": name -> list of values), and every leaf part in
order ("parts": content type, charset, disposition, file name, the decoded bytes
as base64 and, for text parts, the text). "alternative" lists the content types
inside a multipart/alternative part. "mailboxes" gives the address headers
(from, to, cc, reply-to) as the parser reads them: name -> list of
{"name", "address"}; "from_rfc2047" the From header decoded by email.header
(which joins adjacent encoded words as RFC 2047 says, where the address
parser keeps the blank between them); "date" the Date header as an ISO 8601 moment with its
offset; "defects" the parser's complaints about the headers; "header_lines" the
header section's lines as they came (folded)."""

import base64
import email
import email.header
import email.policy
import json
import sys


def main(path):
    with open(path, "rb") as f:
        message = email.message_from_binary_file(f, policy=email.policy.default)
    headers = {}
    for name, value in message.items():
        headers.setdefault(name.lower(), []).append(str(value))
    parts = []
    alternative = []
    for part in message.walk():
        if part.get_content_type() == "multipart/alternative":
            alternative = [p.get_content_type() for p in part.iter_parts()]
        if part.is_multipart():
            continue
        data = part.get_payload(decode=True) or b""
        entry = {
            "content_type": part.get_content_type(),
            "charset": part.get_content_charset(),
            "disposition": part.get_content_disposition(),
            "filename": part.get_filename(),
            "data": base64.b64encode(data).decode(),
        }
        if part.get_content_maintype() == "text":
            entry["text"] = data.decode(part.get_content_charset() or "utf-8", "replace")
        parts.append(entry)
    mailboxes = {}
    defects = []
    for name in ("from", "to", "cc", "reply-to"):
        for value in message.get_all(name) or []:
            defects += ["%s: %s" % (name, type(d).__name__) for d in value.defects]
            mailboxes.setdefault(name, []).extend(
                {"name": a.display_name, "address": a.addr_spec} for a in value.addresses)
    for name in ("subject", "date", "message-id"):
        for value in message.get_all(name) or []:
            defects += ["%s: %s" % (name, type(d).__name__) for d in value.defects]
    raw_from = next((value for name, value in message.raw_items() if name.lower() == "from"), None)
    from_rfc2047 = str(email.header.make_header(email.header.decode_header(raw_from))) if raw_from else None
    date = message["date"].datetime.isoformat() if message["date"] and message["date"].datetime else None
    with open(path, "rb") as f:
        head = f.read().split(b"\r\n\r\n", 1)[0]
    lines = [line.decode("latin-1") for line in head.split(b"\r\n")]
    print(json.dumps({"headers": headers, "parts": parts, "alternative": alternative, "mailboxes": mailboxes,
                      "from_rfc2047": from_rfc2047, "date": date, "defects": defects, "header_lines": lines}))


if __name__ == "__main__":
    main(sys.argv[1])
