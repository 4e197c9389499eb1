// What the outside partners receive: the parking operator's guests of a night,
// the key system's stay of a person, the meeting-room system's heads, the guest
// surveys' departures and the export procedures. Number lists are checked
// (CheckedNumberList); a list a statement always tests gives no rows when empty.
// Dates are 'yyyymmdd' texts and time stamps, bound.

#include "core/NumberList.h"
#include "reservations/ReservationFX.h"
#include "reservations/selections/SelectionTextFX.h"

#include <QDate>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReservationFX");

QString Day(const QDate& ADate)
{
    return SelectionDay(ADate);
}

QString AlwaysIn(const QString& AColumn, const QString& ACSV, const QString& AMethod)
{
    return QStringLiteral(" AND ") + SelectionAlwaysIn(AColumn, ACSV, kClass, AMethod);
}

// A 'yyyymmdd' date and an 'hh:mm' time (none: midnight) as one date-time.
QString DateTimeOf(const TSqlDialect& ADialect, const QString& ADate, const QString& ATime)
{
    const QString time = QStringLiteral("COALESCE(NULLIF(%1, ''), '00:00')").arg(ATime);
    if (ADialect.Provider() == TDbProvider::PostgreSQL)
        return QStringLiteral("CAST(to_timestamp(%1 || ' ' || %2, 'YYYYMMDD HH24:MI') AS TIMESTAMP)").arg(ADate, time);
    return QStringLiteral("datetime(substr(%1, 1, 4) || '-' || substr(%1, 5, 2) || '-' || substr(%1, 7, 2)"
                          " || ' ' || %2)")
        .arg(ADate, time);
}

// The stay value of the row: the room line's for a head, the person's own.
QString RowOrLine(const QString& AColumn)
{
    return QStringLiteral("CASE WHEN R.GuestNumber = 0 THEN RL.%1 ELSE R.%1 END").arg(AColumn);
}

// The guest country: the first guest address's code when the country register has it.
const QString kGuestCountry = QStringLiteral(
    "(SELECT MIN(CO.CountryCode) FROM ReservationAddressXTab CX INNER JOIN ReservationAddress CA"
    " ON CA.AddressNumber = CX.ADDRESSNUMBER INNER JOIN Countries CO ON CO.CountryCode = CA.COUNTRYCODE"
    " WHERE CX.REFERENCENUMBER = R.ReferenceNumber AND CX.GUESTNUMBER = R.GuestNumber AND CA.ADDRESSTYPE = 1"
    " AND CA.AddressNumber = raGuest.AddressNumber)");

} // namespace

void TReservationFX::SelectForApcoa(const QDate& AArrivalDate, const QString& AReservationStatusCSV,
                                    const QString& AHotelNumberCSV)
{
    const QString method = QStringLiteral("SelectForApcoa");
    const QString hint = GetTableHintSQL();
    const QString hotels = CheckedNumberList(AHotelNumberCSV, kClass, method, true);
    SelectSQL().Add(
        ClassName(), method,
        QStringLiteral("SELECT DISTINCT R.ReferenceNumber, R.GuestNumber,"
                       " COALESCE(rtBook.HotelNumber, ReservationMain.HotelNumber) AS HotelNumber FROM Reservations R")
            + hint + QStringLiteral(" LEFT JOIN ReservationRoomLineXTab RX") + hint
            + QStringLiteral(" ON RX.ReferenceNumber = R.ReferenceNumber AND RX.GuestNumber = R.GuestNumber"
                             " LEFT JOIN ReservationRoomline RR")
            + hint + QStringLiteral(" ON RR.LINENUMBER = RX.LINENUMBER LEFT JOIN RoomTypes rtBook") + hint
            + QStringLiteral(" ON rtBook.RoomTypeNumber = RR.BookedTypeNumber INNER JOIN ReservationMain") + hint
            + QStringLiteral(" ON ReservationMain.ReferenceNumber = R.ReferenceNumber")
            + (hotels.isEmpty() ? QString() : QStringLiteral(" AND ReservationMain.HotelNumber IN (%1)").arg(hotels))
            + QStringLiteral(" WHERE R.DepartureDate > :Night AND R.ArrivalDate <= :Night AND R.ReferenceNumber > 0")
            + AlwaysIn(QStringLiteral("R.Status"), AReservationStatusCSV, method));
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    CreateSQL();
    Params().Set(QStringLiteral("Night"), Day(AArrivalDate));
}

void TReservationFX::SelectForRoger(int AReferenceNumber, int AGuestNumber)
{
    const QString hint = GetTableHintSQL();
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForRoger"),
        QStringLiteral("SELECT COALESCE(RO.HotelNumber, RT.HotelNumber) AS HotelNumber, RA.FIRSTNAME AS FirstName,"
                       " RA.LASTNAME AS LastName, R.Status, COALESCE(RL.Adults, 0) AS Adults,"
                       " COALESCE(RL.Children1, 0) AS Children1, COALESCE(RL.Children2, 0) AS Children2,"
                       " RL.ArrivalDate, RL.ArrivalTime, RL.DepartureDate, RL.DepartureTime, RO.Number,"
                       " R.GUESTTYPE AS GuestType, R.POINTOFSALE AS PointOfSale, R.PURPOSECODE AS PurposeCode,"
                       " R.MARKETSEGMENT AS MarketSegment, C.CustomerNumber AS HotelCustomerNumber"
                       " FROM Reservations R")
            + hint + QStringLiteral(" INNER JOIN ReservationRoomLineXTab RLX") + hint
            + QStringLiteral(" ON RLX.ReferenceNumber = R.ReferenceNumber AND RLX.GuestNumber = R.GuestNumber"
                             " INNER JOIN ReservationRoomline RL")
            + hint + QStringLiteral(" ON RL.LINENUMBER = RLX.LINENUMBER INNER JOIN ReservationMain RM") + hint
            + QStringLiteral(" ON RM.ReferenceNumber = R.ReferenceNumber INNER JOIN ReservationAddressXTab RAX") + hint
            + QStringLiteral(" ON RAX.REFERENCENUMBER = R.ReferenceNumber AND RAX.GUESTNUMBER = R.GuestNumber"
                             " AND RAX.AddressTypeNumber = 1 INNER JOIN ReservationAddress RA")
            + hint + QStringLiteral(" ON RA.AddressNumber = RAX.ADDRESSNUMBER INNER JOIN RoomTypes RT") + hint
            + QStringLiteral(" ON RT.RoomTypeNumber = RL.BookedTypeNumber LEFT JOIN Rooms RO") + hint
            + QStringLiteral(" ON RO.RoomNumber = RL.RoomNumber INNER JOIN Customer C") + hint
            + QStringLiteral(" ON C.CustomerTypeNumber = 7 AND C.HotelNumber = COALESCE(RO.HotelNumber, RT.HotelNumber)"
                             " WHERE R.ReferenceNumber = %1 AND R.GuestNumber = %2")
                  .arg(AReferenceNumber)
                  .arg(AGuestNumber));
    WhereSQL().Clear();
    SetOrderBySQL(QStringLiteral("ORDER BY RL.LINENUMBER"));
    CreateSQL();
}

void TReservationFX::SelectForPronestorSync(int AHotelNumber, const QDate& AFromDate, const QDate& AToDate,
                                            bool AUseParameters)
{
    const QString hint = GetTableHintSQL();
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForPronestorSync"),
        QStringLiteral("SELECT Reservations.* FROM Reservations") + hint + QStringLiteral(" INNER JOIN ReservationMain")
            + hint
            + QStringLiteral(" ON ReservationMain.ReferenceNumber = Reservations.ReferenceNumber"
                             " AND Reservations.GuestNumber = 0 AND Reservations.ReferenceNumber > 0"
                             " AND ReservationMain.HotelNumber = %1 WHERE ")
                  .arg(AHotelNumber)
            + (AUseParameters
                   ? QStringLiteral("(Reservations.ArrivalDate = :FromDay OR (Reservations.ArrivalDate > :FromDay"
                                    " AND Reservations.ArrivalDate <= :ToDay))")
                   : QStringLiteral("Reservations.ArrivalDate <= (SELECT MIN(SystemDate) FROM System)"
                                    " AND Reservations.DepartureDate >= (SELECT MIN(SystemDate) FROM System)")));
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    CreateSQL();
    if (AUseParameters) {
        Params().Set(QStringLiteral("FromDay"), Day(AFromDate));
        Params().Set(QStringLiteral("ToDay"), Day(AToDate));
    }
}

QString TReservationFX::SurveyFrom(const QString& AHotelNumberCSV, const QString& AMethod) const
{
    const QString hint = GetTableHintSQL();
    return QStringLiteral(" FROM ReservationRoomline RL") + hint
           + QStringLiteral(" INNER JOIN ReservationRoomLineXTab RLX") + hint
           + QStringLiteral(" ON RLX.LINENUMBER = RL.LINENUMBER INNER JOIN Reservations R") + hint
           + QStringLiteral(" ON R.ReferenceNumber = RLX.ReferenceNumber AND R.GuestNumber = RLX.GuestNumber"
                            " INNER JOIN ReservationMain RM")
           + hint + QStringLiteral(" ON RM.ReferenceNumber = R.ReferenceNumber INNER JOIN ReservationAddress raGuest")
           + hint
           + QStringLiteral(" ON raGuest.AddressNumber = (SELECT MIN(GX.ADDRESSNUMBER) FROM ReservationAddressXTab GX"
                            " INNER JOIN ReservationAddress GA ON GA.AddressNumber = GX.ADDRESSNUMBER"
                            " WHERE GX.REFERENCENUMBER = R.ReferenceNumber AND GX.GUESTNUMBER = R.GuestNumber"
                            " AND GA.ADDRESSTYPE = 1) LEFT JOIN Rooms RO")
           + hint + QStringLiteral(" ON RO.RoomNumber = RL.RoomNumber LEFT JOIN RoomTypes RTRoom") + hint
           + QStringLiteral(" ON RTRoom.RoomTypeNumber = RO.RoomTypeNumber LEFT JOIN RoomTypes RTBook") + hint
           + QStringLiteral(" ON RTBook.RoomTypeNumber = RL.BookedTypeNumber LEFT JOIN PurposeCodes PC") + hint
           + QStringLiteral(" ON PC.PurposeCodeNumber = R.PURPOSECODE LEFT JOIN Segments SG") + hint
           + QStringLiteral(" ON SG.Number = R.MARKETSEGMENT LEFT JOIN PointOfSales PS") + hint
           + QStringLiteral(" ON PS.Number = R.POINTOFSALE WHERE 1 = 1 AND ((")
           + RowOrLine(QStringLiteral("DepartureDate")) + QStringLiteral(" BETWEEN :FromDay AND :ToDay) OR (")
           + RowOrLine(QStringLiteral("DepartureDate")) + QStringLiteral(" = ")
           + RowOrLine(QStringLiteral("ArrivalDate")) + QStringLiteral(" AND ")
           + RowOrLine(QStringLiteral("DepartureDate")) + QStringLiteral(" >= :FromDay AND ")
           + RowOrLine(QStringLiteral("ArrivalDate")) + QStringLiteral(" <= :ToDay)) AND R.Status <= 6")
           + AlwaysIn(QStringLiteral("RM.HotelNumber"), AHotelNumberCSV, AMethod)
           + QStringLiteral(" AND R.ReferenceNumber > 0");
}

void TReservationFX::SelectForLoyaltyInsight(const QString& AHotelNumberCSV, const QDate& AFromDate,
                                             const QDate& AToDate)
{
    const QString method = QStringLiteral("SelectForLoyaltyInsight");
    SelectSQL().Add(
        ClassName(), method,
        QStringLiteral("SELECT ")
            + DateTimeOf(Dialect(), QStringLiteral("R.DepartureDate"), QStringLiteral("R.DepartureTime"))
            + QStringLiteral(" AS DepartureTime, CAST(raGuest.LINK AS VARCHAR(20)) AS CustomerNumber,"
                             " raGuest.EMAIL AS Email, CASE WHEN COALESCE(raGuest.Cell, '') = '' THEN raGuest.PHONE"
                             " ELSE raGuest.Cell END AS Phone, raGuest.FIRSTNAME AS FirstName,"
                             " raGuest.LASTNAME AS LastName, RO.Number AS RoomNumber, CASE WHEN RO.RoomNumber IS NULL"
                             " THEN RTBook.Type ELSE RTRoom.Type END AS RoomType, PC.Text AS PurposeCode,"
                             " SG.Text AS MarketSegment, PS.Text AS PointOfSale, ")
            + kGuestCountry + QStringLiteral(" AS Country, CASE WHEN ") + kGuestCountry
            + QStringLiteral(" = 'DK' THEN 0 ELSE 99 END AS CountrySort") + SurveyFrom(AHotelNumberCSV, method));
    WhereSQL().Clear();
    SetOrderBySQL(QStringLiteral("ORDER BY CountrySort, Country"));
    CreateSQL();
    Params().Set(QStringLiteral("FromDay"), Day(AFromDate));
    Params().Set(QStringLiteral("ToDay"), Day(AToDate));
}

void TReservationFX::SelectForGuestReviewPro(const QString& AHotelNumberCSV, const QDate& AFromDate,
                                             const QDate& AToDate)
{
    const QString method = QStringLiteral("SelectForGuestReviewPro");
    SelectSQL().Add(
        ClassName(), method,
        QStringLiteral("SELECT GetHotelSetupKeyValue('GuestReviewProUNIT_CODE', RM.FkCustomerHotel) AS UNIT_CODE,"
                       " raGuest.FIRSTNAME AS GST_FIRST_NAME, raGuest.LASTNAME AS GST_LAST_NAME,"
                       " raGuest.EMAIL AS EMAIL, raGuest.TITLE AS TITLE, CASE WHEN COALESCE(raGuest.CITY, '') = ''"
                       " THEN (SELECT MIN(ZC.CityName) FROM ZipCodes ZC WHERE ZC.CountryNumber = raGuest.CountryNumber"
                       " AND ZC.ZipCode = raGuest.ZIPCODE) ELSE raGuest.CITY END AS CITY, ")
            + kGuestCountry
            + QStringLiteral(" AS COUNTRY, CAST(R.ReferenceNumber AS VARCHAR(11)) || '/' || CAST(R.GuestNumber AS"
                             " VARCHAR(6)) AS CRS_RESNO, ")
            + DateTimeOf(Dialect(), QStringLiteral("R.ArrivalDate"), QStringLiteral("''"))
            + QStringLiteral(" AS ARRIVE_DT, ")
            + DateTimeOf(Dialect(), QStringLiteral("R.DepartureDate"), QStringLiteral("''"))
            + QStringLiteral(" AS DEPART_DT, RO.Number AS ROOM_NO, (SELECT MIN(LC.LanguageCode) FROM Countries LC"
                             " WHERE LC.CountryCode = ")
            + kGuestCountry + QStringLiteral(") AS LANG_CC_CODE, PS.Text AS SOB") + SurveyFrom(AHotelNumberCSV, method)
            + QStringLiteral(" AND COALESCE(raGuest.EMAIL, '') <> ''"));
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    CreateSQL();
    Params().Set(QStringLiteral("FromDay"), Day(AFromDate));
    Params().Set(QStringLiteral("ToDay"), Day(AToDate));
}

void TReservationFX::SelectForExport(const QString& AMethod, const QString& AProcedure, int AHotelCustomerNumber,
                                     const QDate& AFromDate, const QDate& AToDate)
{
    SelectSQL().Add(ClassName(), AMethod,
                    QStringLiteral("EXEC %1 :AHotelCustomerNumber, :AFromDate, :AToDate").arg(AProcedure));
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    CreateSQL();
    // Whole days.
    Params().Set(QStringLiteral("AHotelCustomerNumber"), AHotelCustomerNumber);
    Params().Set(QStringLiteral("AFromDate"), Dialect().DateTimeParam(QDateTime(AFromDate, QTime(0, 0))));
    Params().Set(QStringLiteral("AToDate"), Dialect().DateTimeParam(QDateTime(AToDate, QTime(0, 0))));
}

void TReservationFX::SelectForTarnix(int AHotelCustomerNumber, const QDate& AFromDate, const QDate& AToDate)
{
    SelectForExport(QStringLiteral("SelectForTarnix"), QStringLiteral("Tarnix"), AHotelCustomerNumber, AFromDate,
                    AToDate);
}

void TReservationFX::SelectForTarnix2(int AHotelCustomerNumber, const QDate& AFromDate, const QDate& AToDate)
{
    SelectForExport(QStringLiteral("SelectForTarnix2"), QStringLiteral("TarnixVer2"), AHotelCustomerNumber, AFromDate,
                    AToDate);
}

void TReservationFX::SelectForXelo(int AHotelCustomerNumber, const QDate& AFromDate, const QDate& AToDate)
{
    SelectForExport(QStringLiteral("SelectForXelo"), QStringLiteral("Xelo"), AHotelCustomerNumber, AFromDate, AToDate);
}

void TReservationFX::SelectForKVBRelationManager(int AReferenceNumber, int AGuestNumber, int ACustomerType,
                                                 int ARoomHallInfoType)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForKVBRelationManager"),
                    QStringLiteral("EXEC KVBRelationManager :AReferenceNumber, :AGuestNumber, :AAddressType,"
                                   " :ARoomHallInfo"));
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    CreateSQL();
    Params().Set(QStringLiteral("AReferenceNumber"), AReferenceNumber);
    Params().Set(QStringLiteral("AGuestNumber"), AGuestNumber);
    Params().Set(QStringLiteral("AAddressType"), ACustomerType);
    Params().Set(QStringLiteral("ARoomHallInfo"), ARoomHallInfoType);
}

} // namespace vendrix
