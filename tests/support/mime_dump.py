#!/usr/bin/python3
"""Reads one mail (.eml) with Python's email parser and prints it as JSON:
the headers decoded ("headers": name -> list of values), and every leaf part in
order ("parts": content type, charset, disposition, file name, the decoded bytes
as base64 and, for text parts, the text). "alternative" lists the content types
inside a multipart/alternative part."""

import base64
import email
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
    print(json.dumps({"headers": headers, "parts": parts, "alternative": alternative}))


if __name__ == "__main__":
    main(sys.argv[1])
