/*
 * Reads and writes the per-day rows a hotel has in RoomBookingStatusYield: colours, notes, the
 * closed flag and the yield filter. Select methods that take a query set its text and parameters,
 * and a partner method then opens or executes it. Most conditions come from DayFilter, which uses
 * half-open day ranges because a stamp may carry a time. Writers that may need a new row go
 * through EditOrInsert, which first looks for a stored stamp of that day. The view with yield
 * colours also fills in days that have no row, using midnights cached per thread.
 */
#include "channel/restrictions/RoomBookingStatusYieldFX.h"

#include "core/StringLists.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/SharedQuery.h"
#include "numbers/CentralOfficeSMX.h"

#include <QByteArray>
#include <QDateTime>
#include <vector>

namespace vendrix {

namespace {

// The column names UpdateValues accepts; a name not listed here makes it refuse the whole call.
const char* const kColumns[] = {
    "ActivityNote",          "DateStamp", "DayColor",         "HotelNumber", "IsClosed", "OnlineYieldFilter",
    "OnlineYieldFilterHall", "SalesNote", "TableBookingNote", "YieldFilter"};

// The column of that name, letter case aside; empty when the table has none.
QString Column(const QString& AName)
{
    // Returns the spelling of the list, not the caller's, so that later comparisons can be exact:
    // "daycolor" comes back as "DayColor".
    for (const char* column : kColumns)
        if (AName.compare(QLatin1String(column), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(column);
    return {};
}

QDateTime Day(const QDate& ADate)
{
    // Where a clock change skips midnight, startOfDay gives the first moment that exists on that
    // day, so the time is not 00:00 in every zone.
    return ADate.startOfDay();
}

// The stamp of the hotel's row of that day (a row may be stamped later in the
// day); invalid when there is none.
QDateTime StoredDay(TDbState* AState, int AHotelNumber, const QDate& ADay)
{
    TBaseQuery q(AState);
    // The range takes in the whole day: for 5 March it runs from 5 March up to, but not including,
    // 6 March, so a row stamped 14:30 is found as well.
    q.SetCommand(QStringLiteral("/*TRoomBookingStatusYieldFX.StoredDay*/SELECT DateStamp FROM RoomBookingStatusYield"
                                " WHERE HotelNumber = :HotelNumber AND DateStamp >= :FromDay AND DateStamp < :ToDay"));
    q.CommandParams().Set(QStringLiteral("HotelNumber"), AHotelNumber);
    q.CommandParams().Set(QStringLiteral("FromDay"), q.StateDialect().DateParam(ADay));
    q.CommandParams().Set(QStringLiteral("ToDay"), q.StateDialect().DateParam(ADay.addDays(1)));
    q.Open();
    return q.Eof() ? QDateTime() : q.FieldValue(0).toDateTime();
}

// The day's row of the hotel, to edit, or a new one with its keys.
void EditOrInsert(TRoomBookingStatusYieldFX& ARow, int AHotelNumber, const QDate& ADay)
{
    const QDateTime stored = StoredDay(ARow.State(), AHotelNumber, ADay);
    // The stored stamp is kept as the key when there is one. A row stamped 14:30 would not be
    // matched by a midnight key, and the day could end up with a second row.
    const QDateTime key = stored.isValid() ? stored : Day(ADay);
    ARow.Properties().SetHotelNumber(AHotelNumber);
    ARow.Properties().SetDateStamp(key);
    if (stored.isValid())
        ARow.Edit();
    else
        ARow.Insert();
    // The keys are set again after Edit or Insert, so the row to be written carries them whatever
    // the change of mode did to the values.
    ARow.Properties().SetHotelNumber(AHotelNumber);
    ARow.Properties().SetDateStamp(key);
}

// A stamp that is its day's start of the day in local time, as QDate::startOfDay
// makes it.
bool IsLocalMidnight(const QVariant& AStamp)
{
    // The type must be checked before the cast below, which reads the variant's storage directly
    // as a QDateTime and so avoids making a copy.
    if (AStamp.typeId() != QMetaType::QDateTime)
        return false;
    const QDateTime& stamp = *static_cast<const QDateTime*>(AStamp.constData());
    // A UTC stamp at 00:00 does not pass, and neither does a day whose local start is later than
    // 00:00; the caller then takes the midnight from the cache.
    return stamp.isValid() && stamp.timeSpec() == Qt::LocalTime && stamp.time() == QTime(0, 0);
}

// The local midnights of the days asked last, made as QDate::startOfDay makes
// them: each costs a time-zone conversion, and the days' view mostly asks for
// the same span again. They hold for the zone they were made in.
class TLocalMidnights {
public:
    // Readies the span AFirst..ALast; a span too long to keep is made day by day.
    void Span(const QDate& AFirst, const QDate& ALast)
    {
        // The zone is read on each call because a changed TZ makes the kept local times wrong,
        // even for the same span.
        QByteArray zone = qgetenv("TZ");
        // Both ends count: 1 to 3 March gives 3 days, and an end before the start gives 0 or less.
        const qint64 days = AFirst.daysTo(ALast) + 1;
        // The same zone, first day and length mean the same span, so what was already made stays.
        // A span too long to keep leaves the vector empty and comes through here again each time.
        if (zone != FZone || AFirst != FFirst || days != qint64(FDays.size())) {
            FZone = std::move(zone);
            FFirst = AFirst;
            // The entries start out invalid, which marks them as not yet made; Of fills one when
            // its day is first asked for.
            FDays.assign(days > 0 && days <= kKept ? size_t(days) : 0, QDateTime());
        }
    }
    QDateTime Of(const QDate& ADay)
    {
        const qint64 at = FFirst.daysTo(ADay);
        // Days outside the kept span, or any day when nothing is kept, are made directly and not
        // remembered.
        if (at < 0 || at >= qint64(FDays.size()))
            return ADay.startOfDay();
        QDateTime& midnight = FDays[size_t(at)];
        if (!midnight.isValid())
            midnight = ADay.startOfDay();
        return midnight;
    }

private:
    // The longest span kept, 1464 days; beyond it the memory is not spent.
    static constexpr qint64 kKept = 4 * 366;
    QByteArray FZone;
    QDate FFirst;
    std::vector<QDateTime> FDays;
};
} // namespace

void TSelectedDateClient::Add(const QDateTime& ASelectedDate, bool ASelected)
{
    // A day is held once and the first entry wins: adding the same day later with another
    // ASelected value changes nothing.
    if (!AlreadyAdded(ASelectedDate))
        FRows << std::pair(ASelectedDate.date(), ASelected);
}

bool TSelectedDateClient::AlreadyAdded(const QDateTime& ADateTime) const
{
    // Only the date is compared, so 09:00 and 17:00 of one day are the same entry.
    for (const auto& row : FRows)
        if (row.first == ADateTime.date())
            return true;
    return false;
}

TRoomBookingStatusYieldFX::TRoomBookingStatusYieldFX(TDbState* AState)
    : TBaseRoomBookingStatusYieldFX(AState, QStringLiteral("TRoomBookingStatusYieldFX"))
{
}

// Builds the WHERE text and sets the matching parameters on AQuery, so the text must be run on
// that same query. With neither a hotel nor a start day it returns an empty string, and the
// statement then covers the whole table.
QString TRoomBookingStatusYieldFX::DayFilter(TBaseQuery& AQuery, int AHotelNumber, const QDate& AStart,
                                             const QDate& AEnd)
{
    QStringList conditions;
    // A negative number means all hotels; 0 is still a hotel number to filter by.
    if (AHotelNumber >= 0) {
        conditions << QStringLiteral("HotelNumber = :HotelNumber");
        AQuery.CommandParams().Set(QStringLiteral("HotelNumber"), AHotelNumber);
    }
    // Without a valid end the period is the start day alone. An end without a valid start adds no
    // date condition.
    const QDate last = AEnd.isValid() ? AEnd : AStart;
    if (AStart.isValid()) {
        conditions << QStringLiteral("DateStamp >= :FromDay AND DateStamp < :ToDay");
        AQuery.CommandParams().Set(QStringLiteral("FromDay"), AQuery.StateDialect().DateParam(AStart));
        // The upper bound is the day after the last one, so 1 to 3 March becomes "before 4 March"
        // and stamps late on 3 March are included.
        AQuery.CommandParams().Set(QStringLiteral("ToDay"), AQuery.StateDialect().DateParam(last.addDays(1)));
    }
    return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

QString TRoomBookingStatusYieldFX::ColouredDays(TBaseQuery& AQuery, int AHotelNumber, const QDate& AStart,
                                                const QDate& AEnd)
{
    const QString where = DayFilter(AQuery, AHotelNumber, AStart, AEnd);
    // DayFilter may give no text, so the colour condition opens with WHERE or AND as needed. A
    // null colour counts as 0 and so as not coloured.
    return where + (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND "))
           + QStringLiteral("COALESCE(DayColor, 0) > 0");
}

void TRoomBookingStatusYieldFX::SelectBetweenDates(TBaseQuery& AQuery, const QDate& AStart, const QDate& AEnd,
                                                   int AHotelNumber)
{
    // The query may have been used before, so it is closed and its old parameters dropped. This
    // has to come before DayFilter, which sets the new ones.
    AQuery.Close();
    AQuery.CommandParams().Clear();
    const QString where = DayFilter(AQuery, AHotelNumber, AStart, AEnd);
    AQuery.SetCommand(
        QStringLiteral("/*TRoomBookingStatusYieldFX.OpenBetweenDates*/SELECT * FROM RoomBookingStatusYield") + where
        + QStringLiteral(" ORDER BY DateStamp, HotelNumber"));
}

void TRoomBookingStatusYieldFX::SelectBetweenDatesWithYieldColor(TBaseQuery& AQuery, const QDate& AStart,
                                                                 const QDate& AEnd, int AHotelNumber)
{
    AQuery.Close();
    AQuery.CommandParams().Clear();
    // The stored rows of the period by day; the first column becomes the day.
    AQuery.SetCommand(QStringLiteral(
        "/*TRoomBookingStatusYieldFX.OpenBetweenDatesWithYieldColor*/SELECT SY.DateStamp AS IndividualDate,"
        " SY.ActivityNote, SY.DateStamp, SY.DayColor, SY.HotelNumber, SY.IsClosed, SY.OnlineYieldFilter,"
        " SY.OnlineYieldFilterHall, SY.SalesNote, SY.TableBookingNote, SY.YieldFilter, Y.FilterColorID"
        " FROM RoomBookingStatusYield SY LEFT OUTER JOIN Yield Y ON Y.YieldNumber = SY.YieldFilter"
        " WHERE SY.HotelNumber = :HotelNumber AND SY.DateStamp >= :RangeStart AND SY.DateStamp < :RangeStop"
        " ORDER BY SY.DateStamp"));
    AQuery.CommandParams().Set(QStringLiteral("RangeStart"), AQuery.StateDialect().DateParam(AStart));
    AQuery.CommandParams().Set(QStringLiteral("RangeStop"),
                               AQuery.StateDialect().DateParam((AEnd.isValid() ? AEnd : AStart).addDays(1)));
    // The hotel is a fixed condition here, so a negative number does not mean all hotels as it
    // does in DayFilter.
    AQuery.CommandParams().Set(QStringLiteral("HotelNumber"), AHotelNumber);
}

void TRoomBookingStatusYieldFX::OpenBetweenDates(TBaseQuery& AQuery, const QDate& AStart, const QDate& AEnd,
                                                 int AHotelNumber)
{
    SelectBetweenDates(AQuery, AStart, AEnd, AHotelNumber);
    AQuery.Open();
}

void TRoomBookingStatusYieldFX::OpenBetweenDates(TBaseQuery& AQuery, const TRoomBookingStatusParams& AParams)
{
    int hotel = AParams.HotelNumber;
    // A filled HotelNumberStr takes precedence over HotelNumber. Text that is not one whole number
    // gives -1, which DayFilter reads as no hotel condition.
    if (!AParams.HotelNumberStr.isEmpty()) {
        bool number = false;
        hotel = AParams.HotelNumberStr.trimmed().toInt(&number);
        if (!number)
            hotel = -1;
    }
    OpenBetweenDates(AQuery, AParams.StartDate.date(), AParams.EndDate.date(), hotel);
}

void TRoomBookingStatusYieldFX::OpenBetweenDatesWithYieldColor(TBaseQuery& AQuery, const QDate& AStart,
                                                               const QDate& AEnd, int AHotelNumber)
{
    SelectBetweenDatesWithYieldColor(AQuery, AStart, AEnd, AHotelNumber);
    AQuery.Open();
    // One row per day: a stored row (stamped at any time of its day) with its
    // day's midnight, else an empty row of that day. The midnight is of the
    // kind the engine gives its time stamps (text on SQLite), and a stored
    // stamp is read as a day without a time-zone conversion.
    TRowSet& rows = AQuery.Result();
    std::vector<TRowSetRow> stored = rows.TakeRows();
    std::vector<TRowSetRow> days;
    const QDate last = AEnd.isValid() ? AEnd : AStart;
    // Room for one row per day plus all stored rows is the most the loop can add, so the vector
    // does not grow while it is filled.
    days.reserve(static_cast<size_t>(std::max<qint64>(0, AStart.daysTo(last) + 1)) + stored.size());
    const TSqlDialect& dialect = AQuery.StateDialect();
    const bool textStamps = dialect.Name() != QLatin1String("postgres");
    const auto dayOf = [](const QVariant& AStamp) {
        if (AStamp.typeId() == QMetaType::QDateTime)
            return AStamp.toDateTime().date();
        // "yyyy-MM-dd ...", as the engine stores it.
        const QString text = AStamp.toString();
        // Reads the parts by position: "2024-03-05 14:30" gives 2024, 3 and 5. Text under 10
        // characters gives an invalid day, which sorts before valid days and is skipped by the
        // merge.
        const auto number = [&](int AFrom, int ALength) { return QStringView(text).mid(AFrom, ALength).toInt(); };
        return text.size() >= 10 ? QDate(number(0, 4), number(5, 2), number(8, 2)) : QDate();
    };
    // The days are worked out once up front, because the loop below compares them several times
    // and moves the values out of the rows as it goes.
    std::vector<QDate> storedDays;
    storedDays.reserve(stored.size());
    for (const TRowSetRow& row : stored)
        storedDays.push_back(dayOf(row.Current.at(ycDateStamp)));
    const int columns = rows.FieldCount();
    // One cache per thread, so it outlives the call and needs no lock.
    thread_local TLocalMidnights midnights;
    if (!textStamps)
        midnights.Span(AStart, last);
    size_t next = 0;
    // Merges the calendar with the stored rows in one pass: next only moves forward, which works
    // because both run in date order. For 1 to 3 March with a row on the 2nd, the result is empty,
    // stored, empty.
    for (QDate day = AStart; day <= last; day = day.addDays(1)) {
        while (next < stored.size() && storedDays[next] < day)
            ++next;
        const bool found = next < stored.size() && storedDays[next] == day;
        QVariant midnight;
        if (!textStamps && found && IsLocalMidnight(stored[next].Current.at(ycDateStamp))) {
            // The day's own stamp at midnight is the day's midnight: no second
            // local time made for it.
            midnight = stored[next].Current.at(ycDateStamp);
        } else if (textStamps) {
            // The day's wall-clock midnight as the store writes it; a time
            // without a zone needs no local-time lookup per day.
            midnight = dialect.DateTimeParam(QDateTime(day, QTime(0, 0), Qt::UTC));
        } else {
            midnight = midnights.Of(day);
        }
        if (found) {
            // Every stored row of the day is kept, so a day with two rows gives two, both with the
            // same midnight. The loop also moves next past them, ready for the following day.
            for (; next < stored.size() && storedDays[next] == day; ++next) {
                // The loaded row's original shares its values: let go of it
                // first, so that setting the day copies none of them.
                stored[next].Original = {};
                TRowSetRow row;
                row.Current = std::move(stored[next].Current);
                row.Current[ycIndividualDate] = midnight;
                days.push_back(std::move(row));
            }
            continue;
        }
        TRowSetRow row;
        // A day without a row gets fresh values for all columns, and only IndividualDate is
        // filled. Its DateStamp is left unset by this loop, which tells it apart from a stored
        // day.
        row.Current = rows.FreshValues(columns);
        row.Current[ycIndividualDate] = std::move(midnight);
        days.push_back(std::move(row));
    }
    // The finished rows replace the ones taken out above, and the cursor is put on the first so
    // that callers can read at once.
    rows.LoadRows(std::move(days));
    rows.First();
}

void TRoomBookingStatusYieldFX::SelectNumberOfManualColors(TBaseQuery& AQuery, int AHotelNumber, const QDate& AStart,
                                                           const QDate& AEnd)
{
    // ColouredDays sets the query's parameters while the command text is being put together; the
    // caller has only to open it.
    AQuery.SetCommand(QStringLiteral("/*TRoomBookingStatusYieldFX.GetNumberOfManualColors*/SELECT COUNT(*) FROM"
                                     " RoomBookingStatusYield")
                      + ColouredDays(AQuery, AHotelNumber, AStart, AEnd));
}

int TRoomBookingStatusYieldFX::GetNumberOfManualColors(int AHotelNumber, const QDate& AStart, const QDate& AEnd)
{
    TBaseQuery q(TXState::GetDefaultState());
    SelectNumberOfManualColors(q, AHotelNumber, AStart, AEnd);
    q.Open();
    // COUNT(*) always gives one row, so no end check is needed; with no coloured day the result is
    // 0.
    return q.FieldValue(0).toInt();
}

void TRoomBookingStatusYieldFX::SelectClearNote(TBaseQuery& AQuery, bool ASalesNote, int AHotelNumber,
                                                const QDate& AStart, const QDate& AEnd)
{
    // DayFilter rules apply to this update too: a negative hotel number clears the note for all
    // hotels in the period, and stored rows are changed but none added.
    const QString where = DayFilter(AQuery, AHotelNumber, AStart, AEnd);
    AQuery.SetCommand(
        QStringLiteral("/*TRoomBookingStatusYieldFX.ClearNote*/UPDATE RoomBookingStatusYield SET %1 = NULL")
            .arg(ASalesNote ? QStringLiteral("SalesNote") : QStringLiteral("ActivityNote"))
        + where);
}

void TRoomBookingStatusYieldFX::ApplyIsClosed(const QDate& AStart, const QDate& AEnd, bool AValue, int AHotelNumber)
{
    // Where the table has no IsClosed column, the call ends quietly without writing.
    if (!TBaseQuery::FieldExistsSQL(QStringLiteral("IsClosed"), QStringLiteral("RoomBookingStatusYield")))
        return;
    TXStateGuard work(QStringLiteral("TRoomBookingStatusYieldFX.ApplyIsClosed"));
    for (QDate day = AStart; day <= (AEnd.isValid() ? AEnd : AStart); day = day.addDays(1)) {
        // A new row object for each day, so that no values of the day before are carried over.
        // Days without a row get one, even when AValue is false.
        TRoomBookingStatusYieldFX row(work.State());
        EditOrInsert(row, AHotelNumber, day);
        row.Properties().SetIsClosed(AValue);
        row.ExecSQL();
    }
    // The days share one state and are committed together after the last one.
    work.Commit();
}

bool TRoomBookingStatusYieldFX::UpdateValues(int AHotelNumber, const QDate& AStart, const QDate& AEnd,
                                             const QStringList& AFieldNames, const QVariantList& AValues)
{
    // The names come from callers: each must be a column before anything runs.
    QStringList columns;
    // The check ends before the state is opened, so one unknown name returns false with nothing
    // written, even if the others are good.
    for (const QString& name : AFieldNames) {
        const QString column = Column(name.trimmed());
        if (column.isEmpty())
            return false;
        columns << column;
    }
    // Finds a column's value by position in the two lists. AGiven tells a column given with null
    // from one not given. If a name occurs twice the last value wins, and a name with no value at
    // its position reads as null, which for a note means clearing it.
    const auto value = [&](const char* AColumn, bool& AGiven) {
        QVariant found;
        AGiven = false;
        for (qsizetype i = 0; i < columns.size(); ++i)
            if (columns.at(i) == QLatin1String(AColumn)) {
                AGiven = true;
                found = AValues.value(i);
            }
        return found;
    };
    bool colorGiven = false, salesGiven = false, activityGiven = false;
    const QVariant color = value("DayColor", colorGiven);
    const QVariant sales = value("SalesNote", salesGiven);
    const QVariant activity = value("ActivityNote", activityGiven);
    try {
        TXStateGuard work(QStringLiteral("TRoomBookingStatusYieldFX.UpdateValues"));
        bool changed = false;
        // A null note clears that note over the period in one statement.
        bool cleared = false;
        // Both notes are handled alike; the flag picks the column for SelectClearNote. An empty
        // but non-null text is not a clear and is written day by day instead.
        for (const auto& [given, note, isSales] :
             {std::tuple(salesGiven, sales, true), std::tuple(activityGiven, activity, false)}) {
            if (!given || !note.isNull())
                continue;
            TBaseQuery q(work.State());
            SelectClearNote(q, isSales, AHotelNumber, AStart, AEnd);
            // ExecSQL stands on the left of the "or" so that it runs even when changed is already
            // true; swapped, the second note would be skipped after the first had changed rows.
            changed = q.ExecSQL() > 0 || changed;
            cleared = true;
        }
        // The daily part runs when no note was cleared and a hotel is named, since a new row needs
        // its hotel number as a key. A negative number is thus of use for clearing only.
        if (!cleared && AHotelNumber >= 0) {
            for (QDate day = AStart; day <= (AEnd.isValid() ? AEnd : AStart); day = day.addDays(1)) {
                TRoomBookingStatusYieldFX row(work.State());
                EditOrInsert(row, AHotelNumber, day);
                // A colour counts only as an int of 0 or more: int 5 is stored as 5, while -1,
                // null or the text "5" is stored as 0, meaning no colour.
                if (colorGiven)
                    row.Properties().SetDayColor(color.typeId() == QMetaType::Int && color.toInt() >= 0 ? color.toInt()
                                                                                                        : 0);
                if (salesGiven)
                    row.Properties().SetSalesNote(sales.toString());
                if (activityGiven)
                    row.Properties().SetActivityNote(activity.toString());
                changed = row.ExecSQL() > 0 || changed;
            }
        }
        work.Commit();
        return changed;
    } catch (const std::exception&) {
        // A failure is not passed on; the caller sees the same false as when no row changed.
        return false;
    }
}

bool TRoomBookingStatusYieldFX::FindDate(const QDate& ADate, int AHotelNumber)
{
    TDataSet& rows = ActiveDataset();
    // Searches rows that are already loaded and asks the database nothing, so a closed dataset
    // simply gives false.
    if (!rows.Active())
        return false;
    const int day = rows.FieldIndex(QStringLiteral("DateStamp"));
    const int hotel = rows.FieldIndex(QStringLiteral("HotelNumber"));
    // Looks from the first row on and stops at the first match, with a negative hotel matching
    // any. The cursor moves only on a match; otherwise it stays where it was.
    for (int row = 0; row < rows.RecordCount(); ++row)
        if (rows.ValueInRow(row, day).toDateTime().date() == ADate
            && (AHotelNumber < 0 || rows.ValueInRow(row, hotel).toInt() == AHotelNumber)) {
            rows.SetRecNo(row);
            return true;
        }
    return false;
}

void TRoomBookingStatusYieldFX::SelectFilterColorForOneDay(TBaseQuery& AQuery, int AHotelNumber, const QDate& ADate)
{
    // The same date as start and end makes DayFilter cover just that day.
    const QString where = DayFilter(AQuery, AHotelNumber, ADate, ADate);
    AQuery.SetCommand(QStringLiteral("/*TRoomBookingStatusYieldFX.GetFilterColorForOneDay*/SELECT YieldFilter,"
                                     " DayColor FROM RoomBookingStatusYield")
                      + where);
}

bool TRoomBookingStatusYieldFX::GetFilterColorForOneDay(int AHotelNumber, const QDate& ADate, int& AYieldNumber,
                                                        int& ADayColor)
{
    // Both results are zeroed before the query, so a caller who ignores the return value reads 0
    // and 0 for a day without a row.
    AYieldNumber = 0;
    ADayColor = 0;
    TBaseQuery q(TXState::GetDefaultState());
    SelectFilterColorForOneDay(q, AHotelNumber, ADate);
    q.Open();
    if (q.Eof())
        return false;
    // A null column also becomes 0, so only the return value tells a row without colour from no
    // row at all.
    AYieldNumber = q.FieldValue(0).toInt();
    ADayColor = q.FieldValue(1).toInt();
    return true;
}

bool TRoomBookingStatusYieldFX::SetDayColor(TDbState* AState, int AHotelNumber, const QDate& ADate, int AColor)
{
    TRoomBookingStatusYieldFX row(AState);
    EditOrInsert(row, AHotelNumber, ADate);
    // Setting a colour by hand also resets the yield filter, so the day does not keep both. The
    // write uses the caller's state and is not committed here.
    row.Properties().SetYieldFilter(0);
    row.Properties().SetDayColor(AColor);
    return row.ExecSQL() > 0;
}

void TRoomBookingStatusYieldFX::SelectResetManualColors(TBaseQuery& AQuery, int AHotelNumber, const QDate& AStart,
                                                        const QDate& AEnd)
{
    // ColouredDays limits the update to rows that have a colour, so the count of changed rows, and
    // with it the result of ResetManualColors, tells whether there was one to remove.
    AQuery.SetCommand(QStringLiteral("/*TRoomBookingStatusYieldFX.ResetManualColors*/UPDATE RoomBookingStatusYield"
                                     " SET DayColor = 0")
                      + ColouredDays(AQuery, AHotelNumber, AStart, AEnd));
}

bool TRoomBookingStatusYieldFX::ResetManualColors(TDbState* AState, int AHotelNumber, const QDate& AStart,
                                                  const QDate& AEnd)
{
    TBaseQuery q(AState);
    SelectResetManualColors(q, AHotelNumber, AStart, AEnd);
    return q.ExecSQL() > 0;
}

void TRoomBookingStatusYieldFX::SelectResetManualColors(TBaseQuery& AQuery, int AHotelNumber,
                                                        const TSelectedDateClient& ADates)
{
    QStringList days;
    for (qsizetype i = 0; i < ADates.Rows().size(); ++i) {
        const QDate day = ADates.Rows().at(i).first;
        // Each day gets its own numbered pair of parameters: two days give :From0, :To0, :From1
        // and :To1, joined with OR. The selected flag of an entry is not looked at, so every
        // listed day is reset.
        days << QStringLiteral("(DateStamp >= :From%1 AND DateStamp < :To%1)").arg(i);
        AQuery.CommandParams().Set(QStringLiteral("From%1").arg(i), AQuery.StateDialect().DateParam(day));
        AQuery.CommandParams().Set(QStringLiteral("To%1").arg(i), AQuery.StateDialect().DateParam(day.addDays(1)));
    }
    AQuery.CommandParams().Set(QStringLiteral("HotelNumber"), AHotelNumber);
    // The brackets around the OR list keep the hotel and colour conditions in force for each day.
    // There must be at least one day, or the brackets would be empty and the SQL invalid.
    AQuery.SetCommand(QStringLiteral("/*TRoomBookingStatusYieldFX.ResetManualColorsOfDays*/UPDATE"
                                     " RoomBookingStatusYield SET DayColor = 0 WHERE HotelNumber = :HotelNumber"
                                     " AND COALESCE(DayColor, 0) > 0 AND (")
                      + days.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
}

bool TRoomBookingStatusYieldFX::ResetManualColors(TDbState* AState, int AHotelNumber, const TSelectedDateClient& ADates)
{
    // No days means nothing to reset, and it keeps the empty list away from the statement built
    // below.
    if (ADates.Rows().isEmpty())
        return false;
    TBaseQuery q(AState);
    SelectResetManualColors(q, AHotelNumber, ADates);
    return q.ExecSQL() > 0;
}

void TRoomBookingStatusYieldFX::SelectForDate(const QDate& ADate)
{
    // The text starts with AND, so it narrows a WHERE part that already has a condition. It takes
    // effect when this query is next opened.
    WhereSQL().Add(QStringLiteral("AND DateStamp >= :SelectedDay AND DateStamp < :SelectedNextDay"));
    Params().Set(QStringLiteral("SelectedDay"), StateDialect().DateParam(ADate));
    Params().Set(QStringLiteral("SelectedNextDay"), StateDialect().DateParam(ADate.addDays(1)));
}

void TRoomBookingStatusYieldFX::SelectHotel(const QString& AHotelNumberCSV)
{
    // An empty list adds no condition, so all hotels stay in the result.
    if (AHotelNumberCSV.trimmed().isEmpty())
        return;
    // The list becomes part of the SQL text because one parameter cannot stand for several
    // numbers; that is why it goes through WholeNumbers first.
    WhereSQL().Add(QStringLiteral("AND HotelNumber IN (%1)").arg(TTStrings::WholeNumbers(AHotelNumberCSV)));
}

TRoomBookingStatusYieldFX& TRoomBookingStatusYieldFX::Shared()
{
    return SharedOpenQuery<TRoomBookingStatusYieldFX>(
        QStringLiteral("TRoomBookingStatusYieldFX_Shared"), [](TRoomBookingStatusYieldFX& AQuery) {
            // With the cotMPMS booking type the rows are sorted by hotel first, which keeps the
            // days of one hotel together; otherwise they are in date order alone.
            AQuery.SetOrderBySQL(TCentralOfficeSMX::CentralBookingType() == cotMPMS
                                     ? QStringLiteral("ORDER BY HotelNumber, DateStamp")
                                     : QStringLiteral("ORDER BY DateStamp"));
        });
}

} // namespace vendrix
