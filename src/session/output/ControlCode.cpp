#include "session/output/ControlCode.h"

#include "core/Windows1252.h"

namespace vendrix {

namespace {

constexpr char kEsc = 0x1B;

// The byte of a marker "[n]", "[0n]" or "[00n]" (n from 1 to 255) starting at
// APos; -1 when none starts there. On success AEnd is the index after "]".
int MarkerAt(const QString& ACode, qsizetype APos, qsizetype& AEnd)
{
    const qsizetype close = ACode.indexOf(QLatin1Char(']'), APos + 1);
    if (close < 0 || close - APos - 1 < 1 || close - APos - 1 > 5)
        return -1;
    QString digits = ACode.mid(APos + 1, close - APos - 1);
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    for (int zeros = 0; zeros <= 2 && digits.size() > 1 && digits.startsWith(QLatin1Char('0')); ++zeros)
        digits.remove(0, 1);
    if (digits.startsWith(QLatin1Char('0')) || digits.size() > 3)
        return -1;
    const int n = digits.toInt();
    if (n < 1 || n > 255)
        return -1;
    AEnd = close + 1;
    return n;
}

// The bytes of the code from its first "[" on, decoded in one pass so that a
// marker's byte is never read again as part of another marker or as ESC.
QByteArray DecodeControlCode(const QString& ACode)
{
    QByteArray out;
    qsizetype i = 0;
    while (i < ACode.size()) {
        if (ACode[i] == QLatin1Char('[')) {
            qsizetype end = 0;
            const int n = MarkerAt(ACode, i, end);
            if (n > 0) {
                out.append(char(n));
                i = end;
                continue;
            }
            out.append(kEsc);
        } else
            out.append(ToWindows1252(ACode[i].unicode()));
        ++i;
    }
    return out;
}

} // namespace

TControlCode ParseControlCode(const QString& ACode, int ADefaultCount)
{
    // The count stands before the first bracket; a code without one is all data.
    TControlCode code;
    code.Count = ADefaultCount;
    const qsizetype bracket = ACode.indexOf(QLatin1Char('['));
    if (bracket < 0) {
        code.Bytes = ToWindows1252(ACode);
        return code;
    }
    bool ok = false;
    const int own = ACode.left(bracket).toInt(&ok);
    if (ok)
        code.Count = own;
    code.Bytes = DecodeControlCode(ACode.mid(bracket));
    return code;
}

} // namespace vendrix
