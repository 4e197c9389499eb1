/*
 * Builds and runs the SQL for the rows of ReservationConferenceLine: instance methods append
 * pieces to a statement the caller opens later, static methods run a fixed statement at once. The
 * fixed texts stand first, with named parameters that the methods fill through HallParams. Writes
 * then go through HallExecute and single-number lookups through RoomScalarInt, which gets 0 as the
 * answer for no row. Methods that need several columns or rows open a TBaseQuery and read it by
 * position, so a select list and its reader must change together. The static methods keep nothing
 * between calls; what one leaves for the next is in the table.
 */
#include "conference/halls/HallLineFX.h"

#include "conference/halls/HallOverlap.h"
#include "conference/halls/HallReads.h"
#include "core/NumberList.h"
#include "numbers/IdentityFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("THallLineFX");

// Out-of-order rows (reference 0) count whether or not a reservation 0 exists;
// every other line through its reservation's head row.
const QString kAvailable =
    QStringLiteral("/*THallLineFX.IsConferenceRoomAvailable*/SELECT L.ReservationConfLineNumber, H.AllowedBookTimes"
                   " FROM ReservationConferenceLine L"
                   " INNER JOIN ConferenceroomsXTab X ON X.ConferenceRoomNumber = L.ConferenceRoomNumber"
                   " INNER JOIN ConferenceRooms H ON H.ConferenceRoomNumber = L.ConferenceRoomNumber"
                   " LEFT JOIN Reservations R ON R.ReferenceNumber = L.ReferenceNumber AND R.GuestNumber = 0"
                   " WHERE X.CollectsConferenceRoomNumber = :Hall AND L.ReservationConfLineNumber <> :Line"
                   " AND (COALESCE(L.LinkLineNumber, 0) <> :Line OR :Line <= 0)"
                   " AND L.ReferenceNumber <> -2 AND COALESCE(L.SchemePattern, 0) = 0"
                   " AND (L.ReferenceNumber = 0 OR R.Status NOT IN (7, 8))"
                   " AND (L.TableStatus IS NULL OR L.TableStatus NOT IN (6, 7, 8)) AND ")
    + HallOverlapCondition(QStringLiteral("L.")) + QStringLiteral(" ORDER BY L.ReservationConfLineNumber");
// No status is tested here, so a cancelled line on the hall can be the answer too. With several
// overlapping lines the lowest line number wins.
const QString kLineForArrival = QStringLiteral("/*THallLineFX.GetHallLineIDForArr*/SELECT L.ReservationConfLineNumber"
                                               " FROM ReservationConferenceLine L WHERE L.ReferenceNumber = :Reference"
                                               " AND L.ConferenceRoomNumber = :Hall AND ")
                                + HallOverlapCondition(QStringLiteral("L."))
                                + QStringLiteral(" ORDER BY L.ReservationConfLineNumber LIMIT 1");
// Nullable numbers are folded to 0 on the column side, so a record with product 0 finds a line
// whose ProductNumber is NULL. The days and times are compared as they are, and a line with a NULL
// in one of them never matches.
const QString kLineOfRecord = QStringLiteral(
    "/*THallLineFX.GetHallLineID*/SELECT ReservationConfLineNumber FROM ReservationConferenceLine"
    " WHERE ReferenceNumber = :Reference AND COALESCE(GuestNo, 0) = :Guest"
    " AND COALESCE(BookedConferenceRoomTypeNumber, 0) = :Type AND ArrivalDate = :ArrivalDate"
    " AND ArrivalTime = :ArrivalTime AND DepartureDate = :DepartureDate AND DepartureTime = :DepartureTime"
    " AND COALESCE(ConferenceRoomNumber, 0) = :Hall AND COALESCE(ProductNumber, 0) = :Product"
    " AND COALESCE(PackageNumber, 0) = :Package ORDER BY ReservationConfLineNumber LIMIT 1");
// Guest 0 also finds lines whose GuestNo is NULL; both stand for the reservation head.
const QString kLineOfHallAndGuest = QStringLiteral(
    "/*THallLineFX.GetHallLineIDOfHall*/SELECT ReservationConfLineNumber FROM ReservationConferenceLine"
    " WHERE ConferenceRoomNumber = :Hall AND ReferenceNumber = :Reference AND COALESCE(GuestNo, 0) = :Guest"
    " ORDER BY ReservationConfLineNumber LIMIT 1");
const QString kLineOfGuest = QStringLiteral(
    "/*THallLineFX.GetHallLineIDOfGuest*/SELECT ReservationConfLineNumber FROM ReservationConferenceLine"
    " WHERE ReferenceNumber = :Reference AND COALESCE(GuestNo, 0) = :Guest ORDER BY ReservationConfLineNumber LIMIT 1");
const QString kChangeStatus = QStringLiteral(
    "/*THallLineFX.ChangeStatus*/UPDATE ReservationConferenceLine SET TableStatus = :Status"
    " WHERE ReservationConfLineNumber = :Line");
// The TableBooking condition is part of the update itself, so calling it for a line that is no
// table booking changes no row and needs no check beforehand.
const QString kTableLineStatus = QStringLiteral(
    "/*THallLineFX.SetTableLineIDStatus*/UPDATE ReservationConferenceLine SET TableStatus = :Status"
    " WHERE ReservationConfLineNumber = :Line AND TableBooking = 1");
const QString kTableStatus = QStringLiteral(
    "/*THallLineFX.SetTableStatus*/UPDATE ReservationConferenceLine SET TableStatus = :Status"
    " WHERE ReferenceNumber = :Reference AND TableBooking = 1");
// HT is the type of the hall the line lies on, BT the type that was booked; ChangeStatusForAll
// picks one of them per line. The LEFT JOINs keep lines without a hall, whose H and HT columns
// then come back NULL. Guest 0 or below switches the guest filter off, so unlike in the line
// lookups 0 does not mean the head alone.
const QString kLinesForStatus = QStringLiteral(
    "/*THallLineFX.ChangeStatusForAll*/SELECT L.ReservationConfLineNumber, H.ConferenceRoomNumber, H.Istable,"
    " HT.ResourceType, L.TableBooking, BT.ResourceType, L.ArrivalDate FROM ReservationConferenceLine L"
    " LEFT JOIN ConferenceRooms H ON H.ConferenceRoomNumber = L.ConferenceRoomNumber"
    " LEFT JOIN ConferenceRoomTypes HT ON HT.ConferenceRoomTypeNumber = H.ConferenceRoomTypeNumber"
    " LEFT JOIN ConferenceRoomTypes BT ON BT.ConferenceRoomTypeNumber = L.BookedConferenceRoomTypeNumber"
    " WHERE L.ReferenceNumber = :Reference AND (:Guest <= 0 OR COALESCE(L.GuestNo, 0) = :Guest)"
    " ORDER BY L.ReservationConfLineNumber");
const QString kAddHall = QStringLiteral(
    "/*THallLineFX.AddHallNumber*/UPDATE ReservationConferenceLine SET ConferenceRoomNumber = :Hall"
    " WHERE ReservationConfLineNumber = :Line");
const QString kRemoveHall = QStringLiteral(
    "/*THallLineFX.RemoveHallNumber*/UPDATE ReservationConferenceLine SET ConferenceRoomNumber = NULL"
    " WHERE ReservationConfLineNumber = :Line");
// There is no condition on reference or date: past and future lines lose the hall, and so do the
// rows with reference 0 and -2.
const QString kDeAllocate = QStringLiteral(
    "/*THallLineFX.DeAllocate*/UPDATE ReservationConferenceLine SET ConferenceRoomNumber = NULL"
    " WHERE ConferenceRoomNumber = :Hall");
const QString kClearSetup = QStringLiteral(
    "/*THallLineFX.ClearTableSetup*/UPDATE ReservationConferenceLine SET ConferenceRoomSetupNumber = NULL"
    " WHERE ConferenceRoomSetupNumber = :Setup");
const QString kDeleteLine = QStringLiteral(
    "/*THallLineFX.DeleteHallLine*/DELETE FROM ReservationConferenceLine WHERE ReservationConfLineNumber = :Line");
const QString kDeleteOutOfOrder = QStringLiteral("/*THallLineFX.DeleteOutOfOrder*/DELETE FROM ReservationConferenceLine"
                                                 " WHERE ReferenceNumber = 0 AND ConferenceRoomNumber = :Hall");
const QString kDeleteOutForService = QStringLiteral(
    "/*THallLineFX.DeleteOutForService*/DELETE FROM ReservationConferenceLine"
    " WHERE ReferenceNumber = -2 AND ConferenceRoomNumber = :Hall");
const QString kLink = QStringLiteral(
    "/*THallLineFX.LinkToOtherLine*/UPDATE ReservationConferenceLine SET FK_HallLineLinkNumber = :Target"
    " WHERE ReservationConfLineNumber = :Line");
// The order of these 19 columns is a contract with CopyHallLine, which reads them by index: 0 to
// 10 are copied as they are, 11 to 18 only when above zero. A new column must go into the matching
// group here, into the name list there and into kCopy.
const QString kSource = QStringLiteral(
    "/*THallLineFX.CopyHallLine*/SELECT ArrivalDate, ArrivalTime, DepartureDate, DepartureTime,"
    " BookedConferenceRoomTypeNumber, ConferenceRoomNumber, FK_ChargeDepartment, NumberOfRooms, PriceOverWritten,"
    " ScreenLine, Smoker, Adults, Children1, Children2, ConferenceRoomSetupNumber, CurrencyRate,"
    " FK_CurrencyCountryNumber, PackageNumber, ProductNumber FROM ReservationConferenceLine"
    " WHERE ReservationConfLineNumber = :Line");
// Columns that are not named here, such as TableStatus, TableBooking and LinkLineNumber, are not
// carried over from the source line; the new row gets the table's defaults for them.
const QString kCopy = QStringLiteral(
    "/*THallLineFX.CopyHallLineInsert*/INSERT INTO ReservationConferenceLine (ReservationConfLineNumber,"
    " ReferenceNumber, GuestNo, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime,"
    " BookedConferenceRoomTypeNumber, ConferenceRoomNumber, FK_ChargeDepartment, NumberOfRooms, PriceOverWritten,"
    " ScreenLine, Smoker, Adults, Children1, Children2, ConferenceRoomSetupNumber, CurrencyRate,"
    " FK_CurrencyCountryNumber, PackageNumber, ProductNumber) VALUES (:Line, :Reference, :Guest, :ArrivalDate,"
    " :ArrivalTime, :DepartureDate, :DepartureTime, :BookedType, :Hall, :Department, :Units, :PriceOverWritten,"
    " :ScreenLine, :Smoker, :Adults, :Children1, :Children2, :Setup, :CurrencyRate, :Currency, :Package, :Product)");
const QString kRoomType = QStringLiteral(
    "/*THallLineFX.GetConferenceRoomType*/SELECT ResourceType FROM ConferenceRoomTypes"
    " WHERE ConferenceRoomTypeNumber = :Type");
// The LEFT JOIN lets a hall without a type still count as found, with a NULL resource type.
const QString kHallDetails = QStringLiteral(
    "/*THallLineFX.GetConferenceRoomDetails*/SELECT H.Istable, T.ResourceType FROM ConferenceRooms H"
    " LEFT JOIN ConferenceRoomTypes T ON T.ConferenceRoomTypeNumber = H.ConferenceRoomTypeNumber"
    " WHERE H.ConferenceRoomNumber = :Hall");

// Turns NULL, zero, negative and non-numeric values into NULL. The test is made on a double so
// that a currency rate of 0.85 passes, where an integer test would see 0; the value handed back is
// the original one, not the double.
QVariant PositiveOrNull(const QVariant& AValue)
{
    return !AValue.isNull() && AValue.toDouble() > 0 ? AValue : QVariant();
}

} // namespace

THallLineFX::THallLineFX(TDbState* AState) : TBaseReservationConferenceLineFX(AState, kClass) {}

// Replaces the select part instead of adding to it, because a count cannot share the statement
// with a column list. The WHERE pieces are left alone here.
void THallLineFX::SelectCount()
{
    SelectSQL().Clear();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCount"),
                    QStringLiteral("SELECT COUNT(*) FROM ReservationConferenceLine%1").arg(GetTableHintSQL()));
}

// Tests TableStatus alone and does not ask for TableBooking. An empty set must add nothing, since
// IN () is not valid SQL; the statement then stays unfiltered by status.
void THallLineFX::SelectByStatus(TReservationStatusSet AStatusSet, THallLineTypeSet AHallLineTypeSet)
{
    if (!AStatusSet.IsEmpty() && AHallLineTypeSet.Contains(hltTable))
        WhereSQL().Add(QStringLiteral("AND TableStatus IN (%1)").arg(TStringRes::ReservationStatusToCSV(AStatusSet)));
}

// The list becomes part of the statement text instead of a bound value, hence the pass through
// CheckedNumberList. An empty list means no restriction here, the opposite of SelectWithCSV.
void THallLineFX::SelectByBookedConferenceRoomTypeNumber(const QString& ABookedConferenceRoomTypeNumberCSV)
{
    const QString types = CheckedNumberList(ABookedConferenceRoomTypeNumberCSV, ClassName(),
                                            QStringLiteral("SelectByBookedConferenceRoomTypeNumber"));
    if (!types.isEmpty())
        WhereSQL().Add(QStringLiteral("AND BookedConferenceRoomTypeNumber IN (%1)").arg(types));
}

void THallLineFX::SelectWithCSV(const QString& ACSV)
{
    const QString lines = CheckedNumberList(ACSV, ClassName(), QStringLiteral("SelectWithCSV"));
    // An empty list of lines must select no line. Leaving the condition out would select the whole
    // table, so a condition that is never true takes its place.
    WhereSQL().Add(lines.isEmpty() ? QStringLiteral("AND 1 = 0")
                                   : QStringLiteral("AND ReservationConfLineNumber IN (%1)").arg(lines));
}

void THallLineFX::SelectWithGuestNumber(int AGuestNumber)
{
    // COALESCE makes guest 0 match lines whose GuestNo is NULL as well.
    if (AGuestNumber >= 0)
        WhereSQL().Add(QStringLiteral("AND COALESCE(GuestNo, 0) = %1").arg(AGuestNumber));
}

// Works by elimination: spans that need no query are answered first, then the conflicting lines
// are read and their number is held against what the hall allows. The result, not an empty
// ALineNumbers, tells whether the hall is free, because a hall that may be shared can be free and
// still have lines listed.
bool THallLineFX::IsConferenceRoomAvailable(int ARoomNumber, int AConfLineID, const QDateTime& AStart,
                                            const QDateTime& AEnd, QList<int>& ALineNumbers, int AExtraMinutes)
{
    // Cleared before the early returns, so a caller that reuses its list never sees the lines of
    // an earlier check.
    ALineNumbers.clear();
    const QDate systemDate = THotelSetupTX::SystemDateGet();
    // Compares days, not times, and uses the span before it is widened. It stands before the test
    // for a reversed span, so a reversed span that lies wholly in the past is answered as free.
    if (systemDate > AStart.date() && systemDate > AEnd.date())
        return true;
    if (AEnd <= AStart)
        return false;
    QDateTime start = AStart;
    QDateTime end = AEnd;
    // Widening follows the test above, so extra minutes cannot turn an empty span into a valid
    // one. With 30 minutes, 10:00 to 12:00 is examined as 09:30 to 12:30; near midnight the day
    // moves along with the time.
    if (AExtraMinutes > 0) {
        start = start.addSecs(-60 * AExtraMinutes);
        end = end.addSecs(60 * AExtraMinutes);
    }
    const THallSpan span = THallSpan::FromSystemDate(start, end, systemDate);
    TBaseQuery q;
    q.SetCommand(kAvailable);
    TSqlParams& params = q.CommandParams();
    params.Set(QStringLiteral("Hall"), ARoomNumber);
    params.Set(QStringLiteral("Line"), AConfLineID);
    span.Bind(params);
    q.Open();
    if (q.Eof())
        return true;
    // Read before the loop moves on, so the limit is that of the hall on the lowest-numbered
    // conflicting line. That may be a different hall from ARoomNumber when the two occupy each
    // other.
    const int allowed = q.FieldValue(1).toInt();
    for (; !q.Eof(); q.Next())
        ALineNumbers << q.FieldValue(0).toInt();
    // The count must stay below the limit to leave room for one more booking: with a limit of 3,
    // two lines give true and three give false. A limit of 0, 1 or NULL gives false as soon as one
    // line is found.
    return allowed >= 2 && ALineNumbers.size() < allowed;
}

int THallLineFX::GetHallLineIDForArr(TDbState* AState, int AReferenceNumber, int AConferenceRoomNumber,
                                     const QDateTime& AArrivalDatetime, const QDateTime& ADepartureDatetime)
{
    TSqlParams params = HallParams(
        {{QStringLiteral("Reference"), AReferenceNumber}, {QStringLiteral("Hall"), AConferenceRoomNumber}});
    // Bind adds the values that the overlap condition in the statement expects to the two already
    // set; without it the statement would have open parameters.
    THallSpan::Of(AArrivalDatetime, ADepartureDatetime).Bind(params);
    return RoomScalarInt(AState, kLineForArrival, params, 0);
}

int THallLineFX::GetHallLineID(TDbState* AState, const THallLineParam& AHallLineParam)
{
    // The table keeps day and time in separate columns, so both moments are split before they can
    // be compared for equality.
    const THallSpan span = THallSpan::Of(AHallLineParam.ArrivalDatetime, AHallLineParam.DepartureDatetime);
    return RoomScalarInt(AState, kLineOfRecord,
                         HallParams({{QStringLiteral("Reference"), AHallLineParam.ReferenceNumber},
                                     {QStringLiteral("Guest"), AHallLineParam.GuestNo},
                                     {QStringLiteral("Type"), AHallLineParam.BookedConferenceRoomTypeNumber},
                                     {QStringLiteral("ArrivalDate"), span.StartDay},
                                     {QStringLiteral("ArrivalTime"), span.StartTime},
                                     {QStringLiteral("DepartureDate"), span.EndDay},
                                     {QStringLiteral("DepartureTime"), span.EndTime},
                                     {QStringLiteral("Hall"), AHallLineParam.ConferenceRoomNumber},
                                     {QStringLiteral("Product"), AHallLineParam.ProductNumber},
                                     {QStringLiteral("Package"), AHallLineParam.PackageNumber}}),
                         0);
}

int THallLineFX::GetHallLineID(TDbState* AState, int AConferenceRoomNumber, int AReferenceNumber, int AGuestNumber)
{
    return RoomScalarInt(AState, kLineOfHallAndGuest,
                         HallParams({{QStringLiteral("Hall"), AConferenceRoomNumber},
                                     {QStringLiteral("Reference"), AReferenceNumber},
                                     {QStringLiteral("Guest"), AGuestNumber}}),
                         0);
}

// Says nothing about hall or time: for a guest with several lines it gives the one with the lowest
// number.
int THallLineFX::GetHallLineID(int AReferenceNumber, int AGuestNo)
{
    return RoomScalarInt(
        nullptr, kLineOfGuest,
        HallParams({{QStringLiteral("Reference"), AReferenceNumber}, {QStringLiteral("Guest"), AGuestNo}}), 0);
}

// Writes the status whatever kind of line it is, unlike SetTableLineIDStatus. A number that
// matches no row changes nothing.
void THallLineFX::ChangeStatus(TDbState* AXState, int AHallLineNumber, TReservationStatus AStatus)
{
    HallExecute(AXState, kChangeStatus,
                HallParams({{QStringLiteral("Status"), int(AStatus)}, {QStringLiteral("Line"), AHallLineNumber}}));
}

void THallLineFX::SetTableLineIDStatus(TDbState* AState, int AHallLineID, TReservationStatus AStatus)
{
    HallExecute(AState, kTableLineStatus,
                HallParams({{QStringLiteral("Status"), int(AStatus)}, {QStringLiteral("Line"), AHallLineID}}));
}

void THallLineFX::SetTableStatus(TDbState* AState, int AReferenceNumber, TReservationStatus AStatus)
{
    HallExecute(
        AState, kTableStatus,
        HallParams({{QStringLiteral("Status"), int(AStatus)}, {QStringLiteral("Reference"), AReferenceNumber}}));
}

// Runs in two passes: it first collects the numbers of the matching lines, then changes them one
// by one through ChangeStatus. The filters are applied here and not in the statement because table
// flag and resource type come from different columns for allocated and unallocated lines.
void THallLineFX::ChangeStatusForAll(TDbState* AXState, int AReferenceNumber, bool AIsTable,
                                     THallTypeResourceTypeSet AResourceType, TReservationStatus AStatus,
                                     const QDate& AArrivalDate, bool AIncludeUnallocated, int AGuestNumber)
{
    TBaseQuery q(AXState);
    q.SetCommand(kLinesForStatus);
    q.CommandParams() = HallParams(
        {{QStringLiteral("Reference"), AReferenceNumber}, {QStringLiteral("Guest"), AGuestNumber}});
    q.Open();
    // The day is compared as text with the stored column, so HallDayText must produce the form in
    // which ArrivalDate is stored. An empty text stands for no day filter.
    const QString day = AArrivalDate.isValid() ? HallDayText(AArrivalDate) : QString();
    QList<int> lines;
    for (; !q.Eof(); q.Next()) {
        // Asks for the number from ConferenceRooms, not the one on the line, so a line whose hall
        // number has no hall row counts as unallocated as well.
        bool found = !q.FieldValue(1).isNull();
        bool isTable = q.FieldValue(2).toInt() != 0;
        THallTypeResourceType kind = HallTypeResourceTypeFromOrdinal(q.FieldValue(3).toInt());
        // Without a hall the line can only be judged by what was booked, so both flag and kind are
        // replaced. Leaving the flag from the missing hall would make it 0 and treat an
        // unallocated table booking as a hall.
        if (!found && AIncludeUnallocated) {
            found = true;
            isTable = q.FieldValue(4).toInt() == 1;
            kind = HallTypeResourceTypeFromOrdinal(q.FieldValue(5).toInt());
        }
        // A line without a hall is still not found at this point unless unallocated lines were
        // asked for. Example: with AIsTable true and an empty type set, an unallocated line with
        // TableBooking 1 passes only with AIncludeUnallocated.
        if (!found || isTable != AIsTable || (!AResourceType.IsEmpty() && !AResourceType.Contains(kind)))
            continue;
        if (!day.isEmpty() && q.FieldValue(6).toString() != day)
            continue;
        lines << q.FieldValue(0).toInt();
    }
    // The updates wait until the rows have been read to the end, so the table is not changed under
    // the query that is walking it.
    for (int line : lines)
        ChangeStatus(AXState, line, AStatus);
}

// Overwrites a hall already on the line and does not look at other bookings; whether the hall is
// free is a separate question for IsConferenceRoomAvailable.
void THallLineFX::AddHallNumber(TDbState* AState, int AHallLineID, int AHallNumber)
{
    HallExecute(AState, kAddHall,
                HallParams({{QStringLiteral("Hall"), AHallNumber}, {QStringLiteral("Line"), AHallLineID}}));
}

// Writes NULL and not 0, the value for a line without a hall; ChangeStatusForAll then treats the
// line as unallocated.
void THallLineFX::RemoveHallNumber(TDbState* AState, int AHallLineID)
{
    HallExecute(AState, kRemoveHall, HallParams({{QStringLiteral("Line"), AHallLineID}}));
}

// Where the out-of-order and out-for-service rows of the hall are to be deleted too, that has to
// come first: afterwards they no longer carry the hall number by which DeleteOutOfOrder and
// DeleteOutForService find them.
void THallLineFX::DeAllocate(TDbState* AXState, int AHallNumber)
{
    HallExecute(AXState, kDeAllocate, HallParams({{QStringLiteral("Hall"), AHallNumber}}));
}

void THallLineFX::ClearTableSetup(TDbState* AXState, int ATableSetupId)
{
    HallExecute(AXState, kClearSetup, HallParams({{QStringLiteral("Setup"), ATableSetupId}}));
}

void THallLineFX::DeleteHallLine(TDbState* AState, int AHallLineID)
{
    HallExecute(AState, kDeleteLine, HallParams({{QStringLiteral("Line"), AHallLineID}}));
}

// Reference 0 in the condition keeps the reservations' own lines on the hall and the
// out-for-service rows, which have -2.
void THallLineFX::DeleteOutOfOrder(TDbState* AXState, int AHallNumber)
{
    HallExecute(AXState, kDeleteOutOfOrder, HallParams({{QStringLiteral("Hall"), AHallNumber}}));
}

void THallLineFX::DeleteOutForService(TDbState* AState, int AHallNumber)
{
    HallExecute(AState, kDeleteOutForService, HallParams({{QStringLiteral("Hall"), AHallNumber}}));
}

void THallLineFX::LinkToOtherLine(TDbState* AXState, int ASourceHallLineID, int ATargetHallLineID)
{
    HallExecute(
        AXState, kLink,
        HallParams({{QStringLiteral("Target"), ATargetHallLineID}, {QStringLiteral("Line"), ASourceHallLineID}}));
}

// The copy keeps the hall and the span of the source, so where a hall is set both lines lie on it
// at the same time. No availability check is made here.
int THallLineFX::CopyHallLine(TDbState* AState, int ASourceHallLineID, int ADestReferenceNumber, int ADestGuestNumber)
{
    TBaseQuery source(AState);
    source.SetCommand(kSource);
    source.CommandParams() = HallParams({{QStringLiteral("Line"), ASourceHallLineID}});
    source.Open();
    // Leaves before a number is drawn, so a missing source line uses up nothing in the series.
    if (source.Eof())
        return 0;
    // The number does not belong to the caller's unit of work, so rolling the insert back leaves a
    // gap in the series.
    const int line = TIdentityFX::GetNext(idtRoomline, 1, -1, -1, QDateTime(), nullptr);
    TSqlParams params = HallParams({{QStringLiteral("Line"), line},
                                    {QStringLiteral("Reference"), ADestReferenceNumber},
                                    {QStringLiteral("Guest"), ADestGuestNumber}});
    // The names are parameters of kCopy and stand in the column order of kSource. Swapping two of
    // them would put a value into the wrong column without an error as long as the types agree.
    const QStringList always = {
        QStringLiteral("ArrivalDate"),   QStringLiteral("ArrivalTime"), QStringLiteral("DepartureDate"),
        QStringLiteral("DepartureTime"), QStringLiteral("BookedType"),  QStringLiteral("Hall"),
        QStringLiteral("Department"),    QStringLiteral("Units"),       QStringLiteral("PriceOverWritten"),
        QStringLiteral("ScreenLine"),    QStringLiteral("Smoker")};
    // For these a stored 0 means none, and the copy gets NULL instead. A source line with 2 adults
    // and 0 children gives Adults 2 and NULL for both children columns.
    const QStringList aboveZero = {QStringLiteral("Adults"),       QStringLiteral("Children1"),
                                   QStringLiteral("Children2"),    QStringLiteral("Setup"),
                                   QStringLiteral("CurrencyRate"), QStringLiteral("Currency"),
                                   QStringLiteral("Package"),      QStringLiteral("Product")};
    // One index runs through both loops: the first ends at 11, which is where Adults stands in the
    // select list, and the second carries on from there to 18.
    int field = 0;
    for (const QString& name : always)
        params.Set(name, source.FieldValue(field++));
    for (const QString& name : aboveZero)
        params.Set(name, PositiveOrNull(source.FieldValue(field++)));
    HallExecute(AState, kCopy, params);
    return line;
}

// A type number without a row gives 0 from the lookup, and that 0 is then converted like a stored
// ordinal.
THallTypeResourceType THallLineFX::GetConferenceRoomType(int AConferenceRoomTypeNumber)
{
    return HallTypeResourceTypeFromOrdinal(
        RoomScalarInt(nullptr, kRoomType, HallParams({{QStringLiteral("Type"), AConferenceRoomTypeNumber}}), 0));
}

THallLineFX::TConferenceRoomDetails THallLineFX::GetConferenceRoomDetails(int AConferenceRoomNumber)
{
    TBaseQuery q;
    q.SetCommand(kHallDetails);
    q.CommandParams() = HallParams({{QStringLiteral("Hall"), AConferenceRoomNumber}});
    q.Open();
    TConferenceRoomDetails details;
    // The defaults go back untouched, so callers must look at WasFound: a hall that exists without
    // a type can have the same IsTable and ResourceType as no hall.
    if (q.Eof())
        return details;
    details.WasFound = true;
    details.IsTable = q.FieldValue(0).toInt() != 0;
    details.ResourceType = HallTypeResourceTypeFromOrdinal(q.FieldValue(1).toInt());
    return details;
}

} // namespace vendrix
