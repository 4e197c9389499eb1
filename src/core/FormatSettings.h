#pragma once
// The separators and date/time patterns that user-facing conversions read and write.
// The process settings come from the workstation's locale once and never change
// afterwards, so no conversion depends on what another one did before it; a caller
// that needs other settings (a test, the Danish fall-back of amount input) passes
// its own copy. Patterns are Qt patterns ("dd-MM-yyyy", "hh:mm"). Files and
// protocols never use these: they write the invariant forms.

#include <QChar>
#include <QLocale>
#include <QString>

namespace vendrix {

struct TFormatSettings {
    QChar DateSeparator = QLatin1Char('-');
    QChar TimeSeparator = QLatin1Char(':');
    QChar DecimalSeparator = QLatin1Char('.');
    QChar ThousandSeparator = QLatin1Char(',');
    QString ShortDateFormat = QStringLiteral("yyyy-MM-dd");
    QString LongTimeFormat = QStringLiteral("hh:mm:ss");
    QString ShortTimeFormat = QStringLiteral("hh:mm");

    // The workstation's settings, read from its locale on first use.
    static const TFormatSettings& Current();
    static TFormatSettings FromLocale(const QLocale& ALocale);
    // Decimal comma, thousands point, "dd-MM-yyyy": the fall-back for amounts typed
    // the Danish way.
    static TFormatSettings Danish();
    // "." decimals, no grouping, ISO date: what files and protocols carry.
    static TFormatSettings Invariant();
};

} // namespace vendrix
