// One reservation's or one person's lines, as statements for the caller to
// open. Numbers are written as the integers they are, dates as the 'yyyymmdd'
// texts made here; prices, times and the day start are bound.

#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/halls/HallReads.h"
#include "core/NumberList.h"
#include "core/OrvantaException.h"

namespace vendrix {

namespace {

// The fixed width makes text comparison agree with day order: 5 March 2024 becomes 20240305. An
// invalid date gives an empty text, so optional dates are tested with isValid before they get
// here.
QString Day(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

// The person's lines: A is the line, X its person row.
QString PersonLines(int AReference, int AGuest)
{
    // The statement around this must name ArrangementLines as A and can read further columns from
    // X. The guest number is compared as it is given: 0 finds the rows of guest 0, not those of
    // all guests.
    return QStringLiteral(
               " INNER JOIN ArrangementReservationsXtab X ON X.ArrangementLineNumber = A.ArrangementLineNumber"
               " AND X.ReferenceNumber = %1 AND X.GuestNumber = %2")
        .arg(AReference)
        .arg(AGuest);
}

// This and kRoomLink are exact opposites, so a line meets one of the two. Both refer to the outer
// alias A and can only stand where ArrangementLines, or a view with its line number, has that
// name.
const QString kNoRoomLink = QStringLiteral(
    "NOT EXISTS (SELECT 1 FROM ArrangementRoomXtab R WHERE R.ArrangementLineNumber = A.ArrangementLineNumber)");
const QString kRoomLink = QStringLiteral(
    "EXISTS (SELECT 1 FROM ArrangementRoomXtab R WHERE R.ArrangementLineNumber = A.ArrangementLineNumber)");

// Shared by the copy and period selects, so a column added here reaches all of them. A null packet
// item number is read as 0, which lets a caller treat both as "not from a packet".
const QString kCopyColumns = QStringLiteral(
    "A.ArrangementLineNumber, A.Date, COALESCE(A.PacketItemNumber, 0) AS PacketItemNumber, A.Time, A.Price,"
    " A.TotalPrice, A.Pieces, A.WareText, A.FK_ExDepartment, A.PlaceText, A.WareNumber, A.Note,"
    " A.FK_PacketChargeDepartment");

} // namespace

// Reads from one of two views: with a guest number above 0 the person's view, otherwise the lines
// of the whole reservation. The conditions added after the select narrow it by guest, day and
// packet link.
void TArrangementLineFX::SelectForReservation(int AReferenceNumber, int AGuestNumber, const QString& AArrDayStarts,
                                              const QDate& ADate, bool AShowPacketArrangementOnSubres)
{
    SetSelectMode(TSelectModeSet{smCustom});
    const bool person = AGuestNumber > 0;
    // SpecPieces is in the result only when a guest was given, so code that reads the rows must
    // not expect it for a whole reservation.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForReservation"),
        QStringLiteral("SELECT DISTINCT A.ArrangementLineNumber, A.Date, A.PacketItemNumber, A.Time, A.DepartureTime,"
                       " A.Price, A.TotalPrice, A.Pieces, A.WareText, A.ExDepartment, A.FK_PacketChargeDepartment,"
                       " A.PlaceText, A.WareNumber, A.HallNumber, A.Priority, A.ReferenceNumber, A.WareSortNumber,"
                       " A.GroupSortNumber, A.WareGroupNumber, A.WareGroupName, A.RealWareName, A.FK_ExDepartment,"
                       " A.FK_HallNumber, A.FK_HallLineNumber, A.ReadOnly, A.PLUNumber, A.IsPiecesUserModified,"
                       " A.PiecesModifiedDiff, A.IsUserModified, A.WareHasRule, %1 AS OrderCol%2 FROM %3 A")
            .arg(OrderColSQL(QStringLiteral("A.")),
                 person ? QStringLiteral(", GetArrPax(A.ArrangementLineNumber, A.ReferenceNumber, A.GuestNumber, 0)"
                                         " AS SpecPieces")
                        : QString(),
                 person ? QStringLiteral("TArrangementExtraView") : QStringLiteral("TArrangementLinesView")));
    WhereSQL().Add(QStringLiteral(" AND A.ReferenceNumber = %1").arg(AReferenceNumber));
    if (person)
        WhereSQL().Add(QStringLiteral(" AND A.GuestNumber = %1").arg(AGuestNumber));
    // An invalid date means all days.
    if (ADate.isValid())
        WhereSQL().Add(QStringLiteral(" AND A.Date = '%1'").arg(Day(ADate)));
    // Packet lines are held back only in a person's list; for a whole reservation the flag has no
    // effect.
    if (person && !AShowPacketArrangementOnSubres)
        WhereSQL().Add(QStringLiteral(" AND ") + kNoRoomLink);
    // OrderCol is the alias given to the OrderColSQL expression in the select above, so the two
    // must keep the same name.
    SetOrderBySQL(QStringLiteral("ORDER BY OrderCol, A.GroupSortNumber, A.WareSortNumber"));
    Params().Set(QStringLiteral("DayStart"), AArrDayStarts);
}

// Selects the lines that have a room link. Here a guest number of 0 or less means all guests of
// the reservation, unlike in the selects built on PersonLines. A line shared by three guests would
// then join three times, and DISTINCT brings it back to one row.
void TArrangementLineFX::SelectForReservationCopy(int AReferenceNumber, int AGuestNumber)
{
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForReservationCopy"),
        QStringLiteral("SELECT DISTINCT %1, A.FK_HallNumber, A.FK_HallLineNumber FROM ArrangementLines A"
                       " INNER JOIN ArrangementReservationsXtab X ON X.ArrangementLineNumber = A.ArrangementLineNumber"
                       " AND X.ReferenceNumber = %2%3 WHERE %4")
            .arg(kCopyColumns)
            .arg(AReferenceNumber)
            .arg(AGuestNumber > 0 ? QStringLiteral(" AND X.GuestNumber = %1").arg(AGuestNumber) : QString(),
                 kRoomLink));
}

// Tells extras by a packet item number of 0 or null and not by the room link, so its result can
// differ from that of the period selects below. The select adds the hall and departure columns
// that kCopyColumns leaves out.
void TArrangementLineFX::SelectArrExtrasLinesForReservationCopy(int AReferenceNumber, int AGuestNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectArrExtrasLinesForReservationCopy"),
                    QStringLiteral("SELECT %1, A.FK_HallNumber, A.FK_HallLineNumber, A.DepartureTime, A.HallNumber"
                                   " FROM ArrangementLines A%2 WHERE COALESCE(A.PacketItemNumber, 0) = 0")
                        .arg(kCopyColumns, PersonLines(AReferenceNumber, AGuestNumber)));
}

void TArrangementLineFX::SelectArrExtrasForReferenceNumberGuestNumber(int AReferenceNumber, int AGuestNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectArrExtrasForReferenceNumberGuestNumber"),
                    QStringLiteral("SELECT A.* FROM ArrangementLines A%1 WHERE COALESCE(A.PacketItemNumber, 0) = 0")
                        .arg(PersonLines(AReferenceNumber, AGuestNumber)));
    // Only the day is ordered; lines of the same day come in no fixed order.
    SetOrderBySQL(QStringLiteral("ORDER BY A.Date"));
}

// Both days are included and both must be valid, because they are written into the text without a
// test. Extras are the lines without a room link here, whatever their packet item number is.
void TArrangementLineFX::SelectArrExtrasLinesForPeriod(int AReferenceNumber, int AGuestNumber, const QDate& AFromDate,
                                                       const QDate& AToDate)
{
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectArrExtrasLinesForPeriod"),
        QStringLiteral("SELECT %1 FROM ArrangementLines A%2 WHERE %3 AND A.Date >= '%4' AND A.Date <= '%5'")
            .arg(kCopyColumns, PersonLines(AReferenceNumber, AGuestNumber), kNoRoomLink, Day(AFromDate), Day(AToDate)));
}

// The counterpart of SelectArrExtrasLinesForPeriod: for 10 to 12 March, lines of the 9th and the
// 13th come from here and those of the 10th, 11th and 12th from there. The brackets around the OR
// are needed, as AND binds tighter and lines after the last day would otherwise skip the room link
// test.
void TArrangementLineFX::SelectArrExtrasLinesOutsidePeriod(int AReferenceNumber, int AGuestNumber,
                                                           const QDate& AFromDate, const QDate& AToDate)
{
    // Before the first day or after the last: the lines a stay no longer covers.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectArrExtrasLinesOutsidePeriod"),
        QStringLiteral("SELECT %1 FROM ArrangementLines A%2 WHERE %3 AND (A.Date < '%4' OR A.Date > '%5')")
            .arg(kCopyColumns, PersonLines(AReferenceNumber, AGuestNumber), kNoRoomLink, Day(AFromDate), Day(AToDate)));
}

// An aggregate without GROUP BY gives one row even when no line matches. A person without extras
// is therefore seen by null dates, not by an empty result.
void TArrangementLineFX::SelectArrExtrasMinMaxDateForReferenceNumberGuestNumber(int AReferenceNumber, int AGuestNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectArrExtrasMinMaxDateForReferenceNumberGuestNumber"),
                    QStringLiteral("SELECT MIN(A.Date) AS FirstDate, MAX(A.Date) AS LastDate FROM ArrangementLines A%1"
                                   " WHERE COALESCE(A.PacketItemNumber, 0) = 0")
                        .arg(PersonLines(AReferenceNumber, AGuestNumber)));
}

// Restricts the person's lines to those linked to one room line. The inner join does the
// filtering, so a line without a room link can't appear, and the matched number is returned as
// LineNumber.
void TArrangementLineFX::SelectArrPacketlinesForReferenceNumberGuestNumber(int AReferenceNumber, int AGuestNumber,
                                                                           int ALineNumber, bool ASortDescending)
{
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectArrPacketlinesForReferenceNumberGuestNumber"),
        QStringLiteral("SELECT A.*, R.Linenumber AS LineNumber FROM ArrangementLines A%1"
                       " INNER JOIN ArrangementRoomXtab R ON R.ArrangementLineNumber = A.ArrangementLineNumber"
                       " AND R.Linenumber = %2")
            .arg(PersonLines(AReferenceNumber, AGuestNumber))
            .arg(ALineNumber));
    SetOrderBySQL(ASortDescending ? QStringLiteral("ORDER BY A.Date DESC") : QStringLiteral("ORDER BY A.Date"));
}

// The reverse of the extras test: only lines with a packet item number above 0 are taken, and a
// null number fails the comparison. The columns let a note be matched to its line by day, ware,
// time and price without the line number.
void TArrangementLineFX::SelectForArrLineNotesCopy(int AReferenceNumber, int AGuestNumber)
{
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForArrLineNotesCopy"),
        QStringLiteral("SELECT A.Date, A.PacketItemNumber, A.WareNumber, A.Time, A.PacketItemTime, A.Price,"
                       " A.WareText, A.Note, A.FK_HallNumber, A.FK_HallLineNumber, A.HallNumber, A.PlaceText"
                       " FROM ArrangementLines A%1 WHERE A.PacketItemNumber > 0")
            .arg(PersonLines(AReferenceNumber, AGuestNumber)));
}

// Each bound is optional: with only a start date of 10 March the list runs from that day on
// without an end. Packet lines are those with a packet item number above 0, not those with a room
// link.
void TArrangementLineFX::SelectForArrangementExtrasAllDays(int AReferenceNumber, int AGuestNumber,
                                                           const QDate& AStartDate, const QDate& AEndDate,
                                                           bool AShowPacketLines)
{
    // Each part starts with " AND", which works in any combination because the statement ends in
    // "WHERE (1=1)".
    QString criteria;
    if (AStartDate.isValid())
        criteria += QStringLiteral(" AND A.Date >= '%1'").arg(Day(AStartDate));
    if (AEndDate.isValid())
        criteria += QStringLiteral(" AND A.Date <= '%1'").arg(Day(AEndDate));
    if (!AShowPacketLines)
        criteria += QStringLiteral(" AND COALESCE(A.PacketItemNumber, 0) = 0");
    // The inner joins drop a line whose ware or ware group has no row. PlusProductLineNumber comes
    // from the person row X that PersonLines joins.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForArrangementExtrasAllDays"),
                    QStringLiteral("SELECT A.*, X.ReferenceNumber, X.GuestNumber, X.PlusProductLineNumber,"
                                   " W.WareName, W.SortNumber AS WareSortNumber, W.WareGroupNumber, W.PLUNumber,"
                                   " W.Type AS WareType, G.SortNumber AS WareGroupSortNumber FROM ArrangementLines A%1"
                                   " INNER JOIN Ware W ON W.WareNumber = A.WareNumber"
                                   " INNER JOIN Waregroups G ON G.WareGroupNumber = W.WareGroupNumber WHERE (1=1)%2")
                        .arg(PersonLines(AReferenceNumber, AGuestNumber), criteria));
    SetOrderBySQL(QStringLiteral("ORDER BY A.Date"));
}

namespace {

// The common FROM and WHERE of SelectForExtras and SelectForCountExtras, so that list and count
// follow the same rules. The guest is compared in all cases, even when 0, while a reference or
// ware group of 0 or less drops its condition.
QString ExtrasFrom(int AReference, int AGuest, int AWareGroup)
{
    // The left join to R together with this null test keeps only lines without a room link. With
    // an inner join to R nothing could pass.
    QString criteria = QStringLiteral(" WHERE R.ArrangementLineNumber IS NULL AND X.GuestNumber = %1").arg(AGuest);
    if (AReference > 0)
        criteria += QStringLiteral(" AND X.ReferenceNumber = %1").arg(AReference);
    // Lines without a ware or group have a null group number here, so they disappear once a group
    // is asked for.
    if (AWareGroup > 0)
        criteria += QStringLiteral(" AND G.WareGroupNumber = %1").arg(AWareGroup);
    // The text ends inside the WHERE, which is why a caller can append more " AND" conditions but
    // no further join.
    return QStringLiteral(" FROM ArrangementReservationsXtab X"
                          " LEFT JOIN ArrangementLines A ON A.ArrangementLineNumber = X.ArrangementLineNumber"
                          " LEFT JOIN Ware W ON W.WareNumber = A.WareNumber"
                          " LEFT JOIN Waregroups G ON G.WareGroupNumber = W.WareGroupNumber"
                          " LEFT JOIN ArrangementRoomXtab R ON R.ArrangementLineNumber = A.ArrangementLineNumber"
                          " LEFT JOIN Departments D ON D.PK_Department = A.FK_ExDepartment")
           + criteria;
}

} // namespace

// Adds the date bounds behind the text from ExtrasFrom, so %2 has to stay directly after %1. An
// invalid date leaves its side of the period open.
void TArrangementLineFX::SelectForExtras(int AReferenceNumber, int AGuestNumber, const QDate& AStartDate,
                                         const QDate& AEndDate, int AWareGroupNumber)
{
    SetSelectMode(TSelectModeSet{smCustom});
    QString dates;
    if (AStartDate.isValid())
        dates += QStringLiteral(" AND A.Date >= '%1'").arg(Day(AStartDate));
    if (AEndDate.isValid())
        dates += QStringLiteral(" AND A.Date <= '%1'").arg(Day(AEndDate));
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForExtras"),
        QStringLiteral("SELECT A.ArrangementLineNumber, A.Date, A.Time, A.DepartureTime, A.Price, A.FK_ExDepartment,"
                       " GetArrangementLineDepartmentStr(A.ArrangementLineNumber, 0, 0) AS Departments,"
                       " GetArrangementLineDepartmentStr(A.ArrangementLineNumber, 1, 1) AS PKDepartments,"
                       " A.HallNumber, A.TotalPrice, A.Pieces, A.Note, A.PlaceText, A.WareText, A.WareNumber,"
                       " X.ReferenceNumber, X.GuestNumber, W.SortNumber AS WareSortNumber,"
                       " G.SortNumber AS GroupSortNumber, G.WareGroupNumber, G.Text AS WareGroupName,"
                       " W.WareName AS WareName, D.DepartmentNumber AS ExDepartment, A.ReadOnly%1%2")
            .arg(ExtrasFrom(AReferenceNumber, AGuestNumber, AWareGroupNumber), dates));
}

// Counts over all days, since it takes no dates. The number matches the row count of
// SelectForExtras only when that is called without date bounds.
void TArrangementLineFX::SelectForCountExtras(int AReferenceNumber, int AGuestNumber, int AWareGroupNumber)
{
    SetSelectMode(TSelectModeSet{smCustom});
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForCountExtras"),
                    QStringLiteral("SELECT COUNT(*) AS ExtrasCount")
                        + ExtrasFrom(AReferenceNumber, AGuestNumber, AWareGroupNumber));
}

// Lists a person's lines with the currency of the reservation. For OTA the list also gets shorter,
// because the inner joins keep only wares whose category has an OTAType of 0 or more.
void TArrangementLineFX::SelectOnlyExtras(int AReferenceNumber, int AGuestNumber, bool AOnlyForOTA,
                                          bool AIncludeFromPackage)
{
    // These columns read C and D, which only the OTA form of the joins below provides. Both texts
    // must therefore depend on the same flag.
    const QString ota = AOnlyForOTA ? QStringLiteral(", C.OTACode, C.OTAType, W.Note AS WareNote, D.AutoCharge")
                                    : QString();
    const QString wares = AOnlyForOTA ? QStringLiteral(
                              " INNER JOIN Ware W ON W.WareNumber = A.WareNumber"
                              " INNER JOIN WareCategory C ON C.Id = W.FK_WareCategoryId AND C.OTAType >= 0"
                              " LEFT JOIN Departments D ON D.PK_Department = A.FK_ExDepartment")
                                      : QStringLiteral(" LEFT JOIN Ware W ON W.WareNumber = A.WareNumber");
    // The ware joins in %2 read only A and can stand before the person join in %3. The
    // Reservations join reads X and has to follow it. W is joined in both forms because the
    // booking time column is always selected.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectOnlyExtras"),
        QStringLiteral("SELECT A.ArrangementLineNumber, A.Date, A.PacketItemNumber, A.Time, A.DepartureTime, A.Price,"
                       " A.TotalPrice, A.Pieces, A.WareText, A.FK_ExDepartment, A.PlaceText, A.WareNumber, A.Note,"
                       " A.FK_PacketChargeDepartment, K.CurrencyCode, W.BookTimeInMinutesOnExport%1"
                       " FROM ArrangementLines A%2%3"
                       " INNER JOIN Reservations RS ON RS.ReferenceNumber = X.ReferenceNumber"
                       " AND RS.GuestNumber = X.GuestNumber"
                       " LEFT JOIN Countries K ON K.CountryNumber = RS.Currency%4")
            .arg(ota, wares, PersonLines(AReferenceNumber, AGuestNumber),
                 AIncludeFromPackage ? QString() : QStringLiteral(" WHERE COALESCE(A.PacketItemNumber, 0) = 0")));
}

// Lists each day once, however many lines or guests share it. A reference number of 0 or less
// gives the days of all reservations.
void TArrangementLineFX::SelectDate(int AReferenceNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectDate"),
                    QStringLiteral("SELECT DISTINCT A.Date FROM ArrangementReservationsXtab X"
                                   " INNER JOIN ArrangementLines A ON A.ArrangementLineNumber = X.ArrangementLineNumber"
                                   " LEFT JOIN ConferenceRooms H ON H.ConferenceRoomNumber = A.HallNumber"));
    if (AReferenceNumber > 0) {
        // The parameter is set only together with the condition that names it.
        WhereSQL().Add(QStringLiteral(" AND X.ReferenceNumber = :ReferenceNumber"));
        Params().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    }
    SetOrderBySQL(QStringLiteral("ORDER BY A.Date"));
    CreateSQL();
}

// DISTINCT returns an add-on once even when several of the person's lines or wares lead to it.
// Wares without an add-on link contribute nothing, so the result may be empty.
void TArrangementLineFX::SelectAddons(int AReferenceNumber, int AGuestNumber)
{
    ClearSQL(true);
    SelectSQL().Add(ClassName(), QStringLiteral("SelectAddons"),
                    QStringLiteral("SELECT DISTINCT K.FK_IntKeyCardAddons FROM ArrangementLines A%1"
                                   " INNER JOIN Ware W ON W.WareNumber = A.WareNumber"
                                   " INNER JOIN WareIntKeyCardAddonsXtab K ON K.FK_WareNumber = W.WareNumber")
                        .arg(PersonLines(AReferenceNumber, AGuestNumber)));
}

// Counts person links and not distinct lines: one line shared by three guests counts as 3. The
// count has no alias and is read by its position.
void TArrangementLineFX::SelectCountForReservation(int AReferenceNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCountForReservation"),
                    QStringLiteral("SELECT COUNT(*) FROM ArrangementLines A INNER JOIN ArrangementReservationsXtab X"
                                   " ON X.ArrangementLineNumber = A.ArrangementLineNumber AND X.ReferenceNumber = %1")
                        .arg(AReferenceNumber));
}

// Runs on a query object of its own, so the statement and parameters held by this object stay
// untouched.
int TArrangementLineFX::GetCountForReservation(int AReferenceNumber)
{
    TArrangementLineFX q;
    q.SelectCountForReservation(AReferenceNumber);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

// Finds a line by what it holds: person, day, packet time, ware and price must all be equal. A
// line whose packet time is null never matches. The ascending order puts the lowest line number
// first, which GetArrangementLineNumber relies on.
void TArrangementLineFX::SelectForGetArrangementLineNumber(const TArrangementLineData& AParams)
{
    SetSelectMode(TSelectModeSet{smCustom});
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForGetArrangementLineNumber"),
                    QStringLiteral("SELECT A.ArrangementLineNumber FROM ArrangementLines A%1 WHERE A.Date = :Date"
                                   " AND A.PacketItemTime = :PacketItemTime AND A.WareNumber = %2 AND A.Price = :Price")
                        .arg(PersonLines(AParams.ReferenceNumber, AParams.GuestNumber))
                        .arg(AParams.WareNumber));
    SetOrderBySQL(QStringLiteral("ORDER BY A.ArrangementLineNumber"));
    Params().Set(QStringLiteral("Date"), AParams.Date);
    Params().Set(QStringLiteral("PacketItemTime"), AParams.PacketItemTime);
    Params().Set(QStringLiteral("Price"), AParams.Price.ToDouble());
}

// Takes the first row, so of several equal lines the one with the lowest number is returned. The
// result is -1 when none matches, and callers must test for it before using it as a key. The query
// is created with the state from the parameters.
int TArrangementLineFX::GetArrangementLineNumber(const TArrangementLineData& AParam)
{
    TArrangementLineFX q(AParam.State);
    q.SelectForGetArrangementLineNumber(AParam);
    q.Open();
    return q.Eof() ? -1 : q.FieldValue(0).toInt();
}

// Finds the lines in the chosen sub-reservations that correspond to one source line. It first
// loads the source line, then picks the columns to compare by, and last binds the source's values.
// There is no guest condition, so a line linked to two guests of a sub-reservation comes twice.
void TArrangementLineFX::SelectForArrangementMultiResChange(const TArrangementMultiRes& AParams)
{
    const QString method = QStringLiteral("SelectForArrangementMultiResChange");
    const QString subs = CheckedNumberList(AParams.RefNosToChangeCSV, ClassName(), method, true);
    // Without this stop an empty list would lead to "IN ()". It comes before the source line is
    // read, so nothing has been opened or changed on this object when it throws.
    if (subs.isEmpty())
        throw EOrvantaException(
            ClassName(), method,
            QStringLiteral("No sub-reservation to change was given (\"%1\")").arg(AParams.RefNosToChangeCSV));
    // The source is read through a second object, since this one is about to receive its own
    // statement. It must live to the end of the method, because p refers into it.
    TArrangementLineFX source(AParams.State);
    source.Properties().SetArrangementLineNumber(AParams.SrcArrangementLineNumber);
    source.Open();
    const bool found = !source.Eof();
    const auto& p = source.Properties();
    // A packet item number below 1 marks a line entered on its own, which is compared by its own
    // ware, time and price. With a number such as 5 the packet item columns are compared instead,
    // so a sub-reservation's line is still found when its own time or price differs. A missing
    // source takes the first way.
    const bool manual = !found || p.PacketItemNumber() < 1;
    SetSelectMode(TSelectModeSet{smCustom});
    // Both forms of the condition use the names :Ware, :Time and :Price, so the binding below only
    // has to choose the values. Each row also carries the number of the sub-reservation it belongs
    // to.
    SelectSQL().Add(
        ClassName(), method,
        QStringLiteral("SELECT S.FK_ReferenceNumberSub, A.* FROM ArrangementLines A"
                       " INNER JOIN ArrangementReservationsXtab X ON X.ArrangementLineNumber = A.ArrangementLineNumber"
                       " INNER JOIN ReservationReservationXtab S ON X.ReferenceNumber = S.FK_ReferenceNumberSub"
                       " AND S.FK_ReferenceNumber = %1 AND S.FK_ReferenceNumberSub IN (%2) WHERE A.Date = :Date%3")
            .arg(AParams.MainCourseRefno)
            .arg(subs, manual
                           ? QStringLiteral(" AND A.WareNumber = :Ware AND A.Time = :Time AND A.Price = :Price")
                           : QStringLiteral(" AND A.PacketItemNumber = :PacketItem AND A.PacketItemWareNumber = :Ware"
                                            " AND A.PacketItemTime = :Time AND A.PacketItemPrice = :Price")));
    // The choice between own and packet values here must follow the same flag as the condition
    // text. Without a source line p is not read, and the parameters still get a value so that none
    // is left unset.
    Params().Set(QStringLiteral("Date"), found ? p.Date() : QString());
    Params().Set(QStringLiteral("Ware"), found ? (manual ? p.WareNumber() : p.PacketItemWareNumber()) : 0);
    Params().Set(QStringLiteral("Time"), found ? (manual ? p.Time() : p.PacketItemTime()) : QString());
    Params().Set(QStringLiteral("Price"), found ? (manual ? p.Price() : p.PacketItemPrice()).ToDouble() : 0.0);
    // Only the packet form of the condition names :PacketItem. When manual is false the source was
    // found, so p can be read without another test.
    if (!manual)
        Params().Set(QStringLiteral("PacketItem"), p.PacketItemNumber());
}

} // namespace vendrix
