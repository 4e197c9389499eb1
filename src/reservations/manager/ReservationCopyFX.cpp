#include "reservations/manager/ReservationCopyFX.h"

#include "data/XState.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

TDbState* ReadState(TDbState* AState)
{
    return AState ? AState : TXState::GetDefaultState();
}

// The integer in the first column of the first row; 0 without a row.
int FirstInt(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(ReadState(AState));
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    return q.IsEmpty() || q.FieldValue(0).isNull() ? 0 : q.FieldValue(0).toInt();
}

TSqlParams ReservationParams(int AReferenceNumber, int AGuestNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    params.Set(QStringLiteral("GuestNumber"), AGuestNumber);
    return params;
}

// The first row's number and whether its count is above 0.
bool NumberWithCount(const QString& ASql, int AReferenceNumber, int AGuestNumber, int& ANumber)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(ASql);
    q.CommandParams() = ReservationParams(AReferenceNumber, AGuestNumber);
    q.Open();
    ANumber = 0;
    if (q.IsEmpty())
        return false;
    ANumber = q.FieldValue(0).toInt();
    return q.FieldValue(1).toInt() > 0;
}

// The numbers of the first column.
QList<int> Numbers(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(ReadState(AState));
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    QList<int> numbers;
    for (q.First(); !q.Eof(); q.Next())
        numbers << q.FieldValue(0).toInt();
    return numbers;
}

// ":p0, :p1, ..." for that many products.
QString ProductList(int AProductCount)
{
    QStringList names;
    for (int i = 0; i < AProductCount; ++i)
        names << QStringLiteral(":p%1").arg(i);
    return names.join(QStringLiteral(", "));
}

TSqlParams LastUpdateParams(const QList<int>& AProducts, const QDate& AFromDate)
{
    TSqlParams params;
    params.Set(QStringLiteral("FromDate"), AFromDate.toString(QStringLiteral("yyyyMMdd")));
    for (int i = 0; i < AProducts.size(); ++i)
        params.Set(QStringLiteral("p%1").arg(i), AProducts.at(i));
    return params;
}

// The rows of the table booked with one of the products that leave on or after the date.
QString ProductPeriodsWhere(const QString& AList)
{
    return QStringLiteral(" WHERE DepartureDate >= :FromDate AND (ProductNumber IN (%1) OR ProductNumber2 IN (%1)"
                          " OR ProductNumber3 IN (%1) OR ProductNumber4 IN (%1))")
        .arg(AList);
}

} // namespace

int TReservationCopyFX::AddressLinkCount(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    return FirstInt(AState,
                    QStringLiteral("/*TReservationCopyFX.AddressLinkCount*/SELECT COUNT(*) FROM ReservationAddressXTab"
                                   " WHERE ReferenceNumber = :ReferenceNumber"
                                   " AND (:GuestNumber <= 0 OR GuestNumber = :GuestNumber)"),
                    ReservationParams(AReferenceNumber, AGuestNumber));
}

int TReservationCopyFX::HallLineCount(TDbState* AState, int AReferenceNumber)
{
    return FirstInt(AState,
                    QStringLiteral("/*TReservationCopyFX.HallLineCount*/SELECT COUNT(*) FROM ReservationConferenceline"
                                   " WHERE ReferenceNumber = :ReferenceNumber"),
                    ReservationParams(AReferenceNumber, 0));
}

int TReservationCopyFX::RoomLineLinkCount(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    return FirstInt(
        AState,
        QStringLiteral("/*TReservationCopyFX.RoomLineLinkCount*/SELECT COUNT(*) FROM ReservationRoomLineXTab"
                       " WHERE ReferenceNumber = :ReferenceNumber"
                       " AND (:GuestNumber <= 0 OR GuestNumber = :GuestNumber)"),
        ReservationParams(AReferenceNumber, AGuestNumber));
}

bool TReservationCopyFX::HotelNumberFromRoom(int AReferenceNumber, int AGuestNumber, int& AHotelNumber)
{
    return NumberWithCount(
        QStringLiteral("/*TReservationCopyFX.HotelNumberFromRoom*/SELECT rt.HotelNumber, COUNT(*)"
                       " FROM Reservations r"
                       " INNER JOIN ReservationRoomLineXtab rrx ON rrx.ReferenceNumber = r.ReferenceNumber"
                       " AND rrx.GuestNumber = r.GuestNumber"
                       " INNER JOIN ReservationRoomLine rrl ON rrl.LineNumber = rrx.LineNumber"
                       " INNER JOIN RoomTypes rt ON rt.RoomTypeNumber = rrl.BookedTypeNumber"
                       " WHERE r.ReferenceNumber = :ReferenceNumber AND r.GuestNumber = :GuestNumber"
                       " GROUP BY rt.HotelNumber"),
        AReferenceNumber, AGuestNumber, AHotelNumber);
}

bool TReservationCopyFX::HotelCustomerNumberFromRoom(int AReferenceNumber, int AGuestNumber, int& ACustomerNumber)
{
    return NumberWithCount(
        QStringLiteral("/*TReservationCopyFX.HotelCustomerNumberFromRoom*/SELECT c.CustomerNumber, COUNT(*)"
                       " FROM Reservations r"
                       " INNER JOIN ReservationRoomLineXtab rrx ON rrx.ReferenceNumber = r.ReferenceNumber"
                       " AND rrx.GuestNumber = r.GuestNumber"
                       " INNER JOIN ReservationRoomLine rrl ON rrl.LineNumber = rrx.LineNumber"
                       " INNER JOIN RoomTypes rt ON rt.RoomTypeNumber = rrl.BookedTypeNumber"
                       " INNER JOIN Customer c ON rt.HotelNumber = c.HotelNumber"
                       " WHERE r.ReferenceNumber = :ReferenceNumber AND r.GuestNumber = :GuestNumber"
                       " GROUP BY c.CustomerNumber"),
        AReferenceNumber, AGuestNumber, ACustomerNumber);
}

QStringList TReservationCopyFX::MailAddressesOfLine(int ALineNumber)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral(
        "/*TReservationCopyFX.MailAddressesOfLine*/SELECT DISTINCT ra.EMAIL FROM ReservationRoomLineXTab "
        "rlx"
        " INNER JOIN ReservationAddressXTab rax ON rlx.ReferenceNumber = rax.REFERENCENUMBER"
        " AND rlx.GuestNumber = rax.GUESTNUMBER"
        " INNER JOIN ReservationAddress ra ON rax.ADDRESSNUMBER = ra.AddressNumber AND rax.AddressTypeNumber = 1"
        " WHERE rlx.LINENUMBER = :LineNumber ORDER BY ra.EMAIL"));
    q.CommandParams().Set(QStringLiteral("LineNumber"), ALineNumber);
    q.Open();
    QStringList mails;
    for (q.First(); !q.Eof(); q.Next())
        if (!q.FieldValue(0).isNull())
            mails << q.FieldValue(0).toString();
    return mails;
}

int TReservationCopyFX::SubResWithRoomType(int AReferenceNumber, int ARoomTypeNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    params.Set(QStringLiteral("RoomTypeNumber"), ARoomTypeNumber);
    return FirstInt(nullptr,
                    QStringLiteral("/*TReservationCopyFX.SubResWithRoomType*/SELECT COUNT(*) FROM Reservations r"
                                   " INNER JOIN ReservationRoomLineXTab rlx ON r.ReferenceNumber = rlx.ReferenceNumber"
                                   " AND r.GuestNumber = rlx.GuestNumber AND rlx.GuestNumber > 0 AND r.Status < 5"
                                   " INNER JOIN ReservationRoomline rl ON rl.LINENUMBER = rlx.LINENUMBER"
                                   " AND rl.BookedTypeNumber = :RoomTypeNumber"
                                   " WHERE r.ReferenceNumber = :ReferenceNumber"),
                    params);
}

QString TReservationCopyFX::ReservationsForLastUpdateSQL(int AProductCount)
{
    return QStringLiteral("/*TReservationCopyFX.ReservationsForLastUpdate*/SELECT DISTINCT ReferenceNumber"
                          " FROM Reservations")
           + ProductPeriodsWhere(ProductList(AProductCount)) + QStringLiteral(" ORDER BY ReferenceNumber");
}

QString TReservationCopyFX::RoomLinesForLastUpdateSQL(int AProductCount)
{
    return QStringLiteral("/*TReservationCopyFX.RoomLinesForLastUpdate*/SELECT LINENUMBER"
                          " FROM ReservationRoomline")
           + ProductPeriodsWhere(ProductList(AProductCount)) + QStringLiteral(" ORDER BY LINENUMBER");
}

QList<int> TReservationCopyFX::ReservationsForLastUpdate(TDbState* AState, const QList<int>& AProducts,
                                                         const QDate& AFromDate)
{
    return Numbers(AState, ReservationsForLastUpdateSQL(int(AProducts.size())), LastUpdateParams(AProducts, AFromDate));
}

QList<int> TReservationCopyFX::RoomLinesForLastUpdate(TDbState* AState, const QList<int>& AProducts,
                                                      const QDate& AFromDate)
{
    return Numbers(AState, RoomLinesForLastUpdateSQL(int(AProducts.size())), LastUpdateParams(AProducts, AFromDate));
}

void TReservationCopyFX::TouchReservation(TDbState* AState, int AReferenceNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TReservationCopyFX.TouchReservation*/UPDATE Reservations"
                                " SET ReferenceNumber = ReferenceNumber WHERE ReferenceNumber = :ReferenceNumber"));
    q.CommandParams().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    q.ExecSQL();
}

void TReservationCopyFX::TouchRoomLine(TDbState* AState, int ALineNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TReservationCopyFX.TouchRoomLine*/UPDATE ReservationRoomLine"
                                " SET LineNumber = LineNumber WHERE LineNumber = :LineNumber"));
    q.CommandParams().Set(QStringLiteral("LineNumber"), ALineNumber);
    q.ExecSQL();
}

} // namespace vendrix
