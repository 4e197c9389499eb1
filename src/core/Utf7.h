#pragma once
// Decoding of UTF-7 (RFC 2152), the text form some outside registries answer in:
// printable ASCII stands for itself, "+" opens a run of modified base64 holding
// UTF-16 code units, ended by the first character outside the base64 alphabet (a
// "-" ending it is dropped), and "+-" is a plus sign. Bytes above 127, which a
// strict encoder never sends, come through as the characters of the same code.

#include <QByteArray>
#include <QString>

namespace vendrix {

QString DecodeUtf7(const QByteArray& AText);

} // namespace vendrix
