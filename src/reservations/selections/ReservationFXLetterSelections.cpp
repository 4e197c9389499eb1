// The persons that letters are merged from: one reservation's rows for a letter
// written by hand, the heads or the name-list persons of an automatic mail, and
// the person rows with their addresses for a letter run over chosen persons.
// Card numbers, their expiry and control codes never reach a letter.

#include "reservations/ReservationFX.h"
#include "settings/HotelSetupTX.h"

#include <QDate>

namespace vendrix {

namespace {

// The person row's columns both letter selections give.
QString PersonColumns(const QStringList& AColumns)
{
    // Turns Status into "Reservations.Status AS Status", which keeps the plain column name in the
    // result. The callers put the commas between the groups themselves, so an empty list would
    // leave two commas in a row and break the statement.
    QStringList columns;
    for (const QString& column : AColumns)
        columns << QStringLiteral("Reservations.%1 AS %1").arg(column);
    return columns.join(QStringLiteral(", "));
}

// Both letter selections take their stay, price and product columns from this one list; a name
// added or removed here changes both.
const QStringList& StayColumns()
{
    // The list is built on the first call and kept. It is split at single spaces: every continued
    // literal must start with one, and a double space would produce a column without a name.
    static const QStringList columns =
        QStringLiteral("ArrivalDate DepartureDate ArrivalTime DepartureTime Adults Children1 Children2"
                       " ProductNumber Day2 ProductNumber2 Day3 ProductNumber3 Day4 ProductNumber4 Price TotalPrice"
                       " PriceOverwritten SPLITBILL PriceOverwritten2 PriceOverwritten3 PriceOverwritten4"
                       " FirstPrice1 FirstPrice2 FirstPrice3 FirstPrice4 TotalPrice1 TotalPrice2 TotalPrice3"
                       " TotalPrice4 FollowUpNumber PaysAdults PaysChildren1 PaysChildren2 CancellationPercent"
                       " Currency DiscountCustomerType")
            .split(QLatin1Char(' '));
    return columns;
}

// An invalid date gives an empty text. The interval condition is written only for valid dates, so
// such a text is never compared.
QString DayText(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

// The mode decides which rows are read. ammMain takes heads, ammSub takes persons, both with the
// conditions for automatic mails. With ammNone this method sets no condition and no order, so its
// text alone covers every row that has a ReservationMain.
void TReservationFX::SelectLetterExtended(int AHotelCustomerNumber, int ACountry, TAutoMailMode AAutoMail,
                                          const QDate& AIntervalStart, const QDate& AIntervalEnd)
{
    const bool automatic = AAutoMail != ammNone;
    // These conditions are appended to the ON clause of the join with ReservationMain. That is an
    // inner join, so they remove rows just as a WHERE would.
    QString heads;
    // A head is judged by the flag of its ReservationMain, a person by the flag of the own row.
    // COALESCE makes a missing flag count as not yet confirmed, so such rows are still picked.
    if (AAutoMail == ammMain)
        heads = QStringLiteral(" AND Reservations.GuestNumber = 0 AND COALESCE(ReservationMain.AutoConfirmed, 0) = 0");
    else if (AAutoMail == ammSub)
        heads = QStringLiteral(" AND Reservations.GuestNumber > 0 AND COALESCE(Reservations.AutoConfirmed, 0) = 0");
    // The lock is looked up by reservation number alone: one locked reservation keeps back its
    // head and all its persons.
    if (automatic)
        heads += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM LockedReservations LR"
                                " WHERE LR.ReferenceNumber = Reservations.ReferenceNumber)");
    // NULLIF turns an empty translation into NULL, so the ware's own name is used when the
    // translation is missing as well as when it is blank. TRL1 is joined only under the same test
    // on ACountry; the two must stay together.
    const QString wareName = ACountry > 0 ? QStringLiteral("COALESCE(NULLIF(TRL1.Name, ''), Ware.WareName)")
                                          : QStringLiteral("Ware.WareName");
    // The meeting test uses EXISTS instead of a join, so a person with several meetings still
    // gives one row. The outer joins keep a person who has no ware, no project code or no activity
    // note for the arrival day; those columns are then NULL. A payment method of 0 or less is not
    // looked up as a ware.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectLetterExtended"),
        QStringLiteral("SELECT ReservationMain.HotelNumber AS HotelNumber, ")
            + PersonColumns({QStringLiteral("ReferenceNumber"), QStringLiteral("GuestNumber"),
                             QStringLiteral("AltResNo"), QStringLiteral("Status"), QStringLiteral("MARKETSEGMENT"),
                             QStringLiteral("POINTOFSALE")})
            + QStringLiteral(", COALESCE(GetReservationExternalReference(Reservations.ReferenceNumber,"
                             " Reservations.GuestNumber, :ResCodeQualifier), '') AS ResCode, ")
            + PersonColumns({QStringLiteral("GUESTTYPE"), QStringLiteral("PURPOSECODE"), QStringLiteral("VOUCHER")})
            + QStringLiteral(", ") + PersonColumns(StayColumns()) + QStringLiteral(", ")
            + PersonColumns({QStringLiteral("LastCurrencyRate"), QStringLiteral("PassPortNumber"),
                             QStringLiteral("TemplateNumber")})
            + QStringLiteral(", RoomBookingStatusYield.ActivityNote AS ActivityNote, ProjectCodes.Name AS Name,"
                             " Ware.WareNumber AS WareNumber, ")
            + wareName
            + QStringLiteral(" AS WareName, CASE WHEN EXISTS (SELECT 1 FROM ReservationMeetingXTab M"
                             " WHERE M.ReferenceNumber = Reservations.ReferenceNumber"
                             " AND M.GuestNumber = Reservations.GuestNumber) THEN 1 ELSE 0 END AS IsMeeting"
                             " FROM Reservations INNER JOIN ReservationMain"
                             " ON ReservationMain.ReferenceNumber = Reservations.ReferenceNumber")
            + heads + QStringLiteral(" LEFT JOIN RoomBookingStatusYield ON ")
            + Dialect().DayTextSQL(QStringLiteral("RoomBookingStatusYield.DateStamp"))
            + QStringLiteral(" = Reservations.ArrivalDate"
                             " AND RoomBookingStatusYield.HotelNumber = ReservationMain.HotelNumber"
                             " LEFT JOIN Ware ON Ware.WareNumber = Reservations.METHODOFPAYMENT"
                             " AND Reservations.METHODOFPAYMENT > 0"
                             " LEFT JOIN ProjectCodes ON ProjectCodes.PK_ProjectCode = ReservationMain.FK_ProjectCode")
            + (ACountry > 0 ? QStringLiteral(" LEFT JOIN Translation TRL1 ON TRL1.ObjectNumber = Ware.WareNumber"
                                             " AND TRL1.Type = 1 AND TRL1.CountryNumber = :LetterCountry")
                            : QString()));
    WhereSQL().Clear();
    if (automatic) {
        // Rows with status 7 or 8 are left out of automatic mails. For a letter written by hand
        // the status is not tested.
        WhereSQL().Add(QStringLiteral("WHERE Reservations.Status NOT IN (7, 8)"));
        // The interval counts only if both dates are valid and the first lies before the second;
        // otherwise arrivals are not limited. BETWEEN includes both ends, so 1 June to 7 June
        // covers seven arrival days.
        if (AIntervalStart.isValid() && AIntervalEnd.isValid() && AIntervalStart < AIntervalEnd)
            WhereSQL().Add(QStringLiteral("AND Reservations.ArrivalDate BETWEEN :IntervalStart AND :IntervalEnd"));
        // A course's main reservation is linked to itself; its attendees get the mails.
        if (THotelSetupTX::SettingBool(hsInternalCourseProduction, AHotelCustomerNumber))
            WhereSQL().Add(QStringLiteral("AND NOT EXISTS (SELECT 1 FROM ReservationReservationXtab L"
                                          " WHERE L.FK_ReferenceNumber = Reservations.ReferenceNumber"
                                          " AND L.FK_ReferenceNumberSub = Reservations.ReferenceNumber)"));
    }
    // In an automatic run the persons of one reservation follow each other, with the head, guest
    // 0, before them if it is selected.
    SetOrderBySQL(automatic ? QStringLiteral("ORDER BY Reservations.ReferenceNumber, Reservations.GuestNumber")
                            : QString());
    CreateSQL();
    // Names the kind of external reference that goes into ResCode. If the function finds none and
    // gives NULL, the column holds an empty text.
    Params().Set(QStringLiteral("ResCodeQualifier"), QStringLiteral("ReservationCode"));
    Params().Set(QStringLiteral("LetterCountry"), ACountry);
    Params().Set(QStringLiteral("IntervalStart"), DayText(AIntervalStart));
    Params().Set(QStringLiteral("IntervalEnd"), DayText(AIntervalEnd));
}

// Gives the name and mail of the address of type 1, which a person must have: the inner joins drop
// anyone without it. For the types 2, 3 and 4 only the address number is returned. No condition on
// persons is set here, so the choice of persons has to be added to the WHERE.
void TReservationFX::SelectLetterExtAddressType()
{
    // A subselect with MIN yields exactly one value: the lowest number when a person has several
    // addresses of the type, and NULL when there is none. A join would repeat the person for each
    // address, and an inner one would drop those without.
    const auto address = [](int AType, const char* AName) {
        return QStringLiteral("(SELECT MIN(X.AddressNumber) FROM ReservationAddressXTab X"
                              " WHERE X.ReferenceNumber = Reservations.ReferenceNumber"
                              " AND X.GuestNumber = Reservations.GuestNumber AND X.AddressTypeNumber = %1) AS %2")
            .arg(AType)
            .arg(QString::fromLatin1(AName));
    };
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectLetterExtAddressType"),
        QStringLiteral("SELECT ")
            + PersonColumns({QStringLiteral("ReferenceNumber"), QStringLiteral("GuestNumber"),
                             QStringLiteral("AltResNo"), QStringLiteral("Status"), QStringLiteral("MARKETSEGMENT"),
                             QStringLiteral("POINTOFSALE"), QStringLiteral("GUESTTYPE"), QStringLiteral("PURPOSECODE"),
                             QStringLiteral("CANCELCODE"), QStringLiteral("CREDITMAX"),
                             QStringLiteral("METHODOFPAYMENT"), QStringLiteral("VOUCHER")})
            + QStringLiteral(", ") + PersonColumns(StayColumns()) + QStringLiteral(", ")
            + PersonColumns({QStringLiteral("MappedRefNo"), QStringLiteral("MappedGuestNo"),
                             QStringLiteral("SideHouse"), QStringLiteral("TurnawayNumber")})
            + QStringLiteral(", GuestTypes.Text AS Text, ReservationAddress.FirstName AS FirstName,"
                             " ReservationAddress.LastName AS LastName, ReservationAddress.EMail AS EMail, ")
            + address(2, "CompanyAddress") + QStringLiteral(", ") + address(3, "AgencyAddress") + QStringLiteral(", ")
            + address(4, "AgentAddress")
            + QStringLiteral(" FROM Reservations LEFT JOIN GuestTypes ON GuestTypes.TypeNumber = Reservations.GUESTTYPE"
                             " INNER JOIN ReservationAddressXTab"
                             " ON ReservationAddressXTab.ReferenceNumber = Reservations.ReferenceNumber"
                             " AND ReservationAddressXTab.GuestNumber = Reservations.GuestNumber"
                             " AND ReservationAddressXTab.AddressTypeNumber = 1"
                             " INNER JOIN ReservationAddress"
                             " ON ReservationAddress.AddressNumber = ReservationAddressXTab.AddressNumber"));
    WhereSQL().Clear();
    // Keeps the persons of one reservation together in the run, in the order of their guest
    // numbers.
    SetOrderBySQL(QStringLiteral("ORDER BY Reservations.ReferenceNumber, Reservations.GuestNumber"));
    CreateSQL();
}

} // namespace vendrix
