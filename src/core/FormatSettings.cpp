#include "core/FormatSettings.h"

namespace vendrix {

namespace {

QChar FirstSeparator(const QString& APattern, QChar AFallback)
{
    for (QChar c : APattern)
        if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\''))
            return c;
    return AFallback;
}

} // namespace

const TFormatSettings& TFormatSettings::Current()
{
    static const TFormatSettings settings = FromLocale(QLocale::system());
    return settings;
}

TFormatSettings TFormatSettings::FromLocale(const QLocale& ALocale)
{
    TFormatSettings s;
    const QString decimal = ALocale.decimalPoint();
    const QString group = ALocale.groupSeparator();
    s.DecimalSeparator = decimal.isEmpty() ? QLatin1Char('.') : decimal[0];
    s.ThousandSeparator = group.isEmpty() ? QLatin1Char(',') : group[0];

    // Entry completion needs a numeric date of day, month and year; a locale whose
    // short form spells the month out (the C locale's "d MMM yyyy") gets ISO order.
    const QString date = ALocale.dateFormat(QLocale::ShortFormat);
    if (date.contains(QLatin1String("MMM")) || FirstSeparator(date, QChar()).isNull()) {
        s.DateSeparator = QLatin1Char('-');
        s.ShortDateFormat = QStringLiteral("yyyy-MM-dd");
    } else {
        s.DateSeparator = FirstSeparator(date, QLatin1Char('-'));
        s.ShortDateFormat = date;
    }
    s.TimeSeparator = FirstSeparator(ALocale.timeFormat(QLocale::ShortFormat), QLatin1Char(':'));
    s.ShortTimeFormat = QStringLiteral("hh") + s.TimeSeparator + QStringLiteral("mm");
    s.LongTimeFormat = s.ShortTimeFormat + s.TimeSeparator + QStringLiteral("ss");
    return s;
}

TFormatSettings TFormatSettings::Danish()
{
    TFormatSettings s;
    s.DecimalSeparator = QLatin1Char(',');
    s.ThousandSeparator = QLatin1Char('.');
    s.DateSeparator = QLatin1Char('-');
    s.ShortDateFormat = QStringLiteral("dd-MM-yyyy");
    s.TimeSeparator = QLatin1Char(':');
    return s;
}

TFormatSettings TFormatSettings::Invariant()
{
    TFormatSettings s;
    s.ThousandSeparator = QChar();
    return s;
}

} // namespace vendrix
