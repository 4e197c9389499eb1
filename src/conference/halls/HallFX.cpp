// The hall register's shared list, its availability checks on the one overlap
// rule, and its lists.

#include "conference/halls/HallFX.h"

#include "conference/halls/HallOverlap.h"
#include "conference/halls/HallReads.h"
#include "core/NumberList.h"
#include "data/StatePool.h"
#include "data/sets/SharedQuery.h"
#include "data/sets/StoredProc.h"

#include <QAtomicInt>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("THallFX");

// The lines that block a hall, first by number. Out-of-order rows (reference 0)
// block by a condition of their own, whatever Reservations holds; every other
// line through its reservation's head row, when there is one.
const QString kBlocking =
    QStringLiteral(
        "/*THallFX.IsHallAvailable*/SELECT L.ReservationConfLineNumber, H.AllowedBookTimes"
        " FROM ReservationConferenceLine L"
        " INNER JOIN ConferenceroomsXTab X ON X.ConferenceRoomNumber = L.ConferenceRoomNumber"
        " INNER JOIN ConferenceRooms H ON H.ConferenceRoomNumber = L.ConferenceRoomNumber"
        " LEFT JOIN Reservations R ON R.ReferenceNumber = L.ReferenceNumber AND R.GuestNumber = 0"
        " WHERE X.CollectsConferenceRoomNumber = :Hall AND L.ConferenceRoomNumber > 0"
        " AND L.ReservationConfLineNumber <> :Line AND L.ReferenceNumber <> -2"
        " AND COALESCE(L.TableBooking, 0) = :IsTable AND COALESCE(L.SchemePattern, 0) = 0"
        " AND (L.TableStatus IS NULL OR L.TableStatus NOT IN (6, 7, 8))"
        " AND (L.ReferenceNumber = 0 OR :CheckMain = 0 OR R.Status NOT IN (7, 8))"
        " AND (L.ReferenceNumber = 0 OR :Hotel < 0 OR EXISTS (SELECT 1 FROM ReservationMain M"
        " WHERE M.ReferenceNumber = L.ReferenceNumber AND M.HotelNumber = :Hotel))"
        " AND (L.ReferenceNumber = 0 OR :CourseOnly = 0 OR EXISTS (SELECT 1 FROM ReservationReservationXtab C"
        " WHERE C.FK_ReferenceNumber = L.ReferenceNumber)) AND ")
    + HallOverlapCondition(QStringLiteral("L.")) + QStringLiteral(" ORDER BY L.ReservationConfLineNumber");
// A null Istable reads as 0, so such a hall is compared with hall bookings and not with table
// bookings.
const QString kIsTable = QStringLiteral("/*THallFX.IsHallAvailableHall*/SELECT COALESCE(Istable, 0) FROM "
                                        "ConferenceRooms WHERE ConferenceRoomNumber = :Hall");

// owedGeneration counts the writes reported through Written; sharedGeneration is the count under
// which the shared list is now handed out. While they differ, a new list is due.
QAtomicInt sharedGeneration;
QAtomicInt owedGeneration;

// The span of a check as the lines are compared with it: widened by the pause,
// and begun on the system date at 00:00 when it began before it. Empty when the
// end is not after the start.
bool CheckSpan(const THallCheck& ACheck, THallSpan& ASpan)
{
    // Equal times count as empty too, and ASpan is then left as it was.
    if (ACheck.End <= ACheck.Start)
        return false;
    QDateTime start = ACheck.Start;
    QDateTime end = ACheck.End;
    // With 15 minutes, a check from 10:00 to 12:00 becomes 09:45 to 12:15. Zero or a negative
    // pause leaves the times alone.
    if (ACheck.ExtraMinutes > 0) {
        start = start.addSecs(-60 * ACheck.ExtraMinutes);
        end = end.addSecs(60 * ACheck.ExtraMinutes);
    }
    // The pause is added before the cut at the system date. A check from 00:10 on the system date
    // with a pause of 15 minutes first moves to 23:55 of the day before and is then begun at
    // 00:00.
    ASpan = THallSpan::FromSystemDate(start, end, ACheck.SystemDate);
    return true;
}

bool InThePast(const QDate& ASystemDate, const QDateTime& AStart, const QDateTime& AEnd)
{
    // Whole days are compared and both must lie before the system date. A booking from 22:00 the
    // day before to 02:00 on the system date is not past.
    return AStart.date() < ASystemDate && AEnd.date() < ASystemDate;
}

// The blocking lines of the check (with the hall's AllowedBookTimes of the first).
QList<int> BlockingLines(const THallCheck& ACheck, const THallSpan& ASpan, bool ACourseOnly, int& AAllowed)
{
    // The statement compares TableBooking with this flag for equality, so a table meets only table
    // bookings and a hall only hall bookings. A value other than 1 is bound as 0.
    const int isTable = RoomScalarInt(nullptr, kIsTable, HallParams({{QStringLiteral("Hall"), ACheck.HallNumber}}), 0);
    TBaseQuery q;
    q.SetCommand(kBlocking);
    TSqlParams& params = q.CommandParams();
    params.Set(QStringLiteral("Hall"), ACheck.HallNumber);
    params.Set(QStringLiteral("Line"), ACheck.HallLineID);
    params.Set(QStringLiteral("IsTable"), isTable == 1 ? 1 : 0);
    // With 1, a line whose reservation has no head row drops out: its R.Status is null, and NOT IN
    // on null is not true. Lines with reference 0 pass either way.
    params.Set(QStringLiteral("CheckMain"), ACheck.DoCheckMainResStatus ? 1 : 0);
    // A negative number switches the hotel condition off; 0 is compared like any other hotel
    // number.
    params.Set(QStringLiteral("Hotel"), ACheck.HotelNumber);
    params.Set(QStringLiteral("CourseOnly"), ACourseOnly ? 1 : 0);
    ASpan.Bind(params);
    q.Open();
    QList<int> lines;
    // Read before the loop leaves the first row. A line may lie on another hall that occupies the
    // one asked about, so this is the AllowedBookTimes of the lowest line's own hall, not
    // necessarily of ACheck.HallNumber.
    AAllowed = q.Eof() ? 0 : q.FieldValue(1).toInt();
    for (; !q.Eof(); q.Next())
        lines << q.FieldValue(0).toInt();
    return lines;
}

// A hall without a hotel sorts first on both engines.
const QString kByHotelAndNumber = QStringLiteral("ORDER BY COALESCE(HotelNumber, -1), Number");
// In this condition and the next a null flag counts as not set; a bare comparison with 0 would
// lose those rows.
const QString kNotTable = QStringLiteral("AND (Istable = 0 OR Istable IS NULL)");
const QString kNotDeleted = QStringLiteral("AND COALESCE(MarkAsDeleted, 0) = 0");

// Replaces the SELECT but only adds to the WHERE, so conditions already on the query stay in
// force. The id alone is not enough: it must also be of the kind asked for, and a table must
// belong to the given day.
void OneRowOf(THallFX& AQuery, const QString& AMethod, int AHallNumberID, bool AIsTable, const QDate& ATableDate)
{
    AQuery.SelectSQL().Clear();
    AQuery.SelectSQL().Add(AQuery.ClassName(), AMethod,
                           QStringLiteral("SELECT * FROM ConferenceRooms%1").arg(AQuery.GetTableHintSQL()));
    AQuery.WhereSQL().Add(QStringLiteral("AND ConferenceRoomNumber = %1").arg(AHallNumberID));
    // The date is compared as text by its first ten characters, the yyyy-MM-dd part, so that a
    // time part in the cast value does not matter.
    if (AIsTable)
        AQuery.WhereSQL().Add(QStringLiteral("AND Istable = 1 AND SUBSTR(CAST(TableDate AS VARCHAR(30)), 1, 10) = '%1'")
                                  .arg(ATableDate.toString(QStringLiteral("yyyy-MM-dd"))));
    else
        AQuery.WhereSQL().Add(kNotTable);
}

} // namespace

THallFX::THallFX(TDbState* AState) : TBaseConferenceRoomsFX(AState, kClass) {}

std::shared_ptr<THallFX> THallFX::Shared()
{
    // A list per generation of writes: a new one never moves the rows of one
    // handed out before. The new generation is taken outside a unit of work, so
    // that it reads what was committed.
    TStateCollection* pool = GetStateCollection();
    // A thread writing in a transaction keeps getting the current list. With the list at 3 and 5
    // owed, the first call outside goes straight to 5, and no list is built for 4.
    if (owedGeneration.loadAcquire() != sharedGeneration.loadAcquire() && !(pool && pool->ThreadWriterInTransaction()))
        sharedGeneration.storeRelease(owedGeneration.loadAcquire());
    using TShared = TObjectComponent<std::shared_ptr<THallFX>>;
    // The generation is part of the name, so each one has its own entry and an older list is not
    // overwritten.
    const QString name = QStringLiteral("THallFX.Shared.%1").arg(sharedGeneration.loadAcquire());
    TShared& shared = GetNexus().FindOrCreate<TShared>(name, [&] {
        auto halls = std::make_shared<THallFX>();
        // Hotel -1, ware 0 and no types switch off the optional conditions; only tables and
        // deleted halls are left out.
        halls->OpenHalls(-1, 0, QString());
        halls->Open();
        return std::make_unique<TShared>(name, std::make_unique<std::shared_ptr<THallFX>>(halls));
    });
    // The caller gets its own shared_ptr, which keeps this list alive for as long as it is held.
    return *shared.Item;
}

void THallFX::Written()
{
    // Only the counter moves here and nothing is read, so this may be called inside the writing
    // transaction. If that is rolled back, the cost is one needless reload.
    owedGeneration.fetchAndAddOrdered(1);
}

bool THallFX::IsHallAvailable(const THallCheck& ACheck)
{
    // Tested before the span, so a reversed span that lies wholly in the past is still answered as
    // free.
    if (InThePast(ACheck.SystemDate, ACheck.Start, ACheck.End) || ACheck.HallNumber == 0)
        return true;
    THallSpan span;
    if (!CheckSpan(ACheck, span))
        return false;
    const bool courseOnly = ACheck.InternalCourseProduction && !ACheck.DoUseBooktimes;
    int allowed = 0;
    const QList<int> lines = BlockingLines(ACheck, span, courseOnly, allowed);
    if (lines.isEmpty())
        return true;
    // Overrides the hall's own number: one course line takes the hall even where AllowedBookTimes
    // is 3.
    if (courseOnly)
        allowed = 1;
    // The new booking needs a place of its own, hence less than. With 3 allowed, two lines leave
    // the hall free and three make it taken; with 0 or 1 allowed a single line is enough.
    return allowed > 1 && lines.size() < allowed;
}

bool THallFX::IsHallsAvailable(const QString& AHallNumberList, const QString& AHallLineIDList, const QDate& ASystemDate,
                               const QDateTime& AStart, const QDateTime& AEnd, int AExtraMinutes,
                               bool ADoCheckMainResStatus)
{
    // The numbers go into the statement as text, not as parameters, so both lists pass through
    // CheckedNumberList first.
    const QString halls = CheckedNumberList(AHallNumberList.trimmed(), kClass, QStringLiteral("IsHallsAvailable"),
                                            true);
    // Must come before the statement is built, since an empty list would leave IN () without a
    // value.
    if (halls.isEmpty() || InThePast(ASystemDate, AStart, AEnd))
        return true;
    const QString lines = CheckedNumberList(AHallLineIDList, kClass, QStringLiteral("IsHallsAvailable"), true);
    // Filled only as far as CheckSpan reads it; the halls and lines come from the lists instead.
    THallCheck check;
    check.SystemDate = ASystemDate;
    check.Start = AStart;
    check.End = AEnd;
    check.ExtraMinutes = AExtraMinutes;
    THallSpan span;
    if (!CheckSpan(check, span))
        return false;
    TBaseQuery q;
    q.SetCommand(
        QStringLiteral("/*THallFX.IsHallsAvailable*/SELECT L.ReservationConfLineNumber FROM ReservationConferenceLine L"
                       " INNER JOIN ConferenceroomsXTab X ON X.ConferenceRoomNumber = L.ConferenceRoomNumber"
                       " LEFT JOIN Reservations R ON R.ReferenceNumber = L.ReferenceNumber AND R.GuestNumber = 0"
                       " WHERE X.CollectsConferenceRoomNumber IN (%1) AND L.ConferenceRoomNumber > 0%2"
                       " AND L.ReferenceNumber <> -2 AND COALESCE(L.TableBooking, 0) = 0"
                       " AND COALESCE(L.SchemePattern, 0) = 0"
                       " AND (L.TableStatus IS NULL OR L.TableStatus NOT IN (6, 7, 8))"
                       " AND (L.ReferenceNumber = 0 OR :CheckMain = 0 OR R.Status NOT IN (7, 8)) AND %3 LIMIT 1")
            .arg(halls,
                 lines.isEmpty() ? QString()
                                 : QStringLiteral(" AND L.ReservationConfLineNumber NOT IN (%1)").arg(lines),
                 HallOverlapCondition(QStringLiteral("L."))));
    q.CommandParams().Set(QStringLiteral("CheckMain"), ADoCheckMainResStatus ? 1 : 0);
    span.Bind(q.CommandParams());
    q.Open();
    // One line is enough to refuse, hence the LIMIT 1; no row at all means that every listed hall
    // is free.
    return q.Eof();
}

int THallFX::GetHallLineOccupying(const THallCheck& ACheck)
{
    THallSpan span;
    if (!CheckSpan(ACheck, span))
        return 0;
    int allowed = 0;
    // The course condition is off and the allowed number is not used. A line can therefore be
    // answered for a hall that IsHallAvailable calls free, such as one with a single booking where
    // 3 are allowed.
    const QList<int> lines = BlockingLines(ACheck, span, false, allowed);
    return lines.isEmpty() ? 0 : lines.first();
}

void THallFX::GetHallClimbingPaxInfo(TDbState* AState, int AHallNumber, int AHallLineID,
                                     const QDateTime& AArrivalDatetime, int AMinutesInterval, int& AAvailablePax,
                                     int& AAvailableStartingPax)
{
    // Runs on the caller's state. The two places left are output parameters, so they are read only
    // after ExecProc.
    TExtStoredProc proc(QStringLiteral("GetClimbingSchedulePaxInfo"), AState);
    proc.ParamByName(QStringLiteral("AHallNumber")).Value = AHallNumber;
    proc.ParamByName(QStringLiteral("AHallLineID")).Value = AHallLineID;
    proc.ParamByName(QStringLiteral("AStartDatetime")).Value = AArrivalDatetime;
    proc.ParamByName(QStringLiteral("ATimeIntervalInMinutes")).Value = AMinutesInterval;
    proc.ExecProc();
    AAvailablePax = proc.ParamByName(QStringLiteral("AAvailablePax")).AsInteger();
    AAvailableStartingPax = proc.ParamByName(QStringLiteral("AAvailableStartingPax")).AsInteger();
}

void THallFX::OpenHalls(int AHotelNumber, int AWareNumber, const QString& AConferenceroomTypeNumbers)
{
    const QString types = CheckedNumberList(AConferenceroomTypeNumbers, ClassName(), QStringLiteral("OpenHalls"), true);
    // Conditions set earlier are dropped here, so a narrowing call such as SelectResourceType has
    // to follow this one.
    WhereSQL().Clear();
    WhereSQL().Add(kNotTable);
    WhereSQL().Add(kNotDeleted);
    // Hotel 0 filters too; only a negative number means any hotel. Halls without a hotel are
    // listed for every hotel.
    if (AHotelNumber >= 0)
        WhereSQL().Add(QStringLiteral("AND (HotelNumber IS NULL OR HotelNumber = %1)").arg(AHotelNumber));
    if (AWareNumber > 0)
        WhereSQL().Add(QStringLiteral("AND ConferenceRoomNumber IN (SELECT FK_HallNumber FROM WareHallXTab"
                                      " WHERE FK_WareNumber = %1)")
                           .arg(AWareNumber));
    if (!types.isEmpty())
        WhereSQL().Add(QStringLiteral("AND ConferenceRoomTypeNumber IN (%1)").arg(types));
    SetOrderBySQL(kByHotelAndNumber);
}

void THallFX::OpenHallsByHallType(const QString& AHallTypeStr, int AHotelNumber)
{
    OpenHallsByHallType(AHallTypeStr, AHotelNumber >= 0 ? QString::number(AHotelNumber) : QString());
    // Added after the other overload, which clears the WHERE. Called with text directly, that
    // overload lists deleted halls as well.
    WhereSQL().Add(kNotDeleted);
}

void THallFX::OpenHallsByHallType(const QString& AHallTypeStr, const QString& AHotelNumber)
{
    const QString types = CheckedNumberList(AHallTypeStr, ClassName(), QStringLiteral("OpenHallsByHallType"), true);
    const QString hotel = CheckedNumberList(AHotelNumber.trimmed(), ClassName(), QStringLiteral("OpenHallsByHallType"));
    WhereSQL().Clear();
    WhereSQL().Add(kNotTable);
    if (!types.isEmpty())
        WhereSQL().Add(QStringLiteral("AND ConferenceRoomTypeNumber IN (%1)").arg(types));
    // Only the first number counts: "2,5" lists the halls of hotel 2 and those without a hotel.
    if (!hotel.isEmpty())
        WhereSQL().Add(QStringLiteral("AND (HotelNumber IS NULL OR HotelNumber = %1)").arg(hotel.section(',', 0, 0)));
    SetOrderBySQL(QStringLiteral("ORDER BY Number"));
}

void THallFX::OpenHallsByHotelNumberStr(const QString& AHotelNumberStr)
{
    const QString hotels = CheckedNumberList(AHotelNumberStr, ClassName(), QStringLiteral("OpenHallsByHotelNumberStr"),
                                             true);
    WhereSQL().Clear();
    WhereSQL().Add(kNotTable);
    WhereSQL().Add(kNotDeleted);
    // A hall without a hotel counts as hotel 0 here, so "1,2" leaves it out and "0,1" keeps it.
    // OpenHalls would list it for either hotel.
    if (!hotels.isEmpty())
        WhereSQL().Add(QStringLiteral("AND COALESCE(HotelNumber, 0) IN (%1)").arg(hotels));
    SetOrderBySQL(kByHotelAndNumber);
}

void THallFX::SelectHalls(int AHotelNumber)
{
    // The WHERE is not cleared, so calls add up: hotel 1 and then hotel 2 on the same object
    // leaves only halls without a hotel.
    if (AHotelNumber >= 0)
        WhereSQL().Add(QStringLiteral("AND (HotelNumber IS NULL OR HotelNumber = %1)").arg(AHotelNumber));
    WhereSQL().Add(kNotTable);
    WhereSQL().Add(kNotDeleted);
    // The same screen number can occur in several hotels; the hotel as second key gives those rows
    // a fixed order.
    SetOrderBySQL(QStringLiteral("ORDER BY Number, COALESCE(HotelNumber, -1)"));
}

void THallFX::SelectOnlyActive()
{
    WhereSQL().Add(kNotDeleted);
}

void THallFX::SelectStaff()
{
    // Adds neither the table nor the deleted condition; combine it with SelectOnlyActive to leave
    // deleted staff out.
    WhereSQL().Add(QStringLiteral("AND IsStaff = 1"));
    SetOrderBySQL(QStringLiteral("ORDER BY ConferenceRooms.Number"));
}

void THallFX::SelectOnlyLinkedWares(int AWareNumber)
{
    // Narrower than the ware filter of OpenHalls, which keeps any linked hall: here the hall must
    // also be staff.
    WhereSQL().Add(QStringLiteral("AND ConferenceRoomNumber IN (SELECT FK_HallNumber FROM WareHallXTab"
                                  " WHERE FK_WareNumber = %1) AND IsStaff = 1")
                       .arg(AWareNumber));
}

void THallFX::SelectResourceType(THallTypeResourceTypeSet AResourceTypeSet)
{
    // An empty set becomes -1, which keeps the IN list valid and still narrows the result; it does
    // not mean every type.
    WhereSQL().Add(
        QStringLiteral("AND ConferenceRoomTypeNumber IN (SELECT ConferenceRoomTypeNumber FROM"
                       " ConferenceRoomTypes WHERE ResourceType IN (%1))")
            .arg(AResourceTypeSet.IsEmpty() ? QStringLiteral("-1") : HallTypeResourceTypeToCSV(AResourceTypeSet)));
}

void THallFX::SelectForHallSetup(int AHotelNumber)
{
    // The five text columns are selected empty, 255 characters wide, and hold nothing from the
    // register. SelectHalls then adds the filter and the order.
    SelectSQL().Clear();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForHallSetup"),
                    QStringLiteral("SELECT ConferenceRooms.*, CAST('' AS VARCHAR(255)) AS HallCollects,"
                                   " CAST('' AS VARCHAR(255)) AS SubTypes, CAST('' AS VARCHAR(255)) AS OnlineBookTypes,"
                                   " CAST('' AS VARCHAR(255)) AS HallCategories,"
                                   " CAST('' AS VARCHAR(255)) AS HallMonetGroups FROM ConferenceRooms%1")
                        .arg(GetTableHintSQL()));
    SelectHalls(AHotelNumber);
}

void THallFX::SelectForCustomerInstructorHall()
{
    SetSelectMode({smCustom});
    // The statement below brings its own WHERE and ORDER BY, so parts left from an earlier call
    // have to go first.
    ClearSQL(true);
    // The left join repeats a hall for each linked customer and keeps unlinked halls: with
    // customers 11 and 12 a hall gives two rows, with none one row whose link columns are null.
    SelectSQL().Add(QStringLiteral(
        "/*THallFX.SelectForCustomerInstructorHall*/SELECT CONFERENCEROOMS.ConferenceRoomNumber, "
        "CONFERENCEROOMS.Number,"
        " CONFERENCEROOMS.Name, X.FK_CustomerNumber, X.FK_ConferenceRoomNumber FROM ConferenceRooms CONFERENCEROOMS"
        " INNER JOIN ConferenceRoomTypes T ON T.ConferenceRoomTypeNumber = CONFERENCEROOMS.ConferenceRoomTypeNumber"
        " LEFT JOIN CustomerConferenceRoomXtab X ON X.FK_ConferenceRoomNumber = CONFERENCEROOMS.ConferenceRoomNumber"
        " WHERE T.ResourceType = 17 AND COALESCE(CONFERENCEROOMS.MarkAsDeleted, 0) = 0"
        " ORDER BY CONFERENCEROOMS.Number, X.FK_CustomerNumber"));
}

void THallFX::SelectForHallMove(int AHallNumberID, int AHotelNumber, bool AIsTable, const QDate& ATableDate)
{
    OneRowOf(*this, QStringLiteral("SelectForHallMove"), AHallNumberID, AIsTable, ATableDate);
    // A strict match, unlike the lists above: a hall without a hotel is not found.
    // SelectForHallMoveSwitch leaves this condition out and finds the row in any hotel.
    WhereSQL().Add(QStringLiteral("AND HotelNumber = %1").arg(AHotelNumber));
}

void THallFX::SelectForHallMoveSwitch(int AHallNumberID, bool AIsTable, const QDate& ATableDate)
{
    OneRowOf(*this, QStringLiteral("SelectForHallMoveSwitch"), AHallNumberID, AIsTable, ATableDate);
}

void THallFX::SelectForHallCollectsSetup()
{
    SelectSQL().Clear();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForHallCollectsSetup"),
                    QStringLiteral("SELECT 0 AS Selected, ConferenceRoomNumber, Number, Name FROM ConferenceRooms%1")
                        .arg(GetTableHintSQL()));
    WhereSQL().Add(kNotDeleted);
    WhereSQL().Add(kNotTable);
    // Also leaves out rows that carry a day although their Istable is not set.
    WhereSQL().Add(QStringLiteral("AND TableDate IS NULL"));
    SetOrderBySQL(QStringLiteral("ORDER BY Number ASC"));
}

void THallFX::SelectForHallSubtypesSetup()
{
    // Adds smCustom to the current mode instead of replacing it. The rows come from
    // ConferenceroomSubtypes and the WHERE is not cleared, so conditions on hall columns must not
    // be on the object already.
    SetSelectMode(SelectMode().Include(smCustom));
    SelectSQL().Clear();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForHallSubtypesSetup"),
                    QStringLiteral("SELECT 0 AS Selected, ConferenceroomSubtypes.* FROM ConferenceroomSubtypes%1")
                        .arg(GetTableHintSQL()));
    SetOrderBySQL(QStringLiteral("ORDER BY SortNumber ASC"));
}

} // namespace vendrix
