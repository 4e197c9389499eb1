/*
 * Answers questions about rooms, their lines and their cleaning, as functions for use in SQL and
 * as stored procedures. Most functions are one SELECT macro expanded twice: with ?1, ?2 for a
 * SQLite callback that runs it through SQLiteScalar, and with named arguments for the PostgreSQL
 * definition, so a change to the macro reaches both engines. CleaningMinutes, GetAvailableMins and
 * the counting in SubTypesMatch are written separately per engine and must be kept equal by hand.
 * The procedures run their statements through TBaseQuery. Periods are fixed-width 'yyyymmdd hh:mm'
 * texts, whose text order is time order.
 */
#include "rooms/procedures/RoomFunctions.h"

#include "rooms/DoubleBookingFX.h"
#include "rooms/RoomTL.h"
#include "rooms/procedures/AllocationProfileProcedure.h"
#include "rooms/procedures/LinePeriod.h"

#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "wares/procedures/SQLiteRows.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>

namespace vendrix {

namespace {

// Runs the select with the function's arguments as ?1, ?2, … and gives its first
// value (the selects always return one row).
void SQLiteScalar(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv, const char* ASql)
{
    bool given = false;
    SQLiteEachRowBound(
        AContext, QByteArray(ASql),
        [&](sqlite3_stmt* statement) {
            // SQLite numbers its parameters from 1, AArgv counts from 0. Binding the values as
            // they come keeps their types and NULLs.
            for (int i = 0; i < AArgc; ++i)
                sqlite3_bind_value(statement, i + 1, AArgv[i]);
        },
        [&](sqlite3_stmt* statement) {
            if (!given)
                sqlite3_result_value(AContext, sqlite3_column_value(statement, 0));
            given = true;
        });
}

// ------------------------------------------------------------ GetReservationGroupForParentRoom

#define GROUP_FOR_PARENT(parent, room, arrival, departure)                                                             \
    "SELECT COALESCE(MIN(RL.FK_ReservationGroup), 0) FROM ReservationRoomline RL"                                      \
    " INNER JOIN Rooms RM ON RM.RoomNumber = RL.RoomNumber"                                                            \
    " INNER JOIN ReservationRoomLineXTab X ON X.LineNumber = RL.LineNumber"                                            \
    " INNER JOIN Reservations R ON R.ReferenceNumber = X.ReferenceNumber AND R.GuestNumber = X.GuestNumber"            \
    " WHERE RM.ParentRoomNumber = " parent " AND RL.RoomNumber <> " room " AND X.ReferenceNumber > 0"                  \
    " AND R.Status < 6 AND COALESCE(RL.FK_ReservationGroup, 0) > 0"                                                    \
    " AND " ROOM_LINE_START " < " departure " AND " ROOM_LINE_END " > " arrival

// Gives the lowest reservation group with an active guest in another room of the parent. The
// period test is open at both ends: a stay ending at '20240510 11:00' does not meet one arriving
// at that minute. MIN without GROUP BY gives one row even with no match, and COALESCE turns its
// NULL into 0.
const char* const kGroupSQLite = "/*GetReservationGroupForParentRoom*/" GROUP_FOR_PARENT("?1", "?2", "?3", "?4");

void GroupForParentSQLite(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    SQLiteScalar(AContext, AArgc, AArgv, kGroupSQLite);
}

const TSqlFunction kGroupForParent{
    QStringLiteral("GetReservationGroupForParentRoom"), 4, &GroupForParentSQLite,
    QStringLiteral("/*GetReservationGroupForParentRoom.Create*/CREATE OR REPLACE FUNCTION"
                   " GetReservationGroupForParentRoom(AParent INTEGER, ARoom INTEGER, AArrival TEXT, ADeparture TEXT)"
                   " RETURNS INTEGER LANGUAGE sql STABLE AS $body$ " GROUP_FOR_PARENT("AParent", "ARoom", "AArrival",
                                                                                      "ADeparture") " $body$")};

// ------------------------------------------------------------ DoesReservationGroupMatchParentRoom

#define GROUP_MATCHES(group, parent, room, arrival, departure)                                                         \
    "SELECT CASE WHEN (" GROUP_FOR_PARENT(parent, room, arrival, departure) ") IN (0, " group ") THEN 1 ELSE 0 END"

// Answers 1 when the other rooms of the parent hold no group in the period, or when the group
// found is the given one. With group 12 found, group 12 gives 1 and group 15 gives 0; with none,
// the inner select gives 0, which the list (0, group) contains.
const char* const kMatchSQLite = "/*DoesReservationGroupMatchParentRoom*/" GROUP_MATCHES("?1", "?2", "?3", "?4", "?5");

void GroupMatchesSQLite(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    SQLiteScalar(AContext, AArgc, AArgv, kMatchSQLite);
}

const TSqlFunction kGroupMatches{
    QStringLiteral("DoesReservationGroupMatchParentRoom"), 5, &GroupMatchesSQLite,
    QStringLiteral("/*DoesReservationGroupMatchParentRoom.Create*/CREATE OR REPLACE FUNCTION"
                   " DoesReservationGroupMatchParentRoom(AGroup INTEGER, AParent INTEGER, ARoom INTEGER,"
                   " AArrival TEXT, ADeparture TEXT) RETURNS INTEGER LANGUAGE sql STABLE AS $body$ " GROUP_MATCHES(
                       "AGroup", "AParent", "ARoom", "AArrival", "ADeparture") " $body$")};

#undef GROUP_MATCHES
#undef GROUP_FOR_PARENT

// ------------------------------------------------------------ GetGuestNumberOfRoomLine

#define GUEST_OF_LINE(line, reference)                                                                                 \
    "SELECT COALESCE(MIN(GuestNumber), 0) FROM ReservationRoomLineXTab WHERE LineNumber = " line                       \
    " AND ReferenceNumber = " reference

// If a reservation has several guests on the line, the lowest guest number is taken, so the answer
// does not depend on the order of the rows; 0 means no link.
const char* const kGuestSQLite = "/*GetGuestNumberOfRoomLine*/" GUEST_OF_LINE("?1", "?2");

void GuestOfLineSQLite(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    SQLiteScalar(AContext, AArgc, AArgv, kGuestSQLite);
}

const TSqlFunction kGuestOfLine{
    QStringLiteral("GetGuestNumberOfRoomLine"), 2, &GuestOfLineSQLite,
    QStringLiteral("/*GetGuestNumberOfRoomLine.Create*/CREATE OR REPLACE FUNCTION"
                   " GetGuestNumberOfRoomLine(ALine INTEGER, AReference INTEGER)"
                   " RETURNS INTEGER LANGUAGE sql STABLE AS $body$ " GUEST_OF_LINE("ALine", "AReference") " $body$")};

#undef GUEST_OF_LINE

// ------------------------------------------------------------ GetInUseNote

// The lowest line number wins, so that both engines name the same note.
#define IN_USE_NOTE(room, outForService, start, end)                                                                   \
    "SELECT COALESCE((SELECT N.Note FROM ReservationRoomline RL"                                                       \
    " INNER JOIN ReservationRoomLineXTab X ON X.LineNumber = RL.LineNumber"                                            \
    " INNER JOIN InUseNoteXTAB NX ON NX.ObjectNumber = RL.LineNumber AND NX.ObjectType = 0"                            \
    " INNER JOIN InUseNote N ON N.NoteNumber = NX.NoteNumber"                                                          \
    " WHERE RL.RoomNumber = " room " AND X.ReferenceNumber = CASE WHEN " outForService " = 1 THEN -2 ELSE 0 END"       \
    " AND " ROOM_LINE_START " <= " end " AND " ROOM_LINE_END " >= " start " ORDER BY RL.LineNumber LIMIT 1), '')"

// The flag chooses the marker: 1 takes the out-for-service links (-2), anything else, NULL too,
// the out-of-order ones (0). The period includes both ends here, unlike the checks for free rooms,
// so a line that ends exactly at the start still gives its note. The numbering begins at ?2
// because the function's first argument is the object type and SQLiteScalar binds by position.
const char* const kNoteSQLite = "/*GetInUseNote*/" IN_USE_NOTE("?2", "?3", "?4", "?5");

void InUseNoteSQLite(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    SQLiteScalar(AContext, AArgc, AArgv, kNoteSQLite);
}

const TSqlFunction kInUseNote{
    QStringLiteral("GetInUseNote"), 5, &InUseNoteSQLite,
    QStringLiteral("/*GetInUseNote.Create*/CREATE OR REPLACE FUNCTION GetInUseNote(AObjectType INTEGER, ARoom INTEGER,"
                   " AOutForService INTEGER, AStart TEXT, AEnd TEXT) RETURNS TEXT LANGUAGE sql STABLE AS $body$ "
                   "SELECT CAST((" IN_USE_NOTE("ARoom", "AOutForService", "AStart", "AEnd") ") AS TEXT) $body$")};

#undef IN_USE_NOTE

// ------------------------------------------------------------ CleaningMinutes

// Whole minutes from one time stamp to a later one.
const char* const kMinutesSQLite =
    "/*CleaningMinutes*/SELECT CAST(ROUND((julianday(?2) - julianday(?1)) * 86400) AS INTEGER) / 60";

// julianday gives fractions of a day, so the seconds are rounded before the integer division cuts
// them to minutes. From 10:00:00 to 10:01:30 that is 90 seconds and 1 minute. Without ROUND, two
// full minutes could come out as 119.99 seconds and count as 1.
void MinutesSQLite(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    SQLiteScalar(AContext, AArgc, AArgv, kMinutesSQLite);
}

// FLOOR does the cut that integer division does for SQLite. The two agree for a span of zero or
// more; a negative one is cut downwards here and towards zero there, so AEnd has to be the later
// time.
const TSqlFunction kMinutes{
    QStringLiteral("CleaningMinutes"), 2, &MinutesSQLite,
    QStringLiteral("/*CleaningMinutes.Create*/CREATE OR REPLACE FUNCTION CleaningMinutes(AStart TIMESTAMP,"
                   " AEnd TIMESTAMP) RETURNS INTEGER LANGUAGE sql IMMUTABLE AS $body$"
                   " SELECT CAST(FLOOR(EXTRACT(EPOCH FROM (AEnd - AStart)) / 60) AS INTEGER) $body$")};

// ------------------------------------------------------------ GetAvailableMins

constexpr int kNoLimitMinutes = 99999999;

// Finds the earliest start among the lines that keep the room and end after the arrival, which
// includes a line already running then. BLOCKING_LINES brings FROM and WHERE, so the last
// condition is joined with AND.
const char* const kNextStartSQLite = "/*GetAvailableMins*/SELECT MIN(" ROOM_LINE_START
                                     ")" BLOCKING_LINES("?1") " AND " ROOM_LINE_END " > ?2";

// Gives the minutes from the arrival until the next line that keeps the room. The statement finds
// that start and the subtraction is done here: arrival '20240510 14:00' and next start '20240511
// 12:00' give 1320.
void AvailableMinsSQLite(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    QString next;
    bool ok = SQLiteEachRowBound(
        AContext, QByteArray(kNextStartSQLite),
        [&](sqlite3_stmt* statement) {
            sqlite3_bind_value(statement, 1, AArgv[0]);
            sqlite3_bind_value(statement, 2, AArgv[1]);
        },
        [&](sqlite3_stmt* statement) {
            // MIN over no rows is one row holding NULL; next then stays empty, which means that no
            // line follows.
            if (const unsigned char* text = sqlite3_column_text(statement, 0))
                next = QString::fromUtf8(reinterpret_cast<const char*>(text));
        });
    // Without this return a failed read would look like a room with no later line and report it
    // free without limit.
    if (!ok)
        return;
    if (next.isEmpty()) {
        sqlite3_result_int(AContext, kNoLimitMinutes);
        return;
    }
    const QString arrival = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(AArgv[1])));
    const QDateTime from = QDateTime::fromString(arrival, QStringLiteral("yyyyMMdd HH:mm"));
    const QDateTime to = QDateTime::fromString(next, QStringLiteral("yyyyMMdd HH:mm"));
    // secsTo is negative for a line that began before the arrival; such a room has 0 minutes.
    sqlite3_result_int64(AContext, std::max<qint64>(0, from.secsTo(to) / 60));
}

// The same outcome in one statement: COALESCE gives 99999999 when no line follows, which must
// equal kNoLimitMinutes, and GREATEST turns a line already running into 0.
const TSqlFunction kAvailableMins{
    QStringLiteral("GetAvailableMins"), 3, &AvailableMinsSQLite,
    QStringLiteral("/*GetAvailableMins.Create*/CREATE OR REPLACE FUNCTION GetAvailableMins(ARoom INTEGER,"
                   " AArrival TEXT, AFlag INTEGER) RETURNS INTEGER LANGUAGE sql STABLE AS $body$"
                   " SELECT GREATEST(0, COALESCE(CAST(FLOOR(EXTRACT(EPOCH FROM (to_timestamp(MIN(" ROOM_LINE_START
                   "), 'YYYYMMDD HH24:MI') - to_timestamp(AArrival, 'YYYYMMDD HH24:MI'))) / 60) AS INTEGER),"
                   " 99999999))" BLOCKING_LINES("ARoom") " AND " ROOM_LINE_END " > AArrival $body$")};

// ------------------------------------------------------------ GetNumberOfAvailableSubRooms

#define FREE_SUB_ROOMS(parent, arrival, departure)                                                                     \
    "SELECT COUNT(*) FROM Rooms C WHERE C.ParentRoomNumber = " parent                                                  \
    " AND NOT EXISTS (SELECT 1" BLOCKING_LINES("C.RoomNumber") " AND " ROOM_LINE_START " < " departure                 \
                                                               " AND " ROOM_LINE_END " > " arrival ")"

// Counts the rooms directly below the parent that no blocking line overlaps; rooms further down
// are not looked at. Three sub-rooms, one of them out of order in the period, give 2. A parent
// without sub-rooms gives 0.
const char* const kFreeSubRoomsSQLite = "/*GetNumberOfAvailableSubRooms*/" FREE_SUB_ROOMS("?1", "?2", "?3");

void FreeSubRoomsSQLite(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    SQLiteScalar(AContext, AArgc, AArgv, kFreeSubRoomsSQLite);
}

// COUNT is a bigint in PostgreSQL; the cast brings it to the declared INTEGER.
const TSqlFunction kFreeSubRooms{
    QStringLiteral("GetNumberOfAvailableSubRooms"), 3, &FreeSubRoomsSQLite,
    QStringLiteral("/*GetNumberOfAvailableSubRooms.Create*/CREATE OR REPLACE FUNCTION GetNumberOfAvailableSubRooms("
                   "AParent INTEGER, AArrival TEXT, ADeparture TEXT) RETURNS INTEGER LANGUAGE sql STABLE AS $body$ "
                   "SELECT CAST((" FREE_SUB_ROOMS("AParent", "AArrival", "ADeparture") ") AS INTEGER) $body$")};

#undef FREE_SUB_ROOMS

// ------------------------------------------------------------ IsRoomInhouse

#define ROOM_IN_HOUSE(room)                                                                                            \
    "SELECT CASE WHEN EXISTS (SELECT 1 FROM ReservationRoomline RL"                                                    \
    " INNER JOIN ReservationRoomLineXTab X ON X.LineNumber = RL.LineNumber"                                            \
    " INNER JOIN Reservations R ON R.ReferenceNumber = X.ReferenceNumber AND R.GuestNumber = X.GuestNumber"            \
    " WHERE RL.RoomNumber = " room " AND X.ReferenceNumber > 0 AND R.Status = 5) THEN 1 ELSE 0 END"

// Goes by the guest's status, not by dates: one guest with status 5 on a line of the room is
// enough for 1, whatever period the line has.
const char* const kInHouseSQLite = "/*IsRoomInhouse*/" ROOM_IN_HOUSE("?1");

void InHouseSQLite(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    SQLiteScalar(AContext, AArgc, AArgv, kInHouseSQLite);
}

const TSqlFunction kInHouse{
    QStringLiteral("IsRoomInhouse"), 1, &InHouseSQLite,
    QStringLiteral("/*IsRoomInhouse.Create*/CREATE OR REPLACE FUNCTION IsRoomInhouse(ARoom "
                   "INTEGER) RETURNS INTEGER LANGUAGE sql STABLE AS $body$ " ROOM_IN_HOUSE("ARoom") " $body$")};

#undef ROOM_IN_HOUSE
#undef BLOCKING_LINES

// ------------------------------------------------------------ Owner rooms' winter rules

// The day numbers and the smaller and larger of two values, per engine: the
// functions below are written once with them. Days are 'yyyymmdd' texts; a
// longer text (a period 'yyyymmdd hh:mm') counts by its day.
#define SQLITE_DAY(x)                                                                                                  \
    "CAST(julianday(substr(" x ", 1, 4) || '-' || substr(" x ", 5, 2) || '-' || substr(" x ", 7, 2)) AS INTEGER)"
// With two arguments SQLite's min and max compare values of one row; with one they would
// aggregate. They give NULL if either value is NULL, where PostgreSQL's LEAST and GREATEST skip
// it, so the winter statements below leave out lines with an empty date.
#define SQLITE_LEAST(a, b) "min(" a ", " b ")"
#define SQLITE_GREATEST(a, b) "max(" a ", " b ")"
// The engines count days from different origins, so only differences and comparisons of day
// numbers carry meaning. '20240101' is 8766 here and 2460310 in SQLite, where the cast cuts the
// half from Julian day 2460310.5, as it does for each midnight.
#define PG_DAY(x) "(to_date(substr(" x ", 1, 8), 'YYYYMMDD') - DATE '2000-01-01')"
#define PG_LEAST(a, b) "LEAST(" a ", " b ")"
#define PG_GREATEST(a, b) "GREATEST(" a ", " b ")"

// A room's guest stays: lines with a reservation person (reference above 0)
// that is not cancelled or a no-show.
#define GUEST_STAYS(room)                                                                                              \
    " FROM ReservationRoomline RL WHERE RL.RoomNumber = " room " AND EXISTS (SELECT 1 FROM ReservationRoomLineXTab X"  \
    " INNER JOIN Reservations R ON R.ReferenceNumber = X.ReferenceNumber AND R.GuestNumber = X.GuestNumber"            \
    " WHERE X.LineNumber = RL.LineNumber AND X.ReferenceNumber > 0 AND R.Status <= 6)"

// IsRoomAvailable: no line but the given one keeps the room in the period.
// A guest keeps the room until it is out of house, and then too when asked.
// clang-format off
#define GUEST_KEEPS(outOfHouse) "BR.Status < 6 OR (BR.Status = 6 AND " outOfHouse " = 1)"
// Two lines clash when each starts before the other ends, so a departure and an arrival at 11:00
// do not. The given line is left out, so that a stored line can be tested without blocking itself.
// Markers block whatever outOfHouse says; a guest with status 6 blocks only when it is 1.
#define ROOM_FREE(room, line, arrival, departure, outOfHouse)                                                          \
    "SELECT CASE WHEN EXISTS (SELECT 1 FROM ReservationRoomline RL"                                                    \
    " INNER JOIN ReservationRoomLineXTab X ON X.LineNumber = RL.LineNumber"                                            \
    " WHERE RL.RoomNumber = " room " AND RL.LineNumber <> " line                                                       \
    " AND " BLOCKING_LINK("X", GUEST_KEEPS(outOfHouse))                                                                \
    " AND " ROOM_LINE_START " < " departure " AND " ROOM_LINE_END " > " arrival ") THEN 0 ELSE 1 END"
// clang-format on

const char* const kRoomFreeSQLite = "/*IsRoomAvailable*/" ROOM_FREE("?1", "?2", "?3", "?4", "?5");

void RoomFreeSQLite(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    SQLiteScalar(AContext, AArgc, AArgv, kRoomFreeSQLite);
}

const TSqlFunction kRoomFree{
    QStringLiteral("IsRoomAvailable"), 5, &RoomFreeSQLite,
    QStringLiteral("/*IsRoomAvailable.Create*/CREATE OR REPLACE FUNCTION IsRoomAvailable(ARoom INTEGER, ALine INTEGER,"
                   " AArrival TEXT, ADeparture TEXT, AOutOfHouse INTEGER) RETURNS INTEGER LANGUAGE sql STABLE AS"
                   " $body$ " ROOM_FREE("ARoom", "ALine", "AArrival", "ADeparture", "AOutOfHouse") " $body$")};

// ReservationGap: 1 when no other guest stay of the room comes within AGap
// days of the stay (ends after arrival less AGap, starts before departure plus
// AGap), else 0.
// clang-format off
#define GAP_KEPT(DAY, room, line, gap, arrival, departure)                                                             \
    "SELECT CASE WHEN EXISTS (SELECT 1" GUEST_STAYS(room) " AND RL.LineNumber <> " line                                \
    " AND " DAY("RL.DepartureDate") " > " DAY(arrival) " - " gap                                                       \
    " AND " DAY("RL.ArrivalDate") " < " DAY(departure) " + " gap ") THEN 0 ELSE 1 END"
// clang-format on

const char* const kGapSQLite = "/*ReservationGap*/" GAP_KEPT(SQLITE_DAY, "?1", "?2", "?3", "?4", "?5");

// The gap is counted in days, without times. For a stay from the 10th to the 15th and a gap of 3,
// a guest who left on the 7th is far enough away (7 > 7 is false) and gives 1, one who left on the
// 8th gives 0. After the stay, an arrival on the 17th gives 0 and on the 18th gives 1.
void GapSQLite(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    SQLiteScalar(AContext, AArgc, AArgv, kGapSQLite);
}

// GAP_KEPT takes the day macro by name: PG_DAY is passed without parentheses and expands only
// where the body applies it. The winter macros below work the same way.
const TSqlFunction kGap{
    QStringLiteral("ReservationGap"), 5, &GapSQLite,
    QStringLiteral(
        "/*ReservationGap.Create*/CREATE OR REPLACE FUNCTION ReservationGap(ARoom INTEGER, ALine INTEGER,"
        " AGap INTEGER, AArrival TEXT, ADeparture TEXT) RETURNS INTEGER LANGUAGE sql STABLE AS $body$ " GAP_KEPT(
            PG_DAY, "ARoom", "ALine", "AGap", "AArrival", "ADeparture") " $body$")};

// NumberOfDaysBookedInWinter: the nights of the room's guest stays from the
// winter's first day up to and including its last. The limit is the callers'
// and not needed for the count.
// clang-format off
#define WINTER_NIGHTS(DAY, LEAST, GREATEST, room, start, end)                                                          \
    "SELECT CAST(COALESCE(SUM("                                                                                        \
    GREATEST("0", LEAST(DAY("RL.DepartureDate"), DAY(end) " + 1") " - " GREATEST(DAY("RL.ArrivalDate"), DAY(start)))   \
    "), 0) AS INTEGER)" GUEST_STAYS(room)                                                                              \
    " AND COALESCE(RL.ArrivalDate, '') <> '' AND COALESCE(RL.DepartureDate, '') <> ''"
// clang-format on

const char* const kWinterNightsSQLite = "/*NumberOfDaysBookedInWinter*/" WINTER_NIGHTS(
    SQLITE_DAY, SQLITE_LEAST, SQLITE_GREATEST, "?1", "?2", "?3");

// Cuts each stay to the winter before counting its nights: from the later of arrival and first day
// to the earlier of departure and the day after the last day. In a winter from 1 December, a stay
// from 28 November to 5 December counts 4. A stay outside the winter gives a negative difference,
// which the outer maximum makes 0, so that it cannot lower the sum.
void WinterNightsSQLite(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    // Three values match ?1 to ?3; the fourth argument, the limit, has no place in the statement.
    SQLiteScalar(AContext, 3, AArgv, kWinterNightsSQLite);
}

const TSqlFunction kWinterNights{
    QStringLiteral("NumberOfDaysBookedInWinter"), 4, &WinterNightsSQLite,
    QStringLiteral("/*NumberOfDaysBookedInWinter.Create*/CREATE OR REPLACE FUNCTION NumberOfDaysBookedInWinter(ARoom"
                   " INTEGER, AStart TEXT, AEnd TEXT, ALimit INTEGER) RETURNS INTEGER LANGUAGE sql STABLE AS "
                   "$body$ " WINTER_NIGHTS(PG_DAY, PG_LEAST, PG_GREATEST, "ARoom", "AStart", "AEnd") " $body$")};

// FiveWeekPeriodInWinter: how many of the winter's five-week blocks (35 days
// each from its first day, the last one up to its last day) hold a night of a
// guest stay of the room. The limit is the callers'.
// clang-format off
#define FIVE_WEEKS(DAY, LEAST, room, start, end)                                                                       \
    "WITH RECURSIVE Blocks (BlockStart, BlockEnd) AS (SELECT " DAY(start) ", "                                          \
    LEAST(DAY(start) " + 35", DAY(end) " + 1") " WHERE " DAY(start) " <= " DAY(end)                                    \
    " UNION ALL SELECT BlockStart + 35, " LEAST("BlockStart + 70", DAY(end) " + 1")                                    \
    " FROM Blocks WHERE BlockStart + 35 <= " DAY(end) ")"                                                              \
    " SELECT CAST(COUNT(*) AS INTEGER) FROM Blocks B WHERE EXISTS (SELECT 1" GUEST_STAYS(room)                         \
    " AND COALESCE(RL.ArrivalDate, '') <> '' AND COALESCE(RL.DepartureDate, '') <> ''"                                 \
    " AND " DAY("RL.ArrivalDate") " < B.BlockEnd AND " DAY("RL.DepartureDate") " > B.BlockStart)"
// clang-format on

const char* const kFiveWeeksSQLite = "/*FiveWeekPeriodInWinter*/" FIVE_WEEKS(SQLITE_DAY, SQLITE_LEAST, "?1", "?2",
                                                                             "?3");

// Builds the blocks as day ranges whose end is not included. With day 0 as the first and 99 as the
// last day they are 0 to 35, 35 to 70 and 70 to 100; the next would begin at 105 and is not made.
// Blocks are counted, not stays: a stay from day 34 to 36 counts 2, two stays inside one block
// count 1. A last day before the first gives no block and so 0.
void FiveWeeksSQLite(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    SQLiteScalar(AContext, 3, AArgv, kFiveWeeksSQLite);
}

// In the recursive part BlockStart is the previous block's, hence + 70 for the end of the new one.
// The recursion ends because each step adds 35 against a fixed last day.
const TSqlFunction kFiveWeeks{
    QStringLiteral("FiveWeekPeriodInWinter"), 4, &FiveWeeksSQLite,
    QStringLiteral("/*FiveWeekPeriodInWinter.Create*/CREATE OR REPLACE FUNCTION FiveWeekPeriodInWinter(ARoom INTEGER,"
                   " AStart TEXT, AEnd TEXT, ALimit INTEGER) RETURNS INTEGER LANGUAGE sql STABLE AS $body$ " FIVE_WEEKS(
                       PG_DAY, PG_LEAST, "ARoom", "AStart", "AEnd") " $body$")};

#undef FIVE_WEEKS
#undef WINTER_NIGHTS
#undef GAP_KEPT
#undef ROOM_FREE
#undef GUEST_KEEPS
#undef GUEST_STAYS
#undef PG_GREATEST
#undef PG_LEAST
#undef PG_DAY
#undef SQLITE_GREATEST
#undef SQLITE_LEAST
#undef SQLITE_DAY

// ------------------------------------------------------------ GetRootRoomNumber

// Up the parents, at most 16 steps; the room itself when it has no parent or
// does not exist.
#define ROOT_ROOM(room)                                                                                                \
    "WITH RECURSIVE Up (RoomNumber, Parent, Depth) AS (SELECT RoomNumber, COALESCE(ParentRoomNumber, 0), 0"            \
    " FROM Rooms WHERE RoomNumber = " room " UNION ALL SELECT P.RoomNumber, COALESCE(P.ParentRoomNumber, 0),"          \
    " Up.Depth + 1 FROM Rooms P INNER JOIN Up ON P.RoomNumber = Up.Parent WHERE Up.Parent > 0 AND Up.Depth < 16)"      \
    " SELECT COALESCE((SELECT RoomNumber FROM Up ORDER BY Depth DESC LIMIT 1), " room ")"

// Each step up adds a row one deeper, and the deepest row is the answer: room 30 with parent 20,
// whose parent is 10, gives depths 0, 1, 2 and room 10. A parent number without a room row ends
// the climb at the last room found. The depth limit stops rooms that are each other's parents,
// where UNION ALL would go on without end.
const char* const kRootRoomSQLite = "/*GetRootRoomNumber*/" ROOT_ROOM("?1");

void RootRoomSQLite(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    SQLiteScalar(AContext, AArgc, AArgv, kRootRoomSQLite);
}

const TSqlFunction kRootRoom{
    QStringLiteral("GetRootRoomNumber"), 1, &RootRoomSQLite,
    QStringLiteral("/*GetRootRoomNumber.Create*/CREATE OR REPLACE FUNCTION GetRootRoomNumber(ARoom "
                   "INTEGER) RETURNS INTEGER LANGUAGE sql STABLE AS $body$ " ROOT_ROOM("ARoom") " $body$")};

#undef ROOT_ROOM

// ------------------------------------------------------------ SubTypesMatch

// How many of the listed sub-types the room has, how many the list holds and how
// many the room has in all decide: 0 all of them, 1 any, 2 exactly one, 3 none,
// 4 not all, 5 none (as 3), 6 all or none, 7 exactly the listed ones.
#define SUB_TYPES_DECIDE(matched, listed, owned, function)                                                             \
    "CASE " function " WHEN 0 THEN CASE WHEN " matched " = " listed " THEN 1 ELSE 0 END"                               \
    " WHEN 2 THEN CASE WHEN " matched " = 1 THEN 1 ELSE 0 END"                                                         \
    " WHEN 3 THEN CASE WHEN " matched " = 0 THEN 1 ELSE 0 END"                                                         \
    " WHEN 4 THEN CASE WHEN " matched " < " listed " THEN 1 ELSE 0 END"                                                \
    " WHEN 5 THEN CASE WHEN " matched " = 0 THEN 1 ELSE 0 END"                                                         \
    " WHEN 6 THEN CASE WHEN " matched " = 0 OR " matched " = " listed " THEN 1 ELSE 0 END"                             \
    " WHEN 7 THEN CASE WHEN " matched " = " listed " AND " owned " = " listed " THEN 1 ELSE 0 END"                     \
    " ELSE CASE WHEN " matched " > 0 THEN 1 ELSE 0 END END"

const char* const kSubTypesSQLite =
    "/*SubTypesMatch*/SELECT SubTypeNumber FROM RoomRoomSubTypeXTab WHERE RoomNumber = ?1";
// Runs the decision as SQL, so that SQLite uses the same CASE as the PostgreSQL form. ?1 to ?4 are
// the matched, listed and owned counts and the function number.
const char* const kSubTypesDecideSQLite = "/*SubTypesMatch.Decide*/SELECT " SUB_TYPES_DECIDE("?1", "?2", "?3", "?4");

// Counts with sets, then lets the CASE decide. With the list '3, 5,5,x' and a room that has
// sub-types 3 and 7, listed is 2, owned 2 and matched 1: functions 1, 2 and 4 give 1, while 0, 3,
// 5, 6 and 7 give 0. With an empty or NULL list nothing is listed, so function 0 gives 1 for any
// room and function 7 only for a room without sub-types.
void SubTypesMatchSQLite(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    QSet<qint64> listed;
    if (const unsigned char* text = sqlite3_value_text(AArgv[1]))
        for (const QByteArray& piece : QByteArray(reinterpret_cast<const char*>(text)).split(',')) {
            // Blanks round a number are allowed and a piece that is no number is skipped, not
            // refused; the PostgreSQL form does this with btrim and its pattern.
            bool ok = false;
            const qint64 number = piece.trimmed().toLongLong(&ok);
            if (ok)
                listed.insert(number);
        }
    qint64 matched = 0;
    qint64 owned = 0;
    QSet<qint64> seen;
    if (!SQLiteEachRowBound(
            AContext, QByteArray(kSubTypesSQLite),
            [&](sqlite3_stmt* statement) { sqlite3_bind_value(statement, 1, AArgv[0]); },
            [&](sqlite3_stmt* statement) {
                const qint64 subType = sqlite3_column_int64(statement, 0);
                // A sub-type linked twice counts once; otherwise matched or owned could exceed
                // listed, and functions 0 and 7 would turn down a room that fits.
                if (seen.contains(subType))
                    return;
                seen.insert(subType);
                ++owned;
                if (listed.contains(subType))
                    ++matched;
            }))
        return;
    // Reached only after a complete read, since the counts of a half-read room would pass as a
    // real answer.
    SQLiteEachRow(AContext, QByteArray(kSubTypesDecideSQLite),
                  {matched, qint64(listed.size()), owned, sqlite3_value_int64(AArgv[2])},
                  [&](sqlite3_stmt* statement) { sqlite3_result_int(AContext, sqlite3_column_int(statement, 0)); });
}

// DISTINCT in both lists does the work of the sets in the SQLite form, and a NULL list becomes '',
// which gives no pieces.
const TSqlFunction kSubTypesMatch{
    QStringLiteral("SubTypesMatch"), 3, &SubTypesMatchSQLite,
    QStringLiteral("/*SubTypesMatch.Create*/CREATE OR REPLACE FUNCTION SubTypesMatch(ARoom INTEGER, AList TEXT,"
                   " AFunction INTEGER) RETURNS INTEGER LANGUAGE sql STABLE AS $body$"
                   " WITH L AS (SELECT DISTINCT CAST(btrim(e) AS BIGINT) AS N"
                   " FROM unnest(string_to_array(COALESCE(AList, ''), ',')) AS e WHERE btrim(e) ~ '^[-+]?[0-9]+$'),"
                   " O AS (SELECT DISTINCT SubTypeNumber AS N FROM RoomRoomSubTypeXTab WHERE RoomNumber = ARoom),"
                   " C AS (SELECT (SELECT COUNT(*) FROM O WHERE O.N IN (SELECT N FROM L)) AS M,"
                   " (SELECT COUNT(*) FROM L) AS T, (SELECT COUNT(*) FROM O) AS W)"
                   " SELECT " SUB_TYPES_DECIDE("C.M", "C.T", "C.W", "AFunction") " FROM C $body$")};

#undef SUB_TYPES_DECIDE

// ------------------------------------------------------------ CalculateCleaningStatus

const QString kCurrentStatus = QStringLiteral(
    "/*CalculateCleaningStatus.Current*/SELECT Rooms.CleanStatus, COALESCE(RoomTypes.StayCleanInterval, 0)"
    " FROM Rooms LEFT JOIN RoomTypes ON RoomTypes.RoomTypeNumber = Rooms.RoomTypeNumber"
    " WHERE Rooms.RoomNumber = :RoomNumber");

// Statuses below 7 count, so a guest already out of house (6) still makes the room a departure for
// the rest of the day.
const QString kDeparting = QStringLiteral(
    "/*CalculateCleaningStatus.Departing*/SELECT COUNT(*) FROM ReservationRoomline RL"
    " INNER JOIN ReservationRoomLineXTab X ON X.LineNumber = RL.LineNumber"
    " INNER JOIN Reservations R ON R.ReferenceNumber = X.ReferenceNumber AND R.GuestNumber = X.GuestNumber"
    " WHERE RL.RoomNumber = :RoomNumber AND X.ReferenceNumber > 0 AND R.Status < 7"
    " AND RL.DepartureDate = :Day");

// Takes guests in house who neither arrive nor leave on the day, as both date tests are strict;
// with several, the earliest arrival counts. MIN gives one row even without such a guest, holding
// NULL, so the caller has to test for that.
const QString kStayingSince = QStringLiteral(
    "/*CalculateCleaningStatus.Staying*/SELECT MIN(RL.ArrivalDate) FROM ReservationRoomline RL"
    " INNER JOIN ReservationRoomLineXTab X ON X.LineNumber = RL.LineNumber"
    " INNER JOIN Reservations R ON R.ReferenceNumber = X.ReferenceNumber AND R.GuestNumber = X.GuestNumber"
    " WHERE RL.RoomNumber = :RoomNumber AND X.ReferenceNumber > 0 AND R.Status = 5"
    " AND RL.ArrivalDate < :Day AND RL.DepartureDate > :Day");

const QString kLatestStayCleaning = QStringLiteral(
    "/*CalculateCleaningStatus.LatestStayCleaning*/SELECT MAX(CleaningDate) FROM RoomCleaningDate"
    " WHERE RoomNumber = :RoomNumber AND CleanStatus = :CleanStatus");

// No row gives an invalid QVariant, so callers test a value that may be absent before they use it.
// The parameters passed in replace the query's own as a whole.
QVariant FirstValue(TDbState& AState, const QString& ASql, const TSqlParams& AParams, int AColumn = 0)
{
    TBaseQuery q(&AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    return q.Eof() ? QVariant() : q.FieldValue(AColumn);
}

} // namespace

// Takes date values as they are and tries texts in turn: '20240510 14:00' by its first eight
// characters, '2024-05-10T14:00:00.123' by its first 19, which cuts the fraction, and '2024-05-10'
// by ten. A dashed text cannot pass the first form, so the order is unambiguous. If none fits, the
// date returned is invalid. The function stands outside the anonymous namespaces and so can be
// linked from other files.
QDate DateOf(const QVariant& AValue)
{
    if (AValue.typeId() == QMetaType::QDateTime || AValue.typeId() == QMetaType::QDate)
        return AValue.toDate();
    const QString text = AValue.toString();
    QDate date = QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
    if (!date.isValid())
        date = QDateTime::fromString(text.left(19), Qt::ISODate).date();
    if (!date.isValid())
        date = QDate::fromString(text.left(10), Qt::ISODate);
    return date;
}

namespace {

// Decides by precedence: a departure on the day, then a stay cleaning that is due, else the stored
// status. With an interval of 3 and the latest stay cleaning on the 10th, the 12th keeps the
// stored status and the 13th gives csStay.
int CalculateCleaningStatus(TDbState& AState, TProcParams& AParams)
{
    const int room = AParams.ParamByName(QStringLiteral("ARoomNumber")).AsInteger();
    const QDate date = DateOf(AParams.ParamByName(QStringLiteral("ADate")).Value);
    TSqlParams params;
    params.Set(QStringLiteral("RoomNumber"), room);
    params.Set(QStringLiteral("Day"), date.toString(QStringLiteral("yyyyMMdd")));
    TProcParam& result = AParams.ParamByName(QStringLiteral("ACleaningStatus"));

    TBaseQuery current(&AState);
    current.SetCommand(kCurrentStatus);
    current.CommandParams().Set(QStringLiteral("RoomNumber"), room);
    current.Open();
    // Only an unknown room ends here: the left join keeps a room whose type is missing, with an
    // interval of 0.
    if (current.Eof()) {
        result.Value = int(csNoCleanStatus);
        return 0;
    }
    const int status = current.FieldValue(0).toInt();
    const int interval = current.FieldValue(1).toInt();
    // Comes before the interval test, because a departure counts for room types without stay
    // cleaning too.
    if (FirstValue(AState, kDeparting, params).toInt() > 0) {
        result.Value = int(csDeparture);
        return 0;
    }
    // The stored status is the answer for the returns below; only the last test replaces it.
    result.Value = status;
    if (interval <= 0)
        return 0;
    const QVariant arrival = FirstValue(AState, kStayingSince, params);
    if (arrival.isNull() || !arrival.isValid())
        return 0;
    TSqlParams cleaning;
    cleaning.Set(QStringLiteral("RoomNumber"), room);
    cleaning.Set(QStringLiteral("CleanStatus"), int(csStay));
    const QVariant latest = FirstValue(AState, kLatestStayCleaning, cleaning);
    // The interval runs from the latest stay cleaning, or from the arrival while there is none.
    const QDate since = latest.isNull() || !latest.isValid() ? DateOf(arrival) : DateOf(latest);
    if (since.isValid() && since.daysTo(date) >= interval)
        result.Value = int(csStay);
    return 0;
}

// ------------------------------------------------------------ UpdateCleanStatusPickup

const QString kPickup = QStringLiteral(
    "/*UpdateCleanStatusPickup*/UPDATE Rooms SET CleanStatus = 2 WHERE CleanStatus = 0 AND EXISTS ("
    "SELECT 1 FROM ReservationRoomline RL"
    " INNER JOIN ReservationRoomLineXTab X ON X.LineNumber = RL.LineNumber"
    " INNER JOIN Reservations R ON R.ReferenceNumber = X.ReferenceNumber AND R.GuestNumber = X.GuestNumber"
    " WHERE RL.RoomNumber = Rooms.RoomNumber AND X.ReferenceNumber > 0 AND R.Status = 5"
    " AND RL.ArrivalDate < :Day AND RL.DepartureDate > :Day)");

// One statement for all rooms: those with CleanStatus 0 and a guest in house over the day go to 2.
// Rooms with another status stay as they are, so a second run for the same day leaves the rooms
// already changed alone. Guests who arrive or leave on the day do not count.
int UpdateCleanStatusPickup(TDbState& AState, TProcParams& AParams)
{
    TBaseQuery q(&AState);
    q.SetCommand(kPickup);
    q.CommandParams().Set(
        QStringLiteral("Day"),
        DateOf(AParams.ParamByName(QStringLiteral("ADateTime")).Value).toString(QStringLiteral("yyyyMMdd")));
    q.ExecSQL();
    return 0;
}

// ------------------------------------------------------------ GetRoomStatus

const QString kRoomOfLine = QStringLiteral(
    "/*GetRoomStatus.RoomOfLine*/SELECT RoomNumber FROM ReservationRoomline WHERE LineNumber = :LineNumber");
// Gives two values for the room: its parent's number, 0 for none, and how many rooms have that
// number. A number above 0 with a count of 0 is a parent that does not exist.
const QString kRoomAndParent = QStringLiteral(
    "/*GetRoomStatus.Parent*/SELECT COALESCE(R.ParentRoomNumber, 0), (SELECT COUNT(*) FROM Rooms P"
    " WHERE P.RoomNumber = R.ParentRoomNumber) FROM Rooms R WHERE R.RoomNumber = :RoomNumber");
// clang-format off
const QString kRoomLines = QStringLiteral(
    "/*GetRoomStatus.Lines*/SELECT RLX.ReferenceNumber, R.Status FROM ReservationRoomline RL"
    " INNER JOIN ReservationRoomLineXTab RLX ON RLX.LineNumber = RL.LineNumber"
    " LEFT JOIN Reservations R ON R.ReferenceNumber = RLX.ReferenceNumber AND R.GuestNumber = RLX.GuestNumber"
    " WHERE RL.RoomNumber = :RoomNumber AND RL.LineNumber <> :LineNumber"
    " AND " BLOCKING_LINK("RLX", "BR.Status < 6")
    " AND " ROOM_LINE_START " < :Departure AND " ROOM_LINE_END " > :Arrival ORDER BY RL.LineNumber");
// clang-format on

// The reason a line gives, and its weight: markers before guests.
int LineReason(int AReference, int AStatus)
{
    // Markers are told by the reference alone. The status matters only for references above 0, the
    // only others that kRoomLines lets through.
    switch (AReference) {
    case TRoomMarker::OutOfOrder:
        return rnaOutOfOrder;
    case TRoomMarker::OutForService:
        return rnaOutForService;
    case TRoomMarker::Occupied:
    case TRoomMarker::SecondOccupied:
        return rnaOccupied;
    default:
        return AStatus == 5 ? rnaInhouse : rnaBooked;
    }
}

int ReasonWeight(int AReason)
{
    // The order of the table is the precedence: out of order weighs 5, out for service 4, occupied
    // 3, in house 2 and booked 1. rnaNone is not in it and weighs 0, so the first reason found
    // replaces it.
    static const int order[] = {rnaOutOfOrder, rnaOutForService, rnaOccupied, rnaInhouse, rnaBooked};
    for (int i = 0; i < 5; ++i)
        if (order[i] == AReason)
            return 5 - i;
    return 0;
}

// Gives the strongest reason that keeps the room from the line in the period. A missing parent
// room ends the check before any line is read. After that the lines compete by weight: a booked
// guest and an out-for-service line, 1 against 4, give rnaOutForService whichever comes first.
int GetRoomStatus(TDbState& AState, TProcParams& AParams)
{
    const int line = AParams.ParamByName(QStringLiteral("LineNumber")).AsInteger();
    int room = AParams.ParamByName(QStringLiteral("RoomNumber")).AsInteger();
    TProcParam& result = AParams.ParamByName(QStringLiteral("RoomStatus"));
    result.Value = int(rnaNone);
    TSqlParams params;
    params.Set(QStringLiteral("LineNumber"), line);
    // A negative room number asks for the room stored on the line, and a line without one leaves
    // the result at rnaNone. The lookup comes first because the parent check, the sharing rule and
    // the line query all need the real room.
    if (room < 0) {
        const QVariant own = FirstValue(AState, kRoomOfLine, params);
        if (!own.isValid() || own.isNull())
            return 0;
        room = own.toInt();
    }
    params.Set(QStringLiteral("RoomNumber"), room);
    TBaseQuery parent(&AState);
    parent.SetCommand(kRoomAndParent);
    parent.CommandParams().Set(QStringLiteral("RoomNumber"), room);
    parent.Open();
    // An unknown room gives no row and goes on to the line check; only a parent number without its
    // room row stops here.
    if (!parent.Eof() && parent.FieldValue(0).toInt() > 0 && parent.FieldValue(1).toInt() == 0) {
        result.Value = int(rnaNoParentRoom);
        return 0;
    }
    const bool guestsShare = DoubleBookingController().DoubleBookingAllowed(room);
    params.Set(
        QStringLiteral("Arrival"),
        AParams.ParamByName(QStringLiteral("Arrival")).Value.toDateTime().toString(QStringLiteral("yyyyMMdd HH:mm")));
    params.Set(
        QStringLiteral("Departure"),
        AParams.ParamByName(QStringLiteral("Departure")).Value.toDateTime().toString(QStringLiteral("yyyyMMdd HH:mm")));
    TBaseQuery lines(&AState);
    lines.SetCommand(kRoomLines);
    lines.CommandParams() = params;
    lines.Open();
    int reason = rnaNone;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const int found = LineReason(lines.FieldValue(0).toInt(), lines.FieldValue(1).toInt());
        // Where guests may share the room, only a marker can still give a reason.
        if (guestsShare && (found == rnaBooked || found == rnaInhouse))
            continue;
        if (ReasonWeight(found) > ReasonWeight(reason))
            reason = found;
    }
    result.Value = reason;
    return 0;
}

} // namespace

// The constants are private to this file; this function and the three after it hand out references
// to them, not copies.
const TSqlFunction& GetReservationGroupForParentRoomFunction()
{
    return kGroupForParent;
}

const TSqlFunction& DoesReservationGroupMatchParentRoomFunction()
{
    return kGroupMatches;
}

const TSqlFunction& GetGuestNumberOfRoomLineFunction()
{
    return kGuestOfLine;
}

const TSqlFunction& GetInUseNoteFunction()
{
    return kInUseNote;
}

// RegisterRoomProcedures registers what this list holds, so a new function has to be added here.
// The list copies constants built during static initialisation; a call from another file's static
// initialiser could come before they exist.
std::vector<TSqlFunction> RoomSqlFunctions()
{
    return {kGroupForParent, kGroupMatches,  kGuestOfLine, kInUseNote, kMinutes, kAvailableMins, kFreeSubRooms,
            kInHouse,        kSubTypesMatch, kRootRoom,    kRoomFree,  kGap,     kWinterNights,  kFiveWeeks};
}

void RegisterRoomProcedures()
{
    for (const TSqlFunction& function : RoomSqlFunctions())
        TSqlFunctionRegistry::Register(function);
    // The names given here must match the ones the procedures pass to ParamByName, for the output
    // parameters too.
    TStoredProcRegistry::Register(QStringLiteral("CalculateCleaningStatus"),
                                  {TProcParam{QStringLiteral("ARoomNumber"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("ADate"), ftDateTime, ptInput, {}},
                                   TProcParam{QStringLiteral("ACleaningStatus"), ftInteger, ptOutput, {}}},
                                  &CalculateCleaningStatus);
    TStoredProcRegistry::Register(QStringLiteral("GetRoomStatus"),
                                  {TProcParam{QStringLiteral("RoomNumber"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("LineNumber"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("Arrival"), ftDateTime, ptInput, {}},
                                   TProcParam{QStringLiteral("Departure"), ftDateTime, ptInput, {}},
                                   TProcParam{QStringLiteral("RoomStatus"), ftInteger, ptOutput, {}}},
                                  &GetRoomStatus);
    TStoredProcRegistry::Register(QStringLiteral("UpdateCleanStatusPickup"),
                                  {TProcParam{QStringLiteral("ADateTime"), ftDateTime, ptInput, {}}},
                                  &UpdateCleanStatusPickup, true);
    RegisterAllocationProfileProcedure();
}

} // namespace vendrix
