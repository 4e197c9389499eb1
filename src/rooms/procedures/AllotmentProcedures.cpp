/*
 * Counts an allotment's booked rooms, tests a stay against the held ones, and raises, copies,
 * clears and deletes allotment lines. Each body reads its input by name from TProcParams, works on
 * the caller's TDbState, puts any answer into output parameters or ResultRows and returns 0.
 * RegisterAllotmentProcedures ties each body to a name and a parameter list, so a name read in a
 * body has to stand in that list too. The overbooking check and AllotmentModify compare the held
 * rooms of HeldRooms with the booked rooms of AllotmentBookedRoomsInPeriod night by night; the
 * three copies share CopyLines. Dates are QDate in the code and yyyymmdd text in the statements.
 */
#include "rooms/procedures/AllotmentProcedures.h"

#include "core/SystemCL.h"
#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "rooms/procedures/AllotmentBookedRooms.h"
#include "schema/fx/BaseCustomerAllotmentsXTabFX.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsTable.h"

#include <QElapsedTimer>
#include <QList>
#include <map>

namespace vendrix {

namespace {

// ANull stands in for a parameter that is NULL, so the body works with a plain number. With the
// default 0 a missing allotment or room type becomes 0, which AllotmentModify refuses.
int IntParam(const TProcParams& AParams, const char* AName, int ANull = 0)
{
    const TProcParam& param = AParams.ParamByName(QLatin1String(AName));
    return param.IsNull() ? ANull : param.AsInteger();
}

// Gives the day of a parameter passed as text or as a date value, and an invalid QDate for NULL or
// unreadable text. Nothing is raised here, so the callers have to cope with an invalid date, as
// Nights and CopyLines do by doing nothing.
QDate DateParam(const TProcParams& AParams, const char* AName)
{
    const TProcParam& param = AParams.ParamByName(QLatin1String(AName));
    if (param.IsNull())
        return {};
    if (param.Value.typeId() == QMetaType::QString) {
        // A text is read as yyyymmdd from its first eight characters, and failing that as an ISO
        // date. 20240315 passes the first reading; 2024-03-15 is cut to 2024-03- there, which is
        // no date, and passes the second.
        const QString text = param.AsString().trimmed();
        const QDate plain = QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
        return plain.isValid() ? plain : QDateTime::fromString(text, Qt::ISODate).date();
    }
    return param.Value.toDateTime().date();
}

// The form of AllotmentLines.DateStamp. Year, month and day have a fixed width, so the texts sort
// in date order, which the range tests and the MIN and MAX in the statements rely on.
QString DateText(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

// The way back from DateText. NULL becomes an empty text and so an invalid date;
// UpdateAllotmentStartAndEndDate recognises an allotment without held rooms by that.
QDate TextDate(const QVariant& AValue)
{
    return QDate::fromString(AValue.toString().left(8), QStringLiteral("yyyyMMdd"));
}

// The nights of a stay; one, its start, when the end is not after it.
QList<QDate> Nights(const QDate& AStart, const QDate& AEnd)
{
    QList<QDate> nights;
    // Without a valid start the list is empty. Callers have to test for that before they take
    // first() or last().
    if (!AStart.isValid())
        return nights;
    // A stay from 10 to 13 March gives 10, 11 and 12 March; one from 10 to 10 March, or one
    // without a valid end, gives 10 March alone.
    const QDate last = AEnd.isValid() && AEnd > AStart ? AEnd.addDays(-1) : AStart;
    for (QDate night = AStart; night <= last; night = night.addDays(1))
        nights << night;
    return nights;
}

// Runs one writing statement and passes on the result of ExecSQL, which DeleteOldAllotments adds
// up as rows affected; the other callers ignore it.
int Execute(TDbState& AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(&AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    return q.ExecSQL();
}

// Builds a parameter set from pairs of name and value. The names stand here without the colon they
// have in the statement. One set may serve several statements, even if one of them has no use for
// a value, as Rooms in the delete of CopyLines.
TSqlParams Bound(std::initializer_list<std::pair<const char*, QVariant>> AValues)
{
    TSqlParams params;
    for (const auto& [name, value] : AValues)
        params.Set(QLatin1String(name), value);
    return params;
}

// The held rooms (InitialCount + TotalChange) of the allotment's lines of one room
// type by date, with whether the line exists.
std::map<QDate, int> HeldRooms(TDbState& AState, int AAllotment, int ARoomType, const QDate& AFirst, const QDate& ALast)
{
    // A date missing from the map means there is no line, a date with 0 a line that holds nothing;
    // AllotmentModify inserts for the first and updates for the second. InitialCount 4 and
    // TotalChange 2 give 6, and COALESCE keeps a NULL in one column from making the whole sum
    // NULL.
    TBaseQuery q(&AState);
    q.SetCommand(QStringLiteral("/*HeldRooms.Select*/SELECT DateStamp,"
                                " COALESCE(InitialCount, 0) + COALESCE(TotalChange, 0) FROM AllotmentLines"
                                " WHERE AllotmentNumber = :Allotment AND RoomTypeNumber = :RoomType"
                                " AND DateStamp >= :First AND DateStamp <= :Last"));
    q.CommandParams() = Bound(
        {{"Allotment", AAllotment}, {"RoomType", ARoomType}, {"First", DateText(AFirst)}, {"Last", DateText(ALast)}});
    std::map<QDate, int> held;
    for (q.Open(); !q.Eof(); q.Next())
        held[TextDate(q.FieldValue(0))] = q.FieldValue(1).toInt();
    return held;
}

// The room types of a hotel.
QList<int> HotelRoomTypes(TDbState& AState, int AHotelNumber)
{
    // A hotel number that no room type carries gives an empty list, and the copies then have
    // nothing to loop over.
    TBaseQuery q(&AState);
    q.SetCommand(
        QStringLiteral("/*HotelRoomTypes.Select*/SELECT RoomTypeNumber FROM RoomTypes WHERE HotelNumber = :Hotel"));
    q.CommandParams().Set(QStringLiteral("Hotel"), AHotelNumber);
    QList<int> types;
    for (q.Open(); !q.Eof(); q.Next())
        types << q.FieldValue(0).toInt();
    return types;
}

// -1 stands both for a customer that does not exist and for one without a hotel, so the callers
// need no separate test.
int HotelOfCustomer(TDbState& AState, int AHotelCustomerNumber)
{
    TBaseQuery q(&AState);
    q.SetCommand(
        QStringLiteral("/*HotelOfCustomer.Select*/SELECT HotelNumber FROM Customer WHERE CustomerNumber = :Customer"));
    q.CommandParams().Set(QStringLiteral("Customer"), AHotelCustomerNumber);
    q.Open();
    return q.Eof() || q.FieldValue(0).isNull() ? -1 : q.FieldValue(0).toInt();
}

// ------------------------------------------------------------ AllotmentCurrentCount

int AllotmentCurrentCount(TDbState& AState, TProcParams& AParams)
{
    // The period goes to the count as given, with both dates included. The procedures that take a
    // stay drop the departure date through Nights instead.
    const int allotment = IntParam(AParams, "AllotmentNumber");
    const QDate start = DateParam(AParams, "StartDate");
    const QDate end = DateParam(AParams, "EndDate");
    const int roomType = IntParam(AParams, "SpecificRoomTypeNumber", -1);
    const bool groupByDate = AParams.ParamByName(QStringLiteral("GroupByDate")).AsBoolean();
    // The hotel comes as text, and only a text that reads as a whole number switches the hotel
    // filter on. Without one the room types of all hotels stay in.
    bool hotelGiven = false;
    const int hotel = AParams.ParamByName(QStringLiteral("HotelNumberStr")).AsString().trimmed().toInt(&hotelGiven);
    const TAllotmentBookedRooms booked = AllotmentBookedRoomsInPeriod(AState, allotment, start, end, roomType);
    QList<int> hotelTypes;
    if (hotelGiven)
        hotelTypes = HotelRoomTypes(AState, hotel);
    std::map<std::pair<int, QDate>, int> rows;
    for (const auto& [key, rooms] : booked) {
        // This test has to come before the folding below, because with GroupByDate the room type
        // is gone from the key.
        if (hotelGiven && !hotelTypes.contains(key.first))
            continue;
        // With GroupByDate the types of a night fall together under -1: 2 rooms of type 3 and 1
        // room of type 5 on 10 March become one row with 3. Nights without booked rooms are not in
        // the map and get no row.
        rows[{groupByDate ? -1 : key.first, key.second}] += rooms;
    }
    auto result = std::make_shared<TRowSet>();
    result->SetFields({TFieldDef{QStringLiteral("RoomTypeNumber"), ftInteger, 0},
                       TFieldDef{QStringLiteral("DateStamp"), ftDateTime, 0},
                       TFieldDef{QStringLiteral("CurrentCount"), ftInteger, 0}});
    // The map is sorted by its key, so the rows come by room type and then by date.
    for (const auto& [key, rooms] : rows)
        result->LoadRow({key.first, key.second.startOfDay(), rooms});
    result->First();
    AParams.ResultRows = result;
    return 0;
}

// ------------------------------------------------------------ AllotmentCheckForOverbooking

int AllotmentCheckForOverbooking(TDbState& AState, TProcParams& AParams)
{
    // The answer starts at 0, becomes 1 once a night of the stay has a line of the room type, and
    // turns to 2 at the first night that falls short.
    const int allotment = IntParam(AParams, "OLD_AllotmentNumber");
    const int roomType = IntParam(AParams, "RoomTypeNumber");
    const int wanted = IntParam(AParams, "WantedRooms");
    const QList<QDate> nights = Nights(DateParam(AParams, "StartDate"), DateParam(AParams, "EndDate"));
    int answer = 0;
    if (!nights.isEmpty()) {
        const std::map<QDate, int> held = HeldRooms(AState, allotment, roomType, nights.first(), nights.last());
        // The answer stays 0 only if no night of the stay has a line. If some nights have one, a
        // night without a line counts as 0 held rooms and fails for a WantedRooms above 0.
        if (!held.empty()) {
            const TAllotmentBookedRooms booked = AllotmentBookedRoomsInPeriod(AState, allotment, nights.first(),
                                                                              nights.last(), roomType);
            answer = 1;
            for (const QDate& night : nights) {
                const auto h = held.find(night);
                const auto b = booked.find({roomType, night});
                // Held 5 and booked 3 leave 2 free: WantedRooms 2 fits, 3 gives OverBook 2. Free
                // may fall below 0, so even WantedRooms 0 gets 2 on a night that is already
                // overbooked.
                const int free = (h == held.end() ? 0 : h->second) - (b == booked.end() ? 0 : b->second);
                if (free < wanted) {
                    // One short night decides the whole stay, so the later ones need no look.
                    answer = 2;
                    break;
                }
            }
        }
    }
    AParams.ParamByName(QStringLiteral("OverBook")).Value = answer;
    return 0;
}

// ------------------------------------------------------------ AllotmentModify

int AllotmentModify(TDbState& AState, TProcParams& AParams)
{
    // Brings held rooms up to the booked ones and never lowers a line. The allocation has to be in
    // the database before the call, since the booked rooms are counted from there and not passed
    // in.
    const int allotment = IntParam(AParams, "OLD_AllotmentNumber");
    const int roomType = IntParam(AParams, "AllocatedTypeNumber");
    const QList<QDate> nights = Nights(DateParam(AParams, "StartDate"), DateParam(AParams, "EndDate"));
    if (nights.isEmpty() || allotment <= 0 || roomType <= 0)
        return 0;
    // Both maps are read before the loop writes. A pass touches only the line of its own night, so
    // the readings stay right for the nights that follow.
    const std::map<QDate, int> held = HeldRooms(AState, allotment, roomType, nights.first(), nights.last());
    const TAllotmentBookedRooms booked = AllotmentBookedRoomsInPeriod(AState, allotment, nights.first(), nights.last(),
                                                                      roomType);
    for (const QDate& night : nights) {
        const auto b = booked.find({roomType, night});
        const int rooms = b == booked.end() ? 0 : b->second;
        const auto h = held.find(night);
        const TSqlParams key = Bound(
            {{"Allotment", allotment}, {"RoomType", roomType}, {"Night", DateText(night)}, {"Rooms", rooms}});
        // A night without a line gets one only if rooms are booked on it. With InitialCount 0 and
        // the booked rooms as TotalChange, the new line holds exactly those rooms.
        if (h == held.end()) {
            if (rooms > 0)
                Execute(AState,
                        QStringLiteral("/*AllotmentModify.Insert*/INSERT INTO AllotmentLines (AllotmentNumber,"
                                       " RoomTypeNumber, DateStamp, InitialCount, TotalChange)"
                                       " VALUES (:Allotment, :RoomType, :Night, 0, :Rooms)"),
                        key);
        } else if (rooms > h->second) {
            // TotalChange is set anew, not added to: InitialCount 4, TotalChange 1 and 7 booked
            // rooms give TotalChange 3, so the line holds 7. A second run finds held equal to
            // booked and leaves the line alone.
            Execute(AState,
                    QStringLiteral("/*AllotmentModify.Raise*/UPDATE AllotmentLines SET TotalChange = :Rooms -"
                                   " COALESCE(InitialCount, 0) WHERE AllotmentNumber = :Allotment"
                                   " AND RoomTypeNumber = :RoomType AND DateStamp = :Night"),
                    key);
        }
    }
    return 0;
}

// ------------------------------------------------------------ UpdateAllotmentStartAndEndDate

int UpdateAllotmentStartAndEndDate(TDbState& AState, TProcParams& AParams)
{
    const int allotment = IntParam(AParams, "Old_AllotmentNumber");
    TBaseQuery q(&AState);
    // Only lines that hold at least one room count, so a line brought down to 0 at either end does
    // not stretch the period. With 0 rooms on 1 May, 5 on 2 May and 3 on 9 May it runs from 2 to 9
    // May.
    q.SetCommand(QStringLiteral("/*UpdateAllotmentStartAndEndDate.Period*/SELECT MIN(DateStamp), MAX(DateStamp)"
                                " FROM AllotmentLines WHERE AllotmentNumber = :Allotment"
                                " AND COALESCE(InitialCount, 0) + COALESCE(TotalChange, 0) > 0"));
    q.CommandParams().Set(QStringLiteral("Allotment"), allotment);
    q.Open();
    // MIN and MAX without grouping give one row even if no line matches, with NULL in both
    // columns. The test for no held rooms is therefore the validity of the dates below, not the
    // end of the rows.
    const QDate first = q.Eof() ? QDate() : TextDate(q.FieldValue(0));
    const QDate last = q.Eof() ? QDate() : TextDate(q.FieldValue(1));
    q.Close();
    TProcParam& start = AParams.ParamByName(QStringLiteral("Startdate"));
    TProcParam& end = AParams.ParamByName(QStringLiteral("Enddate"));
    if (!first.isValid() || !last.isValid()) {
        start.Value = QVariant();
        end.Value = QVariant();
        return 0;
    }
    Execute(AState,
            QStringLiteral("/*UpdateAllotmentStartAndEndDate.Write*/UPDATE Allotments SET StartDate = :First,"
                           " EndDate = :Last WHERE AllotmentNumber = :Allotment"),
            Bound({{"First", DateText(first)}, {"Last", DateText(last)}, {"Allotment", allotment}}));
    // The table gets yyyymmdd texts, the caller gets timestamps at the start of the day.
    start.Value = first.startOfDay();
    end.Value = last.startOfDay();
    return 0;
}

// ------------------------------------------------------------ ClearAllotmentWhenChangingHotel

int ClearAllotmentWhenChangingHotel(TDbState& AState, TProcParams& AParams)
{
    // Both deletes share these two values and remove what is not found under the given hotel. For
    // a hotel number without room types the inner list is empty, NOT IN holds for each line, and
    // all lines of the allotment go; the same holds for the links if it has no customer.
    const TSqlParams key = Bound(
        {{"Allotment", IntParam(AParams, "AllotmentNumber")}, {"Hotel", IntParam(AParams, "HotelNumber")}});
    // A line belongs to a hotel through its room type, a link in the second delete through its
    // hotel customer.
    Execute(AState,
            QStringLiteral("/*ClearAllotmentWhenChangingHotel.Lines*/DELETE FROM AllotmentLines"
                           " WHERE AllotmentNumber = :Allotment AND RoomTypeNumber NOT IN"
                           " (SELECT RoomTypeNumber FROM RoomTypes WHERE HotelNumber = :Hotel)"),
            key);
    Execute(AState,
            QStringLiteral("/*ClearAllotmentWhenChangingHotel.Hotels*/DELETE FROM AllotmentHotelXTAB"
                           " WHERE AllotmentNumber = :Allotment AND HotelCustomerNumber NOT IN"
                           " (SELECT CustomerNumber FROM Customer WHERE HotelNumber = :Hotel)"),
            key);
    return 0;
}

// ------------------------------------------------------------ the copies

// Every destination date gets the lines of its source date for the room types.
void CopyLines(TDbState& AState, int AAllotment, const QList<int>& ARoomTypes, const QDate& ADestStart,
               const QDate& ADestEnd, const std::function<QDate(const QDate&)>& ASourceOf)
{
    // A missing or reversed destination period ends the copy before anything is deleted.
    if (!ADestStart.isValid() || !ADestEnd.isValid() || ADestEnd < ADestStart)
        return;
    for (const int type : ARoomTypes) {
        std::map<QDate, int> source;
        // Reads a source day once per room type and remembers it, a missing line included; one day
        // copied to 365 dates takes one read per type, not 365. -1 marks a day without a line,
        // since 0 is a line that holds nothing.
        const auto held = [&](const QDate& ADay) {
            if (const auto found = source.find(ADay); found != source.end())
                return found->second;
            const std::map<QDate, int> lines = HeldRooms(AState, AAllotment, type, ADay, ADay);
            const int rooms = lines.empty() ? -1 : lines.begin()->second;
            source[ADay] = rooms;
            return rooms;
        };
        for (QDate day = ADestStart; day <= ADestEnd; day = day.addDays(1)) {
            const QDate from = ASourceOf(day);
            // A date that is its own source keeps its line; otherwise that line would be rewritten
            // with TotalChange folded into InitialCount. In all three copies a source day maps to
            // itself, so the source stays as it was even if the destination period covers it.
            if (from == day)
                continue;
            const int rooms = held(from);
            const TSqlParams key = Bound(
                {{"Allotment", AAllotment}, {"RoomType", type}, {"Night", DateText(day)}, {"Rooms", rooms}});
            // The old line goes first, so the copy replaces it and does not stand beside it. If
            // the source day has no line, this delete is all that happens.
            Execute(AState,
                    QStringLiteral("/*CopyLines.Delete*/DELETE FROM AllotmentLines"
                                   " WHERE AllotmentNumber = :Allotment AND RoomTypeNumber = :RoomType"
                                   " AND DateStamp = :Night"),
                    key);
            // InitialCount 4 and TotalChange 2 on the source day arrive as InitialCount 6 and
            // TotalChange 0.
            if (rooms >= 0)
                Execute(AState,
                        QStringLiteral("/*CopyLines.Insert*/INSERT INTO AllotmentLines (AllotmentNumber,"
                                       " RoomTypeNumber, DateStamp, InitialCount, TotalChange)"
                                       " VALUES (:Allotment, :RoomType, :Night, :Rooms, 0)"),
                        key);
        }
    }
}

// Each destination date maps to the same source day. The room types are those of the hotel behind
// the customer number; a customer without a hotel gives hotel -1, and with no types under that
// number nothing is copied.
int CopyAllotmentDayToPeriod(TDbState& AState, TProcParams& AParams)
{
    const QDate source = DateParam(AParams, "SourceDate");
    CopyLines(AState, IntParam(AParams, "OldAllotmentNumber"),
              HotelRoomTypes(AState, HotelOfCustomer(AState, IntParam(AParams, "AHotelCustomerNumber"))),
              DateParam(AParams, "DestStartDate"), DateParam(AParams, "DestEndDate"),
              [&](const QDate&) { return source; });
    return 0;
}

// The same copy for the one room type given, without a look at the hotel it belongs to.
int CopyAllotmentRoomTypeToPeriod(TDbState& AState, TProcParams& AParams)
{
    const QDate source = DateParam(AParams, "SourceDate");
    CopyLines(AState, IntParam(AParams, "OldAllotmentNumber"), {IntParam(AParams, "OldRoomTypeNumber")},
              DateParam(AParams, "DestStartDate"), DateParam(AParams, "DestEndDate"),
              [&](const QDate&) { return source; });
    return 0;
}

// A destination date takes the source day of its own weekday, whichever weekday the period starts
// on. With SourceMonday 13 March 2024, a Wednesday, the source week starts on Monday 11 March, and
// the destination Friday 22 March gets the lines of Friday 15 March.
int CopyAllotmentWeekToPeriod(TDbState& AState, TProcParams& AParams)
{
    const QDate given = DateParam(AParams, "SourceMonday");
    // A source day that is no Monday stands for its week's Monday.
    const QDate monday = given.isValid() ? given.addDays(1 - given.dayOfWeek()) : given;
    // dayOfWeek runs from 1 on Monday to 7 on Sunday, so less 1 it is the number of days after the
    // source Monday.
    CopyLines(AState, IntParam(AParams, "OldAllotmentNumber"),
              HotelRoomTypes(AState, HotelOfCustomer(AState, IntParam(AParams, "AHotelCustomerNumber"))),
              DateParam(AParams, "DestStartDate"), DateParam(AParams, "DestEndDate"),
              [&](const QDate& ADay) { return monday.addDays(ADay.dayOfWeek() - 1); });
    return 0;
}

// ------------------------------------------------------------ DeleteOldAllotments

int DeleteOldAllotments(TDbState& AState, TProcParams& AParams)
{
    QElapsedTimer timer;
    timer.start();
    const int most = IntParam(AParams, "MaxAllotments");
    const QDateTime before = THotelSetupTX::SettingDateTime(hsAllotmentsDeletedBefore, 0);
    TBaseQuery q(&AState);
    // An allotment is picked if it is marked deleted or ended before the date of the setting, and
    // in both cases only if no reservation with a head status below 6 uses it. This includes the
    // waiting list, status 3, which holds no room in the booked count but still keeps its
    // allotment here.
    q.SetCommand(QStringLiteral(
        "/*DeleteOldAllotments.Candidates*/SELECT A.AllotmentNumber FROM Allotments A"
        " WHERE (A.MarkAsDeleted IS NOT NULL OR (:Before <> '' AND A.EndDate IS NOT NULL AND A.EndDate <> ''"
        " AND A.EndDate < :Before))"
        " AND NOT EXISTS (SELECT 1 FROM ReservationMain M INNER JOIN Reservations R"
        " ON R.ReferenceNumber = M.ReferenceNumber AND R.GuestNumber = 0"
        " WHERE M.AllotmentNumber = A.AllotmentNumber AND R.Status < 6)"
        " ORDER BY A.AllotmentNumber"));
    // Without a valid date in the setting the end date plays no part, and only allotments marked
    // deleted are picked.
    q.CommandParams().Set(QStringLiteral("Before"), before.isValid() ? DateText(before.date()) : QString());
    QList<int> allotments;
    // The numbers are gathered and the query is closed before the first delete, so no read is
    // running on the tables being changed. They come in rising order: a limited call takes the
    // lowest ones and leaves the rest to a later call. A limit of 0 or less takes all.
    for (q.Open(); !q.Eof() && (most <= 0 || allotments.size() < most); q.Next())
        allotments << q.FieldValue(0).toInt();
    q.Close();
    int rows = 0;
    for (const int allotment : allotments) {
        const TSqlParams key = Bound({{"Allotment", allotment}});
        // The rows that point to the allotment go before its own row. All six deletes add to rows:
        // an allotment with 30 lines, 1 hotel link and nothing else gives Deleted 1 and
        // TotalRowsAffected 32.
        rows += Execute(AState,
                        QStringLiteral("/*DeleteOldAllotments.Lines*/DELETE FROM AllotmentLines"
                                       " WHERE AllotmentNumber = :Allotment"),
                        key);
        rows += Execute(AState,
                        QStringLiteral("/*DeleteOldAllotments.Hotels*/DELETE FROM AllotmentHotelXTAB"
                                       " WHERE AllotmentNumber = :Allotment"),
                        key);
        rows += Execute(AState,
                        QStringLiteral("/*DeleteOldAllotments.Segments*/DELETE FROM AllotmentSegXTab"
                                       " WHERE AllotmentNumber = :Allotment"),
                        key);
        rows += Execute(AState,
                        QStringLiteral("/*DeleteOldAllotments.PointsOfSale*/DELETE FROM AllotmentPOSxtab"
                                       " WHERE AllotMentNumber = :Allotment"),
                        key);
        // The customers' links go through the customer register's own table class.
        TBaseCustomerAllotmentsXTabFX customers(&AState);
        // Only the allotment number is set, no customer, and the count of this delete joins the
        // total like the others.
        customers.Properties().SetAllotmentNumber(allotment);
        customers.Delete();
        rows += customers.ExecSQL();
        rows += Execute(
            AState,
            QStringLiteral(
                "/*DeleteOldAllotments.Allotment*/DELETE FROM Allotments WHERE AllotmentNumber = :Allotment"),
            key);
    }
    AParams.ParamByName(QStringLiteral("Deleted")).Value = static_cast<int>(allotments.size());
    AParams.ParamByName(QStringLiteral("TotalRowsAffected")).Value = rows;
    AParams.ParamByName(QStringLiteral("TimeSpent")).Value = timer.elapsed();
    return 0;
}

// Without ADefault the parameter's default is NULL, which IntParam and DateParam know how to read.
TProcParam In(const char* AName, TFieldType AType, const QVariant& ADefault = QVariant())
{
    return TProcParam{QString::fromLatin1(AName), AType, ptInput, ADefault};
}

// An output has no value until the body sets one.
TProcParam Out(const char* AName, TFieldType AType)
{
    return TProcParam{QString::fromLatin1(AName), AType, ptOutput, {}};
}

} // namespace

// The names listed here are those the bodies ask for, and their spelling differs between the
// procedures: OLD_AllotmentNumber, Old_AllotmentNumber and OldAllotmentNumber all occur. Change a
// name in the list and in its body together.
void RegisterAllotmentProcedures()
{
    // The reads change nothing, so they need no savepoint.
    TStoredProcRegistry::Register(QStringLiteral("AllotmentCurrentCount"),
                                  {In("AllotmentNumber", ftInteger), In("StartDate", ftDateTime),
                                   In("EndDate", ftDateTime), In("SpecificRoomTypeNumber", ftInteger, -1),
                                   In("OverBookCheck", ftInteger, 0), In("GroupByDate", ftBoolean, false),
                                   In("HotelNumberStr", ftString, QString())},
                                  &AllotmentCurrentCount, true);
    // WantedRooms defaults to 0, so a call without it asks only whether a night is already
    // overbooked. The closing true marks a read, as for AllotmentCurrentCount.
    TStoredProcRegistry::Register(QStringLiteral("AllotmentCheckForOverbooking"),
                                  {In("OLD_AllotmentNumber", ftInteger), In("RoomTypeNumber", ftInteger),
                                   In("StartDate", ftDateTime), In("EndDate", ftDateTime),
                                   In("WantedRooms", ftInteger, 0), Out("OverBook", ftInteger)},
                                  &AllotmentCheckForOverbooking, true);
    // This procedure and those after it write, so they are registered without that mark.
    TStoredProcRegistry::Register(QStringLiteral("AllotmentModify"),
                                  {In("OLD_AllotmentNumber", ftInteger), In("StartDate", ftDateTime),
                                   In("EndDate", ftDateTime), In("AllocatedTypeNumber", ftInteger)},
                                  &AllotmentModify);
    TStoredProcRegistry::Register(
        QStringLiteral("UpdateAllotmentStartAndEndDate"),
        {In("Old_AllotmentNumber", ftInteger), Out("Startdate", ftDateTime), Out("Enddate", ftDateTime)},
        &UpdateAllotmentStartAndEndDate);
    TStoredProcRegistry::Register(QStringLiteral("ClearAllotmentWhenChangingHotel"),
                                  {In("AllotmentNumber", ftInteger), In("HotelNumber", ftInteger)},
                                  &ClearAllotmentWhenChangingHotel);
    TStoredProcRegistry::Register(QStringLiteral("CopyAllotmentDayToPeriod"),
                                  {In("OldAllotmentNumber", ftInteger), In("AHotelCustomerNumber", ftInteger),
                                   In("SourceDate", ftDateTime), In("DestStartDate", ftDateTime),
                                   In("DestEndDate", ftDateTime)},
                                  &CopyAllotmentDayToPeriod);
    TStoredProcRegistry::Register(QStringLiteral("CopyAllotmentRoomTypeToPeriod"),
                                  {In("OldAllotmentNumber", ftInteger), In("OldRoomTypeNumber", ftInteger),
                                   In("SourceDate", ftDateTime), In("DestStartDate", ftDateTime),
                                   In("DestEndDate", ftDateTime)},
                                  &CopyAllotmentRoomTypeToPeriod);
    TStoredProcRegistry::Register(QStringLiteral("CopyAllotmentWeekToPeriod"),
                                  {In("OldAllotmentNumber", ftInteger), In("AHotelCustomerNumber", ftInteger),
                                   In("SourceMonday", ftDateTime), In("DestStartDate", ftDateTime),
                                   In("DestEndDate", ftDateTime)},
                                  &CopyAllotmentWeekToPeriod);
    // MaxAllotments defaults to 0, which sets no limit. TimeSpent is a large integer because the
    // timer counts milliseconds in 64 bits.
    TStoredProcRegistry::Register(QStringLiteral("DeleteOldAllotments"),
                                  {In("DeletedFrom", ftInteger, int(ppAll)), In("MaxAllotments", ftInteger, 0),
                                   Out("Deleted", ftInteger), Out("TotalRowsAffected", ftInteger),
                                   Out("TimeSpent", ftLargeint)},
                                  &DeleteOldAllotments);
}

} // namespace vendrix
