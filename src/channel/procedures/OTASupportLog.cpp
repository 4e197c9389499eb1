/*
 * Builds the support log's SELECT piece by piece and leaves the query set but not opened. The time
 * window is part of each statement, while a filter adds its condition and its parameter together,
 * so the text never names a parameter that was not set. Parameters are set while the text is still
 * growing and SetCommand comes last, so SetCommand has to keep parameters set before it.
 */
#include "channel/procedures/OTASupportLog.h"

#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"

#include <QStringList>

namespace vendrix {

namespace {

// "Column IN (:Name0, :Name1, ...)" with the numbers of ACSV bound; "1 = 0" when
// it holds none.
QString NumbersIn(TBaseQuery& AQuery, const QString& AColumn, const QString& AName, const QString& ACSV)
{
    QStringList marks;
    for (const QString& part : ACSV.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = part.trimmed().toInt(&ok);
        if (!ok)
            continue;
        // The name counts the numbers accepted so far, not the items read, so a skipped item
        // leaves no gap: "3,x,7" with the name Status gives :Status0 = 3 and :Status1 = 7.
        const QString name = AName + QString::number(marks.size());
        AQuery.CommandParams().Set(name, number);
        marks << QLatin1Char(':') + name;
    }
    return marks.isEmpty() ? QStringLiteral("1 = 0")
                           : QStringLiteral("%1 IN (%2)").arg(AColumn, marks.join(QStringLiteral(", ")));
}

} // namespace

void OTASupportLog(TBaseQuery& AQuery, const TOTASupportLogFilter& AFilter)
{
    // A log base qualifies through any of its entries in the window, but DateStamp and ErrorText
    // come from its first entries by SK. A base that began before FromDate and went on into the
    // window is therefore listed with a DateStamp before FromDate.
    QString sql = QStringLiteral(
        "/*OTASupportLog*/SELECT OTALogBase.OTALogId, OTALogBase.EchoToken, OTALogBase.FKOTAHotelCode,"
        " OTALogBase.RootType, OTALogBase.ActivityType, OTALogBase.Status, OTALogBase.Journey,"
        " OTALogBase.PMSKey1, OTALogBase.PMSKey2, OTALogBase.CRSKey1, OTALogBase.CRSKey2,"
        " (SELECT OTALog.Datestamp FROM OTALog WHERE OTALog.PK = OTALogBase.OTALogId ORDER BY OTALog.SK LIMIT 1)"
        " AS DateStamp,"
        " (SELECT OTALog.ErrorText FROM OTALog WHERE OTALog.PK = OTALogBase.OTALogId"
        " AND COALESCE(OTALog.ErrorText, '') <> '' ORDER BY OTALog.SK LIMIT 1) AS ErrorText"
        " FROM OTALogBase WHERE OTALogBase.OTALogId IN (SELECT OTALog.PK FROM OTALog"
        " WHERE OTALog.Datestamp >= :FromDate AND OTALog.Datestamp <= :ToDate)");
    const TSqlDialect& dialect = AQuery.StateDialect();
    AQuery.CommandParams().Set(QStringLiteral("FromDate"), dialect.DateTimeParam(AFilter.From));
    AQuery.CommandParams().Set(QStringLiteral("ToDate"), dialect.DateTimeParam(AFilter.To));
    if (!AFilter.HotelCode.isEmpty()) {
        sql += QStringLiteral(" AND OTALogBase.FKOTAHotelCode = :HotelCode");
        AQuery.CommandParams().Set(QStringLiteral("HotelCode"), AFilter.HotelCode);
    }
    // A blank list adds no condition, whereas a list such as "x" reaches NumbersIn and becomes "1
    // = 0". The prefixes Status and Root keep the two lists' parameters apart in the one
    // statement.
    if (!AFilter.StatusCSV.trimmed().isEmpty())
        sql += QStringLiteral(" AND ")
               + NumbersIn(AQuery, QStringLiteral("OTALogBase.Status"), QStringLiteral("Status"), AFilter.StatusCSV);
    if (!AFilter.RootTypeCSV.trimmed().isEmpty())
        sql += QStringLiteral(" AND ")
               + NumbersIn(AQuery, QStringLiteral("OTALogBase.RootType"), QStringLiteral("Root"), AFilter.RootTypeCSV);
    if (AFilter.ReferenceNumber > 0) {
        sql += QStringLiteral(" AND OTALogBase.PMSKey1 = :ReferenceNumber");
        AQuery.CommandParams().Set(QStringLiteral("ReferenceNumber"), AFilter.ReferenceNumber);
    }
    if (AFilter.GuestNumber > 0) {
        sql += QStringLiteral(" AND OTALogBase.PMSKey2 = :GuestNumber");
        AQuery.CommandParams().Set(QStringLiteral("GuestNumber"), AFilter.GuestNumber);
    }
    if (!AFilter.EchoToken.isEmpty()) {
        sql += QStringLiteral(" AND OTALogBase.EchoToken = :EchoToken");
        AQuery.CommandParams().Set(QStringLiteral("EchoToken"), AFilter.EchoToken);
    }
    AQuery.SetCommand(sql + QStringLiteral(" ORDER BY OTALogBase.OTALogId DESC"));
}

} // namespace vendrix
