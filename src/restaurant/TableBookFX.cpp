/*
 * Turns the rows of a stored table booking into plain structs and writes such structs back as
 * rows. Reads run a fixed statement through TBaseQuery and unpack it by column position, so a
 * SELECT list and the method that reads it must change together. Writes hand the caller's state to
 * a row object, which is put into insert or edit mode, filled through its properties and run with
 * ExecSQL. Nothing here commits or rolls back, so the calls that share a state stand or fall by
 * what the caller does with it. The Exists checks on that same state let the caller choose between
 * insert and update.
 */
#include "restaurant/TableBookFX.h"

#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "conference/halls/HallLineFX.h"
#include "customers/addresses/ReservationAddressFX.h"
#include "customers/addresses/ReservationAddressXTabFX.h"
#include "recent/RecentlyUsedObjectFX.h"
#include "reservations/ReservationFX.h"
#include "reservations/ReservationMainFX.h"

#include <initializer_list>

namespace vendrix {

namespace {

// Read by position 0 to 8 in Guest. A missing hotel becomes -1 and not 0, because the form tests
// for a number of at least 0 to see whether the booking names a hotel. The inner join means that a
// guest row without a head gives no row at all.
const QString kGuest = QStringLiteral(
    "/*TTableBookFX.Guest*/SELECT COALESCE(M.ReservationType, 0), COALESCE(M.HOTELNUMBER, -1),"
    " COALESCE(R.Status, 0), COALESCE(R.MARKETSEGMENT, 0), COALESCE(R.POINTOFSALE, 0), COALESCE(R.GUESTTYPE, 0),"
    " COALESCE(R.PURPOSECODE, 0), COALESCE(R.METHODOFPAYMENT, 0), COALESCE(R.USERID, '')"
    " FROM Reservations R INNER JOIN ReservationMain M ON M.REFERENCENUMBER = R.ReferenceNumber"
    " WHERE R.ReferenceNumber = :Ref AND R.GuestNumber = :Guest");
const QString kProjectCode = QStringLiteral(
    "/*TTableBookFX.ProjectCode*/SELECT COALESCE(FK_ProjectCode, 0) FROM ReservationMain WHERE REFERENCENUMBER = :Ref");
// The type comes from the link row, not from the address itself, so an address linked under two
// types is returned twice. The order by type and then number makes the first address of a type the
// one with the lowest number, which is the one the form shows for the guest.
const QString kAddresses = QStringLiteral(
    "/*TTableBookFX.Addresses*/SELECT A.AddressNumber, X.AddressTypeNumber, COALESCE(A.LASTNAME, ''),"
    " COALESCE(A.FIRSTNAME, ''), COALESCE(A.PHONE, ''), COALESCE(A.ADDRESS1, ''), COALESCE(A.ADDRESS2, ''),"
    " COALESCE(A.ADDRESS3, ''), COALESCE(A.EMAIL, ''), COALESCE(A.Cell, ''), COALESCE(A.LINK, 0),"
    " COALESCE(A.COUNTRYCODE, ''), COALESCE(A.ZIPCODE, ''), COALESCE(A.CITY, '')"
    " FROM ReservationAddressXTab X INNER JOIN ReservationAddress A ON A.AddressNumber = X.ADDRESSNUMBER"
    " WHERE X.REFERENCENUMBER = :Ref AND X.GUESTNUMBER = :Guest ORDER BY X.AddressTypeNumber, A.AddressNumber");
// The left joins keep a line that has no table or no type: it comes back with table number 0 and
// an empty type. H.Number is the number people see on the table, while the line itself stores
// ConferenceRoomNumber. The line number breaks ties between lines with the same ScreenLine, so the
// order is stable.
const QString kLines = QStringLiteral(
    "/*TTableBookFX.Lines*/SELECT L.ReservationConfLineNumber, COALESCE(L.TableStatus, 0), COALESCE(T.Type, ''),"
    " COALESCE(H.Number, 0), L.ArrivalDate, L.ArrivalTime, L.DepartureDate, L.DepartureTime, COALESCE(L.Adults, 0),"
    " COALESCE(L.Children1, 0), COALESCE(L.Children2, 0), COALESCE(L.Smoker, 0)"
    " FROM ReservationConferenceLine L"
    " LEFT JOIN ConferenceRoomTypes T ON T.ConferenceRoomTypeNumber = L.BookedConferenceRoomTypeNumber"
    " LEFT JOIN ConferenceRooms H ON H.ConferenceRoomNumber = L.ConferenceRoomNumber"
    " WHERE L.ReferenceNumber = :Ref AND L.TableBooking = 1"
    " AND (L.GuestNo = :Guest OR (:Guest = 0 AND L.GuestNo IS NULL))"
    " ORDER BY L.ScreenLine, L.ReservationConfLineNumber");
// Shared by two readers: LineStatus takes column 0 and LineArrivalDate column 1. A change to the
// column order affects both.
const QString kLineStatus = QStringLiteral(
    "/*TTableBookFX.LineStatus*/SELECT COALESCE(TableStatus, 0), COALESCE(ArrivalDate, '')"
    " FROM ReservationConferenceLine WHERE ReservationConfLineNumber = :Line");
// Counts for the whole reservation, whichever guest the lines belong to.
const QString kArrangementLines = QStringLiteral(
    "/*TTableBookFX.HasArrangementLines*/SELECT COUNT(*) FROM ArrangementReservationsXtab"
    " WHERE ReferenceNumber = :Ref");
// The left join on Countries keeps a customer whose country is missing or unknown; the country
// code is then empty. Customer reads the columns by position 0 to 14.
const QString kCustomer = QStringLiteral(
    "/*TTableBookFX.Customer*/SELECT COALESCE(C.CustomerTypeNumber, 0), COALESCE(C.LASTNAME, ''),"
    " COALESCE(C.FIRSTNAME, ''), COALESCE(C.ADDRESS1, ''), COALESCE(C.ADDRESS2, ''), COALESCE(C.ADDRESS3, ''),"
    " COALESCE(C.PHONENUMBER, ''), COALESCE(C.CELLPHONENUMBER, ''), COALESCE(N.CountryCode, ''),"
    " COALESCE(C.ZipCodeOverwrite, ''), COALESCE(C.CityOverWrite, ''), COALESCE(C.SegmentNumber, 0),"
    " COALESCE(C.PointOfSaleNumber, 0), COALESCE(C.PurposeCodeNumber, 0), COALESCE(C.GuestTypeNumber, 0)"
    " FROM Customer C LEFT JOIN Countries N ON N.CountryNumber = C.CountryNumber WHERE C.CustomerNumber = :Customer");
// The ascending order matters: the form applies the rows one after the other, so where a type has
// several rows the one with the highest RecentlyUsedObjectNumber is applied last and wins.
const QString kRecent = QStringLiteral(
    "/*TTableBookFX.RecentChoices*/SELECT ObjectTypeNumber, COALESCE(ObjectNumber, 0) FROM RecentlyUsedObjects"
    " WHERE UserIDNumber = :User AND ObjectTypeNumber BETWEEN 6 AND 11 ORDER BY RecentlyUsedObjectNumber");

const QString kHeadExists = QStringLiteral(
    "/*TTableBookFX.HeadExists*/SELECT COUNT(*) FROM ReservationMain WHERE REFERENCENUMBER = :Ref");
const QString kGuestExists = QStringLiteral(
    "/*TTableBookFX.GuestExists*/SELECT COUNT(*) FROM Reservations WHERE ReferenceNumber = :Ref"
    " AND GuestNumber = :Guest");
const QString kAddressExists = QStringLiteral(
    "/*TTableBookFX.AddressExists*/SELECT COUNT(*) FROM ReservationAddress WHERE AddressNumber = :Address");
// The address type is not part of the test. An address already linked to the guest under another
// type counts as linked, so WriteAddress adds no second link for it.
const QString kLinkExists = QStringLiteral(
    "/*TTableBookFX.LinkExists*/SELECT COUNT(*) FROM ReservationAddressXTab WHERE REFERENCENUMBER = :Ref"
    " AND GUESTNUMBER = :Guest AND ADDRESSNUMBER = :Address");
const QString kLineExists = QStringLiteral("/*TTableBookFX.LineExists*/SELECT COUNT(*) FROM ReservationConferenceLine "
                                           "WHERE ReservationConfLineNumber = :Line");

using TParams = std::initializer_list<std::pair<const char*, QVariant>>;

// Sets the statement and its values but does not open it; the caller does that. Names are given
// without the colon, so "Ref" fills :Ref, and must match the spelling in the statement.
void Bind(TBaseQuery& AQuery, const QString& ASql, TParams AParams)
{
    AQuery.SetCommand(ASql);
    for (const auto& [name, value] : AParams)
        AQuery.CommandParams().Set(QLatin1String(name), value);
}

// Expects a statement whose first column is a count. Running it on the caller's state lets the
// check take in what was already written on that state, for example an address inserted a moment
// earlier in the same save.
int Count(TDbState* AState, const QString& ASql, TParams AParams)
{
    TBaseQuery q(AState);
    Bind(q, ASql, AParams);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

// Trimming removes the padding of fixed-width columns, which would otherwise make a blank field
// look filled to the form's isEmpty checks.
QString Text(TBaseQuery& AQuery, int AField)
{
    return AQuery.FieldValue(AField).toString().trimmed();
}

// Reads a day stored as eight digits. An empty, null or malformed text, or digits that name no
// real day such as 30 February, gives an invalid QDate and no error, so callers have to test
// isValid.
QDate Day(const QVariant& AValue)
{
    return QDate::fromString(AValue.toString().trimmed(), QStringLiteral("yyyyMMdd"));
}

} // namespace

// Returns nullopt for a missing row, which keeps "no such guest" apart from a guest whose codes
// are all 0. The COALESCE defaults of the statement mean that a null code and a stored 0 look the
// same here.
std::optional<TTableBookGuest> TTableBookFX::Guest(int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q;
    Bind(q, kGuest, {{"Ref", AReferenceNumber}, {"Guest", AGuestNumber}});
    q.Open();
    if (q.Eof())
        return std::nullopt;
    TTableBookGuest guest;
    guest.ReservationType = q.FieldValue(0).toInt();
    guest.HotelNumber = q.FieldValue(1).toInt();
    guest.Status = q.FieldValue(2).toInt();
    guest.Segment = q.FieldValue(3).toInt();
    guest.PointOfSale = q.FieldValue(4).toInt();
    guest.GuestType = q.FieldValue(5).toInt();
    guest.PurposeCode = q.FieldValue(6).toInt();
    guest.Payment = q.FieldValue(7).toInt();
    guest.UserId = Text(q, 8);
    return guest;
}

// Gives an empty list when the guest has no linked address. The order of the statement is kept,
// and the form relies on it when it picks the first address of a type.
QList<TTableBookAddress> TTableBookFX::Addresses(int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q;
    Bind(q, kAddresses, {{"Ref", AReferenceNumber}, {"Guest", AGuestNumber}});
    q.Open();
    QList<TTableBookAddress> addresses;
    for (; !q.Eof(); q.Next()) {
        TTableBookAddress a;
        a.AddressNumber = q.FieldValue(0).toInt();
        a.AddressType = q.FieldValue(1).toInt();
        a.LastName = Text(q, 2);
        a.FirstName = Text(q, 3);
        a.Phone = Text(q, 4);
        a.Address1 = Text(q, 5);
        a.Address2 = Text(q, 6);
        a.Address3 = Text(q, 7);
        a.Email = Text(q, 8);
        a.Cell = Text(q, 9);
        a.Link = q.FieldValue(10).toInt();
        a.CountryCode = Text(q, 11);
        a.ZipCode = Text(q, 12);
        a.City = Text(q, 13);
        addresses << a;
    }
    return addresses;
}

QList<TTableBookLine> TTableBookFX::Lines(int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q;
    Bind(q, kLines, {{"Ref", AReferenceNumber}, {"Guest", AGuestNumber}});
    q.Open();
    QList<TTableBookLine> lines;
    for (; !q.Eof(); q.Next()) {
        TTableBookLine line;
        line.LineNumber = q.FieldValue(0).toInt();
        line.Status = q.FieldValue(1).toInt();
        line.Type = Text(q, 2);
        // This is the visible table number, 0 for a line without a table. The form has to look the
        // table key up again from it before it saves.
        line.ScrTableNumber = q.FieldValue(3).toInt();
        line.ArrivalDate = Day(q.FieldValue(4));
        line.ArrivalTime = Text(q, 5);
        line.DepartureDate = Day(q.FieldValue(6));
        line.DepartureTime = Text(q, 7);
        line.Adults = q.FieldValue(8).toInt();
        line.Children1 = q.FieldValue(9).toInt();
        line.Children2 = q.FieldValue(10).toInt();
        // Only a stored 1 counts as smoker, which matches the 1 or 0 that WriteLine stores.
        line.Smoker = q.FieldValue(11).toInt() == 1;
        lines << line;
    }
    return lines;
}

// A line whose status is null gives 0, the same as a line stored with status 0; only a line that
// does not exist gives -1.
int TTableBookFX::LineStatus(int ALineNumber)
{
    TBaseQuery q;
    Bind(q, kLineStatus, {{"Line", ALineNumber}});
    q.Open();
    return q.Eof() ? -1 : q.FieldValue(0).toInt();
}

// Runs on the caller's state so that a save can compare the stored day with the new one. It must
// be called before WriteLine changes the line, since afterwards both days are equal. A null date
// also reads as an empty text.
QString TTableBookFX::LineArrivalDate(TDbState* AState, int ALineNumber)
{
    TBaseQuery q(AState);
    Bind(q, kLineStatus, {{"Line", ALineNumber}});
    q.Open();
    return q.Eof() ? QString() : Text(q, 1);
}

bool TTableBookFX::HasArrangementLines(TDbState* AState, int AReferenceNumber)
{
    TBaseQuery q(AState);
    Bind(q, kArrangementLines, {{"Ref", AReferenceNumber}});
    q.Open();
    return !q.Eof() && q.FieldValue(0).toInt() > 0;
}

std::optional<TTableBookCustomer> TTableBookFX::Customer(int ACustomerNumber)
{
    TBaseQuery q;
    Bind(q, kCustomer, {{"Customer", ACustomerNumber}});
    q.Open();
    if (q.Eof())
        return std::nullopt;
    TTableBookCustomer c;
    c.CustomerType = q.FieldValue(0).toInt();
    c.LastName = Text(q, 1);
    c.FirstName = Text(q, 2);
    c.Address1 = Text(q, 3);
    c.Address2 = Text(q, 4);
    c.Address3 = Text(q, 5);
    c.Phone = Text(q, 6);
    c.Cell = Text(q, 7);
    c.CountryCode = Text(q, 8);
    c.ZipCode = Text(q, 9);
    c.City = Text(q, 10);
    c.Segment = q.FieldValue(11).toInt();
    c.PointOfSale = q.FieldValue(12).toInt();
    c.PurposeCode = q.FieldValue(13).toInt();
    c.GuestType = q.FieldValue(14).toInt();
    return c;
}

// Passes the rows on as they are, including repeated types and the number 0, in the order of the
// statement. Choosing the winner and skipping 0 is left to the caller.
QList<QPair<int, int>> TTableBookFX::RecentChoices(int AUserIdNumber)
{
    TBaseQuery q;
    Bind(q, kRecent, {{"User", AUserIdNumber}});
    q.Open();
    QList<QPair<int, int>> choices;
    for (; !q.Eof(); q.Next())
        choices << qMakePair(q.FieldValue(0).toInt(), q.FieldValue(1).toInt());
    return choices;
}

bool TTableBookFX::HeadExists(TDbState* AState, int AReferenceNumber)
{
    return Count(AState, kHeadExists, {{"Ref", AReferenceNumber}}) > 0;
}

// The reference number is given by the caller and not drawn here. Staff and hotel customer are set
// only at this point; UpdateHead sets just the type and the hotel.
void TTableBookFX::InsertHead(TDbState* AState, int AReferenceNumber, int AStaffId, int AType, int AHotelNumber,
                              int AHotelCustomerNumber)
{
    TReservationMainFX head(AState);
    head.Insert();
    head.Properties().SetREFERENCENUMBER(AReferenceNumber);
    head.Properties().SetStaffID(AStaffId);
    head.Properties().SetReservationType(AType);
    head.Properties().SetHOTELNUMBER(AHotelNumber);
    head.Properties().SetFkCustomerHotel(AHotelCustomerNumber);
    head.ExecSQL();
}

void TTableBookFX::UpdateHead(TDbState* AState, int AReferenceNumber, int AType, int AHotelNumber)
{
    TReservationMainFX head(AState);
    // The key is set before Edit, as in the other edits of this class, so that the row object
    // knows which row it is to change.
    head.Properties().SetREFERENCENUMBER(AReferenceNumber);
    head.Edit();
    head.Properties().SetReservationType(AType);
    head.Properties().SetHOTELNUMBER(AHotelNumber);
    head.ExecSQL();
}

int TTableBookFX::ProjectCode(int AReferenceNumber)
{
    TBaseQuery q(nullptr);
    q.SetCommand(kProjectCode);
    q.CommandParams().Set(QStringLiteral("Ref"), AReferenceNumber);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

// Kept apart from UpdateHead so that a save can leave the code alone when the form has it
// disabled. "No project" is written as 0, and ProjectCode reads a 0 and a null alike.
void TTableBookFX::SetProjectCode(TDbState* AState, int AReferenceNumber, int AProjectCode)
{
    TReservationMainFX head(AState);
    head.Properties().SetREFERENCENUMBER(AReferenceNumber);
    head.Edit();
    head.Properties().SetFK_ProjectCode(AProjectCode);
    head.ExecSQL();
}

bool TTableBookFX::GuestExists(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    return Count(AState, kGuestExists, {{"Ref", AReferenceNumber}, {"Guest", AGuestNumber}}) > 0;
}

// ADay fills both the arrival and the departure date of the guest row. The dates of the individual
// tables are kept on their own lines, written by WriteLine.
void TTableBookFX::InsertGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber, const QString& ADay,
                               const QString& AArrivalTime, const QString& ADepartureTime, int AStatus)
{
    TReservationFX guest(AState);
    guest.Insert();
    guest.Properties().SetReferenceNumber(AReferenceNumber);
    guest.Properties().SetGuestNumber(AGuestNumber);
    guest.Properties().SetArrivalDate(ADay);
    guest.Properties().SetDepartureDate(ADay);
    guest.Properties().SetArrivalTime(AArrivalTime);
    guest.Properties().SetDepartureTime(ADepartureTime);
    guest.Properties().SetCallSetInterface(false);
    guest.Properties().SetStatus(AStatus);
    guest.ExecSQL();
}

// Takes only the codes, the status and the payment from AGuest. Its ReservationType, HotelNumber
// and UserId are ignored, so the caller may leave them at their defaults. The guest row must
// exist, since this only edits.
void TTableBookFX::UpdateGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber, const TTableBookGuest& AGuest,
                               bool AWritePayment)
{
    TReservationFX guest(AState);
    guest.Properties().SetReferenceNumber(AReferenceNumber);
    guest.Properties().SetGuestNumber(AGuestNumber);
    guest.Edit();
    guest.Properties().SetMARKETSEGMENT(AGuest.Segment);
    guest.Properties().SetPOINTOFSALE(AGuest.PointOfSale);
    guest.Properties().SetGUESTTYPE(AGuest.GuestType);
    guest.Properties().SetPURPOSECODE(AGuest.PurposeCode);
    guest.Properties().SetStatus(AGuest.Status);
    // Three outcomes: with the flag false the payment is not touched; with it true, a payment of 7
    // is stored as 7, and a payment of 0 as null. The other codes are stored as 0 when nothing is
    // chosen.
    if (AWritePayment) {
        if (AGuest.Payment > 0)
            guest.Properties().SetMETHODOFPAYMENT(AGuest.Payment);
        else
            guest.SetAsNullValue(QStringLiteral("METHODOFPAYMENT"));
    }
    guest.ExecSQL();
}

// The caller draws the address number beforehand, so whether the number is already stored decides
// between insert and edit. The address type is written only on insert; a later save does not
// change it.
void TTableBookFX::WriteAddress(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                const TTableBookAddress& AAddress, bool AWithCustomer)
{
    TReservationAddressFX row(AState);
    if (Count(AState, kAddressExists, {{"Address", AAddress.AddressNumber}}) == 0) {
        row.Insert();
        row.Properties().SetADDRESSTYPE(AAddress.AddressType);
    } else {
        row.Properties().SetAddressNumber(AAddress.AddressNumber);
        row.Edit();
    }
    // For a new address this is the only place where its number is set; for an edited one it
    // repeats the key.
    row.Properties().SetAddressNumber(AAddress.AddressNumber);
    row.Properties().SetLASTNAME(AAddress.LastName);
    row.Properties().SetFIRSTNAME(AAddress.FirstName);
    row.Properties().SetPHONE(AAddress.Phone);
    row.Properties().SetADDRESS1(AAddress.Address1);
    row.Properties().SetADDRESS2(AAddress.Address2);
    row.Properties().SetADDRESS3(AAddress.Address3);
    row.Properties().SetEMAIL(AAddress.Email);
    row.Properties().SetCell(AAddress.Cell);
    // With the flag false the link to the customer, the country, the zip code and the city are not
    // written. A guest's address saved next to a copied company's thus keeps its own link and does
    // not take the company's.
    if (AWithCustomer) {
        row.Properties().SetLINK(AAddress.Link);
        row.Properties().SetCOUNTRYCODE(AAddress.CountryCode);
        row.Properties().SetZIPCODE(AAddress.ZipCode);
        row.Properties().SetCITY(AAddress.City);
    }
    row.ExecSQL();
    // Done after the address row so that the link points to a stored address. Saving again finds
    // the link and adds none, so repeated saves do not pile up duplicates.
    if (Count(AState, kLinkExists,
              {{"Ref", AReferenceNumber}, {"Guest", AGuestNumber}, {"Address", AAddress.AddressNumber}})
        == 0) {
        TReservationAddressXTabFX link(AState);
        link.Insert();
        link.Properties().SetREFERENCENUMBER(AReferenceNumber);
        link.Properties().SetGUESTNUMBER(AGuestNumber);
        link.Properties().SetADDRESSNUMBER(AAddress.AddressNumber);
        link.Properties().SetAddressTypeNumber(AAddress.AddressType);
        link.ExecSQL();
    }
}

bool TTableBookFX::LineExists(TDbState* AState, int ALineNumber)
{
    return Count(AState, kLineExists, {{"Line", ALineNumber}}) > 0;
}

// AInsert must say whether the line is new; this method does not look it up, because a new line
// already carries its number from the series.
void TTableBookFX::WriteLine(TDbState* AState, const TTableBookLineWrite& ALine, bool AInsert)
{
    THallLineFX line(AState);
    if (AInsert) {
        // These values are set on insert only. On an edit ScreenLine and ReferenceNumber of ALine
        // are ignored, so a line keeps its place on the screen and its reservation. TableBooking 1
        // is what lets the statement of Lines find the row again.
        line.Insert();
        line.Properties().SetNumberOfRooms(1);
        line.Properties().SetChairNumber(0);
        line.Properties().SetScreenLine(ALine.ScreenLine);
        line.Properties().SetReferenceNumber(ALine.ReferenceNumber);
        line.Properties().SetTableBooking(1);
    } else {
        line.Properties().SetReservationConfLineNumber(ALine.LineNumber);
        line.Edit();
    }
    line.Properties().SetReservationConfLineNumber(ALine.LineNumber);
    // No table is stored as null and not as 0. The left join in the statement of Lines then finds
    // no table and returns number 0 for the line.
    if (ALine.Table > 0)
        line.Properties().SetConferenceRoomNumber(ALine.Table);
    else
        line.SetAsNullValue(QStringLiteral("ConferenceRoomNumber"));
    line.Properties().SetBookedConferenceRoomTypeNumber(ALine.TableType);
    line.Properties().SetArrivalDate(ALine.ArrivalDate);
    line.Properties().SetArrivalTime(ALine.ArrivalTime);
    line.Properties().SetDepartureDate(ALine.DepartureDate);
    line.Properties().SetDepartureTime(ALine.DepartureTime);
    line.Properties().SetAdults(ALine.Adults);
    line.Properties().SetChildren1(ALine.Children1);
    line.Properties().SetChildren2(ALine.Children2);
    line.Properties().SetGuestNo(ALine.GuestNumber);
    line.Properties().SetTableStatus(ALine.Status);
    line.Properties().SetSmoker(ALine.Smoker ? 1 : 0);
    line.ExecSQL();
}

void TTableBookFX::DeleteLine(TDbState* AState, int ALineNumber)
{
    THallLineFX::DeleteHallLine(AState, ALineNumber);
}

// A choice of 0, the "None" entry, is not recorded. The user's earlier choice of that type
// therefore remains and is offered again for the next booking.
void TTableBookFX::WriteRecentChoice(TDbState* AState, int AUserIdNumber, int AType, int ANumber)
{
    if (ANumber > 0)
        TRecentlyUsedObjectFX::Add(AState, TRecentlyUsedObjectTypes(AType), QDateTime::currentDateTime(), AUserIdNumber,
                                   0, ANumber, 0, QString(), QString());
}

} // namespace vendrix
