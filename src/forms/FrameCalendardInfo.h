#pragma once
// The date panel of the calendars: weekday, day and month, year, the day's holiday
// and the number of tasks (with today's after " / "), blinking while asked to.

#include "core/SystemCL.h"
#include "forms/OrvantaFrame.h"

#include <QDate>

class QLabel;
class QTimer;

namespace vendrix {

class TFrameCalendardInfo : public TOrvantaFrame {
    Q_OBJECT
public:
    explicit TFrameCalendardInfo(QWidget* AOwner = nullptr);

    QDate Date() const { return FDate; }
    void SetDate(const QDate& AValue);
    int TaskCount() const { return FTaskCount; }
    void SetTaskCount(int AValue);
    int TaskCountToday() const { return FTaskCountToday; }
    void SetTaskCountToday(int AValue);
    // Whether the task item shows.
    bool ShowTaskCount() const;
    void SetShowTaskCount(bool AValue);
    bool ShowTaskCountToday() const;
    void SetShowTaskCountToday(bool AValue);
    bool TaskFlash() const { return FTaskFlash; }
    void SetTaskFlash(bool AValue);
    QString TaskHint() const { return FTaskHint; }
    void SetTaskHint(const QString& AValue);
    QString HolidayName() const;
    void SetHolidayName(const QString& AValue);
    TColor Color() const { return FColor; }
    void SetColor(TColor AValue);
    TColor TextColor() const;
    void SetTextColor(TColor AValue);

    void TimerTaskBlinkTimer();

    QLabel* LabelDateWeekDayName;
    QLabel* LabelDateMonth;
    QLabel* LabelDateYear;
    QLabel* LabelDateTasks;
    QLabel* LabelDateHolidayName;
    QWidget* LayoutGroupTasks;
    QTimer* TimerTaskBlink;

protected:
    // A change of language or locale writes the day again in the new one.
    void changeEvent(QEvent* AEvent) override;

private:
    void UpdateTasks();
    void ShowDate();

    QDate FDate;
    int FTaskCount = 0;
    int FTaskCountToday = 0;
    bool FShowTaskCount = false;
    bool FShowTaskCountToday = false;
    bool FTaskFlash = false;
    QString FTaskHint;
    TColor FColor;
    TColor FTextColor;
};

} // namespace vendrix
