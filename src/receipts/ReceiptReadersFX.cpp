/*
 * Answers receipt lookups with fixed, parameterised SQL, one query per call, and keeps no state
 * between calls. A method that returns a struct fills it from the first row and sets Found; with
 * no row it returns the struct's defaults, Found still false. The two that return a number answer
 * 0 instead. Columns are read by position, so a SELECT list and the FieldValue indexes of its
 * method must change together.
 */
#include "receipts/ReceiptReadersFX.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

const QString kReservation = QStringLiteral(
    "/*TCatalogueReceiptReaders.Select4Receipt*/SELECT R.VOUCHER, R.AltResNo, R.ArrivalDate, R.DepartureDate,"
    " R.Currency, A.ADDRESSTYPE, A.INITIAL, A.TITLE, A.Cell, A.LASTNAME, A.FIRSTNAME, A.FAX, A.EMAIL, A.ADDRESS1,"
    " A.ATTENTIONNAME, R.PURPOSECODE,"
    " (SELECT L.RoomNumber FROM ReservationRoomline L WHERE L.LINENUMBER = (SELECT MIN(LX.LINENUMBER)"
    " FROM ReservationRoomLineXTab LX INNER JOIN ReservationRoomline L2 ON L2.LINENUMBER = LX.LINENUMBER"
    " WHERE LX.ReferenceNumber = R.ReferenceNumber AND LX.GuestNumber = R.GuestNumber AND L2.RoomNumber > 0))"
    " AS PkRoom FROM Reservations R"
    " LEFT JOIN ReservationAddressXTab X ON X.REFERENCENUMBER = R.ReferenceNumber AND X.GUESTNUMBER = R.GuestNumber"
    " AND X.AddressTypeNumber = 1"
    " LEFT JOIN ReservationAddress A ON A.AddressNumber = X.ADDRESSNUMBER"
    " WHERE R.ReferenceNumber = :pReference AND R.GuestNumber = :pGuest");
// A room whose type has no RoomTypes row is still found; its Type is then empty.
const QString kRoom = QStringLiteral(
    "/*TCatalogueReceiptReaders.Room*/SELECT R.Number, T.Type FROM Rooms R"
    " LEFT JOIN RoomTypes T ON T.RoomTypeNumber = R.RoomTypeNumber WHERE R.RoomNumber = :pRoom");
// The LEFT JOIN keeps products that have no ProductExtended row; their course number reads as
// empty.
const QString kProduct = QStringLiteral(
    "/*TCatalogueReceiptReaders.Product*/SELECT P.ProductName, P.Description, E.ProductCourseNumber FROM Products P"
    " LEFT JOIN ProductExtended E ON E.FK_ProductNumber = P.ProductNumber WHERE P.ProductNumber = :pProduct");
// A token refers to its sale by global transaction number while the caller has the
// TransactionNumber, so the inner join on Transactions translates between them. Expiry and type
// are optional. Ordering by G.Id puts the token with the lowest Id first, and only that row is
// read.
const QString kGiftToken = QStringLiteral(
    "/*TCatalogueReceiptReaders.GiftTokenSold*/SELECT G.GiftTokenNumber, E.ExpireDate, GT.Id, GT.Text,"
    " GT.FK_GlobalGiftTokenHotelId FROM GiftToken G"
    " INNER JOIN Transactions T ON T.GlobalTransactionNumber = G.FK_OriginalGlobalTransactionNumber"
    " LEFT JOIN GiftTokenExpire E ON E.FK_GiftTokenId = G.Id"
    " LEFT JOIN GiftTokenGiftTokenTypeXTab X ON X.FK_GiftTokenId = G.Id"
    " LEFT JOIN GiftTokenType GT ON GT.Id = X.FK_GiftTokenTypeId"
    " WHERE T.TransactionNumber = :pTransaction ORDER BY G.Id");
// Counts by reference number alone, so the meetings of every guest on the reservation are
// included.
const QString kMeetingLines = QStringLiteral(
    "/*TCatalogueReceiptReaders.MeetingLineCount*/SELECT COUNT(*) FROM ReservationMeetingXTab"
    " WHERE ReferenceNumber = :pReference");
// pAddress stands in the join condition, not in WHERE. An address that is not the guest's
// therefore leaves the address columns NULL but keeps the reservation row, which lets the caller
// tell a missing guest from a foreign address.
const QString kEInvoiceRecipient = QStringLiteral(
    "/*TCatalogueReceiptReaders.EInvoiceRecipient*/SELECT M.FkCustomerHotel, A.AddressNumber, A.CompanyForm,"
    " A.ATTENTIONNAME, C.CustomerNumber, C.ExternDebitorNumber, C.COMPANYNUMBER, C.DeviceType FROM Reservations R"
    " LEFT JOIN ReservationMain M ON M.REFERENCENUMBER = R.ReferenceNumber"
    " LEFT JOIN ReservationAddressXTab X ON X.REFERENCENUMBER = R.ReferenceNumber AND X.GUESTNUMBER = R.GuestNumber"
    " AND X.ADDRESSNUMBER = :pAddress"
    " LEFT JOIN ReservationAddress A ON A.AddressNumber = X.ADDRESSNUMBER"
    " LEFT JOIN Customer C ON C.CustomerNumber = A.LINK"
    " WHERE R.ReferenceNumber = :pReference AND R.GuestNumber = :pGuest");
const QString kGiftTokenTypeTemplate = QStringLiteral(
    "/*TCatalogueReceiptReaders.GiftTokenTypeTemplate*/SELECT FK_TemplateNumberPrint FROM GiftTokenType"
    " WHERE Id = :pType");

// The reservation's dates are stored as "yyyyMMdd".
QDate StoredDate(const QVariant& AValue)
{
    // "20240315" gives 15 March 2024. NULL, empty or otherwise unparsable text gives an invalid
    // QDate, so callers should test isValid before using it.
    return QDate::fromString(AValue.toString().trimmed(), QStringLiteral("yyyyMMdd"));
}

} // namespace

// Found says only that the reservation guest exists; the address fields stay empty or 0 when no
// address of type number 1 is linked.
TReceiptReservation TCatalogueReceiptReaders::Select4Receipt(int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q;
    q.SetCommand(kReservation);
    q.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("pGuest"), AGuestNumber);
    q.Open();
    TReceiptReservation reservation;
    if (q.IsEmpty())
        return reservation;
    reservation.Found = true;
    reservation.Voucher = q.FieldValue(0).toString();
    reservation.AltResNumber = q.FieldValue(1).toString();
    reservation.ArrivalDate = StoredDate(q.FieldValue(2));
    reservation.DepartureDate = StoredDate(q.FieldValue(3));
    reservation.Currency = q.FieldValue(4).toInt();
    reservation.AddressType = q.FieldValue(5).toInt();
    // The order of these pointers must follow columns 6 to 14 of kReservation, INITIAL through
    // ATTENTIONNAME. For example, i = 3 reads column 9, LASTNAME, into LastName.
    QString* texts[] = {&reservation.Initial,  &reservation.Title,     &reservation.Cell,
                        &reservation.LastName, &reservation.FirstName, &reservation.Fax,
                        &reservation.Email,    &reservation.Address1,  &reservation.AttentionName};
    for (int i = 0; i < 9; ++i)
        *texts[i] = q.FieldValue(6 + i).toString();
    reservation.PurposeCode = q.FieldValue(15).toInt();
    // A NULL from the room subquery converts to 0, the value for a guest without a room.
    reservation.PkRoom = q.FieldValue(16).toInt();
    return reservation;
}

TReceiptRoom TCatalogueReceiptReaders::Room(int ARoomKey)
{
    TBaseQuery q;
    q.SetCommand(kRoom);
    q.CommandParams().Set(QStringLiteral("pRoom"), ARoomKey);
    q.Open();
    TReceiptRoom room;
    if (q.IsEmpty())
        return room;
    room.Found = true;
    room.Number = q.FieldValue(0).toInt();
    room.Type = q.FieldValue(1).toString();
    return room;
}

int TCatalogueReceiptReaders::MeetingLineCount(int AReferenceNumber)
{
    TBaseQuery q;
    q.SetCommand(kMeetingLines);
    q.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
    q.Open();
    // COUNT(*) gives a row even when nothing matches, so a reservation without meetings reads 0
    // from that row.
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

TReceiptGiftToken TCatalogueReceiptReaders::GiftTokenSold(int ATransactionNumber)
{
    TBaseQuery q;
    q.SetCommand(kGiftToken);
    q.CommandParams().Set(QStringLiteral("pTransaction"), ATransactionNumber);
    q.Open();
    TReceiptGiftToken token;
    if (q.IsEmpty())
        return token;
    token.Found = true;
    token.Number = q.FieldValue(0).toString();
    token.ExpireDate = q.FieldValue(1).toDateTime();
    token.TypeId = q.FieldValue(2).toInt();
    token.TypeText = q.FieldValue(3).toString();
    // NULL becomes 0, which marks a type of this hotel; a token with no type at all also gives 0,
    // with TypeId 0 as well.
    token.ChainId = q.FieldValue(4).toInt();
    return token;
}

TReceiptProduct TCatalogueReceiptReaders::Product(int AProductNumber)
{
    TBaseQuery q;
    q.SetCommand(kProduct);
    q.CommandParams().Set(QStringLiteral("pProduct"), AProductNumber);
    q.Open();
    TReceiptProduct product;
    if (q.IsEmpty())
        return product;
    product.Found = true;
    product.Name = q.FieldValue(0).toString();
    product.Description = q.FieldValue(1).toString();
    product.CourseNumber = q.FieldValue(2).toString();
    return product;
}

// Three levels of result are possible: no reservation guest (Found false), a guest without this
// address (AddressFound false), and an address whose LINK matches no customer (CustomerFound
// false).
TReceiptEInvoiceRecipient TCatalogueReceiptReaders::EInvoiceRecipient(int AReferenceNumber, int AGuestNumber,
                                                                      int AAddressNumber)
{
    TBaseQuery q;
    q.SetCommand(kEInvoiceRecipient);
    q.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("pGuest"), AGuestNumber);
    q.CommandParams().Set(QStringLiteral("pAddress"), AAddressNumber);
    q.Open();
    TReceiptEInvoiceRecipient recipient;
    if (q.IsEmpty())
        return recipient;
    recipient.Found = true;
    recipient.HotelCustomerNumber = q.FieldValue(0).toInt();
    // The key is taken from ReservationAddress rather than the link table, so a link to an address
    // row that does not exist counts as not found.
    recipient.AddressFound = !q.FieldValue(1).isNull();
    recipient.CompanyForm = q.FieldValue(2).toString().trimmed();
    recipient.AttentionName = q.FieldValue(3).toString().trimmed();
    // The customer is joined through the address's LINK, so this can be true only when
    // AddressFound is.
    recipient.CustomerFound = !q.FieldValue(4).isNull();
    recipient.ExternDebitorNumber = q.FieldValue(5).toInt();
    recipient.CompanyNumber = q.FieldValue(6).toString().trimmed();
    recipient.DeviceType = q.FieldValue(7).toInt();
    return recipient;
}

int TCatalogueReceiptReaders::GiftTokenTypeTemplate(int ATypeId)
{
    TBaseQuery q;
    q.SetCommand(kGiftTokenTypeTemplate);
    q.CommandParams().Set(QStringLiteral("pType"), ATypeId);
    q.Open();
    // A type that does not exist and a type with a NULL template both answer 0.
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

} // namespace vendrix
