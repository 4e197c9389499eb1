#pragma once
// The calendar panel on the left of the main window: the holiday month calendar
// (one month, or two side by side), step buttons, today, a period entry with two
// date pickers, and room for the information frame. Its date or period drives the
// plans and reports of the child windows through CalendarAction; what the rest
// of the program does with the calendar (notes, report previews, dragged bookings,
// to-dos and gift certificates, to-do counts) arrives through the named signals
// and hooks below.

#include "settings/HotelSetupMX.h"

#include <QDate>
#include <QWidget>
#include <functional>
#include <vector>

class QDateEdit;
class QDropEvent;
class QMenu;
class QAction;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace vendrix {

class THolidayCalendar;

class TCalendarPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int SingleWidth = 202;
    static constexpr int DoubleWidth = 400;

    explicit TCalendarPanel(QWidget* AParent = nullptr);

    // What a dragged source may do on the calendar: Accepts answers for a day under
    // the mouse (never asked without one), Drop moves the source's rows to it.
    struct TDropHandler {
        std::function<bool(const QDropEvent& AEvent, const QDate& ADate)> Accepts;
        std::function<void(const QDropEvent& AEvent, const QDate& ADate)> Drop;
    };
    void AddDropHandler(TDropHandler AHandler) { FDropHandlers.push_back(std::move(AHandler)); }

    // The hotel's business date; by default the settings store's.
    std::function<QDate()> SystemDate;
    // Counts the signed-in user's active to-dos up to ADate (only on ADate when
    // AOnlyOnDate) relative to the business date; unset: no counts are shown.
    std::function<int(const QDate& ADate, const QDate& ASystemDate, bool AOnlyOnDate)> FollowUpCounter;
    // True when a user is signed in and the setting is on for the user's hotel;
    // by default asks the login and the settings store.
    std::function<bool(TSetting ASetting)> UserSettingOn;

    QDate GetDate() const;
    bool IsDouble() const { return FDouble; }
    bool PeriodShown() const { return FPeriodShown; }
    // The day under APos (in MonthCalendar1's coordinates), or an invalid date.
    QDate DateUnderMouse(const QPoint& APos) const;
    // Places the information frame under the calendar.
    void SetFrameCalendardInfo(QWidget* AFrame);

    THolidayCalendar* MonthCalendar1;
    // The following month, shown in the double width.
    THolidayCalendar* MonthCalendar2;
    QWidget* pnlNavigator;
    QToolButton* imgToggleDouble;
    QToolButton* imgToggleSingle;
    QToolButton* imgBackOneYear;
    QToolButton* imgBackOneMonth;
    QToolButton* imgToday;
    QToolButton* imgForwardOneMonth;
    QToolButton* imgPeriodCalendar;
    QToolButton* imgForwardOneYear;
    QWidget* pnlPeriod;
    QDateEdit* dtpFrom;
    QDateEdit* dtpTo;
    QPushButton* bbOK;
    QPushButton* bbCancel;
    QMenu* PopupMenuCalenderNotes;
    QAction* AddNote1;

public slots:
    void MonthCalenderChangeDate();
    void MonthCalendar1DblClick();
    void sbToggleDoubleClick();
    void SpeedButton16Click(); // back one year
    void SpeedButton17Click(); // back one month
    void SpeedButton19Click(); // forward one month
    void SpeedButton18Click(); // forward one year
    void sbTodayClick();
    void sbPeriodClick();
    void dtpFromChange();
    void dtpToChange();
    void dtpToCloseUp();
    void bbOKClick();
    void bbCancelClick();
    void AddNote1Click();
    void lblFollowUpsClick();
    // Both to-do counts of the calendar's date, for the information frame.
    void UpdateFollowUpCount();
    // The to-do list changed: the count up to the date only, with the list's hint.
    void TodoListChanged(const QString& AHint);
    // The active report window's period changed.
    void ReportPeriodChanged(const QDate& AFromDate, const QDate& AToDate);
    // Asks for the bold days of the shown months again (after a new note).
    void RefreshMonthMarks();

signals:
    // The calendar action of the main window: plans and reports follow the period.
    void CalendarAction();
    // The double width was switched on or off; the main window makes room.
    void DoubleToggled(bool ADouble);
    // A double click (or OK of the period entry): a note without a child window,
    // a preview of the active report window with the period.
    void CalendarDoubleClicked(const QDate& ADate, const QDate& AEndDate);
    // The period entry was confirmed (after CalendarDoubleClicked).
    void PeriodConfirmed();
    void AddNoteRequested(const QDate& ADate);
    void TodoRequested();
    // The calendar's date, for the information frame.
    void SelectedDateChanged(const QDate& ADate);
    void FollowUpCountChanged(int ATaskCount, int ATaskCountToday, bool AShowTaskCountToday, const QString& AHint);

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void Step(int AMonths);
    void SyncSecondMonth();
    void CopySettingsToSecondMonth();
    const TDropHandler* DropHandlerFor(const QDropEvent& AEvent, const QDate& ADate) const;
    int SafeFollowUpCount(const QDate& ADate, bool AOnlyOnDate) const;

    std::vector<TDropHandler> FDropHandlers;
    QVBoxLayout* FLayout;
    bool FDouble = false;
    bool FPeriodShown = false;
};

} // namespace vendrix
