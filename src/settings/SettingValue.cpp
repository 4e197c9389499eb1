/*
 * Converts setting texts to typed values and back, whatever the workstation's locale. The readers
 * trim the text and return nullopt for what they cannot read; the date readers return a filled
 * optional holding an invalid date for "no date", so a caller has to tell the two apart. The
 * writers give one fixed form per kind.
 */
#include "settings/SettingValue.h"

#include <QLocale>
#include <QRegularExpression>

namespace vendrix {

namespace {

// An empty AHour means no time of day and gives midnight; empty seconds count as 0. A day the
// calendar lacks, such as 30 February, or an hour of 24 gives nullopt instead of rolling over.
std::optional<QDateTime> Compose(int AYear, int AMonth, int ADay, const QString& AHour, const QString& AMinute,
                                 const QString& ASecond)
{
    const QDate date(AYear, AMonth, ADay);
    if (!date.isValid())
        return std::nullopt;
    if (AHour.isEmpty())
        return QDateTime(date, QTime(0, 0));
    const QTime time(AHour.toInt(), AMinute.toInt(), ASecond.isEmpty() ? 0 : ASecond.toInt());
    if (!time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

} // namespace

namespace TSettingValue {

std::optional<bool> ToBool(const QString& AText)
{
    const QString text = AText.trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    // Read as 64 bits, so a number too large for an int still counts as true. An empty text fails
    // here and gives nullopt, not false.
    const qlonglong value = text.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value != 0;
}

std::optional<int> ToInt(const QString& AText)
{
    bool ok = false;
    const int value = AText.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<double> ToFloat(const QString& AText)
{
    // The pattern allows one separator at most, so "1.234,50" is refused before the comma is
    // replaced; "25,00" passes and is read as 25.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    QString text = AText.trimmed();
    if (!number.match(text).hasMatch())
        return std::nullopt;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<QTime> ToTime(const QString& AText)
{
    static const QRegularExpression time(QStringLiteral("^(\\d{1,2})[:.](\\d{2})(?:[:.](\\d{2}))?$"));
    const auto m = time.match(AText.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    // The pattern lets "24:00" through; QTime finds it invalid.
    const QTime value(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
    if (!value.isValid())
        return std::nullopt;
    return value;
}

std::optional<QDateTime> ToDateTime(const QString& AText)
{
    // Fractions of a second are matched but not captured, so "08:00:00.250" reads as 08:00:00.
    static const QString timePart = QStringLiteral("(?:[ T](\\d{1,2})[:.](\\d{2})(?:[:.](\\d{2})(?:\\.\\d{1,3})?)?)?$");
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})") + timePart);
    static const QRegularExpression dayFirst(QStringLiteral("^(\\d{1,2})[-./](\\d{1,2})[-./](\\d{4})") + timePart);
    static const QRegularExpression compact(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    const QString text = AText.trimmed();
    if (text.isEmpty() || text == QLatin1String("0"))
        return QDateTime();
    if (const auto m = iso.match(text); m.hasMatch())
        return Compose(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4),
                       m.captured(5), m.captured(6));
    // The groups are passed in reverse, as the year comes last: "12/31/2024" asks for month 31 and
    // is refused.
    if (const auto m = dayFirst.match(text); m.hasMatch())
        return Compose(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt(), m.captured(4),
                       m.captured(5), m.captured(6));
    if (const auto m = compact.match(text); m.hasMatch())
        return Compose(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), QString(), QString(),
                       QString());
    return std::nullopt;
}

std::optional<QDate> ToDateYYYYMMDD(const QString& AText)
{
    const QString text = AText.trimmed();
    if (text.isEmpty() || text == QLatin1String("0"))
        return QDate();
    // The compact form, the one FromDateYYYYMMDD writes, is tried first.
    QDate date = QDate::fromString(text, QStringLiteral("yyyyMMdd"));
    if (!date.isValid())
        date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString FromBool(bool AValue)
{
    return AValue ? QStringLiteral("1") : QStringLiteral("0");
}

QString FromInt(qint64 AValue)
{
    return QString::number(AValue);
}

QString FromFloat(double AValue)
{
    // The shortest digits that read back as the same number: 25.0 becomes "25".
    return QLocale::c().toString(AValue, 'f', QLocale::FloatingPointShortest);
}

QString FromTime(const QTime& AValue)
{
    // Seconds are dropped: 08:15:30 is stored as "08:15".
    return AValue.toString(QStringLiteral("HH:mm"));
}

QString FromDateTime(const QDateTime& AValue)
{
    return AValue.isValid() ? AValue.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

QString FromDateYYYYMMDD(const QDate& AValue)
{
    return AValue.isValid() ? AValue.toString(QStringLiteral("yyyyMMdd")) : QString();
}

} // namespace TSettingValue

} // namespace vendrix
