/*
 * Computes week numbers, Easter and a list of named days from the year by rule, with nothing
 * loaded from outside. MakeHoliDays fills the list, Sundays first and then one country's days, and
 * the lookups at the end search it. Country, MarkSunday and MarkHolidays are read only while the
 * list is built, so after changing one call MakeHoliDays or SetYear again; Language is read at
 * each name lookup and needs no rebuild. The list is not sorted by date, and its order decides
 * which name wins when two days coincide. The week and Easter functions work without the list.
 */
#include "controls/StdDato.h"

#include <array>

namespace vendrix {

namespace {

// Indexed by the value of TCountryLocale, so both must keep the same order and length.
const std::array<const char*, 7> CountryNames = {"Germany", "Denmark", "Norway", "Sweden",
                                                 "USA",     "Greenland", "France"};

// The ANth weekday ADayOfWeek (Qt: Monday 1 … Sunday 7) of the month.
QDate NthWeekday(int AYear, int AMonth, int ADayOfWeek, int ANth)
{
    // ANth counts from 1. The third Monday of January 2024: the 1st is a Monday, offset 0, plus 14
    // days gives the 15th. A fifth weekday can run into the next month.
    const QDate first(AYear, AMonth, 1);
    const int offset = (ADayOfWeek - first.dayOfWeek() + 7) % 7;
    return first.addDays(offset + 7 * (ANth - 1));
}

QDate LastWeekday(int AYear, int AMonth, int ADayOfWeek)
{
    const QDate last(AYear, AMonth, QDate(AYear, AMonth, 1).daysInMonth());
    // Steps back 0 to 6 days from the month's end. For the last Monday of May 2024, the 31st is a
    // Friday: (5 - 1 + 7) % 7 = 4 days back, the 27th.
    return last.addDays(-((last.dayOfWeek() - ADayOfWeek + 7) % 7));
}

// The first ADayOfWeek on or after ADate.
QDate WeekdayOnOrAfter(const QDate& ADate, int ADayOfWeek)
{
    // Adding 7 keeps the remainder from going negative; a date already on the wanted weekday stays
    // as it is.
    return ADate.addDays((ADayOfWeek - ADate.dayOfWeek() + 7) % 7);
}

} // namespace

QString CountryLocaleName(TCountryLocale ACountry)
{
    // at() throws std::out_of_range for a value outside the enum; a negative one becomes a huge
    // index and throws too.
    return QString::fromLatin1(CountryNames.at(static_cast<size_t>(ACountry)));
}

// The clock is read once here, so an object that lives past New Year keeps its old year until
// another is set.
TStdDato::TStdDato() : FYear(QDate::currentDate().year()) {}

void TStdDato::SetYear(int AYear)
{
    // A year of 0 rebuilds the list for the year the object already has.
    MakeHoliDays(AYear);
}

QDate TStdDato::StartOfWeekOne(int AYear) const
{
    const QDate jan1(YearOrOwn(AYear), 1, 1);
    // The result can lie in the year before: 1 January 2025 is a Wednesday, so week 1 starts on 30
    // December 2024. 1 January 2021 is a Friday, so it starts on 4 January.
    const int dow = jan1.dayOfWeek();
    // Week 1 holds the year's first Thursday.
    return dow <= Qt::Thursday ? jan1.addDays(1 - dow) : jan1.addDays(8 - dow);
}

int TStdDato::WeeksOfYear(int AYear) const
{
    const int y = YearOrOwn(AYear);
    // Both starts are Mondays, so the division leaves no remainder. For 2020 it is 30 December
    // 2019 to 4 January 2021, 371 days or 53 weeks.
    return static_cast<int>(StartOfWeekOne(y).daysTo(StartOfWeekOne(y + 1)) / 7);
}

int TStdDato::WeekNo(const QDate& ADato) const
{
    const QDate day = ADato.isValid() ? ADato : QDate::currentDate();
    const int y = day.year();
    const QDate start = StartOfWeekOne(y);
    // Days before week 1 belong to the last week of the year before: 1 January 2021 gives 53. The
    // number alone does not tell which year it counts in.
    if (day < start)
        return WeeksOfYear(y - 1);
    // The last days of December can already be in week 1 of the next year, as 30 December 2024 is.
    if (day >= StartOfWeekOne(y + 1))
        return 1;
    return static_cast<int>(start.daysTo(day) / 7) + 1;
}

bool TStdDato::IsLeapYear(int AYear) const
{
    return QDate::isLeapYear(YearOrOwn(AYear));
}

QDate TStdDato::GetEasterDay(int AYear) const
{
    const int y = YearOrOwn(AYear);
    // g is the year's place in the 19-year moon cycle, c the century, x the leap days dropped by
    // the Gregorian calendar and z a correction to the moon's cycle. Each division must stay an
    // integer division.
    const int g = y % 19 + 1;
    const int c = y / 100 + 1;
    const int x = 3 * c / 4 - 12;
    const int z = (8 * c + 5) / 25 - 5;
    const int d = 5 * y / 4 - x - 10;
    // e is the moon's age at the start of the year (the epact). The two exceptions below raise it
    // by one, which puts the full moon a day earlier, so n is at most 49 before the Sunday step.
    int e = (11 * g + 20 + z - x) % 30;
    if ((e == 25 && g > 11) || e == 24)
        ++e;
    // n is the full moon counted as a day of March, moved on by 30 when it falls before the 21st.
    int n = 44 - e;
    if (n < 21)
        n += 30;
    // Moves on to the next Sunday, a full week when the moon itself falls on one. For 2024, d =
    // 2517 and n = 25, so 25 + 7 - 2542 % 7 = 31: 31 March. For 2025 the result is 51, which is 20
    // April.
    n = n + 7 - (d + n) % 7;
    return n > 31 ? QDate(y, 4, n - 31) : QDate(y, 3, n);
}

void TStdDato::Add(const QString& ANative, const QString& AEnglish, const QDate& ADate)
{
    FListe.emplace_back(ANative, AEnglish, ADate);
}

void TStdDato::MakeHoliDays(int AYear)
{
    const int y = YearOrOwn(AYear);
    FYear = y;
    // Ends the life of the old items: pointers from GetHoliDay and references into Liste() must
    // not be used after this.
    FListe.clear();
    switch (Country) {
    case Germany: FSundayStr = QStringLiteral("Sonntag"); break;
    case Denmark:
    case Norway: FSundayStr = QStringLiteral("Søndag"); break;
    case Sweden: FSundayStr = QStringLiteral("Söndag"); break;
    case USA: FSundayStr = QStringLiteral("Sunday"); break;
    case Greenland: FSundayStr = QStringLiteral("Sapaat"); break;
    case France: FSundayStr = QStringLiteral("Dimanche"); break;
    }
    // Sundays go in before the holidays because GetHolidayName keeps the last match. A year has 52
    // or 53 of them; 2023 both starts and ends on one.
    if (MarkSunday) {
        const QDate end(y, 12, 31);
        for (QDate d = WeekdayOnOrAfter(QDate(y, 1, 1), Qt::Sunday); d <= end; d = d.addDays(7))
            Add(FSundayStr, QStringLiteral("Sunday"), d);
    }
    if (!MarkHolidays)
        return;
    const QDate e = GetEasterDay(y);
    switch (Country) {
    case Germany: AddGermany(y, e); break;
    case Denmark: AddDenmark(y, e); break;
    case Norway: AddNorway(y, e); break;
    case Sweden: AddSweden(y, e); break;
    case USA: AddUSA(y, e); break;
    case Greenland: AddGreenland(y, e); break;
    case France: AddFrance(y, e); break;
    }
}

void TStdDato::AddGermany(int AY, const QDate& AE)
{
    // Church days are offsets from Easter Sunday: 39 days is five weeks and four days, a Thursday,
    // and 49 is seven weeks, a Sunday. With Easter on 31 March 2024 they fall on 9 May and 19 May.
    Add(QStringLiteral("Karfreitag"), QStringLiteral("Good Friday"), AE.addDays(-2));
    Add(QStringLiteral("Ostersonntag"), QStringLiteral("Easter Sunday"), AE);
    Add(QStringLiteral("Ostermontag"), QStringLiteral(" Easter Monday"), AE.addDays(1));
    Add(QStringLiteral("Christi Himmelfahrt"), QStringLiteral("Ascension Day"), AE.addDays(39));
    Add(QStringLiteral("Pfingstsonntag"), QStringLiteral("Whit Sunday"), AE.addDays(49));
    Add(QStringLiteral("Pfingstmontag"), QStringLiteral("Whit Monday"), AE.addDays(50));
    // The Wednesday before 23 November (the last Sunday of the church year falls on
    // 20-26 November), so 16 to 22 November.
    Add(QStringLiteral("Buß- und Bettag"), QStringLiteral("Day of prayer and repentance"),
        WeekdayOnOrAfter(QDate(AY, 11, 16), Qt::Wednesday));
    // Fixed dates come after the church days and win a clash: on 1 May 2008, also Ascension Day,
    // the name found is Tag der Arbeit.
    Add(QStringLiteral("Neujahr"), QStringLiteral("New Year's day"), QDate(AY, 1, 1));
    Add(QStringLiteral("Tag der Arbeit"), QStringLiteral("Labor Day"), QDate(AY, 5, 1));
    Add(QStringLiteral("Tag der deutschen Einheit"), QStringLiteral("German reunification Day"), QDate(AY, 10, 3));
    Add(QStringLiteral("Reformationstag"), QStringLiteral("Reformation Day"), QDate(AY, 10, 31));
    // Both Christmas days have the same native name; only the English one tells them apart.
    Add(QStringLiteral("Weihnachtsfeiertag"), QStringLiteral("Christmas Day"), QDate(AY, 12, 25));
    Add(QStringLiteral("Weihnachtsfeiertag"), QStringLiteral("Boxing Day"), QDate(AY, 12, 26));
}

void TStdDato::AddDanishEasterDays(const QDate& AE, bool AStoreBededag)
{
    Add(QStringLiteral("Skærtorsdag"), QStringLiteral("Maundy Thursday"), AE.addDays(-3));
    Add(QStringLiteral("Langfredag"), QStringLiteral("Good Friday"), AE.addDays(-2));
    Add(QStringLiteral("Påskedag"), QStringLiteral("Easter Sunday"), AE);
    Add(QStringLiteral("2. Påskedag"), QStringLiteral("Easter Monday"), AE.addDays(1));
    // 26 days after Easter is the fourth Friday: with Easter on 9 April 2023 it is 5 May.
    if (AStoreBededag)
        Add(QStringLiteral("Store bededag"), QStringLiteral("Prayer day (Local danish holiday)"), AE.addDays(26));
    Add(QStringLiteral("Kristi Himmelfartsdag"), QStringLiteral("Ascension Day"), AE.addDays(39));
    Add(QStringLiteral("Pinsedag"), QStringLiteral("Whit Sunday"), AE.addDays(49));
    Add(QStringLiteral("2. Pinsedag"), QStringLiteral("Whit Monday"), AE.addDays(50));
}

void TStdDato::AddDenmark(int AY, const QDate& AE)
{
    // Store bededag was abolished as a public holiday in Denmark from 2024; it
    // stays in Greenland.
    AddDanishEasterDays(AE, AY <= 2023);
    // Follows the Easter days, so on 5 June 2017, also Whit Monday, Denmark shows Grundlovsdag.
    Add(QStringLiteral("Nytårsdag"), QStringLiteral("New Year's day"), QDate(AY, 1, 1));
    Add(QStringLiteral("Grundlovsdag"), QStringLiteral("Constitution Day"), QDate(AY, 6, 5));
    Add(QStringLiteral("Juledag"), QStringLiteral("Christmas Day"), QDate(AY, 12, 25));
    Add(QStringLiteral("2. Juledag"), QStringLiteral("Boxing Day"), QDate(AY, 12, 26));
}

void TStdDato::AddNorway(int AY, const QDate& AE)
{
    Add(QStringLiteral("Palmesøndag"), QStringLiteral("Palm Sunday"), AE.addDays(-7));
    Add(QStringLiteral("Skjærtorsdag"), QStringLiteral("Maundy Thursday"), AE.addDays(-3));
    Add(QStringLiteral("Langfredag"), QStringLiteral("Good Friday"), AE.addDays(-2));
    Add(QStringLiteral("1. Påskedag"), QStringLiteral("Easter Sunday"), AE);
    Add(QStringLiteral("2. Påskedag"), QStringLiteral("Easter Monday"), AE.addDays(1));
    Add(QStringLiteral("Kristi Himmelfart"), QStringLiteral("Ascension Day"), AE.addDays(39));
    Add(QStringLiteral("1. Pinsedag "), QStringLiteral("Whit Sunday"), AE.addDays(49));
    Add(QStringLiteral("2. Pinsedag "), QStringLiteral("Whit Monday"), AE.addDays(50));
    Add(QStringLiteral("1. Nyttårsdag "), QStringLiteral("New Year's Day"), QDate(AY, 1, 1));
    Add(QStringLiteral("Arbeidernes dag "), QStringLiteral("Labor Day"), QDate(AY, 5, 1));
    // Wins over Whit Monday when both fall on 17 May, as in 2027.
    Add(QStringLiteral("Nasjonaldag"), QStringLiteral("Constitution Day"), QDate(AY, 5, 17));
    Add(QStringLiteral("1. Juledag "), QStringLiteral("Christmas Day"), QDate(AY, 12, 25));
    Add(QStringLiteral("2. Juledag"), QStringLiteral("Boxing Day"), QDate(AY, 12, 26));
}

void TStdDato::AddSweden(int AY, const QDate& AE)
{
    Add(QStringLiteral("Långfredag"), QStringLiteral("Good Friday"), AE.addDays(-2));
    Add(QStringLiteral("Påskdagen"), QStringLiteral("Easter Sunday"), AE);
    Add(QStringLiteral("Annandag påsk"), QStringLiteral("Easter Monday"), AE.addDays(1));
    Add(QStringLiteral("Kristi himmelsfärdsdag"), QStringLiteral("Ascension Day"), AE.addDays(39));
    Add(QStringLiteral("Pingstdagen"), QStringLiteral("Whit Sunday"), AE.addDays(49));
    Add(QStringLiteral("Sveriges nationaldag"), QStringLiteral("Nationalday of Sweden"), QDate(AY, 6, 6));
    // The Saturday from 20 to 26 June; in 2024 the 20th is a Thursday, which gives the 22nd. All
    // Saints below is found likewise, from 31 October to 6 November.
    Add(QStringLiteral("Midsommardagen"), QStringLiteral("Midsummer Day"),
        WeekdayOnOrAfter(QDate(AY, 6, 20), Qt::Saturday));
    Add(QStringLiteral("Alla helgons dag"), QStringLiteral("All Saints' Eve,"),
        WeekdayOnOrAfter(QDate(AY, 10, 31), Qt::Saturday));
    Add(QStringLiteral("Nyårsdagen"), QStringLiteral("New Year's day"), QDate(AY, 1, 1));
    Add(QStringLiteral("Trettondagen"), QStringLiteral("Epiphany"), QDate(AY, 1, 6));
    Add(QStringLiteral("Första maj"), QStringLiteral("Labor Day"), QDate(AY, 5, 1));
    Add(QStringLiteral("Juldagen"), QStringLiteral("Christmas Day"), QDate(AY, 12, 25));
    Add(QStringLiteral("Annandag jul"), QStringLiteral("Boxing Day"), QDate(AY, 12, 26));
}

void TStdDato::AddUSA(int AY, const QDate& AE)
{
    // Passes no English name, so THoliDay uses the given one for both and Language makes no
    // difference for this country.
    const auto add = [this](const char* name, const QDate& d) { Add(QString::fromUtf8(name), QString(), d); };
    add("New Year's Day", QDate(AY, 1, 1));
    add("Birthday of Martin Luther King", NthWeekday(AY, 1, Qt::Monday, 3));
    // Every fourth year counted from 1937, on 4 March before that year and on 20 January from it
    // on. On 20 January 2025 it coincides with the King holiday and, being added later, gives the
    // day its name.
    if (AY < 1937 && (1937 - AY) % 4 == 0)
        add("Inauguration Day", QDate(AY, 3, 4));
    else if (AY >= 1937 && (AY - 1937) % 4 == 0)
        add("Inauguration Day", QDate(AY, 1, 20));
    add("Washington's Birthday", AY < 1971 ? QDate(AY, 2, 22) : NthWeekday(AY, 2, Qt::Monday, 3));
    add("Armed Forces Day", NthWeekday(AY, 5, Qt::Saturday, 3));
    // This range ends in 1970 and Memorial Day starts in 1971, so a year never lists both.
    if (AY >= 1868 && AY <= 1970)
        add("Decoration Day", QDate(AY, 5, 30));
    if (AY >= 1971)
        add("Memorial Day", LastWeekday(AY, 5, Qt::Monday));
    add("Flag Day", QDate(AY, 6, 14));
    // A federal holiday since 2021.
    if (AY >= 2021)
        add("Juneteenth National Independence Day", QDate(AY, 6, 19));
    add("United States of America's Independence Day", QDate(AY, 7, 4));
    add("Labor Day", NthWeekday(AY, 9, Qt::Monday, 1));
    if (AY >= 1971)
        add("Columbus Day", NthWeekday(AY, 10, Qt::Monday, 2));
    // The Tuesday after the first Monday of November is the first Tuesday from the 2nd on: 5
    // November in 2024, and 8 November in 2022, when the 1st was a Tuesday.
    add("Election Day", WeekdayOnOrAfter(QDate(AY, 11, 2), Qt::Tuesday));
    // Veterans Day moved to the fourth Monday of October from 1971 and back to
    // 11 November from 1978.
    if (AY >= 1978)
        add("Veterans Day", QDate(AY, 11, 11));
    if (AY >= 1971 && AY <= 1977)
        add("Armistice", NthWeekday(AY, 10, Qt::Monday, 4));
    add("Thanksgiving Day", NthWeekday(AY, 11, Qt::Thursday, 4));
    add("Christmas Day", QDate(AY, 12, 25));
    add("Good Friday", AE.addDays(-2));
    add("Easter Sunday", AE);
}

void TStdDato::AddGreenland(int AY, const QDate& AE)
{
    Add(QStringLiteral("Nytårsdag"), QStringLiteral("New Year's day"), QDate(AY, 1, 1));
    Add(QStringLiteral("Grundlovsdag"), QStringLiteral("Constitution Day"), QDate(AY, 6, 5));
    Add(QStringLiteral("Inuiattut ullorsiorneq"), QStringLiteral("Constitution Day"), QDate(AY, 6, 21));
    Add(QStringLiteral("Juledag"), QStringLiteral("Christmas Day"), QDate(AY, 12, 25));
    Add(QStringLiteral("2. Juledag"), QStringLiteral("Boxing Day"), QDate(AY, 12, 26));
    // Here the church days come last, the reverse of Denmark, so on 5 June 2017 Greenland shows 2.
    // Pinsedag instead of Grundlovsdag.
    AddDanishEasterDays(AE, true);
}

void TStdDato::AddFrance(int AY, const QDate& AE)
{
    Add(QStringLiteral("Nouvel an"), QStringLiteral("New Year's Day"), QDate(AY, 1, 1));
    Add(QStringLiteral("Fête du travail"), QStringLiteral("Labor Day"), QDate(AY, 5, 1));
    Add(QStringLiteral("Fête de la Victoire 1945"), QStringLiteral("WWII Victory Day"), QDate(AY, 5, 8));
    Add(QStringLiteral("Fête nationale"), QStringLiteral("Bastille Day"), QDate(AY, 7, 14));
    Add(QStringLiteral("Assumption"), QStringLiteral("Assumption"), QDate(AY, 8, 15));
    Add(QStringLiteral("Toussaint"), QStringLiteral("All Saints Day"), QDate(AY, 11, 1));
    Add(QStringLiteral("Armistice"), QStringLiteral("Armistice Day"), QDate(AY, 11, 11));
    Add(QStringLiteral("Noel"), QStringLiteral("Christmas Day"), QDate(AY, 12, 25));
    // Easter days come after the fixed dates, so on 1 May 2008 France shows Ascension where
    // Germany shows its labour day.
    Add(QStringLiteral("Paques"), QStringLiteral("Easter Sunday"), AE);
    Add(QStringLiteral("Lundi de paques"), QStringLiteral("Easter Monday"), AE.addDays(1));
    Add(QStringLiteral("Ascension"), QStringLiteral("Ascension Day"), AE.addDays(39));
    Add(QStringLiteral("Pentecôte"), QStringLiteral("Whit Sunday"), AE.addDays(49));
    Add(QStringLiteral("Lundi de pentecôte"), QStringLiteral("Whit Monday"), AE.addDays(50));
}

const THoliDay* TStdDato::GetHoliDay(int AIndex) const
{
    if (AIndex < 0 || AIndex >= Count())
        return nullptr;
    // The pointer leads into the list itself and holds only until the next rebuild.
    return &FListe[static_cast<size_t>(AIndex)];
}

QList<int> TStdDato::GetHolidaysInMonth(int AMonth, int AYear) const
{
    QList<int> days;
    const int month = AMonth > 12 && AMonth <= 24 ? AMonth - 12 : AMonth;
    // The list covers only the year it was built for, so asking about another year gives an empty
    // result and builds nothing.
    const int y = YearOrOwn(AYear);
    for (const THoliDay& h : FListe)
        if (h.Date.year() == y && h.Date.month() == month)
            days.append(h.Date.day());
    return days;
}

QString TStdDato::GetHolidayName(const QDate& ADate) const
{
    QString name;
    // Runs to the end on purpose of the last match: on 31 March 2024 Denmark lists Søndag first
    // and Påskedag later, and Påskedag is returned.
    for (const THoliDay& h : FListe)
        if (h.Date == ADate)
            name = Language == hdEnglish ? h.EnglishName : h.NativeName;
    return name;
}

} // namespace vendrix
