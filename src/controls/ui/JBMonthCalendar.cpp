#include "controls/ui/JBMonthCalendar.h"

#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>

namespace vendrix {

namespace {

const int ShownRows = 6;

QTableView* CalendarView(const QCalendarWidget* AOwner)
{
    return AOwner->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
}

QDate ClampedMonthStep(const QDate& ADate, int AMonths)
{
    return ADate.isValid() ? ADate.addMonths(AMonths) : QDate();
}

} // namespace

TJBMonthCalendar::TJBMonthCalendar(QWidget* AParent) : QCalendarWidget(AParent)
{
    setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    // ISO weeks start on Monday; the week numbers only fit rows that do too.
    setFirstDayOfWeek(Qt::Monday);
    // Weekends are not coloured: bold marks are what sets a day apart.
    QTextCharFormat plain;
    plain.setForeground(palette().brush(QPalette::Text));
    setWeekdayTextFormat(Qt::Saturday, plain);
    setWeekdayTextFormat(Qt::Sunday, plain);
    connect(this, &QCalendarWidget::currentPageChanged, this, [this] { RefreshDayStates(); });
}

QDate TJBMonthCalendar::FirstVisibleDate() const
{
    const QDate first(yearShown(), monthShown(), 1);
    // A month that starts in the first column is shown after a whole week of the
    // previous month.
    int offset = (first.dayOfWeek() - firstDayOfWeek() + 7) % 7;
    if (offset < 1)
        offset += 7;
    return first.addDays(-offset);
}

QDate TJBMonthCalendar::LastVisibleDate() const
{
    return FirstVisibleDate().addDays(7 * ShownRows - 1);
}

QDate TJBMonthCalendar::FirstVisibleMonth() const
{
    const QDate d = FirstVisibleDate();
    return QDate(d.year(), d.month(), 1);
}

QDate TJBMonthCalendar::LastVisibleMonth() const
{
    const QDate d = LastVisibleDate();
    return QDate(d.year(), d.month(), 1);
}

quint32 TJBMonthCalendar::MonthBoldInfo(int AYear, int AMonth)
{
    quint32 mask = 0;
    if (OnGetMonthInfo)
        OnGetMonthInfo(this, AYear + (AMonth - 1) / 12, (AMonth - 1) % 12 + 1, mask);
    return mask;
}

void TJBMonthCalendar::RefreshDayStates()
{
    setDateTextFormat(QDate(), QTextCharFormat());
    const QDate firstShown = FirstVisibleDate();
    const QDate lastShown = LastVisibleDate();
    for (QDate month = FirstVisibleMonth(); month <= lastShown; month = month.addMonths(1)) {
        const quint32 mask = MonthBoldInfo(month.year(), month.month());
        for (int day = 1; day <= month.daysInMonth(); ++day) {
            const QDate d(month.year(), month.month(), day);
            if ((mask & (1u << (day - 1))) == 0 || d < firstShown || d > lastShown)
                continue;
            QTextCharFormat bold = dateTextFormat(d);
            bold.setFontWeight(QFont::Bold);
            setDateTextFormat(d, bold);
        }
    }
}

QDate TJBMonthCalendar::DateAt(const QPoint& APos) const
{
    QWidget* target = childAt(APos);
    if (target == nullptr)
        return QDate();
    if (target->objectName() == QLatin1String("qt_calendar_nextmonth"))
        return ClampedMonthStep(selectedDate(), 1);
    if (target->objectName() == QLatin1String("qt_calendar_prevmonth"))
        return ClampedMonthStep(selectedDate(), -1);
    QTableView* view = CalendarView(this);
    if (view == nullptr || target != view->viewport())
        return QDate();
    const QModelIndex index = view->indexAt(view->viewport()->mapFrom(this, APos));
    // Row 0 holds the day names, column 0 the week numbers.
    const int firstColumn = verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    const int firstRow = horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    if (!index.isValid() || index.row() < firstRow || index.column() < firstColumn)
        return QDate();
    return FirstVisibleDate().addDays(7 * (index.row() - firstRow) + index.column() - firstColumn);
}

} // namespace vendrix
