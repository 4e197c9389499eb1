// The letter and report side of TReservationAddressFX: the bill-to address with
// its surroundings for receipts and letters, the course name, the e-mails of
// reservations, the anonymisation report, and the updates that keep addresses in
// step with their customer, run in the caller's unit of work.

#include "customers/ReservationAddressFX.h"

#include "core/NumberList.h"
#include "data/StoredProc.h"
#include "schema/defs/ReservationAddressDef.h"

namespace {

// The address's city, or when blank the city of its zip code in its country.
const QString kCityOverwrite = QStringLiteral(
    "CASE WHEN COALESCE(TRIM(RA.CITY), '') <> '' THEN RA.CITY"
    " ELSE (SELECT Z.CityName FROM ZipCodes Z JOIN Countries ZC ON ZC.CountryNumber = Z.CountryNumber"
    " WHERE COALESCE(TRIM(RA.ZIPCODE), '') <> '' AND Z.ZipCode = RA.ZIPCODE AND ZC.CountryCode = RA.COUNTRYCODE"
    " ORDER BY Z.ZipCodeNumber LIMIT 1) END AS CityOverwrite");

// Begins with a comma because it is appended to a column list, and needs the alias BW, which
// ExtendedJoins() adds when ABestWestern is set.
const QString kBestWesternColumns = QStringLiteral(
    ", BW.BWR_Status, BW.BWR_Tier, BW.BWR_Program, BW.BWR_Points, BW.BWR_CustomerID");

// The rank of an address type when one address must stand for the guest: the
// company first, then agency, corporate company, the guest and the agent.
QString BestGuessRank(const QString& AAlias)
{
    // The lowest rank wins. A guest with addresses of type 1 and type 3 has the ranks 4 and 2, so
    // the one of type 3 is taken. The alias lets the same expression rank the outer row and the
    // rows of a subquery.
    return QStringLiteral("(CASE %1.ADDRESSTYPE WHEN 2 THEN 1 WHEN 3 THEN 2 WHEN 5 THEN 3 WHEN 1 THEN 4 WHEN 4 THEN 5"
                          " ELSE 6 END)")
        .arg(AAlias);
}

// The joins of the extended selects around RA and its link RAX.
QString ExtendedJoins(bool ABestWestern, bool AReservation, bool ACustomerVarious)
{
    // These are LEFT JOINs, so an address without a country, customer or region still gives its
    // row, with NULL in those columns. The statement before them has to define the alias RA.
    QString joins = QStringLiteral(" LEFT JOIN Countries ON Countries.CountryNumber = RA.CountryNumber"
                                   " LEFT JOIN Customer C ON C.CustomerNumber = RA.Link"
                                   " LEFT JOIN Regions ON Regions.ID = RA.FK_RegionID");
    if (ABestWestern)
        joins += QStringLiteral(" LEFT JOIN BestWestern BW ON BW.BWR_ID = RA.FK_BestWestern");
    // Reaches the reservation through RAX, so it may be asked for only where the statement has
    // joined ReservationAddressXTab under that alias.
    if (AReservation)
        joins += QStringLiteral(" LEFT JOIN Reservations R ON R.ReferenceNumber = RAX.ReferenceNumber"
                                " AND R.GuestNumber = RAX.GuestNumber");
    // Builds on the alias C, and so has to follow the join of Customer above.
    if (ACustomerVarious)
        joins += QStringLiteral(" LEFT JOIN CustomerVarious CV ON CV.CustomerNumber = C.CustomerNumber");
    return joins;
}

// The flags must match those given to ExtendedJoins(). ABestWestern also reads two columns of R,
// so the caller has to ask for the reservation join as well, not only for BW.
QString GuestColumns(bool ABestWestern, bool ACustomerVarious)
{
    QString columns = kCityOverwrite
                      + QStringLiteral(", RA.*, Countries.CountryName, Countries.CountryCode AS Country_Code,"
                                       " Countries.ISO_3166_A2");
    if (ABestWestern)
        columns += kBestWesternColumns + QStringLiteral(", R.BWEmail, R.BWEmail3rdParty");
    if (ACustomerVarious)
        columns += QStringLiteral(", CV.*");
    return columns + QStringLiteral(", C.*, Regions.RegionName, Regions.RegionAbbreviation, Countries.Language");
}

// Runs one hand-written statement in the caller's state. It serves the updates whose condition is
// more than a single address number.
void Exec(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.ExecSQL();
}

} // namespace

// ---------------------------------------------------------------- letters and reports

void TReservationAddressFX::SelectCityExtended(int aReferenceNumber, int aGuestNumber, bool ABestGuess,
                                               bool AAddBestWestern, bool AAddCustomerVarious)
{
    ClearSQL(true);
    // AAddBestWestern is passed to ExtendedJoins() twice, because GuestColumns() then needs both
    // BW and R. Without the flag neither is joined.
    QString sql = QStringLiteral("SELECT ") + GuestColumns(AAddBestWestern, AAddCustomerVarious)
                  + QStringLiteral(", RAX.GuestNumber FROM ReservationAddress RA"
                                   " JOIN ReservationAddressXTab RAX ON RAX.AddressNumber = RA.AddressNumber")
                  + ExtendedJoins(AAddBestWestern, AAddBestWestern, AAddCustomerVarious)
                  + QStringLiteral(" WHERE RAX.ReferenceNumber = :pReference AND RAX.GuestNumber = :pGuest");
    // Keeps the addresses whose rank equals the lowest rank among all addresses of the same guest.
    // Two addresses of the winning type both stay, so even a best guess can return more than one
    // row.
    if (ABestGuess)
        sql += QStringLiteral(" AND %1 = (SELECT MIN(%2) FROM ReservationAddress B"
                              " JOIN ReservationAddressXTab BX ON BX.AddressNumber = B.AddressNumber"
                              " WHERE BX.ReferenceNumber = :pReference AND BX.GuestNumber = :pGuest)")
                   .arg(BestGuessRank(QStringLiteral("RA")), BestGuessRank(QStringLiteral("B")));
    SetSelect(QStringLiteral("SelectCityExtended"), sql);
    Params().Set(QStringLiteral("pReference"), aReferenceNumber);
    Params().Set(QStringLiteral("pGuest"), aGuestNumber);
}

void TReservationAddressFX::SelectCityExtended(int aAddressNumber, bool AAddBestWestern)
{
    ClearSQL(true);
    // Starts from the address alone, without RAX, so the reservation cannot be joined; the columns
    // are therefore listed here instead of taken from GuestColumns(), which would refer to R.
    // Attention is the address's own name or else that of its contact person. COALESCE keeps a
    // missing first or last name from turning the whole text into NULL, and TRIM removes the blank
    // left over.
    QString sql = QStringLiteral("SELECT ") + kCityOverwrite
                  + QStringLiteral(", RA.*, CASE WHEN COALESCE(RA.ATTENTIONNAME, '') <> '' THEN RA.ATTENTIONNAME"
                                   " ELSE TRIM(COALESCE(CP.FirstName, '') || ' ' || COALESCE(CP.LastName, '')) END"
                                   " AS Attention, Countries.CountryName, Countries.CountryCode AS Country_Code,"
                                   " Countries.CountryNumber, Countries.ISO_3166_A2")
                  + (AAddBestWestern ? kBestWesternColumns : QString())
                  + QStringLiteral(", C.*, Regions.RegionName, Regions.RegionAbbreviation FROM ReservationAddress RA"
                                   " LEFT JOIN Customer CP ON CP.CustomerNumber = RA.ContactPersonCustomerNumber")
                  + ExtendedJoins(AAddBestWestern, false, false) + QStringLiteral(" WHERE 1 = 1");
    // The condition is optional, which is what the "1 = 1" before it allows. With 0 or a negative
    // number the select covers all addresses.
    if (aAddressNumber > 0) {
        sql += QStringLiteral(" AND RA.AddressNumber = :pAddress");
        Params().Set(QStringLiteral("pAddress"), aAddressNumber);
    }
    SetSelect(QStringLiteral("SelectCityExtended"), sql);
}

// Goes from the room line to its guest and from there to the addresses linked to that guest, so a
// guest with several addresses gives several rows. BW and R are both joined, as GuestColumns(true,
// false) needs them.
void TReservationAddressFX::SelectCityExtendedByRoomLineNumber(int aRoomLineNumber)
{
    ClearSQL(true);
    SetSelect(QStringLiteral("SelectCityExtendedByRoomLineNumber"),
              QStringLiteral("SELECT ") + GuestColumns(true, false)
                  + QStringLiteral(", RAX.* FROM ReservationRoomLineXTab L"
                                   " JOIN ReservationAddressXTab RAX ON RAX.ReferenceNumber = L.ReferenceNumber"
                                   " AND RAX.GuestNumber = L.GuestNumber"
                                   " JOIN ReservationAddress RA ON RA.AddressNumber = RAX.AddressNumber")
                  + ExtendedJoins(true, true, false) + QStringLiteral(" WHERE L.LineNumber = :pLine"));
    Params().Set(QStringLiteral("pLine"), aRoomLineNumber);
}

// Finds the name of the course a reservation belongs to: from the subordinate reservation to the
// one above it, and there to the last name in the address of type 1 of guest 0. The value of
// :REFERENCENUMBER is not set here; the caller supplies it.
void TReservationAddressFX::SelectCourse()
{
    ClearSQL(true);
    // The parameter has no attribute of its own in this table's definition, so one is added,
    // modelled on the country number. The check keeps a second call from adding it twice.
    if (TableDef()->Exist(QStringLiteral("REFERENCENUMBER")) < 0)
        TableDef()->Add(TableDef()->GetItem(TReservationAddressDef::CountryNumber()), QStringLiteral("REFERENCENUMBER"));
    // Matches the alias RA that the select below gives to the table.
    TableDef()->PrefixAllAttr(QStringLiteral("RA"));
    SetSelect(QStringLiteral("SelectCourse"),
              QStringLiteral("SELECT RA.LastName AS CourseName FROM ReservationReservationXtab RR"
                             " JOIN ReservationAddressXTab RAX ON RAX.ReferenceNumber = RR.FK_ReferenceNumber"
                             " AND RAX.GuestNumber = 0 AND RAX.AddressTypeNumber = 1"
                             " JOIN ReservationAddress RA ON RA.AddressNumber = RAX.AddressNumber"
                             " WHERE RR.FK_ReferenceNumberSub = :REFERENCENUMBER"));
    CreateSQL();
}

void TReservationAddressFX::SelectEmails(const QList<QPair<int, int>>& AReservationGuests)
{
    ClearSQL(true);
    // Reservation guests arrive as numbers and become numbers again: no text of a
    // caller reaches the statement.
    QString conditions;
    // Each guest adds one OR term to the "(1=2)" of the statement. The guests 0 and 2 of
    // reservation 500 give two terms, and either may match. An empty list leaves only the false
    // term, so the select returns no rows instead of everybody's e-mail.
    for (const auto& [reference, guest] : AReservationGuests)
        conditions += QStringLiteral(" OR (RAX.ReferenceNumber = %1 AND RAX.GuestNumber = %2)").arg(reference).arg(guest);
    // The address's own e-mail goes first. MIN picks one when the customer has several default
    // addresses, since the subquery may return only a single value. If there is none at all, EMail
    // is NULL, so the reader has to expect that. DISTINCT lists an e-mail shared by several guests
    // once.
    SetSelect(QStringLiteral("SelectEmails"),
              // The customer's e-mail is its default mail address.
              QStringLiteral("SELECT DISTINCT CASE WHEN COALESCE(RA.EMail, '') = '' THEN"
                             " (SELECT MIN(M.MailAddress) FROM MailAddresses M WHERE M.CustomerNumber = RA.Link"
                             " AND COALESCE(M.MailAddressType, 0) = 0) ELSE RA.EMail END"
                             " AS EMail FROM ReservationAddress RA"
                             " JOIN ReservationAddressXTab RAX ON RAX.AddressNumber = RA.AddressNumber"
                             " AND RAX.AddressTypeNumber = 1"
                             " WHERE 1 = 1 AND ((1=2)")
                  + conditions + QStringLiteral(")"));
}

void TReservationAddressFX::SelectForGDPRReport(const QDate& AFromDate, const QDate& AToDate,
                                                const QString& AHotelNumbersCSV, int AMaxRows,
                                                TReportSortMode ASortMode)
{
    ClearSQL(true);
    // An IN list cannot be bound as one parameter, so the numbers go into the statement as text.
    // They have to pass through CheckedNumberList() before that.
    const QString hotels = CheckedNumberList(AHotelNumbersCSV, ClassName(), QStringLiteral("SelectForGDPRReport"), true);
    // Guest 0 shows the bare reservation number, other guests a suffix padded to three digits:
    // reservation 1234 gives "1234", with guest 7 "1234/007" and with guest 45 "1234/045". An
    // address linked to several guests appears once for each of them.
    QString sql = QStringLiteral(
        "SELECT RA.AddressNumber, RA.AnonymizeDate, CASE WHEN RAX.GuestNumber = 0"
        " THEN CAST(RAX.ReferenceNumber AS VARCHAR(12))"
        " ELSE CAST(RAX.ReferenceNumber AS VARCHAR(12)) || '/' || CASE WHEN RAX.GuestNumber < 10 THEN '00'"
        " WHEN RAX.GuestNumber < 100 THEN '0' ELSE '' END || CAST(RAX.GuestNumber AS VARCHAR(6)) END AS ReferenceNumber"
        " FROM ReservationAddress RA JOIN ReservationAddressXTab RAX ON RAX.AddressNumber = RA.AddressNumber");
    // Without hotels the join is left out altogether, so the report covers every hotel.
    if (!hotels.isEmpty())
        sql += QStringLiteral(" JOIN ReservationMain RM ON RM.ReferenceNumber = RAX.ReferenceNumber"
                              " AND RM.HotelNumber IN (%1)")
                   .arg(hotels);
    // Whole days: from the first day's start up to the start of the day after the last.
    sql += QStringLiteral(" WHERE RA.AnonymizeDate >= :pFromDay AND RA.AnonymizeDate < :pAfterToDay");
    // Sorts by the columns of RAX, not by the formatted ReferenceNumber of the result: as text,
    // "1000" would come before "999". A mode other than these two leaves the order open.
    if (ASortMode == rsmReferenceNumber)
        sql += QStringLiteral(" ORDER BY RAX.ReferenceNumber, RAX.GuestNumber");
    else if (ASortMode == rsmDateStamp)
        sql += QStringLiteral(" ORDER BY RA.AnonymizeDate");
    // 0 or a negative number means no limit; the parameter is set only when the statement contains
    // it.
    if (AMaxRows > 0) {
        sql += QStringLiteral(" LIMIT :pMax");
        Params().Set(QStringLiteral("pMax"), AMaxRows);
    }
    SetSelect(QStringLiteral("SelectForGDPRReport"), sql);
    // Both bounds are converted with the attribute of the column they are compared with.
    const TAttribute& column = TableDef()->GetItem(TReservationAddressDef::AnonymizeDate());
    Params().Set(QStringLiteral("pFromDay"), CreateParamSQL(column, AFromDate.startOfDay()));
    // The end is exclusive. For day 1 to day 3 the bound is the start of day 4, so a time late on
    // day 3 is still included.
    Params().Set(QStringLiteral("pAfterToDay"), CreateParamSQL(column, AToDate.addDays(1).startOfDay()));
}

// The type is checked on the address itself. The inner join of Reservations drops addresses whose
// guest has no reservation row.
void TReservationAddressFX::SelectGuestData(int aReferenceNumber, int aGuestNumber)
{
    ClearSQL(true);
    SetSelect(QStringLiteral("SelectGuestData"),
              QStringLiteral("SELECT RA.* FROM ReservationAddress RA"
                             " JOIN ReservationAddressXTab RAX ON RAX.AddressNumber = RA.AddressNumber"
                             " JOIN Reservations R ON R.ReferenceNumber = RAX.ReferenceNumber"
                             " AND R.GuestNumber = RAX.GuestNumber"
                             " WHERE RA.ADDRESSTYPE = :pAddressType AND RAX.ReferenceNumber = :pReference"
                             " AND RAX.GuestNumber = :pGuest"));
    Params().Set(QStringLiteral("pAddressType"), int(atGuest));
    Params().Set(QStringLiteral("pReference"), aReferenceNumber);
    Params().Set(QStringLiteral("pGuest"), aGuestNumber);
}

// Counts the guests of the name list, which are numbered from 1, and leaves out the head with
// guest number 0. A link that is NULL and a link of -1 both count as no customer.
void TReservationAddressFX::SelectNoCustomerNumberCount(int aReferenceNumber)
{
    ClearSQL(true);
    SetSelect(QStringLiteral("SelectNoCustomerNumberCount"),
              QStringLiteral("SELECT COUNT(*) AS NoCustomerCount FROM ReservationAddressXTab RAX"
                             " JOIN ReservationAddress RA ON RA.AddressNumber = RAX.AddressNumber"
                             " WHERE RAX.ReferenceNumber = :pReference AND RAX.GuestNumber > 0"
                             " AND RAX.AddressTypeNumber = 1 AND COALESCE(RA.LINK, -1) = -1"));
    Params().Set(QStringLiteral("pReference"), aReferenceNumber);
}

void TReservationAddressFX::SelectByCustomerRelInhouseAndFuture()
{
    // Finds the customer's addresses that are still in use. An address tied to a reservation
    // counts while the status is below 6; one without a reservation has a NULL status and counts
    // only if it has an open folio. The joins can repeat an address for each guest or folio, hence
    // the DISTINCT. The parameter :CustomerNumber is left for the caller to set.
    ClearSQL(true);
    // Status 6 is out of house.
    SetSelect(QStringLiteral("SelectByCustomerRelInhouseAndFuture"),
              QStringLiteral("SELECT DISTINCT RA.* FROM ReservationAddress RA"
                             " LEFT JOIN ReservationAddressXTab RAX ON RAX.AddressNumber = RA.AddressNumber"
                             " LEFT JOIN Reservations R1 ON R1.ReferenceNumber = RAX.ReferenceNumber"
                             " AND R1.GuestNumber = RAX.GuestNumber"
                             " LEFT JOIN Folios F1 ON F1.ReservationAddressNumber = RA.AddressNumber"
                             " WHERE RA.LINK = :CustomerNumber"
                             " AND (R1.Status < 6 OR (R1.Status IS NULL AND F1.OpenFolio = 1))"));
}

// ---------------------------------------------------------------- updates

void TReservationAddressFX::DeleteAddressNumber(TDbState* AState, int aAddressNumber)
{
    TReservationAddressFX q(AState);
    q.Properties().SetAddressNumber(aAddressNumber);
    q.Delete();
    q.ExecSQL();
}

void TReservationAddressFX::AlterAddressHidden(TDbState* AState, int aCustomerNumber, bool AValue)
{
    // A flag never set (NULL) counts as off.
    TSqlParams params;
    params.Set(QStringLiteral("pCustomer"), aCustomerNumber);
    // The flag is compared as a number. Hiding a customer's addresses touches those with 0 or
    // NULL, and showing them again touches only those with 1; rows that already have the value are
    // not written.
    params.Set(QStringLiteral("pValue"), AValue ? 1 : 0);
    Exec(AState,
         QStringLiteral("/*TReservationAddressFX.AlterAddressHidden*/UPDATE ReservationAddress SET AddressHidden = :pValue"
                        " WHERE Link = :pCustomer AND COALESCE(AddressHidden, 0) <> :pValue"),
         params);
}

// Only marks addresses, it does not anonymise them. It is limited to guest addresses (type 1) that
// are not anonymised yet; a NULL in AddressAnonymized counts as not yet.
void TReservationAddressFX::UpdateDoAnonymize(TDbState* AState, int aCustomerNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("pCustomer"), aCustomerNumber);
    Exec(AState,
         QStringLiteral("/*TReservationAddressFX.UpdateDoAnonymize*/UPDATE ReservationAddress SET DoAnonymize = 1"
                        " WHERE LINK = :pCustomer AND COALESCE(AddressAnonymized, 0) = 0 AND ADDRESSTYPE = 1"),
         params);
}

namespace {

// One column of one address, written in the caller's state.
template <typename TSet>
void UpdateOne(TDbState* AState, int aAddressNumber, TSet ASet)
{
    // The order matters: the address number set before Edit() names the row, and what ASet changes
    // after it is the new value. ASet runs before this function returns, so the callers' lambdas
    // may capture their arguments by reference.
    TReservationAddressFX q(AState);
    q.Properties().SetAddressNumber(aAddressNumber);
    q.Edit();
    ASet(q.Properties());
    q.ExecSQL();
}

} // namespace

// Unlike UpdateDoAnonymize(), this works on a single address whatever its type, and can also take
// the mark back.
void TReservationAddressFX::UpdateDoAnynomize(TDbState* AState, int aAddressNumber, bool AValue)
{
    UpdateOne(AState, aAddressNumber, [&](TReservationAddressAccess& a) { a.SetDoAnonymize(AValue); });
}

// The result is true whenever the call returns, so it does not tell whether the address exists.
bool TReservationAddressFX::UpdateHouseOwner(TDbState* AState, int aAddressNumber, int AOwnerRoomNumber)
{
    UpdateOne(AState, aAddressNumber, [&](TReservationAddressAccess& a) { a.SetFK_RoomNumber(AOwnerRoomNumber); });
    return true;
}

void TReservationAddressFX::UpdateSendReminder(TDbState* AState, int aAddressNumber, bool AValue)
{
    UpdateOne(AState, aAddressNumber, [&](TReservationAddressAccess& a) { a.SetSendReminder(AValue); });
}

void TReservationAddressFX::SetIsNameAutoGenerated(TDbState* AState, int aAddressNumber, bool AValue)
{
    UpdateOne(AState, aAddressNumber, [&](TReservationAddressAccess& a) { a.SetIsNameAutoGenerated(AValue); });
}

// Replaces a link the address already has. SetGuestLinkByRefGuest() and SetGuestLinks() fill only
// empty ones.
void TReservationAddressFX::SetGuestLink(TDbState* AState, int aAddressNumber, int aCustomerNumber)
{
    UpdateOne(AState, aAddressNumber, [&](TReservationAddressAccess& a) { a.SetLINK(aCustomerNumber); });
}

void TReservationAddressFX::SetGuestLinkByRefGuest(TDbState* AState, int aReferenceNumber, int aGuestNumber,
                                                   int aCustomerNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("pCustomer"), aCustomerNumber);
    params.Set(QStringLiteral("pReference"), aReferenceNumber);
    params.Set(QStringLiteral("pGuest"), aGuestNumber);
    // Only guest addresses whose link is NULL or 0 are changed, so an existing link to another
    // customer survives and a repeated call changes nothing more.
    Exec(AState,
         QStringLiteral("/*TReservationAddressFX.SetGuestLinkByRefGuest*/UPDATE ReservationAddress SET Link = :pCustomer"
                        " WHERE AddressType = 1 AND COALESCE(Link, 0) = 0 AND AddressNumber IN"
                        " (SELECT X.AddressNumber FROM ReservationAddressXTab X WHERE X.ReferenceNumber = :pReference"
                        " AND X.GuestNumber = :pGuest)"),
         params);
}

void TReservationAddressFX::SetGuestLinks(TDbState* AState, int aReferenceNumber, int aCustomerNumber)
{
    // Name-list guests whose address has no e-mail or the head's e-mail are the
    // same person as the head's customer; another e-mail is another person.
    TSqlParams params;
    params.Set(QStringLiteral("pCustomer"), aCustomerNumber);
    params.Set(QStringLiteral("pReference"), aReferenceNumber);
    // With a head e-mail "a" and three unlinked guests having none, "a" and "b", the first two are
    // linked and the third is not. If the head has no e-mail, the comparison with NULL or an empty
    // text matches no filled one, so only guests without an e-mail are linked. Should the head
    // have several guest addresses, the one with the lowest address number decides; without the
    // LIMIT the subquery could return more than one value.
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

// Hands the work to the procedure of the same name, run in the caller's state. The result is true
// whenever the call returns and carries no count of the addresses changed.
bool TReservationAddressFX::ReservationAddressAnonymize(TDbState* AState, int AHotelCustomerNumber, bool AMainHotel)
{
    TExtStoredProc proc(QStringLiteral("ReservationAddressAnonymize"), AState);
    proc.ParamByName(QStringLiteral("AHotelCustomerNumber")).Value = AHotelCustomerNumber;
    proc.ParamByName(QStringLiteral("AMainHotel")).Value = AMainHotel;
    proc.ExecProc();
    return true;
}
