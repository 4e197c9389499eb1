/*
 * Builds a receipt printer's job as bytes: a start frame, the lines reduced to printable bytes
 * with a line feed after each, and an end frame that feeds and cuts.
 */
#include "receipts/output/EscPosText.h"

#include "core/Windows1252.h"

namespace vendrix {

QByteArray EscPosText(const QString& AText)
{
    QByteArray out;
    out.reserve(AText.size());
    for (qsizetype i = 0; i < AText.size(); ++i) {
        const char16_t c = AText.at(i).unicode();
        // A pair is two QChars but one character: skipping its second half gives one "?" for an
        // emoji and not two.
        if (QChar::isHighSurrogate(c) && i + 1 < AText.size() && QChar::isLowSurrogate(AText.at(i + 1).unicode())) {
            ++i;
            out += '?';
        } else if (c == u'\t') {
            out += ' ';
        } else if (c < 0x20 || (c >= 0x7F && c < 0xA0) || QChar::isSurrogate(c)) {
            out += '?';
        } else {
            out += ToWindows1252(c);
        }
    }
    return out;
}

QByteArray EscPosJobStart(bool ADrawerKick)
{
    QByteArray data;
    data += QByteArray("\x1b\x40", 2);     // initialise
    data += QByteArray("\x1b\x74\x10", 3); // code page 1252
    if (ADrawerKick)
        data += QByteArray("\x1b\x70\x00\x19\xfa", 5); // pulse on drawer pin 2
    return data;
}

QByteArray EscPosJobEnd()
{
    QByteArray data;
    data += QByteArray("\x1b\x64\x04", 3);     // feed four lines
    // The length is passed because the command ends in a zero byte, at which a plain C string
    // would stop.
    data += QByteArray("\x1d\x56\x42\x00", 4); // feed to the knife and cut
    return data;
}

QByteArray EscPosJob(const QStringList& ALines, bool ADrawerKick)
{
    QByteArray data = EscPosJobStart(ADrawerKick);
    for (const QString& line : ALines) {
        data += EscPosText(line);
        data += '\n';
    }
    return data + EscPosJobEnd();
}

} // namespace vendrix
