/*
 * Turns delta records into the service's compact JSON text by hand and splits deltas into single
 * days. DeltaListToJSON relies on the small helpers for numbers, quoted text and flags, and on
 * OleDaySerial for dates.
 */
#include "channel/link/OTADeltaList.h"

namespace vendrix {

namespace {

const qint64 kOleDayZero = QDate(1899, 12, 30).toJulianDay();

QString Number(double AValue)
{
    // Format g drops trailing zeros, so noon on 1 January 2024 gives 45292.5 and its midnight
    // 45292.
    return QString::number(AValue, 'g', 15);
}

QString Text(const QString& AText)
{
    QString out;
    out.reserve(AText.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : AText) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\b':
            out += QLatin1String("\\b");
            break;
        case '\f':
            out += QLatin1String("\\f");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString Flag(bool AValue)
{
    return AValue ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

double OleDaySerial(const QDateTime& AMoment)
{
    // An invalid moment gives the same 0 as midnight on 30 December 1899.
    if (!AMoment.isValid())
        return 0;
    return double(AMoment.date().toJulianDay() - kOleDayZero) + AMoment.time().msecsSinceStartOfDay() / 86400000.0;
}

QString DeltaListToJSON(const TOTADeltaList& AList)
{
    // The values travel without names, so their order in the inner array is their only meaning and
    // must not change.
    QStringList rows;
    rows.reserve(AList.size());
    for (const TOTADeltaRec& d : AList)
        rows << QLatin1Char('[')
                    + QStringList{Number(OleDaySerial(d.FromDate)),
                                  Number(OleDaySerial(d.ToDate)),
                                  QString::number(d.ProductNumber),
                                  Text(d.ProductNumberCSV),
                                  Flag(d.OnlyTopLevel),
                                  QString::number(d.OldNonExclusiveStatus),
                                  QString::number(d.RatePlanId),
                                  Text(d.RatePlanName),
                                  Flag(d.InvPerRoomType)}
                          .join(QLatin1Char(','))
                    + QLatin1Char(']');
    return QStringLiteral("{\"OTADeltaList\":[") + rows.join(QLatin1Char(',')) + QStringLiteral("]}");
}

QList<TOTADeltaList> DeltaListPerDay(const TOTADeltaList& AList)
{
    // A delta from 1 to 3 May gives three lists of one record each. One with an invalid date, or
    // with its end before its start, gives none.
    QList<TOTADeltaList> lists;
    for (const TOTADeltaRec& d : AList)
        for (QDate day = d.FromDate.date(); day.isValid() && day <= d.ToDate.date(); day = day.addDays(1)) {
            TOTADeltaRec one = d;
            // The time of day of the original is dropped.
            one.FromDate = QDateTime(day, QTime(0, 0));
            one.ToDate = one.FromDate;
            lists << TOTADeltaList{one};
        }
    return lists;
}

} // namespace vendrix
