/*
 * Stores one note per day in CalenderNotes under a whole day number, and reads, writes and lists
 * these notes. NoteOfDay does the look-up for single days, and SetNote uses it to choose between
 * changing a row and adding one. RefreshPeriod keeps one shared query under a fixed name in the
 * nexus; SetNote closes that query after its commit, so the next RefreshPeriod reads the store
 * again.
 */
#include "customers/calendar/CalendarNoteFX.h"

#include "core/RtfBridge.h"
#include "data/Component.h"
#include "data/Nexus.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"

#include <QFile>

namespace vendrix {

namespace {
const QString kClass = QStringLiteral("TCalendarNoteFX");
const QDate kDayZero(1899, 12, 30);
const QString kRefreshPeriod = QStringLiteral("TCalendarNoteFX_RefreshPeriod");

const QString kNoteOfDay = QStringLiteral("/*TCalendarNoteFX.GetNote*/SELECT NoteNumber, Note FROM CalenderNotes"
                                          " WHERE OrvantaModule = 0 AND NoteDate = :NoteDate");

// The day's row: its number and note; no number when none is stored.
std::pair<QVariant, QString> NoteOfDay(TDbState* AState, const QDateTime& ADate)
{
    TBaseQuery q(AState);
    q.SetCommand(kNoteOfDay);
    q.CommandParams().Set(QStringLiteral("NoteDate"), TCalendarNoteFX::DayNumber(ADate.date()));
    q.Open();
    if (q.IsEmpty())
        return {QVariant(), QString()};
    return {q.FieldValue(0), q.FieldValue(1).toString()};
}
} // namespace

TCalendarNoteFX::TCalendarNoteFX(TDbState* AState) : TBaseCalenderNotesFX(AState, kClass) {}

// 1 January 1900 gives 2, and dates before day zero give negative numbers. An invalid date gives
// 0, the number of day zero itself, because daysTo answers 0 for it.
int TCalendarNoteFX::DayNumber(const QDate& ADate)
{
    return int(kDayZero.daysTo(ADate));
}

QDate TCalendarNoteFX::DateOfDayNumber(int ADayNumber)
{
    return kDayZero.addDays(ADayNumber);
}

// Tests the row's number and not its text: a day stored with an empty note exists here, while
// GetNote gives an empty text for it just as for a day without a row.
bool TCalendarNoteFX::ExistsNote(int AModule, const QDateTime& ADate)
{
    Q_UNUSED(AModule);
    return NoteOfDay(nullptr, ADate).first.isValid();
}

QString TCalendarNoteFX::GetNote(int AModule, const QDateTime& ADate)
{
    Q_UNUSED(AModule);
    return NoteOfDay(nullptr, ADate).second;
}

void TCalendarNoteFX::SetNote(int AModule, const QDateTime& ADate, const QString& ANewNote)
{
    Q_UNUSED(AModule);
    // The guard rolls the unit back when a step raises.
    TXStateGuard work(QStringLiteral("TCalendarNoteFX.SetNote"));
    // Read in the state of the unit of work, so that the choice between edit and insert and the
    // write itself belong to the same unit.
    const QVariant number = NoteOfDay(work.State(), ADate).first;
    TCalendarNoteFX note(work.State());
    if (number.isValid()) {
        note.Properties().SetNoteNumber(number.toInt());
        note.Edit();
    } else {
        note.Insert();
        note.Properties().SetOrvantaModule(0);
        note.Properties().SetNoteDate(DayNumber(ADate.date()));
    }
    note.Properties().SetNote(ANewNote);
    note.ExecSQL();
    work.Commit();
    // The calendar's marks read the period again.
    using TShared = TObjectComponent<TCalendarNoteFX>;
    // Must come after the commit, or a reopened query could still read the old note. Closing makes
    // Active() false, which forces RefreshPeriod to read again even for an unchanged period. When
    // no period was ever asked for, there is no component and nothing to close.
    if (auto* shared = dynamic_cast<TShared*>(GetNexus().FindComponent(kRefreshPeriod)))
        shared->Item->Close();
}

QString TCalendarNoteFX::HolidayNote(const QString& AName)
{
    QFile file(QStringLiteral(":/customers/calendar/HolidayNote.rtf"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The name is escaped because a brace or backslash in it would otherwise be read as RTF
    // markup.
    return QString::fromLatin1(file.readAll())
        .replace(QStringLiteral("<PUBLICHOLIDAYHERE>"), TRtfBridge::EscapeText(AName));
}

void TCalendarNoteFX::SelectForCalendarNotes(int ANoteDate, int ANoteDateEnd)
{
    Close();
    ClearSQL(false);
    SelectSQL().Add(kClass, QStringLiteral("SelectForCalendarNotes"), QStringLiteral("SELECT *"));
    SelectSQL().Add(QStringLiteral("FROM CalenderNotes CN") + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("WHERE CN.OrvantaModule = 0"));
    SelectSQL().Add(QStringLiteral("  AND CN.NoteDate >= :NoteDate"));
    // The end day is left out: 45292 to 45323 covers January 2024, and 1 February (45323) is not
    // read.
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
    const QString& name = kRefreshPeriod;
    TShared& shared = GetNexus().FindOrCreate<TShared>(
        name, [&] { return std::make_unique<TShared>(name, std::make_unique<TCalendarNoteFX>()); });
    // All callers get the same object, so asking for another period replaces the rows under anyone
    // still holding the reference.
    TCalendarNoteFX& query = *shared.Item;
    if (query.Active() && query.FNoteDate == ANoteDate && query.FNoteDateEnd == ANoteDateEnd)
        return query;
    query.SelectForCalendarNotes(ANoteDate, ANoteDateEnd);
    query.Open();
    return query;
}

} // namespace vendrix
