#pragma once
// A month calendar that asks its owner, month by month, which days to show bold.
// The months asked for are the ones on screen, including the greyed days of the
// previous and next month; the marks are asked again whenever the shown month
// changes or RefreshDayStates runs.

#include <QCalendarWidget>
#include <QDate>
#include <functional>

namespace vendrix {

class TJBMonthCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    // Bit n-1 of MonthBoldInfo marks day n; it arrives empty and the owner sets bits.
    using TGetMonthInfoEvent = std::function<void(QObject* Sender, int Year, int Month, quint32& MonthBoldInfo)>;

    explicit TJBMonthCalendar(QWidget* AParent = nullptr);

    TGetMonthInfoEvent OnGetMonthInfo;

    // The first and last day cells on screen, and the first days of their months.
    QDate FirstVisibleDate() const;
    QDate LastVisibleDate() const;
    QDate FirstVisibleMonth() const;
    QDate LastVisibleMonth() const;

    // Asks for the marks of every shown month again and redraws them.
    virtual void RefreshDayStates();
    // The day under APos (in this widget's coordinates): a day cell, also a greyed
    // one; on the next or previous month button the selected date one month on or
    // back (the day clamped to the month); anywhere else an invalid date.
    QDate DateAt(const QPoint& APos) const;

protected:
    // The bold days of one month (months above 12 continue into the next year).
    virtual quint32 MonthBoldInfo(int AYear, int AMonth);
};

} // namespace vendrix
