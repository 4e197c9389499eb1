// The to-do reports' statements: the general to-do report, the cleaning room
// checks, the wanted deposits of an arrangement, the room-owner changes, the
// cleaning master and detail lists and the log statistics. Dates are bound;
// every list of numbers a caller gives is read as whole numbers and written as
// such, so no text of the caller reaches the statement.

#include "core/StringTokens.h"
#include "customers/followup/FollowUpFX.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "settings/HotelSetupTX.h"

#include <QDateTime>
#include <QStringList>

namespace vendrix {

namespace {

// The type as a plain number, ready to be written into the statement texts with arg().
constexpr int kCleaning = int(futCleaning);

// ACsv's items that are whole numbers, written again; the rest is left out.
QString NumberList(const QString& ACsv)
{
    // Spaces go first, so "12, 13" is read as the two items 12 and 13. Callers have to decide what
    // an empty result means: InList drops its condition and so lets everything through, while the
    // lists that need a room put -1 in its place.
    QString compact = ACsv;
    compact.remove(QLatin1Char(' '));
    return TString::ValidNumberCSV(compact, QLatin1Char(','));
}

// Midnight at the start of the day, in the form the connection's dialect takes as a parameter.
// Whole days are made with it by comparing >= on the first day's start and < on the start of the
// day after the last.
QVariant DayStart(TBaseQuery& AQuery, const QDate& ADay)
{
    return AQuery.State()->Dialect().DateTimeParam(QDateTime(ADay, QTime(0, 0)));
}

// The reports' date condition on AColumn: up to the end of the from day, the
// days from the from date to the to date, or any day. A day is the whole day.
QString DateCondition(TBaseQuery& AQuery, const QString& AColumn, TFollowUpShowState AShowState, const QDate& AFrom,
                      const QDate& ATo)
{
    // Binds just the parameters that the returned text names, so the caller has to clear old ones
    // before and must put the text into the statement. From 3 March to 5 March becomes >= 3 March
    // 00:00 and < 6 March 00:00, which keeps 5 March 23:59. The until mode reads AFrom as its last
    // day and does not use ATo. With no date condition, follow-ups without a date stay in as well.
    TSqlParams& params = AQuery.CommandParams();
    switch (AShowState) {
    case fussUntil:
        params.Set(QStringLiteral("UntilEnd"), DayStart(AQuery, AFrom.addDays(1)));
        return QStringLiteral(" AND %1 < :UntilEnd").arg(AColumn);
    case fussDate:
        params.Set(QStringLiteral("FromDay"), DayStart(AQuery, AFrom));
        params.Set(QStringLiteral("ToEnd"), DayStart(AQuery, ATo.addDays(1)));
        return QStringLiteral(" AND %1 >= :FromDay AND %1 < :ToEnd").arg(AColumn);
    case fussAll:
        break;
    }
    return {};
}

QString DeviationCondition(TYesNo ADeviation)
{
    // A deviation that was never filled in counts as no, hence the COALESCE. The undefined choice
    // adds no condition and lists both kinds.
    switch (ADeviation) {
    case ynYes:
        return QStringLiteral(" AND FollowUp.Deviation = 1");
    case ynNo:
        return QStringLiteral(" AND COALESCE(FollowUp.Deviation, 0) = 0");
    case ynUndefined:
        break;
    }
    return {};
}

// " AND AColumn IN (...)" of the list's numbers; nothing for an empty list.
QString InList(const QString& AColumn, const QString& ANumbers)
{
    // ANumbers goes into the text as it stands, so it has to come from NumberList or from the
    // code's own sets. As the text begins with AND, it can follow a WHERE or the ON part of a
    // join. Behind an inner join's ON it filters the follow-ups; behind a left join's ON it limits
    // just the joined rows.
    return ANumbers.isEmpty() ? QString() : QStringLiteral(" AND %1 IN (%2)").arg(AColumn, ANumbers);
}

// The room links of the follow-up, of the rooms listed (numbers already read)
// when given.
QString RoomLinks(const QString& ANumbers)
{
    // The inner join drops follow-ups without a room link and gives one row for each linked room,
    // so a follow-up on two rooms appears twice unless the statement folds it. The room condition
    // directly follows the ON part and becomes part of it.
    return QStringLiteral(
               " INNER JOIN FollowupRoomsXtab ON FollowupRoomsXtab.FK_FollowupNumber = FollowUp.FollowUpNumber")
           + InList(QStringLiteral("FollowupRoomsXtab.FK_RoomNumber"), ANumbers);
}

// The report's order for the mode; none for a mode the report does not order by.
QString OrderBy(TTodoReportSortMode AMode, std::initializer_list<std::pair<TTodoReportSortMode, const char*>> AColumns)
{
    // The column texts are the callers' own literals, so nothing typed by a user gets into the
    // ORDER BY. Where a report uses SELECT DISTINCT, the column has to be in its select list too,
    // as many databases demand this.
    for (const auto& [mode, column] : AColumns)
        if (mode == AMode)
            return QStringLiteral(" ORDER BY ") + QLatin1String(column);
    return {};
}

// The cleaning date condition of the master and detail lists.
QString CleaningDateCondition(TBaseQuery& AQuery, const QDate& ADate, TCleaningDateMode AMode)
{
    // Until and future share one bound, the end of the day, and so split all dated follow-ups
    // without a gap or an overlap. For 10 May the bound is 11 May 00:00: until takes everything
    // before it, 10 May included, and future starts with 11 May. The date mode needs the start of
    // the day as well and returns at once; the two others leave the switch with op set.
    const char* op = nullptr;
    switch (AMode) {
    case cdmDate:
        AQuery.CommandParams().Set(QStringLiteral("DayEnd"), DayStart(AQuery, ADate.addDays(1)));
        AQuery.CommandParams().Set(QStringLiteral("Day"), DayStart(AQuery, ADate));
        return QStringLiteral(" AND FollowUp.Date >= :Day AND FollowUp.Date < :DayEnd");
    case cdmUntil:
        op = "<";
        break;
    case cdmFuture:
        op = ">=";
        break;
    case cdmNone:
        return {};
    }
    AQuery.CommandParams().Set(QStringLiteral("DayEnd"), DayStart(AQuery, ADate.addDays(1)));
    return QStringLiteral(" AND FollowUp.Date %1 :DayEnd").arg(QLatin1String(op));
}

// The guest of the follow-up's reservation link; its first room line is the one
// with the lowest number.
const QString kFirstLine = QStringLiteral(
    " FROM ReservationRoomLineXTab LX INNER JOIN ReservationRoomline L ON L.LINENUMBER = LX.LINENUMBER"
    " WHERE LX.ReferenceNumber = ReservationFollowUpXTab.ReferenceNumber"
    " AND LX.GuestNumber = ReservationFollowUpXTab.GuestNumber");

// ", (note page APage of the guest) AS AName". With notes per hotel the page kept
// for the hotel owning the booked room type of the guest's first room line.
QString NotePageColumn(int APage, const char* AName)
{
    // Stays empty when notes are not kept per hotel; the page is then looked up by guest and page
    // number alone. Otherwise the text begins with a space, because it is put straight behind the
    // page number. When no hotel is found for the guest's line the inner select gives null, which
    // equals nothing, and the note column is null.
    QString hotel;
    if (THotelSetupTX::SettingBool(hsNotesPerHotel, 0))
        hotel = QStringLiteral(" AND N.FK_HotelCustomerNumber = (SELECT HC.CustomerNumber")
                + QStringLiteral(" FROM ReservationRoomLineXTab LX INNER JOIN ReservationRoomline L"
                                 " ON L.LINENUMBER = LX.LINENUMBER INNER JOIN RoomTypes RT"
                                 " ON RT.RoomTypeNumber = L.BookedTypeNumber INNER JOIN Customer HC"
                                 " ON HC.HotelNumber = RT.HotelNumber AND HC.CustomerTypeNumber = 7"
                                 " AND COALESCE(HC.MARKASDELETED, 0) = 0"
                                 " WHERE LX.ReferenceNumber = ReservationFollowUpXTab.ReferenceNumber"
                                 " AND LX.GuestNumber = ReservationFollowUpXTab.GuestNumber"
                                 " ORDER BY LX.LINENUMBER, HC.CustomerNumber LIMIT 1)");
    // A select in the column list may give one row at most, so the note with the lowest hotel
    // customer number is taken and LIMIT cuts the rest. The texts refer to ReservationFollowUpXTab
    // by its full name, so the statement around them has to join that table without an alias.
    return QStringLiteral(", (SELECT N.Text FROM ReservationNotes N"
                          " WHERE N.ReferenceNumber = ReservationFollowUpXTab.ReferenceNumber"
                          " AND N.GuestNumber = ReservationFollowUpXTab.GuestNumber AND N.NotePage = %1%2"
                          " ORDER BY N.FK_HotelCustomerNumber LIMIT 1) AS %3")
        .arg(APage)
        .arg(hotel, QLatin1String(AName));
}

// Each column brings its own leading comma, so the result can be put behind any select list that
// already has a column, and an empty result leaves that list intact. The pages are 1 for
// reception, 2 for arrangement and 3 for sales.
QString NotePageColumns(bool AReception, bool AArrangement, bool ASales)
{
    QString s;
    if (AReception)
        s += NotePageColumn(1, "ReceptionNote");
    if (AArrangement)
        s += NotePageColumn(2, "ArrangementNote");
    if (ASales)
        s += NotePageColumn(3, "SalesNote");
    return s;
}

} // namespace

// Builds the statement and binds its values, but leaves opening the query to the caller. The flags
// in ASelect switch columns and joins in pairs: a column added under a flag needs its table joined
// under the same flag further down.
void TFollowUPFX::SelectTodoReports(TBaseQuery& AQuery, const TTodoReportSelect& ASelect)
{
    AQuery.Close();
    // The date modes bind different names, so values left by an earlier build with another mode
    // would have no place in the new statement.
    AQuery.CommandParams().Clear();
    const bool cleaning = ASelect.Types.Contains(futCleaning);
    const QString rooms = NumberList(ASelect.RoomNumberCSV);
    // DISTINCT folds the rows that the link joins multiply. A follow-up assigned to two users
    // joins to two PersonalFollowUpXTab rows, but no column of that table is selected, so both
    // rows are equal and one remains.
    QString s = QStringLiteral("/*TFollowUPFX.SelectTodoReports*/SELECT DISTINCT");
    s += ASelect.CustomerSelect ? QStringLiteral(" Customer.PhoneNumber AS Phone,")
                                : QStringLiteral(" ReservationAddress.PHONE AS Phone,");
    // Diff is the wanted amount less the transaction's price: 200 wanted and 150 booked give 50.
    // Without a matching transaction the left join gives null for the price, and Diff is null too,
    // not 200.
    s += QStringLiteral(
        " ReservationAddress.FIRSTNAME AS FirstName, ReservationAddress.LASTNAME AS LastName,"
        " ReservationFollowUpXTab.ReferenceNumber, ReservationFollowUpXTab.GuestNumber, Countries.CurrencyCode,"
        " Transactions.PriceOverwrite AS PriceOverWrite, FollowUp.DepositAmount,"
        " FollowUp.DepositAmount - Transactions.PriceOverwrite AS Diff, FollowUp.FollowUpNumber,"
        " FollowUp.Date, FollowUp.CreatedDate, FollowUp.Type, FollowUp.Priority, FollowUp.CompletedDate,"
        " FollowUp.CompletedBy, FollowUp.State, FollowUp.CreatedBy, FollowUp.UserCreated,");
    // A cleaning follow-up that has sub follow-ups shows the note of the sub with the lowest
    // number instead of its own; one without subs shows its own note. The condition near the end
    // of the statement keeps those subs from being listed as rows themselves.
    if (cleaning)
        s += QStringLiteral(" CASE WHEN EXISTS (SELECT 1 FROM FollowupFollowupXTab FM"
                            " WHERE FM.FK_FollowupNumber = FollowUp.FollowUpNumber)"
                            " THEN (SELECT SubF.Note FROM FollowUp SubF WHERE SubF.FollowUpNumber = (SELECT "
                            "MIN(FF.FK_FollowupNumberSub)"
                            " FROM FollowupFollowupXTab FF WHERE FF.FK_FollowupNumber = FollowUp.FollowUpNumber))"
                            " ELSE FollowUp.Note END AS Text,");
    else
        s += QStringLiteral(" SUBSTR(FollowUp.Note, 1, 5000) AS Text,");
    // UserIDCode is the creator's code and UserIdCodeCompleted that of the completing user. The
    // outer TRIM removes the blank left when one name is missing: no first name and "Berg" give "
    // Berg" and then "Berg". The company is the linked customer of link type 1 with the lowest
    // number, so several links do not multiply the rows.
    s += QStringLiteral(
        " PERSONEL.UserIDCode, PerComp.UserIDCode AS UserIdCodeCompleted,"
        " TRIM(TRIM(COALESCE(Customer.FIRSTNAME, '')) || ' ' || TRIM(COALESCE(Customer.LASTNAME, '')))"
        " AS CustomerName,"
        " (SELECT CC.LASTNAME FROM CustomerLinks CL INNER JOIN Customer CC"
        " ON CC.CustomerNumber = CL.CustomerLinkNumber WHERE CL.CustomerNumber = Customer.CustomerNumber"
        " AND CL.LinkTypeNumber = 1 ORDER BY CL.CustomerLinkNumber LIMIT 1) AS ContactCompanyName");
    // Rooms is joined further down under the same cleaning flag; the column would have no table
    // without it.
    if (cleaning)
        s += QStringLiteral(", Rooms.Number AS RoomNumber");
    // GuestTypes.Text relies on the join added under this same flag below. For Pax, guest number 0
    // is the head: a line with 2 adults, 1 child and 2 rooms gives (2 + 1) * 2 = 6. The factor
    // stands behind END and so applies to both branches, and a missing room count makes the result
    // 0.
    if (ASelect.ShowExtendedResInfo) {
        // The head's pax are its room line's, a guest's its own, each times the
        // line's rooms.
        s += QStringLiteral(", GuestTypes.Text AS GuestTypeText, (SELECT CASE WHEN LX.GuestNumber = 0"
                            " THEN COALESCE(L.Adults, 0) + COALESCE(L.Children1, 0) + COALESCE(L.Children2, 0)"
                            " ELSE COALESCE(Reservations.Adults, 0) + COALESCE(Reservations.Children1, 0)"
                            " + COALESCE(Reservations.Children2, 0) END * COALESCE(L.NumberOfRooms, 0)")
             + kFirstLine + QStringLiteral(" ORDER BY LX.LINENUMBER LIMIT 1) AS Pax");
        s += NotePageColumns(ASelect.ReservationNote, ASelect.ArrangementNote, ASelect.SalesNote);
    }
    // Two inner joins decide what can appear at all: the creator has to exist in PERSONEL, and the
    // follow-up has to be assigned to at least one user, even when no user list is given. The
    // completing user is a left join, as an open follow-up has none.
    s += QStringLiteral(
        " FROM PERSONEL INNER JOIN FollowUp ON FollowUp.CreatedBy = PERSONEL.UserIDNumber"
        " LEFT OUTER JOIN PERSONEL PerComp ON PerComp.UserIDNumber = FollowUp.CompletedBy"
        " INNER JOIN PersonalFollowUpXTab ON PersonalFollowUpXTab.FollowUpNumber = FollowUp.FollowUpNumber");
    // Has to come right after the text above, since it continues the ON part of the
    // PersonalFollowUpXTab join. As that is an inner join, the list limits the follow-ups to those
    // users.
    s += InList(QStringLiteral("PersonalFollowUpXTab.UserIDNumber"), NumberList(ASelect.UserIdCSV));
    // Left joins from here on, so a follow-up without a reservation, deposit transaction or
    // currency is still listed, with nulls in those columns.
    s += QStringLiteral(
        " LEFT OUTER JOIN ReservationFollowUpXTab ON ReservationFollowUpXTab.FollowUpNumber = FollowUp.FollowUpNumber"
        " LEFT OUTER JOIN Reservations ON Reservations.ReferenceNumber = ReservationFollowUpXTab.ReferenceNumber"
        " AND Reservations.GuestNumber = ReservationFollowUpXTab.GuestNumber"
        " LEFT OUTER JOIN Transactions ON Transactions.DepositfollowupNumber = FollowUp.FollowUpNumber"
        " AND Transactions.ShowOnBillFlag = 1"
        " LEFT OUTER JOIN Countries ON Countries.CountryNumber = Reservations.Currency");
    if (ASelect.ShowExtendedResInfo)
        s += QStringLiteral(" LEFT OUTER JOIN GuestTypes ON GuestTypes.TypeNumber = Reservations.GUESTTYPE");
    const QString resTypes = TStringRes::ReservationTypeToCSV(ASelect.ReservationTypes);
    // The set is tested first, so an empty IN () is not written. The inner join also drops
    // follow-ups that have no reservation, which the left joins above would have kept; choosing
    // reservation types therefore narrows the report to reservations.
    if (!ASelect.ReservationTypes.IsEmpty())
        s += QStringLiteral(" INNER JOIN ReservationMain ON ReservationMain.REFERENCENUMBER"
                            " = ReservationFollowUpXTab.ReferenceNumber AND ReservationMain.ReservationType IN (%1)")
                 .arg(NumberList(resTypes));
    // The names shown are those of the address whose type is stored in the follow-up's Shownname,
    // not of a fixed address type. When the guest has no address of that type, name and phone of
    // the reservation address are null and the row stays.
    s += QStringLiteral(
        " LEFT OUTER JOIN CustomerXTABFollowUP ON CustomerXTABFollowUP.FollowupNumber = FollowUp.FollowUpNumber"
        " LEFT OUTER JOIN Customer ON Customer.CustomerNumber = CustomerXTABFollowUP.CustomerNumber"
        " LEFT OUTER JOIN ReservationAddressXTab ON ReservationAddressXTab.REFERENCENUMBER"
        " = ReservationFollowUpXTab.ReferenceNumber AND ReservationAddressXTab.GUESTNUMBER"
        " = ReservationFollowUpXTab.GuestNumber AND ReservationAddressXTab.AddressTypeNumber = FollowUp.Shownname"
        " LEFT OUTER JOIN ReservationAddress ON ReservationAddress.AddressNumber"
        " = ReservationAddressXTab.ADDRESSNUMBER");
    // Types may hold other types beside cleaning, and their follow-ups need no room link, so both
    // joins are left joins.
    if (cleaning) {
        s += QStringLiteral(" LEFT OUTER JOIN FollowupRoomsXtab ON FollowupRoomsXtab.FK_FollowupNumber"
                            " = FollowUp.FollowUpNumber");
        // Stands in the ON part of a left join: the list decides which rooms appear beside a
        // follow-up, and does not by itself remove the follow-up.
        s += InList(QStringLiteral("FollowupRoomsXtab.FK_RoomNumber"), rooms);
        s += QStringLiteral(" LEFT OUTER JOIN Rooms ON Rooms.RoomNumber = FollowupRoomsXtab.FK_RoomNumber");
    }
    // Brings in what the owner test in the WHERE part compares: the owner of the room on the
    // guest's line and the customer linked to the guest's address of type 1. The short aliases
    // keep these tables apart from the same tables joined above. The inner joins ask for a room
    // line with a room, so follow-ups without one drop out of both the only and the excluded
    // choice.
    if (ASelect.OwnerReservation != rorIncluded)
        s += QStringLiteral(
            " INNER JOIN ReservationRoomLineXTab rlx ON rlx.ReferenceNumber = ReservationFollowUpXTab.ReferenceNumber"
            " AND rlx.GuestNumber = ReservationFollowUpXTab.GuestNumber"
            " INNER JOIN ReservationRoomline rl ON rl.LINENUMBER = rlx.LINENUMBER"
            " INNER JOIN Rooms rOwner ON rOwner.RoomNumber = rl.RoomNumber"
            " LEFT OUTER JOIN ReservationAddressXTab rax ON rax.REFERENCENUMBER = "
            "ReservationFollowUpXTab.ReferenceNumber"
            " AND rax.GUESTNUMBER = ReservationFollowUpXTab.GuestNumber AND rax.AddressTypeNumber = 1"
            " LEFT OUTER JOIN ReservationAddress ra ON ra.AddressNumber = rax.ADDRESSNUMBER");
    // A condition that is true for each row, so that every optional condition after it can begin
    // with AND, whichever of them are present.
    s += QStringLiteral(" WHERE 1 = 1");
    s += DateCondition(AQuery, QStringLiteral("FollowUp.Date"), ASelect.ShowState, ASelect.FromDate, ASelect.ToDate);
    s += InList(QStringLiteral("FollowUp.Type"), FollowUpTypesCSV(ASelect.Types));
    s += InList(QStringLiteral("FollowUp.State"), FollowUpStatesCSV(ASelect.States));
    s += InList(QStringLiteral("FollowUp.HotelNumber"), NumberList(ASelect.HotelNumberCSV));
    s += DeviationCondition(ASelect.Deviation);
    // This list and the status list test columns of the left-joined Reservations. For a follow-up
    // without a reservation they are null and match no list, so giving either list removes such
    // follow-ups.
    s += InList(QStringLiteral("Reservations.ReferenceNumber"), NumberList(ASelect.ReferenceNumberCSV));
    s += InList(QStringLiteral("Reservations.Status"), NumberList(ASelect.ResStatusCSV));
    // For the only choice, null on either side fails the comparison and the row drops out. The
    // excluded choice has to keep rows with a missing link: COALESCE turns null into -1, and the
    // second test lets any link of 0 or less through. Link 40 with owner 40 is dropped, link 41
    // with owner 40 stays, and a null link with a null owner stays through the second test.
    if (ASelect.OwnerReservation == rorOnly)
        s += QStringLiteral(" AND ra.LINK = rOwner.CustomerNumber");
    else if (ASelect.OwnerReservation == rorExcluded)
        s += QStringLiteral(" AND ((COALESCE(ra.LINK, -1) <> COALESCE(rOwner.CustomerNumber, -1))"
                            " OR (COALESCE(ra.LINK, -1) <= 0))");
    // Hides the cleaning follow-ups that are subs of another, as their master already shows a
    // sub's note. The type test in front lets follow-ups of other types pass even when they are
    // subs.
    if (cleaning)
        s += QStringLiteral(" AND (FollowUp.Type <> %1 OR NOT EXISTS (SELECT 1 FROM FollowupFollowupXTab FS"
                            " WHERE FS.FK_FollowupNumberSub = FollowUp.FollowUpNumber))")
                 .arg(kCleaning);
    // LastName is the alias given in the select list, so the sort uses the name that is shown.
    // Other sort modes leave the rows unordered.
    s += OrderBy(
        ASelect.SortMode,
        {{smDate, "FollowUp.Date"}, {smName, "LastName"}, {smReference, "ReservationFollowUpXTab.ReferenceNumber"}});
    // Set at the very end, after DateCondition has bound its values; clearing the parameters after
    // this point would leave the date names in the text without a value.
    AQuery.SetCommand(s);
}

// The deposit variant starts from the reservation, not from the follow-up, so follow-ups without a
// reservation cannot appear in it. Like the general report it fills the query and does not open
// it.
void TFollowUPFX::SelectTodoReportsDeposit(TBaseQuery& AQuery, const TTodoDepositReportSelect& ASelect)
{
    AQuery.Close();
    AQuery.CommandParams().Clear();
    // The price here is pieces times price: 2 pieces at 75 make 150, and with 200 wanted Diff is
    // 50. Without a matching transaction both price and Diff are null.
    QString s = QStringLiteral(
        "/*TFollowUPFX.SelectTodoReportsDeposit*/SELECT DISTINCT ReservationAddress.PHONE AS Phone,"
        " ReservationAddress.FIRSTNAME AS FirstName, ReservationAddress.LASTNAME AS Lastname,"
        " ReservationFollowUpXTab.ReferenceNumber, ReservationFollowUpXTab.GuestNumber, Countries.CurrencyCode,"
        " Transactions.MovedDeleted, Transactions.Pieces * Transactions.PriceOverwrite AS PriceOverWrite,"
        " FollowUp.DepositAmount, FollowUp.DepositAmount - (Transactions.Pieces * Transactions.PriceOverwrite) AS Diff,"
        " FollowUp.FollowUpNumber, FollowUp.Date, FollowUp.Type, FollowUp.Priority, FollowUp.CompletedDate,"
        " FollowUp.CompletedBy, FollowUp.State, FollowUp.CreatedBy, FollowUp.CreatedDate, FollowUp.UserCreated,"
        " SUBSTR(FollowUp.Note, 1, 5000) AS Text, Reservations.Status, PERSONEL.UserIDCode");
    // Optional columns go between the fixed list above, which ends without a comma, and the
    // project code below, which brings its own.
    s += NotePageColumns(ASelect.ReceptionNote, ASelect.ArrangementNote, ASelect.SalesNote);
    // A guest's own arrival; the head's is its first room line's, else the
    // reservation's.
    if (ASelect.ArrivalDate)
        s += QStringLiteral(", CASE WHEN ReservationFollowUpXTab.GuestNumber > 0 THEN Reservations.ArrivalDate"
                            " ELSE COALESCE((SELECT L.ArrivalDate")
             + kFirstLine
             + QStringLiteral(" ORDER BY LX.LINENUMBER LIMIT 1), Reservations.ArrivalDate) END AS ArrivalDate");
    // Begins with the comma that closes off whichever optional columns came before, and opens the
    // FROM part. No select column may be added after this text.
    s += QStringLiteral(
        ", ProjectCodes.Number AS ProjectCodeNumber"
        " FROM Reservations INNER JOIN ReservationFollowUpXTab ON ReservationFollowUpXTab.ReferenceNumber"
        " = Reservations.ReferenceNumber AND ReservationFollowUpXTab.GuestNumber = Reservations.GuestNumber");
    // Read before the join is written, because an empty list has to leave out the whole join and
    // not just its condition: the inner join alone would already drop guests without an address.
    const QString customers = NumberList(ASelect.CustomerNumberCSV);
    // Looks at all addresses of the guest, whatever their type, under aliases of their own, as the
    // address to be shown is joined separately below. A guest with two addresses of the same
    // customer gives two equal rows, which DISTINCT folds into one.
    if (!customers.isEmpty())
        s += QStringLiteral(" INNER JOIN ReservationAddressXTab cx ON cx.REFERENCENUMBER = Reservations.ReferenceNumber"
                            " AND cx.GUESTNUMBER = Reservations.GuestNumber"
                            " INNER JOIN ReservationAddress ca ON ca.AddressNumber = cx.ADDRESSNUMBER")
             + InList(QStringLiteral("ca.LINK"), customers);
    // The tests on the transaction belong to the left join's ON part: a deposit whose transactions
    // are all moved or hidden is still listed, with a null price. In the WHERE part they would
    // remove it. The user link is joined without a user condition, so any assignment is enough.
    s += QStringLiteral(
        " INNER JOIN FollowUp ON FollowUp.FollowUpNumber = ReservationFollowUpXTab.FollowUpNumber"
        " INNER JOIN PersonalFollowUpXTab ON PersonalFollowUpXTab.FollowUpNumber = FollowUp.FollowUpNumber"
        " LEFT OUTER JOIN Transactions ON Transactions.DepositfollowupNumber = FollowUp.FollowUpNumber"
        " AND Transactions.ShowOnBillFlag = 1 AND Transactions.MovedDeleted = 0"
        " INNER JOIN PERSONEL ON PERSONEL.UserIDNumber = FollowUp.CreatedBy"
        " INNER JOIN ReservationMain ON ReservationMain.REFERENCENUMBER = ReservationFollowUpXTab.ReferenceNumber");
    // Continues the ON part of the ReservationMain join that ends the text above, so no other join
    // may be put in between.
    if (!ASelect.ReservationTypes.IsEmpty())
        s += QStringLiteral(" AND ReservationMain.ReservationType IN (%1)")
                 .arg(NumberList(TStringRes::ReservationTypeToCSV(ASelect.ReservationTypes)));
    // The type condition sits in the ON part of an inner join and works as it would in the WHERE
    // part. This join also asks for a currency that is found in Countries; the general report
    // keeps reservations without one.
    s += QStringLiteral(" INNER JOIN Countries ON Countries.CountryNumber = Reservations.Currency"
                        " AND FollowUp.Type IN (%1)")
             .arg(int(futDeposit));
    // Still part of the Countries join's ON, which is why it comes before the next join text. The
    // set is turned into numbers by the same route as a caller's list.
    if (!ASelect.ReservationStatuses.IsEmpty())
        s += InList(QStringLiteral("Reservations.Status"),
                    NumberList(TStringRes::ReservationStatusToCSV(ASelect.ReservationStatuses)));
    // Project code and shown address are left joins, so a reservation without them keeps its row.
    // The text ends with the WHERE that the conditions below build on.
    s += QStringLiteral(
        " LEFT OUTER JOIN ProjectCodes ON ProjectCodes.PK_ProjectCode = ReservationMain.FK_ProjectCode"
        " LEFT OUTER JOIN ReservationAddressXTab ON ReservationAddressXTab.REFERENCENUMBER"
        " = ReservationFollowUpXTab.ReferenceNumber AND ReservationAddressXTab.GUESTNUMBER"
        " = ReservationFollowUpXTab.GuestNumber AND ReservationAddressXTab.AddressTypeNumber = FollowUp.Shownname"
        " LEFT OUTER JOIN ReservationAddress ON ReservationAddress.AddressNumber"
        " = ReservationAddressXTab.ADDRESSNUMBER WHERE 1 = 1");
    s += DateCondition(AQuery, QStringLiteral("FollowUp.Date"), ASelect.ShowState, ASelect.FromDate, ASelect.ToDate);
    s += InList(QStringLiteral("FollowUp.State"), FollowUpStatesCSV(ASelect.States));
    s += InList(QStringLiteral("FollowUp.HotelNumber"), NumberList(ASelect.HotelNumberCSV));
    s += OrderBy(
        ASelect.SortMode,
        {{smDate, "FollowUp.Date"}, {smName, "Lastname"}, {smReference, "ReservationFollowUpXTab.ReferenceNumber"}});
    AQuery.SetCommand(s);
}

// Lists the single cleaning checks, that is the follow-ups that are a sub of another, with the
// room, the first picture and the users. It does not use DISTINCT, so the joins have to keep one
// row for each check and room.
void TFollowUPFX::SelectForMaintenanceReport(TBaseQuery& AQuery, const QDate& AFromDate, const QDate& AToDate,
                                             TFollowUpShowState AShowState, const QString& AHotelNumberCSV,
                                             const QString& AUserIdCSV, const QString& ARoomNumberCSV,
                                             TYesNo ADeviation, TFollowUpStateSet AStates,
                                             TTodoReportSortMode ASortMode)
{
    AQuery.Close();
    AQuery.CommandParams().Clear();
    // Of several pictures the one with the lowest image id is taken; a check without pictures gets
    // null. Looking it up in the column list keeps the images from multiplying the rows.
    QString s = QStringLiteral(
        "/*TFollowUPFX.SelectForMaintenanceReport*/SELECT FollowUp.FollowUpNumber, Rooms.Number, FollowUp.State,"
        " (SELECT Image.Picture FROM Image WHERE Image.Id = (SELECT MIN(IX.FKImageId) FROM ImageXTab IX"
        " WHERE IX.FKFollowupNumber = FollowUp.FollowUpNumber)) AS Picture, FollowUp.Deviation,"
        " Personel.UserIDCode, perComp.UserIDCode AS UserCompleted, FollowUp.CompletedDate, FollowUp.Note,"
        " FollowUp.Date FROM FollowUp INNER JOIN Personel ON Personel.UserIDNumber = FollowUp.CreatedBy"
        " LEFT OUTER JOIN Personel perComp ON perComp.UserIDNumber = FollowUp.CompletedBy");
    // The order matters, as the Rooms join refers to FollowupRoomsXtab. An empty room list means
    // all rooms here, unlike in the master and detail lists, where it means none.
    s += JoinWithFollowupRoomsXtab(ARoomNumberCSV) + JoinWithRooms();
    // A room check assigned to two users is listed once.
    s += QStringLiteral(" WHERE EXISTS (SELECT 1 FROM PersonalFollowUpXTab PF WHERE PF.FollowUpNumber"
                        " = FollowUp.FollowUpNumber%1)")
             .arg(InList(QStringLiteral("PF.UserIDNumber"), NumberList(AUserIdCSV)));
    // Binds its values while the text is being built, which is why the parameters are cleared at
    // the top and not further down.
    s += DateCondition(AQuery, QStringLiteral("FollowUp.Date"), AShowState, AFromDate, AToDate);
    s += QStringLiteral(" AND FollowUp.Type = %1").arg(kCleaning);
    s += InList(QStringLiteral("FollowUp.State"), FollowUpStatesCSV(AStates));
    s += InList(QStringLiteral("FollowUp.HotelNumber"), NumberList(AHotelNumberCSV));
    s += DeviationCondition(ADeviation);
    // Keeps the follow-ups that are entered as a sub of some master. Masters without a master of
    // their own do not appear.
    s += QStringLiteral(
        " AND FollowUp.FollowUpNumber IN (SELECT DISTINCT FK_FollowupNumberSub FROM FollowupFollowupXTab)");
    // Columns of joined tables can be used freely here, because without DISTINCT they need not be
    // in the select list.
    s += OrderBy(ASortMode, {{smDate, "FollowUp.Date"},
                             {smRoomNumber, "Rooms.Number"},
                             {smStatus, "FollowUp.State"},
                             {smCreatedBy, "Personel.UserIDCode"},
                             {smCompletedBy, "perComp.UserIDCode"},
                             {smCompletedDate, "FollowUp.CompletedDate"}});
    AQuery.SetCommand(s);
}

void TFollowUPFX::SelectForArrangementReport(TBaseQuery& AQuery, int AReferenceNumber)
{
    AQuery.Close();
    // Diff replaces a missing price by 0, so the whole amount is still open without a transaction:
    // 300 wanted gives a Diff of 300, while PriceOverWrite stays null. With 2 pieces at 100 it is
    // 100. A follow-up linked to several guests of the reservation is folded into one row by
    // DISTINCT, so its amount is not listed once per guest.
    AQuery.SetCommand(QStringLiteral(
        "/*TFollowUPFX.SelectForArrangementReport*/SELECT DISTINCT FollowUp.FollowUpNumber, FollowUp.DepositAmount,"
        " Transactions.Pieces * Transactions.PriceOverwrite AS PriceOverWrite,"
        " FollowUp.DepositAmount - COALESCE(Transactions.Pieces * Transactions.PriceOverwrite, 0) AS Diff"
        " FROM ReservationFollowUpXTab INNER JOIN FollowUp ON FollowUp.FollowUpNumber"
        " = ReservationFollowUpXTab.FollowUpNumber AND FollowUp.Type IN (15) AND FollowUp.State IN (1, 2, 3)"
        " LEFT OUTER JOIN Transactions ON Transactions.DepositfollowupNumber = FollowUp.FollowUpNumber"
        " AND Transactions.ShowOnBillFlag = 1"
        " WHERE ReservationFollowUpXTab.ReferenceNumber = :Referencenumber"));
    AQuery.CommandParams().Set(QStringLiteral("Referencenumber"), AReferenceNumber);
}

void TFollowUPFX::SetupForTableBookingForm(TBaseQuery& AQuery, int AReferenceNumber, int AGuestNumber,
                                           TFollowUpType AType)
{
    AQuery.Close();
    // CreatedTime is the same value as CreatedDate under a second name, so both carry date and
    // time. The left join keeps entries whose creator is no longer found, with a null code, and
    // the number settles the order of entries created at the same moment.
    AQuery.SetCommand(QStringLiteral(
        "/*TFollowUPFX.SetupForTableBookingForm*/SELECT F.CreatedDate, F.CreatedDate AS CreatedTime, F.Note,"
        " P.UserIDCode AS UserIdCode FROM ReservationFollowUpXTab X"
        " INNER JOIN FollowUp F ON F.FollowUpNumber = X.FollowUpNumber"
        " LEFT OUTER JOIN PERSONEL P ON P.UserIDNumber = F.CreatedBy"
        " WHERE X.ReferenceNumber = :Referencenumber AND X.GuestNumber = :GuestNumber AND F.Type = :Type"
        " ORDER BY F.CreatedDate, F.FollowUpNumber"));
    AQuery.CommandParams().Set(QStringLiteral("Referencenumber"), AReferenceNumber);
    AQuery.CommandParams().Set(QStringLiteral("GuestNumber"), AGuestNumber);
    AQuery.CommandParams().Set(QStringLiteral("Type"), int(AType));
}

void TFollowUPFX::SelectForContactsGrid(TBaseQuery& AQuery, int AReferenceNumber, int AGuestNumber,
                                        TFollowUpTypeSet AFollowUpTypeSet)
{
    AQuery.Close();
    // The dialect supplies the SQL that turns a date column into text, since each database writes
    // this differently. The statement relies on the shape of that text: eight digits for the day
    // and hh:mm:ss at the start of the time.
    const TSqlDialect& dialect = AQuery.State()->Dialect();
    const QString day = dialect.DayTextSQL(QStringLiteral("F.Date"));
    const QString time = dialect.TimeTextSQL(QStringLiteral("F.CreatedDate"));
    // The shown date joins the day of Date with the time of CreatedDate: "20240309" and "14:05:30"
    // become "2024-03-09 14:05:30". A missing time turns into 00:00:00, while a missing day makes
    // the whole text null. Sorting uses the stored columns and not this text. MIN picks one name
    // should several hotel customers share the hotel number.
    AQuery.SetCommand(
        QStringLiteral(
            "/*TFollowUPFX.SelectForContactsGrid*/SELECT SUBSTR(%1, 1, 4) || '-' || SUBSTR(%1, 5, 2) || '-'"
            " || SUBSTR(%1, 7, 2) || ' ' || COALESCE(SUBSTR(%2, 1, 8), '00:00:00') AS Date, F.FollowupNumber,"
            " F.ReservationLog, P.UserIDCode AS UserIdCode, F.Type, F.Priority, F.State, F.Note,"
            " (SELECT MIN(HC.LASTNAME) FROM Customer HC WHERE HC.HotelNumber = F.HotelNumber"
            " AND HC.CustomerTypeNumber = 7 AND COALESCE(HC.MARKASDELETED, 0) = 0) AS HotelName, F.SubType"
            " FROM ReservationFollowUpXTab X"
            " INNER JOIN FollowUp F ON F.FollowUpNumber = X.FollowUpNumber"
            " LEFT OUTER JOIN Personel P ON P.UserIDNumber = F.CreatedBy"
            " WHERE X.ReferenceNumber = :Reference AND X.GuestNumber = :Guest"
            " AND (:AnyType = 1 OR ((CAST(:Types AS BIGINT) >> F.Type) & 1) = 1)"
            " ORDER BY F.Date, F.CreatedDate, F.FollowUpNumber")
            .arg(day, time));
    TSqlParams& params = AQuery.CommandParams();
    params.Set(QStringLiteral("Reference"), AReferenceNumber);
    params.Set(QStringLiteral("Guest"), AGuestNumber);
    // An empty type set means every type. It needs this switch of its own, because a mask without
    // bits would let no type through.
    params.Set(QStringLiteral("AnyType"), AFollowUpTypeSet.IsEmpty() ? 1 : 0);
    params.Set(QStringLiteral("Types"), FollowUpTypeMask(AFollowUpTypeSet));
}

void TFollowUPFX::SelectRoomOwnerChangeFollowup(TBaseQuery& AQuery, const QString& ARoomNumberCSV,
                                                const QDateTime& ADateTime)
{
    AQuery.Close();
    // Without any valid room number the list becomes -1, as an empty IN () is not valid SQL in
    // many databases and leaving the condition out would return the changes of every room.
    // DISTINCT folds a change that touches two of the listed rooms.
    const QString rooms = NumberList(ARoomNumberCSV);
    AQuery.SetCommand(QStringLiteral("/*TFollowUPFX.SelectRoomOwnerChangeFollowup*/SELECT DISTINCT f.* FROM FollowUp f"
                                     " INNER JOIN FollowupRoomsXtab FR ON FR.FK_FollowupNumber = f.FollowUpNumber"
                                     " AND FR.FK_RoomNumber IN (%1) WHERE f.Type = %2 AND f.Date > :After"
                                     " ORDER BY f.FollowUpNumber")
                          .arg(rooms.isEmpty() ? QStringLiteral("-1") : rooms)
                          .arg(int(futRoomOwnerChange)));
    // The moment is bound with its time and compared with >, so a change dated exactly at
    // ADateTime is not returned.
    AQuery.CommandParams().Set(QStringLiteral("After"), AQuery.State()->Dialect().DateTimeParam(ADateTime));
}

// Gives everything from the column list to the first join, to be put behind SELECT. The columns
// already name tables that are not joined here: FollowupRoomsXtab in both forms, Rooms for the
// master and FollowupFollowupXTab for the detail form. The caller has to add those joins before
// its WHERE.
QString TFollowUPFX::SelectSelectFields(bool AIsMasterSelect)
{
    QString s = QStringLiteral(
        " FollowUp.FollowUpNumber, FollowUp.Note, FollowUp.Date, FollowupRoomsXtab.FK_RoomNumber, FollowUp.State,"
        " COALESCE(FollowUp.Deviation, 0) AS Deviation, FollowUp.Priority, FollowUp.Type,");
    s += AIsMasterSelect ? QStringLiteral(" Rooms.Number AS RoomNumber, FollowUp.CreatedDate,")
                         : QStringLiteral(" FollowupFollowupXTab.FK_FollowupNumber, FollowUp.SyncDate,");
    // The completing user is a left join, so follow-ups not yet completed stay in with a null
    // CompletedBy. The text ends after a complete join, and the next one can follow directly.
    s += QStringLiteral(" FollowUp.CompletedDate, PerComp.UserIDCode AS CompletedBy FROM FollowUp"
                        " LEFT OUTER JOIN Personel PerComp ON PerComp.UserIDNumber = FollowUp.CompletedBy");
    return s;
}

// FollowUp stands on the sub side of the link, so FK_FollowupNumber in the joined row is the
// master's number. A follow-up with two masters gives two rows.
QString TFollowUPFX::JoinWithFollowupFollowupXtab()
{
    return QStringLiteral(" INNER JOIN FollowupFollowupXTab ON FollowupFollowupXTab.FK_FollowupNumberSub"
                          " = FollowUp.FollowUpNumber");
}

// Passes the caller's text through NumberList before it gets to RoomLinks, which writes it into
// the statement unchecked.
QString TFollowUPFX::JoinWithFollowupRoomsXtab(const QString& ARoomNumberCSV)
{
    return RoomLinks(NumberList(ARoomNumberCSV));
}

// Has to follow the FollowupRoomsXtab join, whose room number it uses.
QString TFollowUPFX::JoinWithRooms()
{
    return QStringLiteral(" INNER JOIN Rooms ON Rooms.RoomNumber = FollowupRoomsXtab.FK_RoomNumber");
}

// A negative number means all users and leaves the join out, so follow-ups assigned to nobody are
// listed too. Number 0 is taken as a user.
QString TFollowUPFX::JoinWithPersonnelFollowupXtab(int AUserIdNumber)
{
    if (AUserIdNumber < 0)
        return {};
    return QStringLiteral(" INNER JOIN PersonalFollowUpXTab ON PersonalFollowUpXTab.FollowUpNumber"
                          " = FollowUp.FollowUpNumber AND PersonalFollowUpXTab.UserIDNumber = %1")
        .arg(AUserIdNumber);
}

// For masters the second argument is ignored, and a follow-up qualifies by having at least one
// sub. For details a number of 0 or more picks the subs of that one master, which needs the link
// join in the statement; a negative number adds nothing and gives the subs of all masters.
QString TFollowUPFX::SelectMaster(bool AMasters, int AFK_FollowupNumber)
{
    if (AMasters)
        return QStringLiteral(
            " AND FollowUp.FollowUpNumber IN (SELECT DISTINCT FK_FollowupNumber FROM FollowupFollowupXTab)");
    if (AFK_FollowupNumber >= 0)
        return QStringLiteral(" AND FollowupFollowupXTab.FK_FollowupNumber = %1").arg(AFK_FollowupNumber);
    return {};
}

void TFollowUPFX::SelectSelectFieldsMaster(TBaseQuery& AQuery, const QString& ARoomNumberCSV, int AUserIdNumber,
                                           const QDate& ADate, TCleaningDateMode ADateSearchMode)
{
    // Closing and clearing come first, because the condition built further down binds its dates
    // into this same query.
    AQuery.Close();
    AQuery.CommandParams().Clear();
    // A master touches a room of the list: without rooms there is none.
    const QString rooms = NumberList(ARoomNumberCSV);
    // Strings the parts together in the order SQL asks for: columns and FROM, all joins, then
    // WHERE with its conditions. Both joins named by the master columns are here. The type
    // condition comes first after WHERE, as the others begin with AND.
    QString s = QStringLiteral("/*TFollowUPFX.SelectSelectFieldsMaster*/SELECT") + SelectSelectFields(true)
                + JoinWithPersonnelFollowupXtab(AUserIdNumber)
                + RoomLinks(rooms.isEmpty() ? QStringLiteral("-1") : rooms) + JoinWithRooms()
                + QStringLiteral(" WHERE FollowUp.Type = %1").arg(kCleaning)
                + CleaningDateCondition(AQuery, ADate, ADateSearchMode) + SelectMaster(true, -1)
                + QStringLiteral(" ORDER BY FollowUp.FollowUpNumber");
    AQuery.SetCommand(s);
}

void TFollowUPFX::SelectSelectFieldsDetail(TBaseQuery& AQuery, const QString& ARoomNumberCSV, const QDate& ADate,
                                           TCleaningDateMode ADateSearchMode, int AFK_FollowupNumber)
{
    AQuery.Close();
    AQuery.CommandParams().Clear();
    const QString rooms = NumberList(ARoomNumberCSV);
    // Goes the same way as the master list, with the link to the master in place of the Rooms and
    // user joins. Rooms and date are tested on the detail itself, not on its master, so a master
    // in one list may have details that the same rooms and date leave out of the other.
    QString s = QStringLiteral("/*TFollowUPFX.SelectSelectFields*/SELECT") + SelectSelectFields(false)
                + JoinWithFollowupFollowupXtab() + RoomLinks(rooms.isEmpty() ? QStringLiteral("-1") : rooms)
                + QStringLiteral(" WHERE FollowUp.Type = %1").arg(kCleaning)
                + CleaningDateCondition(AQuery, ADate, ADateSearchMode) + SelectMaster(false, AFK_FollowupNumber)
                + QStringLiteral(" ORDER BY FollowUp.FollowUpNumber");
    AQuery.SetCommand(s);
}

void TFollowUPFX::SelectForVeskStatistic(TBaseQuery& AQuery, const QString& AHotelCustomerNumberCSV,
                                         const QDate& AFromDate, const QDate& AToDate)
{
    AQuery.Close();
    // Calls a stored procedure, so the list cannot be written into an IN here. It goes as one text
    // parameter, cleaned by NumberList, and an empty list reaches the procedure as it is, without
    // the -1 used above.
    AQuery.SetCommand(QStringLiteral(
        "/*TFollowUPFX.SelectForVeskStatistic*/EXEC VeskStatistic :AHotelCustomerNumberCSV, :AFromDate, :AToDate"));
    AQuery.CommandParams().Set(QStringLiteral("AHotelCustomerNumberCSV"), NumberList(AHotelCustomerNumberCSV));
    AQuery.CommandParams().Set(QStringLiteral("AFromDate"), DayStart(AQuery, AFromDate));
    // The to date is passed as the start of that day, without the extra day the other reports add,
    // so the two bounds do not form the half-open range used elsewhere.
    AQuery.CommandParams().Set(QStringLiteral("AToDate"), DayStart(AQuery, AToDate));
}

void TFollowUPFX::SelectForVeskStatisticSpecified(TBaseQuery& AQuery, const QString& AHotelCustomerNumberCSV,
                                                  const QString& AFollowupSubType2CSV, const QDate& AFromDate,
                                                  const QDate& AToDate)
{
    AQuery.Close();
    // The parameters follow the procedure's order, with the sub type list in second place. Both
    // lists go through NumberList separately, so an invalid item in one does not affect the other.
    AQuery.SetCommand(QStringLiteral("/*TFollowUPFX.SelectForVeskStatisticSpecified*/EXEC VeskStatisticSpecified"
                                     " :AHotelCustomerNumberCSV, :AFollowupSubType2CSV, :AFromDate, :AToDate"));
    AQuery.CommandParams().Set(QStringLiteral("AHotelCustomerNumberCSV"), NumberList(AHotelCustomerNumberCSV));
    AQuery.CommandParams().Set(QStringLiteral("AFollowupSubType2CSV"), NumberList(AFollowupSubType2CSV));
    AQuery.CommandParams().Set(QStringLiteral("AFromDate"), DayStart(AQuery, AFromDate));
    AQuery.CommandParams().Set(QStringLiteral("AToDate"), DayStart(AQuery, AToDate));
}

} // namespace vendrix
