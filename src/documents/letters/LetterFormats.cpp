/*
 * Translates date and time patterns between the stored notation and Qt's, picks the locale of a
 * language code, and corrects font declarations in RTF bytes. FormatVariables turns the locale's
 * own patterns into stored ones with FromQtPattern, and a stored pattern passes through
 * ToQtPattern again when FormatDateTime writes a value. The two notations differ mainly in
 * minutes, the 12-hour clock and quoting, so a pattern must be converted before it crosses over.
 * The functions share no state and work only on their arguments.
 */
#include "documents/letters/LetterFormats.h"

namespace vendrix {

namespace LetterFormats {

namespace {

// Case is ignored, so "Mmm" is one run of 3. AIndex must lie inside the text.
int RunLength(const QString& AText, int AIndex)
{
    const QChar c = AText.at(AIndex).toLower();
    int n = 1;
    while (AIndex + n < AText.size() && AText.at(AIndex + n).toLower() == c)
        ++n;
    return n;
}

// A literal for a Qt pattern.
QString QtLiteral(const QString& AText)
{
    // A quoted empty text would be '' in a Qt pattern, which Qt writes as an apostrophe.
    if (AText.isEmpty())
        return {};
    QString quoted = AText;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

bool IsPatternLetter(QChar AC)
{
    // Letters with a meaning in either notation. ToQtPattern still treats a lone a or t as text,
    // so that Qt does not read them as am/pm or time zone.
    const QChar c = AC.toLower();
    return c == u'd' || c == u'm' || c == u'n' || c == u'y' || c == u'h' || c == u's' || c == u'z' || c == u'a'
           || c == u't';
}

} // namespace

QLocale LocaleOfLanguage(const QString& ACode, const QLocale& AFallback)
{
    QString code = ACode.trimmed();
    if (code.isEmpty())
        return AFallback;
    // Plain "en" would otherwise give Qt's default for English, the American one with the month
    // first.
    if (code.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0)
        code = QStringLiteral("en-GB");
    const QLocale locale(code);
    // QLocale answers a code it does not know with the C locale, so that is the sign to fall back.
    if (locale.language() == QLocale::C)
        return AFallback;
    return locale;
}

QString ToQtPattern(const QString& AStoredPattern)
{
    const QString& p = AStoredPattern;
    // Looked up before the loop because the hour usually stands before the marker: "hh:nn am/pm"
    // needs h for its hours, "hh:nn" needs H.
    const bool twelveHours = p.contains(QLatin1String("am/pm"), Qt::CaseInsensitive)
                             || p.contains(QLatin1String("ampm"), Qt::CaseInsensitive)
                             || p.contains(QLatin1String("a/p"), Qt::CaseInsensitive);
    QString out;
    // Separators and quoted text gather here and are written as one quoted piece. Two pieces side
    // by side, such as '.'' ', would be read by Qt as a single text with an apostrophe in it.
    QString literal;
    // Decides what m means. Separators leave it set, so in "hh:mm dd.mm" the first mm follows the
    // hour and gives minutes, while dd clears it and the second mm gives the month.
    bool afterHour = false;
    auto flush = [&] {
        out += QtLiteral(literal);
        literal.clear();
    };
    int i = 0;
    while (i < p.size()) {
        const QChar c = p.at(i);
        const QChar lc = c.toLower();
        if (c == u'"' || c == u'\'') {
            const int end = p.indexOf(c, i + 1);
            // A quote that is never closed takes the rest of the pattern as text; i then passes
            // the end and the loop stops.
            const int stop = end < 0 ? int(p.size()) : end;
            literal += p.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        // Must come before the letter test below, which would take the a as text and the m as a
        // month.
        if (p.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0
            || p.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0
            || p.mid(i, 4).compare(QLatin1String("ampm"), Qt::CaseInsensitive) == 0) {
            flush();
            out += QLatin1String("AP");
            i += p.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0  ? 5
                 : p.mid(i, 4).compare(QLatin1String("ampm"), Qt::CaseInsensitive) == 0 ? 4
                                                                                        : 3;
            continue;
        }
        if (!IsPatternLetter(c) || lc == u'a' || lc == u't') {
            literal += c;
            ++i;
            continue;
        }
        flush();
        const int n = RunLength(p, i);
        if (lc == u'd') {
            out += QString(std::min(n, 4), QLatin1Char('d'));
            afterHour = false;
        } else if (lc == u'm') {
            out += afterHour ? QString(std::min(n, 2), QLatin1Char('m')) : QString(std::min(n, 4), QLatin1Char('M'));
            afterHour = false;
        } else if (lc == u'n') {
            out += QString(std::min(n, 2), QLatin1Char('m'));
        } else if (lc == u'y') {
            // A single y becomes yy, since Qt knows only yy and yyyy; three or more give yyyy.
            out += n <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
            afterHour = false;
        } else if (lc == u'h') {
            out += QString(std::min(n, 2), twelveHours ? QLatin1Char('h') : QLatin1Char('H'));
            afterHour = true;
        } else if (lc == u's') {
            out += QString(std::min(n, 2), QLatin1Char('s'));
            afterHour = false;
        } else if (lc == u'z') {
            out += n >= 3 ? QStringLiteral("zzz") : QStringLiteral("z");
        }
        i += n;
    }
    // Text at the end of the pattern has no letter after it to flush it.
    flush();
    return out;
}

QString FromQtPattern(const QString& AQtPattern)
{
    // Case matters on this side: Qt's m is minutes and M the month. Minutes become n; M can stay,
    // as ToQtPattern reads it as a month unless an hour precedes it.
    const QString& p = AQtPattern;
    QString out;
    int i = 0;
    while (i < p.size()) {
        const QChar c = p.at(i);
        if (c == u'\'') {
            QString text;
            ++i;
            while (i < p.size()) {
                if (p.at(i) == u'\'') {
                    // A doubled apostrophe inside quoted text stands for one apostrophe and does
                    // not end the text.
                    if (i + 1 < p.size() && p.at(i + 1) == u'\'') {
                        text += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += p.at(i++);
            }
            out += QLatin1Char('"') + text + QLatin1Char('"');
            continue;
        }
        int n = 1;
        while (i + n < p.size() && p.at(i + n) == c)
            ++n;
        if (c == u'm')
            out += QString(n, QLatin1Char('n'));
        else if (c == u'H' || c == u'h')
            out += QString(n, QLatin1Char('h'));
        else if ((c == u'A' || c == u'a') && i + 1 < p.size() && (p.at(i + 1) == u'P' || p.at(i + 1) == u'p')) {
            out += QLatin1String("ampm");
            // The run counted above covers only the A; the P belongs to the marker too.
            n = 2;
        } else if (c != u't') { // stored patterns have no time zone
            out += QString(n, c);
        }
        i += n;
    }
    // Dropping the time zone can leave a space behind: "HH:mm:ss t" becomes "hh:nn:ss " before the
    // trim.
    return out.trimmed();
}

QString FormatDateTime(const QLocale& ALocale, const QDateTime& AValue, const QString& AStoredPattern)
{
    return ALocale.toString(AValue, ToQtPattern(AStoredPattern));
}

std::vector<std::pair<QString, QString>> FormatVariables(const QLocale& ALocale)
{
    const QString longDate = FromQtPattern(ALocale.dateFormat(QLocale::LongFormat));
    const QString shortDate = FromQtPattern(ALocale.dateFormat(QLocale::ShortFormat));
    const QString longTime = FromQtPattern(ALocale.timeFormat(QLocale::LongFormat));
    const QString shortTime = FromQtPattern(ALocale.timeFormat(QLocale::ShortFormat));
    // "dd/MM/yyyy" becomes "dd/MM/yy"; a pattern that already has a two-digit year stays as it is.
    QString shortTwoDigitYear = shortDate;
    shortTwoDigitYear.replace(QLatin1String("yyyy"), QLatin1String("yy"));
    // Cut below to the local short pattern's length less 2: "dd.MM.yyyy" (10) keeps all 8
    // characters, "dd/MM/yy" (8) keeps 6, "M/d/yy". The lower limit of 0 matters because left()
    // returns the whole text for a negative count.
    const QString english = QStringLiteral("M/d/yyyy");
    return {
        {QStringLiteral("LongDateFormat"), longDate},
        {QStringLiteral("ShortDateFormatW"), shortDate},
        {QStringLiteral("LongTimeFormat"), longTime},
        {QStringLiteral("ShortTimeFormatW"), shortTime},
        {QStringLiteral("ShortDateFormat"), shortTwoDigitYear},
        {QStringLiteral("ShortDateNoSepFormat"), QStringLiteral("ddmmyy")},
        {QStringLiteral("ShortTimeFormat"), QStringLiteral("hh:nn")},
        {QStringLiteral("DayLongDateFormat"), QStringLiteral("dddd\" \"") + longDate},
        {QStringLiteral("DateLongMonthFormat"), QStringLiteral("dd. mmmm yyyy")},
        {QStringLiteral("ShortDotDateFormat"), QStringLiteral("dd.mm.yy")},
        {QStringLiteral("DateLongMonthNoYearFormat"), QStringLiteral("dd.mmmm")},
        {QStringLiteral("MediumDateFormat"), QStringLiteral("dd MMM yyyy")},
        {QStringLiteral("EnLongDateFormat"), QStringLiteral("MMMM dd, yyyy")},
        {QStringLiteral("EnShortDateFormat"), english.left(std::max<qsizetype>(0, shortDate.size() - 2))},
        {QStringLiteral("EnShortTimeFormat"), QStringLiteral("hh:nn")},
        {QStringLiteral("DayDateFormat"), QStringLiteral("dd")},
    };
}

bool RepairCyrillicFonts(QByteArray& ARtf)
{
    // Cheap test on the raw bytes, so that other documents are not converted at all.
    if (!ARtf.contains("\\rtf1\\") || !ARtf.contains(" Cyr;}"))
        return false;
    static const char* const kFonts[] = {"Cambria Math Cyr",    "Cambria Cyr", "Palatino Linotype Cyr",
                                         "Calibri Cyr",         "Arial Cyr",   "Courier New Cyr",
                                         "Times New Roman Cyr", "Tahoma Cyr",  "Garamond Cyr"};
    // Latin-1 maps each byte to one character and back, so everything outside the replaced
    // declarations keeps its bytes.
    QString text = QString::fromLatin1(ARtf);
    bool changed = false;
    for (const char* font : kFonts) {
        // The backslash after charset1 keeps longer numbers such as 161 from matching. A
        // declaration already in 204 does not match either, so a second run changes nothing and
        // returns false.
        const QString from = QStringLiteral("\\fcharset1\\fprq2 ") + QLatin1String(font);
        const QString to = QStringLiteral("\\fcharset204\\fprq2 ") + QLatin1String(font);
        if (text.contains(from, Qt::CaseInsensitive)) {
            text.replace(from, to, Qt::CaseInsensitive);
            changed = true;
        }
    }
    if (changed)
        ARtf = text.toLatin1();
    return changed;
}

} // namespace LetterFormats

} // namespace vendrix
