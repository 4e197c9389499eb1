// What the channel reads of a person's stay (per room line, per person or per
// hall line) and the channel's lists: the stays that the channel has not confirmed (no external
// reference of the qualifier, neither the person's own nor that of another
// person on the same room line), the persons for whom it sent a cancellation,
// and the reservations never passed to it. The reference trees are walked by a
// recursive common table expression: root, group, value.

#include "core/OrvantaException.h"
#include "core/NumberList.h"
#include "reservations/ReservationFX.h"

#include <QDate>
#include <QRegularExpression>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReservationFX");

QString Day(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

// Picks a stay value by guest: the row of guest 0 takes it from the room line, a person from its
// own Reservations row. If the line arrives on 20240501 and guest 2 on 20240503, guest 2 gets
// 20240503. The column must exist in both tables, and the statement must name them rr and r.
QString LineValue(const QString& AColumn)
{
    return QStringLiteral("CASE WHEN r.GuestNumber = 0 THEN rr.%1 ELSE r.%1 END").arg(AColumn);
}

// The room lines, their persons' rows and reservations (of the hotels listed).
QString LinesAndPersons(const QString& AHotelNumberCSV, const QString& AMethod, const QString& APersonConditions)
{
    // An empty hotel list sets no hotel condition, so the lines of all hotels are read.
    const QString hotels = CheckedNumberList(AHotelNumberCSV, kClass, AMethod, true);
    // The conditions of the person are added to the ON of the last inner join, where they filter
    // like a WHERE. This leaves callers free to add further joins and a WHERE of their own, but
    // APersonConditions has to start with AND. It may use rr, rlx, RMN and r, all of which are
    // joined by then.
    return QStringLiteral(" FROM ReservationRoomline rr INNER JOIN ReservationRoomLineXTab rlx"
                          " ON rlx.LINENUMBER = rr.LINENUMBER"
                          " INNER JOIN ReservationMain RMN ON RMN.ReferenceNumber = rlx.ReferenceNumber")
           + (hotels.isEmpty() ? QString() : QStringLiteral(" AND RMN.HotelNumber IN (%1)").arg(hotels))
           + QStringLiteral(" INNER JOIN Reservations r ON r.ReferenceNumber = rlx.ReferenceNumber"
                            " AND r.GuestNumber = rlx.GuestNumber AND r.ReferenceNumber > 0")
           + APersonConditions;
}

} // namespace

void TReservationFX::SelectForNoCRSConfirmation(const QDate& AFromDate, const QDate& AToDate,
                                                const QString& AReservationTypeCSV,
                                                const QString& AReservationStatusCSV, const QString& AHotelNumberCSV,
                                                const QString& AOrderBy, const QString& AExtRefQualifier,
                                                bool AIgnoreExtRef)
{
    const QString method = QStringLiteral("SelectForNoCRSConfirmation");
    // The order names result columns; nothing else reaches the statement.
    static const QRegularExpression orderBy(QStringLiteral("^[A-Za-z0-9_., ]*$"));
    // "ArrivalDate DESC, RoomNumber" passes, while brackets, quotes or a semicolon throw before
    // any statement is built. The order has to be checked this way because column names cannot be
    // bound as parameters.
    if (!orderBy.match(AOrderBy).hasMatch())
        throw EOrvantaException(kClass, method, QStringLiteral("Not an order of columns: %1").arg(AOrderBy));
    // With one valid date only the arrival is tested, against that date. With both, stays that
    // touch the period are taken: for 10 to 12 May a stay from 8 to 10 May is out, as it leaves on
    // the first day, while 8 to 11 May and 12 to 14 May are in. With neither date there is no
    // limit.
    QString period;
    if (!AFromDate.isValid() && AToDate.isValid())
        period = QStringLiteral(" AND ") + LineValue(QStringLiteral("ArrivalDate")) + QStringLiteral(" <= :ToDate");
    else if (AFromDate.isValid() && !AToDate.isValid())
        period = QStringLiteral(" AND ") + LineValue(QStringLiteral("ArrivalDate")) + QStringLiteral(" >= :FromDate");
    else if (AFromDate.isValid())
        period = QStringLiteral(" AND ") + LineValue(QStringLiteral("DepartureDate"))
                 + QStringLiteral(" > :FromDate AND ") + LineValue(QStringLiteral("ArrivalDate"))
                 + QStringLiteral(" <= :ToDate");
    // The two lists treat empty differently: no status selects no row at all, while no reservation
    // type selects every type.
    const QString statuses = CheckedNumberList(AReservationStatusCSV, kClass, method, true);
    const QString types = CheckedNumberList(AReservationTypeCSV, kClass, method, true);
    const QString personConditions = period
                                     + (statuses.isEmpty() ? QStringLiteral(" AND 1 = 0")
                                                           : QStringLiteral(" AND r.Status IN (%1)").arg(statuses))
                                     + (types.isEmpty()
                                            ? QString()
                                            : QStringLiteral(" AND RMN.ReservationType IN (%1)").arg(types));
    // The persons on a room line with a holder of the reference.
    const QString covered = QStringLiteral(
        " WITH RECURSIVE Tree (ID, RootID, Depth) AS (SELECT E.ID, E.ID, 0 FROM ExternalReference E"
        " WHERE EXISTS (SELECT 1 FROM ReservationExternalRefXtab X WHERE X.FK_ExternalRefID = E.ID)"
        " UNION ALL SELECT C.ID, T.RootID, T.Depth + 1 FROM ExternalReference C INNER JOIN Tree T ON C.ParentID = T.ID"
        " WHERE T.Depth < 2),"
        " Holders AS (SELECT DISTINCT X.FK_ReferenceNumber, X.FK_GuestNumber FROM Tree T"
        " INNER JOIN ExternalReference V ON V.ID = T.ID"
        " INNER JOIN ReservationExternalRefXtab X ON X.FK_ExternalRefID = T.RootID"
        " WHERE T.Depth = 2 AND V.Qualifier = :Qualifier),"
        " Covered AS (SELECT DISTINCT L.ReferenceNumber, L.GuestNumber FROM Holders H"
        " INNER JOIN ReservationRoomLineXTab HL ON HL.ReferenceNumber = H.FK_ReferenceNumber"
        " AND HL.GuestNumber = H.FK_GuestNumber INNER JOIN ReservationRoomLineXTab L ON L.LINENUMBER = "
        "HL.LINENUMBER) ");
    SelectSQL().Add(
        ClassName(), method,
        (AIgnoreExtRef ? QString() : covered)
            + QStringLiteral(
                "SELECT r.ReferenceNumber AS ReferenceNumber, r.GuestNumber AS GuestNumber, r.Status AS Status, ")
            + LineValue(QStringLiteral("ArrivalDate")) + QStringLiteral(" AS ArrivalDate, ")
            + LineValue(QStringLiteral("DepartureDate"))
            + QStringLiteral(
                " AS DepartureDate, CASE WHEN COALESCE(ra.FirstName, '') = '' THEN ra.LastName"
                " ELSE ra.LastName || ', ' || ra.FirstName END AS FullName, rt.Type AS RoomType,"
                " rm.Number AS RoomNumber, rlx.LINENUMBER AS LineNumber, rtBook.HotelNumber AS HotelNumber,"
                " C.CustomerNumber AS HotelCustomerNumber")
            + LinesAndPersons(AHotelNumberCSV, method, personConditions)
            + QStringLiteral(" INNER JOIN ReservationAddressXTab rax ON rax.ReferenceNumber = r.ReferenceNumber"
                             " AND rax.GuestNumber = r.GuestNumber"
                             " INNER JOIN ReservationAddress ra ON ra.AddressNumber = rax.AddressNumber"
                             " AND ra.AddressType = 1"
                             " LEFT JOIN Rooms rm ON rm.RoomNumber = rr.RoomNumber"
                             " LEFT JOIN RoomTypes rt ON rt.RoomTypeNumber = rm.RoomTypeNumber"
                             " LEFT JOIN RoomTypes rtBook ON rtBook.RoomTypeNumber = rr.BookedTypeNumber"
                             " LEFT JOIN Customer C ON C.HotelNumber = rtBook.HotelNumber AND C.CustomerTypeNumber = 7"
                             " AND COALESCE(C.MarkAsDeleted, 0) = 0")
            + (AIgnoreExtRef ? QString()
                             : QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM Covered V"
                                              " WHERE V.ReferenceNumber = r.ReferenceNumber"
                                              " AND V.GuestNumber = r.GuestNumber)")));
    // The NOT EXISTS test already stands at the end of the select text, after the joins, so no
    // collected condition may follow it.
    WhereSQL().Clear();
    // An order of blanks only counts as none, as a bare ORDER BY would be refused by the engine.
    SetOrderBySQL(AOrderBy.trimmed().isEmpty() ? QString() : QStringLiteral("ORDER BY ") + AOrderBy);
    CreateSQL();
    // Each date is bound exactly when the period text above names it, and the qualifier only when
    // the Covered part was written. A change to one side needs the same change on the other.
    if (AFromDate.isValid())
        Params().Set(QStringLiteral("FromDate"), Day(AFromDate));
    if (AToDate.isValid())
        Params().Set(QStringLiteral("ToDate"), Day(AToDate));
    if (!AIgnoreExtRef)
        Params().Set(QStringLiteral("Qualifier"), AExtRefQualifier);
}

void TReservationFX::SelectForRebookCRSCancelledRes(const QDate& AToDate, const QString& AHotelNumberCSV)
{
    const QString method = QStringLiteral("SelectForRebookCRSCancelledRes");
    // The result has a row per room line, so a person linked to two lines comes twice, told apart
    // by LineNumber. The reference is read by a database function for the person's own numbers;
    // COALESCE lets NULL and an empty text both mean that there is none. The booked type is left
    // joined, so a line without one still appears, with no hotel number.
    SelectSQL().Add(ClassName(), method,
                    QStringLiteral("SELECT r.ReferenceNumber, r.GuestNumber, rlx.LINENUMBER AS LineNumber,"
                                   " rtBook.HotelNumber")
                        + LinesAndPersons(AHotelNumberCSV, method,
                                          QStringLiteral(" AND ") + LineValue(QStringLiteral("ArrivalDate"))
                                              + QStringLiteral(" <= :ToDate AND r.Status < 5"))
                        + QStringLiteral(" LEFT JOIN RoomTypes rtBook ON rtBook.RoomTypeNumber = rr.BookedTypeNumber"
                                         " WHERE COALESCE(GetReservationExternalReference(r.ReferenceNumber,"
                                         " r.GuestNumber, :Qualifier), '') <> ''"));
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    CreateSQL();
    Params().Set(QStringLiteral("ToDate"), Day(AToDate));
    Params().Set(QStringLiteral("Qualifier"), QStringLiteral("CANCEL"));
}

void TReservationFX::SelectNontransferedReservations(TReservationStatusSet AReservationStatusSet)
{
    const QString statuses = StatusSetAsSQLList(AReservationStatusSet);
    // The inner table needs its alias A so that the count can compare it with the outer row.
    // SubReservations counts the persons above guest 0 and is 0 for a reservation that has only
    // its head.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectNontransferedReservations"),
        QStringLiteral("SELECT DISTINCT ReferenceNumber, (SELECT COUNT(*) FROM Reservations A") + GetTableHintSQL()
            + QStringLiteral(" WHERE A.ReferenceNumber = Reservations.ReferenceNumber AND A.GuestNumber > 0)"
                             " AS SubReservations FROM Reservations")
            + GetTableHintSQL());
    WhereSQL().Clear();
    // The select text has no WHERE of its own, so the first condition after the clearing has to
    // bring the keyword.
    WhereSQL().Add(QStringLiteral("WHERE ReferenceNumber > 0 AND GuestNumber = 0"));
    // An empty set falls back to all statuses below 5 instead of selecting nothing. The status
    // list supplies its own brackets, as none are written here.
    WhereSQL().Add(statuses.isEmpty() ? QStringLiteral("AND Status < 5") : QStringLiteral("AND Status IN ") + statuses);
    WhereSQL().Add(QStringLiteral("AND COALESCE(AltResNo, '') = ''"));
    SetOrderBySQL(QStringLiteral("ORDER BY ReferenceNumber"));
    CreateSQL();
}

namespace {

// What the three messages of a person's stay share: the currency, whether a
// channel user made it, the point of sale, segment, campaign, the folio of the
// guest address, the discount of the discount address, the reservation type,
// the payment ware and the purpose. ReservationsExt is written on the first
// change only, so a person without its row is listed all the same.
QString OTACommonColumns()
{
    // The aliases used here come from OTACommonJoins, apart from r and RMN, which the caller's
    // FROM must supply; change the two texts together. The text has no comma at either end, so
    // callers write them. Taking the lowest folio in a subselect keeps one row per line even when
    // the address has several folios. A DiscountRate of 0 or NULL gives way to RoomDiscountRate: 0
    // and 15 give 15, while 10 and 15 give 10.
    return QStringLiteral(
        " CO.CurrencyCode AS CurrencyCode, r.GuaranteeType AS GuaranteeType, r.CancelByDate AS CancelByDate,"
        " CASE WHEN P.UserTypeNumber = 8 THEN 1 ELSE 0 END AS CRSSourced, RX.LastUpdDateStamp AS LastUpdDateStamp,"
        " POS.Text AS POSName, POS.Number AS POSId, SG.Text AS SegmentName, SG.Number AS SegmentId,"
        " CC.Text AS CampaignCodesText, r.Status AS Status,"
        " (SELECT MIN(F.FolioNumber) FROM Folios F WHERE F.ReservationAddressNumber = raxName.AddressNumber)"
        " AS FolioNumber,"
        " CASE WHEN COALESCE(raDiscount.DiscountRate, 0) <> 0 THEN raDiscount.DiscountRate"
        " ELSE raDiscount.RoomDiscountRate END AS DiscountRate,"
        " RMN.ReservationType AS ReservationType, W.WareName AS PaymentWareName, W.WareNumber AS PaymentWareNumber,"
        " PC.Text AS PurposeCodeName, r.ReservationCreateDate AS ReservationCreateDate");
}

QString OTACommonJoins()
{
    // Left joins throughout, so a person without a segment, campaign, address or other looked-up
    // row keeps its place in the result with NULLs. A DiscountCustomerType of 0 or NULL takes the
    // discount from address type 1, the same type the name is read from.
    return QStringLiteral(
        " LEFT JOIN ReservationsExt RX ON RX.FK_ReferenceNumber = r.ReferenceNumber"
        " AND RX.FK_GuestNumber = r.GuestNumber"
        " LEFT JOIN Countries CO ON CO.CountryNumber = r.Currency"
        " LEFT JOIN Personel P ON P.UserIDCode = r.USERID"
        " LEFT JOIN PointOfSales POS ON POS.Number = r.POINTOFSALE"
        " LEFT JOIN Segments SG ON SG.Number = r.MARKETSEGMENT"
        " LEFT JOIN CampaignCodes CC ON CC.PK_CampaignCode = r.FK_CampaignCode"
        " LEFT JOIN ReservationAddressXTab raxName ON raxName.ReferenceNumber = r.ReferenceNumber"
        " AND raxName.GuestNumber = r.GuestNumber AND raxName.AddressTypeNumber = 1"
        " LEFT JOIN ReservationAddress raName ON raName.AddressNumber = raxName.AddressNumber"
        " LEFT JOIN ReservationAddressXTab raxtabDiscount ON raxtabDiscount.ReferenceNumber = r.ReferenceNumber"
        " AND raxtabDiscount.GuestNumber = r.GuestNumber"
        " AND raxtabDiscount.AddressTypeNumber = CASE WHEN COALESCE(r.DiscountCustomerType, 0) = 0 THEN 1"
        " ELSE r.DiscountCustomerType END"
        " LEFT JOIN ReservationAddress raDiscount ON raDiscount.AddressNumber = raxtabDiscount.AddressNumber"
        " LEFT JOIN Ware W ON W.WareNumber = r.METHODOFPAYMENT"
        " LEFT JOIN PurposeCodes PC ON PC.PurposeCodeNumber = r.PURPOSECODE");
}

// A person's room lines; AStay the columns of the dates and persons.
QString OTARoomLines(const QString& AStay, const QString& ALineCondition)
{
    // ALineCondition lands directly behind the ON of the link table, so it must be empty or start
    // with AND. That link and the line are inner joined: a person without a room line gives no
    // row. Mind the names in the result: RoomNumber is the room's Number column, while
    // RoomNumberKey is its RoomNumber. The booked type comes from the line and the allocated type
    // from the room, so the latter is NULL until a room is set.
    return QStringLiteral(" SELECT rr.BookedTypeNumber AS BookedTypeNumber, rr.NumberOfRooms AS NumberOfRooms,") + AStay
           + QStringLiteral(",") + OTACommonColumns()
           + QStringLiteral(
               ", rm.Number AS RoomNumber, rm.Description AS RoomDescription, rtBook.Type AS RoomTypeName,"
               " rr.LINENUMBER AS LineNumber, r.GuestNumber AS GuestNumber,"
               " RoomTypesAllocated.RoomTypeNumber AS AllocatedRoomTypeNumber,"
               " RoomTypesAllocated.Type AS AllocatedRoomTypeName, rr.KeyPinCode AS KeyPinCode,"
               " rm.RoomNumber AS RoomNumberKey, raName.LastName AS LastName, raName.FirstName AS FirstName"
               " FROM Reservations r INNER JOIN ReservationMain RMN ON RMN.ReferenceNumber = r.ReferenceNumber"
               " INNER JOIN ReservationRoomLineXTab rlx ON rlx.ReferenceNumber = r.ReferenceNumber"
               " AND rlx.GuestNumber = r.GuestNumber")
           + ALineCondition + QStringLiteral(" INNER JOIN ReservationRoomline rr ON rr.LINENUMBER = rlx.LINENUMBER")
           + OTACommonJoins()
           + QStringLiteral(" LEFT JOIN Rooms rm ON rm.RoomNumber = rr.RoomNumber"
                            " LEFT JOIN RoomTypes rtBook ON rtBook.RoomTypeNumber = rr.BookedTypeNumber"
                            " LEFT JOIN RoomTypes RoomTypesAllocated ON RoomTypesAllocated.RoomTypeNumber = "
                            "rm.RoomTypeNumber");
}

// The stay's days and persons, each column's value given by AValue.
QString Stay(QString (*AValue)(const QString&))
{
    QStringList stay;
    // Each value is given the plain column name, so readers find the same result columns whichever
    // rule is used. Adults becomes "r.Adults AS Adults" with OwnValue and a CASE expression under
    // the same name with LineValue.
    for (const char* column : {"ArrivalDate", "DepartureDate", "DepartureTime", "Adults", "Children1", "Children2"})
        stay << QStringLiteral(" %1 AS %2").arg(AValue(QString::fromLatin1(column)), QString::fromLatin1(column));
    return stay.join(QLatin1Char(','));
}

// The counterpart of LineValue for Stay: it reads the Reservations row for guest 0 as well.
QString OwnValue(const QString& AColumn)
{
    return QStringLiteral("r.") + AColumn;
}

} // namespace

void TReservationFX::SelectForOTA(int AReferenceNumber, int AGuestNumber)
{
    // LineValue makes guest 0 answer with the dates and persons of each of its lines, so two lines
    // with different stays give two different rows.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForOTA"), OTARoomLines(Stay(LineValue), QString()));
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("WHERE r.ReferenceNumber = :OTAReference AND r.GuestNumber = :OTAGuest"));
    SetOrderBySQL(QStringLiteral("ORDER BY rr.LINENUMBER"));
    CreateSQL();
    Params().Set(QStringLiteral("OTAReference"), AReferenceNumber);
    Params().Set(QStringLiteral("OTAGuest"), AGuestNumber);
}

void TReservationFX::SelectForOTAGuest(int AReferenceNumber, int ARoomLineNumber, int AGuestNumber)
{
    // Here the stay always comes from the Reservations row, also for guest 0. A line number above
    // 0 narrows the result to the persons linked to that line; otherwise a person appears once for
    // each of its lines.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForOTAGuest"),
                    OTARoomLines(Stay(OwnValue),
                                 ARoomLineNumber > 0 ? QStringLiteral(" AND rlx.LINENUMBER = :OTALine") : QString()));
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("WHERE r.ReferenceNumber = :OTAReference"));
    // A guest number of 0 or below means all guests of the reservation here, not the head alone as
    // in SelectForOTA. The order by guest number puts the rows of guest 0 first.
    if (AGuestNumber > 0)
        WhereSQL().Add(QStringLiteral("AND r.GuestNumber = :OTAGuest"));
    SetOrderBySQL(QStringLiteral("ORDER BY r.GuestNumber, rr.LINENUMBER"));
    CreateSQL();
    Params().Set(QStringLiteral("OTAReference"), AReferenceNumber);
    Params().Set(QStringLiteral("OTALine"), ARoomLineNumber);
    Params().Set(QStringLiteral("OTAGuest"), AGuestNumber);
}

void TReservationFX::SelectForOTAHall(int AReferenceNumber, int AGuestNumber)
{
    // The hall's columns take the names used for room lines, so that shared ones can be read
    // alike. Dates and persons come straight from the conference line. The result has no
    // DepartureTime, KeyPinCode, RoomNumberKey, allocated type or guest name, so a reader must not
    // expect them. A line whose GuestNo is NULL belongs to guest 0, both in the join and in the
    // GuestNumber given out.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForOTAHall"),
        QStringLiteral("SELECT CRT.ConferenceRoomTypeNumber AS BookedTypeNumber, cl.NumberOfRooms AS NumberOfRooms,"
                       " cl.ArrivalDate AS ArrivalDate, cl.DepartureDate AS DepartureDate, cl.Adults AS Adults,"
                       " cl.Children1 AS Children1, cl.Children2 AS Children2,")
            + OTACommonColumns()
            + QStringLiteral(
                ", CR.Number AS RoomNumber, CR.Description AS RoomDescription, CRT.Type AS RoomTypeName,"
                " cl.ReservationConfLineNumber AS LineNumber, COALESCE(cl.GuestNo, 0) AS GuestNumber"
                " FROM Reservations r INNER JOIN ReservationMain RMN ON RMN.ReferenceNumber = r.ReferenceNumber"
                " INNER JOIN ReservationConferenceLine cl ON cl.ReferenceNumber = r.ReferenceNumber"
                " AND r.GuestNumber = COALESCE(cl.GuestNo, 0)")
            + OTACommonJoins()
            + QStringLiteral(" LEFT JOIN ConferenceRooms CR ON CR.ConferenceRoomNumber = cl.ConferenceRoomNumber"
                             " LEFT JOIN ConferenceRoomTypes CRT"
                             " ON CRT.ConferenceRoomTypeNumber = cl.BookedConferenceRoomTypeNumber"));
    WhereSQL().Clear();
    // Guest 0 gets only the hall lines that name no person, or name 0; the lines of a person have
    // to be asked for by that guest number.
    WhereSQL().Add(QStringLiteral("WHERE r.ReferenceNumber = :OTAReference AND r.GuestNumber = :OTAGuest"));
    SetOrderBySQL(QStringLiteral("ORDER BY cl.ReservationConfLineNumber"));
    CreateSQL();
    Params().Set(QStringLiteral("OTAReference"), AReferenceNumber);
    Params().Set(QStringLiteral("OTAGuest"), AGuestNumber);
}

} // namespace vendrix
