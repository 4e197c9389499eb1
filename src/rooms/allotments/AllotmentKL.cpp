/*
 * Holds the translated texts of the allotment screens in one static object that is filled on first
 * use. ReloadTexts fills it again under its lock, the same lock PeriodModeName takes while it
 * reads. Weekday and month names are not kept here but asked for at each call.
 */
#include "rooms/allotments/AllotmentKL.h"

#include "core/NumberDate.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

namespace vendrix {

namespace {

// The context has to equal the one in the QT_TRANSLATE_NOOP marks below; with another one the
// lookup finds no translation and returns the source text.
QString Translated(const char* AText)
{
    return QCoreApplication::translate("TAllotmentKL", AText);
}

struct TTexts {
    QMutex Lock;
    QStringList PeriodModes;
    std::vector<TColumnProperty> Columns;

    void Load()
    {
        PeriodModes = {Translated(QT_TRANSLATE_NOOP("TAllotmentKL", "First and last date with availability")),
                       Translated(QT_TRANSLATE_NOOP("TAllotmentKL", "Manually typed in start and end date"))};
        const auto column = [](const char* AFieldName, const char* ACaption, int AWidth) {
            TColumnProperty c;
            c.FieldName = QLatin1String(AFieldName);
            c.Caption = Translated(ACaption);
            c.Width = AWidth;
            return c;
        };
        Columns = {column("Name", QT_TRANSLATE_NOOP("TAllotmentKL", "Name"), -1),
                   column("Description", QT_TRANSLATE_NOOP("TAllotmentKL", "Description"), -1),
                   column("StartDate", QT_TRANSLATE_NOOP("TAllotmentKL", "Startdate"), 66),
                   column("EndDate", QT_TRANSLATE_NOOP("TAllotmentKL", "Enddate"), 66),
                   column("ReleaseDays", QT_TRANSLATE_NOOP("TAllotmentKL", "Release days"), -1),
                   column("MarkAsDeleted", QT_TRANSLATE_NOOP("TAllotmentKL", "Marked as Deleted"), -1),
                   column("HotelStr", QT_TRANSLATE_NOOP("TAllotmentKL", "Hotel"), 256)};
        // These settings go by position: 0 is Name, 2 StartDate and 3 EndDate. Reordering the
        // columns above means changing the indexes too.
        Columns[0].SortOrder = sortAscending;
        Columns[2].LockedWidth = true;
        Columns[3].LockedWidth = true;
    }
};

TTexts& Texts()
{
    static TTexts texts;
    // A static initialiser runs once even when several threads arrive together, so this first Load
    // needs no lock.
    static const bool loaded = [] {
        texts.Load();
        return true;
    }();
    Q_UNUSED(loaded);
    return texts;
}

} // namespace

QString TAllotmentKL::PeriodModeName(int AIndex)
{
    TTexts& texts = Texts();
    const QMutexLocker guard(&texts.Lock);
    return AIndex >= 0 && AIndex < texts.PeriodModes.size() ? texts.PeriodModes[AIndex] : QString();
}

QString TAllotmentKL::WeekDayName(int ADayOfWeek)
{
    const QStringList days = DayNamesLong();
    // Days count from 1 and the list from 0, so 1 reads entry 0 and 7 reads entry 6.
    return ADayOfWeek >= 1 && ADayOfWeek <= days.size() ? days[ADayOfWeek - 1] : QString();
}

QString TAllotmentKL::MonthName(int AMonth)
{
    const QStringList months = MonthNamesLong();
    return AMonth >= 1 && AMonth <= months.size() ? months[AMonth - 1] : QString();
}

const std::vector<TColumnProperty>& TAllotmentKL::SearchColumns()
{
    return Texts().Columns;
}

void TAllotmentKL::ReloadTexts()
{
    TTexts& texts = Texts();
    const QMutexLocker guard(&texts.Lock);
    texts.Load();
}

} // namespace vendrix
