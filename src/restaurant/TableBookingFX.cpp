/*
 * Reads and writes the restaurant tables of a day and the booking lines that use them, with the
 * statements held as constants at the top. Tables are rows of ConferenceRooms with Istable = 1,
 * one per day and chair, and their lines are rows of ReservationConferenceLine. Methods that take
 * a TDbState run on the caller's state, so a caller can combine them in one unit; the others pass
 * none. Checks meant to hold until the write belong after LockTable on the same state. Missing
 * rows come back as 0, -1 or an empty optional, depending on the method.
 */
#include "restaurant/TableBookingFX.h"

#include "conference/halls/HallLineFX.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/SqlTypes.h"
#include "data/sets/BaseQuery.h"
#include "schema/fx/BaseConferenceRoomsFX.h"
#include "schema/fx/BaseConferenceroomsXTabFX.h"
#include "schema/fx/BaseReservationConferenceLineFX.h"

namespace vendrix {

namespace {

// LockTable appends the dialect's row lock clause to this text, so nothing may follow the
// condition.
const QString kLock = QStringLiteral("/*TTableBookingFX.LockTable*/SELECT ConferenceRoomNumber FROM ConferenceRooms "
                                     "WHERE ConferenceRoomNumber = :Table");
// Line reads these columns by position, so their order must match its assignments. Nulls become 0,
// and a line without a table therefore has table number 0.
const QString kLine = QStringLiteral(
    "/*TTableBookingFX.Line*/SELECT ReferenceNumber, COALESCE(GuestNo, 0), COALESCE(ConferenceRoomNumber, 0),"
    " COALESCE(ChairNumber, 0), COALESCE(TableStatus, 0), COALESCE(BookedConferenceRoomTypeNumber, 0),"
    " COALESCE(Adults, 0) FROM ReservationConferenceLine WHERE ReservationConfLineNumber = :Line");
// Guest number 0 is the head row of a booking.
const QString kHeadStatus = QStringLiteral("/*TTableBookingFX.HeadStatus*/SELECT COALESCE(Status, 0) FROM Reservations"
                                           " WHERE ReferenceNumber = :Ref AND GuestNumber = 0");
// Adds the booking's room lines and those conference lines that are not table bookings; a null
// TableBooking counts as not a table. Two room lines and one hall line give 3, a booking with
// table lines alone gives 0.
const QString kOtherLines = QStringLiteral(
    "/*TTableBookingFX.BooksTablesOnly*/SELECT (SELECT COUNT(*) FROM ReservationRoomLineXtab"
    " WHERE ReferenceNumber = :Ref) + (SELECT COUNT(*) FROM ReservationConferenceLine"
    " WHERE ReferenceNumber = :Ref AND COALESCE(TableBooking, 0) = 0)");
// Selects an address number, not a count, although it is run through CountOn.
const QString kGuestAddress = QStringLiteral(
    "/*TTableBookingFX.GuestAddress*/SELECT ADDRESSNUMBER FROM ReservationAddressXTab"
    " WHERE REFERENCENUMBER = :Ref AND GUESTNUMBER = 0 AND AddressTypeNumber = 1");
// The day is compared as text: the first ten characters of the stored date, "2024-05-07" from
// "2024-05-07 00:00:00", against a yyyy-MM-dd parameter. This needs a database that writes dates
// in that form. A hotel below 0 switches the hotel filter off; otherwise tables without a hotel
// are listed too.
const QString kTables = QStringLiteral(
    "/*TTableBookingFX.TablesOfDate*/SELECT Number, COALESCE(ChairNumber, 0), ConferenceRoomNumber,"
    " COALESCE(ConferenceRoomTypeNumber, 0), COALESCE(HotelNumber, 0) FROM ConferenceRooms"
    " WHERE Istable = 1 AND SUBSTR(CAST(TableDate AS VARCHAR(30)), 1, 10) = :Day AND COALESCE(MarkAsDeleted, 0) = 0"
    " AND (:Hotel < 0 OR HotelNumber IS NULL OR HotelNumber = :Hotel) ORDER BY Number, ChairNumber");
const QString kTableHotel = QStringLiteral(
    "/*TTableBookingFX.TableHotel*/SELECT COALESCE(HotelNumber, 0) FROM ConferenceRooms"
    " WHERE ConferenceRoomNumber = :Table");
// A line without a status counts as 0 and so as open: a status of 5 is counted, 6 is not.
const QString kOpenLines = QStringLiteral(
    "/*TTableBookingFX.OpenTableLines*/SELECT COUNT(*) FROM ReservationConferenceLine WHERE ReferenceNumber = :Ref"
    " AND TableBooking = 1 AND COALESCE(TableStatus, 0) < 6");
const QString kOpenFolios = QStringLiteral(
    "/*TTableBookingFX.OpenFolios*/SELECT COUNT(*) FROM Folios WHERE ReferenceNumber = :Ref"
    " AND COALESCE(OpenFolio, 0) = 1");

// Stricter than the day's list: when a hotel is given, a table without a hotel does not match. The
// order makes the lowest number win when several rows fit.
const QString kTableIdOfDay = QStringLiteral(
    "/*TTableBookingFX.TableIdOfDay*/SELECT ConferenceRoomNumber FROM ConferenceRooms WHERE Istable = 1"
    " AND COALESCE(MarkAsDeleted, 0) = 0 AND Number = :Number AND COALESCE(ChairNumber, 0) = :Chair"
    " AND SUBSTR(CAST(TableDate AS VARCHAR(30)), 1, 10) = :Day AND (:Hotel < 0 OR HotelNumber = :Hotel)"
    " ORDER BY ConferenceRoomNumber");
// A missing hotel is read as -1 here, not 0, because SetValues leaves the hotel alone below 0.
// Values read and written back thus do not give such a table hotel 0.
const QString kTableValues = QStringLiteral(
    "/*TTableBookingFX.TableValues*/SELECT Number, COALESCE(ChairNumber, 0), COALESCE(ConferenceRoomTypeNumber, 0),"
    " Name, COALESCE(Color, 0), COALESCE(Pax, 0), COALESCE(HotelNumber, -1) FROM ConferenceRooms"
    " WHERE ConferenceRoomNumber = :Table");
// A link row reads from left to right: ConferenceRoomNumber collects CollectsConferenceRoomNumber.
const QString kCollected = QStringLiteral(
    "/*TTableBookingFX.Collected*/SELECT CollectsConferenceRoomNumber FROM ConferenceroomsXTab"
    " WHERE ConferenceRoomNumber = :Table ORDER BY CollectsConferenceRoomNumber");
// Asks whether this very row is a table of that day with that chair, so a number kept from another
// day gives 0.
const QString kTableOfDay = QStringLiteral(
    "/*TTableBookingFX.TableOfDay*/SELECT COUNT(*) FROM ConferenceRooms WHERE ConferenceRoomNumber = :Table"
    " AND COALESCE(ChairNumber, 0) = :Chair AND Istable = 1 AND SUBSTR(CAST(TableDate AS VARCHAR(30)), 1, 10) = :Day");
// The parameter is called Ref for CountOn, but it holds a folio number here.
const QString kFolioLines = QStringLiteral(
    "/*TTableBookingFX.FolioLines*/SELECT COUNT(*) FROM Transactions WHERE FolioNumber = :Ref");
// MAX gives one row even on an empty table, and COALESCE turns its null into 0.
const QString kHighest = QStringLiteral(
    "/*TTableBookingFX.HighestLinkedBooking*/SELECT COALESCE(MAX(RestaurantReservationNumber), 0)"
    " FROM FolioRestResTableChairsXTab");

const QString kLinePeriod = QStringLiteral(
    "/*TTableBookingFX.LinePeriod*/SELECT ReferenceNumber, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime"
    " FROM ReservationConferenceLine WHERE ReservationConfLineNumber = :Line");
// NumberStatuses reads the number from the first column and the status from the second; its
// statements must keep that order and name their parameter Ref.
const QString kTableLineStatuses = QStringLiteral(
    "/*TTableBookingFX.TableLineStatuses*/SELECT ReservationConfLineNumber, COALESCE(TableStatus, 0)"
    " FROM ReservationConferenceLine WHERE ReferenceNumber = :Ref AND TableBooking = 1"
    " ORDER BY ReservationConfLineNumber");
const QString kGuestStatuses = QStringLiteral(
    "/*TTableBookingFX.GuestStatuses*/SELECT GuestNumber, COALESCE(Status, 0) FROM Reservations"
    " WHERE ReferenceNumber = :Ref ORDER BY GuestNumber");
const QString kRestaurantReservationStatus = QStringLiteral(
    "/*TTableBookingFX.SetRestaurantReservationStatus*/UPDATE RestaurantReservations SET Status = :Status"
    " WHERE RestaurantReservationNumber = :Ref");

QList<TNumberStatus> NumberStatuses(TDbState* AState, const QString& ASql, int ARef)
{
    // A booking without rows gives an empty list. The rows keep the order of the statement.
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams().Set(QStringLiteral("Ref"), ARef);
    q.Open();
    QList<TNumberStatus> rows;
    for (; !q.Eof(); q.Next())
        rows << TNumberStatus{q.FieldValue(0).toInt(), q.FieldValue(1).toInt()};
    return rows;
}

// Returns the first column of the first row, whatever it is, and 0 without a row. That serves the
// counts and also GuestAddress, where the value is an address number.
int CountOn(TDbState* AState, const QString& ASql, int ARef)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams().Set(QStringLiteral("Ref"), ARef);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

} // namespace

// The row is not read; opening the query is what takes the lock. AState must not be null, since
// its dialect supplies the lock clause, and a number that matches no table locks nothing and is
// not reported.
void TTableBookingFX::LockTable(TDbState* AState, int ATableNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kLock + QLatin1Char(' ') + AState->Dialect().RowLockSQL({sthRowLock}));
    q.CommandParams().Set(QStringLiteral("Table"), ATableNumber);
    q.Open();
}

std::optional<TTableLineRow> TTableBookingFX::Line(TDbState* AState, int ALineNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kLine);
    q.CommandParams().Set(QStringLiteral("Line"), ALineNumber);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    TTableLineRow row;
    row.ReferenceNumber = q.FieldValue(0).toInt();
    row.GuestNumber = q.FieldValue(1).toInt();
    row.TableNumber = q.FieldValue(2).toInt();
    row.ChairNumber = q.FieldValue(3).toInt();
    row.TableStatus = q.FieldValue(4).toInt();
    row.BookedType = q.FieldValue(5).toInt();
    row.Adults = q.FieldValue(6).toInt();
    return row;
}

// -1 means there is no head row, which keeps it apart from 0, the result for a head with an empty
// status.
int TTableBookingFX::HeadStatus(TDbState* AState, int AReferenceNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kHeadStatus);
    q.CommandParams().Set(QStringLiteral("Ref"), AReferenceNumber);
    q.Open();
    return q.Eof() ? -1 : q.FieldValue(0).toInt();
}

// A booking with no lines at all also passes, as its count is 0 too.
bool TTableBookingFX::BooksTablesOnly(TDbState* AState, int AReferenceNumber)
{
    return CountOn(AState, kOtherLines, AReferenceNumber) == 0;
}

// 0 means that the head guest has no address of type 1.
int TTableBookingFX::GuestAddress(TDbState* AState, int AReferenceNumber)
{
    return CountOn(AState, kGuestAddress, AReferenceNumber);
}

QList<TTableChair> TTableBookingFX::TablesOfDate(const QDate& ADate, int AHotelNumber)
{
    TBaseQuery q;
    q.SetCommand(kTables);
    q.CommandParams().Set(QStringLiteral("Day"), ADate.toString(QStringLiteral("yyyy-MM-dd")));
    q.CommandParams().Set(QStringLiteral("Hotel"), AHotelNumber);
    q.Open();
    QList<TTableChair> tables;
    for (; !q.Eof(); q.Next())
        tables << TTableChair{q.FieldValue(0).toInt(), q.FieldValue(1).toInt(), q.FieldValue(2).toInt(),
                              q.FieldValue(3).toInt(), q.FieldValue(4).toInt()};
    return tables;
}

// Gives one entry per booking line on the day, though the opened rows may hold a line more than
// once.
QList<TTableBookingLine> TTableBookingFX::DayLines(const QDate& ADate, TReservationStatusSet AStatuses)
{
    // With no status asked for the answer is empty, and no query is run with an empty status list.
    if (AStatuses.IsEmpty())
        return {};
    // The same midnight is passed as start and end, which makes the range this one day.
    const QDateTime day(ADate, QTime(0, 0));
    const std::unique_ptr<THallLineFX> rows = THallLineFX::OpenBetweenDates(day, day, ReservationStatusToCSV(AStatuses),
                                                                            QString(), QStringLiteral("-1"));
    QList<TTableBookingLine> lines;
    for (; !rows->Eof(); rows->Next()) {
        const int number = rows->FieldByName(QStringLiteral("ReservationConfLineNumber")).toInt();
        bool seen = false;
        // Rows with a line number already taken are skipped. The first row wins, so its folio
        // number is the one reported for that line.
        for (const TTableBookingLine& line : lines)
            seen = seen || line.LineNumber == number;
        if (seen)
            continue;
        lines << TTableBookingLine{rows->FieldByName(QStringLiteral("ConferenceRoomNumber")).toInt(),
                                   rows->FieldByName(QStringLiteral("ChairNumber")).toInt(),
                                   rows->FieldByName(QStringLiteral("FolioNumber")).toInt(),
                                   rows->FieldByName(QStringLiteral("ReferenceNumber")).toInt(),
                                   number,
                                   rows->FieldByName(QStringLiteral("GuestNo")).toInt()};
    }
    return lines;
}

int TTableBookingFX::LineAdults(int ALineNumber)
{
    const std::optional<TTableLineRow> line = Line(nullptr, ALineNumber);
    // -1 stands for a line that does not exist; 0 is a line without adults entered.
    return line ? line->Adults : -1;
}

bool TTableBookingFX::SetLineAdults(TDbState* AState, int ALineNumber, int AAdults)
{
    TBaseReservationConferenceLineFX line(AState);
    line.Properties().SetReservationConfLineNumber(ALineNumber);
    line.Edit();
    line.Properties().SetAdults(AAdults);
    // True only when exactly one row was changed. A line deleted in the meantime gives false, so
    // the caller has to look at the result.
    return line.ExecSQL() == 1;
}

// 0 is returned both for an unknown table and for one without a hotel; callers cannot tell the two
// apart.
int TTableBookingFX::TableHotel(int ATableNumber)
{
    TBaseQuery q;
    q.SetCommand(kTableHotel);
    q.CommandParams().Set(QStringLiteral("Table"), ATableNumber);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

// Moves a line from in house to out of house. It does nothing when the line is gone, belongs to
// another booking or has any other status, so a second call for the same line changes nothing.
void TTableBookingFX::CloseLines(TDbState* AState, int AReferenceNumber, int ALineNumber)
{
    const std::optional<TTableLineRow> line = Line(AState, ALineNumber);
    if (!line || line->ReferenceNumber != AReferenceNumber || line->TableStatus != rsInhouse)
        return;
    const THallTypeResourceType kind = THallLineFX::GetConferenceRoomType(line->BookedType);
    // Bowling lines are closed together: one line of either bowling kind closes those of both
    // kinds in the booking. For other kinds only the given line changes.
    if (kind == htrtBowling || kind == htrtBowlingSchedule)
        THallLineFX::ChangeStatusForAll(AState, AReferenceNumber, true,
                                        THallTypeResourceTypeSet{htrtBowling, htrtBowlingSchedule}, rsOutOfHouse,
                                        QDate(), false, 0);
    // Also runs after the bowling branch, so the line named by the caller gets the status in
    // either case.
    THallLineFX::SetTableLineIDStatus(AState, ALineNumber, rsOutOfHouse);
}

int TTableBookingFX::OpenTableLines(TDbState* AState, int AReferenceNumber)
{
    return CountOn(AState, kOpenLines, AReferenceNumber);
}

int TTableBookingFX::OpenFolios(TDbState* AState, int AReferenceNumber)
{
    return CountOn(AState, kOpenFolios, AReferenceNumber);
}

// The day is passed as yyyy-MM-dd text because the statement compares the first ten characters of
// the stored date.
bool TTableBookingFX::TableOfDay(TDbState* AState, int ATableNumber, int AChairNumber, const QDate& ADay)
{
    TBaseQuery q(AState);
    q.SetCommand(kTableOfDay);
    q.CommandParams().Set(QStringLiteral("Table"), ATableNumber);
    q.CommandParams().Set(QStringLiteral("Chair"), AChairNumber);
    q.CommandParams().Set(QStringLiteral("Day"), ADay.toString(QStringLiteral("yyyy-MM-dd")));
    q.Open();
    return !q.Eof() && q.FieldValue(0).toInt() > 0;
}

// Removes the links in which this table stands as the collected one. Links in which it collects
// others carry its number in the other column and are not selected here.
void TTableBookingFX::RemoveCollectedBy(TDbState* AState, int ATableNumber)
{
    TBaseConferenceroomsXTabFX links(AState);
    links.Delete();
    links.Properties().SetCollectsConferenceRoomNumber(ATableNumber);
    links.ExecSQL();
}

// Removes the row itself and does not set MarkAsDeleted. Links to or from the table are not
// handled here.
void TTableBookingFX::DeleteTableRow(TDbState* AState, int ATableNumber)
{
    TBaseConferenceRoomsFX table(AState);
    table.Delete();
    table.Properties().SetConferenceRoomNumber(ATableNumber);
    table.ExecSQL();
}

int TTableBookingFX::FolioLines(TDbState* AState, int AFolioNumber)
{
    return CountOn(AState, kFolioLines, AFolioNumber);
}

// The highest number found in the folio links, not in the bookings themselves; a booking without a
// link does not count.
int TTableBookingFX::HighestLinkedBooking(TDbState* AState)
{
    TBaseQuery q(AState);
    q.SetCommand(kHighest);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

std::optional<TTableLinePeriod> TTableBookingFX::LinePeriod(TDbState* AState, int ALineNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kLinePeriod);
    q.CommandParams().Set(QStringLiteral("Line"), ALineNumber);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    // Dates and times are handed on as the database's text, only trimmed. A null becomes an empty
    // string, so the caller has to expect empty parts.
    return TTableLinePeriod{q.FieldValue(0).toInt(), q.FieldValue(1).toString().trimmed(),
                            q.FieldValue(2).toString().trimmed(), q.FieldValue(3).toString().trimmed(),
                            q.FieldValue(4).toString().trimmed()};
}

QList<TNumberStatus> TTableBookingFX::TableLineStatuses(TDbState* AState, int AReferenceNumber)
{
    return NumberStatuses(AState, kTableLineStatuses, AReferenceNumber);
}

QList<TNumberStatus> TTableBookingFX::GuestStatuses(TDbState* AState, int AReferenceNumber)
{
    return NumberStatuses(AState, kGuestStatuses, AReferenceNumber);
}

// ANumber is a RestaurantReservationNumber and goes into the parameter named Ref. The number of
// changed rows is not returned, so an unknown number passes without notice.
void TTableBookingFX::SetRestaurantReservationStatus(TDbState* AState, int ANumber, int AStatus)
{
    TBaseQuery q(AState);
    q.SetCommand(kRestaurantReservationStatus);
    q.CommandParams().Set(QStringLiteral("Status"), AStatus);
    q.CommandParams().Set(QStringLiteral("Ref"), ANumber);
    q.ExecSQL();
}

// ---- The tables and chairs of a day ----------------------------------------------------

int TTableBookingFX::TableIdOfDay(TDbState* AState, const QDate& ADay, int ANumber, int AChairNumber, int AHotelNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kTableIdOfDay);
    q.CommandParams().Set(QStringLiteral("Number"), ANumber);
    q.CommandParams().Set(QStringLiteral("Chair"), AChairNumber);
    q.CommandParams().Set(QStringLiteral("Day"), ADay.toString(QStringLiteral("yyyy-MM-dd")));
    q.CommandParams().Set(QStringLiteral("Hotel"), AHotelNumber);
    q.Open();
    // 0 means no such table on that day. Tables marked as deleted are not found, so their number
    // and chair look free here.
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

std::optional<TTableChairValues> TTableBookingFX::TableValues(int ATableId)
{
    TBaseQuery q(nullptr);
    q.SetCommand(kTableValues);
    q.CommandParams().Set(QStringLiteral("Table"), ATableId);
    q.Open();
    // The empty optional means the row does not exist. Tables marked as deleted are still
    // returned, since the statement asks for the number alone.
    if (q.Eof())
        return std::nullopt;
    return TTableChairValues{q.FieldValue(0).toInt(),    q.FieldValue(1).toInt(), q.FieldValue(2).toInt(),
                             q.FieldValue(3).toString(), q.FieldValue(4).toInt(), q.FieldValue(5).toInt(),
                             q.FieldValue(6).toInt()};
}

// The values the dialog enters; a hotel below 0 is left as it is (none for a new table).
static void SetValues(TBaseConferenceRoomsFX& ATable, const TTableChairValues& AValues)
{
    // Shared by InsertTable and UpdateTable, so a value added here is written by both. Number,
    // chair and day are left out because only a new table gets them.
    ATable.Properties().SetName(AValues.Name);
    ATable.Properties().SetColor(AValues.Color);
    ATable.Properties().SetConferenceRoomTypeNumber(AValues.TypeNumber);
    ATable.Properties().SetPax(AValues.Pax);
    if (AValues.HotelNumber >= 0)
        ATable.Properties().SetHotelNumber(AValues.HotelNumber);
}

// The caller supplies the new row's number; none is drawn here.
void TTableBookingFX::InsertTable(TDbState* AState, int ATableId, const QDate& ADay, const TTableChairValues& AValues)
{
    TBaseConferenceRoomsFX table(AState);
    table.Insert();
    table.Properties().SetConferenceRoomNumber(ATableId);
    table.Properties().SetNumber(AValues.Number);
    table.Properties().SetChairNumber(AValues.ChairNumber);
    // Stored at midnight. The day, Istable and MarkAsDeleted are what TablesOfDate and
    // TableIdOfDay select by, so without them the new table would not be found.
    table.Properties().SetTableDate(QDateTime(ADay, QTime(0, 0)));
    table.Properties().SetIstable(1);
    table.Properties().SetMarkAsDeleted(false);
    SetValues(table, AValues);
    table.ExecSQL();
}

// Changes name, color, type, pax and, from 0 upwards, the hotel. Number and ChairNumber in AValues
// are ignored, so this cannot renumber a table.
void TTableBookingFX::UpdateTable(TDbState* AState, int ATableId, const TTableChairValues& AValues)
{
    TBaseConferenceRoomsFX table(AState);
    table.Properties().SetConferenceRoomNumber(ATableId);
    table.Edit();
    SetValues(table, AValues);
    table.ExecSQL();
}

// Only the direct links are read; tables collected by a collected table are not followed.
QList<int> TTableBookingFX::Collected(TDbState* AState, int ATableId)
{
    TBaseQuery q(AState);
    q.SetCommand(kCollected);
    q.CommandParams().Set(QStringLiteral("Table"), ATableId);
    q.Open();
    QList<int> ids;
    for (q.First(); !q.Eof(); q.Next())
        ids << q.FieldValue(0).toInt();
    return ids;
}

// Writes one link in the direction Collected reads it: with 5 and 7, Collected for 5 then includes
// 7, while 7 does not list 5. Existing links are not checked first.
void TTableBookingFX::AddLink(TDbState* AState, int ATableId, int ACollectsTableId)
{
    TBaseConferenceroomsXTabFX link(AState);
    link.Insert();
    link.Properties().SetConferenceRoomNumber(ATableId);
    link.Properties().SetCollectsConferenceRoomNumber(ACollectsTableId);
    link.ExecSQL();
}

} // namespace vendrix
