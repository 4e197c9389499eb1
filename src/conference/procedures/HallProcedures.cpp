/*
 * Blocks and frees halls, works out how many persons still fit, copies a day's tables to another
 * day and tells whether a booked hall affects the tables. A block is itself a
 * ReservationConferenceLine row, with reference 0 or -2 where bookings have a number above 0, so
 * the capacity queries can tell the two apart by that number alone. Notes on a block hang on its
 * line number through InUseNoteXTAB. The procedures share no state but the database; those that
 * report refusals do so through ErrorLevel and check their input before they write.
 */
#include "conference/procedures/HallProcedures.h"

#include "conference/halls/HallOverlap.h"
#include "conference/halls/HallReads.h"
#include "core/OrvantaException.h"
#include "data/sets/StoredProc.h"
#include "numbers/IdentityFX.h"
#include "schema/fx/BaseInUseNoteFX.h"
#include "schema/fx/BaseInUseNoteXTABFX.h"

namespace vendrix {

namespace {

// ObjectType of the link between a note and a hall line. The SQL in kNotesOfLine has the same 1
// written out, so both must change together.
constexpr int kHallNoteObject = 1;

// COALESCE gives an existing hall a value even when Istable is null; an invalid result therefore
// means that there is no such hall.
const QString kHall = QStringLiteral(
    "/*SetOutOfOrderHall.Hall*/SELECT COALESCE(Istable, 0) FROM ConferenceRooms WHERE ConferenceRoomNumber = :Hall");
const QString kBlock = QStringLiteral(
    "/*SetOutOfOrderHall.Line*/INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber,"
    " GuestNo, ConferenceRoomNumber, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, NumberOfRooms,"
    " TableBooking) VALUES (:Line, :Reference, 0, :Hall, :ArrivalDate, :ArrivalTime, :DepartureDate,"
    " :DepartureTime, 1, :TableBooking)");
// Finds blocks that overlap the period, not just those inside it. Each is later deleted whole, so
// a block from the 1st to the 10th goes entirely when the 5th is freed.
const QString kBlocks =
    QStringLiteral("/*SetInOrderHall.Lines*/SELECT L.ReservationConfLineNumber FROM ReservationConferenceLine L"
                   " WHERE L.ConferenceRoomNumber = :Hall AND L.ReferenceNumber = :Reference AND ")
    + HallOverlapCondition(QStringLiteral("L.")) + QStringLiteral(" ORDER BY L.ReservationConfLineNumber");
const QString kNotesOfLine = QStringLiteral(
    "/*SetInOrderHall.Notes*/DELETE FROM InUseNote WHERE NoteNumber IN (SELECT NoteNumber FROM InUseNoteXTAB"
    " WHERE ObjectType = 1 AND ObjectNumber = :Line)");
const QString kLine = QStringLiteral(
    "/*SetInOrderHall.Line*/DELETE FROM ReservationConferenceLine WHERE ReservationConfLineNumber = :Line");
const QString kPax = QStringLiteral("/*GetClimbingSchedulePaxInfo.Pax*/SELECT COALESCE(Pax, 0) FROM ConferenceRooms "
                                    "WHERE ConferenceRoomNumber = :Hall");
// Sums persons times rooms, with 0 or null rooms taken as 1: two adults and a child on 3 rooms
// make 9. The first sum covers lines overlapping the span, the second just those beginning in it,
// start included and end not. Day and time are joined into one text, which sorts in time order
// because both have a fixed width. The IS NULL tests are needed since NOT IN yields null for a
// null status and would drop the line. Scheme lines are left out, as their day copies are counted
// instead.
const QString kTaken = QStringLiteral(
                           "/*GetClimbingSchedulePaxInfo.Lines*/SELECT"
                           " COALESCE(SUM((COALESCE(L.Adults, 0) + COALESCE(L.Children1, 0) + COALESCE(L.Children2, 0))"
                           " * COALESCE(NULLIF(L.NumberOfRooms, 0), 1)), 0),"
                           " COALESCE(SUM(CASE WHEN L.ArrivalDate || ' ' || L.ArrivalTime >= :StartMoment"
                           " AND L.ArrivalDate || ' ' || L.ArrivalTime < :EndMoment THEN"
                           " (COALESCE(L.Adults, 0) + COALESCE(L.Children1, 0) + COALESCE(L.Children2, 0))"
                           " * COALESCE(NULLIF(L.NumberOfRooms, 0), 1) ELSE 0 END), 0)"
                           " FROM ReservationConferenceLine L"
                           " LEFT JOIN Reservations R ON R.ReferenceNumber = L.ReferenceNumber AND R.GuestNumber = 0"
                           " WHERE L.ConferenceRoomNumber = :Hall AND L.ReservationConfLineNumber <> :Line"
                           " AND L.ReferenceNumber > 0 AND COALESCE(L.SchemePattern, 0) = 0"
                           " AND (L.TableStatus IS NULL OR L.TableStatus NOT IN (6, 7, 8))"
                           " AND (R.Status IS NULL OR R.Status NOT IN (7, 8)) AND ")
                       + HallOverlapCondition(QStringLiteral("L."));

const QString kProductMaxPax = QStringLiteral(
    "/*GetUsedPaxOnHallProduct.Product*/SELECT COALESCE(MaxPax, 0) FROM Products WHERE ProductNumber = :Product");
// Counts persons as kTaken does, but by product, over whatever halls carry it. It leaves no line
// out, so a stored line that is being changed is part of the sum.
const QString kProductTaken =
    QStringLiteral("/*GetUsedPaxOnHallProduct.Lines*/SELECT"
                   " COALESCE(SUM((COALESCE(L.Adults, 0) + COALESCE(L.Children1, 0) + COALESCE(L.Children2, 0))"
                   " * COALESCE(NULLIF(L.NumberOfRooms, 0), 1)), 0)"
                   " FROM ReservationConferenceLine L"
                   " LEFT JOIN Reservations R ON R.ReferenceNumber = L.ReferenceNumber AND R.GuestNumber = 0"
                   " WHERE L.ProductNumber = :Product AND L.ReferenceNumber > 0 AND COALESCE(L.SchemePattern, 0) = 0"
                   " AND (L.TableStatus IS NULL OR L.TableStatus NOT IN (6, 7, 8))"
                   " AND (R.Status IS NULL OR R.Status NOT IN (7, 8)) AND ")
    + HallOverlapCondition(QStringLiteral("L."));

// Blocks a hall for a period by inserting a line, with reference -2 for out of service and 0
// otherwise, and attaches the note if there is one. ErrorLevel is 1 for an unknown hall and 2 for
// an invalid period or one whose end isn't after its start; neither case writes anything or draws
// a number.
int SetOutOfOrderHall(TDbState& AState, TProcParams& AParams)
{
    const int hall = AParams.ParamByName(QStringLiteral("HallNumberID")).AsInteger();
    const QDateTime start = AParams.ParamByName(QStringLiteral("StartDate")).Value.toDateTime();
    const QDateTime end = AParams.ParamByName(QStringLiteral("EndDate")).Value.toDateTime();
    const QString note = AParams.ParamByName(QStringLiteral("Note")).AsString();
    const bool outForService = AParams.ParamByName(QStringLiteral("OutForService")).AsBoolean();
    TProcParam& level = AParams.ParamByName(QStringLiteral("ErrorLevel"));
    const QVariant isTable = RoomScalar(&AState, kHall, HallParams({{QStringLiteral("Hall"), hall}}));
    if (!isTable.isValid()) {
        level.Value = 1;
        return 0;
    }
    if (!start.isValid() || !end.isValid() || end <= start) {
        level.Value = 2;
        return 0;
    }
    const int line = TIdentityFX::GetNext(idtRoomline, 1, -1, -1, QDateTime(), nullptr);
    const THallSpan span = THallSpan::Of(start, end);
    HallExecute(&AState, kBlock,
                HallParams({{QStringLiteral("Line"), line},
                            {QStringLiteral("Reference"), outForService ? -2 : 0},
                            {QStringLiteral("Hall"), hall},
                            {QStringLiteral("ArrivalDate"), span.StartDay},
                            {QStringLiteral("ArrivalTime"), span.StartTime},
                            {QStringLiteral("DepartureDate"), span.EndDay},
                            {QStringLiteral("DepartureTime"), span.EndTime},
                            {QStringLiteral("TableBooking"), isTable.toInt() == 1 ? 1 : 0}}));
    // A note made of blanks alone gets no row. Otherwise the note must be stored first, since the
    // link needs the number it receives on insert.
    if (!note.trimmed().isEmpty()) {
        TBaseInUseNoteFX row(&AState);
        row.Insert();
        row.Properties().SetNote(note);
        row.ExecSQL();
        qint64 noteNumber = 0;
        // The block has been inserted by this point, so a missing number is thrown as an exception
        // instead of being reported through ErrorLevel.
        if (!row.GetIdentity(noteNumber))
            throw EOrvantaException(QStringLiteral("SetOutOfOrderHall"), QString(),
                                    QStringLiteral("The note of hall %1 got no number").arg(hall));
        TBaseInUseNoteXTABFX link(&AState);
        link.Insert();
        link.Properties().SetNoteNumber(int(noteNumber));
        link.Properties().SetObjectNumber(line);
        link.Properties().SetObjectType(kHallNoteObject);
        link.ExecSQL();
    }
    level.Value = 0;
    return 0;
}

// Lifts the blocks overlapping a period. OutForService picks the kind, so freeing one kind leaves
// blocks of the other in place. An unknown hall gives ErrorLevel 1; finding no block still counts
// as success.
int SetInOrderHall(TDbState& AState, TProcParams& AParams)
{
    const int hall = AParams.ParamByName(QStringLiteral("HallNumberID")).AsInteger();
    const QDateTime start = AParams.ParamByName(QStringLiteral("StartDate")).Value.toDateTime();
    const QDateTime end = AParams.ParamByName(QStringLiteral("EndDate")).Value.toDateTime();
    const bool outForService = AParams.ParamByName(QStringLiteral("OutForService")).AsBoolean();
    TProcParam& level = AParams.ParamByName(QStringLiteral("ErrorLevel"));
    if (!RoomScalar(&AState, kHall, HallParams({{QStringLiteral("Hall"), hall}})).isValid()) {
        level.Value = 1;
        return 0;
    }
    TBaseQuery q(&AState);
    q.SetCommand(kBlocks);
    q.CommandParams() = HallParams(
        {{QStringLiteral("Hall"), hall}, {QStringLiteral("Reference"), outForService ? -2 : 0}});
    // The span adds its parameters to those already set, so it is bound after the assignment
    // above, which replaces the whole list.
    THallSpan::Of(start, end).Bind(q.CommandParams());
    q.Open();
    // The numbers are gathered before the first delete, as the loop below removes rows from the
    // very table this query reads.
    QList<int> lines;
    for (; !q.Eof(); q.Next())
        lines << q.FieldValue(0).toInt();
    for (int line : lines) {
        const TSqlParams params = HallParams({{QStringLiteral("Line"), line}});
        // Order matters: the notes are found through the links, so notes go first, then the links,
        // then the line they point to.
        HallExecute(&AState, kNotesOfLine, params);
        TBaseInUseNoteXTABFX link(&AState);
        link.Properties().SetObjectNumber(line);
        link.Properties().SetObjectType(kHallNoteObject);
        link.Delete();
        link.ExecSQL();
        HallExecute(&AState, kLine, params);
    }
    level.Value = 0;
    return 0;
}

// Gives the places left on a hall for one time slot. With Pax 20 and a slot of 30 minutes from
// 10:00, a line of 6 persons that began at 09:45 and is still running and one of 4 that begins at
// 10:00 leave AAvailablePax 10 and AAvailableStartingPax 16.
int GetClimbingSchedulePaxInfo(TDbState& AState, TProcParams& AParams)
{
    const int hall = AParams.ParamByName(QStringLiteral("AHallNumber")).AsInteger();
    const QDateTime start = AParams.ParamByName(QStringLiteral("AStartDatetime")).Value.toDateTime();
    const int minutes = AParams.ParamByName(QStringLiteral("ATimeIntervalInMinutes")).AsInteger();
    // A negative interval counts as 0. Then the slot is empty and no line can begin in it, so
    // AAvailableStartingPax equals the full Pax.
    const QDateTime end = start.addSecs(60 * qMax(minutes, 0));
    const int pax = RoomScalarInt(&AState, kPax, HallParams({{QStringLiteral("Hall"), hall}}), 0);
    TBaseQuery q(&AState);
    q.SetCommand(kTaken);
    const THallSpan span = THallSpan::Of(start, end);
    q.CommandParams() = HallParams(
        {{QStringLiteral("Hall"), hall},
         {QStringLiteral("Line"), AParams.ParamByName(QStringLiteral("AHallLineID")).AsInteger()},
         {QStringLiteral("StartMoment"), span.StartDay + QLatin1Char(' ') + span.StartTime},
         {QStringLiteral("EndMoment"), span.EndDay + QLatin1Char(' ') + span.EndTime}});
    span.Bind(q.CommandParams());
    q.Open();
    AParams.ParamByName(QStringLiteral("AAvailablePax")).Value = pax - (q.Eof() ? 0 : q.FieldValue(0).toInt());
    AParams.ParamByName(QStringLiteral("AAvailableStartingPax")).Value = pax - (q.Eof() ? 0 : q.FieldValue(1).toInt());
    return 0;
}

// Gives the places left on a product for a span, next to its MaxPax. The result isn't cut off at
// 0: with MaxPax 12 and 15 persons booked, AvailablePax is -3. An unknown product or a null MaxPax
// counts as 0 places.
int GetUsedPaxOnHallProduct(TDbState& AState, TProcParams& AParams)
{
    const int product = AParams.ParamByName(QStringLiteral("ProductNumber")).AsInteger();
    const QDateTime start = AParams.ParamByName(QStringLiteral("AArrivalDatetime")).Value.toDateTime();
    const QDateTime end = AParams.ParamByName(QStringLiteral("ADepartureDatetime")).Value.toDateTime();
    const int maxPax = RoomScalarInt(&AState, kProductMaxPax, HallParams({{QStringLiteral("Product"), product}}), 0);
    TBaseQuery q(&AState);
    q.SetCommand(kProductTaken);
    q.CommandParams() = HallParams({{QStringLiteral("Product"), product}});
    THallSpan::Of(start, end).Bind(q.CommandParams());
    q.Open();
    AParams.ParamByName(QStringLiteral("AvailablePax")).Value = maxPax - (q.Eof() ? 0 : q.FieldValue(0).toInt());
    AParams.ParamByName(QStringLiteral("MaxPax")).Value = maxPax;
    return 0;
}

// ------------------------------------------------------------ CopyTables

// A table's day as its TableDate's first ten characters, on both engines.
#define TABLE_DAY(prefix) "SUBSTR(CAST(" prefix "TableDate AS VARCHAR(30)), 1, 10)"

// Looks neither at the lines' status nor at their dates: the table row itself belongs to a single
// day, so one line on it is enough. A negative hotel covers all hotels.
const QString kTargetBooked = QStringLiteral(
    "/*CopyTables.Booked*/SELECT COUNT(*) FROM ReservationConferenceLine L INNER JOIN ConferenceRooms T"
    " ON T.ConferenceRoomNumber = L.ConferenceRoomNumber WHERE T.Istable = 1 AND " TABLE_DAY(
        "T.") " = :Day"
              " AND (:Hotel < 0 OR T.HotelNumber = :Hotel)");
const QString kTargetLinks = QStringLiteral(
    "/*CopyTables.DeleteLinks*/DELETE FROM ConferenceroomsXTab WHERE ConferenceRoomNumber IN"
    " (SELECT ConferenceRoomNumber FROM ConferenceRooms WHERE Istable = 1 AND " TABLE_DAY(
        "") " = :Day"
            " AND (:Hotel < 0 OR HotelNumber = :Hotel)) OR CollectsConferenceRoomNumber IN"
            " (SELECT ConferenceRoomNumber FROM ConferenceRooms WHERE Istable = 1 AND " TABLE_DAY(
                "") " = :Day"
                    " AND (:Hotel < 0 OR HotelNumber = :Hotel))");
// Has no test on MarkAsDeleted, unlike kDayTables, so replacing a day also clears out the rows
// marked as deleted.
const QString kTargetTables = QStringLiteral(
    "/*CopyTables.DeleteTables*/DELETE FROM ConferenceRooms WHERE Istable = 1 AND " TABLE_DAY(
        "") " = :Day"
            " AND (:Hotel < 0 OR HotelNumber = :Hotel)");
// Reads every column because CopyTables builds its INSERT from the fields of this result. The same
// query serves the source and the target day.
const QString kDayTables = QStringLiteral(
    "/*CopyTables.Tables*/SELECT * FROM ConferenceRooms WHERE Istable = 1 AND " TABLE_DAY(
        "") " = :Day"
            " AND (:Hotel < 0 OR HotelNumber = :Hotel) AND COALESCE(MarkAsDeleted, 0) = 0 ORDER BY "
            "ConferenceRoomNumber");
const QString kTableLinks = QStringLiteral(
    "/*CopyTables.Links*/SELECT CollectsConferenceRoomNumber FROM ConferenceroomsXTab"
    " WHERE ConferenceRoomNumber = :Table ORDER BY CollectsConferenceRoomNumber");
const QString kAddLink = QStringLiteral(
    "/*CopyTables.AddLink*/INSERT INTO ConferenceroomsXTab (ConferenceRoomNumber, CollectsConferenceRoomNumber)"
    " VALUES (:Table, :Collects)");
#undef TABLE_DAY

QDate DayOf(const QString& AText)
{
    return QDate::fromString(AText.trimmed(), QStringLiteral("yyyyMMdd"));
}

// Copies the tables of one day to another, numbering the new ones from FirstconferenceRoomNumber.
// It runs in two passes: first the tables, noting which new number stands for which old one, then
// their links, translated through that map. ErrorLevel 1 means a first number below 1, an
// unreadable day or the same day twice; 2 means that bookings stand in the way of a replacement.
// The caller needs free numbers for up to as many tables as the source day has.
int CopyTables(TDbState& AState, TProcParams& AParams)
{
    const int first = AParams.ParamByName(QStringLiteral("FirstconferenceRoomNumber")).AsInteger();
    const QDate source = DayOf(AParams.ParamByName(QStringLiteral("SourceDate")).AsString());
    const QDate target = DayOf(AParams.ParamByName(QStringLiteral("TargetDate")).AsString());
    const bool replace = AParams.ParamByName(QStringLiteral("DeleteExistingConferencerooms")).AsBoolean();
    const int hotel = AParams.ParamByName(QStringLiteral("AHotelNumber")).AsInteger();
    TProcParam& level = AParams.ParamByName(QStringLiteral("ErrorLevel"));
    AParams.ParamByName(QStringLiteral("Copied")).Value = 0;
    if (first < 1 || !source.isValid() || !target.isValid() || source == target) {
        level.Value = 1;
        return 0;
    }
    // The queries compare with the first ten characters of TableDate, so the day goes in with
    // dashes: 20250314 becomes 2025-03-14.
    const auto onDay = [hotel](const QDate& ADay) {
        return HallParams(
            {{QStringLiteral("Day"), ADay.toString(QStringLiteral("yyyy-MM-dd"))}, {QStringLiteral("Hotel"), hotel}});
    };
    if (replace) {
        // Bookings on the day's tables would lose their table.
        if (RoomScalarInt(&AState, kTargetBooked, onDay(target), 0) > 0) {
            level.Value = 2;
            return 0;
        }
        // The links go first because their query finds the tables through ConferenceRooms; with
        // the tables gone it would match nothing.
        HallExecute(&AState, kTargetLinks, onDay(target));
        HallExecute(&AState, kTargetTables, onDay(target));
    }
    // The target day's tables by number and chair, which a kept day does not get twice.
    QHash<QPair<int, int>, int> existing;
    // After a replacement this finds nothing, so every source table is copied. If two rows share
    // number and chair, the one with the higher ConferenceRoomNumber stays, as insert overwrites
    // and the rows come in that order.
    TBaseQuery targetRows(&AState);
    targetRows.SetCommand(kDayTables);
    targetRows.CommandParams() = onDay(target);
    for (targetRows.Open(); !targetRows.Eof(); targetRows.Next())
        existing.insert({targetRows.FieldByName(QStringLiteral("Number")).toInt(),
                         targetRows.FieldByName(QStringLiteral("ChairNumber")).toInt()},
                        targetRows.FieldByName(QStringLiteral("ConferenceRoomNumber")).toInt());
    TBaseQuery rows(&AState);
    rows.SetCommand(kDayTables);
    rows.CommandParams() = onDay(source);
    rows.Open();
    // Taking the column names from the result lets a column added to ConferenceRooms be copied
    // without a change here.
    QStringList columns;
    for (int i = 0; i < rows.FieldCount(); ++i)
        columns << rows.FieldDefs(i).Name;
    QStringList values = columns;
    // Swaps two names for parameters and leaves the rest as columns: ConferenceRoomNumber, Number,
    // TableDate turns into :NewTable, Number, :TableDate.
    for (QString& value : values) {
        if (value.compare(QStringLiteral("ConferenceRoomNumber"), Qt::CaseInsensitive) == 0)
            value = QStringLiteral(":NewTable");
        else if (value.compare(QStringLiteral("TableDate"), Qt::CaseInsensitive) == 0)
            value = QStringLiteral(":TableDate");
    }
    const QString copy = QStringLiteral("/*CopyTables.Copy*/INSERT INTO ConferenceRooms (%1) SELECT %2"
                                        " FROM ConferenceRooms WHERE ConferenceRoomNumber = :OldTable")
                             .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    // copies maps each source table to its counterpart on the target day, kept or new; made holds
    // just the source tables that were inserted.
    QHash<int, int> copies;
    QList<int> made;
    int next = first;
    for (; !rows.Eof(); rows.Next()) {
        const int old = rows.FieldByName(QStringLiteral("ConferenceRoomNumber")).toInt();
        const QPair<int, int> key{rows.FieldByName(QStringLiteral("Number")).toInt(),
                                  rows.FieldByName(QStringLiteral("ChairNumber")).toInt()};
        // A kept table uses up no number: starting at 700 with three source tables of which the
        // second is kept, the new ones are 700 and 701. It still enters copies, so links from new
        // tables can point to it.
        if (const auto kept = existing.constFind(key); kept != existing.cend()) {
            copies.insert(old, kept.value());
            continue;
        }
        HallExecute(&AState, copy,
                    HallParams({{QStringLiteral("NewTable"), next},
                                {QStringLiteral("TableDate"), QDateTime(target, QTime(0, 0))},
                                {QStringLiteral("OldTable"), old}}));
        copies.insert(old, next);
        made << old;
        ++next;
    }
    // The links between the copied tables follow them to the new day.
    for (int old : made) {
        // A pass of its own, since a table may collect one with a higher number that the first
        // pass hadn't reached yet. Kept tables aren't visited, so their existing links aren't
        // doubled.
        TBaseQuery links(&AState);
        links.SetCommand(kTableLinks);
        links.CommandParams() = HallParams({{QStringLiteral("Table"), old}});
        for (links.Open(); !links.Eof(); links.Next()) {
            // A collected table missing from the map, such as one marked as deleted, has no
            // counterpart, so its link is dropped.
            const auto collects = copies.constFind(links.FieldValue(0).toInt());
            if (collects != copies.cend())
                HallExecute(&AState, kAddLink,
                            HallParams({{QStringLiteral("Table"), copies.value(old)},
                                        {QStringLiteral("Collects"), collects.value()}}));
        }
    }
    // Kept tables aren't counted, so 0 with ErrorLevel 0 is a normal outcome.
    AParams.ParamByName(QStringLiteral("Copied")).Value = int(made.size());
    level.Value = 0;
    return 0;
}

// ------------------------------------------------------------ HallBlocksAllTables

// An open booking on a hall that warns of booked tables (any such hall for 0).
const QString kBlocksTables =
    QStringLiteral("/*HallBlocksAllTables.Lines*/SELECT COUNT(*) FROM ReservationConferenceLine L"
                   " INNER JOIN ConferenceRooms H ON H.ConferenceRoomNumber = L.ConferenceRoomNumber"
                   " WHERE COALESCE(H.Istable, 0) = 0 AND COALESCE(H.WarnIfTableIsBooked, 0) = 1"
                   " AND COALESCE(L.TableBooking, 0) = 0 AND COALESCE(L.TableStatus, 0) < 6 AND L.ReferenceNumber > 0"
                   " AND (:Hall <= 0 OR H.ConferenceRoomNumber = :Hall) AND ")
    + HallOverlapCondition(QStringLiteral("L."));

// The line's own TableStatus decides, with null taken as 0 and thus open; the reservation's Status
// isn't read here, unlike in the capacity queries. Blocks don't count, as their reference isn't
// above 0, so a hall that is merely out of order gives false.
int HallBlocksAllTables(TDbState& AState, TProcParams& AParams)
{
    TBaseQuery q(&AState);
    q.SetCommand(kBlocksTables);
    q.CommandParams() = HallParams(
        {{QStringLiteral("Hall"), AParams.ParamByName(QStringLiteral("AHallNumber")).AsInteger()}});
    THallSpan::Of(AParams.ParamByName(QStringLiteral("AStartDateTime")).Value.toDateTime(),
                  AParams.ParamByName(QStringLiteral("AEndDateTime")).Value.toDateTime())
        .Bind(q.CommandParams());
    q.Open();
    AParams.ParamByName(QStringLiteral("Result")).Value = !q.Eof() && q.FieldValue(0).toInt() > 0;
    return 0;
}

} // namespace

// The names given here are the ones the procedures look up through ParamByName, so a rename has to
// be made in both places.
void RegisterHallProcedures()
{
    TStoredProcRegistry::Register(QStringLiteral("SetOutOfOrderHall"),
                                  {HallProcIn("HallNumberID", ftInteger), HallProcIn("StartDate", ftDateTime),
                                   HallProcIn("EndDate", ftDateTime), HallProcIn("Note", ftString),
                                   HallProcIn("OutForService", ftBoolean), HallProcOut("ErrorLevel")},
                                  &SetOutOfOrderHall);
    TStoredProcRegistry::Register(QStringLiteral("SetInOrderHall"),
                                  {HallProcIn("HallNumberID", ftInteger), HallProcIn("StartDate", ftDateTime),
                                   HallProcIn("EndDate", ftDateTime), HallProcIn("OutForService", ftBoolean),
                                   HallProcOut("ErrorLevel")},
                                  &SetInOrderHall);
    TStoredProcRegistry::Register(QStringLiteral("GetClimbingSchedulePaxInfo"),
                                  {HallProcIn("AHallNumber", ftInteger), HallProcIn("AHallLineID", ftInteger),
                                   HallProcIn("AStartDatetime", ftDateTime),
                                   HallProcIn("ATimeIntervalInMinutes", ftInteger), HallProcOut("AAvailablePax"),
                                   HallProcOut("AAvailableStartingPax")},
                                  &GetClimbingSchedulePaxInfo);
    TStoredProcRegistry::Register(QStringLiteral("GetUsedPaxOnHallProduct"),
                                  {HallProcIn("ProductNumber", ftInteger), HallProcIn("AArrivalDatetime", ftDateTime),
                                   HallProcIn("ADepartureDatetime", ftDateTime), HallProcOut("AvailablePax"),
                                   HallProcOut("MaxPax")},
                                  &GetUsedPaxOnHallProduct);
    TStoredProcRegistry::Register(
        QStringLiteral("CopyTables"),
        {HallProcIn("FirstconferenceRoomNumber", ftInteger), HallProcIn("SourceDate", ftString),
         HallProcIn("TargetDate", ftString), HallProcIn("DeleteExistingConferencerooms", ftBoolean),
         HallProcIn("AHotelNumber", ftInteger), HallProcOut("Copied"), HallProcOut("ErrorLevel")},
        &CopyTables);
    TStoredProcRegistry::Register(QStringLiteral("HallBlocksAllTables"),
                                  {HallProcIn("AStartDateTime", ftDateTime), HallProcIn("AEndDateTime", ftDateTime),
                                   HallProcIn("AHallNumber", ftInteger),
                                   TProcParam{QStringLiteral("Result"), ftBoolean, ptOutput, false}},
                                  &HallBlocksAllTables);
}

} // namespace vendrix
