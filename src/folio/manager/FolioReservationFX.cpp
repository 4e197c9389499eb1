/*
 * Answers questions about a folio's reservation, address, room, hotel and deposits with
 * parameterised SQL, one statement per lookup. Reads that can fail to find a row turn that into a
 * plain value such as 0, -1, an empty text or false, so callers test the answer instead of
 * catching an error. Read joins the head and one guest in a single row and takes its fields by
 * position. The methods keep no state between calls and can run in any order; AddressLinked rests
 * on AddressCustomer, and HasCredit works from its arguments without a query.
 */
#include "folio/manager/FolioReservationFX.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

// Takes a field of the current row by its zero-based place in the select list. Moving or inserting
// a column in a statement means renumbering the reads that follow it.
QVariant At(const TBaseQuery& AQuery, int AField)
{
    return AQuery.FieldValue(AField);
}

} // namespace

// Returns a filled value in each case. When the head or the guest row is missing, Exists stays
// false, while the asked numbers are still set.
TFolioReservation TFolioReservationFX::Read(int AReferenceNumber, int AGuestNumber, TDbState* AState)
{
    TFolioReservation r;
    r.ReferenceNumber = AReferenceNumber;
    r.GuestNumber = AGuestNumber;
    // Reference numbers start at 1, so 0 or a negative number is answered with the defaults and no
    // statement is sent.
    if (AReferenceNumber < 1)
        return r;
    TBaseQuery q(AState);
    // The head drives the query and the guest row is left joined: a head without that guest still
    // gives one row, with the guest's columns null and the head's counts filled. MIN in the
    // subqueries brings several room lines or addresses down to one value, which a scalar subquery
    // needs. The 19 columns are read below as positions 0 to 18.
    q.SetCommand(QStringLiteral(
        "/*TFolioReservationFX.Read*/ SELECT R.Status, R.CREDITMAX, RM.FkCustomerHotel, RM.FK_ProjectCode,"
        " (SELECT COUNT(*) FROM Reservations C WHERE C.ReferenceNumber = RM.REFERENCENUMBER AND C.GuestNumber >= 1)"
        " AS ResCount,"
        " (SELECT MIN(L.RoomNumber) FROM ReservationRoomLineXTab X INNER JOIN ReservationRoomline L"
        " ON L.LINENUMBER = X.LINENUMBER WHERE X.ReferenceNumber = RM.REFERENCENUMBER"
        " AND X.GuestNumber = :GuestNumber) AS RoomNumber,"
        " (SELECT RN.Number FROM Rooms RN WHERE RN.RoomNumber = (SELECT MIN(L.RoomNumber)"
        " FROM ReservationRoomLineXTab X INNER JOIN ReservationRoomline L ON L.LINENUMBER = X.LINENUMBER"
        " WHERE X.ReferenceNumber = RM.REFERENCENUMBER AND X.GuestNumber = :GuestNumber)) AS RoomShownNumber,"
        " (SELECT MIN(RO.RoomTypeNumber) FROM ReservationRoomLineXTab X INNER JOIN ReservationRoomline L"
        " ON L.LINENUMBER = X.LINENUMBER INNER JOIN Rooms RO ON RO.RoomNumber = L.RoomNumber"
        " WHERE X.ReferenceNumber = RM.REFERENCENUMBER AND X.GuestNumber = :GuestNumber) AS RoomTypeNumber,"
        " (SELECT MIN(RA.FIRSTNAME) FROM ReservationAddressXTab AX INNER JOIN ReservationAddress RA"
        " ON RA.AddressNumber = AX.ADDRESSNUMBER WHERE AX.REFERENCENUMBER = RM.REFERENCENUMBER"
        " AND AX.GUESTNUMBER = :GuestNumber AND AX.AddressTypeNumber = 1) AS FirstName,"
        " (SELECT MIN(RA.LASTNAME) FROM ReservationAddressXTab AX INNER JOIN ReservationAddress RA"
        " ON RA.AddressNumber = AX.ADDRESSNUMBER WHERE AX.REFERENCENUMBER = RM.REFERENCENUMBER"
        " AND AX.GUESTNUMBER = :GuestNumber AND AX.AddressTypeNumber = 1) AS LastName,"
        " (SELECT COUNT(*) FROM ReservationRoomLineXTab X WHERE X.ReferenceNumber = RM.REFERENCENUMBER) AS RoomLines,"
        " (SELECT COUNT(*) FROM ReservationConferenceLine H WHERE H.ReferenceNumber = RM.REFERENCENUMBER"
        " AND COALESCE(H.TableBooking, 0) = 0) AS HallLines,"
        " (SELECT COUNT(*) FROM ReservationConferenceLine H WHERE H.ReferenceNumber = RM.REFERENCENUMBER"
        " AND H.TableBooking = 1) AS TableLines, R.ArrivalDate, R.DepartureDate,"
        " (SELECT COUNT(*) FROM Reservations C WHERE C.ReferenceNumber = RM.REFERENCENUMBER AND C.GuestNumber >= 1"
        " AND C.Status = 5) AS InhouseSubReservations, R.FK_CurrencyCountryNumber, R.METHODOFPAYMENT,"
        " COALESCE(RM.ReservationType, -1) AS ReservationType"
        " FROM ReservationMain RM LEFT JOIN Reservations R ON R.ReferenceNumber = RM.REFERENCENUMBER"
        " AND R.GuestNumber = :GuestNumber WHERE RM.REFERENCENUMBER = :ReferenceNumber"));
    q.CommandParams().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    // A negative guest number is looked up as guest 0, the head's own row. With -1 the query uses
    // 0, while r.GuestNumber keeps -1.
    q.CommandParams().Set(QStringLiteral("GuestNumber"), AGuestNumber < 0 ? 0 : AGuestNumber);
    q.Open();
    if (q.IsEmpty())
        return r;
    // Status is null when the left join found no guest row, so its null test tells whether the
    // guest exists. The head's fields below are filled either way.
    r.Exists = !At(q, 0).isNull();
    const int status = At(q, 0).toInt();
    // The number is checked against the enum's range before the cast. A value below rsConfirmed,
    // or from rsNone up, becomes rsNone, as does a missing guest.
    r.Status = r.Exists && status >= rsConfirmed && status < rsNone ? TReservationStatus(status) : rsNone;
    r.CreditMax = TCurrency::VarToCurrencyDef(At(q, 1), TCurrency());
    // A null field converts to 0, which is how an absent hotel, project, room, currency or payment
    // ware reaches the caller without a test for each.
    r.HotelCustomerNumber = At(q, 2).toInt();
    r.ProjectCode = At(q, 3).toInt();
    r.ResCount = At(q, 4).toInt();
    r.RoomNumber = At(q, 5).toInt();
    r.RoomShownNumber = At(q, 6).toInt();
    r.RoomTypeNumber = At(q, 7).toInt();
    // The last name is read first because the full name on the next line is built from it.
    r.GuestLastName = At(q, 9).toString().trimmed();
    // The outer trim removes the joining blank when one part is missing: an empty first name and
    // "Smith" give "Smith", and two empty names give an empty text.
    r.GuestName = (At(q, 8).toString().trimmed() + QLatin1Char(' ') + r.GuestLastName).trimmed();
    // The three line counts run over the whole reference number and not just the asked guest, so a
    // line of another guest of the same reservation sets the flag too.
    r.HasRoomLines = At(q, 10).toInt() > 0;
    r.HasHallLines = At(q, 11).toInt() > 0;
    r.HasTableLines = At(q, 12).toInt() > 0;
    r.ArrivalDate = At(q, 13).toString().trimmed();
    r.DepartureDate = At(q, 14).toString().trimmed();
    r.InhouseSubReservations = At(q, 15).toInt();
    r.CurrencyCountryNumber = At(q, 16).toInt();
    r.MethodOfPayment = At(q, 17).toInt();
    r.ReservationType = At(q, 18).toInt();
    return r;
}

// The two outputs are written only on success. On false they keep what the caller had in them.
bool TFolioReservationFX::FolioReservation(int AFolioNumber, int& AReferenceNumber, int& AGuestNumber)
{
    TBaseQuery q(nullptr);
    q.SetCommand(QStringLiteral("/*TFolioReservationFX.FolioReservation*/ SELECT COALESCE(ReferenceNumber, 0),"
                                " COALESCE(GuestNumber, 0) FROM Folios WHERE FolioNumber = :FolioNumber"));
    q.CommandParams().Set(QStringLiteral("FolioNumber"), AFolioNumber);
    q.Open();
    // A folio whose reference is null or 0 counts as one without a reservation, just like a folio
    // that is not there. Guest number 0 is a valid answer, since it means the head.
    if (q.IsEmpty() || q.FieldValue(0).toInt() < 1)
        return false;
    AReferenceNumber = q.FieldValue(0).toInt();
    AGuestNumber = q.FieldValue(1).toInt();
    return true;
}

// A missing folio, a missing address and an address without a link all come back from
// AddressCustomer as 0, and so as false here.
bool TFolioReservationFX::AddressLinked(int AFolioNumber)
{
    return AddressCustomer(AFolioNumber) > 0;
}

int TFolioReservationFX::AddressCustomer(int AFolioNumber)
{
    TBaseQuery q(nullptr);
    // MAX without GROUP BY gives one row even when nothing matches. Its value is then null, which
    // reads as 0, the same answer as an unlinked address.
    q.SetCommand(QStringLiteral("/*TFolioReservationFX.AddressCustomer*/ SELECT MAX(COALESCE(RA.LINK, 0)) FROM Folios F"
                                " INNER JOIN ReservationAddress RA ON RA.AddressNumber = F.ReservationAddressNumber"
                                " WHERE F.FolioNumber = :FolioNumber"));
    q.CommandParams().Set(QStringLiteral("FolioNumber"), AFolioNumber);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

// A room that does not exist and a room without an owner both give 0, so this cannot be used to
// test whether a room exists.
int TFolioReservationFX::RoomOwner(int ARoomNumber)
{
    TBaseQuery q(nullptr);
    q.SetCommand(QStringLiteral("/*TFolioReservationFX.RoomOwner*/ SELECT COALESCE(CustomerNumber, 0) FROM Rooms"
                                " WHERE RoomNumber = :RoomNumber"));
    q.CommandParams().Set(QStringLiteral("RoomNumber"), ARoomNumber);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

TCurrency TFolioReservationFX::TransferTotal(int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q(nullptr);
    // Adds up pieces times price over all folios of the guest. Lines of 1 x 200 and 1 x -50 give
    // 150. With no matching line SUM is null and the total falls back to the default amount.
    q.SetCommand(QStringLiteral("/*TFolioReservationFX.TransferTotal*/ SELECT SUM(T.Pieces * T.PriceOverwrite)"
                                " FROM Transactions T INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
                                " WHERE F.ReferenceNumber = :ReferenceNumber AND F.GuestNumber = :GuestNumber"
                                " AND T.Payment = 5 AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0"));
    q.CommandParams().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("GuestNumber"), AGuestNumber);
    q.Open();
    return q.IsEmpty() ? TCurrency() : TCurrency::VarToCurrencyDef(q.FieldValue(0), TCurrency());
}

// The map is keyed and sorted by address type. Types without a row are absent, so look them up
// with find and not with an index that would add an empty name.
std::map<int, QString> TFolioReservationFX::AddressNames(int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q(nullptr);
    q.SetCommand(QStringLiteral("/*TFolioReservationFX.AddressNames*/ SELECT X.AddressTypeNumber, RA.FIRSTNAME,"
                                " RA.LASTNAME FROM ReservationAddressXTab X INNER JOIN ReservationAddress RA"
                                " ON RA.AddressNumber = X.ADDRESSNUMBER WHERE X.REFERENCENUMBER = :ReferenceNumber"
                                " AND X.GUESTNUMBER = :GuestNumber"));
    q.CommandParams().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("GuestNumber"), AGuestNumber);
    q.Open();
    std::map<int, QString> names;
    // Each name is trimmed in parts and then as a whole, so a company held in the last name alone
    // has no leading blank. When two rows have the same type, the one read later stays.
    for (q.First(); !q.Eof(); q.Next())
        names[q.FieldValue(0).toInt()] =
            (q.FieldValue(1).toString().trimmed() + QLatin1Char(' ') + q.FieldValue(2).toString().trimmed()).trimmed();
    return names;
}

QList<int> TFolioReservationFX::Guests(int AReferenceNumber)
{
    TBaseQuery q(nullptr);
    q.SetCommand(QStringLiteral("/*TFolioReservationFX.Guests*/ SELECT GuestNumber FROM Reservations"
                                " WHERE ReferenceNumber = :ReferenceNumber ORDER BY GuestNumber"));
    q.CommandParams().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    QList<int> guests;
    // Opening the query stands on the first row, so the loop needs no First. The ordering by guest
    // number puts guest 0 ahead of the others, and an unknown reservation gives an empty list.
    for (q.Open(); !q.Eof(); q.Next())
        guests << q.FieldValue(0).toInt();
    return guests;
}

TFolioReservationFX::TInvoiceAddress TFolioReservationFX::InvoiceAddress(int AFolioNumber)
{
    TBaseQuery q(nullptr);
    // The address is inner joined and the customer left joined. A folio without an address gives
    // no row, while an address without a customer still gives one, with the customer's two fields
    // null.
    q.SetCommand(QStringLiteral("/*TFolioReservationFX.InvoiceAddress*/ SELECT RA.CompanyForm, RA.ATTENTIONNAME,"
                                " C.COMPANYNUMBER, C.ExternDebitorNumber FROM Folios F INNER JOIN ReservationAddress RA"
                                " ON RA.AddressNumber = F.ReservationAddressNumber LEFT JOIN Customer C"
                                " ON C.CustomerNumber = RA.LINK WHERE F.FolioNumber = :FolioNumber"));
    q.CommandParams().Set(QStringLiteral("FolioNumber"), AFolioNumber);
    q.Open();
    TInvoiceAddress address;
    if (q.IsEmpty())
        return address;
    address.Exists = true;
    address.CompanyForm = q.FieldValue(0).toString().trimmed();
    address.AttentionName = q.FieldValue(1).toString().trimmed();
    address.CompanyNumber = q.FieldValue(2).toString().trimmed();
    // The debtor number is text in the answer but tested as a number: 0, null or a non-numeric
    // value gives an empty text, and 4711 gives "4711".
    address.ExternDebitorNumber = q.FieldValue(3).toInt() > 0 ? q.FieldValue(3).toString() : QString();
    return address;
}

void TFolioReservationFX::HotelInvoiceData(int AHotelCustomerNumber, QString& ACompanyForm, bool& AHasBankAccount)
{
    TBaseQuery q(nullptr);
    q.SetCommand(QStringLiteral("/*TFolioReservationFX.HotelInvoiceData*/ SELECT CompanyForm, FLAGA, FLAGB"
                                " FROM Customer WHERE CustomerNumber = :CustomerNumber"));
    q.CommandParams().Set(QStringLiteral("CustomerNumber"), AHotelCustomerNumber);
    q.Open();
    // Both outputs are reset before the row is tested, so an unknown hotel does not leave the
    // caller with the values of an earlier one.
    ACompanyForm.clear();
    AHasBankAccount = false;
    if (q.IsEmpty())
        return;
    ACompanyForm = q.FieldValue(0).toString().trimmed();
    // One filled field is enough. Null, empty and blank-only values all count as not filled.
    AHasBankAccount = !q.FieldValue(1).toString().trimmed().isEmpty()
                      || !q.FieldValue(2).toString().trimmed().isEmpty();
}

// Two answers must be kept apart: 0 is a customer with no device type set, and -1 means the inner
// joins found no customer at all.
int TFolioReservationFX::CustomerDevice(int AFolioNumber)
{
    TBaseQuery q(nullptr);
    q.SetCommand(
        QStringLiteral("/*TFolioReservationFX.CustomerDevice*/ SELECT COALESCE(C.DeviceType, 0) FROM Folios F"
                       " INNER JOIN ReservationAddress RA ON RA.AddressNumber = F.ReservationAddressNumber"
                       " INNER JOIN Customer C ON C.CustomerNumber = RA.LINK WHERE F.FolioNumber = :FolioNumber"));
    q.CommandParams().Set(QStringLiteral("FolioNumber"), AFolioNumber);
    q.Open();
    return q.IsEmpty() ? -1 : q.FieldValue(0).toInt();
}

bool TFolioReservationFX::TableBooking(int ALineNumber, int& AReferenceNumber, int& AGuestNumber)
{
    TBaseQuery q(nullptr);
    q.SetCommand(QStringLiteral("/*TFolioReservationFX.TableBooking*/ SELECT COALESCE(ReferenceNumber, 0),"
                                " COALESCE(GuestNo, 0) FROM ReservationConferenceLine"
                                " WHERE ReservationConfLineNumber = :LineNumber AND TableBooking = 1"));
    q.CommandParams().Set(QStringLiteral("LineNumber"), ALineNumber);
    q.Open();
    // Unlike FolioReservation, this succeeds on the row alone, so a booking line with no
    // reservation answers true with reference number 0. On false the outputs are left as they
    // were.
    if (q.IsEmpty())
        return false;
    AReferenceNumber = q.FieldValue(0).toInt();
    AGuestNumber = q.FieldValue(1).toInt();
    return true;
}

bool TFolioReservationFX::WareOfTypeExists(int AWareType)
{
    TBaseQuery q(nullptr);
    q.SetCommand(
        QStringLiteral("/*TFolioReservationFX.WareOfTypeExists*/ SELECT COUNT(*) FROM Ware WHERE Type = :WareType"));
    q.CommandParams().Set(QStringLiteral("WareType"), AWareType);
    q.Open();
    // COUNT gives a row even for an unknown type, so the number decides and not the presence of a
    // row.
    return !q.IsEmpty() && q.FieldValue(0).toInt() > 0;
}

bool TFolioReservationFX::HasCredit(TCurrency& AMaxAmount, bool ACheckCreditAtTransfer, int ACreditMaxType,
                                    bool AHavingCredit)
{
    // Only a yes/no credit that is not given limits anything.
    constexpr int kCreditAsYesNo = 2;
    // Unlimited is a large ordinary amount and no special marker, so callers can compare a payment
    // with it directly.
    const TCurrency unlimited = TCurrency::FromInt(99999999);
    // With checking on, type 2 and no credit given, the amount is zero and the answer false.
    // Change any one of the three, say to type 1, and the amount is 99999999 and the answer true.
    AMaxAmount = ACheckCreditAtTransfer && ACreditMaxType == kCreditAsYesNo && !AHavingCredit ? TCurrency() : unlimited;
    return AMaxAmount > TCurrency();
}

bool TFolioReservationFX::NextDepositFollowUp(int AReferenceNumber, int AGuestNumber, TCurrency& AAmount,
                                              int& AFollowUpNumber)
{
    // Deposit follow-ups (type 15) that are new (1) or changed (2), oldest first.
    TBaseQuery q(nullptr);
    // Just the first row is used, so the ordering picks the follow-up. The number breaks ties
    // between equal dates and keeps the choice the same from call to call.
    q.SetCommand(QStringLiteral(
        "/*TFolioReservationFX.NextDepositFollowUp*/ SELECT F.FollowUpNumber, F.DepositAmount FROM FollowUp F"
        " INNER JOIN ReservationFollowUpXTab X ON X.FollowUpNumber = F.FollowUpNumber"
        " WHERE X.ReferenceNumber = :ReferenceNumber AND X.GuestNumber = :GuestNumber AND F.Type = 15"
        " AND F.State IN (1, 2) ORDER BY F.Date, F.FollowUpNumber"));
    q.CommandParams().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("GuestNumber"), AGuestNumber);
    q.Open();
    // Both outputs are written in either case. A caller that ignores the answer therefore still
    // sees 0 and not an older follow-up.
    AFollowUpNumber = q.IsEmpty() ? 0 : At(q, 0).toInt();
    AAmount = q.IsEmpty() ? TCurrency() : TCurrency::VarToCurrencyDef(At(q, 1), TCurrency());
    return AFollowUpNumber > 0;
}

int TFolioReservationFX::GiftTokenOfPosting(int AGlobalTransactionNumber)
{
    TBaseQuery q(nullptr);
    // When several tokens are tied to the posting, the lowest id is taken. With none MIN is null
    // and reads as 0.
    q.SetCommand(QStringLiteral("/*TFolioReservationFX.GiftTokenOfPosting*/ SELECT MIN(FK_GiftTokenId)"
                                " FROM GiftTokenTransactionsXTab WHERE FK_OriginalGlobalTransactionNumber = :GTN"));
    q.CommandParams().Set(QStringLiteral("GTN"), AGlobalTransactionNumber);
    q.Open();
    return q.IsEmpty() ? 0 : At(q, 0).toInt();
}

} // namespace vendrix
