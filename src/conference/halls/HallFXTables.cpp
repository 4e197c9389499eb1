// The restaurant tables of a day: copying a day's plan, counting and listing the
// tables, their numbers, the persons a table type takes and the free tables.

#include "conference/halls/HallFX.h"

#include "conference/halls/HallOverlap.h"
#include "conference/halls/HallReads.h"
#include "core/Log.h"
#include "core/NumberList.h"
#include "data/sets/StoredProc.h"
#include "numbers/IdentityFX.h"

namespace vendrix {

namespace {

// Handles restaurant tables, which are rows of ConferenceRooms with Istable = 1, each tied to one
// day by TableDate. Counts, lookups and the check on persons query the database at once, while
// copying and the blocking test run stored procedures. The Open and Select methods only prepare
// this object: they set conditions, sorting, the statement or its parameters, and do not fetch
// rows themselves. Some of them replace earlier conditions and others add to them, so the order of
// calls matters.
const QString kClass = QStringLiteral("THallFX");

// A table's day as its TableDate's first ten characters, on both engines.
const QString kTableDay = QStringLiteral("SUBSTR(CAST(TableDate AS VARCHAR(30)), 1, 10)");

// The text must have the same form as the ten characters that kTableDay cuts out, otherwise no
// table would ever match. The quotes are included because the result is placed straight into the
// SQL.
QString DayLiteral(const QDate& ADay)
{
    return QLatin1Char('\'') + ADay.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
}

const QString kCount = QStringLiteral(
    "/*THallFX.CountNumberOfTables*/SELECT COUNT(*) FROM ConferenceRooms WHERE Istable = 1"
    " AND SUBSTR(CAST(TableDate AS VARCHAR(30)), 1, 10) = :Day AND (:Hotel < 0 OR HotelNumber = :Hotel)");
// Several rows can share a table number on one day and differ in ChairNumber. The lowest one is
// taken, with NULL read as 0, and the key decides between equals.
const QString kTableId = QStringLiteral(
    "/*THallFX.GetTableNumber*/SELECT ConferenceRoomNumber FROM ConferenceRooms WHERE Istable = 1 AND Number = :Number"
    " AND HotelNumber = :Hotel AND SUBSTR(CAST(TableDate AS VARCHAR(30)), 1, 10) = :Day"
    " ORDER BY COALESCE(ChairNumber, 0), ConferenceRoomNumber LIMIT 1");
const QString kTypeMaxPax = QStringLiteral(
    "/*THallFX.TableExceedsMaxPax.Type*/SELECT COALESCE(MaxPax, 0) FROM ConferenceRoomTypes"
    " WHERE ConferenceRoomTypeNumber = :Type");
// Both time comparisons include the limits, so a booking that ends at 18:00 still counts for one
// that starts at 18:00. :Line leaves out the booking being checked, whose persons the caller adds
// separately. The outer COALESCE turns the NULL of a sum over no lines into 0.
const QString kTypePax = QStringLiteral(
    "/*THallFX.TableExceedsMaxPax.Lines*/SELECT COALESCE(SUM(COALESCE(Adults, 0) + COALESCE(Children1, 0)"
    " + COALESCE(Children2, 0)), 0) FROM ReservationConferenceLine WHERE TableBooking = 1"
    " AND COALESCE(TableStatus, 0) < 6 AND BookedConferenceRoomTypeNumber = :Type AND ArrivalDate = :Day"
    " AND ArrivalTime <= :EndTime AND DepartureTime >= :StartTime AND ReservationConfLineNumber <> :Line");

} // namespace

bool THallFX::Copytables(TDbState* AXState, const QDate& ASourceDate, const QDate& ATargetDate,
                         bool AKeepExistingTables, int ATableNumbersToTake, int AHotelNumber, int* ACopied)
{
    // Set before anything can fail, so the caller reads 0 after a refusal and not an old value.
    if (ACopied)
        *ACopied = 0;
    // The block covers every table of the source day, whatever the caller counted.
    const int tables = qMax(ATableNumbersToTake, CountNumberOfTables(ASourceDate, AHotelNumber, AXState));
    // The numbers are drawn before the procedure runs, because CopyTables is told only the first
    // of them. If the caller says 10 but the source day has 12 tables, 12 is used and 13 is passed
    // here.
    const int first = TIdentityFX::GetNext(idtHall, tables + 1, -1, -1, QDateTime(), nullptr);
    TExtStoredProc proc(QStringLiteral("CopyTables"), AXState);
    proc.ParamByName(QStringLiteral("FirstconferenceRoomNumber")).Value = first;
    proc.ParamByName(QStringLiteral("SourceDate")).Value = ASourceDate.toString(QStringLiteral("yyyyMMdd"));
    proc.ParamByName(QStringLiteral("TargetDate")).Value = ATargetDate.toString(QStringLiteral("yyyyMMdd"));
    // The meaning is reversed here: the caller says whether to keep the target day's tables, the
    // procedure whether to delete them.
    proc.ParamByName(QStringLiteral("DeleteExistingConferencerooms")).Value = !AKeepExistingTables;
    proc.ParamByName(QStringLiteral("AHotelNumber")).Value = AHotelNumber;
    proc.ExecProc();
    const int level = proc.ErrorLevel();
    if (level != 0) {
        Log().Add(letError, kClass + QStringLiteral(".Copytables"),
                  QStringLiteral("CopyTables refused copying the tables of %1 to %2 (ErrorLevel %3)")
                      .arg(ASourceDate.toString(Qt::ISODate), ATargetDate.toString(Qt::ISODate))
                      .arg(level));
        return false;
    }
    // Copied is filled in by the procedure, so it can be read only after ExecProc.
    if (ACopied)
        *ACopied = proc.ParamByName(QStringLiteral("Copied")).AsInteger();
    Written();
    return true;
}

int THallFX::CountNumberOfTables(const QDate& ASourceDate, int AHotelNumber, TDbState* AState)
{
    return RoomScalarInt(AState, kCount,
                         HallParams({{QStringLiteral("Day"), ASourceDate.toString(QStringLiteral("yyyy-MM-dd"))},
                                     {QStringLiteral("Hotel"), AHotelNumber}}),
                         0);
}

// Replaces the conditions with those for the tables of one day and, with ACheckHalls, adds halls,
// to which the day does not apply. The sorting puts halls before tables.
void THallFX::OpenHallsWithDate(const QDate& AStartDate, bool ACheckHalls, const QString& ATypeNumbers,
                                const QString& AHotelNumberCSV, int AWareNumber)
{
    const QString method = QStringLiteral("OpenHallsWithDate");
    const QString hotels = CheckedNumberList(AHotelNumberCSV.trimmed(), ClassName(), method, true);
    const QString types = CheckedNumberList(ATypeNumbers.trimmed(), ClassName(), method, true);
    // For the tables, an empty list and -1 standing alone both mean no hotel test. A longer list
    // such as -1,3 is used as it is.
    const bool someHotels = !hotels.isEmpty() && hotels != QStringLiteral("-1");
    // With ACheckHalls this condition narrows only the halls and leaves the tables alone; without
    // it, it narrows the tables.
    const QString ware = AWareNumber > 0
                             ? QStringLiteral(" AND ConferenceRoomNumber IN (SELECT FK_HallNumber FROM WareHallXTab"
                                              " WHERE FK_WareNumber = %1)")
                                   .arg(AWareNumber)
                             : QString();
    QString tables = kTableDay + QStringLiteral(" = ") + DayLiteral(AStartDate);
    if (someHotels)
        tables += QStringLiteral(" AND HotelNumber IN (%1)").arg(hotels);
    if (!types.isEmpty())
        tables += QStringLiteral(" AND ConferenceRoomTypeNumber IN (%1)").arg(types);
    tables += QStringLiteral(" AND COALESCE(Istable, 0) = 1");
    QString where;
    // The outer brackets around the OR are needed: the MarkAsDeleted condition follows with AND,
    // which binds tighter and would otherwise apply to the halls alone.
    if (ACheckHalls) {
        QString halls = QStringLiteral("HotelNumber IN (%1) AND COALESCE(Istable, 0) = 0")
                            .arg(someHotels ? hotels : QStringLiteral("-1"));
        if (!types.isEmpty())
            halls += QStringLiteral(" AND ConferenceRoomTypeNumber IN (%1)").arg(types);
        where = QStringLiteral("AND ((%1) OR (%2%3))").arg(tables, halls, ware);
    } else {
        where = QStringLiteral("AND (%1%2)").arg(tables, ware);
    }
    WhereSQL().Clear();
    WhereSQL().Add(where);
    WhereSQL().Add(QStringLiteral("AND COALESCE(MarkAsDeleted, 0) = 0"));
    SetOrderBySQL(QStringLiteral("ORDER BY COALESCE(Istable, 0), COALESCE(HotelNumber, -1), Number"));
}

// Both end days are included. Comparing days as text works because yyyy-MM-dd sorts in calendar
// order.
void THallFX::OpenTablesBetweenDates(const QDate& AStartDate, const QDate& AEndDate, int AHotelNumber)
{
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND Istable = 1 AND %1 BETWEEN %2 AND %3")
                       .arg(kTableDay, DayLiteral(AStartDate), DayLiteral(AEndDate)));
    // Tables without a hotel are shown for every hotel. A negative number sets no hotel test,
    // while 0 is a hotel like any other.
    if (AHotelNumber >= 0)
        WhereSQL().Add(QStringLiteral("AND (HotelNumber IS NULL OR HotelNumber = %1)").arg(AHotelNumber));
    SetOrderBySQL(QStringLiteral("ORDER BY Number, ChairNumber"));
}

// Adds to the conditions already present and clears nothing, unlike the Open methods. Two calls
// with different days would ask for both at once and match no table. An invalid date leaves the
// day open.
void THallFX::SelectTables(const QDate& ADate, int AHotelNumber)
{
    if (ADate.isValid())
        WhereSQL().Add(QStringLiteral("AND %1 = %2").arg(kTableDay, DayLiteral(ADate)));
    WhereSQL().Add(QStringLiteral("AND Istable = 1"));
    if (AHotelNumber >= 0)
        WhereSQL().Add(QStringLiteral("AND (HotelNumber IS NULL OR HotelNumber = %1)").arg(AHotelNumber));
}

void THallFX::SelectTablesADV(const QDate& ADate, int AHotelNumber)
{
    SelectTables(ADate, AHotelNumber);
    SetSelectMode(SelectMode().Include(smCustom));
    // Only the SELECT text is cleared; the conditions that SelectTables has just added must stay.
    // The new text gives every row an extra column RIndex with the value 0.
    SelectSQL().Clear();
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectTablesADV"),
        QStringLiteral("SELECT ConferenceRooms.*, 0 AS RIndex FROM ConferenceRooms%1").arg(GetTableHintSQL()));
}

// The hotel must match exactly. A negative number does not mean all hotels here, as it does in
// CountNumberOfTables.
int THallFX::GetTableNumber(int ATableNumber, const QDate& ATableDate, int AHotelNumber)
{
    return RoomScalarInt(nullptr, kTableId,
                         HallParams({{QStringLiteral("Number"), ATableNumber},
                                     {QStringLiteral("Hotel"), AHotelNumber},
                                     {QStringLiteral("Day"), ATableDate.toString(QStringLiteral("yyyy-MM-dd"))}}),
                         0);
}

// Tables and halls are rows of the same table with the same key, so the hall lookup answers for
// both.
int THallFX::GetScrTableNumber(int ATableNumberID)
{
    return GetScrHallNumber(ATableNumberID);
}

// The limit belongs to the table type as a whole, not to one table. Reaching it is allowed: with a
// limit of 40 and 30 persons booked, 10 more give 40 and false, 11 more give 41 and true.
bool THallFX::TableExceedsMaxPax(int ATableTypeNumber, int ATableLineId, int ACurrentPax,
                                 const QDateTime& AStartDateTime, const QDateTime& AEndDateTime, int& ACurrentTotalPax,
                                 int& AMaxPax, TDbState* AState)
{
    AMaxPax = RoomScalarInt(AState, kTypeMaxPax, HallParams({{QStringLiteral("Type"), ATableTypeNumber}}), 0);
    ACurrentTotalPax = 0;
    // A type with no limit set, or an unknown one, never exceeds. ACurrentTotalPax then stays 0
    // and does not show the persons booked.
    if (AMaxPax <= 0)
        return false;
    // Only the start supplies the day; the end supplies just its time. Both moments are therefore
    // expected to lie on the same day.
    const int booked = RoomScalarInt(AState, kTypePax,
                                     HallParams({{QStringLiteral("Type"), ATableTypeNumber},
                                                 {QStringLiteral("Day"), HallDayText(AStartDateTime.date())},
                                                 {QStringLiteral("EndTime"), HallTimeText(AEndDateTime.time())},
                                                 {QStringLiteral("StartTime"), HallTimeText(AStartDateTime.time())},
                                                 {QStringLiteral("Line"), ATableLineId}}),
                                     0);
    ACurrentTotalPax = ACurrentPax + booked;
    return AMaxPax < ACurrentTotalPax;
}

// Puts a procedure call in place of the usual SELECT. Each name in that text needs its Set below,
// and rows come only when the caller opens the object.
void THallFX::SelectAvailableTables(const QDateTime& AStartDateTime, const QDateTime& AEndDateTime, int AHotelNumber,
                                    int APax, const QString& AHallTypes)
{
    Close();
    Reset();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectAvailableTables"),
                    QStringLiteral("EXEC OnlineAvailableTables :AStartDateTime, :AEndDateTime, :AHotelNumber, :AType,"
                                   " :APax, :ATypes"));
    // To the minute, as the bookings are kept.
    const auto minute = [](const QDateTime& AMoment) {
        // Seconds are cut off, not rounded: 18:30:59 becomes 18:30:00.
        return QDateTime(AMoment.date(), QTime(AMoment.time().hour(), AMoment.time().minute()));
    };
    Params().Set(QStringLiteral("AStartDateTime"), minute(AStartDateTime));
    Params().Set(QStringLiteral("AEndDateTime"), minute(AEndDateTime));
    Params().Set(QStringLiteral("AHotelNumber"), AHotelNumber);
    Params().Set(QStringLiteral("AType"), 0);
    Params().Set(QStringLiteral("APax"), APax);
    Params().Set(QStringLiteral("ATypes"),
                 CheckedNumberList(AHallTypes.trimmed(), ClassName(), QStringLiteral("SelectAvailableTables"), true));
}

bool THallFX::HallBlocksAllTables(TDbState* AXState, const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                  int AHallNumber)
{
    TExtStoredProc proc(QStringLiteral("HallBlocksAllTables"), AXState);
    proc.ParamByName(QStringLiteral("AStartDateTime")).Value = AStartDateTime;
    proc.ParamByName(QStringLiteral("AEndDateTime")).Value = AEndDateTime;
    proc.ParamByName(QStringLiteral("AHallNumber")).Value = AHallNumber;
    proc.ExecProc();
    // The answer is an output parameter of the procedure, so it has no meaning before ExecProc has
    // run.
    return proc.ParamByName(QStringLiteral("Result")).AsBoolean();
}

} // namespace vendrix
