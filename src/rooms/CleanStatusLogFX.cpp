/*
 * Writes, deletes and reports the log of room clean-status changes. Adding and deleting each run
 * one statement with bound parameters on the caller's state. The report builds its SELECT as text,
 * pairs every row of status 4 with the room's next closing row, and leaves the text, bounds and
 * order in this object's own query. SelectForReport does not open that query, so the caller opens
 * it afterwards to get the rows.
 */
#include "rooms/CleanStatusLogFX.h"

#include "rooms/RoomFXReads.h"

#include "core/NumberList.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TCleanStatusLogFX");

const QString kAdd = QStringLiteral(
    "/*TCleanStatusLogFX.AddCleanStatusLog*/INSERT INTO CleanStatusLog (CleanStatus, DateStamp, FK_RoomNumber,"
    " FK_UserIdNumber) VALUES (:CleanStatus, :DateStamp, :RoomNumber, :UserIdNumber)");
const QString kDelete = QStringLiteral(
    "/*TCleanStatusLogFX.DeleteLogsForRoom*/DELETE FROM CleanStatusLog WHERE FK_RoomNumber = :RoomNumber");

} // namespace

TCleanStatusLogFX::TCleanStatusLogFX(TDbState* AState) : TBaseCleanStatusLogFX(AState, kClass) {}

bool TCleanStatusLogFX::AddCleanStatusLog(TDbState* AState, const QDateTime& ADateStamp, int AUserIdNumber,
                                          int ARoomNumber, TCleaningStatus ACleanStatus)
{
    TBaseQuery q(AState);
    q.SetCommand(kAdd);
    q.CommandParams().Set(QStringLiteral("CleanStatus"), int(ACleanStatus));
    // The moment goes through RoomTimeStamp, the conversion that SelectForReport also applies to
    // its bounds. Both must keep the same form, or the report's date comparisons no longer fit the
    // stored values.
    q.CommandParams().Set(QStringLiteral("DateStamp"), RoomTimeStamp(ADateStamp));
    q.CommandParams().Set(QStringLiteral("RoomNumber"), ARoomNumber);
    q.CommandParams().Set(QStringLiteral("UserIdNumber"), AUserIdNumber);
    q.ExecSQL();
    return true;
}

bool TCleanStatusLogFX::DeleteLogsForRoom(TDbState* AState, int ARoomNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kDelete);
    q.CommandParams().Set(QStringLiteral("RoomNumber"), ARoomNumber);
    q.ExecSQL();
    return true;
}

void TCleanStatusLogFX::SelectForReport(const QString& AHotelNumberCSV, const QString& AUserIdCSV,
                                        const QString& ARoomNumberCSV, const QDate& AFromDate, const QDate& AEndDate,
                                        TSortByType ASortByType)
{
    // The three lists are pasted into the SQL text and not bound as parameters, so each must pass
    // through CheckedNumberList before it is used below. An empty result leaves its filter out.
    const QString hotels = CheckedNumberList(AHotelNumberCSV, kClass, QStringLiteral("SelectForReport"));
    const QString users = CheckedNumberList(AUserIdCSV, kClass, QStringLiteral("SelectForReport"));
    const QString rooms = CheckedNumberList(ARoomNumberCSV, kClass, QStringLiteral("SelectForReport"));
    // The end of a cleaning: the room's next row of a state that is neither used,
    // ongoing nor no status.
    const QString end = QStringLiteral(
        "(SELECT E.DateStamp FROM CleanStatusLog E WHERE E.FK_RoomNumber = CleanStatusLog.FK_RoomNumber"
        " AND E.DateStamp > CleanStatusLog.DateStamp AND E.CleanStatus NOT IN (1,4,5)"
        " ORDER BY E.DateStamp LIMIT 1)");
    // The inner SELECT names StartCleaning and EndCleaning, and the outer one exists so that
    // Duration and the final WHERE can use those names. With status 4 at 09:00 and status 2 at
    // 09:40, the row lasts 40 minutes. A further status 4 at 09:20 gets its own row with the same
    // end, 20 minutes. A row with the very same DateStamp does not count as an end.
    QString sql = QStringLiteral(
                      "/*TCleanStatusLogFX.SelectForReport*/SELECT C.*, CleaningMinutes(C.StartCleaning, "
                      "C.EndCleaning) AS Duration FROM (SELECT "
                      "CleanStatusLog.DateStamp AS StartCleaning, %1 AS EndCleaning,"
                      " CleanStatusLog.FK_UserIdNumber, CleanStatusLog.FK_RoomNumber,"
                      " CleanStatusLog.CleanStatus, Personel.UserIDCode, Rooms.Number"
                      " FROM CleanStatusLog INNER JOIN Rooms ON Rooms.RoomNumber = CleanStatusLog.FK_RoomNumber")
                      .arg(end);
    // The order of these appends matters: each filter starts with AND and extends the ON condition
    // of the join just before it. The joins are inner, so it narrows the rows as a WHERE would.
    if (!hotels.isEmpty())
        sql += QStringLiteral(" AND Rooms.HotelNumber IN (%1)").arg(hotels);
    if (!rooms.isEmpty())
        sql += QStringLiteral(" AND Rooms.RoomNumber IN (%1)").arg(rooms);
    sql += QStringLiteral(" INNER JOIN Personel ON Personel.UserIdNumber = CleanStatusLog.FK_UserIdNumber");
    if (!users.isEmpty())
        sql += QStringLiteral(" AND Personel.UserIdNumber IN (%1)").arg(users);
    // Only the start has to lie in the period; the end may come after ReportTo.
    sql += QStringLiteral(" WHERE CleanStatusLog.CleanStatus = 4 AND CleanStatusLog.DateStamp >= :ReportFrom"
                          " AND CleanStatusLog.DateStamp <= :ReportTo) C WHERE EndCleaning IS NOT NULL");
    SelectSQL().Clear();
    SelectSQL().Add(sql);
    Params().Set(QStringLiteral("ReportFrom"), RoomTimeStamp(QDateTime(AFromDate, QTime(0, 0))));
    Params().Set(QStringLiteral("ReportTo"), RoomTimeStamp(QDateTime(AEndDate, QTime(23, 59, 59, 997))));
    // Any value other than sbtUser sorts by room. The names are the columns of the outer SELECT,
    // so a renamed alias must be changed here too.
    SetOrderBySQL(ASortByType == sbtUser ? QStringLiteral("ORDER BY UserIDCode, StartCleaning, Number")
                                         : QStringLiteral("ORDER BY Number, StartCleaning, UserIDCode"));
}

} // namespace vendrix
