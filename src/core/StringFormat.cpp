/*
 * Turns typed dates, times and amounts into values and writes values, numbers and names as text. A
 * date is first read strictly by the separator and order in the format settings, then completed by
 * its length; the current date is passed in and supplies what was not typed. Helpers report
 * failure through an invalid QDate or QTime, which the public functions turn into an empty text or
 * an invalid value. Amounts are written from the integer units of TCurrency, so floating point
 * plays no part in their digits.
 */
#include "core/StringFormat.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <vector>

namespace vendrix {

namespace {

// A part of a typed date; a part that is not a number counts as 0, which never
// makes a valid date.
int Num(const QString& AText)
{
    bool ok = false;
    const int value = AText.toInt(&ok);
    return ok ? value : 0;
}

QDate MakeDate(int AYear, int AMonth, int ADay)
{
    // A day the month lacks, such as 31 April, or a 0 from Num ends as a null QDate, which callers
    // test with isValid.
    return QDate::isValid(AYear, AMonth, ADay) ? QDate(AYear, AMonth, ADay) : QDate();
}

bool AllDigits(const QString& AText)
{
    // An empty text fails here, unlike in TString::IsNumeric. Signs fail too, though toInt would
    // take "+5", so parts that pass hold digits alone.
    if (AText.isEmpty())
        return false;
    for (QChar c : AText)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Two-digit years fall within the 50 years around today.
int ExpandYear(int AYear, int ADigits, const QDate& AToday)
{
    // ADigits is the typed length, not the size of the number: "0024" stays the year 24, while
    // "24" is expanded.
    if (ADigits > 2)
        return AYear;
    // The result lies in the 100 years that begin 50 years before today. With today in 2024 the
    // window starts at 1974: 80 becomes 1980, while 30 becomes 1930, lies below the window and
    // moves on to 2030.
    const int window = AToday.year() - 50;
    AYear += window / 100 * 100;
    if (AYear < window)
        AYear += 100;
    return AYear;
}

QString TimeText(const QTime& ATime, QChar ASep)
{
    return ATime.toString(QStringLiteral("hh") + ASep + QStringLiteral("mm"));
}

// The completion of a time as a value; invalid when the text gives no time.
QTime QualifyTimeValue(QString AText, const TFormatSettings& AFs)
{
    // Comma, dot and colon all become the configured separator, so the length alone chooses the
    // reading below. Recursive calls pass on a longer text (3 to 4, 4 to 5 or 6, 6 to 8), which is
    // why the recursion ends.
    const QChar sep = AFs.TimeSeparator;
    AText.replace(QLatin1Char(','), sep);
    AText = AText.trimmed();
    AText.replace(QLatin1Char('.'), sep);
    AText.replace(QLatin1Char(':'), sep);
    QTime time;
    switch (AText.size()) {
    case 1:
    case 2: {
        const int hour = Num(AText);
        return hour >= 0 && hour <= 23 ? QTime(hour, 0) : QTime();
    }
    // "930" becomes "9:30" and is then parsed as a text of four characters.
    case 3:
        return QualifyTimeValue(AText.left(1) + sep + AText.mid(1), AFs);
    case 4:
        // "0930" gets its separator and becomes "09:30", while "9:30" already has one and is
        // parsed as it is.
        if (!AText.contains(sep))
            AText.insert(2, sep);
        if (TString::TryStrToTime(AText, time, AFs))
            return time;
        AText.insert(2, sep);
        return QualifyTimeValue(AText, AFs);
    case 5:
    case 8:
        return TString::TryStrToTime(AText, time, AFs) ? time : QTime();
    // Six characters are taken as hours, minutes and seconds without separators: "093015" becomes
    // "09:30:15".
    case 6:
        return QualifyTimeValue(AText.left(2) + sep + AText.mid(2, 2) + sep + AText.mid(4), AFs);
    default:
        return QTime();
    }
}

QDate CompleteDate(const QDate& ASys, const QString& AText, const TFormatSettings& AFs)
{
    // Called by QualifyDate after the strict parse has failed, so the lengths mostly stand for
    // dates typed without separators.
    switch (AText.size()) {
    case 1:
    case 2: {
        // A day alone takes month and year from ASys. 31 passes this test, but MakeDate refuses it
        // in a shorter month.
        const int day = Num(AText);
        return day >= 1 && day <= 31 ? MakeDate(ASys.year(), ASys.month(), day) : QDate();
    }
    case 4: {
        // The two halves are read in the order of the short date format: "0512" is 5 December when
        // the day comes first and 12 May when the month does. The year comes from ASys.
        const QString full = AText.left(2) + AFs.DateSeparator + AText.mid(2) + AFs.DateSeparator + QString::number(ASys.year());
        QDate date;
        return TString::TryStrToDate(full, date, AFs, ASys) ? date : QDate();
    }
    case 6:
        // Day, month, year whatever the settings say, and always in the century 20: "051224" is 5
        // December 2024.
        return MakeDate(Num(QStringLiteral("20") + AText.mid(4, 2)), Num(AText.mid(2, 2)), Num(AText.left(2)));
    case 8: {
        // The year-first reading is tried first and wins if both would do. "20241205" fits at
        // once; "05122024" would have month 20, so it falls through to day, month, year.
        QDate date = MakeDate(Num(AText.left(4)), Num(AText.mid(4, 2)), Num(AText.mid(6, 2)));
        if (!date.isValid())
            date = MakeDate(Num(AText.mid(4, 4)), Num(AText.mid(2, 2)), Num(AText.left(2)));
        if (!date.isValid()) {
            // "05.12.24": day, month and a two-digit year with the date separator.
            TFormatSettings shortYear = AFs;
            // TryStrToDate takes the order of the parts from this format, and its two-digit year
            // goes through ExpandYear. The readings above have failed by then, because "05.1" is
            // not a number and counts as year 0.
            shortYear.ShortDateFormat = QStringLiteral("dd") + AFs.DateSeparator + QStringLiteral("MM")
                                        + AFs.DateSeparator + QStringLiteral("yy");
            if (!TString::TryStrToDate(AText, date, shortYear, ASys))
                date = QDate();
        }
        return date;
    }
    case 10: {
        // The characters between the numbers are not looked at, so "05-12-2024" is read whatever
        // the configured separator. In "2024-12-05" the last four characters "2-05" give year 0,
        // which leads to the year-first reading.
        const QDate date = MakeDate(Num(AText.mid(6, 4)), Num(AText.mid(3, 2)), Num(AText.left(2)));
        return date.isValid() ? date : MakeDate(Num(AText.left(4)), Num(AText.mid(5, 2)), Num(AText.mid(8, 2)));
    }
    default:
        return QDate();
    }
}

bool ParseAmount(const QString& AText, QChar ADecimalSeparator, TCurrency& AValue)
{
    // A dot that is not the decimal separator would pass for one after the replacement below:
    // "1.234" would be read as a little over one. AValue stays untouched on failure.
    if (ADecimalSeparator != QLatin1Char('.') && AText.contains(QLatin1Char('.')))
        return false;
    QString t = AText;
    t.replace(ADecimalSeparator, QLatin1Char('.'));
    const auto parsed = TCurrency::FromString(t);
    if (!parsed)
        return false;
    AValue = *parsed;
    return true;
}

// The amount rounded to `decimals`, with the given separators; a null group
// separator writes no grouping.
QString FormatAmount(TCurrency AValue, int ADecimals, QChar ADecimalSeparator, QChar AGroupSeparator)
{
    // Rounding comes before the sign is read, so an amount that rounds to zero has no minus.
    const std::int64_t units = AValue.Round(ADecimals).Units();
    const bool negative = units < 0;
    // Negating as an unsigned number also works for the lowest 64-bit value, whose positive
    // counterpart does not fit the signed type.
    const std::uint64_t abs = negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    const QString digits = QString::number(abs / TCurrency::Scale);
    QString whole;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes in where the number of digits left is a multiple of three: "1234567"
        // gets one before the 2 (six left) and the 5 (three left). The test i > 0 keeps one from
        // standing in front of "123456".
        if (i > 0 && (digits.size() - i) % 3 == 0 && !AGroupSeparator.isNull())
            whole += AGroupSeparator;
        whole += digits[i];
    }
    QString text = negative ? QLatin1Char('-') + whole : whole;
    if (ADecimals > 0) {
        // The remainder needs its leading zeros before it is cut, or 500 would read as .500
        // instead of .0500. Beyond four decimals there are no more digits, so zeros are added on
        // the right.
        QString fraction = QString::number(abs % TCurrency::Scale).rightJustified(4, QLatin1Char('0'));
        fraction = ADecimals <= 4 ? fraction.left(ADecimals) : fraction.leftJustified(ADecimals, QLatin1Char('0'));
        text += ADecimalSeparator + fraction;
    }
    return text;
}

} // namespace

namespace TString {

bool TryStrToDate(const QString& AText, QDate& ADate, const TFormatSettings& AFs, const QDate& AToday)
{
    // Takes two or three parts of one to four digits, and writes ADate on success alone.
    QStringList parts = AText.trimmed().split(AFs.DateSeparator);
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    for (QString& p : parts) {
        p = p.trimmed();
        if (!AllDigits(p) || p.size() > 4)
            return false;
    }
    // The order of day, month and year as the short date format writes them.
    const QString& f = AFs.ShortDateFormat;
    // The first position of each letter gives the order: "dd.MM.yyyy" has d at 0, M at 3 and y at
    // 6, so the sequence is "dMy". A part's index in the typed text is then its letter's index in
    // the sequence.
    std::array<std::pair<qsizetype, char>, 3> order = {{{f.indexOf(QLatin1Char('d')), 'd'},
                                                        {f.indexOf(QLatin1Char('M')), 'M'},
                                                        {f.indexOf(QLatin1Char('y')), 'y'}}};
    // A letter missing from the format goes last; its -1 would otherwise sort it first.
    for (auto& o : order)
        if (o.first < 0)
            o.first = f.size();
    std::sort(order.begin(), order.end());
    QString sequence;
    for (const auto& o : order)
        sequence += QLatin1Char(o.second);

    // The year of AToday has four digits, so with two parts ExpandYear leaves it alone.
    int day = 0, month = 0, year = AToday.year(), yearDigits = 4;
    if (parts.size() == 2) {
        sequence.remove(QLatin1Char('y'));
        day = Num(parts[sequence.indexOf(QLatin1Char('d'))]);
        month = Num(parts[sequence.indexOf(QLatin1Char('M'))]);
    } else {
        // A first part of three or four digits can be neither day nor month, so the year-first
        // order applies whatever the format says.
        if (parts[0].size() > 2)
            sequence = QStringLiteral("yMd");
        day = Num(parts[sequence.indexOf(QLatin1Char('d'))]);
        month = Num(parts[sequence.indexOf(QLatin1Char('M'))]);
        const QString& y = parts[sequence.indexOf(QLatin1Char('y'))];
        year = Num(y);
        yearDigits = static_cast<int>(y.size());
    }
    const QDate result = MakeDate(ExpandYear(year, yearDigits, AToday), month, day);
    if (!result.isValid())
        return false;
    ADate = result;
    return true;
}

bool TryStrToTime(const QString& AText, QTime& ATime, const TFormatSettings& AFs)
{
    QStringList parts = AText.trimmed().split(AFs.TimeSeparator);
    if (parts.isEmpty() || parts.size() > 3)
        return false;
    // Parts not typed stay 0: "9" is 09:00:00 and "9:30" has no seconds. ATime is written just
    // when the whole time is valid.
    int values[3] = {0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        const QString p = parts[i].trimmed();
        if (!AllDigits(p) || p.size() > 2)
            return false;
        values[i] = p.toInt();
    }
    if (!QTime::isValid(values[0], values[1], values[2]))
        return false;
    ATime = QTime(values[0], values[1], values[2]);
    return true;
}

bool TryStrToDateTime(const QString& AText, QDateTime& AValue, const TFormatSettings& AFs, const QDate& AToday)
{
    const QString t = AText.trimmed();
    // The first blank parts date from time. Without one the whole text must be a date, and the
    // time stays at midnight.
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    QDate date;
    QTime time(0, 0);
    if (TryStrToDate(blank < 0 ? t : t.left(blank), date, AFs, AToday)
        && (blank < 0 || TryStrToTime(t.mid(blank + 1), time, AFs))) {
        AValue = QDateTime(date, time);
        return true;
    }
    // Reached when the configured format does not fit, as for "2024-12-05T14:30:00", which has no
    // blank and no plain date.
    const QDateTime iso = QDateTime::fromString(t, Qt::ISODate);
    if (!iso.isValid())
        return false;
    AValue = iso;
    return true;
}

QDateTime ToDateTime(const QString& ADate, const TFormatSettings& AFs, const QDate& AToday)
{
    if (ADate.trimmed().isEmpty())
        return QDateTime();
    QDateTime value;
    // Completion comes first, so short entries such as "5 930" work. Its text holds hours and
    // minutes, so typed seconds survive just when completion gives nothing and the text is parsed
    // directly, as with the ISO form.
    const QString completed = QualifyDateTime(ADate, AFs, AToday);
    if (!completed.isEmpty() && TryStrToDateTime(completed, value, AFs, AToday))
        return value;
    if (TryStrToDateTime(ADate, value, AFs, AToday))
        return value;
    return QDateTime();
}

QString QualifyDateTime(const QString& ADateTime, const TFormatSettings& AFs, const QDate& AToday)
{
    const QString t = ADateTime.trimmed();
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    const QString datePart = blank < 0 ? t : t.left(blank).trimmed();
    const QString timePart = blank < 0 ? QString() : t.mid(blank + 1).trimmed();
    // Date and time are completed apart, and a half that fails is empty; trimming then removes the
    // joining blank. With the format "dd.MM.yyyy" and today in March 2024, "5 930" becomes
    // "05.03.2024 09:30".
    return (QualifyDate(AToday, datePart, QString(), AFs) + QLatin1Char(' ') + QualifyTime(timePart, AFs)).trimmed();
}

QString QualifyDate(const QDate& ASystemDate, const QString& ADate, const QString& AResultFormat, const TFormatSettings& AFs)
{
    const QString text = ADate.trimmed();
    QDate date;
    // The strict parse must go first, because CompleteDate cuts by length and would split "5.12"
    // in the wrong places.
    if (!TryStrToDate(text, date, AFs, ASystemDate))
        date = CompleteDate(ASystemDate, text, AFs);
    // 30 December 1899 counts as no date and gives an empty text, just as an invalid one does.
    if (!date.isValid() || date == QDate(1899, 12, 30))
        return QString();
    return date.toString(AResultFormat.isEmpty() ? AFs.ShortDateFormat : AResultFormat);
}

QString QualifyTime(const QString& ATime, const TFormatSettings& AFs)
{
    const QTime time = QualifyTimeValue(ATime, AFs);
    return time.isValid() ? TimeText(time, AFs.TimeSeparator) : QString();
}

QTime ToTime(const QString& ADate, const TFormatSettings& AFs)
{
    const QTime time = QualifyTimeValue(ADate, AFs);
    // Seconds are dropped, so the value agrees with the text from QualifyTime.
    return time.isValid() ? QTime(time.hour(), time.minute()) : QTime();
}

QString QualifyYear(const QString& AYear)
{
    bool ok = false;
    const int year = AYear.trimmed().toInt(&ok);
    if (!ok)
        return QString();
    // The century split is fixed here, unlike in ExpandYear: 51 becomes 1951 and 50 becomes 2050.
    // Numbers outside the three ranges, such as 0 or 100 to 999, give an empty text.
    if (year >= 1000 && year <= 9999)
        return QString::number(year);
    if (year >= 51 && year <= 99)
        return QString::number(1900 + year);
    if (year >= 1 && year <= 50)
        return QString::number(2000 + year);
    return QString();
}

QString Datetime2Str(const QDateTime& ADatetime, const TFormatSettings& AFs)
{
    if (!ADatetime.isValid())
        return QString();
    QString text = ADatetime.date().toString(AFs.ShortDateFormat);
    const QTime time = ADatetime.time();
    // Midnight stands for a date without a time, so no time is written. Otherwise the milliseconds
    // follow after a blank, as in "14:30:05 007".
    if (time != QTime(0, 0)) {
        const QChar sep = AFs.TimeSeparator;
        text += QLatin1Char(' ')
                + time.toString(QStringLiteral("hh") + sep + QStringLiteral("mm") + sep + QStringLiteral("ss zzz"));
    }
    return text;
}

TCurrency ToCurrDef(const QString& AString, TCurrency ADefault, const TFormatSettings& AFs)
{
    const QString t = AString.trimmed();
    if (t.isEmpty())
        return ADefault;
    // Keeping just digits, minus and the decimal separator removes grouping and currency marks
    // before the parse: with "," as separator, "1.234,50 kr" becomes "1234,50".
    QString kept;
    for (QChar c : t)
        if (c == QLatin1Char('-') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == AFs.DecimalSeparator)
            kept += c;
    TCurrency value;
    if (ParseAmount(kept, AFs.DecimalSeparator, value))
        return value;
    if (ParseAmount(kept, TFormatSettings::Danish().DecimalSeparator, value))
        return value;
    return ADefault;
}

TCurrency ToCurr(const QString& AString, const TFormatSettings& AFs)
{
    return ToCurrDef(AString, TCurrency(), AFs);
}

double ToFloatDef(const QString& AValue, double ADefault, const TFormatSettings& AFs)
{
    QString t = AValue.trimmed();
    // Stricter than ToCurrDef, as nothing is filtered out: with "," as decimal separator the
    // grouped "1.234,5" gives the default, and so does "12 kr".
    if (t.isEmpty() || (AFs.DecimalSeparator != QLatin1Char('.') && t.contains(QLatin1Char('.'))))
        return ADefault;
    t.replace(AFs.DecimalSeparator, QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    return ok ? value : ADefault;
}

void ExtractCurrencyNumberAndCurrencyCode(const QString& AStr, TCurrency& ACurrencyValue, QString& ACurrencyCode,
                                          const TFormatSettings& AFs)
{
    const QString t = AStr.trimmed();
    // A blank text leaves both results as the caller had them; from here on they are reset before
    // anything is read.
    if (t.isEmpty())
        return;
    ACurrencyValue = TCurrency();
    ACurrencyCode.clear();
    const QString numberChars = QStringLiteral(",-.0123456789");
    const QChar noBreakSpace(0x00A0);
    QString number;
    qsizetype i = 0;
    // The number has to come first and ends at the first other character, an ordinary blank
    // included. No-break spaces are skipped, as they may group the digits. "1.234,50 kr" gives the
    // number "1.234,50" and the code "kr".
    for (; i < t.size() && (numberChars.contains(t[i]) || t[i] == noBreakSpace); ++i)
        if (t[i] != noBreakSpace)
            number += t[i];
    ACurrencyCode = t.mid(i).trimmed().remove(QLatin1Char(' '));
    if (!number.trimmed().isEmpty())
        ACurrencyValue = ToCurr(number, AFs);
}

// ADigits is a least width: 1234 in three digits stays "1234". The lowest int is widened before
// its sign is changed, as its positive value does not fit an int.
QString FormatNumber(int ANumber, int ADigits)
{
    // The sign goes before the zeros: -5 in three digits is "-05".
    if (ANumber < 0)
        return QLatin1Char('-') + QString::number(-static_cast<qint64>(ANumber)).rightJustified(ADigits - 1, QLatin1Char('0'));
    return QString::number(ANumber).rightJustified(ADigits, QLatin1Char('0'));
}

QString FormatReferenceNumber(int ANumber)
{
    return FormatNumber(ANumber, 6);
}

QString FormatGuestNumber(int ANumber)
{
    return FormatNumber(ANumber, 3);
}

QString FormatCompleteNumber(int AReferenceNumber, int AGuestNumber, bool AFullLength, QChar AChar)
{
    QString text = FormatReferenceNumber(AReferenceNumber);
    // With "/" as AChar, 42 and 7 give "000042/007". The four blanks take the place of separator
    // and three digits, so texts with and without a guest number have the same length.
    if (AGuestNumber > 0)
        text += AChar + FormatGuestNumber(AGuestNumber);
    else if (AFullLength)
        text += QStringLiteral("    ");
    return text;
}

bool UnformatCompleteNumber(const QString& ACompleteNumber, int& AReferenceNumber, int& AGuestNumber)
{
    // -1 stands for a failed conversion, so a typed "-1" is refused as well. Trimming lets the
    // blanks that FormatCompleteNumber adds pass.
    auto toInt = [](const QString& text) {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        return ok ? value : -1;
    };
    // The separator is fixed here, so a text written with another AChar is not taken apart. Both
    // results are written even when the function returns false.
    const qsizetype slash = ACompleteNumber.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        AReferenceNumber = toInt(ACompleteNumber);
        AGuestNumber = 0;
    } else {
        AReferenceNumber = toInt(ACompleteNumber.left(slash));
        // At most four characters behind the slash are read. None at all is a failure, while a
        // text without a slash has guest number 0.
        AGuestNumber = toInt(ACompleteNumber.mid(slash + 1, 4));
    }
    return AReferenceNumber != -1 && AGuestNumber != -1;
}

QString Decimals(int ANumberOfDecimalsInPrices)
{
    if (ANumberOfDecimalsInPrices <= 0)
        return QString();
    return QLatin1Char('.') + QString(ANumberOfDecimalsInPrices, QLatin1Char('0'));
}

QString FormatPrice(int ANumberOfDecimalsInPrices, TCurrency AValue, const TFormatSettings& AFs)
{
    return FormatAmount(AValue, ANumberOfDecimalsInPrices, AFs.DecimalSeparator, AFs.ThousandSeparator);
}

QString FormatPriceSOAP(int ANumberOfDecimalsInPrices, TCurrency AValue)
{
    // Independent of the settings: a point for the decimals and, through the null QChar, no
    // grouping, so 1234.5 with two decimals is "1234.50".
    return FormatAmount(AValue, ANumberOfDecimalsInPrices, QLatin1Char('.'), QChar());
}

QString LeadingZeros(int ANumDigit, int AValue)
{
    QString digits = QString::number(AValue < 0 ? -static_cast<qint64>(AValue) : static_cast<qint64>(AValue));
    // Widths above 16 get no zeros.
    if (ANumDigit <= 16 && digits.size() < ANumDigit)
        digits = digits.rightJustified(ANumDigit, QLatin1Char('0'));
    const QString text = AValue < 0 ? QLatin1Char('-') + digits : digits;
    // A longer number loses its front: 12345 in three digits is "345".
    return text.size() > ANumDigit ? text.right(std::max(ANumDigit, 0)) : text;
}

QString LeadingZeros(int ANumDigit, const QString& AValue)
{
    // The text is padded with blanks and then all blanks become zeros, inner ones too: "1 2" in
    // five places is "00102". A text that is too long keeps its right end.
    QString text = AValue.rightJustified(std::max(ANumDigit, 0), QLatin1Char(' '));
    text.replace(QLatin1Char(' '), QLatin1Char('0'));
    return text.size() > ANumDigit ? text.right(std::max(ANumDigit, 0)) : text;
}

QString LeftPadStr(const QString& AStr, QChar AChar, int ALength)
{
    // Despite the padding on the left, a text that is too long keeps its left end: "abcdef" in
    // three places is "abc", while "7" with "0" is "007".
    if (AStr.size() < ALength)
        return AStr.rightJustified(ALength, AChar);
    return AStr.left(std::max(ALength, 0));
}

QString QXIntToStrNoZero(int AI)
{
    return AI == 0 ? QString() : QString::number(AI);
}

QString StrToStringGrid(const QString& AS)
{
    if (AS == QLatin1String("0"))
        return QString();
    if (AS == QLatin1String("-1"))
        return QStringLiteral("1");
    return AS;
}

QString Space(bool ACondition)
{
    return ACondition ? QStringLiteral(" ") : QString();
}

QString FormatFullName(const QString& AFormat, const QString& AFirstName, const QString& ALastName,
                       const QString& AMiddleName)
{
    QString pattern;
    // Lower-case placeholders work too. Other letters of the format are raised as well and appear
    // in upper case in the result.
    for (QChar c : AFormat)
        pattern += (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? QChar(c.unicode() - 32) : c;

    struct Part {
        qsizetype Pos;
        QString Name;
    };
    std::vector<Part> parts;
    for (QChar c : pattern) {
        // No more than three placeholders are filled; whatever follows the third is copied as
        // plain text at the end.
        if (parts.size() == 3)
            break;
        // Every occurrence of a letter stands at the letter's first position.
        if (c == QLatin1Char('F'))
            parts.push_back({pattern.indexOf(c), AFirstName});
        else if (c == QLatin1Char('L'))
            parts.push_back({pattern.indexOf(c), ALastName});
        else if (c == QLatin1Char('M'))
            parts.push_back({pattern.indexOf(c), AMiddleName});
    }

    QString result;
    if (!parts.empty()) {
        result = pattern.left(parts.front().Pos);
        for (size_t k = 0; k < parts.size(); ++k) {
            // An empty name goes together with the text before it: "L, F M" with Lee, Ann and no
            // middle name gives "Lee, Ann" without a trailing blank.
            if (parts[k].Name.isEmpty())
                continue;
            if (k > 0) {
                const qsizetype from = parts[k - 1].Pos + 1;
                // A repeated letter has its first position, so the gap can come out negative, and
                // QString::mid takes a length of -1 as "to the end". The lower bound makes such a
                // gap empty.
                result += pattern.mid(from, std::max<qsizetype>(parts[k].Pos - from, 0));
            }
            result += parts[k].Name;
        }
        // A format without placeholders is ignored altogether, and the names are joined in the
        // order first, middle, last.
        result += pattern.mid(parts.back().Pos + 1);
    } else if (!AFirstName.isEmpty() && !AMiddleName.isEmpty() && !ALastName.isEmpty()) {
        result = AFirstName + QLatin1Char(' ') + AMiddleName + QLatin1Char(' ') + ALastName;
    } else if (!AFirstName.isEmpty()) {
        // The middle name appears just when all three names are there. A blank left by a missing
        // last name goes with the final trim.
        result = AFirstName + QLatin1Char(' ') + ALastName;
    } else {
        result = ALastName;
    }
    return result.trimmed();
}

QString UpcaseFirstChar(const QString& AString)
{
    // Capitals of the input are lost first, so "McDONALD" and "mcdonald" come out alike.
    const QString s = AString.toLower();
    if (s.isEmpty())
        return QString();
    auto startsWord = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\'') || c == QLatin1Char('-');
    };
    QString result = s.left(1).toUpper();
    QString word = result;
    for (qsizetype i = 1; i < s.size(); ++i) {
        // Handled as a text and not as a QChar, since upper-casing can lengthen it: "ß" becomes
        // "SS".
        const QString c = s.mid(i, 1);
        if (startsWord(s[i - 1])) {
            result += c.toUpper();
            word = c.toUpper();
        } else if (word == QLatin1String("Mc")) {
            result += c.toUpper();
            word.clear();
        } else {
            result += c;
            word += c;
        }
    }
    return result;
}

QString VarToStrDef(const QVariant& AVariant, const QString& ADefaultValue)
{
    return AVariant.isNull() ? ADefaultValue : AVariant.toString();
}

QString Empty(const QString& AStr)
{
    const QString t = AStr.trimmed();
    // A text of blanks counts as empty and gives the translated placeholder; any other comes back
    // trimmed.
    return t.isEmpty() ? QCoreApplication::translate("TString", "(Empty)") : t;
}

QString ModalResultToText(int AValue)
{
    // The position in the array is the value less one, so the order of the names must not change.
    // Values outside 1 to 8 are written with their number, as in "mrNotDefined=9".
    static const char* const names[] = {"mrOK", "mrCancel", "mrAbort", "mrRetry", "mrIgnore", "mrYes", "mrNo", "mrAll"};
    if (AValue >= 1 && AValue <= 8)
        return QLatin1String(names[AValue - 1]);
    return QStringLiteral("mrNotDefined=") + QString::number(AValue);
}

} // namespace TString

} // namespace vendrix
