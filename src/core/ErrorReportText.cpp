/*
 * Hides secret values in text bound for an error report and picks labelled values out of reports
 * already written. ParametersText walks the argument list and hands whatever is not a secret
 * option to MaskSecrets. On the reading side, Lines and PlainValue serve the plain form, while
 * HtmlTextLines prepares the list that HtmlValue searches; ShortMessage tells the two forms apart
 * with IsHtml. The functions keep no state between calls apart from constant patterns, and a value
 * that is not found comes back as an empty string.
 */
#include "core/ErrorReportText.h"

#include "core/Log.h"
#include "core/StringCompare.h"

#include <QRegularExpression>

namespace vendrix {

namespace {

// The start of a row of the HTML report: <TR ID = "ONE"><TD>.
const QString RowStart = QStringLiteral("<TR ID = \"ONE\"><TD>");

// An absolute path such as /tmp/a counts as an option too; ParametersText then sees the name
// "tmp/a" and, if that marks no secret, passes the argument on to MaskSecrets.
bool IsOption(const QString& AArg)
{
    return AArg.startsWith(QLatin1Char('/')) || AArg.startsWith(QLatin1Char('-'));
}

QString DecodeEntities(QString AText)
{
    static const QRegularExpression numeric(QStringLiteral("&#(x?)([0-9A-Fa-f]+);"));
    QString out;
    qsizetype last = 0;
    for (auto it = numeric.globalMatch(AText); it.hasNext();) {
        const auto m = it.next();
        bool ok = false;
        const uint code = m.captured(2).toUInt(&ok, m.captured(1).isEmpty() ? 10 : 16);
        out += QStringView(AText).mid(last, m.capturedStart() - last);
        // A number that cannot be read in its base, such as &#1F; without the x, or that is zero
        // stays in the text as written.
        out += ok && code > 0 ? QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1) : m.captured();
        last = m.capturedEnd();
    }
    out += QStringView(AText).mid(last);
    out.replace(QLatin1String("&nbsp;"), QLatin1String(" "), Qt::CaseInsensitive);
    out.replace(QLatin1String("&lt;"), QLatin1String("<"), Qt::CaseInsensitive);
    out.replace(QLatin1String("&gt;"), QLatin1String(">"), Qt::CaseInsensitive);
    out.replace(QLatin1String("&quot;"), QLatin1String("\""), Qt::CaseInsensitive);
    // The ampersand comes last among the named entities: &amp;lt; must end as the text &lt; and
    // would turn into a less-than sign if this line ran before the others.
    out.replace(QLatin1String("&amp;"), QLatin1String("&"), Qt::CaseInsensitive);
    return out;
}

} // namespace

namespace TErrorReportText {

// Scans for name, separator and value, copying the text between masked values unchanged; last
// marks the end of what has been copied, from the place where the next match may begin.
QString MaskSecrets(const QString& AText)
{
    // name, an optional closing quote of a quoted name, the separator, the value.
    static const QRegularExpression pair(
        QStringLiteral("([A-Za-z_][A-Za-z0-9_.\\-]*)([\"']?[ \\t]*[=:][ \\t]*)(\"[^\"\\r\\n]*\"|'[^'\\r\\n]*'|[^\\s;,&\"'<>]+)"));
    QString out;
    qsizetype last = 0;
    for (qsizetype from = 0;;) {
        const auto m = pair.match(AText, from);
        if (!m.hasMatch())
            break;
        // The value of a name that is no secret may itself be "name=value".
        if (!IsSecretValueName(m.captured(1))) {
            // Resumes right after the name, not after the value. In "a=b=c" the first match takes
            // "b=c" as the value of a; going on behind it would skip b, whose value may need the
            // mask.
            from = m.capturedEnd(1);
            continue;
        }
        from = m.capturedEnd(3);
        out += QStringView(AText).mid(last, m.capturedStart(3) - last);
        const QString value = m.captured(3);
        const bool quoted = value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\''));
        // A quoted value keeps its quotes around the mask, so the text stays readable as a quoted
        // pair.
        out += quoted ? value.front() + MaskText() + value.back() : MaskText();
        last = m.capturedEnd(3);
    }
    // A masked value has a name and a separator before it, so last is above zero once something
    // was masked; zero means the text is unchanged.
    if (last == 0)
        return AText;
    out += QStringView(AText).mid(last);
    return out;
}

// Remembers in maskNext that a secret option came without a separator, so that the following
// argument is treated as its value. If that argument is itself an option, it is handled as one and
// the flag is dropped.
QString ParametersText(const QStringList& AArguments)
{
    QString out;
    bool maskNext = false;
    for (const QString& arg : AArguments) {
        if (maskNext && !IsOption(arg)) {
            maskNext = false;
            out += MaskText() + QLatin1Char(' ');
            continue;
        }
        maskNext = false;
        if (IsOption(arg)) {
            const qsizetype nameStart = arg.startsWith(QLatin1String("--")) ? 2 : 1;
            qsizetype separator = -1;
            for (qsizetype i = nameStart; i < arg.size() && separator < 0; ++i)
                if (arg[i] == QLatin1Char(':') || arg[i] == QLatin1Char('='))
                    separator = i;
            const QString name = arg.mid(nameStart, separator < 0 ? -1 : separator - nameStart);
            if (IsSecretValueName(name)) {
                // The password option is written in one fixed form whatever its prefix or case:
                // "-password" followed by "abc" gives "/Password:xxxx xxxx ", the second mask
                // standing for the separate value.
                if (name.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0)
                    out += QStringLiteral("/Password:") + MaskText();
                else if (separator >= 0)
                    out += arg.left(separator + 1) + MaskText();
                else
                    out += arg;
                out += QLatin1Char(' ');
                maskNext = separator < 0;
                continue;
            }
        }
        out += MaskSecrets(arg) + QLatin1Char(' ');
    }
    return out;
}

QStringList Lines(const QString& AText)
{
    // CR LF stands first so that the pair counts as one break; matched singly, it would add an
    // empty line.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    return AText.split(breaks);
}

bool IsHtml(const QString& AText)
{
    return AText.contains(QLatin1String("<HTML>"));
}

QString PlainValue(const QStringList& ALines, const QString& ALabel)
{
    for (const QString& line : ALines) {
        if (!line.trimmed().contains(ALabel))
            continue;
        // Cutting at the first colon keeps later ones in the value: "Time : 12:30" gives "12:30".
        // The first line with the label decides, even if it has no colon and so gives an empty
        // text.
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        return colon < 0 ? QString() : line.mid(colon + 1).trimmed();
    }
    return {};
}

QStringList HtmlTextLines(const QString& AHtml)
{
    static const QRegularExpression breaks(
        QStringLiteral("<\\s*(br|/td|/th|/tr|/p|/div|/li|/h[1-6]|/title|/caption)\\s*/?\\s*>"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QString text = AHtml;
    text.replace(QLatin1String("\r"), QString());
    // Line breaks of the source mean nothing in HTML, so they become blanks before the closing
    // tags are turned into the real breaks.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(breaks, QStringLiteral("\n"));
    text.remove(tags);
    QStringList lines;
    // Entities are decoded after the tags are gone; otherwise an escaped less-than sign in a
    // message would look like the start of a tag and take text with it.
    for (const QString& line : DecodeEntities(text).split(QLatin1Char('\n'))) {
        const QString trimmed = line.simplified();
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    return lines;
}

QString HtmlValue(const QStringList& ATextLines, const QString& ALabel)
{
    for (qsizetype i = 0; i < ATextLines.size(); ++i) {
        QString line = ATextLines[i].trimmed();
        // Quotes are removed from the line but not from ALabel, so a label passed with double
        // quotes finds nothing.
        line.remove(QLatin1Char('"'));
        if (line.startsWith(ALabel, Qt::CaseInsensitive))
            return i + 1 < ATextLines.size() ? ATextLines[i + 1].trimmed() : QString();
    }
    return {};
}

QString ShortMessage(const QString& AText)
{
    const QStringList lines = Lines(AText);
    if (!IsHtml(AText)) {
        QStringList collected;
        qsizetype i = 0;
        while (i < lines.size() && !lines[i].trimmed().contains(QLatin1String("2.6 Message")))
            ++i;
        if (i == lines.size())
            return {};
        const qsizetype colon = lines[i].indexOf(QLatin1Char(':'));
        // This entry is added even when the value is empty, so the removeLast below has something
        // to remove. A message of A and B is collected as A, B and an empty line, and gives A and
        // B.
        collected << (colon < 0 ? QString() : lines[i].mid(colon + 1).trimmed());
        for (++i; i < lines.size() && lines[i].trimmed() != QLatin1String("User:"); ++i)
            collected << lines[i].trimmed();
        // The last line collected is the empty line before the "User:" heading.
        collected.removeLast();
        return collected.join(QLatin1Char('\n'));
    }
    const QString start = RowStart + QStringLiteral("2.6 Message       :</TD><TD>");
    const QString end = RowStart + QStringLiteral("2.7 ID            :</TD><TD>");
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (first < 0 && lines[i].startsWith(start, Qt::CaseInsensitive))
            first = i;
        else if (first >= 0 && lines[i].startsWith(end, Qt::CaseInsensitive)) {
            last = i;
            break;
        }
    }
    // Both rows are needed: without the 2.7 row after it, the end of the message is unknown and
    // nothing is returned.
    if (first < 0 || last < 0)
        return {};
    QStringList message;
    // A message may run over several lines. The first loses its whole label, a later one loses the
    // row start if it has one, and other lines are taken from their first character.
    for (qsizetype i = first; i < last; ++i)
        message << lines[i].mid(i == first ? start.size() : lines[i].startsWith(RowStart, Qt::CaseInsensitive)
                                                                  ? RowStart.size()
                                                                  : 0);
    QString text = message.join(QLatin1String("\r\n"));
    text.remove(QLatin1String("</TD></TR>"), Qt::CaseInsensitive);
    text.remove(QLatin1String("</TD><TD>"), Qt::CaseInsensitive);
    return TString::StripHTMLTags(text.trimmed());
}

QStringList HtmlLinesWithoutParameters(const QString& AText)
{
    QStringList lines = Lines(AText);
    // Compared without regard to case, so the row is dropped however its tags are written.
    const QString parameters = RowStart + QStringLiteral("1.4 Parameters");
    lines.removeIf([&](const QString& line) { return line.startsWith(parameters, Qt::CaseInsensitive); });
    return lines;
}

} // namespace TErrorReportText

} // namespace vendrix
