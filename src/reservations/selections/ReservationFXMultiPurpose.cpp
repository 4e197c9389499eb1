// The front desk's multi-purpose list: arrivals, in-house guests, departures,
// allocation, check-in and check-out, groups and unhandled arrivals, one row per
// reservation row and room line with everything the list shows. The inner
// selection numbers the rows of a reservation row and line; the outer one keeps
// the first.

#include "reservations/ReservationFX.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "reservations/selections/ReservationSearchFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

using TReservationSearch::DateTimeSQL;

// Drops the time of day, as the stay columns hold dates as text. An invalid value gives an empty
// text.
QString Day(const QDateTime& ADate)
{
    return ADate.date().toString(QStringLiteral("yyyyMMdd"));
}

// The whole days from one 'yyyymmdd' text to another.
QString DaysBetween(const TSqlDialect& ADialect, const QString& AFromDate, const QString& AToDate)
{
    // A date minus a date is a whole number in PostgreSQL: '20240228' to '20240301' gives 2.
    // NULLIF turns an empty text into NULL, so the result is NULL and TO_DATE is not given a text
    // it cannot read as a date.
    if (ADialect.Provider() == TDbProvider::PostgreSQL)
        return QStringLiteral("(TO_DATE(NULLIF(%2, ''), 'YYYYMMDD') - TO_DATE(NULLIF(%1, ''), 'YYYYMMDD'))")
            .arg(AFromDate, AToDate);
    // JULIANDAY does not read 'yyyymmdd', so the dashes are put in first. An empty text becomes
    // '--', for which JULIANDAY gives NULL.
    const auto iso = [](const QString& ADate) {
        return QStringLiteral("SUBSTR(%1, 1, 4) || '-' || SUBSTR(%1, 5, 2) || '-' || SUBSTR(%1, 7, 2)").arg(ADate);
    };
    // Both values are midnights, so their difference is already a whole number and the cast just
    // changes its type.
    return QStringLiteral("CAST(JULIANDAY(%2) - JULIANDAY(%1) AS INTEGER)").arg(iso(AFromDate), iso(AToDate));
}

// Decides whether a date of the parameters is filled in. 30 December 1899 and anything earlier
// counts as empty, like an invalid value.
bool Set(const QDateTime& ADate)
{
    return ADate.isValid() && ADate.date() > QDate(1899, 12, 30);
}

} // namespace

// Builds the statement in pieces: s takes the inner select's columns and then its joins, main and
// line collect the conditions that belong in the ON clauses, and w collects the WHERE. Values are
// bound while the text that names them is written. At the end the pieces are wrapped in an outer
// select that keeps the rows numbered 1.
void TReservationFX::SelectForMultiPurposePlan(const TSelectMultiPurposeParams& AParams)
{
    const TSelectMultiPurposeParams& P = AParams;
    const int hotel = P.HotelCustomerNumber;
    // Settings are read for HotelCustomerNumber. The rows are filtered further down by
    // HotelNumber, which is a separate field of the parameters.
    const auto setting = [hotel](TSetting ASetting) { return THotelSetupTX::SettingBool(ASetting, hotel); };
    // These settings are read once because most of them steer places that must agree: a column and
    // the join it reads from, and for the course also a condition. Changing one place alone would
    // name a table that is not joined.
    const bool allNotes = setting(hsShowAllNotesInPreview);
    const bool notesPerHotel = setting(hsNotesPerHotel);
    const bool course = setting(hsInternalCourseProduction);
    const bool projects = setting(hsProjectSystemAdvancedEnabled) || setting(hsProjectSystemAdvancedBookEnabled);
    const bool contactAddress = P.IncludeAddress1 && setting(hsShowContactPersonAddress1);
    const QString hint = GetTableHintSQL();
    // Sets the parameter and returns its placeholder, so text and value are written in one step. A
    // second call with the same name replaces the value for both places; different values need
    // different names.
    const auto bind = [this](const QString& AName, const QVariant& AValue) {
        Params().Set(AName, AValue);
        return QLatin1Char(':') + AName;
    };
    // A head's value from its room line, a person's from its own row.
    const auto lineOrOwn = [](const QString& AColumn) {
        // If a head has no room line, which the outer join for halls allows, this gives NULL.
        // There is no fallback to the head's own column here.
        return QStringLiteral("CASE WHEN Reservations.GuestNumber = 0 THEN ReservationRoomline.%1"
                              " ELSE Reservations.%1 END")
            .arg(AColumn);
    };
    // A head's stay from its line unless the line has none.
    const auto stay = [](const QString& AColumn) {
        // The fallback covers a line column that is empty as well as a head with no line at all,
        // where the outer join leaves NULL.
        return QStringLiteral("CASE WHEN Reservations.GuestNumber = 0 AND COALESCE(ReservationRoomline.%1, '') <> ''"
                              " THEN ReservationRoomline.%1 ELSE Reservations.%1 END")
            .arg(AColumn);
    };
    // Counts the reservation rows linked to the room line; above 1 the line is shared. The room
    // and guest counts depend on it, and it is also shown as LinkedRes.
    const QString links = QStringLiteral("(SELECT COUNT(*) FROM ReservationRoomLineXTab LK WHERE LK.LINENUMBER ="
                                         " ReservationRoomline.LINENUMBER)");
    // A head is counted by its own adults and children, a person by those of the room line. A
    // result of 0 makes the room count 0 as well.
    const QString pax = QStringLiteral(
        "CASE WHEN Reservations.GuestNumber = 0 THEN COALESCE(Reservations.Adults, 0) + "
        "COALESCE(Reservations.Children1,"
        " 0) + COALESCE(Reservations.Children2, 0) ELSE COALESCE(ReservationRoomline.Adults, 0)"
        " + COALESCE(ReservationRoomline.Children1, 0) + COALESCE(ReservationRoomline.Children2, 0) END");
    const QString sameArrival = QStringLiteral("Reservations.ArrivalDate = ReservationRoomline.ArrivalDate");
    // The modes differ for a shared line when the row arrives on another day than the line. For a
    // line of 3 rooms from 4 June and a person arriving on 5 June, the in-house list counts 3
    // rooms and the other modes count 0. With no guests the count is 0, except in the in-house
    // list for such a row on a shared line.
    const QString firstRooms =
        P.FunctionMode == mpfmInhouse
            ? QStringLiteral(
                  "CASE WHEN %1 > 1 THEN CASE WHEN %2 AND %3 = 0 THEN 0 ELSE ReservationRoomline.NumberOfRooms"
                  " END WHEN %3 = 0 THEN 0 ELSE ReservationRoomline.NumberOfRooms END")
                  .arg(links, sameArrival, pax)
            : QStringLiteral(
                  "CASE WHEN (%1 > 1 AND NOT (%2)) OR %3 = 0 THEN 0 ELSE ReservationRoomline.NumberOfRooms END")
                  .arg(links, sameArrival, pax);
    // On a shared line the row's own number counts, otherwise the line's, times the number of
    // rooms, which is taken as at least 1. An unshared line with 2 adults and 3 rooms gives
    // SpecAdults 6. Without the lower limit a line with 0 rooms would show no guests.
    const auto specPax = [&](const QString& AColumn) {
        return QStringLiteral("CASE WHEN %1 > 1 THEN Reservations.%2 ELSE ReservationRoomline.%2 END * CASE WHEN"
                              " ReservationRoomline.NumberOfRooms > 1 THEN ReservationRoomline.NumberOfRooms ELSE 1 END"
                              " AS Spec%2,")
            .arg(links, AColumn);
    };
    // "1 IN (...)" is true as soon as one of the four product extensions has the flag, even if the
    // others are NULL because nothing was joined. If none has it, the result is false or NULL and
    // the stay's own time is used. MIN with COALESCE makes the setting lookup give one value in
    // every case, '0' when nothing is stored.
    const auto defaultTime = [&](const QString& AKey, const QString& AColumn, const QString& AName) {
        return QStringLiteral("CASE WHEN 1 IN (PE.UseDefaultBookTimeForRooms, PE2.UseDefaultBookTimeForRooms,"
                              " PE3.UseDefaultBookTimeForRooms, PE4.UseDefaultBookTimeForRooms) THEN (SELECT"
                              " COALESCE(MIN(HS.KeyValue), '0') FROM HotelSetup HS WHERE HS.SearchKey = '%1')"
                              " ELSE %2 END AS %3,")
            .arg(AKey, stay(AColumn), AName);
    };
    // The tests run in this order, so a row with a second product period shows '+' even if its
    // first product number is negative. The name comes from the single Products join further down,
    // which picks its number from the same source: the line for a head, the own row for a person.
    const auto product = [](const QString& AOn) {
        return QStringLiteral("CASE WHEN %1.Day2 > 0 THEN '+' WHEN %1.ProductNumber < 0 THEN 'NUL'"
                              " ELSE Products.ProductName END")
            .arg(AOn);
    };

    // Each column piece starts with a space and ends with a comma, up to the numbering column num,
    // which comes last and has none because FROM follows it. New columns belong before num and
    // need their comma.
    QStringList s;
    s << QStringLiteral(" ReservationRoomline.AllocationLocked, Rooms.Number AS Room,");
    // With this setting RoomKey is the number of cards not marked as deleted and can be above 1;
    // without it the value is 0 or 1. Code that reads it should test for 0 and not for 1.
    if (setting(hsIsRidIzavud))
        s << QStringLiteral(
            " (SELECT COUNT(*) FROM ReservationCardXTab CX INNER JOIN Card CD ON CD.PK_Card = CX.FK_Card"
            " WHERE CX.ReferenceNumber = Reservations.ReferenceNumber AND CX.GuestNumber ="
            " Reservations.GuestNumber AND CX.LogNumberDelete IS NULL) AS RoomKey,");
    else
        s << QStringLiteral(" CASE WHEN COALESCE(Reservations.RoomKey, 0) <> 0 THEN 1 ELSE 0 END AS RoomKey,");
    s << QStringLiteral(" Rooms.CleanStatus, Rooms.Name AS RoomName, Rooms.Description AS RoomDescription,"
                        " RT2.Text AS AllocatedType, RoomTypes.Text AS BookedType,");
    const QString status = QStringLiteral(
        "CASE WHEN Reservations.GuestNumber = 0 AND ReservationRoomline.LINENUMBER IS NOT NULL AND"
        " ReservationRoomline.StatusRL IS NOT NULL THEN CASE WHEN Reservations.Status < 5 THEN"
        " ReservationRoomline.StatusRL ELSE Reservations.Status END ELSE COALESCE(Reservations.Status, 0) END");
    s << QLatin1Char(' ') + status + QStringLiteral(" AS Status,");
    // GuestIsSmoker is moved up by one to leave room for the unknown case: NULL becomes 0, a
    // stored 0 becomes 1 and a stored 1 becomes 2.
    s << QStringLiteral(" ReservationGroup.Code AS ResGroupCode, RA1.LASTNAME AS LastName, RA1.FIRSTNAME AS FirstName,"
                        " Reservations.GroupName AS ResGroupName, COALESCE(")
             + lineOrOwn(QStringLiteral("FK_ReservationGroup"))
             + QStringLiteral(", 0) AS ReservationGroupID, CASE WHEN Reservations.GuestIsSmoker IS NULL THEN 0 ELSE"
                              " Reservations.GuestIsSmoker + 1 END AS GuestIsSmoker,");
    // RN2 and RN3 are joined under this same flag further down. RN1 is joined in both cases, so
    // Note exists either way.
    if (allNotes)
        s << QStringLiteral(" RN1.Text AS Note1, RN2.Text AS Note2, RN3.Text AS Note3,"
                            " FullNote(RN1.Text, RN2.Text, RN3.Text) AS Note,");
    else
        s << QStringLiteral(" RN1.Text AS Note,");
    s << QStringLiteral(" RN1.Text AS FieldNote, Ware.WareName AS METHODOFPAYMENT,");
    // The subselect looks only at enabled cards of type 2, so the column is 1 when the guest's
    // customer has one that is not deleted, and NULL otherwise. It exists only if both settings
    // are on.
    if (setting(hsBonusSystemEnabled) && setting(hsUseBonusCardSystem))
        s << QStringLiteral(" (SELECT MIN(CT.Enabled) FROM CustomerCardXTab CC INNER JOIN Card CD ON CD.PK_Card ="
                            " CC.FK_Card INNER JOIN CardTypeXTab CTX ON CTX.FK_Card = CD.PK_Card INNER JOIN CardType CT"
                            " ON CT.PK_CardType = CTX.FK_CardType WHERE CC.CustomerNumber = RA1.LINK AND"
                            " CC.LogNumberDelete IS NULL AND CT.Type = 2 AND CT.Enabled = 1) AS BonusCard,");
    // SpecTotalPrice is present in all three cases but means different things: the reservation's
    // price, the sum of its folio balances, or a fixed 0. That 0 says that no balance was asked
    // for, not that the bill is settled.
    if (setting(hsVendrixDisabled))
        s << QStringLiteral(" Reservations.TotalPrice AS SpecTotalPrice,");
    else if (P.IncludeBalance)
        s << QStringLiteral(" (SELECT ")
                 + State()->Dialect().MoneySumSQL(QStringLiteral("GetFolioBalance(F.FolioNumber)"))
                 + QStringLiteral(" FROM Folios F WHERE F.ReferenceNumber = Reservations.ReferenceNumber"
                                  " AND F.GuestNumber = Reservations.GuestNumber) AS SpecTotalPrice,");
    else
        s << QStringLiteral(" 0 AS SpecTotalPrice,");
    s << QStringLiteral(" Reservations.ReferenceNumber, Reservations.GuestNumber, ReservationMain.ReservationType,");
    s << QLatin1Char(' ') + specPax(QStringLiteral("Adults")) + QLatin1Char(' ') + specPax(QStringLiteral("Children1"))
             + QLatin1Char(' ') + specPax(QStringLiteral("Children2"));
    // PAX is the room line's count as stored. Unlike the Spec columns it is neither multiplied by
    // the number of rooms nor replaced by the person's own numbers.
    s << QStringLiteral(" COALESCE(ReservationRoomline.Adults, 0) + COALESCE(ReservationRoomline.Children1, 0)"
                        " + COALESCE(ReservationRoomline.Children2, 0) AS PAX, ReservationRoomline.KeyPinCode,"
                        " Reservations.AltResNo,");
    s << QLatin1Char(' ') + DateTimeSQL(stay(QStringLiteral("DepartureDate")), QStringLiteral("NULL"))
             + QStringLiteral(" AS DepartureDate, ") + stay(QStringLiteral("DepartureTime"))
             + QStringLiteral(" AS DepartureTime, RA1.COUNTRYCODE AS CountryCode,"
                              " ReservationRoomline.RoomNumber AS SpecRoomNumberID,"
                              " ReservationRoomline.BookedTypeNumber AS SpecBookedTypeNumber,");
    // Only the row with the lowest guest number on a line shows its rooms, so that adding up the
    // column does not count a shared line again: three guests on a line of 2 rooms give 2, 0 and
    // 0. The inner WHERE is applied before the numbering, so a row it filters out does not take
    // the first place.
    s << QStringLiteral(" CASE WHEN ROW_NUMBER() OVER (PARTITION BY ReservationRoomline.LINENUMBER ORDER BY"
                        " ReservationRoomline.LINENUMBER, Reservations.GuestNumber) > 1 THEN 0 ELSE ")
             + firstRooms + QStringLiteral(" END AS SpecNumberOfRooms,");
    // NoOfDays is worked out from the same dates that are shown, including the fallback for a head
    // whose line has none. Arrival and departure on one day give 0.
    s << QLatin1Char(' ') + DateTimeSQL(stay(QStringLiteral("ArrivalDate")), QStringLiteral("NULL"))
             + QStringLiteral(" AS ArrivalDate, ") + stay(QStringLiteral("ArrivalTime"))
             + QStringLiteral(" AS ArrivalTime, ")
             + DaysBetween(State()->Dialect(), stay(QStringLiteral("ArrivalDate")),
                           stay(QStringLiteral("DepartureDate")))
             + QStringLiteral(" AS NoOfDays,");
    s << QLatin1Char(' ')
             + defaultTime(QStringLiteral("TimeOfArrivalForRes"), QStringLiteral("ArrivalTime"),
                           QStringLiteral("DefaultArrivalTime"))
             + QLatin1Char(' ')
             + defaultTime(QStringLiteral("TimeOfDepartureForRes"), QStringLiteral("DepartureTime"),
                           QStringLiteral("DefaultDepartureTime"));
    s << QStringLiteral(" CASE WHEN Reservations.GuestNumber = 0 THEN ")
             + product(QStringLiteral("ReservationRoomline")) + QStringLiteral(" ELSE ")
             + product(QStringLiteral("Reservations")) + QStringLiteral(" END AS Product, sb.Name AS SplitBillName,");
    // BedAndBreakfast is a set of bits: 1 for breakfast, 2 for lunch and 4 for dinner. A value of
    // 5 therefore shows breakfast and dinner, and NULL shows none.
    if (P.ShowBedAndBreakFast)
        s << QStringLiteral(" CASE WHEN (COALESCE(Reservations.BedAndBreakfast, 0) & 1) <> 0 THEN 1 ELSE 0 END AS"
                            " Breakfast, CASE WHEN (COALESCE(Reservations.BedAndBreakfast, 0) & 2) <> 0 THEN 1 ELSE 0"
                            " END AS Lunch, CASE WHEN (COALESCE(Reservations.BedAndBreakfast, 0) & 4) <> 0 THEN 1"
                            " ELSE 0 END AS Dinner,");
    // RRX links this reservation to its course, so the product and the name are read from the
    // course's reservation. LIMIT 1 keeps each subselect to one value; for the product it is the
    // first by ScreenLine.
    if (course)
        s << QStringLiteral(
            " (SELECT CP.ProductName FROM ReservationConferenceLine CCL INNER JOIN Products CP ON CP.ProductNumber ="
            " CCL.ProductNumber INNER JOIN ConferenceRoomTypes CCT ON CCT.ConferenceRoomTypeNumber ="
            " CCL.BookedConferenceRoomTypeNumber WHERE CCL.ReferenceNumber = RRX.FK_ReferenceNumber AND"
            " CCL.ProductNumber > 0 AND CCT.ResourceType = 16 ORDER BY CCL.ScreenLine LIMIT 1) AS Course,"
            " (SELECT CA.LASTNAME FROM ReservationAddressXTab CAX INNER JOIN ReservationAddress CA ON CA.AddressNumber"
            " = CAX.ADDRESSNUMBER WHERE CAX.REFERENCENUMBER = RRX.FK_ReferenceNumber AND CAX.GUESTNUMBER = 0 AND"
            " CAX.AddressTypeNumber = 1 LIMIT 1) AS CourseArrName,");
    // GroupName is the name on the head's own address, guest 0, and so is the same for all rows of
    // a reservation. The hotel is that of the allocated room's type if there is a room, otherwise
    // that of the booked type.
    s << QStringLiteral(
             " Allotments.Name AS Allotment, RA1.EMAIL AS GuestEmail, RA2.LASTNAME AS CompanyName, RA3.LASTNAME AS"
             " AgencyName, RA4.LASTNAME AS AgentName, GuestTypes.Text AS GuestType, ReservationRoomline.LINENUMBER, ")
             + links
             + QStringLiteral(
                 " AS LinkedRes, PointOfSales.Text AS POINTOFSALE, Segments.Text AS MARKETSEGMENT,"
                 " ReservationRoomline.TotalPrice AS RoomLinePrice, 0 AS DepositumDiff, 0 AS DepositumDiffSub,"
                 " (SELECT HA.LASTNAME FROM ReservationAddressXTab HAX INNER JOIN ReservationAddress HA ON"
                 " HA.AddressNumber = HAX.ADDRESSNUMBER WHERE HAX.REFERENCENUMBER = Reservations.ReferenceNumber AND"
                 " HAX.GUESTNUMBER = 0 AND HAX.AddressTypeNumber = 1 LIMIT 1) AS GroupName,"
                 " RA1.LINK AS GuestCustomerNumber, RA2.LINK AS CompanyCustomerNumber, RA3.LINK AS"
                 " AgencyCustomerNumber, RA4.LINK AS AgentCustomerNumber,"
                 " COALESCE(RT2.HotelNumber, RoomTypes.HotelNumber) AS HotelNumber, RA1.ADDRESS1 AS GuestAddress1,"
                 " RA1.CITY AS GuestCity, RA1.CountryNumber AS GuestCountryNumber, Reservations.PassPortNumber,"
                 " RA1.PHONE AS GuestPhone, RA1.Cell AS GuestCellPhone, RA1.ZIPCODE AS GuestZipCode,"
                 " PurposeCodes.Text AS PurposeCodeText,");
    if (projects)
        s << QStringLiteral(" ProjectCodes.Name AS ProjectCodeName,");
    s << QStringLiteral(" HC.LASTNAME AS HotelName, HC.FlagD AS HotelShortName, Reservations.CREDITMAX,");
    if (contactAddress)
        s << QStringLiteral(" C.ADDRESS1,");
    // LastGuestStay is the latest arrival among rows of the same customer with status 6, in
    // another reservation and with a room allocated; it is NULL for a guest without a customer
    // link. MAX works on the text because the year comes first. CreatedBy takes the follow-up with
    // the lowest number. The column num counts the rows that share reservation, guest and line.
    s << QStringLiteral(
        " RA1.ADDRESS2 AS GuestAddress2, RA1.ADDRESS3 AS GuestAddress3, CASE WHEN COALESCE(RA1.LINK, 0) > 0 THEN "
        "(SELECT"
        " MAX(SUBSTR(LS.ArrivalDate, 1, 4) || '-' || SUBSTR(LS.ArrivalDate, 5, 2) || '-' || SUBSTR(LS.ArrivalDate, 7, "
        "2)"
        " || ' 00:00:00') FROM Reservations LS INNER JOIN ReservationAddressXTab LSX ON LSX.REFERENCENUMBER ="
        " LS.ReferenceNumber AND LSX.GUESTNUMBER = LS.GuestNumber AND LSX.AddressTypeNumber = 1 INNER JOIN"
        " ReservationAddress LSA ON LSA.AddressNumber = LSX.ADDRESSNUMBER WHERE LSA.LINK = RA1.LINK AND LS.Status = 6"
        " AND LS.ReferenceNumber <> Reservations.ReferenceNumber AND EXISTS (SELECT 1 FROM ReservationRoomLineXTab LSL"
        " INNER JOIN ReservationRoomline LSR ON LSR.LINENUMBER = LSL.LINENUMBER WHERE LSL.ReferenceNumber ="
        " LS.ReferenceNumber AND LSL.GuestNumber = LS.GuestNumber AND COALESCE(LSR.RoomNumber, 0) > 0)) END AS"
        " LastGuestStay,"
        " (SELECT PU.UserIDCode FROM ReservationFollowUpXTab RFX INNER JOIN FollowUp FU ON FU.FollowUpNumber ="
        " RFX.FollowUpNumber INNER JOIN Personel PU ON PU.UserIDNumber = FU.CreatedBy WHERE RFX.ReferenceNumber ="
        " Reservations.ReferenceNumber AND RFX.GuestNumber = Reservations.GuestNumber AND FU.Type = 5 AND"
        " FU.SubType = 1 ORDER BY FU.FollowUpNumber LIMIT 1) AS CreatedBy,"
        " Reservations.ReservationCreateDate AS CreatedDate,"
        " GetReservationExternalReference(Reservations.ReferenceNumber, Reservations.GuestNumber, 'ReservationCode')"
        " AS ReservationCode,"
        " ROW_NUMBER() OVER (PARTITION BY Reservations.ReferenceNumber, Reservations.GuestNumber,"
        " ReservationRoomline.LINENUMBER ORDER BY Reservations.ReferenceNumber) AS num");

    // The rows and their reservation.
    s << QStringLiteral("FROM Reservations") + hint;
    // The conditions on the reservation row are collected here and end up in the ON clause. As
    // this is an inner join, they remove rows just as a WHERE would.
    QString main = QStringLiteral("INNER JOIN ReservationMain") + hint
                   + QStringLiteral(" ON ReservationMain.REFERENCENUMBER = Reservations.ReferenceNumber AND"
                                    " Reservations.ReferenceNumber > 0");
    // Guest number 0 is the head and thus a real choice, so a negative number stands for "not
    // asked". The guest number is looked at only together with a reservation number.
    if (P.ReferenceNumber >= 0) {
        main += QStringLiteral(" AND Reservations.ReferenceNumber = ")
                + bind(QStringLiteral("pReference"), P.ReferenceNumber);
        if (P.GuestNumber >= 0)
            main += QStringLiteral(" AND Reservations.GuestNumber = ") + bind(QStringLiteral("pGuest"), P.GuestNumber);
    }
    // A first narrowing by the row's own status. The WHERE tests again with the status that is
    // shown, which for a head can be that of the room line.
    if (!P.ReservationStatusSet.IsEmpty()) {
        main += QStringLiteral(" AND (Reservations.Status IN ") + StatusSetToCSV(P.ReservationStatusSet, true);
        if (!P.ReservationStatusSet.Contains(rsInhouse))
            main += QStringLiteral(" OR (Reservations.GuestNumber = 0 AND Reservations.Status = 5)");
        main += QLatin1Char(')');
    }
    // The date tests of persons (on their own row) and of heads (on their line).
    QStringList person, head;
    // Writes the same test twice, for persons on their own row and for heads on the room line,
    // with shared parameters named after AWhat, such as pArrivalFrom and pArrivalTo. With an end
    // date it is a BETWEEN that includes both days; without one ASingle supplies the operator.
    const auto dates = [&](const QString& AWhat, const QString& AColumn, const QDateTime& AFrom, const QDateTime& ATo,
                           const QString& ASingle) {
        const QString from = bind(QStringLiteral("p%1From").arg(AWhat), Day(AFrom));
        if (Set(ATo)) {
            const QString to = bind(QStringLiteral("p%1To").arg(AWhat), Day(ATo));
            person << QStringLiteral("Reservations.%1 BETWEEN %2 AND %3").arg(AColumn, from, to);
            head << QStringLiteral("ReservationRoomline.%1 BETWEEN %2 AND %3").arg(AColumn, from, to);
        } else {
            person << QStringLiteral("Reservations.%1 %2 %3").arg(AColumn, ASingle, from);
            head << QStringLiteral("ReservationRoomline.%1 %2 %3").arg(AColumn, ASingle, from);
        }
    };
    // If only the end is filled in, it serves as the start too: an end of 10 June alone gives
    // BETWEEN 10 June and 10 June, a single day.
    if (Set(P.ArrivalDate) || Set(P.ArrivalDateEnd))
        dates(QStringLiteral("Arrival"), QStringLiteral("ArrivalDate"),
              Set(P.ArrivalDate) ? P.ArrivalDate : P.ArrivalDateEnd, P.ArrivalDateEnd, QStringLiteral("="));
    // dstAll switches the departure test off even if dates are given. dstUntil matters only
    // without an end date; with one the range applies.
    if ((Set(P.DepartureDate) || Set(P.DepartureDateEnd)) && P.DateType != dstAll)
        dates(QStringLiteral("Departure"), QStringLiteral("DepartureDate"),
              Set(P.DepartureDate) ? P.DepartureDate : P.DepartureDateEnd, P.DepartureDateEnd,
              P.DateType == dstUntil ? QStringLiteral("<=") : QStringLiteral("="));
    // A guest must have arrived by the first day and, if an end is given, leave after it. For 10
    // June as both, a stay from 8 to 10 June is left out and one from 8 to 11 June is shown.
    // Without an end the departure is not tested here.
    if (Set(P.InhouseDate)) {
        const QString day = bind(QStringLiteral("pInhouse"), Day(P.InhouseDate));
        person << QStringLiteral("Reservations.ArrivalDate <= %1").arg(day);
        head << QStringLiteral("ReservationRoomline.ArrivalDate <= %1").arg(day);
        if (Set(P.InhouseDateEnd)) {
            const QString end = bind(QStringLiteral("pInhouseEnd"), Day(P.InhouseDateEnd));
            person << QStringLiteral("Reservations.DepartureDate > %1").arg(end);
            head << QStringLiteral("ReservationRoomline.DepartureDate > %1").arg(end);
        }
    }
    // An hour compares as a time: "9:00" of a text comparison would let
    // "10:00" to "23:59" pass.
    for (const QString& test : person)
        main += QStringLiteral(" AND ((Reservations.GuestNumber = 0) OR (%1))").arg(test);
    // A value of 24 or more means no limit. The limit itself is excluded: 9 is bound as '09:00',
    // which lets '08:59' pass and not '09:00'. The test uses the row's own arrival time, for heads
    // as well.
    if (P.ArrivalTime < 24)
        main += QStringLiteral(" AND Reservations.ArrivalTime < %1")
                    .arg(bind(QStringLiteral("pHour"),
                              QStringLiteral("%1:00").arg(P.ArrivalTime, 2, 10, QLatin1Char('0'))));
    s << main;
    // A hall reservation may have no room line; the outer join keeps it, with the room columns
    // NULL, where the inner join would drop it.
    const QString lineJoin = P.IncludeHallReservations ? QStringLiteral("LEFT OUTER JOIN")
                                                       : QStringLiteral("INNER JOIN");
    s << lineJoin + QStringLiteral(" ReservationRoomLineXTab") + hint
             + QStringLiteral(" ON ReservationRoomLineXTab.ReferenceNumber = Reservations.ReferenceNumber AND"
                              " ReservationRoomLineXTab.GuestNumber = Reservations.GuestNumber");
    QString line = lineJoin + QStringLiteral(" ReservationRoomline") + hint
                   + QStringLiteral(" ON ReservationRoomline.LINENUMBER = ReservationRoomLineXTab.LINENUMBER");
    // With the inner join a head whose line fails the date test disappears. With the outer join
    // for halls the head stays and just loses its line, which is why the WHERE tests the dates
    // again in that case.
    for (const QString& test : head)
        line += QStringLiteral(" AND ((Reservations.GuestNumber > 0) OR (%1))").arg(test);
    // A room number that is NULL or 0 both mean that no room has been allocated yet.
    if (P.OnlyNonAllocated)
        line += QStringLiteral(" AND COALESCE(ReservationRoomline.RoomNumber, 0) = 0");
    s << line;
    // A reservation row can have several conference lines and then comes back once for each; the
    // numbering in num reduces them to one.
    if (P.IncludeHallReservations)
        s << QStringLiteral("LEFT OUTER JOIN ReservationConferenceLine") + hint
                 + QStringLiteral(" ON ReservationConferenceLine.ReferenceNumber = Reservations.ReferenceNumber AND"
                                  " ReservationConferenceLine.GuestNo = Reservations.GuestNumber");
    // The addresses: the guest's must exist.
    s << QStringLiteral("INNER JOIN ReservationAddressXTab RAX1 ON RAX1.REFERENCENUMBER = Reservations.ReferenceNumber"
                        " AND RAX1.GUESTNUMBER = Reservations.GuestNumber AND RAX1.AddressTypeNumber = 1"
                        " INNER JOIN ReservationAddress RA1 ON RA1.AddressNumber = RAX1.ADDRESSNUMBER");
    // The number serves as the address type and as the suffix of the aliases: RA2, RA3 and RA4 are
    // the company, agency and agent of the columns above. The joins are outer because a guest may
    // have none of them.
    for (int kind : {2, 3, 4})
        s << QStringLiteral("LEFT OUTER JOIN ReservationAddressXTab RAX%1 ON RAX%1.REFERENCENUMBER ="
                            " Reservations.ReferenceNumber AND RAX%1.GUESTNUMBER = Reservations.GuestNumber AND"
                            " RAX%1.AddressTypeNumber = %1 LEFT OUTER JOIN ReservationAddress RA%1 ON"
                            " RA%1.AddressNumber = RAX%1.ADDRESSNUMBER")
                 .arg(kind);
    // Reads the contact person from RA2 and so must come after the loop that joins it. Without a
    // company address, C.ADDRESS1 is NULL.
    if (contactAddress)
        s << QStringLiteral("LEFT OUTER JOIN Customer C ON C.CustomerNumber = RA2.ContactpersonCustomerNumber");
    // The page number and the hotel are tested in the ON clause, so a missing note leaves its text
    // NULL instead of dropping the row. With notes per hotel the join refers to HC, so the HC join
    // has to come before it.
    const auto note = [&](int APage) {
        const QString alias = QStringLiteral("RN%1").arg(APage);
        return QStringLiteral("LEFT OUTER JOIN ReservationNotes %1 ON %1.ReferenceNumber = Reservations.ReferenceNumber"
                              " AND %1.GuestNumber = Reservations.GuestNumber AND %1.NotePage = %2")
                   .arg(alias)
                   .arg(APage)
               + (notesPerHotel ? QStringLiteral(" AND %1.FK_HotelCustomerNumber = HC.CustomerNumber").arg(alias)
                                : QString());
    };
    // The order matters, since a join can refer only to tables before it: the allocated room leads
    // to its type RT2, and RT2 or the booked type leads to the hotel HC.
    s << QStringLiteral(
        "LEFT OUTER JOIN RoomTypes ON RoomTypes.RoomTypeNumber = ReservationRoomline.BookedTypeNumber"
        " LEFT OUTER JOIN Rooms ON Rooms.RoomNumber = ReservationRoomline.RoomNumber"
        " LEFT OUTER JOIN RoomTypes RT2 ON RT2.RoomTypeNumber = Rooms.RoomTypeNumber"
        " LEFT OUTER JOIN Customer HC ON HC.CustomerTypeNumber = 7 AND HC.HotelNumber = COALESCE(RT2.HotelNumber,"
        " RoomTypes.HotelNumber)");
    s << note(1);
    s << QStringLiteral("LEFT OUTER JOIN PurposeCodes ON PurposeCodes.PurposeCodeNumber = Reservations.PURPOSECODE");
    if (projects)
        s << QStringLiteral("LEFT OUTER JOIN ProjectCodes ON ProjectCodes.Number = ReservationMain.FK_ProjectCode");
    s << QStringLiteral("LEFT OUTER JOIN Allotments ON Allotments.AllotmentNumber = ReservationMain.AllotmentNumber"
                        " LEFT OUTER JOIN GuestTypes ON GuestTypes.TypeNumber = Reservations.GUESTTYPE"
                        " LEFT OUTER JOIN PointOfSales ON PointOfSales.Number = Reservations.POINTOFSALE"
                        " LEFT OUTER JOIN Segments ON Segments.Number = Reservations.MARKETSEGMENT"
                        " LEFT OUTER JOIN Ware ON Ware.WareNumber = Reservations.METHODOFPAYMENT");
    // Pages 2 and 3 are joined only when their columns were selected under the same flag.
    if (allNotes)
        s << note(2) << note(3);
    s << QStringLiteral("LEFT OUTER JOIN ReservationGroup ON ReservationGroup.ID = COALESCE(")
             + lineOrOwn(QStringLiteral("FK_ReservationGroup")) + QStringLiteral(", 0)");
    // The product number is picked as in the Product column, from the line for a head and from the
    // own row for a person, so the name shown belongs to the row that was tested.
    s << QStringLiteral("LEFT OUTER JOIN Products ON Products.ProductNumber = ")
             + lineOrOwn(QStringLiteral("ProductNumber"));
    s << QStringLiteral("LEFT OUTER JOIN Splitbill sb ON sb.SplitBillNumber = Reservations.SPLITBILL");
    // A stay can have up to four products, each with its own extension row. The aliases are the
    // ones the default time columns test.
    const struct {
        const char* Alias;
        const char* Column;
    } extensions[] = {
        {"PE", "ProductNumber"}, {"PE2", "ProductNumber2"}, {"PE3", "ProductNumber3"}, {"PE4", "ProductNumber4"}};
    for (const auto& e : extensions)
        s << QStringLiteral("LEFT OUTER JOIN ProductExtended %1 ON %2 = %1.FK_ProductNumber")
                 .arg(QString::fromLatin1(e.Alias), lineOrOwn(QString::fromLatin1(e.Column)));
    // The row is the sub reservation of the link and FK_ReferenceNumber is its course. The outer
    // join keeps reservations that belong to no course.
    if (course)
        s << QStringLiteral("LEFT OUTER JOIN ReservationReservationXtab RRX ON RRX.FK_ReferenceNumberSub ="
                            " Reservations.ReferenceNumber");

    QStringList w{QStringLiteral("WHERE 1 = 1")};
    // Repeats the day on the reservation's own row, as the line's ON clause cannot remove rows
    // here. If both dates are filled in, the arrival decides. COALESCE lets rows without a
    // conference line, or without a table status, pass as 0.
    if (P.IncludeHallReservations) {
        if (Set(P.ArrivalDate))
            w << QStringLiteral("AND Reservations.Status < 5 AND Reservations.ArrivalDate = %1 AND"
                                " COALESCE(ReservationConferenceLine.TableStatus, 0) < 5")
                     .arg(bind(QStringLiteral("pHallArrival"), Day(P.ArrivalDate)));
        else if (Set(P.DepartureDate))
            w << QStringLiteral("AND Reservations.Status = 5 AND Reservations.DepartureDate = %1")
                     .arg(bind(QStringLiteral("pHallDeparture"), Day(P.DepartureDate)));
    }
    // The enum values are written as numbers into the text, so they must agree with those in
    // ResourceTypeNumber. An empty list adds no condition, as there would be nothing to put
    // between the parentheses.
    if (!P.ExcludeResourceTypes.isEmpty()) {
        QStringList ordinals;
        for (TRoomTypeResource resource : P.ExcludeResourceTypes)
            ordinals << QString::number(int(resource));
        w << QStringLiteral(
                 "AND ReservationRoomline.BookedTypeNumber NOT IN (SELECT XT.RoomTypeNumber FROM RoomTypes XT"
                 " WHERE XT.ResourceTypeNumber IN (%1))")
                 .arg(ordinals.join(QStringLiteral(", ")));
    }
    // Takes every stay that touches the shown period, both end days included. For 10 to 12 June a
    // stay from 8 to 10 June and one from 12 to 15 June are shown, and one that begins on 13 June
    // is not. Without an end date the period is the single day ShowDate.
    if (P.FunctionMode == mpfmGroup) {
        const QString from = bind(QStringLiteral("pShow"), Day(P.ShowDate));
        const QString to = bind(QStringLiteral("pShowEnd"), Day(Set(P.ShowDateEnd) ? P.ShowDateEnd : P.ShowDate));
        w << QStringLiteral("AND CASE WHEN Reservations.GuestNumber = 0 THEN ReservationRoomline.DepartureDate ELSE"
                            " Reservations.DepartureDate END >= %1 AND CASE WHEN Reservations.GuestNumber = 0 THEN"
                            " ReservationRoomline.ArrivalDate ELSE Reservations.ArrivalDate END <= %2")
                 .arg(from, to);
    }
    // Adds up the rooms of the whole reservation, not just of this row. The lines are chosen with
    // IN, so a line shared by several guests counts once, and links of rows with a status above 6
    // are ignored. The sum must exceed the number: with 5, six rooms are shown and five are not.
    if (P.MinimumNumberOfRooms > 0)
        w << QStringLiteral("AND (SELECT COALESCE(SUM(MR.NumberOfRooms), 0) FROM ReservationRoomline MR WHERE"
                            " MR.LINENUMBER IN (SELECT MX.LINENUMBER FROM ReservationRoomLineXTab MX INNER JOIN"
                            " Reservations MS ON MS.ReferenceNumber = MX.ReferenceNumber AND MS.GuestNumber ="
                            " MX.GuestNumber WHERE MX.ReferenceNumber = Reservations.ReferenceNumber AND"
                            " MS.Status <= 6)) > %1")
                 .arg(bind(QStringLiteral("pMinimumRooms"), P.MinimumNumberOfRooms));
    // A negative number means all hotels. The hotel is determined as in the HotelNumber column, so
    // a row allocated to a room of another hotel is listed under that one.
    if (P.HotelNumber >= 0)
        w << QStringLiteral("AND COALESCE(RT2.HotelNumber, RoomTypes.HotelNumber) = %1")
                 .arg(bind(QStringLiteral("pHotel"), P.HotelNumber));
    // No status set shows nothing.
    w << (P.ReservationStatusSet.IsEmpty() ? QStringLiteral("AND 1 = 0")
                                           : QStringLiteral("AND ") + status + QStringLiteral(" IN ")
                                                 + StatusSetToCSV(P.ReservationStatusSet, true));
    // Testing HC makes its outer join act as an inner one: rows without a hotel, or with one
    // marked as deleted, drop out. Hall rows can lack a room type and then have no HC, so the test
    // is left out for them.
    if (!P.IncludeHallReservations)
        w << QStringLiteral("AND HC.CustomerTypeNumber = 7 AND COALESCE(HC.MarkAsDeleted, 0) = 0");
    // A course's own reservation is linked to itself and is left out; its attendees stay. The IS
    // NULL test is needed for reservations without a link, because comparing NULL with NULL is not
    // true and would drop them too.
    if (course)
        w << QStringLiteral(
            "AND (RRX.FK_ReferenceNumberSub IS NULL OR RRX.FK_ReferenceNumberSub <> RRX.FK_ReferenceNumber)");
    s << w;
    // Closes the inner select, which is opened by the "SELECT * FROM (SELECT" added first below,
    // and gives it the alias that WHERE and ORDER BY use.
    s << QStringLiteral(") a");
    // The parameters have been bound since the text was begun; a clearing that also dropped them
    // would leave the placeholders without values.
    ClearSQL(false);
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForMultiPurposePlan"), QStringLiteral(" SELECT * FROM (SELECT"));
    for (const QString& text : s)
        SelectSQL().Add(text);
    // A window function cannot be tested in the WHERE of its own select, which is why the inner
    // statement is wrapped and num is tested outside.
    WhereSQL().SetLines({QStringLiteral("WHERE a.num = 1")});
    // Puts the head, guest 0, before the persons of its reservation, and the lines of one row in a
    // fixed order.
    SetOrderBySQL(QStringLiteral("ORDER BY a.ReferenceNumber, a.GuestNumber, a.LINENUMBER"));
}

} // namespace vendrix
