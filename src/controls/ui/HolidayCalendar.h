#pragma once
// The month calendar of the main window: week numbers, Sundays and the holidays
// of the chosen country in bold, and a date with an end date for a period, drawn
// as a range. OnChange fires once for every change of the date or the period.
// The holiday list is built by the first change of Country, MarkSunday or
// MarkHolidays (UpdateCalender); names and the word for Sunday raise before that.

#include "controls/StdDato.h"
#include "controls/ui/JBMonthCalendar.h"

#include <memory>

namespace vendrix {

class THolidayCalendar : public TJBMonthCalendar {
    Q_OBJECT
public:
    explicit THolidayCalendar(QWidget* AParent = nullptr);
    ~THolidayCalendar() override;

    // A TCountryLocale value; one outside the list counts as Denmark.
    int Country() const { return FCountry; }
    void SetCountry(int AValue);
    // A TLanguage value; passed on to the holiday list without a rebuild.
    int Language() const { return FLanguage; }
    void SetLanguage(int AValue);
    bool MarkSunday() const { return FMarkSunday; }
    void SetMarkSunday(bool AValue);
    bool MarkHolidays() const { return FMarkHolidays; }
    void SetMarkHolidays(bool AValue);

    // Period selection: shift and a click extend the period from the date.
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool AValue) { FMultiSelect = AValue; }
    // The longest period in days.
    qint64 MaxSelectRange() const { return FMaxSelectRange; }
    void SetMaxSelectRange(qint64 AValue) { FMaxSelectRange = AValue; }

    QDate Date() const { return FDate; }
    void SetDate(const QDate& AValue);
    QDate EndDate() const { return FEndDate; }
    void SetEndDate(const QDate& AValue);
    // Sets both when either differs, with one OnChange.
    void SetPeriod(const QDate& ADate, const QDate& ADateEnd);

    // The holiday list's word for Sunday.
    QString GetSundayStr() const;
    QString SundayStr() const { return GetSundayStr(); }
    // The name of ADate (invalid: the calendar's date); empty for a plain Sunday
    // without MarkSunday and for every day without MarkHolidays.
    QString GetHelligDagName(const QDate& ADate = QDate());
    // The bold days of one month: the owner's (OnGetMonthInfo) and the listed days.
    void InternalMonthInfoEvent(int AYear, int AMonth, quint32& AMonthBoldInfo);
    const TStdDato* StdDato() const { return FStdDato.get(); }

    // Builds a new holiday list from the settings and redraws every mark.
    void UpdateCalender();
    void RefreshDayStates() override;

signals:
    void OnChange();
    // A new holiday list was built (UpdateCalender).
    void CalendarRebuilt();

protected:
    quint32 MonthBoldInfo(int AYear, int AMonth) override;

private:
    void SelectionChangedByUser();
    void ShowDate();

    int FCountry = 0;
    int FLanguage = 0;
    bool FMarkSunday = false;
    bool FMarkHolidays = false;
    bool FMultiSelect = false;
    qint64 FMaxSelectRange = 2147483647;
    QDate FDate;
    QDate FEndDate;
    bool FUpdating = false;
    std::unique_ptr<TStdDato> FStdDato;
};

} // namespace vendrix
