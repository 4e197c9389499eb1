/*
 * Runs the small queries and the one posting that the energy interfaces share. A missing row
 * becomes a default value, an empty list or false, not an exception. Methods that take a state
 * read on it, the others on the default state. Rooms go by two numbers: Rooms.Number is the
 * displayed one, Rooms.RoomNumber the key, and a method that takes a room accepts just one of
 * them. Post completes a charge that the caller has prepared and hands it to the folio's
 * transaction code.
 */
#include "devices/energy/EnergyMetersFX.h"

#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "folio/manager/Charge.h"
#include "folio/manager/TransactionTX.h"
#include "numbers/IdentityFX.h"
#include "session/LoginSMX.h"
#include "wares/WareFX.h"

namespace vendrix {

namespace {

// A null state means the default one for the queries. Post does not come through here and passes
// its state on as given.
TDbState* Or(TDbState* AState)
{
    return AState ? AState : TXState::GetDefaultState();
}

} // namespace

bool TEnergyMetersFX::RoomChargesHeat(TDbState* AState, int ARoomNumber)
{
    TBaseQuery q(Or(AState));
    q.SetCommand(QStringLiteral("/*TEnergyMetersFX.RoomChargesHeat*/SELECT COALESCE(ChargeHeat, 0) FROM Rooms"
                                " WHERE Number = :Room ORDER BY RoomNumber"));
    q.CommandParams().Set(QStringLiteral("Room"), ARoomNumber);
    q.Open();
    // An unknown number counts as charged, while a room whose ChargeHeat is null counts as not
    // charged, because COALESCE makes it 0.
    return q.Eof() || q.FieldValue(0).toInt() != 0;
}

bool TEnergyMetersFX::InHouseGuest(TDbState* AState, int ARoomNumber, int& AReferenceNumber, int& AGuestNumber)
{
    TBaseQuery q(Or(AState));
    q.SetCommand(QStringLiteral("/*TEnergyMetersFX.InHouseGuest*/SELECT X.ReferenceNumber, X.GuestNumber"
                                " FROM ReservationRoomLine L INNER JOIN ReservationRoomLineXTab X ON X.LINENUMBER ="
                                " L.LINENUMBER INNER JOIN Reservations R ON R.ReferenceNumber = X.ReferenceNumber"
                                " AND R.GuestNumber = X.GuestNumber INNER JOIN Rooms M ON M.RoomNumber = L.RoomNumber"
                                " WHERE M.Number = :Room AND R.Status = 5 ORDER BY X.ReferenceNumber, X.GuestNumber"));
    q.CommandParams().Set(QStringLiteral("Room"), ARoomNumber);
    q.Open();
    // The outputs are written only when a row is found, so the caller must check the result before
    // using them. With several guests the lowest reference number wins, then the lowest guest
    // number.
    if (q.Eof())
        return false;
    AReferenceNumber = q.FieldValue(0).toInt();
    AGuestNumber = q.FieldValue(1).toInt();
    return true;
}

TWarePrice TEnergyMetersFX::WarePrice(TDbState* AState, int AWareNumber)
{
    TBaseQuery q(Or(AState));
    q.SetCommand(
        QStringLiteral("/*TEnergyMetersFX.WarePrice*/SELECT WareName, Price FROM Ware WHERE WareNumber = :Ware"));
    q.CommandParams().Set(QStringLiteral("Ware"), AWareNumber);
    q.Open();
    if (q.Eof())
        return {};
    // Found tells a ware priced at zero from a ware that does not exist.
    return {true, q.FieldValue(0).toString(), TCurrency::VarToCurrencyDef(q.FieldValue(1), TCurrency())};
}

TFolioStay TEnergyMetersFX::FolioStay(TDbState* AState, int AFolioNumber)
{
    TBaseQuery q(Or(AState));
    // The left joins keep the folio's row when its guest has no room line; the null room then
    // reads as key 0. With several lines the lowest line number gives the room.
    q.SetCommand(QStringLiteral("/*TEnergyMetersFX.FolioStay*/SELECT F.ReferenceNumber, F.GuestNumber, L.RoomNumber"
                                " FROM Folios F LEFT JOIN ReservationRoomLineXTab X ON X.ReferenceNumber ="
                                " F.ReferenceNumber AND X.GuestNumber = F.GuestNumber LEFT JOIN ReservationRoomline L"
                                " ON L.LINENUMBER = X.LINENUMBER WHERE F.FolioNumber = :Folio ORDER BY X.LINENUMBER"));
    q.CommandParams().Set(QStringLiteral("Folio"), AFolioNumber);
    q.Open();
    if (q.Eof())
        return {};
    return {q.FieldValue(0).toInt(), q.FieldValue(1).toInt(), q.FieldValue(2).toInt()};
}

int TEnergyMetersFX::SplitBill(int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TEnergyMetersFX.SplitBill*/SELECT COALESCE(SPLITBILL, 0) FROM Reservations"
                                " WHERE ReferenceNumber = :Reference AND GuestNumber = :Guest"));
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

QList<int> TEnergyMetersFX::RoomsArriving(TDbState* AState, const QDate& AFirst, const QDate& ALast)
{
    TBaseQuery q(Or(AState));
    // Both dates are inclusive and go in as yyyyMMdd text, so 1 March 2024 is sent as 20240301.
    // The IN subquery yields a room once however many lines arrive in it, and lines with
    // RoomNumber 0 drop out.
    q.SetCommand(QStringLiteral(
        "/*TEnergyMetersFX.RoomsArriving*/SELECT Number FROM Rooms WHERE RoomNumber IN (SELECT DISTINCT L.RoomNumber"
        " FROM ReservationRoomLine L INNER JOIN ReservationRoomLineXTab X ON L.LINENUMBER = X.LineNumber"
        " INNER JOIN Reservations R ON X.ReferenceNumber = R.ReferenceNumber AND X.GuestNumber = R.GuestNumber"
        " WHERE L.RoomNumber > 0 AND R.ReferenceNumber > 0 AND R.Status < 3 AND L.ArrivalDate >= :First"
        " AND L.ArrivalDate <= :Last) ORDER BY Number"));
    q.CommandParams().Set(QStringLiteral("First"), AFirst.toString(QStringLiteral("yyyyMMdd")));
    q.CommandParams().Set(QStringLiteral("Last"), ALast.toString(QStringLiteral("yyyyMMdd")));
    q.Open();
    QList<int> rooms;
    for (; !q.Eof(); q.Next())
        rooms << q.FieldValue(0).toInt();
    return rooms;
}

bool TEnergyMetersFX::PowerMeterStatus(int ARoomKey, double& AReading)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TEnergyMetersFX.PowerMeterStatus*/SELECT COALESCE(ELECTRICITY, 0) FROM Rooms"
                                " WHERE RoomNumber = :Room"));
    q.CommandParams().Set(QStringLiteral("Room"), ARoomKey);
    q.Open();
    // A null meter and a missing room both give 0; only the result tells them apart.
    AReading = q.Eof() ? 0 : q.FieldValue(0).toDouble();
    return !q.Eof();
}

bool TEnergyMetersFX::PowerMeterRoom(int ARoomKey, int& ARoomType, double& AReading, QString& ANumber)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TEnergyMetersFX.PowerMeterRoom*/SELECT RoomTypeNumber, COALESCE(ELECTRICITY, 0),"
                                " Number FROM Rooms WHERE RoomNumber = :Room"));
    q.CommandParams().Set(QStringLiteral("Room"), ARoomKey);
    q.Open();
    if (q.Eof())
        return false;
    ARoomType = q.FieldValue(0).toInt();
    AReading = q.FieldValue(1).toDouble();
    ANumber = q.FieldValue(2).toString();
    return true;
}

int TEnergyMetersFX::PowerWare(int ARoomType)
{
    TWareFX wares(TXState::GetDefaultState());
    wares.SelectConsumptionWare(ARoomType, wtPower);
    wares.Open();
    return wares.Eof() ? 0 : wares.Properties().WareNumber();
}

bool TEnergyMetersFX::Post(TDbState* AState, int AHotelCustomerNumber, TCharge& ACharge)
{
    // The user and the transaction number are written into the caller's own charge, over whatever
    // it held. The number is drawn first because the charge must already carry it when it is
    // posted.
    ACharge.UserIDNumber = GetLoginSMX()->UserIDNumber();
    ACharge.GlobalTransactionNumber = TIdentityFX::GetNext(idtGlobalTransaction, 1, -1, -1, QDateTime(), AState);
    return TTransactionTX::Charge(AHotelCustomerNumber, ACharge, AState, false);
}

} // namespace vendrix
