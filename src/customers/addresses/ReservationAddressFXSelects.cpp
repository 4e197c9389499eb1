// The letter and report side of TReservationAddressFX: the bill-to address with
// its surroundings for receipts and letters, the course name, the e-mails of
// reservations, the anonymisation and course reports, and the updates that keep
// addresses in step with their customer, run in the caller's unit of work.
//
// Every statement is one whole text with bound parameters: what varies from call
// to call (a flag, a guest, a list of numbers) is a parameter, so the same text is
// prepared on every engine and no caller's value ever changes it.

#include "customers/addresses/ReservationAddressFX.h"

#include "core/NumberList.h"
#include "data/sets/StoredProc.h"
#include "schema/defs/ReservationAddressDef.h"
#include "settings/HotelSetupTX.h"

#include <limits>

namespace vendrix {

namespace {

// The one path for the plain UPDATE and DELETE statements below. The query is built on the
// caller's state and lives for this call only; nothing here commits, so the change stands or falls
// with the caller's unit of work. It returns nothing, so a statement that matches no row looks the
// same to the caller as one that changed some.
void Exec(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    // The query's whole parameter set is replaced, so AParams must hold a value for each name the
    // statement uses.
    q.CommandParams() = AParams;
    q.ExecSQL();
}

// A list of numbers from outside as the text a statement matches with LIKE:
// ",1,3," ("" for no list); a piece that is no number raises.
QString BoundNumberList(const QString& AList, const QString& AClassName, const QString& AMethod)
{
    // The outer commas make the match exact. The statements test whether the text is LIKE '%,' ||
    // number || ',%': with ",1,13," the number 13 matches and 3 does not, because no ",3," occurs
    // in it. An empty list must stay "" and not become ",,", since the statements switch the
    // restriction off by comparing the text with ''.
    const QString checked = CheckedNumberList(AList, AClassName, AMethod, true);
    return checked.isEmpty() ? QString() : QLatin1Char(',') + checked + QLatin1Char(',');
}

} // namespace

// The course reports' window: arrival on the first day at or after the start
// time, on a day between, or on the last day before the start time. Dates are
// 'yyyymmdd' texts and times 'HH:MM', as the reservations store them; the status
// and type lists arrive as numbers and are bound as one text (",1,3,"; empty for
// no restriction).
void TReservationAddressFX::BindCourseReportWindow(const QString& AMethod, const QDate& AArrivalDate,
                                                   const QDate& ADepartureDate, const QDateTime& AStartTime,
                                                   const QString& AStatusesCSV, const QString& ATypesCSV)
{
    // Both course reports call this after ClearSQL(true) and before they set their statement, so a
    // bad list raises before there is a select to open. The parameter names must stay as the two
    // statements spell them.
    Params().Set(QStringLiteral("pStatuses"), BoundNumberList(AStatusesCSV, ClassName(), AMethod));
    Params().Set(QStringLiteral("pTypes"), BoundNumberList(ATypesCSV, ClassName(), AMethod));
    // Year, month and day in fixed width sort as text in the order of the calendar, so the
    // statements can compare these with = , < and > directly. Another format, such as day first,
    // would break the days between.
    Params().Set(QStringLiteral("pArrival"), AArrivalDate.toString(QStringLiteral("yyyyMMdd")));
    Params().Set(QStringLiteral("pDeparture"), ADepartureDate.toString(QStringLiteral("yyyyMMdd")));
    // Seconds are dropped, so a start of 14:00:30 is bound as "14:00" and an arrival at 14:00
    // still counts. With arrival 20240510, departure 20240512 and start 14:00 the window takes the
    // 10th from 14:00, the whole of the 11th, and the 12th up to 13:59.
    Params().Set(QStringLiteral("pStart"), AStartTime.time().toString(QStringLiteral("HH:mm")));
}

// ---------------------------------------------------------------- letters and reports

// The city fill-in (CityOverwrite): the address's city, or when it is blank the
// city of the first zip code row of the address's zip code in the address's
// country. The loyalty and customer-extra columns are NULL unless asked for.
void TReservationAddressFX::SelectCityExtended(int AReferenceNumber, int AGuestNumber, bool ABestGuess,
                                               bool AAddBestWestern, bool AAddCustomerVarious)
{
    // The guest's links drive the rows: one for each linked address, and none when the guest has
    // no address. Country, customer, region, loyalty record and reservation are outer joins, so an
    // address that lacks them still comes, with NULL in their columns.
    ClearSQL(true);
    // Best guess: only the addresses of the guest's best-ranked type (company,
    // agency, corporate company, guest, agent, any other).
    SetSelect(QStringLiteral(
        "/*TReservationAddressFX.SelectCityExtended*/SELECT"
        " CASE WHEN COALESCE(TRIM(RA.CITY), '') <> '' THEN RA.CITY ELSE (SELECT Z.CityName FROM ZipCodes Z"
        " JOIN Countries ZC ON ZC.CountryNumber = Z.CountryNumber WHERE COALESCE(TRIM(RA.ZIPCODE), '') <> ''"
        " AND Z.ZipCode = RA.ZIPCODE AND ZC.CountryCode = RA.COUNTRYCODE ORDER BY Z.ZipCodeNumber LIMIT 1)"
        " END AS CityOverwrite,"
        " RA.*, Countries.CountryName, Countries.CountryCode AS Country_Code, Countries.ISO_3166_A2,"
        " CASE WHEN CAST(:pBestWestern AS INTEGER) = 1 THEN BW.BWR_Status END AS BWR_Status,"
        " CASE WHEN CAST(:pBestWestern AS INTEGER) = 1 THEN BW.BWR_Tier END AS BWR_Tier,"
        " CASE WHEN CAST(:pBestWestern AS INTEGER) = 1 THEN BW.BWR_Program END AS BWR_Program,"
        " CASE WHEN CAST(:pBestWestern AS INTEGER) = 1 THEN BW.BWR_Points END AS BWR_Points,"
        " CASE WHEN CAST(:pBestWestern AS INTEGER) = 1 THEN BW.BWR_CustomerID END AS BWR_CustomerID,"
        " CASE WHEN CAST(:pBestWestern AS INTEGER) = 1 THEN R.BWEmail END AS BWEmail,"
        " CASE WHEN CAST(:pBestWestern AS INTEGER) = 1 THEN R.BWEmail3rdParty END AS BWEmail3rdParty,"
        " CASE WHEN CAST(:pVarious AS INTEGER) = 1 THEN CV.HostelID END AS HostelID,"
        " CASE WHEN CAST(:pVarious AS INTEGER) = 1 THEN CV.HostelSite END AS HostelSite,"
        " C.*, Regions.RegionName, Regions.RegionAbbreviation, Countries.Language, RAX.GuestNumber"
        " FROM ReservationAddress RA JOIN ReservationAddressXTab RAX ON RAX.AddressNumber = RA.AddressNumber"
        " LEFT JOIN Countries ON Countries.CountryNumber = RA.CountryNumber"
        " LEFT JOIN Customer C ON C.CustomerNumber = RA.Link"
        " LEFT JOIN Regions ON Regions.ID = RA.FK_RegionID"
        " LEFT JOIN BestWestern BW ON BW.BWR_ID = RA.FK_BestWestern"
        " LEFT JOIN Reservations R ON R.ReferenceNumber = RAX.ReferenceNumber AND R.GuestNumber = RAX.GuestNumber"
        " LEFT JOIN CustomerVarious CV ON CV.CustomerNumber = C.CustomerNumber"
        " WHERE RAX.ReferenceNumber = :pReference AND RAX.GuestNumber = :pGuest"
        " AND (CAST(:pBestGuess AS INTEGER) = 0"
        " OR (CASE RA.ADDRESSTYPE WHEN 2 THEN 1 WHEN 3 THEN 2 WHEN 5 THEN 3 WHEN 1 THEN 4 WHEN 4 THEN 5 ELSE 6 END)"
        " = (SELECT MIN(CASE B.ADDRESSTYPE WHEN 2 THEN 1 WHEN 3 THEN 2 WHEN 5 THEN 3 WHEN 1 THEN 4 WHEN 4 THEN 5"
        " ELSE 6 END) FROM ReservationAddress B JOIN ReservationAddressXTab BX ON BX.AddressNumber = B.AddressNumber"
        " WHERE BX.ReferenceNumber = :pReference AND BX.GuestNumber = :pGuest))"));
    // Reference and guest are each used twice, for the rows themselves and for the subquery that
    // finds the best rank, so an address is measured only against the same guest's other
    // addresses. A guest with addresses of type 1 (rank 4) and type 3 (rank 2) has a minimum of 2
    // and keeps just type 3; two addresses of type 3 would both be kept.
    Params().Set(QStringLiteral("pReference"), AReferenceNumber);
    Params().Set(QStringLiteral("pGuest"), AGuestNumber);
    // With 0 the rank condition is true for every row and the guest's addresses of all types come
    // back.
    Params().Set(QStringLiteral("pBestGuess"), ABestGuess ? 1 : 0);
    // The flag empties the loyalty columns but does not remove them, so code that reads the result
    // finds the same column names whichever way it asks.
    Params().Set(QStringLiteral("pBestWestern"), AAddBestWestern ? 1 : 0);
    // The customer-extra row is joined through the linked customer, so HostelID and HostelSite are
    // also NULL for an address without one, even when they are asked for.
    Params().Set(QStringLiteral("pVarious"), AAddCustomerVarious ? 1 : 0);
}

// Reads the address directly, without the guest link or the reservation. An address that no guest
// links is therefore found too, and the columns the other variants take from those tables (the
// link's guest number, BWEmail, BWEmail3rdParty) are not selected here. In exchange it joins the
// contact person for Attention.
void TReservationAddressFX::SelectCityExtended(int AAddressNumber, bool AAddBestWestern)
{
    ClearSQL(true);
    // Attention: the address's own, else the contact person's name.
    SetSelect(QStringLiteral(
        "/*TReservationAddressFX.SelectCityExtended*/SELECT"
        " CASE WHEN COALESCE(TRIM(RA.CITY), '') <> '' THEN RA.CITY ELSE (SELECT Z.CityName FROM ZipCodes Z"
        " JOIN Countries ZC ON ZC.CountryNumber = Z.CountryNumber WHERE COALESCE(TRIM(RA.ZIPCODE), '') <> ''"
        " AND Z.ZipCode = RA.ZIPCODE AND ZC.CountryCode = RA.COUNTRYCODE ORDER BY Z.ZipCodeNumber LIMIT 1)"
        " END AS CityOverwrite,"
        " RA.*, CASE WHEN COALESCE(RA.ATTENTIONNAME, '') <> '' THEN RA.ATTENTIONNAME"
        " ELSE TRIM(COALESCE(CP.FirstName, '') || ' ' || COALESCE(CP.LastName, '')) END AS Attention,"
        " Countries.CountryName, Countries.CountryCode AS Country_Code, Countries.CountryNumber,"
        " Countries.ISO_3166_A2,"
        " CASE WHEN CAST(:pBestWestern AS INTEGER) = 1 THEN BW.BWR_Status END AS BWR_Status,"
        " CASE WHEN CAST(:pBestWestern AS INTEGER) = 1 THEN BW.BWR_Tier END AS BWR_Tier,"
        " CASE WHEN CAST(:pBestWestern AS INTEGER) = 1 THEN BW.BWR_Program END AS BWR_Program,"
        " CASE WHEN CAST(:pBestWestern AS INTEGER) = 1 THEN BW.BWR_Points END AS BWR_Points,"
        " CASE WHEN CAST(:pBestWestern AS INTEGER) = 1 THEN BW.BWR_CustomerID END AS BWR_CustomerID,"
        " C.*, Regions.RegionName, Regions.RegionAbbreviation FROM ReservationAddress RA"
        " LEFT JOIN Customer CP ON CP.CustomerNumber = RA.ContactPersonCustomerNumber"
        " LEFT JOIN Countries ON Countries.CountryNumber = RA.CountryNumber"
        " LEFT JOIN Customer C ON C.CustomerNumber = RA.Link"
        " LEFT JOIN Regions ON Regions.ID = RA.FK_RegionID"
        " LEFT JOIN BestWestern BW ON BW.BWR_ID = RA.FK_BestWestern"
        " WHERE RA.AddressNumber BETWEEN :pFirstAddress AND :pLastAddress"));
    // No address number: every address. One range either way, so the key serves both.
    const bool one = AAddressNumber > 0;
    // Address 42 gives BETWEEN 42 AND 42. Zero or a negative number opens the range to both ends
    // of int and so reads the whole table; a caller that means one address must make sure it has a
    // number above 0.
    Params().Set(QStringLiteral("pFirstAddress"), one ? AAddressNumber : std::numeric_limits<int>::min());
    Params().Set(QStringLiteral("pLastAddress"), one ? AAddressNumber : std::numeric_limits<int>::max());
    Params().Set(QStringLiteral("pBestWestern"), AAddBestWestern ? 1 : 0);
}

// Starts from the guests on the room line and returns every linked address of each of them,
// whatever its type, so one line can give many rows. A guest on the line without an address gives
// none. The loyalty columns are filled without a flag here.
void TReservationAddressFX::SelectCityExtendedByRoomLineNumber(int ARoomLineNumber)
{
    ClearSQL(true);
    SetSelect(QStringLiteral(
        "/*TReservationAddressFX.SelectCityExtendedByRoomLineNumber*/SELECT"
        " CASE WHEN COALESCE(TRIM(RA.CITY), '') <> '' THEN RA.CITY ELSE (SELECT Z.CityName FROM ZipCodes Z"
        " JOIN Countries ZC ON ZC.CountryNumber = Z.CountryNumber WHERE COALESCE(TRIM(RA.ZIPCODE), '') <> ''"
        " AND Z.ZipCode = RA.ZIPCODE AND ZC.CountryCode = RA.COUNTRYCODE ORDER BY Z.ZipCodeNumber LIMIT 1)"
        " END AS CityOverwrite,"
        " RA.*, Countries.CountryName, Countries.CountryCode AS Country_Code, Countries.ISO_3166_A2,"
        " BW.BWR_Status, BW.BWR_Tier, BW.BWR_Program, BW.BWR_Points, BW.BWR_CustomerID, R.BWEmail, R.BWEmail3rdParty,"
        " C.*, Regions.RegionName, Regions.RegionAbbreviation, Countries.Language, RAX.*"
        " FROM ReservationRoomLineXTab L JOIN ReservationAddressXTab RAX ON RAX.ReferenceNumber = L.ReferenceNumber"
        " AND RAX.GuestNumber = L.GuestNumber JOIN ReservationAddress RA ON RA.AddressNumber = RAX.AddressNumber"
        " LEFT JOIN Countries ON Countries.CountryNumber = RA.CountryNumber"
        " LEFT JOIN Customer C ON C.CustomerNumber = RA.Link"
        " LEFT JOIN Regions ON Regions.ID = RA.FK_RegionID"
        " LEFT JOIN BestWestern BW ON BW.BWR_ID = RA.FK_BestWestern"
        " LEFT JOIN Reservations R ON R.ReferenceNumber = RAX.ReferenceNumber AND R.GuestNumber = RAX.GuestNumber"
        " WHERE L.LineNumber = :pLine"));
    Params().Set(QStringLiteral("pLine"), ARoomLineNumber);
}

// Goes from the sub-reservation up to its main reservations and takes the last name on the head's
// type 1 address (guest 0) as the course name. A sub-reservation under two main reservations can
// give two rows.
void TReservationAddressFX::SelectCourse()
{
    ClearSQL(true);
    // The statement's parameter is called REFERENCENUMBER, so the table definition gets an
    // attribute of that name, built on the one for the country number. Exist is negative when the
    // name is missing; the test keeps a second call on the same object from adding it again.
    if (TableDef()->Exist(QStringLiteral("REFERENCENUMBER")) < 0)
        TableDef()->Add(TableDef()->GetItem(TReservationAddressDef::CountryNumber()), QStringLiteral("REFERENCENUMBER"));
    // The prefix has to be the alias that the statement below gives to ReservationAddress.
    TableDef()->PrefixAllAttr(QStringLiteral("RA"));
    SetSelect(QStringLiteral("/*TReservationAddressFX.SelectCourse*/SELECT RA.LastName AS CourseName"
                             " FROM ReservationReservationXtab RR"
                             " JOIN ReservationAddressXTab RAX ON RAX.ReferenceNumber = RR.FK_ReferenceNumber"
                             " AND RAX.GuestNumber = 0 AND RAX.AddressTypeNumber = 1"
                             " JOIN ReservationAddress RA ON RA.AddressNumber = RAX.AddressNumber"
                             " WHERE RR.FK_ReferenceNumberSub = :REFERENCENUMBER"));
    // No value is bound in this method: the caller sets :REFERENCENUMBER before it opens the
    // query.
    CreateSQL();
}

// An address's own e-mail wins; only a blank one falls back to the linked customer's default mail
// address, the lowest in text order when there are several. Guests with neither still count as a
// result: DISTINCT folds them into one row whose EMail is NULL, which the reader has to skip.
void TReservationAddressFX::SelectEmails(const QList<QPair<int, int>>& AReservationGuests)
{
    ClearSQL(true);
    // The reservation guests travel as one bound text ",<reference>/<guest>,...",
    // written here from numbers; the reference range lets the link's key narrow
    // the rows first.
    QString pairs;
    // The bounds start the wrong way round on purpose. With an empty list they stay so, the
    // BETWEEN runs from the largest int to the smallest, and the select returns no row.
    int first = std::numeric_limits<int>::max();
    int last = std::numeric_limits<int>::min();
    for (const auto& [reference, guest] : AReservationGuests) {
        // Guests 2 and 3 of reservation 1001 give ",1001/2,1001/3". The slash and the commas fix
        // both ends of a pair, so the search for ",1001/2," does not hit guest 21 or reservation
        // 11001.
        pairs += QStringLiteral(",%1/%2").arg(reference).arg(guest);
        // The range only narrows and does not decide. For reservations 1001 and 1050 it also lets
        // 1002 to 1049 through, and the comparison with the pair text then drops them.
        first = std::min(first, reference);
        last = std::max(last, reference);
    }
    // The customer's e-mail is its default mail address.
    SetSelect(QStringLiteral(
        "/*TReservationAddressFX.SelectEmails*/SELECT DISTINCT CASE WHEN COALESCE(RA.EMail, '') = '' THEN"
        " (SELECT MIN(M.MailAddress) FROM MailAddresses M WHERE M.CustomerNumber = RA.Link"
        " AND COALESCE(M.MailAddressType, 0) = 0) ELSE RA.EMail END AS EMail FROM ReservationAddress RA"
        " JOIN ReservationAddressXTab RAX ON RAX.AddressNumber = RA.AddressNumber AND RAX.AddressTypeNumber = 1"
        " WHERE RAX.ReferenceNumber BETWEEN :pFirstReference AND :pLastReference"
        " AND CAST(:pGuests AS VARCHAR(8000)) LIKE '%,' || CAST(RAX.ReferenceNumber AS VARCHAR(12)) || '/'"
        " || CAST(RAX.GuestNumber AS VARCHAR(6)) || ',%'"));
    Params().Set(QStringLiteral("pFirstReference"), first);
    Params().Set(QStringLiteral("pLastReference"), last);
    // The last pair needs its closing comma too, because the pattern looks for a comma on both
    // sides; without it the last guest of the list would never match.
    Params().Set(QStringLiteral("pGuests"), pairs + QLatin1Char(','));
}

// One row comes for each guest link, so an address shared by two guests is listed twice and
// AMaxRows counts both. ReferenceNumber is returned as text for display: "1001" for the head,
// "1001/007" for guest 7 and "1001/012" for guest 12. Sorting uses the numbers behind it, not this
// text.
void TReservationAddressFX::SelectForGDPRReport(const QDate& AFromDate, const QDate& AToDate,
                                                const QString& AHotelNumbersCSV, int AMaxRows,
                                                TReportSortMode ASortMode)
{
    ClearSQL(true);
    // An empty list lifts the hotel restriction. With a list, a link whose reservation has no
    // ReservationMain row falls out, because the EXISTS finds nothing to compare.
    const QString hotels = BoundNumberList(AHotelNumbersCSV, ClassName(), QStringLiteral("SelectForGDPRReport"));
    // Whole days: from the first day's start up to the start of the day after the
    // last. Sort 1 is by reference and guest, 2 by the date; no maximum is every row.
    SetSelect(QStringLiteral(
        "/*TReservationAddressFX.SelectForGDPRReport*/SELECT RA.AddressNumber, RA.AnonymizeDate,"
        " CASE WHEN RAX.GuestNumber = 0 THEN CAST(RAX.ReferenceNumber AS VARCHAR(12))"
        " ELSE CAST(RAX.ReferenceNumber AS VARCHAR(12)) || '/' || CASE WHEN RAX.GuestNumber < 10 THEN '00'"
        " WHEN RAX.GuestNumber < 100 THEN '0' ELSE '' END || CAST(RAX.GuestNumber AS VARCHAR(6)) END AS ReferenceNumber"
        " FROM ReservationAddress RA JOIN ReservationAddressXTab RAX ON RAX.AddressNumber = RA.AddressNumber"
        " WHERE RA.AnonymizeDate >= :pFromDay AND RA.AnonymizeDate < :pAfterToDay"
        " AND (COALESCE(CAST(:pHotels AS VARCHAR(8000)), '') = '' OR EXISTS (SELECT 1 FROM ReservationMain RM"
        " WHERE RM.ReferenceNumber = RAX.ReferenceNumber"
        " AND CAST(:pHotels AS VARCHAR(8000)) LIKE '%,' || CAST(RM.HotelNumber AS VARCHAR(12)) || ',%'))"
        " ORDER BY CASE WHEN CAST(:pSort AS INTEGER) = 1 THEN RAX.ReferenceNumber END,"
        " CASE WHEN CAST(:pSort AS INTEGER) = 1 THEN RAX.GuestNumber END,"
        " CASE WHEN CAST(:pSort AS INTEGER) = 2 THEN RA.AnonymizeDate END"
        " LIMIT :pMax"));
    // Both bounds are converted against the AnonymizeDate attribute, the column they are compared
    // with.
    const TAttribute& column = TableDef()->GetItem(TReservationAddressDef::AnonymizeDate());
    Params().Set(QStringLiteral("pFromDay"), CreateParamSQL(column, AFromDate.startOfDay()));
    // The upper bound is exclusive. For 1 to 3 May the range runs from 1 May 00:00 to before 4 May
    // 00:00, so a stamp late in the evening of the 3rd is still inside whatever fraction of a
    // second it carries.
    Params().Set(QStringLiteral("pAfterToDay"), CreateParamSQL(column, AToDate.addDays(1).startOfDay()));
    Params().Set(QStringLiteral("pHotels"), hotels);
    // Any other sort mode becomes 0. All three sort keys are then NULL for every row and the order
    // is left to the database, which matters when a maximum cuts the list.
    Params().Set(QStringLiteral("pSort"), ASortMode == rsmReferenceNumber ? 1 : ASortMode == rsmDateStamp ? 2 : 0);
    // LIMIT is a fixed part of the text and needs a number, so zero or a negative maximum is bound
    // as the largest int.
    Params().Set(QStringLiteral("pMax"), AMaxRows > 0 ? AMaxRows : std::numeric_limits<int>::max());
}

// The type is tested on the address itself, not on the link. The inner join to Reservations also
// demands that the guest exists there, so a leftover link without a reservation row gives nothing.
void TReservationAddressFX::SelectGuestData(int AReferenceNumber, int AGuestNumber)
{
    ClearSQL(true);
    SetSelect(QStringLiteral("/*TReservationAddressFX.SelectGuestData*/SELECT RA.* FROM ReservationAddress RA"
                             " JOIN ReservationAddressXTab RAX ON RAX.AddressNumber = RA.AddressNumber"
                             " JOIN Reservations R ON R.ReferenceNumber = RAX.ReferenceNumber"
                             " AND R.GuestNumber = RAX.GuestNumber"
                             " WHERE RA.ADDRESSTYPE = :pAddressType AND RAX.ReferenceNumber = :pReference"
                             " AND RAX.GuestNumber = :pGuest"));
    Params().Set(QStringLiteral("pAddressType"), int(atGuest));
    Params().Set(QStringLiteral("pReference"), AReferenceNumber);
    Params().Set(QStringLiteral("pGuest"), AGuestNumber);
}

// Counts the name-list guests (the head, guest 0, is left out) whose type 1 address has no
// customer. NULL and -1 both stand for none here; any other link, 0 included, is not counted. As a
// plain COUNT it returns exactly one row, with 0 when there is nothing to count.
void TReservationAddressFX::SelectNoCustomerNumberCount(int AReferenceNumber)
{
    ClearSQL(true);
    SetSelect(QStringLiteral("/*TReservationAddressFX.SelectNoCustomerNumberCount*/SELECT COUNT(*) AS NoCustomerCount"
                             " FROM ReservationAddressXTab RAX"
                             " JOIN ReservationAddress RA ON RA.AddressNumber = RAX.AddressNumber"
                             " WHERE RAX.ReferenceNumber = :pReference AND RAX.GuestNumber > 0"
                             " AND RAX.AddressTypeNumber = 1 AND COALESCE(RA.LINK, -1) = -1"));
    Params().Set(QStringLiteral("pReference"), AReferenceNumber);
}

// A meeting guest without an address stays in the list with a NULL name, because address and link
// are outer joins. The type and status lists are stricter: once one is given, a row with no
// reservation data to compare drops out. GuestName is first and last name, or the last name alone
// when the first is blank.
void TReservationAddressFX::SelectInstructorForCourseReport(const QDate& AArrivalDate, const QDate& ADepartureDate,
                                                            const QDateTime& AStartTime, const QString& AStatusesCSV,
                                                            const QString& ATypesCSV, int AReferenceNumber)
{
    ClearSQL(true);
    BindCourseReportWindow(QStringLiteral("SelectInstructorForCourseReport"), AArrivalDate, ADepartureDate,
                           AStartTime, AStatusesCSV, ATypesCSV);
    // A reference above 0 replaces only the date window; the type and status lists still apply to
    // that reservation. Zero or less leaves the window in force.
    Params().Set(QStringLiteral("pReference"), AReferenceNumber);
    // Conference lines of resource type 17 and their meeting guests (not the head).
    SetSelect(QStringLiteral(
        "/*TReservationAddressFX.SelectInstructorForCourseReport*/SELECT CL.ReferenceNumber, M.GuestNumber,"
        " CL.ArrivalDate, CL.ArrivalTime, CL.DepartureDate, CL.DepartureTime, RA.LINK,"
        " CASE WHEN COALESCE(RA.FIRSTNAME, '') <> '' THEN RA.FIRSTNAME || ' ' || COALESCE(RA.LASTNAME, '')"
        " ELSE RA.LASTNAME END AS GuestName"
        " FROM ReservationConferenceLine CL"
        " JOIN ConferenceRoomTypes CRT ON CRT.ConferenceRoomTypeNumber = CL.BookedConferenceRoomTypeNumber"
        " JOIN ReservationMeetingXTab M ON M.ReservationConfLineNumber = CL.ReservationConfLineNumber"
        " LEFT JOIN ReservationAddressXTab RAX ON RAX.ReferenceNumber = M.ReferenceNumber"
        " AND RAX.GuestNumber = M.GuestNumber AND RAX.AddressTypeNumber = 1"
        " LEFT JOIN ReservationAddress RA ON RA.AddressNumber = RAX.AddressNumber"
        " LEFT JOIN ReservationMain RM ON RM.ReferenceNumber = CL.ReferenceNumber"
        " LEFT JOIN Reservations R ON R.ReferenceNumber = M.ReferenceNumber AND R.GuestNumber = M.GuestNumber"
        " WHERE CRT.ResourceType = 17 AND M.GuestNumber > 0"
        " AND (COALESCE(CAST(:pTypes AS VARCHAR(8000)), '') = ''"
        " OR CAST(:pTypes AS VARCHAR(8000)) LIKE '%,' || CAST(RM.ReservationType AS VARCHAR(6)) || ',%')"
        " AND (COALESCE(CAST(:pStatuses AS VARCHAR(8000)), '') = ''"
        " OR CAST(:pStatuses AS VARCHAR(8000)) LIKE '%,' || CAST(R.Status AS VARCHAR(6)) || ',%')"
        " AND ((CAST(:pReference AS INTEGER) > 0 AND CL.ReferenceNumber = :pReference)"
        " OR (CAST(:pReference AS INTEGER) <= 0"
        " AND ((CL.ArrivalDate = :pArrival AND CL.ArrivalTime >= :pStart)"
        " OR (CL.ArrivalDate = :pDeparture AND CL.ArrivalTime < :pStart)"
        " OR (CL.ArrivalDate > :pArrival AND CL.ArrivalDate < :pDeparture))))"));
}

// The rows follow the links between reservations, so a sub-reservation that belongs to two main
// reservations comes once under each. A link from a reservation to itself is left out. Pax treats
// missing counts as 0: 2 adults, NULL and 1 child make 3.
void TReservationAddressFX::SelectSubReservationsForCourseReport(const QDate& AArrivalDate,
                                                                 const QDate& ADepartureDate,
                                                                 const QDateTime& AStartTime,
                                                                 const QString& AStatusesCSV, const QString& ATypesCSV)
{
    ClearSQL(true);
    BindCourseReportWindow(QStringLiteral("SelectSubReservationsForCourseReport"), AArrivalDate, ADepartureDate,
                           AStartTime, AStatusesCSV, ATypesCSV);
    // The hotel test sits in the join conditions of the note pages, not in the WHERE. A
    // sub-reservation without a fitting page therefore keeps its row with NULL in N1, N2 or N3;
    // moved to the WHERE, the test would remove the whole row.
    Params().Set(QStringLiteral("pNotesPerHotel"), THotelSetupTX::SettingBool(hsNotesPerHotel, 0) ? 1 : 0);
    // One row per sub-reservation (its head, guest 0) with the head's note pages
    // 1 to 3; with notes per hotel only the reservation's hotel's pages.
    SetSelect(QStringLiteral(
        "/*TReservationAddressFX.SelectSubReservationsForCourseReport*/SELECT"
        " RR.FK_ReferenceNumber AS MainReferenceNumber, R.ReferenceNumber, RA.COUNTRYCODE,"
        " R.Adults, R.Children1, R.Children2,"
        " COALESCE(R.Adults, 0) + COALESCE(R.Children1, 0) + COALESCE(R.Children2, 0) AS Pax,"
        " CASE WHEN COALESCE(RA.FIRSTNAME, '') <> '' THEN RA.FIRSTNAME || ' ' || COALESCE(RA.LASTNAME, '')"
        " ELSE RA.LASTNAME END AS GuestName, N1.Text AS N1, N2.Text AS N2, N3.Text AS N3"
        " FROM ReservationReservationXtab RR"
        " JOIN Reservations R ON R.ReferenceNumber = RR.FK_ReferenceNumberSub AND R.GuestNumber = 0"
        " LEFT JOIN ReservationMain RM ON RM.ReferenceNumber = R.ReferenceNumber"
        " LEFT JOIN ReservationAddressXTab RAX ON RAX.ReferenceNumber = R.ReferenceNumber"
        " AND RAX.GuestNumber = 0 AND RAX.AddressTypeNumber = 1"
        " LEFT JOIN ReservationAddress RA ON RA.AddressNumber = RAX.AddressNumber"
        " LEFT JOIN ReservationNotes N1 ON N1.ReferenceNumber = R.ReferenceNumber AND N1.GuestNumber = 0"
        " AND N1.NotePage = 1 AND (CAST(:pNotesPerHotel AS INTEGER) = 0 OR N1.FK_HotelCustomerNumber = RM.FkCustomerHotel)"
        " LEFT JOIN ReservationNotes N2 ON N2.ReferenceNumber = R.ReferenceNumber AND N2.GuestNumber = 0"
        " AND N2.NotePage = 2 AND (CAST(:pNotesPerHotel AS INTEGER) = 0 OR N2.FK_HotelCustomerNumber = RM.FkCustomerHotel)"
        " LEFT JOIN ReservationNotes N3 ON N3.ReferenceNumber = R.ReferenceNumber AND N3.GuestNumber = 0"
        " AND N3.NotePage = 3 AND (CAST(:pNotesPerHotel AS INTEGER) = 0 OR N3.FK_HotelCustomerNumber = RM.FkCustomerHotel)"
        " WHERE RR.FK_ReferenceNumber <> RR.FK_ReferenceNumberSub"
        " AND ((R.ArrivalDate = :pArrival AND R.ArrivalTime >= :pStart)"
        " OR (R.ArrivalDate = :pDeparture AND R.ArrivalTime < :pStart)"
        " OR (R.ArrivalDate > :pArrival AND R.ArrivalDate < :pDeparture))"
        " AND (COALESCE(CAST(:pTypes AS VARCHAR(8000)), '') = ''"
        " OR CAST(:pTypes AS VARCHAR(8000)) LIKE '%,' || CAST(RM.ReservationType AS VARCHAR(6)) || ',%')"
        " AND (COALESCE(CAST(:pStatuses AS VARCHAR(8000)), '') = ''"
        " OR CAST(:pStatuses AS VARCHAR(8000)) LIKE '%,' || CAST(R.Status AS VARCHAR(6)) || ',%')"));
}

// An address qualifies through a linked reservation with a status below 6, or, when no reservation
// status is found, through an open folio. An address linked only to a reservation of status 6 is
// not returned, even if its folio is open. DISTINCT is needed because several links or folios of
// one address would repeat it. The caller binds :CustomerNumber.
void TReservationAddressFX::SelectByCustomerRelInhouseAndFuture()
{
    ClearSQL(true);
    // Status 6 is out of house.
    SetSelect(QStringLiteral("/*TReservationAddressFX.SelectByCustomerRelInhouseAndFuture*/SELECT DISTINCT RA.*"
                             " FROM ReservationAddress RA"
                             " LEFT JOIN ReservationAddressXTab RAX ON RAX.AddressNumber = RA.AddressNumber"
                             " LEFT JOIN Reservations R1 ON R1.ReferenceNumber = RAX.ReferenceNumber"
                             " AND R1.GuestNumber = RAX.GuestNumber"
                             " LEFT JOIN Folios F1 ON F1.ReservationAddressNumber = RA.AddressNumber"
                             " WHERE RA.LINK = :CustomerNumber"
                             " AND (R1.Status < 6 OR (R1.Status IS NULL AND F1.OpenFolio = 1))"));
}

// ---------------------------------------------------------------- updates

void TReservationAddressFX::DeleteAddressNumber(TDbState* AState, int AAddressNumber)
{
    // The statement names only the address row itself. Guest links and folios that carry this
    // number are not touched here, so the caller has to deal with them in the same unit of work.
    TSqlParams params;
    params.Set(QStringLiteral("pAddress"), AAddressNumber);
    Exec(AState,
         QStringLiteral("/*TReservationAddressFX.DeleteAddressNumber*/DELETE FROM ReservationAddress"
                        " WHERE AddressNumber = :pAddress"),
         params);
}

// Reaches every address of the customer, whatever its type. Rows that already have the wanted
// value are not written again: switching off leaves both 0 and NULL as they are, while switching
// on changes both to 1.
void TReservationAddressFX::AlterAddressHidden(TDbState* AState, int ACustomerNumber, bool AValue)
{
    // A flag never set (NULL) counts as off.
    TSqlParams params;
    params.Set(QStringLiteral("pCustomer"), ACustomerNumber);
    params.Set(QStringLiteral("pValue"), AValue ? 1 : 0);
    Exec(AState,
         QStringLiteral("/*TReservationAddressFX.AlterAddressHidden*/UPDATE ReservationAddress SET AddressHidden = :pValue"
                        " WHERE Link = :pCustomer AND COALESCE(AddressHidden, 0) <> :pValue"),
         params);
}

// Only raises the mark on the customer's guest addresses (type 1); the personal data stays as it
// is. Addresses that are already anonymised are passed over, so they are not marked a second time.
void TReservationAddressFX::UpdateDoAnonymize(TDbState* AState, int ACustomerNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("pCustomer"), ACustomerNumber);
    Exec(AState,
         QStringLiteral("/*TReservationAddressFX.UpdateDoAnonymize*/UPDATE ReservationAddress SET DoAnonymize = 1"
                        " WHERE LINK = :pCustomer AND COALESCE(AddressAnonymized, 0) = 0 AND ADDRESSTYPE = 1"),
         params);
}

namespace {

// One column of one address, written in the caller's state.
void UpdateOne(TDbState* AState, const QString& ASql, int AAddressNumber, const QVariant& AValue)
{
    // The statement passed in must use exactly :pAddress and :pValue. It writes by address number,
    // so when several guests link to the same address the change shows for all of them.
    TSqlParams params;
    params.Set(QStringLiteral("pAddress"), AAddressNumber);
    params.Set(QStringLiteral("pValue"), AValue);
    Exec(AState, ASql, params);
}

} // namespace

// The counterpart of UpdateDoAnonymize for a single address: it can also take the mark back, and
// it looks neither at the address type nor at whether the address is already anonymised.
void TReservationAddressFX::UpdateDoAnynomize(TDbState* AState, int AAddressNumber, bool AValue)
{
    UpdateOne(AState,
              QStringLiteral("/*TReservationAddressFX.UpdateDoAnynomize*/UPDATE ReservationAddress"
                             " SET DoAnonymize = :pValue WHERE AddressNumber = :pAddress"),
              AAddressNumber, AValue ? 1 : 0);
}

// The room number is stored as given, so 0 is written as 0 and not as NULL.
bool TReservationAddressFX::UpdateHouseOwner(TDbState* AState, int AAddressNumber, int AOwnerRoomNumber)
{
    UpdateOne(AState,
              QStringLiteral("/*TReservationAddressFX.UpdateHouseOwner*/UPDATE ReservationAddress"
                             " SET FK_RoomNumber = :pValue WHERE AddressNumber = :pAddress"),
              AAddressNumber, AOwnerRoomNumber);
    // The result does not depend on the update: it is true even when no address has this number. A
    // failure reaches the caller only as an exception.
    return true;
}

void TReservationAddressFX::UpdateSendReminder(TDbState* AState, int AAddressNumber, bool AValue)
{
    UpdateOne(AState,
              QStringLiteral("/*TReservationAddressFX.UpdateSendReminder*/UPDATE ReservationAddress"
                             " SET SendReminder = :pValue WHERE AddressNumber = :pAddress"),
              AAddressNumber, AValue ? 1 : 0);
}

void TReservationAddressFX::SetIsNameAutoGenerated(TDbState* AState, int AAddressNumber, bool AValue)
{
    UpdateOne(AState,
              QStringLiteral("/*TReservationAddressFX.SetIsNameAutoGenerated*/UPDATE ReservationAddress"
                             " SET IsNameAutoGenerated = :pValue WHERE AddressNumber = :pAddress"),
              AAddressNumber, AValue ? 1 : 0);
}

// Overwrites whatever link the address has, for any address type. The two methods that follow are
// more careful and fill only a guest address whose link is still NULL or 0.
void TReservationAddressFX::SetGuestLink(TDbState* AState, int AAddressNumber, int ACustomerNumber)
{
    UpdateOne(AState,
              QStringLiteral("/*TReservationAddressFX.SetGuestLink*/UPDATE ReservationAddress"
                             " SET LINK = :pValue WHERE AddressNumber = :pAddress"),
              AAddressNumber, ACustomerNumber);
}

// Fills in the customer without replacing one: an address that already has a link keeps it, so a
// repeated call with another customer changes nothing. The type is read from the address, the
// guest from the link table.
void TReservationAddressFX::SetGuestLinkByRefGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                   int ACustomerNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("pCustomer"), ACustomerNumber);
    params.Set(QStringLiteral("pReference"), AReferenceNumber);
    params.Set(QStringLiteral("pGuest"), AGuestNumber);
    Exec(AState,
         QStringLiteral("/*TReservationAddressFX.SetGuestLinkByRefGuest*/UPDATE ReservationAddress SET Link = :pCustomer"
                        " WHERE AddressType = 1 AND COALESCE(Link, 0) = 0 AND AddressNumber IN"
                        " (SELECT X.AddressNumber FROM ReservationAddressXTab X WHERE X.ReferenceNumber = :pReference"
                        " AND X.GuestNumber = :pGuest)"),
         params);
}

// When the head has no e-mail, or no type 1 address at all, the comparison with it is never true
// for a guest who has one, so only guests without an e-mail are linked. If the head has several
// such addresses, the one with the lowest number supplies the e-mail. Links already set are kept,
// as in SetGuestLinkByRefGuest.
void TReservationAddressFX::SetGuestLinks(TDbState* AState, int AReferenceNumber, int ACustomerNumber)
{
    // Name-list guests whose address has no e-mail or the head's e-mail are the
    // same person as the head's customer; another e-mail is another person.
    TSqlParams params;
    params.Set(QStringLiteral("pCustomer"), ACustomerNumber);
    params.Set(QStringLiteral("pReference"), AReferenceNumber);
    Exec(AState,
         QStringLiteral("/*TReservationAddressFX.SetGuestLinks*/UPDATE ReservationAddress SET Link = :pCustomer"
                        " WHERE AddressType = 1 AND COALESCE(Link, 0) = 0 AND AddressNumber IN"
                        " (SELECT X.AddressNumber FROM ReservationAddressXTab X WHERE X.ReferenceNumber = :pReference"
                        " AND X.GuestNumber > 0 AND X.AddressTypeNumber = 1)"
                        " AND (COALESCE(EMail, '') = '' OR EMail = (SELECT H.EMail FROM ReservationAddress H"
                        " JOIN ReservationAddressXTab HX ON HX.AddressNumber = H.AddressNumber"
                        " WHERE HX.ReferenceNumber = :pReference AND HX.GuestNumber = 0 AND H.AddressType = 1"
                        " ORDER BY H.AddressNumber LIMIT 1))"),
         params);
}

// The work is done by the database procedure of the same name, run on the caller's state like the
// updates above.
bool TReservationAddressFX::ReservationAddressAnonymize(TDbState* AState, int AHotelCustomerNumber, bool AMainHotel)
{
    TExtStoredProc proc(QStringLiteral("ReservationAddressAnonymize"), AState);
    // Parameters are found by name, so these texts must match the procedure's declaration in the
    // database; renaming one side alone breaks the call at run time, not when compiling.
    proc.ParamByName(QStringLiteral("AHotelCustomerNumber")).Value = AHotelCustomerNumber;
    proc.ParamByName(QStringLiteral("AMainHotel")).Value = AMainHotel;
    proc.ExecProc();
    // Reached only when the procedure ran without raising. The value says nothing about how many
    // addresses were changed.
    return true;
}

} // namespace vendrix
