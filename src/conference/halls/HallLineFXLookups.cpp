// The read-only questions about hall booking lines: one value of one line, the
// lines and persons of a reservation or a course, the plenary and table rows of
// lines already opened and the price of one day of a line's product.

#include "conference/halls/HallLineFX.h"
#include "conference/halls/HallReads.h"
#include "core/OrvantaException.h"
#include "core/StringFormat.h"
#include "data/sets/StoredProc.h"
#include "settings/HotelSetupTX.h"

#include <limits>

namespace vendrix {

namespace {

// One column of one line; the column names are this file's own.
const QString kLineValue = QStringLiteral(
    "/*THallLineFX.LineValue*/SELECT %1 FROM ReservationConferenceLine WHERE ReservationConfLineNumber = :Line");
// Both columns come from one row, so GetHallLineRefAndGuestNo needs a single query. A NULL guest
// number is read as 0, the same reading the queries that compare GuestNo with :Guest use.
const QString kRefAndGuest = QStringLiteral(
    "/*THallLineFX.GetHallLineRefAndGuestNo*/SELECT ReferenceNumber, COALESCE(GuestNo, 0)"
    " FROM ReservationConferenceLine WHERE ReservationConfLineNumber = :Line");
// Start and end share one statement. GetArrivalDatetime reads columns 0 and 1 and
// GetDepartureDatetime columns 2 and 3, so the column order must stay as it is.
const QString kMoments = QStringLiteral(
    "/*THallLineFX.GetArrivalDatetime*/SELECT ArrivalDate, ArrivalTime, DepartureDate, DepartureTime"
    " FROM ReservationConferenceLine WHERE ReservationConfLineNumber = :Line");
// Persons are counted per room and multiplied by the rooms: 2 adults and 1 child in 3 rooms give
// 9. A NULL number of rooms counts as 0 and so gives no persons. The cast makes the sum and the
// product run in BIGINT, which leaves the range check to PersonCount.
const QString kPersons = QStringLiteral(
    "/*THallLineFX.GetPaxCountForHallLineID*/SELECT SUM((CAST(COALESCE(Adults, 0) AS BIGINT)"
    " + COALESCE(Children1, 0) + COALESCE(Children2, 0)) * COALESCE(NumberOfRooms, 0))"
    " FROM ReservationConferenceLine WHERE ReservationConfLineNumber = :Line");
// The inner join drops a line whose booked type has no row in ConferenceRoomTypes; the caller then
// falls back to ordinal 0.
const QString kLineResourceType = QStringLiteral(
    "/*THallLineFX.GetHallLineResourceType*/SELECT T.ResourceType FROM ReservationConferenceLine L"
    " INNER JOIN ConferenceRoomTypes T ON T.ConferenceRoomTypeNumber = L.BookedConferenceRoomTypeNumber"
    " WHERE L.ReservationConfLineNumber = :Line");
const QString kNameList = QStringLiteral("/*THallLineFX.NameListExists*/SELECT COUNT(*) FROM ReservationMeetingXTab"
                                         " WHERE ReservationConfLineNumber = :Line");
const QString kCount = QStringLiteral(
    "/*THallLineFX.GetCount*/SELECT COUNT(*) FROM ReservationConferenceLine WHERE ReferenceNumber = :Reference");
// Each filter can be switched off by its parameter: a negative :Guest accepts every guest number,
// :Tables = 0 skips the table test together with the status test, and :AnyStatus = 1 skips the
// status list. The list itself is put in as text at %1, because a single parameter cannot carry a
// list for IN.
const QString kCountOf = QStringLiteral(
    "/*THallLineFX.Count*/SELECT COUNT(*) FROM ReservationConferenceLine WHERE ReferenceNumber = :Reference"
    " AND (:Guest < 0 OR COALESCE(GuestNo, 0) = :Guest) AND (:Tables = 0 OR (TableBooking = 1 AND (:AnyStatus = 1"
    " OR TableStatus IN (%1))))");
// The status limit applies to table bookings; with :TableBooking = 0 the second condition is true
// for any TableStatus, NULL included. A line whose TableBooking is NULL matches neither value.
const QString kExists = QStringLiteral(
    "/*THallLineFX.Exists*/SELECT COUNT(*) FROM ReservationConferenceLine WHERE ReferenceNumber = :Reference"
    " AND TableBooking = :TableBooking AND (:TableBooking = 0 OR TableStatus < 7)");
const QString kHallExists = QStringLiteral("/*THallLineFX.HallExists*/SELECT COUNT(*) FROM ReservationConferenceLine"
                                           " WHERE ConferenceRoomNumber = :Hall");
// Two methods share this statement. The COALESCE gives a line without a product the value 0
// instead of NULL, so HasHallResourceType can still recognise that a row was found. The lowest
// line number wins when several lines have the kind.
const QString kProductOfKind = QStringLiteral(
    "/*THallLineFX.GetProductNumberForResourceType*/SELECT COALESCE(L.ProductNumber, 0) FROM ReservationConferenceLine"
    " L INNER JOIN ConferenceRoomTypes T ON T.ConferenceRoomTypeNumber = L.BookedConferenceRoomTypeNumber"
    " WHERE L.ReferenceNumber = :Reference AND T.ResourceType = :Kind ORDER BY L.ReservationConfLineNumber LIMIT 1");
// The test ProductNumber > 0 leaves out both 0 and NULL, and DISTINCT lists a product booked on
// several lines once.
const QString kProducts = QStringLiteral(
    "/*THallLineFX.GetProductNumberList*/SELECT DISTINCT ProductNumber FROM ReservationConferenceLine"
    " WHERE ReferenceNumber = :Reference AND COALESCE(GuestNo, 0) = :Guest AND ProductNumber > 0"
    " ORDER BY ProductNumber");
// Ordering by line number makes the choice repeatable: the table line with the lowest number is
// returned when a guest has more than one.
const QString kTableLine = QStringLiteral(
    "/*THallLineFX.GetTableLineID*/SELECT ReservationConfLineNumber FROM ReservationConferenceLine"
    " WHERE ReferenceNumber = :Reference AND COALESCE(GuestNo, 0) = :Guest AND TableBooking = 1"
    " ORDER BY ReservationConfLineNumber LIMIT 1");
const QString kTreaterLine = QStringLiteral(
    "/*THallLineFX.GetTreaterHallLineID*/SELECT ReservationConfLineNumber FROM ReservationConferenceLine"
    " WHERE ReferenceNumber = :Reference AND ConferenceRoomNumber = :Hall ORDER BY ReservationConfLineNumber LIMIT 1");
// MAX over no rows gives one row holding NULL, not an empty result.
const QString kScreenLines = QStringLiteral(
    "/*THallLineFX.GetScreenLineCount*/SELECT MAX(ScreenLine) FROM ReservationConferenceLine"
    " WHERE ReferenceNumber = :Reference AND COALESCE(GuestNo, 0) = :Guest");
// The earliest date decides first, then the time within that date, then the line number. Lines
// without an arrival date are left out, so they cannot take the first place in the order.
const QString kFirstStart = QStringLiteral(
    "/*THallLineFX.GetMinArrivaltime*/SELECT ArrivalDate, ArrivalTime FROM ReservationConferenceLine"
    " WHERE ReferenceNumber = :Reference AND ArrivalDate IS NOT NULL"
    " ORDER BY ArrivalDate, ArrivalTime, ReservationConfLineNumber LIMIT 1");
// The mirror of kFirstStart: latest date first, then latest time. Date and time must be sorted
// together, since the latest time of all lines may belong to an earlier day.
const QString kLastEnd = QStringLiteral(
    "/*THallLineFX.GetMaxDepartureTime*/SELECT DepartureDate, DepartureTime FROM ReservationConferenceLine"
    " WHERE ReferenceNumber = :Reference AND DepartureDate IS NOT NULL"
    " ORDER BY DepartureDate DESC, DepartureTime DESC, ReservationConfLineNumber LIMIT 1");
const QString kPlenumCount = QStringLiteral(
    "/*THallLineFX.GetPlenumCount*/SELECT COUNT(*) FROM ReservationConferenceLine WHERE ReferenceNumber = :Reference"
    " AND COALESCE(Plenum, 0) = 1");
const QString kPlenumLine = QStringLiteral(
    "/*THallLineFX.GetPlenumHallLineID*/SELECT ReservationConfLineNumber FROM ReservationConferenceLine"
    " WHERE ReferenceNumber = :Reference AND COALESCE(Plenum, 0) = 1 ORDER BY ReservationConfLineNumber LIMIT 1");
// Reference, guest and hall must all match on the same line that carries the plenary flag; a
// plenary line of another guest number does not count.
const QString kHallPlenum = QStringLiteral(
    "/*THallLineFX.IsHallNumberPlenum*/SELECT COUNT(*) FROM ReservationConferenceLine WHERE ReferenceNumber = "
    ":Reference"
    " AND COALESCE(GuestNo, 0) = :Guest AND ConferenceRoomNumber = :Hall AND COALESCE(Plenum, 0) = 1");
// BETWEEN includes both ends, so the arrival day and the departure day of a matching line count as
// well.
const QString kException = QStringLiteral(
    "/*THallLineFX.IsDayInException*/SELECT COUNT(*) FROM ReservationConferenceLine WHERE ReferenceNumber = :Reference"
    " AND SchemePattern IN (7, 8) AND :Day BETWEEN ArrivalDate AND DepartureDate");
// Finds plenary lines in the same hall with exactly the same four moments but a different product;
// a period that merely overlaps does not match. A line with a NULL product is not counted, because
// the comparison with <> is then not true. EXISTS keeps a line from being counted once for each
// reservation row with its reference number.
const QString kOtherProduct = QStringLiteral(
    "/*THallLineFX.IsHallProductValid*/SELECT COUNT(*) FROM ReservationConferenceLine L"
    " WHERE L.ConferenceRoomNumber = :Hall AND L.ArrivalDate = :ArrivalDate AND L.ArrivalTime = :ArrivalTime"
    " AND L.DepartureDate = :DepartureDate AND L.DepartureTime = :DepartureTime AND L.Plenum = 1"
    " AND L.ProductNumber <> :Product AND EXISTS (SELECT 1 FROM Reservations R"
    " WHERE R.ReferenceNumber = L.ReferenceNumber AND R.Status <= 5)");
// The same calculation as kPersons, summed over the lines of one reservation, with each line
// multiplied by its own number of rooms.
const QString kReservationPersons = QStringLiteral(
    "/*THallLineFX.GetHallPaxCountForReservation*/SELECT SUM((CAST(COALESCE(Adults, 0) AS BIGINT)"
    " + COALESCE(Children1, 0) + COALESCE(Children2, 0)) * COALESCE(NumberOfRooms, 0))"
    " FROM ReservationConferenceLine WHERE ReferenceNumber = :Reference");
// Counts the persons entered in ReservationMeetingXTab rather than those on the line. The status
// comes from the reservation row with the participant's own reference and guest number, so one
// participant with status 7 or 8 drops out while the others stay in the sum.
const QString kParticipants = QStringLiteral(
    "/*THallLineFX.GetPaxCountForReferenceNumber*/SELECT SUM(CAST(COALESCE(M.Adults, 0) AS BIGINT)"
    " + COALESCE(M.Children, 0) + COALESCE(M.Children2, 0)) FROM ReservationMeetingXTab M"
    " INNER JOIN ReservationConferenceLine L ON L.ReservationConfLineNumber = M.ReservationConfLineNumber"
    " INNER JOIN Reservations R ON R.ReferenceNumber = M.ReferenceNumber AND R.GuestNumber = M.GuestNumber"
    " WHERE L.ReferenceNumber = :Reference AND R.Status NOT IN (7, 8)");
// The given reference is the main one; the cross table leads to the sub-reservations whose lines
// are summed. The status tested is that of the sub-reservation's row with guest number 0. The
// persons here are not multiplied by NumberOfRooms.
const QString kCoursePersons = QStringLiteral(
    "/*THallLineFX.GetUsedPaxCountForMainReferenceNumber*/SELECT SUM(CAST(COALESCE(L.Adults, 0) AS BIGINT)"
    " + COALESCE(L.Children1, 0) + COALESCE(L.Children2, 0)) FROM ReservationConferenceLine L"
    " INNER JOIN ConferenceRoomTypes T ON T.ConferenceRoomTypeNumber = L.BookedConferenceRoomTypeNumber"
    " INNER JOIN ReservationReservationXtab X ON X.FK_ReferenceNumberSub = L.ReferenceNumber"
    " INNER JOIN Reservations R ON R.ReferenceNumber = L.ReferenceNumber AND R.GuestNumber = 0"
    " WHERE X.FK_ReferenceNumber = :Reference AND T.ResourceType = 16 AND R.Status <= 5");
// Reaches the sub-reservations in the same way as kCoursePersons, but sums the persons of the
// meeting rows, and tests for status 3 on each participant's own reservation row instead of the
// row with guest number 0.
const QString kWaitingList = QStringLiteral(
    "/*THallLineFX.GetWaitinglistPaxCountForMainReferenceNumber*/SELECT SUM(CAST(COALESCE(M.Adults, 0) AS BIGINT)"
    " + COALESCE(M.Children, 0) + COALESCE(M.Children2, 0)) FROM ReservationMeetingXTab M"
    " INNER JOIN ReservationConferenceLine L ON L.ReservationConfLineNumber = M.ReservationConfLineNumber"
    " INNER JOIN ConferenceRoomTypes T ON T.ConferenceRoomTypeNumber = L.BookedConferenceRoomTypeNumber"
    " INNER JOIN ReservationReservationXtab X ON X.FK_ReferenceNumberSub = L.ReferenceNumber"
    " INNER JOIN Reservations R ON R.ReferenceNumber = M.ReferenceNumber AND R.GuestNumber = M.GuestNumber"
    " WHERE X.FK_ReferenceNumber = :Reference AND T.ResourceType = 16 AND R.Status = 3");
// GetProductDayPriceFromReservation reads these columns by position, 0 to 8, so a column added in
// the middle would shift the ones behind it. Price and the two dates are not coalesced: a NULL
// price becomes 0 on conversion and a NULL date becomes an invalid QDate.
const QString kPricedLine = QStringLiteral(
    "/*THallLineFX.GetProductDayPriceFromReservation*/SELECT COALESCE(ProductNumber, 0), COALESCE(Adults, 0),"
    " COALESCE(Children1, 0), COALESCE(Children2, 0), COALESCE(PriceOverWritten, 0), Price, ArrivalDate,"
    " DepartureDate, COALESCE(BookedConferenceRoomTypeNumber, 0) FROM ReservationConferenceLine"
    " WHERE ReservationConfLineNumber = :Line");
const QString kFixedPrice = QStringLiteral(
    "/*THallLineFX.GetProductDayPriceFromReservationProduct*/SELECT COALESCE(FixedPrice, 0) FROM Products"
    " WHERE ProductNumber = :Product");

// The column name is placed in the SQL text because a parameter can carry a value but not an
// identifier. AColumn must therefore stay a literal column name from the code, as it is in the
// calls here, while the line number is bound as a parameter.
QVariant LineValue(TDbState* AState, const char* AColumn, int ALine)
{
    return RoomScalar(AState, kLineValue.arg(QLatin1String(AColumn)), HallParams({{QStringLiteral("Line"), ALine}}));
}

// A missing line, a NULL column and a stored 0 all come back as 0. A caller that must tell them
// apart needs LineValue, as ExistsHallLineID does.
int LineInt(TDbState* AState, const char* AColumn, int ALine)
{
    const QVariant value = LineValue(AState, AColumn, ALine);
    return value.isValid() && !value.isNull() ? value.toInt() : 0;
}

// The name Reference must match the :Reference placeholder in the statements this is used with.
TSqlParams ReferenceParams(int AReferenceNumber)
{
    return HallParams({{QStringLiteral("Reference"), AReferenceNumber}});
}

// Returns the first integer the statement yields, or 0 without one. That need not be a count:
// GetPlenumHallLineID uses it to read a line number.
int ReferenceCount(TDbState* AState, const QString& ASql, int AReferenceNumber)
{
    return RoomScalarInt(AState, ASql, ReferenceParams(AReferenceNumber), 0);
}

// A sum of persons read as a whole number, 0 for none; one beyond the integer
// range raises.
int PersonCount(const QVariant& AValue, const QString& AMethod)
{
    // SUM over no rows gives NULL, so a reservation without lines ends here with 0 persons.
    if (!AValue.isValid() || AValue.isNull())
        return 0;
    // The sum is read in 64 bits first; reading it as int straight away would lose the excess
    // before it could be tested.
    const qlonglong sum = AValue.toLongLong();
    // With a 32-bit int, 2147483647 is still returned and 2147483648 raises.
    if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min())
        throw EOrvantaException(QStringLiteral("THallLineFX"), AMethod,
                                QStringLiteral("The number of persons %1 is beyond the integer range").arg(sum));
    return int(sum);
}

// AMethod is used for the exception alone; it names the public method that asked, since the helper
// serves several of them.
int PersonSum(TDbState* AState, const QString& ASql, const TSqlParams& AParams, const QString& AMethod)
{
    return PersonCount(RoomScalar(AState, ASql, AParams), AMethod);
}

// The statement must put the date in column 0 and the time in column 1, and must do its own
// ordering, because just the first row is read. No row gives an invalid QDateTime.
QDateTime MomentOfFirstRow(TDbState* AState, const QString& ASql, int AReferenceNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams() = ReferenceParams(AReferenceNumber);
    q.Open();
    return q.Eof() ? QDateTime() : RoomLineMoment(q.FieldValue(0).toString(), q.FieldValue(1).toString());
}

// A missing line and a NULL status both become the status with ordinal 0, so this result does not
// show whether the line exists.
TReservationStatus StatusOf(const QVariant& AValue)
{
    return static_cast<TReservationStatus>(AValue.isValid() && !AValue.isNull() ? AValue.toInt() : 0);
}

} // namespace

// The result 0 stands for guest number 0, for a NULL guest number and for a line that does not
// exist.
int THallLineFX::GetGuestNumber(int AHallLineID)
{
    return LineInt(nullptr, "GuestNo", AHallLineID);
}

int THallLineFX::GetReferenceNumber(int AHallLineNumber)
{
    return LineInt(nullptr, "ReferenceNumber", AHallLineNumber);
}

// Both results are set on every normal return: if the line does not exist they become 0, so no
// earlier value of the caller's variables survives.
void THallLineFX::GetHallLineRefAndGuestNo(int AHallLineID, int& AReferenceNumer, int& AGuestNumber)
{
    TBaseQuery q;
    q.SetCommand(kRefAndGuest);
    q.CommandParams() = HallParams({{QStringLiteral("Line"), AHallLineID}});
    q.Open();
    AReferenceNumer = q.Eof() ? 0 : q.FieldValue(0).toInt();
    AGuestNumber = q.Eof() ? 0 : q.FieldValue(1).toInt();
}

int THallLineFX::GetConferenceRoomNumber(int AHallLineNumber)
{
    return LineInt(nullptr, "ConferenceRoomNumber", AHallLineNumber);
}

int THallLineFX::GetProductNumber(int AHallLineID)
{
    return LineInt(nullptr, "ProductNumber", AHallLineID);
}

// Relies on GetProductNumber giving 0 for a missing line and for a NULL product, so both answer
// false.
bool THallLineFX::HasProduct(int AHallLineNumber)
{
    return GetProductNumber(AHallLineNumber) > 0;
}

int THallLineFX::GetPacketNumber(TDbState* AState, int AHallLineID)
{
    return LineInt(AState, "PackageNumber", AHallLineID);
}

// Any value other than 0 counts as locked; NULL and a missing line count as not locked.
bool THallLineFX::GetHallLineAllocationLocked(TDbState* AState, int AHallLineID)
{
    return LineInt(AState, "AllocationLocked", AHallLineID) != 0;
}

int THallLineFX::GetHallLineBookedConferenceTypeNumber(int AHallLineID)
{
    return LineInt(nullptr, "BookedConferenceRoomTypeNumber", AHallLineID);
}

int THallLineFX::GetHallLineNumberOfRooms(int AHallLineID)
{
    return LineInt(nullptr, "NumberOfRooms", AHallLineID);
}

int THallLineFX::GetHallLineRebookedID(int AHallLineID)
{
    return LineInt(nullptr, "RebookedUnderLineNumber", AHallLineID);
}

// A missing line and a NULL price both give an empty TCurrency. The result is the Price column as
// stored, without multiplying by rooms or persons.
TCurrency THallLineFX::GetHallLineFirstDayPrice(TDbState* AState, int AHallLineID)
{
    const QVariant price = LineValue(AState, "Price", AHallLineID);
    return price.isValid() && !price.isNull() ? TCurrency::FromDouble(price.toDouble()) : TCurrency();
}

// Reads TableStatus of the line itself, not the status of the reservation the line belongs to.
TReservationStatus THallLineFX::GetStatus(TDbState* AXState, int AHallLineNumber)
{
    return StatusOf(LineValue(AXState, "TableStatus", AHallLineNumber));
}

TReservationStatus THallLineFX::GetTableStatus(int AHallLineID)
{
    return GetStatus(nullptr, AHallLineID);
}

// Gives an invalid QDateTime when the line does not exist, so callers should test isValid before
// calculating with it.
QDateTime THallLineFX::GetArrivalDatetime(int AHallLineNumber)
{
    TBaseQuery q;
    q.SetCommand(kMoments);
    q.CommandParams() = HallParams({{QStringLiteral("Line"), AHallLineNumber}});
    q.Open();
    return q.Eof() ? QDateTime() : RoomLineMoment(q.FieldValue(0).toString(), q.FieldValue(1).toString());
}

QDateTime THallLineFX::GetDepartureDatetime(int AHallLineNumber)
{
    TBaseQuery q;
    q.SetCommand(kMoments);
    q.CommandParams() = HallParams({{QStringLiteral("Line"), AHallLineNumber}});
    q.Open();
    return q.Eof() ? QDateTime() : RoomLineMoment(q.FieldValue(2).toString(), q.FieldValue(3).toString());
}

// Raises EOrvantaException, through PersonCount, when the persons times the rooms exceed the int
// range.
int THallLineFX::GetPaxCountForHallLineID(TDbState* AState, int AHallLineID)
{
    return PersonSum(AState, kPersons, HallParams({{QStringLiteral("Line"), AHallLineID}}),
                     QStringLiteral("GetPaxCountForHallLineID"));
}

THallTypeResourceType THallLineFX::GetHallLineResourceType(int AHallLineID)
{
    return HallTypeResourceTypeFromOrdinal(
        RoomScalarInt(nullptr, kLineResourceType, HallParams({{QStringLiteral("Line"), AHallLineID}}), 0));
}

// Selects the key column by its own value, so a valid result means that the row was found.
bool THallLineFX::ExistsHallLineID(TDbState* AState, int AHallLineID)
{
    return LineValue(AState, "ReservationConfLineNumber", AHallLineID).isValid();
}

// Exactly 1 counts as a table booking, the same test the SQL statements for table lines make.
bool THallLineFX::IsTableBooking(int AHallLineID)
{
    return LineInt(nullptr, "TableBooking", AHallLineID) == 1;
}

bool THallLineFX::NameListExists(int AHallLineNumber)
{
    return RoomScalarInt(nullptr, kNameList, HallParams({{QStringLiteral("Line"), AHallLineNumber}}), 0) > 0;
}

// Prepares the statement on this object and does not open it; the caller does that. The line
// number goes into the text with arg, which is limited to digits and a sign because it is an int.
void THallLineFX::SelectForEconomyCheck(int AHallLineID)
{
    WhereSQL().Clear();
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForEconomyCheck"),
        QStringLiteral(
            "SELECT FTCX.FolioNumber FROM FolioRestResTableChairsXTab FTCX"
            " INNER JOIN Transactions TR ON TR.FolioNumber = FTCX.FolioNumber"
            " INNER JOIN ReservationConferenceLine L ON FTCX.RestaurantReservationNumber = L.ReservationConfLineNumber"
            " WHERE FTCX.RestaurantReservationNumber = %1 AND L.TableBooking = 1")
            .arg(AHallLineID));
}

// The answer is true when the query finds no row. The inner join on Transactions means that a
// folio linked to the table but without transactions does not count, and a line that is not a
// table booking also gives true. The query runs on an object of its own, so an open result of the
// caller stays untouched.
bool THallLineFX::CheckNoEconomyOnTable(TDbState* AState, int AHallLineID)
{
    THallLineFX q(AState);
    q.SelectForEconomyCheck(AHallLineID);
    q.Open();
    return q.Eof();
}

int THallLineFX::GetCount(int AReferenceNumber)
{
    return ReferenceCount(nullptr, kCount, AReferenceNumber);
}

// A negative AGuestNumber counts the lines of all guests. Of the line types, hltTable alone has an
// effect, and without it AStatusSet is ignored too. For example, reference 500, guest -1, hltTable
// and an empty status set count every table line of reservation 500.
int THallLineFX::Count(int AReferenceNumber, int AGuestNumber, THallLineTypeSet AHallLineTypeSet,
                       TReservationStatusSet AStatusSet)
{
    // Reference numbers below 1 are answered with 0 without asking the database.
    if (AReferenceNumber < 1)
        return 0;
    const bool tables = AHallLineTypeSet.Contains(hltTable);
    // An empty set would leave IN () behind, which is not valid SQL. The 0 merely fills the list;
    // it does not filter, because AnyStatus is 1 in that same case.
    const QString statuses = AStatusSet.IsEmpty() ? QStringLiteral("0")
                                                  : TStringRes::ReservationStatusToCSV(AStatusSet);
    return RoomScalarInt(nullptr, kCountOf.arg(statuses),
                         HallParams({{QStringLiteral("Reference"), AReferenceNumber},
                                     {QStringLiteral("Guest"), AGuestNumber},
                                     {QStringLiteral("Tables"), tables ? 1 : 0},
                                     {QStringLiteral("AnyStatus"), AStatusSet.IsEmpty() ? 1 : 0}}),
                         0);
}

// Despite the name, the result is the number of matching lines, so a caller may use it as a count
// or compare it with 0.
int THallLineFX::Exists(int AReferenceNumber, bool ATableBooking)
{
    return RoomScalarInt(nullptr, kExists,
                         HallParams({{QStringLiteral("Reference"), AReferenceNumber},
                                     {QStringLiteral("TableBooking"), ATableBooking ? 1 : 0}}),
                         0);
}

bool THallLineFX::HallExists(int AHallNumber)
{
    return RoomScalarInt(nullptr, kHallExists, HallParams({{QStringLiteral("Hall"), AHallNumber}}), 0) > 0;
}

// Asks whether a line of this kind exists, with or without a product: a line without one yields 0,
// which is still a valid value.
bool THallLineFX::HasHallResourceType(int AReferenceNumber, THallTypeResourceType AResourceType)
{
    return RoomScalar(nullptr, kProductOfKind,
                      HallParams({{QStringLiteral("Reference"), AReferenceNumber},
                                  {QStringLiteral("Kind"), int(AResourceType)}}))
        .isValid();
}

// A result of 0 means either that no line has the kind or that the first such line has no product;
// HasHallResourceType tells the two apart.
int THallLineFX::GetProductNumberForResourceType(int AReferenceNumber, THallTypeResourceType AResourceType)
{
    return RoomScalarInt(
        nullptr, kProductOfKind,
        HallParams({{QStringLiteral("Reference"), AReferenceNumber}, {QStringLiteral("Kind"), int(AResourceType)}}), 0);
}

// Gives the numbers in ascending order with commas and no spaces, such as 3,7,12. Without products
// the string is empty, so a caller that places it inside IN ( ) must handle that case first.
QString THallLineFX::GetProductNumberList(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kProducts);
    q.CommandParams() = HallParams(
        {{QStringLiteral("Reference"), AReferenceNumber}, {QStringLiteral("Guest"), AGuestNumber}});
    q.Open();
    QStringList products;
    for (; !q.Eof(); q.Next())
        products << QString::number(q.FieldValue(0).toInt());
    return products.join(QLatin1Char(','));
}

int THallLineFX::GetTableLineID(int AReferenceNumber, int AGuestNumber)
{
    return RoomScalarInt(
        nullptr, kTableLine,
        HallParams({{QStringLiteral("Reference"), AReferenceNumber}, {QStringLiteral("Guest"), AGuestNumber}}), 0);
}

// The guest number plays no part here: the lowest line of the reservation in that hall is
// returned, or 0 if there is none.
int THallLineFX::GetTreaterHallLineID(TDbState* AState, int AReferenceNumber, int AConferenceRoomNumber)
{
    return RoomScalarInt(
        AState, kTreaterLine,
        HallParams({{QStringLiteral("Reference"), AReferenceNumber}, {QStringLiteral("Hall"), AConferenceRoomNumber}}),
        0);
}

// The result is the highest ScreenLine in use, not the number of lines: lines at 1, 2 and 5 give
// 5. Without lines the NULL maximum leads to 0.
int THallLineFX::GetScreenLineCount(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    return RoomScalarInt(
        AState, kScreenLines,
        HallParams({{QStringLiteral("Reference"), AReferenceNumber}, {QStringLiteral("Guest"), AGuestNumber}}), 0);
}

// Date and time come from the same line, the one that starts first. The result is invalid when no
// line has an arrival date.
QDateTime THallLineFX::GetMinArrivaltime(TDbState* AState, int AReferenceNumber)
{
    return MomentOfFirstRow(AState, kFirstStart, AReferenceNumber);
}

QDateTime THallLineFX::GetMaxDepartureTime(TDbState* AState, int AReferenceNumber)
{
    return MomentOfFirstRow(AState, kLastEnd, AReferenceNumber);
}

int THallLineFX::GetPlenumCount(TDbState* AState, int AReferenceNumber)
{
    return ReferenceCount(AState, kPlenumCount, AReferenceNumber);
}

// ReferenceCount fits here because it simply reads one integer; with kPlenumLine that integer is
// the lowest plenary line number, or 0 if the reservation has none.
int THallLineFX::GetPlenumHallLineID(TDbState* AState, int AReferenceNumber)
{
    return ReferenceCount(AState, kPlenumLine, AReferenceNumber);
}

bool THallLineFX::IsHallNumberPlenum(TDbState* AState, int AHallNumber, int AReferenceNumber, int AGuestNumber)
{
    return RoomScalarInt(AState, kHallPlenum,
                         HallParams({{QStringLiteral("Reference"), AReferenceNumber},
                                     {QStringLiteral("Guest"), AGuestNumber},
                                     {QStringLiteral("Hall"), AHallNumber}}),
                         0)
           > 0;
}

// ADate goes through RoomDayText, so that it is compared as text in the form of the date columns.
bool THallLineFX::IsDayInException(int AReferenceNumber, const QDate& ADate)
{
    return RoomScalarInt(nullptr, kException,
                         HallParams({{QStringLiteral("Reference"), AReferenceNumber},
                                     {QStringLiteral("Day"), RoomDayText(ADate)}}),
                         0)
           > 0;
}

// True means that no other product was found for the hall in the same plenary slot. If a live
// reservation holds product 12 there, asking for product 15 counts 1 and gives false; asking for
// 12 counts 0 and gives true, unless a further line has yet another product.
bool THallLineFX::IsHallProductValid(int AHallNumber, int AProductNumber, const QString& AArrivalDate,
                                     const QString& AArrivalTime, const QString& ADepartureDate,
                                     const QString& ADepartureTime)
{
    // QualifyDate turns both date texts into yyyyMMdd, relative to the system date, before the
    // comparison. The times are passed on unchanged, so they must already have the form stored in
    // the table.
    const QDate systemDate = THotelSetupTX::SystemDateGet();
    const QString day = QStringLiteral("yyyyMMdd");
    return RoomScalarInt(
               nullptr, kOtherProduct,
               HallParams({{QStringLiteral("Hall"), AHallNumber},
                           {QStringLiteral("Product"), AProductNumber},
                           {QStringLiteral("ArrivalDate"), TString::QualifyDate(systemDate, AArrivalDate, day)},
                           {QStringLiteral("ArrivalTime"), AArrivalTime},
                           {QStringLiteral("DepartureDate"), TString::QualifyDate(systemDate, ADepartureDate, day)},
                           {QStringLiteral("DepartureTime"), ADepartureTime}}),
               0)
           == 0;
}

int THallLineFX::GetHallPaxCountForReservation(int AReferenceNumber)
{
    return PersonSum(nullptr, kReservationPersons, ReferenceParams(AReferenceNumber),
                     QStringLiteral("GetHallPaxCountForReservation"));
}

// Uses the statement built by SelectForHallMeetingPaxCount, which has to supply a column TotalPax.
// An empty result is passed on as an invalid QVariant, so PersonCount turns it into 0 just as it
// does a NULL sum.
int THallLineFX::GetHallMeetingPaxCount(TDbState* AState, int AReferenceNumber)
{
    THallLineFX lines(AState);
    lines.SelectForHallMeetingPaxCount(AReferenceNumber);
    lines.Open();
    return PersonCount(lines.Eof() ? QVariant() : lines.FieldByName(QStringLiteral("TotalPax")),
                       QStringLiteral("GetHallMeetingPaxCount"));
}

// Counts the participants entered for the lines, whereas GetHallPaxCountForReservation counts the
// persons booked on the lines; the two can differ for the same reservation.
int THallLineFX::GetPaxCountForReferenceNumber(int AReferenceNumber)
{
    return PersonSum(nullptr, kParticipants, ReferenceParams(AReferenceNumber),
                     QStringLiteral("GetPaxCountForReferenceNumber"));
}

int THallLineFX::GetUsedPaxCountForMainReferenceNumber(int AReferenceNumber)
{
    return PersonSum(nullptr, kCoursePersons, ReferenceParams(AReferenceNumber),
                     QStringLiteral("GetUsedPaxCountForMainReferenceNumber"));
}

int THallLineFX::GetWaitinglistPaxCountForMainReferenceNumber(int AReferenceNumber)
{
    return PersonSum(nullptr, kWaitingList, ReferenceParams(AReferenceNumber),
                     QStringLiteral("GetWaitinglistPaxCountForMainReferenceNumber"));
}

namespace {

// The first row of the opened lines whose flag column is 1; the rows move to it.
bool FindFlagged(TExtQuery& AQuery, const QString& AFlag)
{
    TDataSet& rows = AQuery.ActiveDataset();
    // A query that was not opened, or one that did not select the flag column, gives false instead
    // of an error. In each case that returns false the current row stays where it was.
    if (!rows.Active())
        return false;
    const int flag = rows.FieldIndex(AFlag);
    if (flag < 0)
        return false;
    const int row = FirstRowWhere(rows, [&](int ARow) { return rows.ValueInRow(ARow, flag).toInt() == 1; });
    if (row < 0)
        return false;
    // The caller's FieldByName reads the current row, so the move must come before it. The earlier
    // position is not restored: code that loops over the same lines must not call these methods
    // inside its loop without saving its place.
    rows.SetRecNo(row);
    return true;
}

// An empty string can mean that no row is flagged or that the column of the flagged row is empty.
QString FlaggedText(TExtQuery& AQuery, const QString& AFlag, const QString& AColumn)
{
    return FindFlagged(AQuery, AFlag) ? AQuery.ActiveDataset().FieldByName(AColumn).toString() : QString();
}

} // namespace

// Works on the rows already opened in this object and asks the database nothing, so the lines must
// have been opened with the Plenum and ArrivalDate columns. A successful search moves the current
// row.
QString THallLineFX::GetPlenumArrivalDate()
{
    return FlaggedText(*this, QStringLiteral("Plenum"), QStringLiteral("ArrivalDate"));
}

QString THallLineFX::GetPlenumArrivalTime()
{
    return FlaggedText(*this, QStringLiteral("Plenum"), QStringLiteral("ArrivalTime"));
}

QString THallLineFX::GetPlenumDepartureDate()
{
    return FlaggedText(*this, QStringLiteral("Plenum"), QStringLiteral("DepartureDate"));
}

QString THallLineFX::GetPlenumDepartureTime()
{
    return FlaggedText(*this, QStringLiteral("Plenum"), QStringLiteral("DepartureTime"));
}

// Counts like kPersons, but from the opened rows and for the first plenary row alone: 2 adults and
// 1 child in 2 rooms give 6. Without such a row the result is 0.
int THallLineFX::GetPlenumPAX()
{
    if (!FindFlagged(*this, QStringLiteral("Plenum")))
        return 0;
    const TDataSet& rows = ActiveDataset();
    // The factors are read as 64-bit values so that the product is not cut to int before the range
    // is tested.
    const qlonglong persons = (rows.FieldByName(QStringLiteral("Adults")).toLongLong()
                               + rows.FieldByName(QStringLiteral("Children1")).toLongLong()
                               + rows.FieldByName(QStringLiteral("Children2")).toLongLong())
                              * rows.FieldByName(QStringLiteral("NumberOfRooms")).toLongLong();
    if (persons > std::numeric_limits<int>::max())
        throw EOrvantaException(ClassName(), QStringLiteral("GetPlenumPAX"),
                                QStringLiteral("The number of persons %1 is beyond the integer range").arg(persons));
    return int(persons);
}

// The counterpart of the plenary methods with TableBooking as the flag: the first table row of the
// opened lines answers, and it becomes the current row.
QString THallLineFX::GetTableArrivalDate()
{
    return FlaggedText(*this, QStringLiteral("TableBooking"), QStringLiteral("ArrivalDate"));
}

QString THallLineFX::GetTableArrivalTime()
{
    return FlaggedText(*this, QStringLiteral("TableBooking"), QStringLiteral("ArrivalTime"));
}

QString THallLineFX::GetTableDepartureDate()
{
    return FlaggedText(*this, QStringLiteral("TableBooking"), QStringLiteral("DepartureDate"));
}

QString THallLineFX::GetTableDepartureTime()
{
    return FlaggedText(*this, QStringLiteral("TableBooking"), QStringLiteral("DepartureTime"));
}

// The price comes from one of two sources, the overwritten price of the line or the procedure
// ProductPricesDay, and is then adjusted for fixed price products and for persons. APersonTypeSet
// limits which persons count, and AProductNumber hands the product of the line back to the caller.
TCurrency THallLineFX::GetProductDayPriceFromReservation(int AConfLineNumber, const QDate& ADate, int ANumberOfRooms,
                                                         TPersonTypeSet APersonTypeSet, int& AProductNumber)
{
    TBaseQuery line;
    line.SetCommand(kPricedLine);
    line.CommandParams() = HallParams({{QStringLiteral("Line"), AConfLineNumber}});
    line.Open();
    // For a missing line AProductNumber is left as the caller passed it, so the caller should
    // initialise it.
    if (line.Eof())
        return TCurrency();
    // Set before any price is worked out, because the procedure and the fixed price query below
    // both use it.
    AProductNumber = line.FieldValue(0).toInt();
    // A person type outside the set counts as 0, both in the procedure's parameters and in the
    // total of persons below.
    const int adults = APersonTypeSet.Contains(ptAdult) ? line.FieldValue(1).toInt() : 0;
    const int children1 = APersonTypeSet.Contains(ptChild1) ? line.FieldValue(2).toInt() : 0;
    const int children2 = APersonTypeSet.Contains(ptChild2) ? line.FieldValue(3).toInt() : 0;
    const bool overwritten = line.FieldValue(4).toInt() == 1;
    const QDate from = QDate::fromString(line.FieldValue(6).toString(), QStringLiteral("yyyyMMdd"));
    const QDate to = QDate::fromString(line.FieldValue(7).toString(), QStringLiteral("yyyyMMdd"));
    // Stays empty when the price is not overwritten and the day lies outside the line's period or
    // one of its dates cannot be read. Both the first and the last day belong to the period.
    TCurrency dayPrice;
    if (overwritten) {
        // The stored price is multiplied by the caller's ANumberOfRooms, not by the line's own
        // number of rooms: a price of 50 for 2 rooms gives 100 at this point.
        dayPrice = TCurrency::FromDouble(line.FieldValue(5).toDouble()) * ANumberOfRooms;
    } else if (from.isValid() && to.isValid() && ADate >= from && ADate <= to) {
        // The procedure receives the whole period of the line as well as the single day to price.
        // Its results are output parameters, so they can be read only after ExecProc.
        TExtStoredProc proc(QStringLiteral("ProductPricesDay"));
        proc.ParamByName(QStringLiteral("ArrivalDate")).Value = QDateTime(from, QTime(0, 0));
        proc.ParamByName(QStringLiteral("DepartureDate")).Value = QDateTime(to, QTime(0, 0));
        proc.ParamByName(QStringLiteral("NumberOfRooms")).Value = ANumberOfRooms;
        proc.ParamByName(QStringLiteral("OldProductNumber")).Value = AProductNumber;
        proc.ParamByName(QStringLiteral("AdultPax")).Value = adults;
        proc.ParamByName(QStringLiteral("Child1Pax")).Value = children1;
        proc.ParamByName(QStringLiteral("Child2Pax")).Value = children2;
        proc.ParamByName(QStringLiteral("PriceDate")).Value = QDateTime(ADate, QTime(0, 0));
        proc.ParamByName(QStringLiteral("OldRoomTypeNumber")).Value = line.FieldValue(8).toInt();
        proc.ParamByName(QStringLiteral("AGetPackage")).Value = false;
        proc.ExecProc();
        // The price of the day is the sum of two outputs of the procedure; taking CalcPriceDay
        // alone would lose the add-on.
        dayPrice = proc.GetParamAsCurrency(QStringLiteral("Addon"))
                   + proc.GetParamAsCurrency(QStringLiteral("CalcPriceDay"));
    }
    const int persons = adults + children1 + children2;
    // A fixed price does not grow with the number of persons, so it is returned as it is, but it
    // drops to nothing when none of the requested person types is on the line. This must come
    // before the multiplication below: an amount of 100 for 3 persons stays 100 here.
    if (RoomScalarInt(nullptr, kFixedPrice, HallParams({{QStringLiteral("Product"), AProductNumber}}), 0) != 0)
        return persons > 0 ? dayPrice : TCurrency();
    // An overwritten price counts per person: 100 for the rooms and 3 persons give 300, and no
    // persons give an empty amount.
    if (overwritten)
        return persons > 0 ? dayPrice * persons : TCurrency();
    // The procedure already received the numbers of persons, so its price is not multiplied by
    // them again.
    return dayPrice;
}

} // namespace vendrix
