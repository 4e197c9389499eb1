/*
 * Converts between UTF-16 units and Windows-1252 bytes, using one table for both directions and
 * passing every code outside 0x80-0x9F straight through.
 */
#include "core/Windows1252.h"

namespace vendrix {

namespace {

// The index is the byte minus 0x80, so the order must not change: the euro sign 0x20AC at index 0
// is byte 0x80.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D,
    0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A,
    0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char ToWindows1252(char16_t AC)
{
    if (AC < 0x80 || (AC >= 0xA0 && AC <= 0xFF))
        return static_cast<char>(AC);
    for (int i = 0; i < 32; ++i)
        if (Cp1252High[i] == AC)
            return static_cast<char>(0x80 + i);
    return '?';
}

QChar FromWindows1252(unsigned char AB)
{
    if (AB >= 0x80 && AB < 0xA0)
        return QChar(Cp1252High[AB - 0x80]);
    return QChar(AB);
}

QByteArray ToWindows1252(const QString& AText)
{
    QByteArray out;
    out.reserve(AText.size());
    for (const QChar c : AText)
        out.append(ToWindows1252(c.unicode()));
    return out;
}

} // namespace vendrix
