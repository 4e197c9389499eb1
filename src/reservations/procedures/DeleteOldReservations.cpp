/*
 * Picks the reservations to remove with one query, then deletes them table by table through a
 * joined list of their reference numbers. The registry hands the procedure the caller's state and
 * its parameters, and the results go back as output parameters. The selection is read to its end
 * and closed before the first delete runs. Nothing here opens or ends a transaction, so the
 * deletes stand or fall with the caller's.
 */
#include "reservations/procedures/DeleteOldReservations.h"

#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "settings/HotelSetupTX.h"

#include <QDate>
#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>

namespace vendrix {

namespace {

// Uses a fresh query for each statement and hands back ExecSQL's count, which the caller adds up
// over the tables.
int Exec(TDbState& AState, const QString& ASql)
{
    TBaseQuery q(&AState);
    q.SetCommand(ASql);
    return q.ExecSQL();
}

int DeleteOldReservations(TDbState& AState, TProcParams& AParams)
{
    QElapsedTimer spent;
    spent.start();
    // The setting is the ceiling and BatchSize can only lower it: with 100 set, a batch of 500
    // still gives 100 and a batch of 20 gives 20. A limit of 0, also the fallback, selects
    // nothing.
    int limit = THotelSetupTX::SettingInt(hsMaximumDeletesReservations, 0);
    const int batch = AParams.ParamByName(QStringLiteral("BatchSize")).AsInteger();
    if (batch > 0)
        limit = std::min(limit, batch);
    // The bound has the form of the stored dates, so comparing text compares days. With 6 months
    // kept, 15 September gives 15 March, and a departure on that very day stays.
    const QString before = QDate::currentDate()
                               .addMonths(-THotelSetupTX::SettingInt(hsKeepMonthReservations, 0))
                               .toString(QStringLiteral("yyyyMMdd"));
    TBaseQuery old(&AState);
    old.SetCommand(QStringLiteral("/*DeleteOldReservations.Old*/SELECT R.ReferenceNumber FROM Reservations R"
                                  " WHERE R.ReferenceNumber > 0 GROUP BY R.ReferenceNumber"
                                  " HAVING MIN(R.Status) >= 6 AND MAX(R.Status) <= 8"
                                  " AND MAX(R.DepartureDate) < '%1'"
                                  " AND NOT EXISTS (SELECT 1 FROM Folios F WHERE F.ReferenceNumber = R.ReferenceNumber)"
                                  " ORDER BY R.ReferenceNumber")
                       .arg(before));
    old.Open();
    QStringList references;
    // The limit is tested before a row is taken, so the lowest references win. Each value passes
    // through an int, so the list put into the SQL text holds plain numbers only.
    for (old.First(); !old.Eof() && references.size() < limit; old.Next())
        references << QString::number(old.FieldValue(0).toInt());
    old.Close();
    int rows = 0;
    // An empty list would give IN (), which is not valid SQL on every engine; skipping the deletes
    // leaves the row count at 0.
    if (!references.isEmpty()) {
        const QString list = references.join(QLatin1Char(','));
        // The lines first (while their links tell which are this reservation's
        // alone), then the links, the rows' extensions, the rows and the main row.
        static const char* const statements[] = {
            "/*DeleteOldReservations.Lines*/DELETE FROM ReservationRoomline WHERE LINENUMBER IN (SELECT X.LINENUMBER"
            " FROM ReservationRoomLineXTab X WHERE X.ReferenceNumber IN (%1)) AND NOT EXISTS (SELECT 1 FROM"
            " ReservationRoomLineXTab O WHERE O.LINENUMBER = ReservationRoomline.LINENUMBER"
            " AND O.ReferenceNumber NOT IN (%1))",
            "/*DeleteOldReservations.Links*/DELETE FROM ReservationRoomLineXTab WHERE ReferenceNumber IN (%1)",
            "/*DeleteOldReservations.Ext*/DELETE FROM ReservationsExt WHERE FK_ReferenceNumber IN (%1)",
            "/*DeleteOldReservations.Rows*/DELETE FROM Reservations WHERE ReferenceNumber IN (%1)",
            "/*DeleteOldReservations.Main*/DELETE FROM ReservationMain WHERE ReferenceNumber IN (%1)",
        };
        // One arg call fills every %1 of a statement, so the first one gets the list twice. With
        // references 12 and 15, a line shared by just these two goes, while one also linked to 20
        // stays.
        for (const char* statement : statements)
            rows += Exec(AState, QString::fromLatin1(statement).arg(list));
    }
    // Counts the reservations chosen, while the next output adds the rows of all five tables.
    AParams.ParamByName(QStringLiteral("Deleted")).Value = int(references.size());
    AParams.ParamByName(QStringLiteral("TotalRowsAffected")).Value = rows;
    AParams.ParamByName(QStringLiteral("TimeSpent")).Value = spent.elapsed();
    return 0;
}

} // namespace

void RegisterDeleteOldReservations()
{
    // The names must match those the procedure passes to ParamByName. BatchSize defaults to 0,
    // which leaves the setting as the only limit.
    TStoredProcRegistry::Register(QStringLiteral("DeleteOldReservations"),
                                  {TProcParam{QStringLiteral("DeletedFrom"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("BatchSize"), ftInteger, ptInput, 0},
                                   TProcParam{QStringLiteral("Deleted"), ftInteger, ptOutput, {}},
                                   TProcParam{QStringLiteral("TotalRowsAffected"), ftInteger, ptOutput, {}},
                                   TProcParam{QStringLiteral("TimeSpent"), ftLargeint, ptOutput, {}}},
                                  &DeleteOldReservations);
}

} // namespace vendrix
