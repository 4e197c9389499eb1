// Whether a folio's reservation row allows the check-out, and the counts of a
// reservation's rows, persons and lines that the answer rests on.

#include "reservations/ReservationFX.h"

#include "data/Component.h"
#include "core/NumberList.h"
#include "data/Nexus.h"
#include "data/sets/BaseQuery.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// Decides whether a reservation row may be checked out and runs the counts behind that decision.
// CanCheckout reads the columns of the open row first, then asks for linked reservations or group
// persons, and last weighs departure date, status and guest number. ReadGroupCounts fills two
// cached fields in one go, so it has to run before the getters that would otherwise query one by
// one; -1 and ynUndefined mean not asked yet. The methods that build a statement in the object
// leave binding the reference number and opening to their caller, while the plain counts run a
// query of their own.
const QString kClass = QStringLiteral("TReservationFX");

// A reservation object of the nexus under its name, built by ABuild when made.
TReservationFX& Named(const QString& AName, const std::function<void(TReservationFX&)>& ABuild)
{
    using TShared = TObjectComponent<TReservationFX>;
    // The name alone picks the object, so ABuild has an effect just on the call that makes it. Two
    // uses with different statements need different names.
    TShared& shared = GetNexus().FindOrCreate<TShared>(AName, [&] {
        auto made = std::make_unique<TShared>(AName, std::make_unique<TReservationFX>());
        ABuild(*made->Item);
        return made;
    });
    // The component held by the nexus owns the object; callers borrow it and share its state with
    // every other user of the name.
    return *shared.Item;
}

// The first column of a statement's first row with the reference bound; 0 when
// it gives none.
int CountOf(const QString& ASql, int AReferenceNumber, TSqlParams AParams = {}, TDbState* AState = nullptr)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    // Set after the caller's own parameters and on a by-value copy, so callers pass just the extra
    // ones, as CountHallLines does.
    AParams.Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    q.CommandParams() = AParams;
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

// The statuses that count for the linked reservations of a course. kHolding differs by rsNoShow
// alone, so the two sets can't be merged: a no-show row qualifies a group there but is not counted
// here.
const TReservationStatusSet kActive{rsConfirmed, rsProvisional, rsGuaranteed, rsWaitinglist, rsTentative, rsInhouse};
// The statuses whose rows let a head's persons hold it back (InhouseSubReservationCount).
const TReservationStatusSet kHolding{rsConfirmed, rsProvisional, rsGuaranteed, rsWaitinglist,
                                     rsTentative, rsInhouse,     rsNoShow};

} // namespace

// Writes the set as ordinals in ascending order: statuses 0 and 5 give "0,5", or "(0,5)" with
// AParenthesis. An empty set gives an empty string even with AParenthesis, so a caller that puts
// the result after IN has to test for that first.
QString TReservationFX::StatusSetToCSV(TReservationStatusSet AStatusSet, bool AParenthesis)
{
    QStringList ordinals;
    // The range is walked by number, from rsConfirmed to one past rsNoShow. A status with an
    // ordinal outside it would be left out of the text without notice.
    for (int s = rsConfirmed; s <= rsNoShow + 1; ++s)
        if (AStatusSet.Contains(static_cast<TReservationStatus>(s)))
            ordinals << QString::number(s);
    if (ordinals.isEmpty())
        return QString();
    const QString list = ordinals.join(QLatin1Char(','));
    return AParenthesis ? QLatin1Char('(') + list + QLatin1Char(')') : list;
}

// Gives three columns that SubReservationsCount reads by position: person room lines, hall lines,
// persons. The first two are NULL when no row has a wanted status; the persons are counted
// regardless of the wanted statuses, so a caller has to look at the lines too.
QString TReservationFX::CountSQL(const TSqlDialect& ADialect, const QString& AHint)
{
    // Shared by the persons count and the qualifying count so that both see the same rows; both
    // subqueries must therefore keep the alias R. A NULL and an empty arrival date are both left
    // out.
    const QString arrived = QStringLiteral(
        " R.ReferenceNumber = :ReferenceNumber AND COALESCE(R.ArrivalDate, '') <> ''");
    // The status list travels as one text, ",0,5,", each status between commas.
    return QStringLiteral("/*TReservationFX.SelectCount*/SELECT CASE WHEN Q.Qualifying > 0 THEN (SELECT COUNT(*) FROM"
                          " ReservationRoomlineXtab X")
           + AHint
           + QStringLiteral(" WHERE X.ReferenceNumber = :ReferenceNumber AND X.GuestNumber > 0) END AS RLCount,"
                            " CASE WHEN Q.Qualifying > 0 THEN (SELECT COUNT(*) FROM ReservationMeetingXTab M")
           + AHint
           + QStringLiteral(" WHERE M.ReferenceNumber = :ReferenceNumber) END AS HLCount,"
                            " (SELECT COUNT(*) FROM Reservations R")
           + AHint + QStringLiteral(" WHERE") + arrived
           + QStringLiteral(" AND R.GuestNumber > 0 AND R.Status < 6) AS RCount"
                            " FROM (SELECT COUNT(*) AS Qualifying FROM Reservations R")
           + AHint + QStringLiteral(" WHERE") + arrived + QStringLiteral(" AND (:Status = ',' OR ")
           + ADialect.PositionSQL(QStringLiteral("',' || CAST(R.Status AS VARCHAR(3)) || ','"),
                                  QStringLiteral(":Status"))
           + QStringLiteral(" > 0)) Q");
}

void TReservationFX::SelectCount(TReservationStatusSet AStatusSet)
{
    // Add appends to the text, so what an earlier selection left has to go before the whole
    // statement is put in.
    SelectSQL().Clear();
    SelectSQL().Add(CountSQL(Dialect(), GetTableHintSQL()));
    SetOrderBySQL(QString());
    CreateSQL();
    // The outer commas let CountSQL match whole numbers: in ",0,5," the search for ",5," succeeds,
    // while ",1," would not be found in ",10,". The reference number is not bound here.
    Params().Set(QStringLiteral("Status"), QLatin1Char(',') + StatusSetToCSV(AStatusSet, false) + QLatin1Char(','));
}

void TReservationFX::SelectCountTable()
{
    const QString hint = GetTableHintSQL();
    // One template for two counts: %1 becomes 0 for hall lines and 1 for table lines. A NULL
    // TableBooking counts as 0, so such a line is a hall line.
    const QString lines = QStringLiteral("(SELECT COUNT(*) FROM ReservationConferenceLine CL") + hint
                          + QStringLiteral(
                              " WHERE CL.ReferenceNumber = :ReferenceNumber AND COALESCE(CL.TableBooking, 0) = %1)");
    // RlCount here counts the line links of the head (GuestNumber = 0), whereas CountSQL's RLCount
    // counts those of the persons. Four scalar subqueries without a FROM give one row even for a
    // reservation that has no rows.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectCountTable"),
        QStringLiteral("SELECT (SELECT COUNT(*) FROM ReservationRoomLineXTab X") + hint
            + QStringLiteral(" WHERE X.ReferenceNumber = :ReferenceNumber AND X.GuestNumber = 0) AS RlCount, ")
            + lines.arg(0) + QStringLiteral(" AS HlCount, ") + lines.arg(1)
            + QStringLiteral(" AS TlCount, (SELECT COUNT(*) FROM Reservations R") + hint
            + QStringLiteral(" WHERE R.ReferenceNumber = :ReferenceNumber AND R.GuestNumber > 0 AND R.Status < 6"
                             " AND COALESCE(R.ArrivalDate, '') <> '') AS RCount"));
    SetOrderBySQL(QString());
    CreateSQL();
}

void TReservationFX::SelectCourseCompanyCount(TReservationStatusSet AStatusSet)
{
    // Counts the head rows of the reservations linked to the given one. The link of a reservation
    // to itself is excluded, so the main reservation does not count among its own companies.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCourseCompanyCount"),
                    QStringLiteral("SELECT COUNT(*) AS ResCount FROM Reservations") + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("WHERE ReferenceNumber IN (SELECT RRX.FK_ReferenceNumberSub"
                                   " FROM ReservationReservationXtab RRX")
                    + GetTableHintSQL()
                    + QStringLiteral(" WHERE RRX.FK_ReferenceNumber = :ReferenceNumber"
                                     " AND RRX.FK_ReferenceNumber <> RRX.FK_ReferenceNumberSub)"
                                     " AND GuestNumber = 0 AND COALESCE(ArrivalDate, '') <> ''"));
    // An empty set means any status. The condition has to be dropped then, because IN without a
    // list is not valid SQL.
    if (!AStatusSet.IsEmpty())
        SelectSQL().Add(QStringLiteral("AND Status IN ") + StatusSetToCSV(AStatusSet, true));
    SetOrderBySQL(QString());
}

// Works on the open row, with columns that SelectForFolio supplies; under a statement without
// CourseReservationCount the answer is false. FK_ReferenceNumberSub is the lowest linked number
// there, so with links to 100, 101 and 102 reservation 100 is the main one: three links, and the
// lowest is itself.
bool TReservationFX::IsCourseMainReservation(int AGuestNumber) const
{
    return Active() && AGuestNumber == 0 && FieldExists(QStringLiteral("CourseReservationCount"))
           && FieldByName(QStringLiteral("CourseReservationCount")).toInt() > 1
           && FieldByName(QStringLiteral("FK_ReferenceNumberSub")).toInt() == Properties().ReferenceNumber();
}

int TReservationFX::InhouseCourseCompanyReservationCount(bool ARefresh)
{
    const int reference = Properties().ReferenceNumber();
    if (reference < 1)
        return 0;
    // -1 marks a count not asked yet, since 0 is a real answer. The early return above leaves the
    // field untouched, so an object without a reference number asks properly once it has one.
    if (ARefresh || FInhouseCourseCompanyReservationCount == -1)
        FInhouseCourseCompanyReservationCount = CourseCompanyCount(reference, kActive);
    return FInhouseCourseCompanyReservationCount;
}

bool TReservationFX::IsMainInGroupReservation(int AReferenceNumber, int AGuestNumber)
{
    if (AGuestNumber != 0)
        return false;
    // The head's own row is among those counted, hence the comparison with 1: a head and one
    // person make 2 and form a group, a head alone makes 1 and does not.
    return CountOf(
               QStringLiteral("/*TReservationFX.SelectCount*/SELECT COUNT(*) AS ResCount FROM Reservations")
                   + GetTableHintSQL()
                   + QStringLiteral(" WHERE ReferenceNumber = :ReferenceNumber AND COALESCE(ArrivalDate, '') <> ''"),
               AReferenceNumber)
           > 1;
}

// The stored answer does not record which AGuestNumber it was asked for; without ARefresh a later
// call gets the first answer back. After ReadGroupCounts has filled the field, this runs no query.
bool TReservationFX::IsMainInGroupReservation(bool ARefresh, int AGuestNumber)
{
    if (ARefresh || FMainInGroupReservation == ynUndefined)
        FMainInGroupReservation = IsMainInGroupReservation(Properties().ReferenceNumber(), AGuestNumber) ? ynYes : ynNo;
    return FMainInGroupReservation == ynYes;
}

int TReservationFX::SubReservationsCount(int AReferenceNumber, TReservationStatusSet AStatusSet, int& AHLCount,
                                         int& ARLCount)
{
    // One plain statement, kept prepared by the connection: a business object
    // would build its whole table definition for three numbers.
    TBaseQuery q;
    const TSqlDialect& dialect = q.StateDialect();
    // The text depends on the engine alone: written once per engine.
    thread_local QString texts[2];
    // Slot 1 is PostgreSQL, slot 0 any other provider. Each thread has its own pair, so filling a
    // slot needs no lock.
    QString& text = texts[dialect.Provider() == TDbProvider::PostgreSQL ? 1 : 0];
    if (text.isEmpty())
        text = CountSQL(dialect, dialect.TableHintSQL(TSQLTableHintSet{sthNoLock}));
    q.SetCommand(text);
    q.CommandParams().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Status"),
                          QLatin1Char(',') + StatusSetToCSV(AStatusSet, false) + QLatin1Char(','));
    q.Open();
    int persons = 0;
    // Both outputs are cleared before the row is read, so the caller gets defined values even when
    // the query returns nothing.
    AHLCount = 0;
    ARLCount = 0;
    if (!q.IsEmpty()) {
        // The positions follow the column order in CountSQL; a column added or moved there has to
        // be followed here.
        ARLCount = q.FieldValue(0).toInt();
        AHLCount = q.FieldValue(1).toInt();
        persons = q.FieldValue(2).toInt();
    }
    return std::max(persons, 0);
}

// Counts the persons that hold back their head; a person's own row gets 0 and leaves the cache
// alone. CanCheckout reaches this with the field already filled by ReadGroupCounts for a group's
// head.
int TReservationFX::InhouseSubReservationCount(int AGuestNumber, bool ARefresh)
{
    if (AGuestNumber != 0)
        return 0;
    if (FInhouseSubReservationCount == -1 || ARefresh) {
        const int reference = Properties().ReferenceNumber();
        if (reference < 1) {
            FInhouseSubReservationCount = 0;
        } else {
            int halls = 0;
            int lines = 0;
            FInhouseSubReservationCount = SubReservationsCount(reference, kHolding, halls, lines);
            // No lines means that either no row has a holding status or no person has a room line.
            // Three persons without room lines come back as 3 from SubReservationsCount, but none
            // of them holds the head back, so 0 is stored.
            if (lines == 0)
                FInhouseSubReservationCount = 0;
        }
    }
    return FInhouseSubReservationCount;
}

// A head and two persons, all with an arrival date, a holding status, a status below 6 and room
// lines for the persons, give GroupRows 3 and HoldingPersons 2. Over no rows the sums are NULL,
// but Arrived is 0 and the CASE falls to its ELSE 0. GroupCountColumns states the same rules in
// another form, so a change to one belongs in both.
QString TReservationFX::GroupCountsSQL()
{
    // One pass over the rows with an arrival date: GroupRows counts them (a
    // group's head has more than one); HoldingPersons is SubReservationsCount's
    // persons for the holding statuses, 0 when no row has one of them or no
    // person has a room line, and is asked only of a group's head.
    return QStringLiteral("/*TReservationFX.ReadGroupCounts*/SELECT Q.Arrived AS GroupRows,"
                          " CASE WHEN Q.Arrived > 1 AND Q.Qualifying > 0 AND (SELECT COUNT(*)"
                          " FROM ReservationRoomlineXtab X WHERE X.ReferenceNumber = :ReferenceNumber"
                          " AND X.GuestNumber > 0) > 0 THEN Q.Persons ELSE 0 END AS HoldingPersons"
                          " FROM (SELECT COUNT(*) AS Arrived, SUM(CASE WHEN R.Status IN ")
           + StatusSetToCSV(kHolding, true)
           + QStringLiteral(" THEN 1 ELSE 0 END) AS Qualifying,"
                            " SUM(CASE WHEN R.GuestNumber > 0 AND R.Status < 6 THEN 1 ELSE 0 END) AS Persons"
                            " FROM Reservations R WHERE R.ReferenceNumber = :ReferenceNumber"
                            " AND COALESCE(R.ArrivalDate, '') <> '') Q");
}

// AAlias comes without a dot and must not be G or GX, which the subqueries use themselves; a clash
// would make them compare their own rows with each other.
QString TReservationFX::GroupCountColumns(const QString& AAlias, const QString& AHint)
{
    // GroupCountsSQL's two answers over the rows of AAlias's reservation, asked
    // of a head's row alone.
    const QString rows = QStringLiteral(" FROM Reservations G") + AHint
                         + QStringLiteral(" WHERE G.ReferenceNumber = %1.ReferenceNumber"
                                          " AND COALESCE(G.ArrivalDate, '') <> '')")
                               .arg(AAlias);
    // Neither CASE has an ELSE, so both columns are NULL on a person's row. That is why
    // ReadGroupCounts accepts them from a head's row alone.
    return QStringLiteral("CASE WHEN %1.GuestNumber = 0 THEN (SELECT COUNT(*)").arg(AAlias) + rows
           + QStringLiteral(" END AS GroupRows, CASE WHEN %1.GuestNumber = 0 THEN (SELECT CASE WHEN COUNT(*) > 1"
                            " AND SUM(CASE WHEN G.Status IN ")
                 .arg(AAlias)
           + StatusSetToCSV(kHolding, true)
           + QStringLiteral(" THEN 1 ELSE 0 END) > 0 AND (SELECT COUNT(*) FROM ReservationRoomlineXtab GX") + AHint
           + QStringLiteral(" WHERE GX.ReferenceNumber = %1.ReferenceNumber AND GX.GuestNumber > 0) > 0"
                            " THEN SUM(CASE WHEN G.GuestNumber > 0 AND G.Status < 6 THEN 1 ELSE 0 END) ELSE 0 END")
                 .arg(AAlias)
           + rows + QStringLiteral(" END AS HoldingPersons");
}

void TReservationFX::ReadGroupCounts(int AGuestNumber)
{
    const int reference = Properties().ReferenceNumber();
    // Leaves at once for a person, for a missing reference number, or when either field is already
    // known, so a value obtained earlier is not overwritten.
    if (AGuestNumber != 0 || reference < 1 || FMainInGroupReservation != ynUndefined
        || FInhouseSubReservationCount != -1)
        return;
    int rows = 0;
    int holding = 0;
    // The folio's read copy brought them with the head's row (GroupCountColumns).
    if (Active() && !Eof() && FieldExists(QStringLiteral("HoldingPersons"))
        && FieldByName(QStringLiteral("GuestNumber")).toInt() == 0
        && FieldByName(QStringLiteral("ReferenceNumber")).toInt() == reference) {
        // Usable because the open row was just checked to be the head of this very reservation; a
        // person's row has NULL here and another reservation's row would give foreign counts.
        rows = FieldByName(QStringLiteral("GroupRows")).toInt();
        holding = FieldByName(QStringLiteral("HoldingPersons")).toInt();
    } else {
        // Made on a thread's first use and kept, as the text depends on nothing but the fixed
        // kHolding set.
        thread_local const QString text = GroupCountsSQL();
        TBaseQuery q;
        q.SetCommand(text);
        q.CommandParams().Set(QStringLiteral("ReferenceNumber"), reference);
        q.Open();
        rows = q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
        holding = q.IsEmpty() ? 0 : q.FieldValue(1).toInt();
    }
    // A head alone has one row and gets ynNo; its persons count then stays at -1, so a direct call
    // of InhouseSubReservationCount would still run its own query.
    FMainInGroupReservation = rows > 1 ? ynYes : ynNo;
    // Another head's persons are not counted: they are never asked for.
    if (rows > 1)
        FInhouseSubReservationCount = std::max(holding, 0);
}

int TReservationFX::CourseCompanyCount(int AReferenceNumber, TReservationStatusSet AStatusSet)
{
    if (AReferenceNumber < 1)
        return 0;
    // A separate object takes the statement, so a row set open in the calling object, such as the
    // folio's, keeps its place and columns.
    TReservationFX q;
    q.SelectCourseCompanyCount(AStatusSet);
    q.Properties().SetReferenceNumber(AReferenceNumber);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("ResCount")).toInt();
}

bool TReservationFX::IsNameListCreated(int AReferenceNumber)
{
    // Rows without an arrival date count here too, unlike in IsMainInGroupReservation, so the two
    // can differ for the same reservation.
    return CountOf(QStringLiteral("/*TReservationFX.isNameListCreated*/SELECT COUNT(*) FROM Reservations"
                                  " WHERE ReferenceNumber = :ReferenceNumber"),
                   AReferenceNumber)
           > 1;
}

bool TReservationFX::IsOnlyTableBooking(int AReferenceNumber)
{
    // Looks for any room line or any conference line that is not a table booking, and answers true
    // when there is none. A reservation without lines of any kind is therefore true as well. UNION
    // may merge equal numbers from the two tables, which does not matter for a test against 0.
    return CountOf(QStringLiteral("/*TReservationFX.IsOnlyTableBooking*/SELECT COUNT(*) FROM (SELECT LINENUMBER"
                                  " FROM ReservationRoomLineXtab WHERE ReferenceNumber = :ReferenceNumber"
                                  " UNION SELECT ReservationConfLineNumber FROM ReservationConferenceLine"
                                  " WHERE ReferenceNumber = :ReferenceNumber AND COALESCE(TableBooking, 0) = 0) L"),
                   AReferenceNumber)
           == 0;
}

int TReservationFX::CountHallLines(int AReferenceNumber, int AGuestNumber, bool ATableBooking)
{
    TSqlParams params;
    params.Set(QStringLiteral("GuestNumber"), AGuestNumber);
    params.Set(QStringLiteral("TableBooking"), ATableBooking ? 1 : 0);
    // Adds up the rooms of the lines, not the lines: one line with NumberOfRooms 3 counts as 3. A
    // line with a NULL GuestNo belongs to guest 0, and COALESCE turns the NULL sum of no lines
    // into 0.
    return CountOf(
        QStringLiteral("/*TReservationFX.CountHallLines*/SELECT COALESCE(SUM(NumberOfRooms), 0) AS NumberOfHalls"
                       " FROM ReservationConferenceLine WHERE ReferenceNumber = :ReferenceNumber"
                       " AND COALESCE(GuestNo, 0) = :GuestNumber"
                       " AND COALESCE(TableBooking, 0) = :TableBooking"),
        AReferenceNumber, params);
}

int TReservationFX::GetGuestCount(TDbState* AState, int AReferenceNumber)
{
    // The answer is the highest guest number, not a count of rows: guests 0, 1 and 4 give 4, and a
    // head alone gives 0.
    return CountOf(QStringLiteral("/*TReservationFX.GetGuestCount*/SELECT MAX(GuestNumber) FROM Reservations"
                                  " WHERE ReferenceNumber = :ReferenceNumber"),
                   AReferenceNumber, {}, AState);
}

int TReservationFX::GetNumberOfDifferentPeriods(TDbState* AState, int AReferenceNumber)
{
    // Head and persons are compared together, whatever their status. A head and one person from
    // the 1st to the 5th plus a person from the 2nd to the 5th give 2.
    return CountOf(QStringLiteral("/*TReservationFX.GetNumberOfDifferentPeriods*/SELECT COUNT(*) FROM (SELECT"
                                  " DISTINCT ArrivalDate, DepartureDate FROM Reservations"
                                  " WHERE ReferenceNumber = :ReferenceNumber) P"),
                   AReferenceNumber, {}, AState);
}

int TReservationFX::GetNumberOfRooms(const QDate& AFromDate, const QDate& AToDate, const QString& AHotelNumberCSV,
                                     const QString& AProductNumberCSV)
{
    // Both lists become part of the statement's text, since one parameter cannot stand for a whole
    // IN list; they go through CheckedNumberList before that. An empty result drops its condition
    // below.
    const QString products = CheckedNumberList(AProductNumberCSV, kClass, QStringLiteral("GetNumberOfRooms"), true);
    const QString hotels = CheckedNumberList(AHotelNumberCSV, kClass, QStringLiteral("GetNumberOfRooms"), true);
    QString sql = QStringLiteral(
        "/*TReservationFX.GetNumberOfRooms*/SELECT SUM(ReservationRoomLine.NumberOfRooms) AS SpecNumberOfRooms"
        " FROM ReservationRoomLine INNER JOIN ReservationRoomLineXTab"
        " ON ReservationRoomLineXTab.LINENUMBER = ReservationRoomLine.LINENUMBER"
        " INNER JOIN Reservations ON Reservations.ReferenceNumber = ReservationRoomLineXTab.ReferenceNumber"
        " AND Reservations.GuestNumber = ReservationRoomLineXTab.GuestNumber"
        " INNER JOIN ReservationMain ON ReservationMain.REFERENCENUMBER = Reservations.ReferenceNumber"
        " WHERE (1=1)");
    // A head is matched by the products of its room line, a person by the products on its own
    // reservation row. One arg call fills every %1, so all eight tests use the same list.
    if (!products.isEmpty())
        sql += QStringLiteral(
                   " AND ((Reservations.GuestNumber = 0 AND (ReservationRoomLine.ProductNumber IN (%1)"
                   " OR ReservationRoomLine.ProductNumber2 IN (%1) OR ReservationRoomLine.ProductNumber3 IN (%1)"
                   " OR ReservationRoomLine.ProductNumber4 IN (%1))) OR (Reservations.GuestNumber > 0"
                   " AND (Reservations.ProductNumber IN (%1) OR Reservations.ProductNumber2 IN (%1)"
                   " OR Reservations.ProductNumber3 IN (%1) OR Reservations.ProductNumber4 IN (%1))))")
                   .arg(products);
    // The split between head and person applies to the arrival date too, with both ends of the
    // period included. Status 6 is let in here, while the person counts above stop below 6.
    sql += QStringLiteral(
        " AND ((Reservations.GuestNumber = 0 AND ReservationRoomLine.ArrivalDate BETWEEN :From AND :To)"
        " OR (Reservations.GuestNumber > 0 AND Reservations.ArrivalDate BETWEEN :From AND :To))"
        " AND Reservations.Status <= 6");
    if (!hotels.isEmpty())
        sql += QStringLiteral(" AND ReservationMain.HOTELNUMBER IN (%1)").arg(hotels);
    sql += QStringLiteral(" AND Reservations.ReferenceNumber > 0");
    TBaseQuery q;
    q.SetCommand(sql);
    // The dates are bound as eight-digit text, such as 20240305 for 5 March 2024, a form in which
    // text order equals date order, as BETWEEN needs.
    q.CommandParams().Set(QStringLiteral("From"), AFromDate.toString(QStringLiteral("yyyyMMdd")));
    q.CommandParams().Set(QStringLiteral("To"), AToDate.toString(QStringLiteral("yyyyMMdd")));
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

void TReservationFX::SelectNoNamelist()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectNoNamelist"),
                    QStringLiteral("SELECT ReferenceNumber FROM Reservations") + GetTableHintSQL());
    // A single row means that the reservation has its head or one person and nothing more;
    // IsNameListCreated tests the opposite, more than one row.
    SelectSQL().Add(QStringLiteral("GROUP BY ReferenceNumber HAVING COUNT(*) = 1"));
    SetOrderBySQL(QString());
}

bool TReservationFX::CanCheckout(TResultCodeFolio& AResultCode, int AFolioGuestNumber, int AGuestNumber,
                                 TEarlyCheckOutStatus AEarlyCheckoutStatus, bool ACanEarlyCheckout)
{
    AResultCode = rcfNone;
    bool result = true;
    const bool courseMain = IsCourseMainReservation(AGuestNumber);
    // SelectForFolio turns a count of 0 into NULL, which reads as 0 here. When the column is
    // absent the row is treated as having room lines, and the departure test below is skipped.
    const bool noRoomLines = FieldExists(QStringLiteral("RoomlineCount"))
                             && FieldByName(QStringLiteral("RoomlineCount")).toInt() == 0;
    // A head that only its persons may hold back is asked whether it heads a
    // group and how many of its persons hold it in one statement.
    if (!courseMain && !noRoomLines)
        ReadGroupCounts(AGuestNumber);
    // For a head that passed through ReadGroupCounts this comes from the cache, and for a person
    // it is false without a query. A course's main row or a head without room lines may run its
    // own count here.
    const bool groupMain = IsMainInGroupReservation(false, AGuestNumber);
    // The order decides which reason is reported: holding reservations or persons come before the
    // departure date. A course main row whose companies have all left still reaches the departure
    // test when it has no room lines.
    if (courseMain && InhouseCourseCompanyReservationCount(false) > 0) {
        AResultCode = rcfSubReservationExist;
    } else if (!courseMain && !noRoomLines && groupMain && InhouseSubReservationCount(AGuestNumber, false) > 0) {
        AResultCode = rcfSubReservationExist;
    } else if (noRoomLines) {
        // A departure that is empty or no date cannot be compared with the
        // hotel's date, and holds the guest back as a later one does.
        const QDate departure = QDate::fromString(Properties().DepartureDate().trimmed(), QStringLiteral("yyyyMMdd"));
        const QDate today = THotelSetupTX::SystemDateGet();
        // With the hotel's date at 20240311 a departure on 20240312 is refused, while 20240311 or
        // earlier passes.
        if (!departure.isValid() || !today.isValid() || departure > today)
            AResultCode = rcfReservationNotDeparture;
    }
    // Reached when nothing else has refused. With ACanEarlyCheckout set and arrival and departure
    // not the same day, a row passes just when it is already out of house, cancelled or a no-show.
    if (AResultCode == rcfNone && ACanEarlyCheckout && AEarlyCheckoutStatus != ecsArrivalEquelDepartureDate) {
        const TReservationStatus status = Status();
        if (status != rsOutOfHouse && status != rsCancelled && status != rsNoShow)
            AResultCode = rcfReservationNotDeparture;
    }
    // A folio of another guest number is refused without a reason: AResultCode stays rcfNone, so
    // callers have to go by the return value and not by the code alone.
    if (AResultCode == rcfNone && AFolioGuestNumber != AGuestNumber)
        result = false;
    return result && AResultCode == rcfNone;
}

bool TReservationFX::CanCheckoutTableReservation(int AReferenceNumber)
{
    TReservationFX& q = Named(QStringLiteral("TReservationFX_CanCheckoutTableReservation"),
                              [](TReservationFX& AQuery) { AQuery.SelectCountTable(); });
    // The object is shared by name, so it is closed before the new reference number is set and the
    // statement opened again for it.
    q.Close();
    q.Properties().SetReferenceNumber(AReferenceNumber);
    q.Open();
    // True for exactly one table line and nothing else: no room line on the head, no hall line and
    // no person with a status below 6. Two table lines, or one table line and one hall line, give
    // false.
    const bool answer = !q.IsEmpty() && q.FieldByName(QStringLiteral("RlCount")).toInt() == 0
                        && q.FieldByName(QStringLiteral("HlCount")).toInt() == 0
                        && q.FieldByName(QStringLiteral("TlCount")).toInt() == 1
                        && q.FieldByName(QStringLiteral("RCount")).toInt() == 0;
    // The answer is worked out before this because the fields belong to the open row; closing
    // leaves no row set behind in the shared object.
    q.Close();
    return answer;
}

} // namespace vendrix
