/*
 * Both parsers leave the digit test to Whole: NumberList after cutting the text at commas and
 * hyphens, OneNumber on the text as it stands. An empty optional means refused, and callers must
 * keep it apart from an accepted blank field, which gives an empty string or 0.
 */
#include "reports/ReportNumberFilter.h"

#include <QCoreApplication>
#include <QStringList>

namespace vendrix {

namespace ReportNumberFilter {

namespace {

std::optional<qint64> Whole(const QString& APiece)
{
    const QString piece = APiece.trimmed();
    // Nine digits at most keep the value within int, so the cast in OneNumber loses nothing.
    if (piece.isEmpty() || piece.size() > 9)
        return std::nullopt;
    for (const QChar c : piece)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return piece.toLongLong();
}

} // namespace

std::optional<QString> NumberList(const QString& AText)
{
    if (AText.trimmed().isEmpty())
        return QString();
    QStringList numbers;
    for (const QString& piece : AText.split(QLatin1Char(','))) {
        const QStringList ends = piece.split(QLatin1Char('-'));
        if (ends.size() > 2)
            return std::nullopt;
        // A piece without a hyphen has one end, which is both first and last: "7" runs from 7 to
        // 7. "5-" has a blank end and is refused.
        const std::optional<qint64> from = Whole(ends.first());
        const std::optional<qint64> to = Whole(ends.last());
        // The difference is one less than the count: 1-10000 passes, 1-10001 does not.
        if (!from || !to || *to < *from || *to - *from >= kLongestRange)
            return std::nullopt;
        for (qint64 number = *from; number <= *to; ++number)
            numbers << QString::number(number);
    }
    return numbers.join(QLatin1Char(','));
}

std::optional<int> OneNumber(const QString& AText)
{
    if (AText.trimmed().isEmpty())
        return 0;
    const std::optional<qint64> number = Whole(AText);
    return number ? std::optional<int>(int(*number)) : std::nullopt;
}

QString RefusalText(const QString& ACaption, bool AOneNumber)
{
    return (AOneNumber ? QCoreApplication::translate("TReportNumberFilter",
                                                     "\"%1\" takes one whole number. Correct it or clear the field.")
                       : QCoreApplication::translate(
                           "TReportNumberFilter",
                           "\"%1\" is not a valid list of numbers (n, n, n-m). Correct it or clear the field."))
        .arg(ACaption);
}

} // namespace ReportNumberFilter

} // namespace vendrix
