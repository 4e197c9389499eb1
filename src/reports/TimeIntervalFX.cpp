/*
 * Reads the named slices of the day and turns each row into a number with two QTime values,
 * whether the engine returned a time, a stamp or text. The slices come from a query opened once
 * for the process, and the static readers walk that one open list. A check for slices that share a
 * moment works on plain rows, so it needs no query.
 */
#include "reports/TimeIntervalFX.h"

#include "data/sets/SharedQuery.h"

#include <QDateTime>

namespace vendrix {

namespace {

// A time column as the engines give it: a time, a time stamp or their text.
QTime TimeOf(const QVariant& AValue)
{
    if (AValue.typeId() == QMetaType::QTime)
        return AValue.toTime();
    if (AValue.typeId() == QMetaType::QDateTime)
        return AValue.toDateTime().time();
    // Each format must fit the whole text: "08:30" fails the first two and matches the third. A
    // full stamp fails all three and is read as ISO below; text that fits nothing gives an invalid
    // QTime.
    const QString text = AValue.toString().trimmed();
    for (const char* format : {"HH:mm:ss.zzz", "HH:mm:ss", "HH:mm"})
        if (const QTime time = QTime::fromString(text, QLatin1String(format)); time.isValid())
            return time;
    const QDateTime stamp = QDateTime::fromString(text, Qt::ISODateWithMs);
    return stamp.isValid() ? stamp.time() : QDateTime::fromString(text, Qt::ISODate).time();
}

} // namespace

QString TTimeIntervalRow::Caption() const
{
    return FromTime.toString(QStringLiteral("HH:mm")) + QStringLiteral(" - ")
           + ToTime.toString(QStringLiteral("HH:mm"));
}

TTimeIntervalFX::TTimeIntervalFX(TDbState* AState, const QString& AClassName) : TBaseTimeIntervalFX(AState, AClassName)
{
}

TTimeIntervalFX& TTimeIntervalFX::Shared()
{
    // The generated default selection: every row, in the table's order.
    return SharedOpenQuery<TTimeIntervalFX>(QStringLiteral("TTimeIntervalFX_Shared"), [](TTimeIntervalFX&) {});
}

QList<TTimeIntervalRow> TTimeIntervalFX::Rows()
{
    // The walk moves the query's own cursor, for SharedRows that of the shared list.
    QList<TTimeIntervalRow> rows;
    for (First(); !Eof(); Next())
        rows.push_back({FieldByName(QStringLiteral("Id")).toInt(), TimeOf(FieldByName(QStringLiteral("FromTime"))),
                        TimeOf(FieldByName(QStringLiteral("ToTime")))});
    return rows;
}

QList<TTimeIntervalRow> TTimeIntervalFX::SharedRows()
{
    return Shared().Rows();
}

QStringList TTimeIntervalFX::Overlaps(const QList<TTimeIntervalRow>& ARows)
{
    QStringList pairs;
    // Starting j after i names each pair once. Both ends count, so 08:00 - 12:00 and 12:00 - 14:00
    // share 12:00 and are reported.
    for (qsizetype i = 0; i < ARows.size(); ++i)
        for (qsizetype j = i + 1; j < ARows.size(); ++j)
            if (ARows[i].FromTime <= ARows[j].ToTime && ARows[j].FromTime <= ARows[i].ToTime)
                pairs << ARows[i].Caption() + QStringLiteral(" / ") + ARows[j].Caption();
    return pairs;
}

} // namespace vendrix
