#include "core/StringFormat.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <vector>

namespace vendrix {

namespace {

// A part of a typed date; a part that is not a number counts as 0, which never
// makes a valid date.
int Num(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

QDate MakeDate(int year, int month, int day)
{
    return QDate::isValid(year, month, day) ? QDate(year, month, day) : QDate();
}

bool AllDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Two-digit years fall within the 50 years around today.
int ExpandYear(int year, int digits, const QDate& today)
{
    if (digits > 2)
        return year;
    const int window = today.year() - 50;
    year += window / 100 * 100;
    if (year < window)
        year += 100;
    return year;
}

QString TimeText(const QTime& time, QChar sep)
{
    return time.toString(QStringLiteral("hh") + sep + QStringLiteral("mm"));
}

// The completion of a time as a value; invalid when the text gives no time.
QTime QualifyTimeValue(QString text, const TFormatSettings& fs)
{
    const QChar sep = fs.TimeSeparator;
    text.replace(QLatin1Char(','), sep);
    text = text.trimmed();
    text.replace(QLatin1Char('.'), sep);
    text.replace(QLatin1Char(':'), sep);
    QTime time;
    switch (text.size()) {
    case 1:
    case 2: {
        const int hour = Num(text);
        return hour >= 0 && hour <= 23 ? QTime(hour, 0) : QTime();
    }
    case 3:
        return QualifyTimeValue(text.left(1) + sep + text.mid(1), fs);
    case 4:
        if (!text.contains(sep))
            text.insert(2, sep);
        if (TString::TryStrToTime(text, time, fs))
            return time;
        text.insert(2, sep);
        return QualifyTimeValue(text, fs);
    case 5:
    case 8:
        return TString::TryStrToTime(text, time, fs) ? time : QTime();
    case 6:
        return QualifyTimeValue(text.left(2) + sep + text.mid(2, 2) + sep + text.mid(4), fs);
    default:
        return QTime();
    }
}

QDate CompleteDate(const QDate& sys, const QString& text, const TFormatSettings& fs)
{
    switch (text.size()) {
    case 1:
    case 2: {
        const int day = Num(text);
        return day >= 1 && day <= 31 ? MakeDate(sys.year(), sys.month(), day) : QDate();
    }
    case 4: {
        const QString full = text.left(2) + fs.DateSeparator + text.mid(2) + fs.DateSeparator + QString::number(sys.year());
        QDate date;
        return TString::TryStrToDate(full, date, fs, sys) ? date : QDate();
    }
    case 6:
        return MakeDate(Num(QStringLiteral("20") + text.mid(4, 2)), Num(text.mid(2, 2)), Num(text.left(2)));
    case 8: {
        QDate date = MakeDate(Num(text.left(4)), Num(text.mid(4, 2)), Num(text.mid(6, 2)));
        if (!date.isValid())
            date = MakeDate(Num(text.mid(4, 4)), Num(text.mid(2, 2)), Num(text.left(2)));
        if (!date.isValid()) {
            // "05.12.24": day, month and a two-digit year with the date separator.
            TFormatSettings shortYear = fs;
            shortYear.ShortDateFormat = QStringLiteral("dd") + fs.DateSeparator + QStringLiteral("MM")
                                        + fs.DateSeparator + QStringLiteral("yy");
            if (!TString::TryStrToDate(text, date, shortYear, sys))
                date = QDate();
        }
        return date;
    }
    case 10: {
        const QDate date = MakeDate(Num(text.mid(6, 4)), Num(text.mid(3, 2)), Num(text.left(2)));
        return date.isValid() ? date : MakeDate(Num(text.left(4)), Num(text.mid(5, 2)), Num(text.mid(8, 2)));
    }
    default:
        return QDate();
    }
}

bool ParseAmount(const QString& text, QChar decimalSeparator, TCurrency& value)
{
    if (decimalSeparator != QLatin1Char('.') && text.contains(QLatin1Char('.')))
        return false;
    QString t = text;
    t.replace(decimalSeparator, QLatin1Char('.'));
    const auto parsed = TCurrency::FromString(t);
    if (!parsed)
        return false;
    value = *parsed;
    return true;
}

// The amount rounded to `decimals`, with the given separators; a null group
// separator writes no grouping.
QString FormatAmount(TCurrency value, int decimals, QChar decimalSeparator, QChar groupSeparator)
{
    const std::int64_t units = value.Round(decimals).Units();
    const bool negative = units < 0;
    const std::uint64_t abs = negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    const QString digits = QString::number(abs / TCurrency::Scale);
    QString whole;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0 && !groupSeparator.isNull())
            whole += groupSeparator;
        whole += digits[i];
    }
    QString text = negative ? QLatin1Char('-') + whole : whole;
    if (decimals > 0) {
        QString fraction = QString::number(abs % TCurrency::Scale).rightJustified(4, QLatin1Char('0'));
        fraction = decimals <= 4 ? fraction.left(decimals) : fraction.leftJustified(decimals, QLatin1Char('0'));
        text += decimalSeparator + fraction;
    }
    return text;
}

} // namespace

namespace TString {

bool TryStrToDate(const QString& text, QDate& date, const TFormatSettings& fs, const QDate& today)
{
    QStringList parts = text.trimmed().split(fs.DateSeparator);
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    for (QString& p : parts) {
        p = p.trimmed();
        if (!AllDigits(p) || p.size() > 4)
            return false;
    }
    // The order of day, month and year as the short date format writes them.
    const QString& f = fs.ShortDateFormat;
    std::array<std::pair<qsizetype, char>, 3> order = {{{f.indexOf(QLatin1Char('d')), 'd'},
                                                        {f.indexOf(QLatin1Char('M')), 'M'},
                                                        {f.indexOf(QLatin1Char('y')), 'y'}}};
    for (auto& o : order)
        if (o.first < 0)
            o.first = f.size();
    std::sort(order.begin(), order.end());
    QString sequence;
    for (const auto& o : order)
        sequence += QLatin1Char(o.second);

    int day = 0, month = 0, year = today.year(), yearDigits = 4;
    if (parts.size() == 2) {
        sequence.remove(QLatin1Char('y'));
        day = Num(parts[sequence.indexOf(QLatin1Char('d'))]);
        month = Num(parts[sequence.indexOf(QLatin1Char('M'))]);
    } else {
        if (parts[0].size() > 2)
            sequence = QStringLiteral("yMd");
        day = Num(parts[sequence.indexOf(QLatin1Char('d'))]);
        month = Num(parts[sequence.indexOf(QLatin1Char('M'))]);
        const QString& y = parts[sequence.indexOf(QLatin1Char('y'))];
        year = Num(y);
        yearDigits = static_cast<int>(y.size());
    }
    const QDate result = MakeDate(ExpandYear(year, yearDigits, today), month, day);
    if (!result.isValid())
        return false;
    date = result;
    return true;
}

bool TryStrToTime(const QString& text, QTime& time, const TFormatSettings& fs)
{
    QStringList parts = text.trimmed().split(fs.TimeSeparator);
    if (parts.isEmpty() || parts.size() > 3)
        return false;
    int values[3] = {0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        const QString p = parts[i].trimmed();
        if (!AllDigits(p) || p.size() > 2)
            return false;
        values[i] = p.toInt();
    }
    if (!QTime::isValid(values[0], values[1], values[2]))
        return false;
    time = QTime(values[0], values[1], values[2]);
    return true;
}

bool TryStrToDateTime(const QString& text, QDateTime& value, const TFormatSettings& fs, const QDate& today)
{
    const QString t = text.trimmed();
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    QDate date;
    QTime time(0, 0);
    if (TryStrToDate(blank < 0 ? t : t.left(blank), date, fs, today)
        && (blank < 0 || TryStrToTime(t.mid(blank + 1), time, fs))) {
        value = QDateTime(date, time);
        return true;
    }
    const QDateTime iso = QDateTime::fromString(t, Qt::ISODate);
    if (!iso.isValid())
        return false;
    value = iso;
    return true;
}

QDateTime ToDateTime(const QString& ADate, const TFormatSettings& fs, const QDate& today)
{
    if (ADate.trimmed().isEmpty())
        return QDateTime();
    QDateTime value;
    const QString completed = QualifyDateTime(ADate, fs, today);
    if (!completed.isEmpty() && TryStrToDateTime(completed, value, fs, today))
        return value;
    if (TryStrToDateTime(ADate, value, fs, today))
        return value;
    return QDateTime();
}

QString QualifyDateTime(const QString& ADateTime, const TFormatSettings& fs, const QDate& today)
{
    const QString t = ADateTime.trimmed();
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    const QString datePart = blank < 0 ? t : t.left(blank).trimmed();
    const QString timePart = blank < 0 ? QString() : t.mid(blank + 1).trimmed();
    return (QualifyDate(today, datePart, QString(), fs) + QLatin1Char(' ') + QualifyTime(timePart, fs)).trimmed();
}

QString QualifyDate(const QDate& ASystemDate, const QString& ADate, const QString& ResultFormat, const TFormatSettings& fs)
{
    const QString text = ADate.trimmed();
    QDate date;
    if (!TryStrToDate(text, date, fs, ASystemDate))
        date = CompleteDate(ASystemDate, text, fs);
    if (!date.isValid() || date == QDate(1899, 12, 30))
        return QString();
    return date.toString(ResultFormat.isEmpty() ? fs.ShortDateFormat : ResultFormat);
}

QString QualifyTime(const QString& ATime, const TFormatSettings& fs)
{
    const QTime time = QualifyTimeValue(ATime, fs);
    return time.isValid() ? TimeText(time, fs.TimeSeparator) : QString();
}

QTime ToTime(const QString& ADate, const TFormatSettings& fs)
{
    const QTime time = QualifyTimeValue(ADate, fs);
    return time.isValid() ? QTime(time.hour(), time.minute()) : QTime();
}

QString QualifyYear(const QString& AYear)
{
    bool ok = false;
    const int year = AYear.trimmed().toInt(&ok);
    if (!ok)
        return QString();
    if (year >= 1000 && year <= 9999)
        return QString::number(year);
    if (year >= 51 && year <= 99)
        return QString::number(1900 + year);
    if (year >= 1 && year <= 50)
        return QString::number(2000 + year);
    return QString();
}

QString Datetime2Str(const QDateTime& ADatetime, const TFormatSettings& fs)
{
    if (!ADatetime.isValid())
        return QString();
    QString text = ADatetime.date().toString(fs.ShortDateFormat);
    const QTime time = ADatetime.time();
    if (time != QTime(0, 0)) {
        const QChar sep = fs.TimeSeparator;
        text += QLatin1Char(' ')
                + time.toString(QStringLiteral("hh") + sep + QStringLiteral("mm") + sep + QStringLiteral("ss zzz"));
    }
    return text;
}

TCurrency ToCurrDef(const QString& AString, TCurrency ADefault, const TFormatSettings& fs)
{
    const QString t = AString.trimmed();
    if (t.isEmpty())
        return ADefault;
    QString kept;
    for (QChar c : t)
        if (c == QLatin1Char('-') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == fs.DecimalSeparator)
            kept += c;
    TCurrency value;
    if (ParseAmount(kept, fs.DecimalSeparator, value))
        return value;
    if (ParseAmount(kept, TFormatSettings::Danish().DecimalSeparator, value))
        return value;
    return ADefault;
}

TCurrency ToCurr(const QString& AString, const TFormatSettings& fs)
{
    return ToCurrDef(AString, TCurrency(), fs);
}

double ToFloatDef(const QString& AValue, double ADefault, const TFormatSettings& fs)
{
    QString t = AValue.trimmed();
    if (t.isEmpty() || (fs.DecimalSeparator != QLatin1Char('.') && t.contains(QLatin1Char('.'))))
        return ADefault;
    t.replace(fs.DecimalSeparator, QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    return ok ? value : ADefault;
}

void ExtractCurrencyNumberAndCurrencyCode(const QString& AStr, TCurrency& ACurrencyValue, QString& ACurrencyCode,
                                          const TFormatSettings& fs)
{
    const QString t = AStr.trimmed();
    if (t.isEmpty())
        return;
    ACurrencyValue = TCurrency();
    ACurrencyCode.clear();
    const QString numberChars = QStringLiteral(",-.0123456789");
    const QChar noBreakSpace(0x00A0);
    QString number;
    qsizetype i = 0;
    for (; i < t.size() && (numberChars.contains(t[i]) || t[i] == noBreakSpace); ++i)
        if (t[i] != noBreakSpace)
            number += t[i];
    ACurrencyCode = t.mid(i).trimmed().remove(QLatin1Char(' '));
    if (!number.trimmed().isEmpty())
        ACurrencyValue = ToCurr(number, fs);
}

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
    if (AGuestNumber > 0)
        text += AChar + FormatGuestNumber(AGuestNumber);
    else if (AFullLength)
        text += QStringLiteral("    ");
    return text;
}

bool UnformatCompleteNumber(const QString& ACompleteNumber, int& AReferenceNumber, int& AGuestNumber)
{
    auto toInt = [](const QString& text) {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        return ok ? value : -1;
    };
    const qsizetype slash = ACompleteNumber.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        AReferenceNumber = toInt(ACompleteNumber);
        AGuestNumber = 0;
    } else {
        AReferenceNumber = toInt(ACompleteNumber.left(slash));
        AGuestNumber = toInt(ACompleteNumber.mid(slash + 1, 4));
    }
    return AReferenceNumber != -1 && AGuestNumber != -1;
}

QString Decimals(int NumberOfDecimalsInPrices)
{
    if (NumberOfDecimalsInPrices <= 0)
        return QString();
    return QLatin1Char('.') + QString(NumberOfDecimalsInPrices, QLatin1Char('0'));
}

QString FormatPrice(int NumberOfDecimalsInPrices, TCurrency Value, const TFormatSettings& fs)
{
    return FormatAmount(Value, NumberOfDecimalsInPrices, fs.DecimalSeparator, fs.ThousandSeparator);
}

QString FormatPriceSOAP(int NumberOfDecimalsInPrices, TCurrency Value)
{
    return FormatAmount(Value, NumberOfDecimalsInPrices, QLatin1Char('.'), QChar());
}

QString LeadingZeros(int NumDigit, int Value)
{
    QString digits = QString::number(Value < 0 ? -static_cast<qint64>(Value) : static_cast<qint64>(Value));
    if (NumDigit <= 16 && digits.size() < NumDigit)
        digits = digits.rightJustified(NumDigit, QLatin1Char('0'));
    const QString text = Value < 0 ? QLatin1Char('-') + digits : digits;
    return text.size() > NumDigit ? text.right(std::max(NumDigit, 0)) : text;
}

QString LeadingZeros(int NumDigit, const QString& Value)
{
    QString text = Value.rightJustified(std::max(NumDigit, 0), QLatin1Char(' '));
    text.replace(QLatin1Char(' '), QLatin1Char('0'));
    return text.size() > NumDigit ? text.right(std::max(NumDigit, 0)) : text;
}

QString LeftPadStr(const QString& AStr, QChar AChar, int ALength)
{
    if (AStr.size() < ALength)
        return AStr.rightJustified(ALength, AChar);
    return AStr.left(std::max(ALength, 0));
}

QString QXIntToStrNoZero(int i)
{
    return i == 0 ? QString() : QString::number(i);
}

QString StrToStringGrid(const QString& S)
{
    if (S == QLatin1String("0"))
        return QString();
    if (S == QLatin1String("-1"))
        return QStringLiteral("1");
    return S;
}

QString Space(bool Condition)
{
    return Condition ? QStringLiteral(" ") : QString();
}

QString FormatFullName(const QString& AFormat, const QString& AFirstName, const QString& ALastName,
                       const QString& AMiddleName)
{
    QString pattern;
    for (QChar c : AFormat)
        pattern += (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? QChar(c.unicode() - 32) : c;

    struct Part {
        qsizetype Pos;
        QString Name;
    };
    std::vector<Part> parts;
    for (QChar c : pattern) {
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
            if (parts[k].Name.isEmpty())
                continue;
            if (k > 0) {
                const qsizetype from = parts[k - 1].Pos + 1;
                result += pattern.mid(from, std::max<qsizetype>(parts[k].Pos - from, 0));
            }
            result += parts[k].Name;
        }
        result += pattern.mid(parts.back().Pos + 1);
    } else if (!AFirstName.isEmpty() && !AMiddleName.isEmpty() && !ALastName.isEmpty()) {
        result = AFirstName + QLatin1Char(' ') + AMiddleName + QLatin1Char(' ') + ALastName;
    } else if (!AFirstName.isEmpty()) {
        result = AFirstName + QLatin1Char(' ') + ALastName;
    } else {
        result = ALastName;
    }
    return result.trimmed();
}

QString UpcaseFirstChar(const QString& AString)
{
    const QString s = AString.toLower();
    if (s.isEmpty())
        return QString();
    auto startsWord = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\'') || c == QLatin1Char('-');
    };
    QString result = s.left(1).toUpper();
    QString word = result;
    for (qsizetype i = 1; i < s.size(); ++i) {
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
    return t.isEmpty() ? QCoreApplication::translate("TString", "(Empty)") : t;
}

QString ModalResultToText(int LValue)
{
    static const char* const names[] = {"mrOK", "mrCancel", "mrAbort", "mrRetry", "mrIgnore", "mrYes", "mrNo", "mrAll"};
    if (LValue >= 1 && LValue <= 8)
        return QLatin1String(names[LValue - 1]);
    return QStringLiteral("mrNotDefined=") + QString::number(LValue);
}

} // namespace TString

} // namespace vendrix
