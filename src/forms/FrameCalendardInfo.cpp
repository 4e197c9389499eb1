#include "forms/FrameCalendardInfo.h"

#include "controls/ui/ColorCL.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

namespace vendrix {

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
    for (QWidget* w : {static_cast<QWidget*>(LabelDateWeekDayName), static_cast<QWidget*>(LabelDateMonth),
                       static_cast<QWidget*>(LabelDateYear), static_cast<QWidget*>(LabelDateHolidayName),
                       LayoutGroupTasks})
        layout->addWidget(w);
    TimerTaskBlink = new QTimer(this);
    TimerTaskBlink->setInterval(1000);
    connect(TimerTaskBlink, &QTimer::timeout, this, [this] { TimerTaskBlinkTimer(); });
    setAutoFillBackground(true);
    SetColor(FColor);
    SetTextColor(FTextColor);
}

void TFrameCalendardInfo::SetDate(const QDate& Value)
{
    FDate = Value;
    setUpdatesEnabled(false);
    LabelDateWeekDayName->setText(QLocale().dayName(Value.dayOfWeek(), QLocale::LongFormat));
    LabelDateMonth->setText(QLocale().toString(Value, QStringLiteral("d. MMMM")));
    LabelDateYear->setText(QString::number(Value.year()));
    setUpdatesEnabled(true);
}

void TFrameCalendardInfo::SetTaskCount(int Value)
{
    FTaskCount = Value;
    UpdateTasks();
}

void TFrameCalendardInfo::SetTaskCountToday(int Value)
{
    FTaskCountToday = Value;
    UpdateTasks();
}

bool TFrameCalendardInfo::ShowTaskCount() const
{
    return !LayoutGroupTasks->isHidden();
}

void TFrameCalendardInfo::SetShowTaskCount(bool Value)
{
    FShowTaskCount = Value;
    UpdateTasks();
}

bool TFrameCalendardInfo::ShowTaskCountToday() const
{
    return !LayoutGroupTasks->isHidden();
}

void TFrameCalendardInfo::SetShowTaskCountToday(bool Value)
{
    FShowTaskCountToday = Value;
    UpdateTasks();
}

void TFrameCalendardInfo::SetTaskFlash(bool Value)
{
    FTaskFlash = Value;
    UpdateTasks();
}

void TFrameCalendardInfo::SetTaskHint(const QString& Value)
{
    FTaskHint = Value;
    UpdateTasks();
}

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
        if (!TimerTaskBlink->isActive())
            TimerTaskBlink->start();
    } else {
        TimerTaskBlink->stop();
        LabelDateTasks->setVisible(true);
    }
    LabelDateTasks->setToolTip(FTaskHint);
}

void TFrameCalendardInfo::TimerTaskBlinkTimer()
{
    LabelDateTasks->setVisible(LabelDateTasks->isHidden());
}

QString TFrameCalendardInfo::HolidayName() const
{
    return LabelDateHolidayName->text();
}

void TFrameCalendardInfo::SetHolidayName(const QString& Value)
{
    LabelDateHolidayName->setText(Value);
    LabelDateHolidayName->setToolTip(Value);
    LabelDateHolidayName->setVisible(!Value.isEmpty());
}

void TFrameCalendardInfo::SetColor(TColor Value)
{
    FColor = Value;
    QPalette p = palette();
    p.setColor(QPalette::Window, TColorCL::ToQColor(Value));
    setPalette(p);
}

TColor TFrameCalendardInfo::TextColor() const
{
    return TColorCL::FromQColor(LabelDateYear->palette().color(QPalette::WindowText));
}

void TFrameCalendardInfo::SetTextColor(TColor Value)
{
    FTextColor = Value;
    for (QLabel* label : {LabelDateYear, LabelDateMonth, LabelDateWeekDayName}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, TColorCL::ToQColor(Value));
        label->setPalette(p);
    }
}

} // namespace vendrix
