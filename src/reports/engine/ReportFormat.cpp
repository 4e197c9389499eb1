#include "reports/engine/ReportFormat.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace vendrix {

namespace {

QString FormatSection(const QString& ASection, double AValue, const TFormatSettings& ASettings)
{
    qsizetype first = 0;
    while (first < ASection.size() && ASection[first] != u'0' && ASection[first] != u'#')
        ++first;
    if (first == ASection.size())
        return ASection;
    qsizetype last = first;
    for (qsizetype i = first; i < ASection.size(); ++i)
        if (ASection[i] == u'0' || ASection[i] == u'#' || ASection[i] == u',' || ASection[i] == u'.')
            last = i;
    const QString prefix = ASection.left(first);
    const QString suffix = ASection.mid(last + 1);
    const QString body = ASection.mid(first, last - first + 1);
    const qsizetype point = body.indexOf(u'.');
    const QString integerPart = point < 0 ? body : body.left(point);
    const QString fractionPart = point < 0 ? QString() : body.mid(point + 1);
    const bool grouping = integerPart.contains(u',');
    const int minInteger = int(integerPart.count(u'0'));
    const int minDecimals = int(fractionPart.count(u'0'));
    const int maxDecimals = minDecimals + int(fractionPart.count(u'#'));

    QString digits = QString::number(std::fabs(AValue), 'f', maxDecimals);
    QString whole = digits, fraction;
    if (const qsizetype dot = digits.indexOf(u'.'); dot >= 0) {
        whole = digits.left(dot);
        fraction = digits.mid(dot + 1);
    }
    while (fraction.size() > minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    if (whole == QLatin1String("0") && minInteger == 0)
        whole.clear();
    while (whole.size() < minInteger)
        whole.prepend(u'0');
    if (grouping) {
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, ASettings.ThousandSeparator);
    }
    QString text = prefix + whole;
    if (!fraction.isEmpty())
        text += ASettings.DecimalSeparator + fraction;
    return text + suffix;
}

} // namespace

bool IsReportNumber(const QVariant& AValue, bool ABooleans)
{
    switch (AValue.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
        return true;
    case QMetaType::Bool:
        return ABooleans;
    default:
        return false;
    }
}

QString FormatReportNumber(const QString& AFormat, double AValue, const TFormatSettings& ASettings)
{
    const QStringList sections = AFormat.split(u';');
    if (AValue == 0 && sections.size() >= 3 && !sections[2].isEmpty())
        return FormatSection(sections[2], 0, ASettings);
    if (AValue < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return FormatSection(sections[1], AValue, ASettings);
    // A negative value that its rounding makes zero shows without its sign.
    QString text = FormatSection(sections[0], AValue, ASettings);
    const bool roundsToZero = std::none_of(text.cbegin(), text.cend(),
                                           [](QChar AC) { return AC >= u'1' && AC <= u'9'; });
    if (AValue < 0 && !roundsToZero)
        text.prepend(u'-');
    return text;
}

QString FormatReportDate(const QString& AFormat, const QDateTime& AValue)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDate date = AValue.date();
    const QTime time = AValue.time();
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < AFormat.size();) {
        const QChar c = AFormat[i].toLower();
        qsizetype run = 1;
        while (i + run < AFormat.size() && AFormat[i + run].toLower() == c)
            ++run;
        auto pad = [](int AValue, qsizetype AWidth) { return QString::number(AValue).rightJustified(AWidth, u'0'); };
        if (c == u'd') {
            out += run >= 4   ? english.dayName(date.dayOfWeek())
                   : run == 3 ? english.dayName(date.dayOfWeek(), QLocale::ShortFormat)
                              : pad(date.day(), run);
        } else if (c == u'm' && afterHour) {
            out += pad(time.minute(), run);
            afterHour = false;
        } else if (c == u'm') {
            out += run >= 4   ? english.monthName(date.month())
                   : run == 3 ? english.monthName(date.month(), QLocale::ShortFormat)
                              : pad(date.month(), run);
        } else if (c == u'y') {
            out += run <= 2 ? pad(date.year() % 100, 2) : pad(date.year(), 4);
        } else if (c == u'h') {
            out += pad(time.hour(), run);
            afterHour = true;
        } else if (c == u'n') {
            out += pad(time.minute(), run);
        } else if (c == u's') {
            out += pad(time.second(), run);
        } else {
            out += AFormat.mid(i, run);
        }
        i += run;
    }
    return out;
}

QString FormatReportValue(const QVariant& AValue, const QString& AFormat, bool ABlankWhenZero,
                          const TFormatSettings& ASettings)
{
    if (!AValue.isValid() || AValue.isNull())
        return {};
    if (AValue.typeId() == QMetaType::QDate || AValue.typeId() == QMetaType::QDateTime) {
        const QDateTime stamp = AValue.typeId() == QMetaType::QDate ? AValue.toDate().startOfDay()
                                                                    : AValue.toDateTime();
        if (AFormat.isEmpty())
            return QLocale::c().toString(stamp.date(), ASettings.ShortDateFormat);
        return FormatReportDate(AFormat, stamp);
    }
    if (AValue.typeId() == QMetaType::QString && !AFormat.isEmpty() && !AFormat.contains(u'0')
        && !AFormat.contains(u'#')) {
        // A date or time a database gives as ISO text takes the date formats too.
        const QString text = AValue.toString().trimmed();
        QDateTime stamp = QDateTime::fromString(QString(text).replace(u' ', u'T'), Qt::ISODateWithMs);
        if (!stamp.isValid())
            stamp = QDateTime(QDate::fromString(text, Qt::ISODate), QTime(0, 0));
        if (stamp.isValid())
            return FormatReportDate(AFormat, stamp);
    }
    double value = 0;
    if (!IsReportNumber(AValue)) {
        // A number a database gives as exact text (PostgreSQL's numeric) takes the
        // number formats too.
        bool number = false;
        if (AValue.typeId() == QMetaType::QString && !AFormat.isEmpty())
            value = AValue.toString().trimmed().toDouble(&number);
        if (!number)
            return AValue.toString();
    } else {
        value = AValue.toDouble();
    }
    if (ABlankWhenZero && value == 0)
        return {};
    if (AFormat.isEmpty()) {
        QString text = QString::number(value, 'g', 15);
        return text.replace(u'.', ASettings.DecimalSeparator);
    }
    return FormatReportNumber(AFormat, value, ASettings);
}

} // namespace vendrix
