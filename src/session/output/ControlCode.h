#pragma once
// A printer's control code (Printers.EscapeCode) as the bytes sent to it: an
// optional decimal repeat count before the first "["; "[n]", "[0n]" and "[00n]"
// with n from 1 to 255 stand for the byte n; every other "[" stands for ESC.
// Other text is sent in Windows-1252. The text comes from the database, where a
// set-up user typed it: any text decodes without harm.

#include <QByteArray>
#include <QString>

namespace vendrix {

struct TControlCode {
    int Count = 0;    // how many times the bytes are sent
    QByteArray Bytes; // what is sent each time
};

// The code's bytes and count; ADefaultCount when the code names no count of its own.
TControlCode ParseControlCode(const QString& ACode, int ADefaultCount);

} // namespace vendrix
