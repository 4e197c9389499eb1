#include "channel/restrictions/RoomBookingStatusYieldFX.h"

#include "data/SqlDialect.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

const char* const kColumns[] = {
    "ActivityNote",          "DateStamp", "DayColor",         "HotelNumber", "IsClosed", "OnlineYieldFilter",
    "OnlineYieldFilterHall", "SalesNote", "TableBookingNote", "YieldFilter"};

// The column of that name, letter case aside; empty when the table has none.
QString Column(const QString& AName)
{
    for (const char* column : kColumns)
        if (AName.compare(QLatin1String(column), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(column);
    return {};
}

// A common table expression "DateRange" (IndividualDate, NextDate): one row per
// day from the bound :RangeStart to :RangeEnd (days as DateParam binds them),
// NextDate the following midnight, and "SY", the hotel's stored rows of the
// period, each with the midnight that begins its day (DayStart), so that a row
// stamped later in the day meets its day by one equality the engine indexes;
// the statement of OpenBetweenDatesWithYieldColor begins with them.
QString DateRangeSQL(const TSqlDialect& ADialect)
{
    if (ADialect.Name() == QLatin1String("postgres"))
        return QStringLiteral("/*TRoomBookingStatusYieldFX.OpenBetweenDatesWithYieldColor*/WITH RECURSIVE"
                              " DateRange(IndividualDate, NextDate) AS (SELECT"
                              " CAST(:RangeStart AS timestamp), CAST(:RangeStart AS timestamp) + INTERVAL '1 day'"
                              " UNION ALL SELECT NextDate, NextDate + INTERVAL '1 day' FROM DateRange"
                              " WHERE NextDate <= CAST(:RangeEnd AS timestamp)), SY AS MATERIALIZED (SELECT"
                              " RoomBookingStatusYield.*, date_trunc('day', DateStamp) AS DayStart FROM"
                              " RoomBookingStatusYield WHERE HotelNumber = :HotelNumber AND DateStamp >="
                              " CAST(:RangeStart AS timestamp) AND DateStamp < CAST(:RangeStop AS timestamp)) ");
    return QStringLiteral(
        "/*TRoomBookingStatusYieldFX.OpenBetweenDatesWithYieldColor*/WITH RECURSIVE"
        " DateRange(IndividualDate, NextDate) AS (SELECT :RangeStart,"
        " strftime('%Y-%m-%d %H:%M:%f', :RangeStart, '+1 day') UNION ALL SELECT NextDate,"
        " strftime('%Y-%m-%d %H:%M:%f', NextDate, '+1 day') FROM DateRange"
        " WHERE NextDate <= :RangeEnd), SY AS MATERIALIZED (SELECT RoomBookingStatusYield.*,"
        " strftime('%Y-%m-%d 00:00:00.000', DateStamp) AS DayStart FROM RoomBookingStatusYield"
        " WHERE HotelNumber = :HotelNumber AND DateStamp >= :RangeStart AND DateStamp < :RangeStop) ");
}

QDateTime Day(const QDate& ADate)
{
    return ADate.startOfDay();
}

// The stamp of the hotel's row of that day (a row may be stamped later in the
// day); invalid when there is none.
QDateTime StoredDay(TDbState* AState, int AHotelNumber, const QDate& ADay)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TRoomBookingStatusYieldFX.StoredDay*/SELECT DateStamp FROM RoomBookingStatusYield"
                                " WHERE HotelNumber = :HotelNumber AND DateStamp >= :FromDay AND DateStamp < :ToDay"));
    q.CommandParams().Set(QStringLiteral("HotelNumber"), AHotelNumber);
    q.CommandParams().Set(QStringLiteral("FromDay"), q.StateDialect().DateParam(ADay));
    q.CommandParams().Set(QStringLiteral("ToDay"), q.StateDialect().DateParam(ADay.addDays(1)));
    q.Open();
    return q.Eof() ? QDateTime() : q.FieldValue(0).toDateTime();
}

// The day's row of the hotel, to edit, or a new one with its keys.
void EditOrInsert(TRoomBookingStatusYieldFX& ARow, int AHotelNumber, const QDate& ADay)
{
    const QDateTime stored = StoredDay(ARow.State(), AHotelNumber, ADay);
    const QDateTime key = stored.isValid() ? stored : Day(ADay);
    ARow.Properties().SetHotelNumber(AHotelNumber);
    ARow.Properties().SetDateStamp(key);
    if (stored.isValid())
        ARow.Edit();
    else
        ARow.Insert();
    ARow.Properties().SetHotelNumber(AHotelNumber);
    ARow.Properties().SetDateStamp(key);
}

} // namespace

void TSelectedDateClient::Add(const QDateTime& ASelectedDate, bool ASelected)
{
    if (!AlreadyAdded(ASelectedDate))
        FRows << std::pair(ASelectedDate.date(), ASelected);
}

bool TSelectedDateClient::AlreadyAdded(const QDateTime& ADateTime) const
{
    for (const auto& row : FRows)
        if (row.first == ADateTime.date())
            return true;
    return false;
}

TRoomBookingStatusYieldFX::TRoomBookingStatusYieldFX(TDbState* AState)
    : TBaseRoomBookingStatusYieldFX(AState, QStringLiteral("TRoomBookingStatusYieldFX"))
{
}

QString TRoomBookingStatusYieldFX::DayFilter(TBaseQuery& AQuery, int AHotelNumber, const QDate& AStart,
                                             const QDate& AEnd)
{
    QStringList conditions;
    if (AHotelNumber >= 0) {
        conditions << QStringLiteral("HotelNumber = :HotelNumber");
        AQuery.CommandParams().Set(QStringLiteral("HotelNumber"), AHotelNumber);
    }
    const QDate last = AEnd.isValid() ? AEnd : AStart;
    if (AStart.isValid()) {
        conditions << QStringLiteral("DateStamp >= :FromDay AND DateStamp < :ToDay");
        AQuery.CommandParams().Set(QStringLiteral("FromDay"), AQuery.StateDialect().DateParam(AStart));
        AQuery.CommandParams().Set(QStringLiteral("ToDay"), AQuery.StateDialect().DateParam(last.addDays(1)));
    }
    return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

void TRoomBookingStatusYieldFX::SelectBetweenDates(TBaseQuery& AQuery, const QDate& AStart, const QDate& AEnd,
                                                   int AHotelNumber)
{
    AQuery.Close();
    AQuery.CommandParams().Clear();
    const QString where = DayFilter(AQuery, AHotelNumber, AStart, AEnd);
    AQuery.SetCommand(
        QStringLiteral("/*TRoomBookingStatusYieldFX.OpenBetweenDates*/SELECT * FROM RoomBookingStatusYield") + where
        + QStringLiteral(" ORDER BY DateStamp, HotelNumber"));
}

void TRoomBookingStatusYieldFX::SelectBetweenDatesWithYieldColor(TBaseQuery& AQuery, const QDate& AStart,
                                                                 const QDate& AEnd, int AHotelNumber)
{
    AQuery.Close();
    AQuery.CommandParams().Clear();
    AQuery.SetCommand(
        DateRangeSQL(AQuery.StateDialect())
        + QStringLiteral("SELECT DateRange.IndividualDate, SY.ActivityNote, SY.DateStamp, SY.DayColor,"
                         " SY.HotelNumber, SY.IsClosed, SY.OnlineYieldFilter, SY.OnlineYieldFilterHall,"
                         " SY.SalesNote, SY.TableBookingNote, SY.YieldFilter, Y.FilterColorID FROM DateRange"
                         " LEFT OUTER JOIN SY ON SY.DayStart = DateRange.IndividualDate"
                         " LEFT OUTER JOIN Yield Y ON Y.YieldNumber = SY.YieldFilter"
                         " ORDER BY DateRange.IndividualDate"));
    AQuery.CommandParams().Set(QStringLiteral("RangeStart"), AQuery.StateDialect().DateParam(AStart));
    AQuery.CommandParams().Set(QStringLiteral("RangeEnd"),
                               AQuery.StateDialect().DateParam(AEnd.isValid() ? AEnd : AStart));
    AQuery.CommandParams().Set(QStringLiteral("RangeStop"),
                               AQuery.StateDialect().DateParam((AEnd.isValid() ? AEnd : AStart).addDays(1)));
    AQuery.CommandParams().Set(QStringLiteral("HotelNumber"), AHotelNumber);
}

void TRoomBookingStatusYieldFX::OpenBetweenDates(TBaseQuery& AQuery, const QDate& AStart, const QDate& AEnd,
                                                 int AHotelNumber)
{
    SelectBetweenDates(AQuery, AStart, AEnd, AHotelNumber);
    AQuery.Open();
}

void TRoomBookingStatusYieldFX::OpenBetweenDatesWithYieldColor(TBaseQuery& AQuery, const QDate& AStart,
                                                               const QDate& AEnd, int AHotelNumber)
{
    SelectBetweenDatesWithYieldColor(AQuery, AStart, AEnd, AHotelNumber);
    AQuery.Open();
}

void TRoomBookingStatusYieldFX::SelectNumberOfManualColors(TBaseQuery& AQuery, int AHotelNumber, const QDate& AStart,
                                                           const QDate& AEnd)
{
    const QString where = DayFilter(AQuery, AHotelNumber, AStart, AEnd);
    AQuery.SetCommand(QStringLiteral("/*TRoomBookingStatusYieldFX.GetNumberOfManualColors*/SELECT COUNT(*) FROM"
                                     " RoomBookingStatusYield")
                      + where + (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND "))
                      + QStringLiteral("COALESCE(DayColor, 0) > 0"));
}

int TRoomBookingStatusYieldFX::GetNumberOfManualColors(int AHotelNumber, const QDate& AStart, const QDate& AEnd)
{
    TBaseQuery q(TXState::GetDefaultState());
    SelectNumberOfManualColors(q, AHotelNumber, AStart, AEnd);
    q.Open();
    return q.FieldValue(0).toInt();
}

void TRoomBookingStatusYieldFX::SelectClearNote(TBaseQuery& AQuery, bool ASalesNote, int AHotelNumber,
                                                const QDate& AStart, const QDate& AEnd)
{
    const QString where = DayFilter(AQuery, AHotelNumber, AStart, AEnd);
    AQuery.SetCommand(
        QStringLiteral("/*TRoomBookingStatusYieldFX.ClearNote*/UPDATE RoomBookingStatusYield SET %1 = NULL")
            .arg(ASalesNote ? QStringLiteral("SalesNote") : QStringLiteral("ActivityNote"))
        + where);
}

void TRoomBookingStatusYieldFX::ApplyIsClosed(const QDate& AStart, const QDate& AEnd, bool AValue, int AHotelNumber)
{
    if (!TBaseQuery::FieldExistsSQL(QStringLiteral("IsClosed"), QStringLiteral("RoomBookingStatusYield")))
        return;
    TXStateGuard work(QStringLiteral("TRoomBookingStatusYieldFX.ApplyIsClosed"));
    for (QDate day = AStart; day <= (AEnd.isValid() ? AEnd : AStart); day = day.addDays(1)) {
        TRoomBookingStatusYieldFX row(work.State());
        EditOrInsert(row, AHotelNumber, day);
        row.Properties().SetIsClosed(AValue);
        row.ExecSQL();
    }
    work.Commit();
}

bool TRoomBookingStatusYieldFX::UpdateValues(int AHotelNumber, const QDate& AStart, const QDate& AEnd,
                                             const QStringList& AFieldNames, const QVariantList& AValues)
{
    // The names come from callers: each must be a column before anything runs.
    QStringList columns;
    for (const QString& name : AFieldNames) {
        const QString column = Column(name.trimmed());
        if (column.isEmpty())
            return false;
        columns << column;
    }
    const auto value = [&](const char* AColumn, bool& AGiven) {
        QVariant found;
        AGiven = false;
        for (qsizetype i = 0; i < columns.size(); ++i)
            if (columns.at(i) == QLatin1String(AColumn)) {
                AGiven = true;
                found = AValues.value(i);
            }
        return found;
    };
    bool colorGiven = false, salesGiven = false, activityGiven = false;
    const QVariant color = value("DayColor", colorGiven);
    const QVariant sales = value("SalesNote", salesGiven);
    const QVariant activity = value("ActivityNote", activityGiven);
    try {
        TXStateGuard work(QStringLiteral("TRoomBookingStatusYieldFX.UpdateValues"));
        bool changed = false;
        // A null note clears that note over the period in one statement.
        bool cleared = false;
        for (const auto& [given, note, isSales] :
             {std::tuple(salesGiven, sales, true), std::tuple(activityGiven, activity, false)}) {
            if (!given || !note.isNull())
                continue;
            TBaseQuery q(work.State());
            SelectClearNote(q, isSales, AHotelNumber, AStart, AEnd);
            changed = q.ExecSQL() > 0 || changed;
            cleared = true;
        }
        if (!cleared && AHotelNumber >= 0) {
            for (QDate day = AStart; day <= (AEnd.isValid() ? AEnd : AStart); day = day.addDays(1)) {
                TRoomBookingStatusYieldFX row(work.State());
                EditOrInsert(row, AHotelNumber, day);
                if (colorGiven)
                    row.Properties().SetDayColor(color.typeId() == QMetaType::Int && color.toInt() >= 0 ? color.toInt()
                                                                                                        : 0);
                if (salesGiven)
                    row.Properties().SetSalesNote(sales.toString());
                if (activityGiven)
                    row.Properties().SetActivityNote(activity.toString());
                changed = row.ExecSQL() > 0 || changed;
            }
        }
        work.Commit();
        return changed;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vendrix
