#include "devices/cards/TemplateParser.h"

#include <QHash>
#include <QRegularExpression>
#include <memory>
#include <mutex>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TTemplateParser");

// A template as it runs: the expression with its options, and the names of the
// tags it gives (index = group number; empty when it gives only the whole match).
struct TCompiledTemplate {
    QRegularExpression Expression;
    QString ParsedRegEx;
    bool WithHeader = false;
    QStringList Names;
    QString Error;
};

// The options of a flag text: letters of "imsxgr", each switched on, or off after
// a "-" (until a "+"); g off makes quantifiers non-greedy; r is not used.
QRegularExpression::PatternOptions OptionsOf(const QString& AFlags)
{
    QRegularExpression::PatternOptions options;
    bool on = true;
    bool greedy = true;
    for (const QChar c : AFlags) {
        const QChar letter = c.toLower();
        if (c == QLatin1Char('-'))
            on = false;
        else if (c == QLatin1Char('+'))
            on = true;
        else if (letter == QLatin1Char('i'))
            options.setFlag(QRegularExpression::CaseInsensitiveOption, on);
        else if (letter == QLatin1Char('m'))
            options.setFlag(QRegularExpression::MultilineOption, on);
        else if (letter == QLatin1Char('s'))
            options.setFlag(QRegularExpression::DotMatchesEverythingOption, on);
        else if (letter == QLatin1Char('x'))
            options.setFlag(QRegularExpression::ExtendedPatternSyntaxOption, on);
        else if (letter == QLatin1Char('g'))
            greedy = on;
    }
    options.setFlag(QRegularExpression::InvertedGreedinessOption, !greedy);
    return options;
}

bool HasFlagLetter(const QString& AFlags)
{
    for (const QChar c : AFlags)
        if (QStringLiteral("imsxgr").contains(c.toLower()))
            return true;
    return false;
}

// Whether the "(" at the position opens a capturing group: not escaped, not
// inside a bracket expression, not "(?".
bool OpensGroup(const QString& AText, qsizetype AAt, bool AInClass)
{
    if (AInClass)
        return false;
    qsizetype slashes = 0;
    for (qsizetype i = AAt - 1; i >= 0 && AText[i] == QLatin1Char('\\'); --i)
        ++slashes;
    if (slashes % 2 == 1)
        return false;
    return AAt + 1 >= AText.size() || AText[AAt + 1] != QLatin1Char('?');
}

// Takes the part names out of an expression with a header: "<<name>>" just before
// a group's "(" names it; every group gets a name (its number when unnamed).
QString StripNames(const QString& AExpression, QStringList& ANames)
{
    QString out;
    out.reserve(AExpression.size());
    QStringList names;
    bool inClass = false;
    for (qsizetype i = 0; i < AExpression.size(); ++i) {
        const QChar c = AExpression[i];
        if (c == QLatin1Char('\\') && i + 1 < AExpression.size()) {
            out += c;
            out += AExpression[++i];
            continue;
        }
        if (!inClass && c == QLatin1Char('<') && AExpression.mid(i, 2) == QStringLiteral("<<")) {
            const qsizetype close = AExpression.indexOf(QStringLiteral(">>"), i + 2);
            const QString name = close < 0 ? QString() : AExpression.mid(i + 2, close - i - 2);
            if (close > 0 && !name.contains(QLatin1Char('>')) && close + 2 < AExpression.size()
                && AExpression[close + 2] == QLatin1Char('(') && OpensGroup(AExpression, close + 2, false)) {
                names << name;
                out += QLatin1Char('(');
                i = close + 2;
                continue;
            }
        }
        if (c == QLatin1Char('[') && !inClass)
            inClass = true;
        else if (c == QLatin1Char(']') && inClass)
            inClass = false;
        else if (c == QLatin1Char('(') && OpensGroup(AExpression, i, inClass))
            names << QString::number(names.size() + 1);
        out += c;
    }
    if (!names.isEmpty()) {
        ANames << QString::fromLatin1(TTemplateParser::kFullMatch);
        for (qsizetype n = 0; n < names.size(); ++n)
            ANames << (names[n].isEmpty() ? QString::number(n + 1) : names[n]);
    }
    return out;
}

std::shared_ptr<const TCompiledTemplate> Compile(const QString& ATemplate)
{
    static const QRegularExpression header(QStringLiteral("^<<template(?: flags=([^>]*))?>>"),
                                           QRegularExpression::CaseInsensitiveOption);
    auto compiled = std::make_shared<TCompiledTemplate>();
    const QRegularExpressionMatch head = header.match(ATemplate);
    QRegularExpression::PatternOptions options;
    if (head.hasMatch()) {
        compiled->WithHeader = true;
        const QString flags = head.captured(1);
        options = OptionsOf(HasFlagLetter(flags) ? flags : QStringLiteral("ims-g-r"));
        compiled->ParsedRegEx = StripNames(ATemplate.mid(head.capturedLength()), compiled->Names);
    } else {
        options = OptionsOf(QStringLiteral("imsg-r"));
        compiled->ParsedRegEx = ATemplate;
    }
    compiled->Expression = QRegularExpression(compiled->ParsedRegEx, options);
    if (!compiled->Expression.isValid())
        compiled->Error = compiled->Expression.errorString();
    else
        compiled->Expression.optimize();
    return compiled;
}

// Each template text compiles once per process.
std::shared_ptr<const TCompiledTemplate> Compiled(const QString& ATemplate)
{
    static std::mutex guard;
    static QHash<QString, std::shared_ptr<const TCompiledTemplate>> compiled;
    const std::lock_guard lock(guard);
    auto found = compiled.constFind(ATemplate);
    if (found != compiled.constEnd())
        return *found;
    return *compiled.insert(ATemplate, Compile(ATemplate));
}

} // namespace

ETemplateError::ETemplateError(const QString& ATemplate, const QString& AReason)
    : EOrvantaException(
        kClass, QStringLiteral("Parse"),
        QStringLiteral("The card template \"%1\" is not a valid expression: %2").arg(ATemplate, AReason)),
      FTemplate(ATemplate)
{
}

int TTemplateParser::Parse(const QString& ASubject, const QString& ATemplate)
{
    FTemplate = ATemplate;
    return Parse(ASubject);
}

int TTemplateParser::Parse(const QString& ASubject)
{
    FTags.clear();
    const std::shared_ptr<const TCompiledTemplate> compiled = Compiled(FTemplate);
    FParsedRegEx = compiled->ParsedRegEx;
    if (!compiled->Error.isEmpty())
        throw ETemplateError(FTemplate, compiled->Error);
    if (compiled->WithHeader && compiled->Names.isEmpty())
        return 0;
    const QRegularExpressionMatch match = compiled->Expression.match(ASubject);
    if (!match.hasMatch())
        return 0;
    if (!compiled->WithHeader) {
        FTags.append({0, QString::fromLatin1(kFullMatch), match.captured(0)});
        return 1;
    }
    for (int i = 0; i < compiled->Names.size(); ++i)
        FTags.append({i, compiled->Names[i], match.captured(i)});
    return Count();
}

TTemplateTag TTemplateParser::GetTag(int AIndex) const
{
    return AIndex >= 0 && AIndex < FTags.size() ? FTags[AIndex] : TTemplateTag();
}

TTemplateTag TTemplateParser::GetTagByName(const QString& AName) const
{
    for (const TTemplateTag& tag : FTags)
        if (tag.Name.compare(AName, Qt::CaseInsensitive) == 0)
            return tag;
    return {};
}

QString TTemplateParser::ExtractFirstTrack(const QString& ACardString)
{
    QString s = ACardString;
    qsizetype p = 0; // 1-based; 0 when no track is found
    const auto firstEnd = [&] { return s.indexOf(QLatin1Char('?')) + 1; };
    bool found = false;
    if (s.contains(QLatin1Char('%'))) {
        p = firstEnd();
        if (p == 2)
            s.remove(0, 2);
        else
            found = true;
    } else if (s.startsWith(QLatin1Char('L'))) {
        p = s.size();
        found = true;
    }
    if (!found && s.contains(QLatin1Char(';'))) {
        p = firstEnd();
        if (p == 2)
            s.remove(0, 2);
        else
            found = true;
    }
    if (!found && s.contains(QLatin1Char('+'))) {
        p = firstEnd();
        if (p == 2)
            s.remove(0, 2);
    }
    return s.left(p);
}

QString TTemplateParser::NormalizeCardNumber(const QString& ACardNumber)
{
    qsizetype from = 0;
    while (from + 1 < ACardNumber.size() && (ACardNumber[from].unicode() < 33 || ACardNumber[from] == QLatin1Char('0')))
        ++from;
    QString digits;
    for (qsizetype i = from; i < ACardNumber.size(); ++i)
        if (ACardNumber[i] >= QLatin1Char('0') && ACardNumber[i] <= QLatin1Char('9'))
            digits += ACardNumber[i];
    return digits;
}

} // namespace vendrix
