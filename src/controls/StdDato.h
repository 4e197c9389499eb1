#pragma once
// The calendar of one year: Easter, ISO 8601 week numbers, leap years and the
// named days (every Sunday when wanted, and the holidays of one of seven
// countries), with the questions a month calendar asks: which days of a month
// are special, and what a day is called. Free of widgets.

#include "controls/HoliDay.h"

#include <QDate>
#include <QList>
#include <QString>
#include <vector>

namespace vendrix {

enum TCountryLocale { Germany, Denmark, Norway, Sweden, USA, Greenland, France };
enum TLanguage { hdNative, hdEnglish };

// The display names of the countries, in the order of TCountryLocale.
QString CountryLocaleName(TCountryLocale ACountry);

class TStdDato {
public:
    // The current year, Denmark, Sundays and holidays marked, native names; the
    // list stays empty until a year is written or MakeHoliDays runs.
    TStdDato();

    int Year() const { return FYear; }
    // Rebuilds the list for AYear.
    void SetYear(int AYear);
    TCountryLocale Country = Denmark;
    TLanguage Language = hdNative;
    bool MarkSunday = true;
    bool MarkHolidays = true;

    // The country's word for Sunday, set by MakeHoliDays.
    const QString& SundayStr() const { return FSundayStr; }
    // The named days in building order: Sundays first, then the country's days.
    const std::vector<THoliDay>& Liste() const { return FListe; }
    int Count() const { return static_cast<int>(FListe.size()); }

    // A Year (or 0 for the object's year) names the year asked about.
    // The Monday that starts ISO week 1 of the year.
    QDate StartOfWeekOne(int AYear = 0) const;
    // 52 or 53.
    int WeeksOfYear(int AYear = 0) const;
    // The ISO 8601 week number of ADato; an invalid date means today.
    int WeekNo(const QDate& ADato = QDate()) const;
    bool IsLeapYear(int AYear = 0) const;
    // Easter Sunday of the Gregorian calendar.
    QDate GetEasterDay(int AYear = 0) const;

    // Replaces the list by the named days of the year, which becomes the object's year.
    void MakeHoliDays(int AYear = 0);
    // The list item, or nullptr when AIndex is outside the list.
    const THoliDay* GetHoliDay(int AIndex) const;
    // The day numbers of the listed days in AMonth of the year, in list order (a
    // Sunday that is also a holiday comes twice). Months 13 to 24 count as 1 to 12
    // of the same year; any other month matches nothing.
    QList<int> GetHolidaysInMonth(int AMonth, int AYear = 0) const;
    // The name of the last listed day on aDate (a holiday's name wins over the word
    // for Sunday), in the chosen language; empty when nothing is listed on it.
    QString GetHolidayName(const QDate& ADate) const;

private:
    int YearOrOwn(int AYear) const { return AYear == 0 ? FYear : AYear; }
    void Add(const QString& ANative, const QString& AEnglish, const QDate& ADate);
    void AddGermany(int AY, const QDate& AE);
    // The church days Denmark and Greenland share, in their order.
    void AddDanishEasterDays(const QDate& AE, bool AStoreBededag);
    void AddDenmark(int AY, const QDate& AE);
    void AddNorway(int AY, const QDate& AE);
    void AddSweden(int AY, const QDate& AE);
    void AddUSA(int AY, const QDate& AE);
    void AddGreenland(int AY, const QDate& AE);
    void AddFrance(int AY, const QDate& AE);

    int FYear;
    QString FSundayStr;
    std::vector<THoliDay> FListe;
};

} // namespace vendrix
