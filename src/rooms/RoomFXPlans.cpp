// The statements behind the room plans (room number plan, in-use plan, long-stay
// grid, maintenance view), the key-system questions of check-in and check-out,
// the summer-house portal's selections and the direct change of a booking line's
// room.

#include "rooms/RoomFX.h"
#include "rooms/RoomFXReads.h"

#include "core/NumberList.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "rooms/procedures/LinePeriod.h"
#include "schema/fx/BaseReservationRoomlineFX.h"
#include "settings/HotelSetupTX.h"

#include <QHash>
#include <map>
#include <set>

namespace vendrix {

namespace {

// Prepares the statements for the room plans and answers small questions about rooms straight from
// the database. Most select methods close the dataset, clear the old statement, then add text,
// conditions and parameters; the caller opens the result. SelectForLongstay differs: it runs two
// queries itself and returns a finished grid, leaving the object's own statement alone. Number
// lists pass through CheckedNumberList before they are written into SQL or bound.
// ChangeVisibleRoomNumber is the one method here that writes, and it does both its lookup and its
// update on the caller's state.
const QString kClass = QStringLiteral("TRoomFX");

// The newest marker line of a room that overlaps the moment, and its note.
#define NEWEST_MARKER(reference)                                                                                       \
    "(SELECT MAX(RL.LineNumber) FROM ReservationRoomline RL INNER JOIN ReservationRoomLineXTab X"                      \
    " ON X.LineNumber = RL.LineNumber AND X.ReferenceNumber = " reference                                              \
    " WHERE RL.RoomNumber = r.RoomNumber AND " ROOM_LINE_START " <= :Departure AND " ROOM_LINE_END " >= :Arrival)"

// Both texts are correlated subselects: they need a Rooms table with the alias r around them, and
// values for Arrival and Departure. As the reference is pasted in as a literal, one statement can
// hold both without their parameters clashing.
const char* const kNewestOOO = NEWEST_MARKER("0");
const char* const kNewestOFS = NEWEST_MARKER("-2");
#undef NEWEST_MARKER

// Returns lines that touch the window from First to Last: one arriving on the last day is
// included, one departing on the first day is not. Lines without a room are skipped.
const QString kLongstayLines = QStringLiteral(
    "/*TRoomFX.SelectForLongstay*/SELECT DISTINCT RL.RoomNumber, X.ReferenceNumber, X.GuestNumber, RL.ArrivalDate,"
    " RL.DepartureDate FROM ReservationRoomline RL"
    " INNER JOIN ReservationRoomLineXTab X ON X.LineNumber = RL.LineNumber"
    " INNER JOIN Reservations R ON R.ReferenceNumber = X.ReferenceNumber AND R.GuestNumber = X.GuestNumber"
    " WHERE RL.RoomNumber > 0 AND R.Status < 6 AND RL.ArrivalDate <= :Last AND RL.DepartureDate > :First");
// The commas around list and value make the match exact: with the list 3,12,40 the text ,3,12,40,
// contains ,12, but not ,2, so type 2 is not taken for 12. A type list overrides the hotel, which
// filters only when no types are given. Hotel is a customer number here, and that customer's
// record supplies the hotel number.
const QString kLongstayRooms = QStringLiteral(
    "/*TRoomFX.SelectForLongstay.Rooms*/SELECT Rooms.RoomNumber, Rooms.Number, Rooms.RoomTypeNumber, RT.Type"
    " FROM Rooms LEFT JOIN RoomTypes RT ON RT.RoomTypeNumber = Rooms.RoomTypeNumber"
    " WHERE (:Types = '' OR ',' || :Types || ',' LIKE '%,' || CAST(Rooms.RoomTypeNumber AS VARCHAR(12)) || ',%')"
    " AND (:Types <> '' OR :Hotel <= 0 OR Rooms.HotelNumber IN"
    " (SELECT C.HotelNumber FROM Customer C WHERE C.CustomerNumber = :Hotel))"
    " ORDER BY Rooms.Number, Rooms.RoomNumber");
const QString kKeySystemUsed = QStringLiteral(
    "/*TRoomFX.KeySystemExists*/SELECT COUNT(*) FROM Rooms WHERE FK_KeySystemID = :KeySystemID");
const QString kKeyPuncher = QStringLiteral(
    "/*TRoomFX.HasKeyPuncher*/SELECT KeyPuncher FROM Rooms WHERE RoomNumber = :RoomID");
const QString kKeyPunchers = QStringLiteral(
    "/*TRoomFX.RoomsWithKeyPuncherExist*/SELECT COUNT(*) FROM Rooms WHERE COALESCE(KeyPuncher, 0) <> 0"
    " AND (:Hotel < 0 OR HotelNumber = :Hotel)");
// MIN makes the choice definite when two rooms of the hotel carry the same visible number: the
// lower RoomNumber is taken.
const QString kRoomOfNumber = QStringLiteral(
    "/*TRoomFX.ChangeVisibleRoomNumber*/SELECT MIN(RoomNumber) FROM Rooms WHERE HotelNumber = :Hotel"
    " AND Number = :Number");

// A checked number list bound as a text that is never NULL: empty means all.
QString ListText(const QString& AList, const QString& AMethod)
{
    const QString list = CheckedNumberList(AList, kClass, AMethod);
    // The literal is empty but not null, unlike QString(). With a NULL, both comparisons of Types
    // in kLongstayRooms would be unknown, and the query would return no rooms instead of all.
    return list.isEmpty() ? QStringLiteral("") : list;
}

// A database true (1, -1, 't') as the room columns store it.
bool Truth(const QVariant& AValue)
{
    return AValue.isValid() && !AValue.isNull() && AValue.toBool();
}

} // namespace

// The old dataset is closed and its statement cleared first, so conditions from an earlier
// selection cannot carry over into this one.
void TRoomFX::SelectForRoomNumberPlan(int AHotelNumber, const QString& ASubTypeCSV)
{
    Close();
    ClearSQL(true);
    const QString hint = GetTableHintSQL();
    // The hint fills every %1 of the last literal only; arg binds tighter than the plus signs, so
    // the column texts before it are not searched for placeholders.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForRoomNumberPlan"),
                    QStringLiteral("SELECT r.*, rt.*, s.Name AS SectorName, cs.Name AS CleaningStationName")
                        + AddMasterSubNumberColumns(QStringLiteral("r"))
                        + QStringLiteral(", GetSubTypesTextAsCSV(r.RoomNumber) AS RoomSubTypeText FROM Rooms r%1"
                                         " INNER JOIN RoomTypes rt%1 ON rt.RoomTypeNumber = r.RoomTypeNumber"
                                         " LEFT JOIN Sectors s%1 ON s.SectorNumber = r.Sector"
                                         " LEFT JOIN CleaningStations cs%1 ON cs.CleaningStationNumber ="
                                         " r.CleaningStation")
                              .arg(hint));
    const QString subTypes = CheckedNumberList(ASubTypeCSV, kClass, QStringLiteral("SelectForRoomNumberPlan"));
    // The inner join acts as the filter: a room with none of the listed subtypes drops out. It
    // must be added here, behind the FROM part and before any condition.
    if (!subTypes.isEmpty())
        SelectSQL().Add(QStringLiteral("INNER JOIN RoomRoomSubTypeXTab x%1 ON x.RoomNumber = r.RoomNumber"
                                       " AND x.SubTypeNumber IN (%2)")
                            .arg(hint, subTypes));
    if (AHotelNumber >= 0) {
        // Rooms that belong to no hotel appear in the plan of each hotel. A negative hotel number
        // adds no condition.
        WhereSQL().Add(QStringLiteral("AND (r.HotelNumber = :PlanHotel OR r.HotelNumber IS NULL)"));
        Params().Set(QStringLiteral("PlanHotel"), AHotelNumber);
    }
    SetOrderBySQL(QStringLiteral("ORDER BY MasterNumber, SubNumber"));
}

// Runs the procedure GetOutOfOrder instead of a SELECT. The two dates are bound as QDateTime
// values, not as the period texts that the other statements use, and an empty type list is bound
// as an empty text.
void TRoomFX::SelectForInUsePlan(const QString& ARoomTypeCSV, const QDateTime& AStartDate, const QDateTime& AEndDate)
{
    Close();
    Reset();
    SetSelectMode({smCustom});
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForInUsePlan"),
                    QStringLiteral("EXEC GetOutOfOrder :ARoomTypeCSV, :AStartDate, :AEndDate, :AMode"));
    Params().Clear();
    Params().Set(QStringLiteral("ARoomTypeCSV"), ListText(ARoomTypeCSV, QStringLiteral("SelectForInUsePlan")));
    Params().Set(QStringLiteral("AStartDate"), AStartDate);
    Params().Set(QStringLiteral("AEndDate"), AEndDate);
    Params().Set(QStringLiteral("AMode"), 0);
}

// Names the column a day falls into. Days with the same text share a column, so the text has to be
// unique per week, month or day.
QString TRoomFX::LongstayBucket(const QDate& ADate, TRoomNumberPlanFrequence AFrequence)
{
    switch (AFrequence) {
    case rnfWeek: {
        int year = 0;
        // The year comes from weekNumber because an ISO week can belong to the neighbouring year.
        // 30 December 2024 gives D2025-01; with the calendar year it would become D2024-01 and
        // fall together with the first week of January 2024.
        const int week = ADate.weekNumber(&year);
        return QStringLiteral("D%1-%2").arg(year, 4, 10, QLatin1Char('0')).arg(week, 2, 10, QLatin1Char('0'));
    }
    case rnfMonth:
        return QLatin1Char('D') + ADate.toString(QStringLiteral("yyyy-MM"));
    case rnfDay:
        break;
    }
    // Also the result for a frequency the switch does not handle. The day stands before the month,
    // so these texts do not sort by date; the column order comes from walking the days.
    return QLatin1Char('D') + ADate.toString(QStringLiteral("yyyy-dd-MM"));
}

// Builds the grid in three steps: name the columns by walking the days, collect the persons per
// room and column from the booking lines, then write one row per room. The rooms query decides the
// rows, so a room without bookings still gets a row of empty cells, and bookings of rooms outside
// the filter are not shown.
TLongstayGrid TRoomFX::SelectForLongstay(const QDateTime& AArrivalDate, const QDateTime& ADepartureDate,
                                         int AHotelCustomerNumber, const QString& ARoomTypeCSV,
                                         TRoomNumberPlanFrequence AFrequence)
{
    const QDate first = AArrivalDate.date();
    const QDate last = ADepartureDate.date();
    TLongstayGrid grid;
    QHash<QString, int> column;
    QStringList dayBucket;
    // The last day is included. dayBucket gets one entry per day, grid.Buckets one per different
    // text: by week, Saturday 4 to Monday 6 May 2024 gives three days but the two columns D2024-18
    // and D2024-19. An invalid start date leaves the grid without columns.
    for (QDate d = first; d.isValid() && d <= last; d = d.addDays(1)) {
        const QString bucket = LongstayBucket(d, AFrequence);
        if (!column.contains(bucket)) {
            column.insert(bucket, static_cast<int>(grid.Buckets.size()));
            grid.Buckets << bucket;
        }
        dayBucket << bucket;
    }
    // Per room and bucket the persons booked there (reference and guest).
    std::map<std::pair<int, int>, std::set<std::pair<int, int>>> persons;
    TBaseQuery lines;
    lines.SetCommand(kLongstayLines);
    lines.CommandParams().Set(QStringLiteral("First"), RoomDayText(first));
    lines.CommandParams().Set(QStringLiteral("Last"), RoomDayText(last));
    for (lines.Open(); !lines.Eof(); lines.Next()) {
        const int room = lines.FieldValue(0).toInt();
        const std::pair<int, int> person{lines.FieldValue(1).toInt(), lines.FieldValue(2).toInt()};
        const QString arrival = lines.FieldValue(3).toString();
        const QString departure = lines.FieldValue(4).toString();
        // This date has to advance in step with dayBucket, which holds the texts but not the days
        // themselves.
        QDate d = first;
        for (const QString& bucket : dayBucket) {
            const QString day = RoomDayText(d);
            // The night counts, not the departure day. A stay from 4 to 6 May covers the 4th and
            // 5th, so in the weekly example it fills only D2024-18. The comparison is one of texts
            // and needs RoomDayText to write days as the columns store them. The set keeps a
            // person once per cell, however many days match.
            if (day >= arrival && day < departure)
                persons[{room, column.value(bucket)}].insert(person);
            d = d.addDays(1);
        }
    }
    TBaseQuery rooms;
    rooms.SetCommand(kLongstayRooms);
    rooms.CommandParams().Set(QStringLiteral("Types"), ListText(ARoomTypeCSV, QStringLiteral("SelectForLongstay")));
    rooms.CommandParams().Set(QStringLiteral("Hotel"), AHotelCustomerNumber);
    for (rooms.Open(); !rooms.Eof(); rooms.Next()) {
        TLongstayRow row;
        row.RoomNumber = rooms.FieldValue(0).toInt();
        row.Number = rooms.FieldValue(1).toInt();
        row.RoomTypeNumber = rooms.FieldValue(2).toInt();
        row.Type = rooms.FieldValue(3).toString();
        for (int c = 0; c < grid.Buckets.size(); ++c) {
            // Uses find because the index operator would insert an empty set for each free cell.
            const auto found = persons.find({row.RoomNumber, c});
            if (found == persons.end()) {
                row.Cells << QString();
                continue;
            }
            // The lowest "reference/guest" text of one person, else the count.
            QString lowest;
            for (const auto& [reference, guest] : found->second) {
                const QString text = QStringLiteral("%1/%2").arg(reference).arg(guest);
                if (lowest.isEmpty() || text < lowest)
                    lowest = text;
            }
            // One person with reference 510 and guest 2 gives 510/2; three different persons give
            // 3. A plain number is therefore a head count, never a reference.
            row.Cells << (found->second.size() == 1 ? lowest : QString::number(found->second.size()));
        }
        grid.Rows.push_back(std::move(row));
    }
    return grid;
}

// Lists rooms with owner and sector, and on request the newest out-of-order and out-for-service
// line with its note. The columns of a query that is not requested are absent from the result, so
// the caller may read them only after asking for them.
void TRoomFX::SelectForMC(int AHotelNumber, const QDate& ADate, const TPreparedQueries& ALoadQueries)
{
    Close();
    ClearSQL(true);
    QString markerColumns;
    // Ties each requested query to its subselect and to the names of its two result columns, so
    // that one loop can write both kinds.
    const struct {
        TPreparedQuery Query;
        const char* Newest;
        const char* Line;
        const char* Note;
    } markers[] = {{pqOOO, kNewestOOO, "IsOOO", "OOONote"}, {pqOFS, kNewestOFS, "IsOFS", "OFSNote"}};
    for (const auto& marker : markers) {
        if (!ALoadQueries.contains(marker.Query))
            continue;
        // Despite its name, the first column carries a line number, with 0 for no marker. In that
        // case the inner subselect is NULL, no note matches and the text is empty. If a line has
        // several notes, the one with the lowest number is used.
        markerColumns += QStringLiteral(
                             ", COALESCE(%1, 0) AS %2, COALESCE((SELECT N.Note FROM InUseNoteXTAB NX"
                             " INNER JOIN InUseNote N ON N.NoteNumber = NX.NoteNumber WHERE NX.ObjectType = 0"
                             " AND NX.ObjectNumber = %1 ORDER BY N.NoteNumber LIMIT 1), '') AS %3")
                             .arg(QLatin1String(marker.Newest), QLatin1String(marker.Line), QLatin1String(marker.Note));
    }
    const QString hint = GetTableHintSQL();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForMC"),
                    QStringLiteral("SELECT r.*, c.FIRSTNAME || ' ' || c.LASTNAME AS CustomerName, s.Name AS SectorName")
                        + markerColumns
                        + QStringLiteral(" FROM Rooms r%1 LEFT JOIN Customer c%1 ON c.CustomerNumber = r.CustomerNumber"
                                         " LEFT JOIN Sectors s%1 ON s.SectorNumber = r.Sector")
                              .arg(hint));
    // The two parameters exist in the statement only when a marker column was added. Both get the
    // start of the day, so the overlap test becomes a test of one moment: a marker that begins at
    // 14:00 that day is not found, one that began the day before and is still running is.
    if (ALoadQueries.contains(pqOOO) || ALoadQueries.contains(pqOFS)) {
        const QDateTime moment = ADate.startOfDay();
        Params().Set(QStringLiteral("Arrival"), RoomPeriodText(moment));
        Params().Set(QStringLiteral("Departure"), RoomPeriodText(moment));
    }
    SelectHotelNumber(AHotelNumber, QStringLiteral("r"));
    SetOrderBySQL(QStringLiteral("ORDER BY r.Number"));
}

// The alias row leads to the room through FK_LookupID, so only rooms with an alias of this
// requestor are listed. Address is left joined, but the inner join on Countries goes through it,
// so a room without an address and country is not returned.
void TRoomFX::SelectForSummerHousePortalOTA(int AOTARequestorId)
{
    Close();
    ClearSQL(true);
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForSummerHousePortalOTA"),
        QStringLiteral("SELECT Rooms.RoomNumber, Rooms.Number,"
                       " OTAAliases.Alias, OTAAliases.Aux2, OTAAliases.Aux3, OTAAliases.AUX4, RoomTypes.MinPax,"
                       " RoomTypes.MaxPax, RoomTypes.MaxAdult, Rooms.NumberOfPets, Rooms.NumberOfBedRooms,"
                       " Countries.ISO_3166_A2, RoomTypes.HotelNumber, Address.* FROM OTAAliases"
                       " INNER JOIN Rooms ON Rooms.RoomNumber = OTAAliases.FK_LookupID"
                       " INNER JOIN RoomTypes ON RoomTypes.RoomTypeNumber = Rooms.RoomTypeNumber"
                       " LEFT JOIN Address ON Address.Id = Rooms.FK_AddressId"
                       " INNER JOIN Countries ON Countries.CountryNumber = Address.FK_CountryNumber"));
    WhereSQL().Add(QStringLiteral("AND OTAAliases.Kind = 17 AND OTAAliases.FK_RequestorID = :Requestor"));
    Params().Set(QStringLiteral("Requestor"), AOTARequestorId);
    SetOrderBySQL(QStringLiteral("ORDER BY Rooms.RoomNumber"));
}

// Gives one row per translation of the room. The room's own description replaces a translation
// whose text is blank; it does not stand in for a missing one, because the condition on
// Translation.Type drops rooms with no translation row.
void TRoomFX::SelectDescrForSummerHousePortalOTA(int ARoomNumber)
{
    Close();
    ClearSQL(true);
    SelectSQL().Add(ClassName(), QStringLiteral("SelectDescrForSummerHousePortalOTA"),
                    QStringLiteral("SELECT Rooms.RoomNumber,"
                                   " Countries.ISO_3166_A2, Countries.LanguageCode, CASE WHEN"
                                   " COALESCE(Translation.Description1, '') = '' THEN Rooms.Description"
                                   " ELSE Translation.Description1 END AS TranslatedDescription FROM Rooms"
                                   " LEFT JOIN Translation ON Translation.ObjectNumber = Rooms.RoomNumber"
                                   " LEFT JOIN Countries ON Countries.CountryNumber = Translation.CountryNumber"));
    WhereSQL().Add(QStringLiteral("AND Translation.Type = 11 AND Rooms.RoomNumber = :Room"));
    Params().Set(QStringLiteral("Room"), ARoomNumber);
    SetOrderBySQL(QStringLiteral("ORDER BY Countries.LanguageCode"));
}

void TRoomFX::SelectKeySystem(int ARoomID)
{
    Close();
    ClearSQL(true);
    SelectSQL().Add(ClassName(), QStringLiteral("SelectKeySystem"),
                    QStringLiteral("SELECT k.Number FROM KeySystem k INNER JOIN Rooms ro"
                                   " ON k.KeySystemID = ro.FK_KeySystemID"));
    WhereSQL().Add(QStringLiteral("AND ro.RoomNumber = :RoomID"));
    Params().Set(QStringLiteral("RoomID"), ARoomID);
}

// The room's own key system comes first, then the setting of the customer. A separate TRoomFX
// object is used, so the question leaves other datasets and their current rows alone.
int TRoomFX::GetKeySystem(int ARoomID, int ACustomerNumber)
{
    TRoomFX room;
    room.SelectKeySystem(ARoomID);
    room.Open();
    // The inner join gives no row for a room without a key system. A row with a NULL number is
    // treated the same way, but a number of 0 is a real answer and is returned.
    if (!room.Eof() && !room.FieldByName(QStringLiteral("Number")).isNull())
        return room.FieldByName(QStringLiteral("Number")).toInt();
    return THotelSetupTX::SettingInt(hsKeySystem, ACustomerNumber);
}

// Tells whether a room refers to the key system, not whether the system itself is recorded: one
// that no room uses gives false.
bool TRoomFX::KeySystemExists(int AKeySystemID)
{
    TSqlParams params;
    params.Set(QStringLiteral("KeySystemID"), AKeySystemID);
    return RoomScalarInt(nullptr, kKeySystemUsed, params, 0) > 0;
}

bool TRoomFX::HasKeyPuncher(int ARoomID)
{
    TSqlParams params;
    params.Set(QStringLiteral("RoomID"), ARoomID);
    return Truth(RoomScalar(nullptr, kKeyPuncher, params));
}

bool TRoomFX::KeyPuncherIsSet(int ARoomID)
{
    return HasKeyPuncher(ARoomID);
}

// A negative hotel number asks about all hotels. NULL in KeyPuncher counts as not set.
bool TRoomFX::RoomsWithKeyPuncherExist(int AHotelNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("Hotel"), AHotelNumber);
    return RoomScalarInt(nullptr, kKeyPunchers, params, 0) > 0;
}

// Moves a booking line to the room with the given visible number, or takes its room away when the
// number is below 1. False means that nothing was changed.
bool TRoomFX::ChangeVisibleRoomNumber(TDbState* AState, int AVisibleRoomNumber, int AHotelNumber, int ALineNumber)
{
    int room = 0;
    if (AVisibleRoomNumber >= 1) {
        TSqlParams params;
        params.Set(QStringLiteral("Hotel"), AHotelNumber);
        params.Set(QStringLiteral("Number"), AVisibleRoomNumber);
        // Translates the visible number into the key that booking lines store. Reading on AState
        // keeps the lookup on the same state as the update below.
        room = RoomScalarInt(AState, kRoomOfNumber, params, 0);
        // A number no room of the hotel has leaves the line as it is.
        if (room <= 0)
            return false;
    }
    TBaseReservationRoomlineFX line(AState);
    // The line number names the row to change and is set before Edit; the room is changed after
    // it, as the one edited value.
    line.Properties().SetLINENUMBER(ALineNumber);
    line.Edit();
    // room is 0 here only if the caller asked to clear it, since an unknown number has already
    // returned. NULL is written instead of 0.
    if (room > 0)
        line.Properties().SetRoomNumber(room);
    else
        line.SetAsNullValue(QStringLiteral("RoomNumber"));
    // A line number that matches no row makes the result false, although the room itself was
    // found.
    return line.ExecSQL() > 0;
}

} // namespace vendrix
