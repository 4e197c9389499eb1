#include "restaurant/TableBookFX.h"

#include "data/DbState.h"
#include "data/sets/BaseQuery.h"

#include <initializer_list>

namespace vendrix {

namespace {

const QString kGuest = QStringLiteral(
    "/*TTableBookFX.Guest*/SELECT COALESCE(M.ReservationType, 0), COALESCE(M.HOTELNUMBER, -1),"
    " COALESCE(R.Status, 0), COALESCE(R.MARKETSEGMENT, 0), COALESCE(R.POINTOFSALE, 0), COALESCE(R.GUESTTYPE, 0),"
    " COALESCE(R.PURPOSECODE, 0), COALESCE(R.METHODOFPAYMENT, 0), COALESCE(R.USERID, '')"
    " FROM Reservations R INNER JOIN ReservationMain M ON M.REFERENCENUMBER = R.ReferenceNumber"
    " WHERE R.ReferenceNumber = :Ref AND R.GuestNumber = :Guest");
const QString kAddresses = QStringLiteral(
    "/*TTableBookFX.Addresses*/SELECT A.AddressNumber, X.AddressTypeNumber, COALESCE(A.LASTNAME, ''),"
    " COALESCE(A.FIRSTNAME, ''), COALESCE(A.PHONE, ''), COALESCE(A.ADDRESS1, ''), COALESCE(A.ADDRESS2, ''),"
    " COALESCE(A.ADDRESS3, ''), COALESCE(A.EMAIL, ''), COALESCE(A.Cell, ''), COALESCE(A.LINK, 0),"
    " COALESCE(A.COUNTRYCODE, ''), COALESCE(A.ZIPCODE, ''), COALESCE(A.CITY, '')"
    " FROM ReservationAddressXTab X INNER JOIN ReservationAddress A ON A.AddressNumber = X.ADDRESSNUMBER"
    " WHERE X.REFERENCENUMBER = :Ref AND X.GUESTNUMBER = :Guest ORDER BY X.AddressTypeNumber, A.AddressNumber");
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
const QString kLineStatus = QStringLiteral(
    "/*TTableBookFX.LineStatus*/SELECT COALESCE(TableStatus, 0), COALESCE(ArrivalDate, '')"
    " FROM ReservationConferenceLine WHERE ReservationConfLineNumber = :Line");
const QString kCustomer = QStringLiteral(
    "/*TTableBookFX.Customer*/SELECT COALESCE(C.CustomerTypeNumber, 0), COALESCE(C.LASTNAME, ''),"
    " COALESCE(C.FIRSTNAME, ''), COALESCE(C.ADDRESS1, ''), COALESCE(C.ADDRESS2, ''), COALESCE(C.ADDRESS3, ''),"
    " COALESCE(C.PHONENUMBER, ''), COALESCE(C.CELLPHONENUMBER, ''), COALESCE(N.CountryCode, ''),"
    " COALESCE(C.ZipCodeOverwrite, ''), COALESCE(C.CityOverWrite, ''), COALESCE(C.SegmentNumber, 0),"
    " COALESCE(C.PointOfSaleNumber, 0), COALESCE(C.PurposeCodeNumber, 0), COALESCE(C.GuestTypeNumber, 0)"
    " FROM Customer C LEFT JOIN Countries N ON N.CountryNumber = C.CountryNumber WHERE C.CustomerNumber = :Customer");
const QString kRecent = QStringLiteral(
    "/*TTableBookFX.RecentChoices*/SELECT ObjectTypeNumber, COALESCE(ObjectNumber, 0) FROM RecentlyUsedObjects"
    " WHERE UserIDNumber = :User AND ObjectTypeNumber BETWEEN 6 AND 11 ORDER BY RecentlyUsedObjectNumber");

const QString kHeadExists = QStringLiteral(
    "/*TTableBookFX.HeadExists*/SELECT COUNT(*) FROM ReservationMain WHERE REFERENCENUMBER = :Ref");
const QString kInsertHead = QStringLiteral(
    "/*TTableBookFX.InsertHead*/INSERT INTO ReservationMain (REFERENCENUMBER, StaffID, ReservationType, HOTELNUMBER,"
    " FkCustomerHotel) VALUES (:Ref, :Staff, :Type, :Hotel, :HotelCustomer)");
const QString kUpdateHead = QStringLiteral(
    "/*TTableBookFX.UpdateHead*/UPDATE ReservationMain SET ReservationType = :Type, HOTELNUMBER = :Hotel"
    " WHERE REFERENCENUMBER = :Ref");
const QString kGuestExists = QStringLiteral(
    "/*TTableBookFX.GuestExists*/SELECT COUNT(*) FROM Reservations WHERE ReferenceNumber = :Ref"
    " AND GuestNumber = :Guest");
const QString kInsertGuest = QStringLiteral(
    "/*TTableBookFX.InsertGuest*/INSERT INTO Reservations (ReferenceNumber, GuestNumber, ArrivalDate, DepartureDate,"
    " ArrivalTime, DepartureTime, Status) VALUES (:Ref, :Guest, :Day, :Day, :Arrival, :Departure, :Status)");
const QString kUpdateGuest = QStringLiteral(
    "/*TTableBookFX.UpdateGuest*/UPDATE Reservations SET MARKETSEGMENT = :Segment, POINTOFSALE = :Pos,"
    " GUESTTYPE = :GuestType, PURPOSECODE = :Purpose, Status = :Status WHERE ReferenceNumber = :Ref"
    " AND GuestNumber = :Guest");
const QString kUpdatePayment = QStringLiteral(
    "/*TTableBookFX.UpdatePayment*/UPDATE Reservations SET METHODOFPAYMENT = :Payment WHERE ReferenceNumber = :Ref"
    " AND GuestNumber = :Guest");
const QString kClearPayment = QStringLiteral(
    "/*TTableBookFX.ClearPayment*/UPDATE Reservations SET METHODOFPAYMENT = NULL WHERE ReferenceNumber = :Ref"
    " AND GuestNumber = :Guest");
const QString kAddressExists = QStringLiteral(
    "/*TTableBookFX.AddressExists*/SELECT COUNT(*) FROM ReservationAddress WHERE AddressNumber = :Address");
const QString kInsertAddress = QStringLiteral(
    "/*TTableBookFX.InsertAddress*/INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME) VALUES"
    " (:Address, :Type, :Last)");
const QString kUpdateAddress = QStringLiteral(
    "/*TTableBookFX.UpdateAddress*/UPDATE ReservationAddress SET LASTNAME = :Last, FIRSTNAME = :First,"
    " PHONE = :Phone, ADDRESS1 = :A1, ADDRESS2 = :A2, ADDRESS3 = :A3, EMAIL = :Email, Cell = :Cell"
    " WHERE AddressNumber = :Address");
const QString kAddressCustomer = QStringLiteral(
    "/*TTableBookFX.AddressCustomer*/UPDATE ReservationAddress SET LINK = :Link, COUNTRYCODE = :Country,"
    " ZIPCODE = :Zip, CITY = :City WHERE AddressNumber = :Address");
const QString kLinkExists = QStringLiteral(
    "/*TTableBookFX.LinkExists*/SELECT COUNT(*) FROM ReservationAddressXTab WHERE REFERENCENUMBER = :Ref"
    " AND GUESTNUMBER = :Guest AND ADDRESSNUMBER = :Address");
const QString kInsertLink = QStringLiteral(
    "/*TTableBookFX.InsertLink*/INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, ADDRESSNUMBER,"
    " AddressTypeNumber) VALUES (:Ref, :Guest, :Address, :Type)");
const QString kLineExists = QStringLiteral("/*TTableBookFX.LineExists*/SELECT COUNT(*) FROM ReservationConferenceLine "
                                           "WHERE ReservationConfLineNumber = :Line");
const QString kInsertLine = QStringLiteral(
    "/*TTableBookFX.InsertLine*/INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber,"
    " NumberOfRooms, ChairNumber, ScreenLine, TableBooking) VALUES (:Line, :Ref, 1, 0, :Screen, 1)");
const QString kUpdateLine = QStringLiteral(
    "/*TTableBookFX.UpdateLine*/UPDATE ReservationConferenceLine SET ConferenceRoomNumber = :Table,"
    " BookedConferenceRoomTypeNumber = :Type, ArrivalDate = :ArrDate, ArrivalTime = :ArrTime,"
    " DepartureDate = :DepDate, DepartureTime = :DepTime, Adults = :Adults, Children1 = :C1, Children2 = :C2,"
    " GuestNo = :Guest, TableStatus = :Status, Smoker = :Smoker WHERE ReservationConfLineNumber = :Line");
const QString kDeleteLine = QStringLiteral(
    "/*TTableBookFX.DeleteLine*/DELETE FROM ReservationConferenceLine WHERE ReservationConfLineNumber = :Line");
const QString kDeleteRecent = QStringLiteral(
    "/*TTableBookFX.DeleteRecent*/DELETE FROM RecentlyUsedObjects WHERE UserIDNumber = :User"
    " AND ObjectTypeNumber = :Type");
const QString kInsertRecent = QStringLiteral(
    "/*TTableBookFX.InsertRecent*/INSERT INTO RecentlyUsedObjects (UserIDNumber, ObjectTypeNumber, ObjectNumber,"
    " DateTimeStamp) VALUES (:User, :Type, :Number, :Stamp)");

using TParams = std::initializer_list<std::pair<const char*, QVariant>>;

void Bind(TBaseQuery& AQuery, const QString& ASql, TParams AParams)
{
    AQuery.SetCommand(ASql);
    for (const auto& [name, value] : AParams)
        AQuery.CommandParams().Set(QLatin1String(name), value);
}

void Exec(TDbState* AState, const QString& ASql, TParams AParams)
{
    TBaseQuery q(AState);
    Bind(q, ASql, AParams);
    q.ExecSQL();
}

int Count(TDbState* AState, const QString& ASql, TParams AParams)
{
    TBaseQuery q(AState);
    Bind(q, ASql, AParams);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

QString Text(TBaseQuery& AQuery, int AField)
{
    return AQuery.FieldValue(AField).toString().trimmed();
}

QDate Day(const QVariant& AValue)
{
    return QDate::fromString(AValue.toString().trimmed(), QStringLiteral("yyyyMMdd"));
}

} // namespace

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
        line.ScrTableNumber = q.FieldValue(3).toInt();
        line.ArrivalDate = Day(q.FieldValue(4));
        line.ArrivalTime = Text(q, 5);
        line.DepartureDate = Day(q.FieldValue(6));
        line.DepartureTime = Text(q, 7);
        line.Adults = q.FieldValue(8).toInt();
        line.Children1 = q.FieldValue(9).toInt();
        line.Children2 = q.FieldValue(10).toInt();
        line.Smoker = q.FieldValue(11).toInt() == 1;
        lines << line;
    }
    return lines;
}

int TTableBookFX::LineStatus(int ALineNumber)
{
    TBaseQuery q;
    Bind(q, kLineStatus, {{"Line", ALineNumber}});
    q.Open();
    return q.Eof() ? -1 : q.FieldValue(0).toInt();
}

QString TTableBookFX::LineArrivalDate(TDbState* AState, int ALineNumber)
{
    TBaseQuery q(AState);
    Bind(q, kLineStatus, {{"Line", ALineNumber}});
    q.Open();
    return q.Eof() ? QString() : Text(q, 1);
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

void TTableBookFX::InsertHead(TDbState* AState, int AReferenceNumber, int AStaffId, int AType, int AHotelNumber,
                              int AHotelCustomerNumber)
{
    Exec(AState, kInsertHead,
         {{"Ref", AReferenceNumber},
          {"Staff", AStaffId},
          {"Type", AType},
          {"Hotel", AHotelNumber},
          {"HotelCustomer", AHotelCustomerNumber}});
}

void TTableBookFX::UpdateHead(TDbState* AState, int AReferenceNumber, int AType, int AHotelNumber)
{
    Exec(AState, kUpdateHead, {{"Ref", AReferenceNumber}, {"Type", AType}, {"Hotel", AHotelNumber}});
}

bool TTableBookFX::GuestExists(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    return Count(AState, kGuestExists, {{"Ref", AReferenceNumber}, {"Guest", AGuestNumber}}) > 0;
}

void TTableBookFX::InsertGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber, const QString& ADay,
                               const QString& AArrivalTime, const QString& ADepartureTime, int AStatus)
{
    Exec(AState, kInsertGuest,
         {{"Ref", AReferenceNumber},
          {"Guest", AGuestNumber},
          {"Day", ADay},
          {"Arrival", AArrivalTime},
          {"Departure", ADepartureTime},
          {"Status", AStatus}});
}

void TTableBookFX::UpdateGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber, const TTableBookGuest& AGuest,
                               bool AWritePayment)
{
    Exec(AState, kUpdateGuest,
         {{"Ref", AReferenceNumber},
          {"Guest", AGuestNumber},
          {"Segment", AGuest.Segment},
          {"Pos", AGuest.PointOfSale},
          {"GuestType", AGuest.GuestType},
          {"Purpose", AGuest.PurposeCode},
          {"Status", AGuest.Status}});
    if (!AWritePayment)
        return;
    if (AGuest.Payment > 0)
        Exec(AState, kUpdatePayment, {{"Ref", AReferenceNumber}, {"Guest", AGuestNumber}, {"Payment", AGuest.Payment}});
    else
        Exec(AState, kClearPayment, {{"Ref", AReferenceNumber}, {"Guest", AGuestNumber}});
}

void TTableBookFX::WriteAddress(TDbState* AState, int AReferenceNumber, int AGuestNumber, const TTableBookAddress& A,
                                bool AWithCustomer)
{
    if (Count(AState, kAddressExists, {{"Address", A.AddressNumber}}) == 0)
        Exec(AState, kInsertAddress, {{"Address", A.AddressNumber}, {"Type", A.AddressType}, {"Last", A.LastName}});
    Exec(AState, kUpdateAddress,
         {{"Address", A.AddressNumber},
          {"Last", A.LastName},
          {"First", A.FirstName},
          {"Phone", A.Phone},
          {"A1", A.Address1},
          {"A2", A.Address2},
          {"A3", A.Address3},
          {"Email", A.Email},
          {"Cell", A.Cell}});
    if (AWithCustomer)
        Exec(AState, kAddressCustomer,
             {{"Address", A.AddressNumber},
              {"Link", A.Link},
              {"Country", A.CountryCode},
              {"Zip", A.ZipCode},
              {"City", A.City}});
    if (Count(AState, kLinkExists, {{"Ref", AReferenceNumber}, {"Guest", AGuestNumber}, {"Address", A.AddressNumber}})
        == 0)
        Exec(AState, kInsertLink,
             {{"Ref", AReferenceNumber},
              {"Guest", AGuestNumber},
              {"Address", A.AddressNumber},
              {"Type", A.AddressType}});
}

bool TTableBookFX::LineExists(TDbState* AState, int ALineNumber)
{
    return Count(AState, kLineExists, {{"Line", ALineNumber}}) > 0;
}

void TTableBookFX::WriteLine(TDbState* AState, const TTableBookLineWrite& ALine, bool AInsert)
{
    if (AInsert)
        Exec(AState, kInsertLine,
             {{"Line", ALine.LineNumber}, {"Ref", ALine.ReferenceNumber}, {"Screen", ALine.ScreenLine}});
    Exec(AState, kUpdateLine,
         {{"Line", ALine.LineNumber},
          {"Table", ALine.Table > 0 ? QVariant(ALine.Table) : QVariant(QMetaType(QMetaType::Int))},
          {"Type", ALine.TableType},
          {"ArrDate", ALine.ArrivalDate},
          {"ArrTime", ALine.ArrivalTime},
          {"DepDate", ALine.DepartureDate},
          {"DepTime", ALine.DepartureTime},
          {"Adults", ALine.Adults},
          {"C1", ALine.Children1},
          {"C2", ALine.Children2},
          {"Guest", ALine.GuestNumber},
          {"Status", ALine.Status},
          {"Smoker", ALine.Smoker ? 1 : 0}});
}

void TTableBookFX::DeleteLine(TDbState* AState, int ALineNumber)
{
    Exec(AState, kDeleteLine, {{"Line", ALineNumber}});
}

void TTableBookFX::WriteRecentChoice(TDbState* AState, int AUserIdNumber, int AType, int ANumber)
{
    Exec(AState, kDeleteRecent, {{"User", AUserIdNumber}, {"Type", AType}});
    Exec(AState, kInsertRecent,
         {{"User", AUserIdNumber}, {"Type", AType}, {"Number", ANumber}, {"Stamp", QDateTime::currentDateTime()}});
}

} // namespace vendrix
