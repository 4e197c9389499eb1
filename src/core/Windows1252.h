#pragma once
// The Windows-1252 code page of the suite's files, records and receipt printers.
// It differs from Latin-1 only in 0x80-0x9F; the five codes it leaves undefined are
// read as the C1 controls of the same value, as Windows does.

#include <QByteArray>
#include <QChar>
#include <QString>

namespace vendrix {

// The byte of a character; '?' for a character the code page lacks.
char ToWindows1252(char16_t AC);
QChar FromWindows1252(unsigned char AB);
QByteArray ToWindows1252(const QString& AText);

} // namespace vendrix
