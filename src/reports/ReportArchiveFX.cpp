/*
 * Stores report outputs in ReportArchive and sets up the reading of one hotel's day from it.
 * SelectForReport prepares the statement and its parameters on the object itself, while Insert is
 * static and runs at once through a query of its own on the given state.
 */
#include "reports/ReportArchiveFX.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

TReportArchiveFX::TReportArchiveFX(TDbState* AState, const QString& AClassName)
    : TBaseReportArchiveFX(AState, AClassName)
{
}

void TReportArchiveFX::SelectForReport(const QDate& ADay, int AHotelCustomerNumber)
{
    // An object may be used for several days in turn, so it is closed and its values are cleared
    // before the new selection is set.
    Close();
    ClearValues(true);
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForReport"),
                    QStringLiteral("SELECT ReportArchiveId, DateStamp, ArchiveType, ArchiveId, Archive,"
                                   " HotelCustomerNumber FROM ReportArchive WHERE DateStamp >= :DayBegin"
                                   " AND DateStamp < :DayEnd AND HotelCustomerNumber = :Hotel"));
    SetOrderBySQL(QStringLiteral("ORDER BY ReportArchiveId"));
    // For 3 May the bounds are the starts of 3 May and 4 May: a stamp of 23:59:59.999 still
    // belongs to the day, one at midnight to the next.
    Params().Set(QStringLiteral("DayBegin"), Dialect().DateTimeParam(ADay.startOfDay()));
    Params().Set(QStringLiteral("DayEnd"), Dialect().DateTimeParam(ADay.addDays(1).startOfDay()));
    Params().Set(QStringLiteral("Hotel"), AHotelCustomerNumber);
}

void TReportArchiveFX::Insert(TDbState* AState, const QDateTime& AStamp, int AArchiveType, int AArchiveId,
                              const QByteArray& AArchive, int AHotelCustomerNumber)
{
    TBaseQuery insert(AState);
    insert.SetCommand(QStringLiteral("/*TReportArchiveFX.Insert*/INSERT INTO ReportArchive (DateStamp, ArchiveType,"
                                     " ArchiveId, Archive, HotelCustomerNumber)"
                                     " VALUES (:Stamp, :Type, :Id, :Archive, :Hotel)"));
    // The state is dereferenced for its dialect, so AState must not be null.
    insert.CommandParams().Set(QStringLiteral("Stamp"), AState->Dialect().DateTimeParam(AStamp));
    insert.CommandParams().Set(QStringLiteral("Type"), AArchiveType);
    insert.CommandParams().Set(QStringLiteral("Id"), AArchiveId);
    insert.CommandParams().Set(QStringLiteral("Archive"), AArchive);
    insert.CommandParams().Set(QStringLiteral("Hotel"), AHotelCustomerNumber);
    insert.ExecSQL();
}

} // namespace vendrix
