/*
 * Reads the notes of a period through one query object kept in the nexus under a fixed name.
 * RefreshPeriod finds or creates it, and SelectForCalendarNotes writes the SQL and records the
 * bounds that the next call compares. Callers share its rows: asking for another period replaces
 * what an earlier returned reference shows.
 */
#include "customers/CalendarNoteFX.h"

#include "data/Component.h"
#include "data/Nexus.h"

namespace vendrix {

namespace {
const QString kClass = QStringLiteral("TCalendarNoteFX");
const QDate kDayZero(1899, 12, 30);
} // namespace

TCalendarNoteFX::TCalendarNoteFX(TDbState* AState) : TBaseCalenderNotesFX(AState, kClass) {}

int TCalendarNoteFX::DayNumber(const QDate& ADate)
{
    // 1 January 1900 gives 2, and dates before day zero give negative numbers.
    return int(kDayZero.daysTo(ADate));
}

QDate TCalendarNoteFX::DateOfDayNumber(int ADayNumber)
{
    return kDayZero.addDays(ADayNumber);
}

void TCalendarNoteFX::SelectForCalendarNotes(int ANoteDate, int ANoteDateEnd)
{
    Close();
    ClearSQL(false);
    SelectSQL().Add(kClass, QStringLiteral("SelectForCalendarNotes"), QStringLiteral("SELECT *"));
    SelectSQL().Add(QStringLiteral("FROM CalenderNotes CN") + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("WHERE CN.OrvantaModule = 0"));
    SelectSQL().Add(QStringLiteral("  AND CN.NoteDate >= :NoteDate"));
    // The end is exclusive: January 1900 is asked for as 2 to 33, where 33 is 1 February.
    SelectSQL().Add(QStringLiteral("  AND CN.NoteDate < :NoteDateEnd"));
    SetOrderBySQL(QStringLiteral("ORDER BY CN.NoteDate"));
    Params().Set(QStringLiteral("NoteDate"), ANoteDate);
    Params().Set(QStringLiteral("NoteDateEnd"), ANoteDateEnd);
    FNoteDate = ANoteDate;
    FNoteDateEnd = ANoteDateEnd;
}

TCalendarNoteFX& TCalendarNoteFX::RefreshPeriod(int ANoteDate, int ANoteDateEnd)
{
    using TShared = TObjectComponent<TCalendarNoteFX>;
    const QString name = QStringLiteral("TCalendarNoteFX_RefreshPeriod");
    TShared& shared = GetNexus().FindOrCreate<TShared>(
        name, [&] { return std::make_unique<TShared>(name, std::make_unique<TCalendarNoteFX>()); });
    TCalendarNoteFX& query = *shared.Item;
    // An open query on the same period is returned without running again, so its rows are as
    // current as its last opening.
    if (query.Active() && query.FNoteDate == ANoteDate && query.FNoteDateEnd == ANoteDateEnd)
        return query;
    query.SelectForCalendarNotes(ANoteDate, ANoteDateEnd);
    query.Open();
    return query;
}

} // namespace vendrix
