/*
 * Turns report values into text by display formats and translates the same formats into a sheet's
 * number and date formats. FormatReportValue sorts a value by its kind and hands it to
 * FormatReportDate or FormatReportNumber, with ReportDateValue and ReportNumberValue reading typed
 * values as well as database text. Number sections go through ParseSection on both the report and
 * the sheet side, so a change there alters both outputs. Date formats are scanned separately in
 * FormatReportDate and SheetDateFormat, which split them into the same runs and have to be kept in
 * step.
 */
#include "reports/engine/ReportFormat.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace vendrix {

namespace {

// One section of a number format: the text before and after its digits, and what
// the digits ask for.
struct TNumberSection {
    // Stays false for a section of text only; the counts below are then 0 and the section is shown
    // as it stands.
    bool HasDigits = false;
    QString Prefix, Suffix;
    bool Grouping = false;
    // MaxDecimals counts both 0 and # after the point, so it is at least MinDecimals: "0.0##"
    // gives 1 and 3.
    int MinInteger = 0, MinDecimals = 0, MaxDecimals = 0;
};

// The digits start at the first 0 or # and end at the last 0, #, comma or point. "kr #,##0.00"
// gives the prefix "kr ", grouping, one required integer digit and two decimals.
TNumberSection ParseSection(const QString& ASection)
{
    TNumberSection section;
    qsizetype first = 0;
    while (first < ASection.size() && ASection[first] != u'0' && ASection[first] != u'#')
        ++first;
    if (first == ASection.size()) {
        section.Prefix = ASection;
        return section;
    }
    qsizetype last = first;
    for (qsizetype i = first; i < ASection.size(); ++i)
        if (ASection[i] == u'0' || ASection[i] == u'#' || ASection[i] == u',' || ASection[i] == u'.')
            last = i;
    section.HasDigits = true;
    section.Prefix = ASection.left(first);
    section.Suffix = ASection.mid(last + 1);
    const QString body = ASection.mid(first, last - first + 1);
    const qsizetype point = body.indexOf(u'.');
    const QString integerPart = point < 0 ? body : body.left(point);
    const QString fractionPart = point < 0 ? QString() : body.mid(point + 1);
    section.Grouping = integerPart.contains(u',');
    section.MinInteger = int(integerPart.count(u'0'));
    section.MinDecimals = int(fractionPart.count(u'0'));
    section.MaxDecimals = section.MinDecimals + int(fractionPart.count(u'#'));
    return section;
}

// Formats the size of AValue; the sign is left to the caller. Under "#,##0.0#" 1234.5 is written
// as 1234.50, loses the zero that only a # asked for, and is grouped to 1,234.5 when the
// separators are comma and point.
QString FormatSection(const QString& AFormat, double AValue, const TFormatSettings& ASettings)
{
    const TNumberSection section = ParseSection(AFormat);
    if (!section.HasDigits)
        return AFormat;
    const QString& prefix = section.Prefix;
    const QString& suffix = section.Suffix;
    const bool grouping = section.Grouping;
    const int minInteger = section.MinInteger;
    const int minDecimals = section.MinDecimals;
    const int maxDecimals = section.MaxDecimals;

    // Rounding happens here, and QString::number writes a point under every locale, which the
    // split below relies on.
    QString digits = QString::number(std::fabs(AValue), 'f', maxDecimals);
    QString whole = digits, fraction;
    if (const qsizetype dot = digits.indexOf(u'.'); dot >= 0) {
        whole = digits.left(dot);
        fraction = digits.mid(dot + 1);
    }
    while (fraction.size() > minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    // The zero before the point goes when no 0 asks for it: 0.5 under "#.##" starts with the
    // separator, and 0 leaves just the prefix and suffix.
    if (whole == QLatin1String("0") && minInteger == 0)
        whole.clear();
    while (whole.size() < minInteger)
        whole.prepend(u'0');
    if (grouping) {
        // Working from the right keeps the positions still to come valid: 1234567 gets its
        // separators at 4 and then at 1. The padding zeros must already be there to be grouped
        // too.
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, ASettings.ThousandSeparator);
    }
    QString text = prefix + whole;
    if (!fraction.isEmpty())
        text += ASettings.DecimalSeparator + fraction;
    return text + suffix;
}

} // namespace

// Goes by the stored type alone, so numeric text is no number here; ReportNumberValue reads that.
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

// The section is chosen by the unrounded value: 0.001 under "0.00;;-" prints 0.00 from the first
// section, not the zero section's text.
QString FormatReportNumber(const QString& AFormat, double AValue, const TFormatSettings& ASettings)
{
    const QStringList sections = AFormat.split(u';');
    if (AValue == 0 && sections.size() >= 3 && !sections[2].isEmpty())
        return FormatSection(sections[2], 0, ASettings);
    // No minus is added to a negative section, which has to mark the sign itself: -5 under
    // "0.00;(0.00)" gives (5.00).
    if (AValue < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return FormatSection(sections[1], AValue, ASettings);
    // A negative value that its rounding makes zero shows without its sign.
    QString text = FormatSection(sections[0], AValue, ASettings);
    // -0.004 under "0.00" leaves no digit from 1 to 9, so it prints 0.00. An added minus stands
    // before the prefix: -5 under "kr 0" gives -kr 5.
    const bool roundsToZero = std::none_of(text.cbegin(), text.cend(),
                                           [](QChar AC) { return AC >= u'1' && AC <= u'9'; });
    if (AValue < 0 && !roundsToZero)
        text.prepend(u'-');
    return text;
}

QString FormatReportDate(const QString& AFormat, const QDateTime& AValue, const TFormatSettings& ASettings)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDate date = AValue.date();
    const QTime time = AValue.time();
    QString out;
    // Set by an h run and cleared by the m run that uses it: in "hh:mm dd.mm" the first mm is the
    // minutes, the second the month.
    bool afterHour = false;
    for (qsizetype i = 0; i < AFormat.size();) {
        const QChar c = AFormat[i].toLower();
        qsizetype run = 1;
        while (i + run < AFormat.size() && AFormat[i + run].toLower() == c)
            ++run;
        // Widens to the run's length but never cuts: day 5 is 05 under dd, and day 12 stays 12
        // under d.
        auto pad = [](int AValue, qsizetype AWidth) { return QString::number(AValue).rightJustified(AWidth, u'0'); };
        // Has to be tested before the general d branch, which would take five letters for a full
        // day name.
        if (c == u'd' && run == 5) {
            out += QLocale::c().toString(date, ASettings.ShortDateFormat);
        } else if (c == u'd') {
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
            // Copied from AFormat rather than from c, so other letters keep their case.
            out += AFormat.mid(i, run);
        }
        i += run;
    }
    return out;
}

// Text is read in the C locale: "1234.50" is a number, "1.234,50" is not. ANumber counts only when
// the result is true.
bool ReportNumberValue(const QVariant& AValue, double& ANumber)
{
    if (IsReportNumber(AValue)) {
        ANumber = AValue.toDouble();
        return true;
    }
    bool number = false;
    if (AValue.typeId() == QMetaType::QString)
        ANumber = AValue.toString().trimmed().toDouble(&number);
    return number;
}

// AStamp may be overwritten even when reading fails, so it counts only when the result is true. A
// plain date becomes the start of its day.
bool ReportDateValue(const QVariant& AValue, QDateTime& AStamp)
{
    if (AValue.typeId() == QMetaType::QDate || AValue.typeId() == QMetaType::QDateTime) {
        AStamp = AValue.typeId() == QMetaType::QDate ? AValue.toDate().startOfDay() : AValue.toDateTime();
        return AStamp.isValid();
    }
    if (AValue.typeId() != QMetaType::QString)
        return false;
    const QString text = AValue.toString().trimmed();
    // A blank between date and time is turned into the T of the ISO form; what still fails is
    // tried as a date alone, at midnight.
    AStamp = QDateTime::fromString(QString(text).replace(u' ', u'T'), Qt::ISODateWithMs);
    if (!AStamp.isValid())
        AStamp = QDateTime(QDate::fromString(text, Qt::ISODate), QTime(0, 0));
    return AStamp.isValid();
}

QString FormatReportValue(const QVariant& AValue, const QString& AFormat, bool ABlankWhenZero,
                          const TFormatSettings& ASettings)
{
    if (!AValue.isValid() || AValue.isNull())
        return {};
    QDateTime stamp;
    if (AValue.typeId() == QMetaType::QDate || AValue.typeId() == QMetaType::QDateTime) {
        ReportDateValue(AValue, stamp);
        if (AFormat.isEmpty())
            return QLocale::c().toString(stamp.date(), ASettings.ShortDateFormat);
        return FormatReportDate(AFormat, stamp, ASettings);
    }
    // A date or time a database gives as ISO text takes the date formats too.
    if (AValue.typeId() == QMetaType::QString && !AFormat.isEmpty() && !AFormat.contains(u'0')
        && !AFormat.contains(u'#') && ReportDateValue(AValue, stamp))
        return FormatReportDate(AFormat, stamp, ASettings);
    // A number a database gives as exact text takes the number formats too.
    double value = 0;
    // Without a format only typed numbers go on: the text "1.50" is returned unchanged, and
    // ABlankWhenZero does not touch the text "0". Booleans and text that is no number end here
    // too.
    if ((!IsReportNumber(AValue) && AFormat.isEmpty()) || !ReportNumberValue(AValue, value))
        return AValue.toString();
    // Compares the unrounded value, so 0.001 under "0.00" still prints 0.00.
    if (ABlankWhenZero && value == 0)
        return {};
    if (AFormat.isEmpty()) {
        // Fifteen significant digits hide the binary remainder of a double: 0.1 + 0.2 shows as
        // 0.3.
        QString text = QString::number(value, 'g', 15);
        return text.replace(u'.', ASettings.DecimalSeparator);
    }
    return FormatReportNumber(AFormat, value, ASettings);
}

namespace {

// Text a sheet's format shows as it stands: in quotes unless it is signs, brackets
// and blanks only.
QString SheetLiteral(const QString& AText)
{
    if (AText.isEmpty())
        return {};
    static const QString plain = QStringLiteral("-+() ");
    if (std::all_of(AText.cbegin(), AText.cend(), [](QChar AC) { return plain.contains(AC); }))
        return AText;
    // Quotes inside the text are dropped, as one of them would end the quoted part early.
    return QLatin1Char('"') + QString(AText).remove(u'"') + QLatin1Char('"');
}

QString SheetNumberSection(const QString& AFormat)
{
    const TNumberSection section = ParseSection(AFormat);
    if (!section.HasDigits)
        return SheetLiteral(AFormat);
    // Digits from the right: the required ones 0, the others #, one group mark.
    QString whole;
    // "###,##0.00" requires one integer digit and groups, so four places are written: 0, #, #,
    // then the comma and a #, giving "#,##0". At least one place is written, so "#" stays "#".
    for (int place = 1; place <= std::max(section.MinInteger, section.Grouping ? 4 : 1); ++place) {
        if (section.Grouping && place == 4)
            whole.prepend(u',');
        whole.prepend(place <= section.MinInteger ? u'0' : u'#');
    }
    const QString fraction = QString(section.MinDecimals, u'0')
                             + QString(section.MaxDecimals - section.MinDecimals, u'#');
    return SheetLiteral(section.Prefix) + whole + (fraction.isEmpty() ? QString() : u'.' + fraction)
           + SheetLiteral(section.Suffix);
}

// A Qt date pattern ("dd.MM.yyyy") as a sheet's date format.
QString SheetDateOfPattern(const QString& APattern)
{
    QString out;
    for (qsizetype i = 0; i < APattern.size(); ++i) {
        const QChar c = APattern[i];
        // Two quotes in a row stand for an apostrophe; a quote that is never closed takes the rest
        // of the pattern as text.
        if (c == u'\'') {
            const qsizetype end = APattern.indexOf(u'\'', i + 1);
            const QString text = APattern.mid(i + 1, end < 0 ? -1 : end - i - 1);
            out += text.isEmpty() ? QStringLiteral("'") : SheetLiteral(text);
            i = end < 0 ? APattern.size() : end;
        } else if (QStringLiteral("dMyhHms").contains(c)) {
            out += c.toLower();
        } else {
            out += c.isLetter() ? SheetLiteral(QString(c)) : QString(c);
        }
    }
    return out;
}

} // namespace

// "0.00;;-" becomes "0.00;-0.00;-", and "0.00;;" shrinks to "0.00". At least one section is kept,
// so first() has something to return even for an empty format.
QString SheetNumberFormat(const QString& AFormat)
{
    QStringList sections = AFormat.split(u';');
    // An empty section stands for the first one, as the report prints it: a
    // negative number with its sign.
    while (sections.size() > 1 && sections.last().isEmpty())
        sections.removeLast();
    QStringList out;
    for (qsizetype i = 0; i < sections.size(); ++i)
        out << SheetNumberSection(!sections[i].isEmpty() ? sections[i]
                                  : i == 1               ? u'-' + sections.first()
                                                         : sections.first());
    return out.join(u';');
}

// Runs longer than a sheet's codes are cut to four letters for days and months and two for times,
// matching the names and numbers FormatReportDate prints.
QString SheetDateFormat(const QString& AFormat, const TFormatSettings& ASettings)
{
    const QString format = AFormat.isEmpty() ? QStringLiteral("ddddd") : AFormat;
    QString out;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i].toLower();
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run].toLower() == c)
            ++run;
        if (c == u'd' && run == 5)
            out += SheetDateOfPattern(ASettings.ShortDateFormat);
        else if (c == u'd' || c == u'm')
            out += QString(std::min<qsizetype>(run, 4), c);
        else if (c == u'y')
            out += run <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
        else if (c == u'h' || c == u's')
            out += QString(std::min<qsizetype>(run, 2), c);
        else if (c == u'n')
            out += QString(std::min<qsizetype>(run, 2), u'm');
        else
            out += c.isLetter() || c == u'"' ? SheetLiteral(format.mid(i, run)) : format.mid(i, run);
        i += run;
    }
    return out;
}

} // namespace vendrix
