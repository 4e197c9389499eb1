/*
 * Copies a single arrangement line to another day, carries changes from one line to others and
 * answers small questions about a booking's lines. The SQL stands in constants at the top; EachRow
 * hands result rows to a callback, and the writers run their statements on the caller's state.
 * Writers that touch several lines first gather them in a list and update afterwards, so no update
 * runs inside the loop that reads them. In the copy, the new line must be written before its
 * links, which need its number. TimeOf and DayOf turn stored text into Qt values, with invalid
 * standing for "none".
 */
#include "conference/arrangements/ArrangementLineCopyFX.h"

#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/halls/HallOverlap.h"
#include "conference/halls/HallLineFX.h"
#include "conference/halls/HallReads.h"
#include "customers/followup/FollowUpMX.h"
#include "reservations/ReservationTL.h"

#include <QTime>

namespace vendrix {

namespace {

// NULL, blank or malformed text gives an invalid QTime, which UpdateArrangementTimes takes as "the
// line has no such time".
QTime TimeOf(const QVariant& AText)
{
    return QTime::fromString(AText.toString().trimmed(), QStringLiteral("HH:mm"));
}

// A NULL packet item reads as 0, so the single test for 1 or more separates packet lines from
// extras.
const QString kLineDayAndItem = QStringLiteral(
    "/*TArrangementLineCopyFX.CopyArrangementLineToDate.Line*/SELECT Date, COALESCE(PacketItemNumber, 0)"
    " FROM ArrangementLines WHERE ArrangementLineNumber = :Line");
// A free extra of the same person: no packet item, no user or move marks, and
// TotalPrice = Price x Pieces.
const QString kCopyLine = QStringLiteral(
    "/*TArrangementLineCopyFX.CopyArrangementLineToDate*/INSERT INTO ArrangementLines (Date, AttachedRoomLine,"
    " Correction, CurrencyRate, DepartureTime, FK_CurrencyCountryNumber, FK_ExDepartment, FK_HallLineNumber,"
    " FK_HallNumber, FK_PacketChargeDepartment, HallNumber, Note, Pieces, PlaceText, Price, Priority, ReadOnly, Time,"
    " WareNumber, WareText, TotalPrice) SELECT :Date, AttachedRoomLine, Correction, CurrencyRate,"
    " CASE WHEN TRIM(COALESCE(DepartureTime, '')) <> '' THEN DepartureTime END,"
    " CASE WHEN FK_CurrencyCountryNumber > 0 THEN FK_CurrencyCountryNumber END,"
    " CASE WHEN FK_ExDepartment > 0 THEN FK_ExDepartment END, CASE WHEN FK_HallLineNumber > 0 THEN"
    " FK_HallLineNumber END, CASE WHEN FK_HallNumber > 0 THEN FK_HallNumber END,"
    " CASE WHEN FK_PacketChargeDepartment > 0 THEN FK_PacketChargeDepartment END, HallNumber, Note, Pieces,"
    " PlaceText, Price, Priority, ReadOnly, CASE WHEN TRIM(COALESCE(Time, '')) <> '' THEN Time END, WareNumber,"
    " WareText, COALESCE(Price, 0) * COALESCE(Pieces, 0) FROM ArrangementLines WHERE ArrangementLineNumber = :Line"
    " RETURNING ArrangementLineNumber");
// The copy belongs to one person even when several share the source: the lowest reference, then
// the lowest guest. Links (500, 2) and (500, 1) give a copy for guest 1 of 500.
const QString kCopyPerson = QStringLiteral(
    "/*TArrangementLineCopyFX.CopyArrangementLineToDate.Person*/INSERT INTO ArrangementReservationsXtab"
    " (ArrangementLineNumber, ReferenceNumber, GuestNumber, PlusProductLineNumber) SELECT CAST(:NewLine AS INTEGER),"
    " X.ReferenceNumber, X.GuestNumber, X.PlusProductLineNumber FROM ArrangementReservationsXtab X"
    " WHERE X.ArrangementLineNumber = :Line ORDER BY X.ReferenceNumber, X.GuestNumber LIMIT 1");
const QString kCopyDepartments = QStringLiteral(
    "/*TArrangementLineCopyFX.CopyArrangementLineToDate.Departments*/INSERT INTO ArrangementLineDepartmentXTab"
    " (FK_ArrangementLineNumber, FK_DepartmentNumber) SELECT CAST(:NewLine AS INTEGER), FK_DepartmentNumber"
    " FROM ArrangementLineDepartmentXTab WHERE FK_ArrangementLineNumber = :Line");
// The order by line number gives the updates a fixed sequence.
const QString kHallLines = QStringLiteral(
    "/*TArrangementLineCopyFX.UpdateArrangementTimes.Lines*/SELECT A.ArrangementLineNumber, A.Time, A.DepartureTime"
    " FROM ArrangementReservationConferenceLineXtab X INNER JOIN ArrangementLines A"
    " ON A.ArrangementLineNumber = X.ArrangementLineNumber WHERE X.ReservationConfLineNumber = :HallLine"
    " ORDER BY A.ArrangementLineNumber");
const QString kLineTimes = QStringLiteral(
    "/*TArrangementLineCopyFX.UpdateArrangementTimes*/UPDATE ArrangementLines SET Time = :Time,"
    " DepartureTime = :DepartureTime WHERE ArrangementLineNumber = :Line");
// The column order is a contract: kColumns labels the values by position, and the update of a twin
// binds source[0] to source[5] in the same order. A column added or moved here must be moved in
// both places, and in the loops that count to 6.
const QString kLineValues = QStringLiteral(
    "/*TArrangementLineCopyFX.UpdateArrLineMultiReservations.Line*/SELECT Time, DepartureTime, WareNumber, WareText,"
    " HallNumber, PlaceText FROM ArrangementLines WHERE ArrangementLineNumber = :Line");
const QString kLinePerson = QStringLiteral(
    "/*TArrangementLineCopyFX.UpdateArrLineMultiReservations.Person*/SELECT ReferenceNumber, GuestNumber"
    " FROM ArrangementReservationsXtab WHERE ArrangementLineNumber = :Line ORDER BY ReferenceNumber, GuestNumber"
    " LIMIT 1");
// With UserModified 0 the flag keeps its old value, so a change of hall or place alone does not
// clear a mark set earlier.
const QString kTwin = QStringLiteral(
    "/*TArrangementLineCopyFX.UpdateArrLineMultiReservations*/UPDATE ArrangementLines SET Time = :Time,"
    " DepartureTime = :DepartureTime, WareNumber = :Ware, WareText = :WareText, HallNumber = :Hall,"
    " PlaceText = :Place, IsUserModified = CASE WHEN :UserModified = 1 THEN 1 ELSE IsUserModified END"
    " WHERE ArrangementLineNumber = :Line");
const QString kHallLinks = QStringLiteral(
    "/*TArrangementLineCopyFX.CanDeleteArrangementLine*/SELECT ReservationConfLineNumber"
    " FROM ArrangementReservationConferenceLineXtab WHERE ArrangementLineNumber = :Line"
    " ORDER BY ReservationConfLineNumber");
// An aggregate returns one row even when no reservation matches; its NULL then becomes an invalid
// date in DayOf.
const QString kFirstArrival = QStringLiteral(
    "/*TArrangementLineCopyFX.GetMinArrangementDate*/SELECT MIN(ArrivalDate) FROM Reservations"
    " WHERE ReferenceNumber = :Reference");
// Days written as yyyyMMdd sort in calendar order, so MAX finds the latest: 20240103 comes after
// 20231230.
const QString kLastDeparture = QStringLiteral(
    "/*TArrangementLineCopyFX.GetMaxArrangementDate*/SELECT MAX(DepartureDate) FROM Reservations"
    " WHERE ReferenceNumber = :Reference");

// Calls ARow once for each row with the query standing on it; the callback reads fields and must
// not move the query. An empty result calls nothing, so callers preset the variables their
// callback fills.
template <typename TRow>
void EachRow(TDbState* AState, const QString& ASql, const TSqlParams& AParams, TRow ARow)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    for (; !q.Eof(); q.Next())
        ARow(q);
}

// Midnight at the start of the day, or an invalid QDateTime when the text is no yyyyMMdd date.
QDateTime DayOf(const QVariant& AText)
{
    const QDate day = QDate::fromString(AText.toString().trimmed(), QStringLiteral("yyyyMMdd"));
    return day.isValid() ? QDateTime(day, QTime(0, 0)) : QDateTime();
}

} // namespace

void TArrangementLineCopyFX::CopyArrangementLineToDate(TDbState* AState, int AArrangementLineNumber,
                                                       const QDate& ANewDate)
{
    if (AArrangementLineNumber <= 0 || !ANewDate.isValid())
        return;
    const TSqlParams line = HallParams({{QStringLiteral("Line"), AArrangementLineNumber}});
    QString day;
    int packetItem = 0;
    // Tells a missing line apart from a line whose day is empty.
    bool found = false;
    EachRow(AState, kLineDayAndItem, line, [&](TBaseQuery& ARow) {
        found = true;
        day = ARow.FieldValue(0).toString().trimmed();
        packetItem = ARow.FieldValue(1).toInt();
    });
    // Only the source line's own day is compared. Copies already on the target day are not looked
    // for, so every further call with that day adds another line.
    if (!found || packetItem >= 1 || day == HallDayText(ANewDate))
        return;
    // The insert returns the number of the new line, which both link statements below need. The
    // statement writes blank times and keys of 0 or less as NULL.
    const int copy = RoomScalarInt(
        AState, kCopyLine,
        HallParams({{QStringLiteral("Date"), HallDayText(ANewDate)}, {QStringLiteral("Line"), AArrangementLineNumber}}),
        0);
    const TSqlParams links = HallParams(
        {{QStringLiteral("NewLine"), copy}, {QStringLiteral("Line"), AArrangementLineNumber}});
    HallExecute(AState, kCopyPerson, links);
    HallExecute(AState, kCopyDepartments, links);
}

// The new end of the hall line is not used: each line's end follows from its own length, counted
// from the new start.
void TArrangementLineCopyFX::UpdateArrangementTimes(TDbState* AState, int AHallLineID, const QDateTime& AArrivalTime,
                                                    const QDateTime&)
{
    struct TTimes {
        int Line;
        QTime Start;
        QTime End;
    };
    QList<TTimes> lines;
    EachRow(AState, kHallLines, HallParams({{QStringLiteral("HallLine"), AHallLineID}}), [&](TBaseQuery& ARow) {
        lines << TTimes{ARow.FieldValue(0).toInt(), TimeOf(ARow.FieldValue(1)), TimeOf(ARow.FieldValue(2))};
    });
    const QTime start = AArrivalTime.time();
    for (const TTimes& each : lines) {
        // A line without a start or an end has no length to keep.
        if (!each.Start.isValid() || !each.End.isValid())
            continue;
        int minutes = each.Start.secsTo(each.End) / 60;
        // An end earlier than the start lies after midnight. From 22:00 to 01:00 the difference is
        // -1260 minutes; adding 1440 gives the true length of 180.
        if (minutes < 0)
            minutes += 24 * 60;
        // QTime wraps at midnight, so a line of 180 minutes moved to 23:00 ends at 02:00, and its
        // stored end is again earlier than its start.
        HallExecute(AState, kLineTimes,
                    HallParams({{QStringLiteral("Time"), start.toString(QStringLiteral("HH:mm"))},
                                {QStringLiteral("DepartureTime"),
                                 start.addSecs(minutes * 60).toString(QStringLiteral("HH:mm"))},
                                {QStringLiteral("Line"), each.Line}}));
    }
}

// Reads the source line once, collects the twins, then for each twin compares the six columns,
// updates it and logs a follow-up on its own person.
void TArrangementLineCopyFX::UpdateArrLineMultiReservations(const TArrangementMultiRes& AParams)
{
    if (AParams.RefNosToChangeCSV.trimmed().isEmpty())
        return;
    QVariantList source;
    EachRow(AParams.State, kLineValues, HallParams({{QStringLiteral("Line"), AParams.SrcArrangementLineNumber}}),
            [&](TBaseQuery& ARow) {
                // The list ends up with exactly six values, or empty when the source line does not
                // exist; the check below relies on that.
                for (int column = 0; column < 6; ++column)
                    source << ARow.FieldValue(column);
            });
    if (source.isEmpty())
        return;
    // The inner block ends the selecting query before the first twin is written. The source line
    // is filtered out, whatever the selection returns, so it is never compared with itself.
    QList<int> twins;
    {
        TArrangementLineFX q(AParams.State);
        q.SelectForArrangementMultiResChange(AParams);
        q.Open();
        for (; !q.Eof(); q.Next())
            if (q.FieldByName(QStringLiteral("ArrangementLineNumber")).toInt() != AParams.SrcArrangementLineNumber)
                twins << q.FieldByName(QStringLiteral("ArrangementLineNumber")).toInt();
    }
    // One entry per column of kLineValues, in that order: the two label texts for the note, and
    // whether a change of the column marks the twin as modified by a user.
    static const struct {
        const char* From;
        const char* To;
        bool UserModified;
    } kColumns[] = {
        {"From Time: ", " to Time: ", true},
        {"From Dep.Time: ", " to Dep.Time: ", true},
        {"From Warenumber: ", " to Warenumber: ", true},
        {"From Waretext: ", " to Waretext: ", true},
        {"From Hallnumber: ", " to Hallnumber: ", false},
        {"From Place: ", " to Place: ", false},
    };
    // NULL and empty text count as equal, so a twin with a NULL place is not changed by a source
    // whose place is "".
    const auto text = [](const QVariant& AValue) { return AValue.isNull() ? QString() : AValue.toString(); };
    for (int twin : twins) {
        const TSqlParams line = HallParams({{QStringLiteral("Line"), twin}});
        QVariantList values;
        EachRow(AParams.State, kLineValues, line, [&](TBaseQuery& ARow) {
            for (int column = 0; column < 6; ++column)
                values << ARow.FieldValue(column);
        });
        // Both stay 0 when the twin has no person link.
        int reference = 0;
        int guest = 0;
        EachRow(AParams.State, kLinePerson, line, [&](TBaseQuery& ARow) {
            reference = ARow.FieldValue(0).toInt();
            guest = ARow.FieldValue(1).toInt();
        });
        QString note = QStringLiteral("Multichanged arrangementline: \r\n");
        bool changed = false;
        bool userModified = false;
        // A twin that no longer has a row gives no values; the loop is then skipped, nothing
        // counts as changed and the twin is passed over.
        for (int column = 0; column < 6 && values.size() == 6; ++column) {
            if (text(values[column]) == text(source[column]))
                continue;
            changed = true;
            userModified = userModified || kColumns[column].UserModified;
            // The twin's old value comes first, then the source's. A twin at 09:00 and a source at
            // 10:00 give "From Time: 09:00 to Time: 10:00".
            note += QLatin1String(kColumns[column].From) + text(values[column]) + QLatin1String(kColumns[column].To)
                    + text(source[column]) + QStringLiteral("\r\n");
        }
        // A twin that already matches gets neither an update nor a follow-up, so repeating the
        // call adds no log entries.
        if (!changed)
            continue;
        // All six columns are written, including those that were equal; the note lists just the
        // ones that differed.
        HallExecute(AParams.State, kTwin,
                    HallParams({{QStringLiteral("Time"), source[0]},
                                {QStringLiteral("DepartureTime"), source[1]},
                                {QStringLiteral("Ware"), source[2]},
                                {QStringLiteral("WareText"), source[3]},
                                {QStringLiteral("Hall"), source[4]},
                                {QStringLiteral("Place"), source[5]},
                                {QStringLiteral("UserModified"), userModified ? 1 : 0},
                                {QStringLiteral("Line"), twin}}));
        TCreateResFollowupParams followUp;
        // Has to come before the assignments, which it would otherwise undo.
        followUp.Clear();
        followUp.AState = AParams.State;
        followUp.AReferenceNumber = reference;
        followUp.AGuestNumber = guest;
        followUp.AReservationAction = raChange;
        followUp.ANote = note;
        followUp.AFollowupType = futLogReservation;
        followUp.AFollowupSubType = fustChanged;
        followUp.AAddDetailedLog = true;
        TFollowUpMX::CreateReservationFollowUp(followUp);
    }
}

// A line without hall links may be deleted; otherwise every linked hall line must pass the check,
// and the first that fails decides.
bool TArrangementLineCopyFX::CanDeleteArrangementLine(TDbState* AState, int AArrangementLineNumber)
{
    QList<int> hallLines;
    EachRow(AState, kHallLinks, HallParams({{QStringLiteral("Line"), AArrangementLineNumber}}),
            [&](TBaseQuery& ARow) { hallLines << ARow.FieldValue(0).toInt(); });
    for (int hallLine : hallLines)
        if (!THallLineFX::CheckNoEconomyOnTable(AState, hallLine))
            return false;
    return true;
}

// The guest number is ignored: the day is the earliest arrival among all rows of the reservation.
QDateTime TArrangementLineCopyFX::GetMinArrangementDate(TDbState* AState, int AReferenceNumber, int)
{
    return DayOf(RoomScalar(AState, kFirstArrival, HallParams({{QStringLiteral("Reference"), AReferenceNumber}})));
}

// As with the first day, the guest number is ignored and all rows of the reservation count.
QDateTime TArrangementLineCopyFX::GetMaxArrangementDate(TDbState* AState, int AReferenceNumber, int)
{
    return DayOf(RoomScalar(AState, kLastDeparture, HallParams({{QStringLiteral("Reference"), AReferenceNumber}})));
}

QString TArrangementLineCopyFX::GetArrangementLineText(int AReferenceNumber, int AGuestNumber,
                                                       const QDateTime& AStartDatetime, const QDateTime& AEndDatetime)
{
    // The plan of the booking's own day: the lines of the start's date.
    TArrangementLineFX lines;
    lines.SelectForTablebookingPlan(AReferenceNumber, AGuestNumber, AStartDatetime, AEndDatetime);
    lines.Open();
    QString text;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        // The break goes in front of a line, and not while the text is still blank, so the result
        // neither starts nor ends with one: "09:00 Coffee", break, "12:00 Lunch".
        if (!text.trimmed().isEmpty())
            text += QStringLiteral("\r\n");
        text += lines.FieldByName(QStringLiteral("Time")).toString() + QLatin1Char(' ')
                + lines.FieldByName(QStringLiteral("WareText")).toString();
    }
    return text;
}

QString TArrangementLineCopyFX::GetArrangementAddOnsForKeyCard(int AReferenceNumber, int AGuestNumber)
{
    TArrangementLineFX q;
    q.SelectAddons(AReferenceNumber, AGuestNumber);
    // A fixed order gives the same text for the same set of add-ons.
    q.SetOrderBySQL(QStringLiteral("ORDER BY K.FK_IntKeyCardAddons"));
    q.Open();
    if (q.Eof())
        return {};
    // With a separator on both sides of each number, a search for ";3;" finds add-on 3 but not 13.
    // The early return above keeps a person without add-ons from getting a lone ";".
    QString text = QStringLiteral(";");
    for (; !q.Eof(); q.Next())
        text += q.FieldValue(0).toString() + QLatin1Char(';');
    return text;
}

} // namespace vendrix
