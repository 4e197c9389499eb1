#include "reports/lists/MemQueryTableFX.h"

#include "data/SqlDialect.h"
#include "reports/lists/ListSql.h"

#include <QStringList>
#include <tuple>

namespace vendrix {

namespace {

// The first address of that type of the row's guest.
QString AddressOf(const TSqlDialect& ADialect, const QString& AColumn, const QString& AGuest, int AType)
{
    return QStringLiteral("(SELECT A.LASTNAME FROM ReservationAddressXTab X INNER JOIN ReservationAddress A"
                          " ON A.AddressNumber = X.ADDRESSNUMBER WHERE X.REFERENCENUMBER = R.ReferenceNumber"
                          " AND X.GUESTNUMBER = %1 AND X.AddressTypeNumber = %2 ORDER BY A.AddressNumber%3) AS %4")
        .arg(AGuest)
        .arg(AType)
        .arg(ADialect.RowLimitSQL(QStringLiteral("1")), AColumn);
}

// The first note text of the row on that page, cut to 2500 characters.
QString NoteOf(const TSqlDialect& ADialect, int APage, const QString& AColumn)
{
    return QStringLiteral("(SELECT SUBSTR(N.Text, 1, 2500) FROM ReservationNotes N WHERE N.ReferenceNumber ="
                          " R.ReferenceNumber AND N.GuestNumber = R.GuestNumber AND N.NotePage = %1"
                          " ORDER BY N.FK_HotelCustomerNumber%2) AS %3")
        .arg(APage)
        .arg(ADialect.RowLimitSQL(QStringLiteral("1")), AColumn);
}

} // namespace

TMemQueryTableFX::TMemQueryTableFX() : TBaseQuery(nullptr) {}

QList<int> TMemQueryTableFX::SubReservations(int AMainReferenceNumber)
{
    TMemQueryTableFX q;
    q.SetCommand(QStringLiteral("/*TMemQueryTableFX.SubReservations*/SELECT FK_ReferenceNumberSub FROM"
                                " ReservationReservationXtab WHERE FK_ReferenceNumber = :Main"
                                " ORDER BY FK_ReferenceNumberSub"));
    q.CommandParams().Set(QStringLiteral("Main"), AMainReferenceNumber);
    q.Open();
    QList<int> subs;
    for (q.First(); !q.Eof(); q.Next())
        subs << q.FieldByName(QStringLiteral("FK_ReferenceNumberSub")).toInt();
    return subs;
}

void TMemQueryTableFX::InitializeQuery(const TNameListCriteria& ACriteria)
{
    Close();
    const TSqlDialect& dialect = StateDialect();
    TSqlParams& params = CommandParams();
    params.Clear();
    const QString statuses = BindList(params, QStringLiteral("Status"), ACriteria.Statuses);
    const QString hotel = ACriteria.MixedResources
                              ? QStringLiteral("COALESCE(RO.HotelNumber, RT.HotelNumber, RM.HOTELNUMBER)")
                              : QStringLiteral("RM.HOTELNUMBER");
    QString sql = QStringLiteral("/*TMemQueryTableFX.InitializeQuery*/SELECT DISTINCT R.SPLITBILL AS SplitBill,"
                                 " R.ReferenceNumber, R.GuestNumber, R.Status, %1 AS HotelNumber,"
                                 " RL.Day2 AS SpecDay2, RA.AddressNumber")
                      .arg(hotel);
    sql += QStringLiteral(", (SELECT SUM(L2.NumberOfRooms) FROM ReservationRoomLine L2 WHERE L2.LINENUMBER IN"
                          " (SELECT X2.LINENUMBER FROM ReservationRoomLineXTab X2 WHERE X2.ReferenceNumber ="
                          " R.ReferenceNumber) AND EXISTS (SELECT 1 FROM Reservations R2 WHERE R2.ReferenceNumber ="
                          " R.ReferenceNumber AND R2.Status IN (%1))) AS GroupRooms")
               .arg(statuses);
    sql += QStringLiteral(", RA.LASTNAME AS LastName, RA.FIRSTNAME AS FirstName, ");
    sql += AddressOf(dialect, QStringLiteral("CompanyName"), QStringLiteral("R.GuestNumber"), 2) + QStringLiteral(", ");
    sql += AddressOf(dialect, QStringLiteral("AgencyName"), QStringLiteral("R.GuestNumber"), 3);
    sql += QStringLiteral(", RT.Type AS BookedType, RT.Type AS SpecBookedType, RA.COUNTRYCODE AS CountryCode,"
                          " (SELECT MAX(X3.GuestNumber) FROM ReservationRoomLineXTab X3 WHERE X3.LINENUMBER ="
                          " RL.LINENUMBER) AS MaxLineGuestNumber, (SELECT MAX(R3.GuestNumber) FROM Reservations R3"
                          " WHERE R3.ReferenceNumber = R.ReferenceNumber) AS MaxGuestNumber");
    if (ACriteria.IncludeNotes)
        sql += QStringLiteral(", ") + NoteOf(dialect, 1, QStringLiteral("ReceptionNote")) + QStringLiteral(", ")
               + NoteOf(dialect, 2, QStringLiteral("SalesNote")) + QStringLiteral(", ")
               + NoteOf(dialect, 3, QStringLiteral("ArrangementNote"));
    sql += QStringLiteral(
        ", (SELECT P.ProductName FROM Products P WHERE P.ProductNumber = RL.ProductNumber) AS SpecProduct,"
        " RO.Sector AS SpecSectorRoomNumber, RO.Number AS SpecRoomNumber, RO.Name AS SpecRoomName,"
        " GT.Text AS GuestType, (SELECT T2.Type FROM RoomTypes T2 WHERE T2.RoomTypeNumber = RO.RoomTypeNumber)"
        " AS AllocatedType, (SELECT P.ProductName FROM Products P WHERE P.ProductNumber = R.ProductNumber)"
        " AS Product, (SELECT COUNT(*) FROM ReservationRoomLineXTab X4 WHERE X4.LINENUMBER = RL.LINENUMBER)"
        " AS LinkedRes, (SELECT COUNT(*) FROM ReservationRoomLineXTab X5 WHERE X5.ReferenceNumber ="
        " R.ReferenceNumber) AS NumberOfRoomlines");
    sql += QStringLiteral(
        ", AL.Name AS AllotmentName, RL.BookedTypeNumber, R.AltResNo, R.ArrivalDate, R.ArrivalTime,"
        " R.CREDITMAX AS CreditMax, R.DepartureDate, R.DepartureTime, R.Adults, R.Children1, R.Children2,"
        " RL.NumberOfRooms AS SpecNumberOfRooms, RL.ArrivalDate AS SpecArrivalDate, RL.ArrivalTime AS"
        " SpecArrivalTime, RL.DepartureDate AS SpecDepartureDate, RL.DepartureTime AS SpecDepartureTime,"
        " RL.Adults AS SpecAdults, RL.Children1 AS SpecChildren1, RL.Children2 AS SpecChildren2, R.Day2,"
        " R.ProductNumber, RL.LINENUMBER AS LineNumber, RM.ReservationType, RL.ProductNumber AS SpecProductNumber,"
        " RL.Price AS SpecPrice, RL.TotalPrice AS SpecTotalPrice, RL.BookedTypeNumber AS SpecBookedTypeNumber,"
        " RL.RoomNumber AS SpecRoomNumberID, R.Price, R.TotalPrice, R.POINTOFSALE, R.MARKETSEGMENT,"
        " W.WareName AS MethodOfPayment, PC.Number AS ProjectCodeNumber, R.FK_CampaignCode,"
        " CASE WHEN R.DiscountCustomerType = 1 THEN RA.RoomDiscountRate ELSE 0 END AS GuestRoomDiscountValue, ");
    sql += AddressOf(dialect, QStringLiteral("ArrName"), QStringLiteral("0"), 1);
    sql += QStringLiteral(" FROM ReservationMain RM INNER JOIN Reservations R ON R.ReferenceNumber = RM.REFERENCENUMBER"
                          " INNER JOIN ReservationAddressXTab RAX ON RAX.REFERENCENUMBER = R.ReferenceNumber"
                          " AND RAX.GUESTNUMBER = R.GuestNumber AND RAX.AddressTypeNumber = 1"
                          " INNER JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER");
    if (!ACriteria.IncludeNameAutoGenerated)
        sql += QStringLiteral(" AND COALESCE(RA.IsNameAutoGenerated, 0) = 0");
    sql += QStringLiteral(
        " INNER JOIN ReservationRoomLineXTab RLX ON RLX.ReferenceNumber = R.ReferenceNumber"
        " AND RLX.GuestNumber = R.GuestNumber INNER JOIN ReservationRoomline RL ON RL.LINENUMBER = RLX.LINENUMBER"
        " LEFT JOIN Ware W ON W.WareNumber = R.METHODOFPAYMENT LEFT JOIN GuestTypes GT ON GT.TypeNumber ="
        " R.GUESTTYPE LEFT JOIN Allotments AL ON AL.AllotmentNumber = RM.AllotmentNumber"
        " LEFT JOIN Rooms RO ON RO.RoomNumber = RL.RoomNumber LEFT JOIN RoomTypes RT ON RT.RoomTypeNumber ="
        " RL.BookedTypeNumber LEFT JOIN ProjectCodes PC ON PC.PK_ProjectCode = RM.FK_ProjectCode WHERE 1=1");

    if (!ACriteria.ReferenceNumbers.isEmpty()) {
        sql += QStringLiteral(" AND R.ReferenceNumber IN (%1) AND R.Status IN (%2)")
                   .arg(BindList(params, QStringLiteral("Reference"), ACriteria.ReferenceNumbers), statuses);
    } else {
        sql += QStringLiteral(" AND RM.ReservationType IN (%1) AND R.Status IN (%2)")
                   .arg(BindList(params, QStringLiteral("Type"), ACriteria.Types), statuses);
        params.Set(QStringLiteral("FromDate"), ACriteria.FromDate);
        params.Set(QStringLiteral("ToDate"), ACriteria.ToDate);
        if (ACriteria.GroupByHotel) {
            sql += QStringLiteral(" AND ((R.GuestNumber = 0 AND RL.ArrivalDate BETWEEN :FromDate AND :ToDate)"
                                  " OR (R.GuestNumber > 0 AND R.ArrivalDate BETWEEN :FromDate AND :ToDate))");
        } else {
            QString period;
            if (ACriteria.PerDay) {
                period = QStringLiteral(
                    "(P.GuestNumber = 0 AND ((PL.DepartureDate > :FromDate AND PL.ArrivalDate <= :ToDate)"
                    " OR (PL.DepartureDate = PL.ArrivalDate AND PL.ArrivalDate BETWEEN :FromDate AND :ToDate)))"
                    " OR (P.GuestNumber > 0 AND ((P.DepartureDate > :FromDate AND P.ArrivalDate <= :ToDate)"
                    " OR (P.DepartureDate = P.ArrivalDate AND P.ArrivalDate BETWEEN :FromDate AND :ToDate)))");
                if (!ACriteria.DayRoomLaterThan.isEmpty()) {
                    params.Set(QStringLiteral("LaterThan"), ACriteria.DayRoomLaterThan);
                    period += QStringLiteral(
                        " OR (P.GuestNumber = 0 AND PL.DepartureDate = :FromDate AND P.DepartureTime > :LaterThan)"
                        " OR (P.GuestNumber > 0 AND PL.DepartureDate = :FromDate AND PL.DepartureTime > :LaterThan)");
                }
            } else {
                period = QStringLiteral("(P.GuestNumber = 0 AND PL.ArrivalDate BETWEEN :FromDate AND :ToDate)"
                                        " OR (P.GuestNumber > 0 AND P.ArrivalDate BETWEEN :FromDate AND :ToDate)");
            }
            sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM Reservations P INNER JOIN ReservationRoomLineXTab PX"
                                  " ON PX.ReferenceNumber = P.ReferenceNumber AND PX.GuestNumber = P.GuestNumber"
                                  " INNER JOIN ReservationRoomline PL ON PL.LINENUMBER = PX.LINENUMBER"
                                  " WHERE P.ReferenceNumber = R.ReferenceNumber AND P.Status < 7 AND (%1))")
                       .arg(period);
        }
        if (!ACriteria.HotelNumbers.isEmpty())
            sql += QStringLiteral(" AND %1 IN (%2)")
                       .arg(ACriteria.MixedResources ? QStringLiteral("RT.HotelNumber")
                                                     : QStringLiteral("RM.HOTELNUMBER"),
                            BindList(params, QStringLiteral("Hotel"), ACriteria.HotelNumbers));
        if (!ACriteria.Products.isEmpty()) {
            const QString products = BindList(params, QStringLiteral("Product"), ACriteria.Products);
            sql += QStringLiteral(
                       " AND ((R.GuestNumber = 0 AND (RL.ProductNumber IN (%1) OR RL.ProductNumber2 IN (%1)"
                       " OR RL.ProductNumber3 IN (%1) OR RL.ProductNumber4 IN (%1))) OR (R.GuestNumber > 0"
                       " AND (R.ProductNumber IN (%1) OR R.ProductNumber2 IN (%1) OR R.ProductNumber3 IN (%1)"
                       " OR R.ProductNumber4 IN (%1))))")
                       .arg(products);
        }
    }
    // The owner of the allocated room: the guest's customer link.
    if (ACriteria.OwnerRule == 1)
        sql += QStringLiteral(" AND RA.LINK = RO.CustomerNumber");
    else if (ACriteria.OwnerRule == 0)
        sql += QStringLiteral(" AND (COALESCE(RA.LINK, -1) <> COALESCE(RO.CustomerNumber, -1)"
                              " OR COALESCE(RA.LINK, 0) <= 0)");
    // Stored times are "HH:mm" texts: the limits are bound in the same form.
    if (!ACriteria.ArrivalTimeBefore.isEmpty()) {
        params.Set(QStringLiteral("TimeBefore"), ACriteria.ArrivalTimeBefore);
        sql += QStringLiteral(" AND ((R.GuestNumber = 0 AND RL.ArrivalTime <= :TimeBefore)"
                              " OR (R.GuestNumber > 0 AND R.ArrivalTime <= :TimeBefore))");
    }
    if (!ACriteria.ArrivalTimeAfter.isEmpty()) {
        params.Set(QStringLiteral("TimeAfter"), ACriteria.ArrivalTimeAfter);
        sql += QStringLiteral(" AND ((R.GuestNumber = 0 AND RL.ArrivalTime >= :TimeAfter)"
                              " OR (R.GuestNumber > 0 AND R.ArrivalTime >= :TimeAfter))");
    }
    if (!ACriteria.IncludeOutOfOrder)
        sql += QStringLiteral(" AND R.ReferenceNumber > 0");
    sql += QStringLiteral(" ORDER BY RL.LINENUMBER, R.GuestNumber");
    SetCommand(sql);
}

void TMemQueryTableFX::InitializeQueryRooms(const TRoomListCriteria& ACriteria)
{
    Close();
    const TSqlDialect& dialect = StateDialect();
    TSqlParams& params = CommandParams();
    params.Clear();
    QString sql = QStringLiteral(
        "/*TMemQueryTableFX.InitializeQueryRooms*/SELECT R.GuestNumber, RM.HOTELNUMBER AS HotelNumber, R.Status,"
        " R.ReferenceNumber, (SELECT MAX(R3.GuestNumber) FROM Reservations R3 WHERE R3.ReferenceNumber ="
        " R.ReferenceNumber) AS MaxGuestNumber, RA.LASTNAME AS LastName, RA.FIRSTNAME AS FirstName, ");
    sql += AddressOf(dialect, QStringLiteral("CompanyName"), QStringLiteral("R.GuestNumber"), 2) + QStringLiteral(", ");
    sql += AddressOf(dialect, QStringLiteral("AgencyName"), QStringLiteral("R.GuestNumber"), 3);
    sql += QStringLiteral(
        ", RT.Type AS BookedType, RT.Type AS SpecBookedType, RT.RoomTypeNumber AS SpecBookedRoomTypeNumber,"
        " RO.Number AS SpecRoomNumber, RO.Name AS SpecRoomName, RT1.Type AS AllocatedType, RT1.RoomTypeNumber AS"
        " AllocatedRoomTypeNumber, AL.Name AS AllotmentName, R.AltResNo, R.ArrivalDate, R.ArrivalTime,"
        " R.CREDITMAX AS CreditMax, R.DepartureDate, R.DepartureTime, R.SPLITBILL AS SplitBill, R.Adults,"
        " R.Children1, R.Children2, RL.NumberOfRooms AS SpecNumberOfRooms, R.Price, R.TotalPrice,"
        " RL.ArrivalDate AS SpecArrivalDate, RL.ArrivalTime AS SpecArrivalTime, RL.DepartureDate AS"
        " SpecDepartureDate, RL.DepartureTime AS SpecDepartureTime, RL.Adults AS SpecAdults, RL.Children1 AS"
        " SpecChildren1, RL.Children2 AS SpecChildren2, RL.LINENUMBER AS LineNumber, RM.ReservationType,"
        " RL.Price AS SpecPrice, RL.TotalPrice AS SpecTotalPrice, RL.RoomNumber AS SpecRoomNumberID,"
        " R.METHODOFPAYMENT AS MethodOfPayment"
        " FROM ReservationRoomline RL INNER JOIN ReservationRoomLineXTab RLX ON RLX.LINENUMBER = RL.LINENUMBER"
        " INNER JOIN Reservations R ON R.ReferenceNumber = RLX.ReferenceNumber AND R.GuestNumber = RLX.GuestNumber"
        " INNER JOIN ReservationMain RM ON RM.REFERENCENUMBER = R.ReferenceNumber"
        " INNER JOIN ReservationAddressXTab RAX ON RAX.REFERENCENUMBER = R.ReferenceNumber"
        " AND RAX.GUESTNUMBER = R.GuestNumber AND RAX.AddressTypeNumber = 1"
        " INNER JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER"
        " LEFT JOIN Allotments AL ON AL.AllotmentNumber = RM.AllotmentNumber"
        " LEFT JOIN Rooms RO ON RO.RoomNumber = RL.RoomNumber"
        " LEFT JOIN RoomTypes RT1 ON RT1.RoomTypeNumber = RO.RoomTypeNumber"
        " LEFT JOIN RoomTypes RT ON RT.RoomTypeNumber = RL.BookedTypeNumber");
    sql += ACriteria.BlankCards ? QStringLiteral(" WHERE (1=2)") : QStringLiteral(" WHERE (1=1)");
    params.Set(QStringLiteral("FromDate"), ACriteria.FromDate);
    params.Set(QStringLiteral("ToDate"), ACriteria.ToDate);
    // A head arrives by its room line, a person by its own row.
    sql += QStringLiteral(" AND ((R.GuestNumber = 0 AND RL.ArrivalDate BETWEEN :FromDate AND :ToDate)"
                          " OR (R.GuestNumber > 0 AND R.ArrivalDate BETWEEN :FromDate AND :ToDate))");
    sql += QStringLiteral(" AND RM.ReservationType IN (%1) AND R.Status IN (%2)")
               .arg(BindList(params, QStringLiteral("Type"), ACriteria.Types),
                    BindList(params, QStringLiteral("Status"), ACriteria.Statuses));
    if (!ACriteria.HotelNumbers.isEmpty())
        sql += QStringLiteral(" AND RM.HOTELNUMBER IN (%1)")
                   .arg(BindList(params, QStringLiteral("Hotel"), ACriteria.HotelNumbers));
    // Stored times are "HH:mm" texts, the limits bound in the same form; an
    // empty time is the date alone.
    const auto arrivalTime = [](const char* ATable) {
        return QStringLiteral("COALESCE(NULLIF(%1.ArrivalTime, ''), '00:00')").arg(QLatin1String(ATable));
    };
    for (const auto& [limit, name, comparison] :
         {std::tuple{ACriteria.ArrivalTimeBefore, QStringLiteral("TimeBefore"), QStringLiteral("<=")},
          std::tuple{ACriteria.ArrivalTimeAfter, QStringLiteral("TimeAfter"), QStringLiteral(">=")}}) {
        if (limit.isEmpty())
            continue;
        params.Set(name, limit);
        sql += QStringLiteral(" AND ((R.GuestNumber = 0 AND %1 %3 :%4) OR (R.GuestNumber > 0 AND %2 %3 :%4))")
                   .arg(arrivalTime("RL"), arrivalTime("R"), comparison, name);
    }
    if (!ACriteria.IncludeOutOfOrder)
        sql += QStringLiteral(" AND R.ReferenceNumber > 0");
    if (!ACriteria.IncludeDayReservations)
        sql += QStringLiteral(" AND R.DepartureDate > R.ArrivalDate");
    sql += QStringLiteral(" ORDER BY R.ReferenceNumber, R.GuestNumber, R.ArrivalDate, RL.LINENUMBER");
    SetCommand(sql);
}

} // namespace vendrix
