/*
 * Shows a date with its holiday and a task counter in a column of labels. The date setter writes
 * the texts through ShowDate, which also runs again on a language or locale change. The task
 * setters just store their value and call UpdateTasks, which works out text, visibility and
 * blinking from the stored fields, so they may be called in any order. A one-second timer does the
 * blinking by hiding and showing the count label inside its container.
 */
#include "forms/FrameCalendardInfo.h"

#include "controls/ui/ColorCL.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

namespace vendrix {

// The base constructor has already fetched both colours. TextColor is called on the base by name
// because this class's own version reads a label that does not exist yet.
TFrameCalendardInfo::TFrameCalendardInfo(QWidget* AOwner)
    : TOrvantaFrame(AOwner), FColor(BackgroundColor()), FTextColor(TOrvantaFrame::TextColor())
{
    auto* layout = new QVBoxLayout(this);
    LabelDateWeekDayName = new QLabel(this);
    LabelDateMonth = new QLabel(this);
    LabelDateYear = new QLabel(this);
    QFont big = LabelDateMonth->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    LabelDateMonth->setFont(big);
    LabelDateHolidayName = new QLabel(this);
    LabelDateHolidayName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelDateHolidayName->hide();
    LayoutGroupTasks = new QWidget(this);
    auto* tasks = new QHBoxLayout(LayoutGroupTasks);
    tasks->setContentsMargins(0, 0, 0, 0);
    LabelDateTasks = new QLabel(LayoutGroupTasks);
    tasks->addWidget(LabelDateTasks);
    LayoutGroupTasks->hide();
    for (QWidget* w :
         {static_cast<QWidget*>(LabelDateWeekDayName), static_cast<QWidget*>(LabelDateMonth),
          static_cast<QWidget*>(LabelDateYear), static_cast<QWidget*>(LabelDateHolidayName), LayoutGroupTasks})
        layout->addWidget(w);
    TimerTaskBlink = new QTimer(this);
    TimerTaskBlink->setInterval(1000);
    connect(TimerTaskBlink, &QTimer::timeout, this, [this] { TimerTaskBlinkTimer(); });
    // Without this the frame would not paint the Window colour that SetColor puts into its
    // palette.
    setAutoFillBackground(true);
    SetColor(FColor);
    SetTextColor(FTextColor);
}

void TFrameCalendardInfo::SetDate(const QDate& AValue)
{
    FDate = AValue;
    ShowDate();
}

void TFrameCalendardInfo::ShowDate()
{
    // An invalid date leaves the labels with their former texts.
    if (!FDate.isValid())
        return;
    // The user's language: the program's default locale follows it (the frame's
    // own may still be the one it was made in).
    const QLocale locale;
    setUpdatesEnabled(false);
    LabelDateWeekDayName->setText(locale.dayName(FDate.dayOfWeek(), QLocale::LongFormat));
    LabelDateMonth->setText(locale.toString(FDate, QStringLiteral("d. MMMM")));
    LabelDateYear->setText(QString::number(FDate.year()));
    setUpdatesEnabled(true);
}

void TFrameCalendardInfo::changeEvent(QEvent* AEvent)
{
    TOrvantaFrame::changeEvent(AEvent);
    if (AEvent->type() == QEvent::LanguageChange || AEvent->type() == QEvent::LocaleChange)
        ShowDate();
}

void TFrameCalendardInfo::SetTaskCount(int AValue)
{
    FTaskCount = AValue;
    UpdateTasks();
}

void TFrameCalendardInfo::SetTaskCountToday(int AValue)
{
    FTaskCountToday = AValue;
    UpdateTasks();
}

// Tells what is on view rather than what was asked for: with the count switched on but no tasks it
// is false. isHidden ignores whether the parents are shown.
bool TFrameCalendardInfo::ShowTaskCount() const
{
    return !LayoutGroupTasks->isHidden();
}

void TFrameCalendardInfo::SetShowTaskCount(bool AValue)
{
    FShowTaskCount = AValue;
    UpdateTasks();
}

bool TFrameCalendardInfo::ShowTaskCountToday() const
{
    return !LayoutGroupTasks->isHidden();
}

void TFrameCalendardInfo::SetShowTaskCountToday(bool AValue)
{
    FShowTaskCountToday = AValue;
    UpdateTasks();
}

void TFrameCalendardInfo::SetTaskFlash(bool AValue)
{
    FTaskFlash = AValue;
    UpdateTasks();
}

void TFrameCalendardInfo::SetTaskHint(const QString& AValue)
{
    FTaskHint = AValue;
    UpdateTasks();
}

// The single place that decides on the task display. Five tasks with two for today read "5 / 2",
// or "5" when today's count is off; at zero tasks the container is hidden and the timer stopped.
void TFrameCalendardInfo::UpdateTasks()
{
    if (!FShowTaskCount) {
        TimerTaskBlink->stop();
        LayoutGroupTasks->hide();
        return;
    }
    QString text = QString::number(FTaskCount);
    if (FShowTaskCountToday)
        text += QStringLiteral(" / ") + QString::number(FTaskCountToday);
    LabelDateTasks->setText(text);
    LayoutGroupTasks->setVisible(FTaskCount > 0);
    if (FTaskFlash && FTaskCount > 0) {
        // Starting a running timer would begin its second anew, so frequent count updates could
        // hold back the blinking.
        if (!TimerTaskBlink->isActive())
            TimerTaskBlink->start();
    } else {
        TimerTaskBlink->stop();
        // The timer may have stopped in the hidden half of a blink, so the label is brought back
        // here.
        LabelDateTasks->setVisible(true);
    }
    LabelDateTasks->setToolTip(FTaskHint);
}

void TFrameCalendardInfo::TimerTaskBlinkTimer()
{
    // Only the label blinks. Its container stays visible, and ShowTaskCount, which looks at the
    // container, does not flicker along.
    LabelDateTasks->setVisible(LabelDateTasks->isHidden());
}

QString TFrameCalendardInfo::HolidayName() const
{
    return LabelDateHolidayName->text();
}

void TFrameCalendardInfo::SetHolidayName(const QString& AValue)
{
    LabelDateHolidayName->setText(AValue);
    LabelDateHolidayName->setToolTip(AValue);
    LabelDateHolidayName->setVisible(!AValue.isEmpty());
}

void TFrameCalendardInfo::SetColor(TColor AValue)
{
    FColor = AValue;
    QPalette p = palette();
    p.setColor(QPalette::Window, TColorCL::ToQColor(AValue));
    setPalette(p);
}

TColor TFrameCalendardInfo::TextColor() const
{
    // Read back from the year label, one of the three that SetTextColor paints.
    return TColorCL::FromQColor(LabelDateYear->palette().color(QPalette::WindowText));
}

void TFrameCalendardInfo::SetTextColor(TColor AValue)
{
    FTextColor = AValue;
    // The holiday and task labels are left out and keep their own text colour.
    for (QLabel* label : {LabelDateYear, LabelDateMonth, LabelDateWeekDayName}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, TColorCL::ToQColor(AValue));
        label->setPalette(p);
    }
}

} // namespace vendrix
