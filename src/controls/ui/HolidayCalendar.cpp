#include "controls/ui/HolidayCalendar.h"

#include "core/OrvantaException.h"

#include <QGuiApplication>
#include <QSignalBlocker>
#include <QTextCharFormat>

namespace vendrix {

namespace {

const char* const ClassName = "THolidayCalendar";

EOrvantaException NotAssigned(const char* AMethod)
{
    return EOrvantaException(QString::fromLatin1(ClassName), QString::fromLatin1(AMethod),
                             QStringLiteral("StdDato not assigned!"));
}

TCountryLocale ToCountry(int AValue)
{
    return AValue >= Germany && AValue <= France ? static_cast<TCountryLocale>(AValue) : Denmark;
}

} // namespace

THolidayCalendar::THolidayCalendar(QWidget* AParent) : TJBMonthCalendar(AParent)
{
    connect(this, &QCalendarWidget::selectionChanged, this, &THolidayCalendar::SelectionChangedByUser);
}

THolidayCalendar::~THolidayCalendar() = default;

void THolidayCalendar::SetCountry(int AValue)
{
    if (AValue == FCountry)
        return;
    FCountry = AValue;
    UpdateCalender();
}

void THolidayCalendar::SetLanguage(int AValue)
{
    if (AValue == FLanguage)
        return;
    FLanguage = AValue;
    if (FStdDato)
        FStdDato->Language = AValue == hdEnglish ? hdEnglish : hdNative;
}

void THolidayCalendar::SetMarkSunday(bool AValue)
{
    if (AValue == FMarkSunday)
        return;
    FMarkSunday = AValue;
    UpdateCalender();
}

void THolidayCalendar::SetMarkHolidays(bool AValue)
{
    if (AValue == FMarkHolidays)
        return;
    FMarkHolidays = AValue;
    UpdateCalender();
}

void THolidayCalendar::SetDate(const QDate& AValue)
{
    if (AValue == FDate)
        return;
    FDate = AValue;
    ShowDate();
    emit OnChange();
}

void THolidayCalendar::SetEndDate(const QDate& AValue)
{
    if (AValue == FEndDate)
        return;
    FEndDate = AValue;
    ShowDate();
    emit OnChange();
}

void THolidayCalendar::SetPeriod(const QDate& ADate, const QDate& ADateEnd)
{
    if (ADate == FDate && ADateEnd == FEndDate)
        return;
    FDate = ADate;
    FEndDate = ADateEnd;
    ShowDate();
    emit OnChange();
}

void THolidayCalendar::ShowDate()
{
    if (FDate.isValid() && FDate != selectedDate()) {
        const QSignalBlocker blocker(this);
        setSelectedDate(FDate);
    }
    // Also for the month a new date brought on screen, whose change was not signalled.
    RefreshDayStates();
}

void THolidayCalendar::SelectionChangedByUser()
{
    const QDate picked = selectedDate();
    if (picked == FDate)
        return;
    if (FMultiSelect && FDate.isValid() && (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier)) {
        const QDate from = qMin(FDate, picked);
        QDate to = qMax(FDate, picked);
        if (from.daysTo(to) + 1 > FMaxSelectRange)
            to = from.addDays(FMaxSelectRange - 1);
        // The date stays the start of the period.
        {
            const QSignalBlocker blocker(this);
            setSelectedDate(from);
        }
        SetPeriod(from, to);
        return;
    }
    SetPeriod(picked, picked);
}

QString THolidayCalendar::GetSundayStr() const
{
    if (!FStdDato)
        throw NotAssigned("GetSundayStr");
    return FStdDato->SundayStr();
}

QString THolidayCalendar::GetHelligDagName(const QDate& ADate)
{
    if (!FStdDato)
        throw NotAssigned("GetHelligDagName");
    const QDate day = ADate.isValid() ? ADate : FDate;
    if (!day.isValid() || !FMarkHolidays)
        return QString();
    FStdDato->SetYear(day.year());
    const QString name = FStdDato->GetHolidayName(day);
    if (!FMarkSunday && name == FStdDato->SundayStr())
        return QString();
    return name;
}

void THolidayCalendar::InternalMonthInfoEvent(int AYear, int AMonth, quint32& AMonthBoldInfo)
{
    if (!FStdDato)
        throw NotAssigned("InternalMonthInfoEvent");
    const int year = AYear + (AMonth - 1) / 12;
    const int month = (AMonth - 1) % 12 + 1;
    if (OnGetMonthInfo)
        OnGetMonthInfo(this, year, month, AMonthBoldInfo);
    FStdDato->SetYear(year);
    for (int day : FStdDato->GetHolidaysInMonth(month, year))
        AMonthBoldInfo |= 1u << (day - 1);
}

quint32 THolidayCalendar::MonthBoldInfo(int AYear, int AMonth)
{
    // Before the first rebuild there is no list to add: the owner's marks only
    // (raising while the widget draws would end the event loop).
    if (!FStdDato)
        return TJBMonthCalendar::MonthBoldInfo(AYear, AMonth);
    quint32 mask = 0;
    InternalMonthInfoEvent(AYear, AMonth, mask);
    return mask;
}

void THolidayCalendar::RefreshDayStates()
{
    if (FUpdating)
        return;
    TJBMonthCalendar::RefreshDayStates();
    // The days of the period after the selected one, drawn as a range.
    if (!FDate.isValid() || !FEndDate.isValid() || FEndDate <= FDate)
        return;
    QColor range = palette().color(QPalette::Highlight);
    range.setAlpha(70);
    const QDate from = qMax(FDate.addDays(1), FirstVisibleDate());
    const QDate to = qMin(FEndDate, LastVisibleDate());
    for (QDate d = from; d <= to; d = d.addDays(1)) {
        QTextCharFormat format = dateTextFormat(d);
        format.setBackground(range);
        setDateTextFormat(d, format);
    }
}

void THolidayCalendar::UpdateCalender()
{
    FUpdating = true;
    const bool multiSelect = FMultiSelect;
    FMultiSelect = false;
    FStdDato = std::make_unique<TStdDato>();
    FStdDato->Country = ToCountry(FCountry);
    FStdDato->Language = FLanguage == hdEnglish ? hdEnglish : hdNative;
    FStdDato->MarkSunday = FMarkSunday;
    FStdDato->MarkHolidays = FMarkHolidays;
    FStdDato->MakeHoliDays(QDate::currentDate().year());
    FMultiSelect = multiSelect;
    FUpdating = false;
    RefreshDayStates();
    emit CalendarRebuilt();
}

} // namespace vendrix
