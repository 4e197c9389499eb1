/*
 * Fills fixed character buffers with digits at set positions and copies them into a QString. Dates
 * that are invalid or whose year falls outside the handled range go to Qt's own toString instead.
 */
#include "core/DateDigits.h"

namespace vendrix {

namespace {

// AValue's last ADigits digits at AText, leading zeros included.
void PutDigits(char16_t* AText, int ADigits, int AValue)
{
    // Works from the right, so 7 in 3 digits gives "007", and digits that don't fit on the left
    // are dropped.
    for (int i = ADigits - 1; i >= 0; --i, AValue /= 10)
        AText[i] = char16_t(u'0' + AValue % 10);
}

QString TextOf(const char16_t* AText, int ALength)
{
    return QString(reinterpret_cast<const QChar*>(AText), ALength);
}

} // namespace

QString TimeStampDigits(const QDateTime& AValue)
{
    // By hand for the years of four digits only.
    const QDate date = AValue.date();
    if (!AValue.isValid() || date.year() < 1000 || date.year() > 9999)
        return AValue.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    const QTime time = AValue.time();
    // The separators are already in place, so the calls below overwrite the zeros alone. Their
    // offsets must match this pattern.
    char16_t text[] = u"0000-00-00 00:00:00.000";
    PutDigits(text, 4, date.year());
    PutDigits(text + 5, 2, date.month());
    PutDigits(text + 8, 2, date.day());
    PutDigits(text + 11, 2, time.hour());
    PutDigits(text + 14, 2, time.minute());
    PutDigits(text + 17, 2, time.second());
    PutDigits(text + 20, 3, time.msec());
    return TextOf(text, 23);
}

QString DayDigits(const QDate& ADay)
{
    if (!ADay.isValid() || ADay.year() < 1 || ADay.year() > 9999)
        return ADay.toString(QStringLiteral("yyyyMMdd"));
    // There is no terminator here; TextOf gets the length and copies the characters before the
    // buffer goes.
    char16_t text[8];
    PutDigits(text, 4, ADay.year());
    PutDigits(text + 4, 2, ADay.month());
    PutDigits(text + 6, 2, ADay.day());
    return TextOf(text, 8);
}

} // namespace vendrix
