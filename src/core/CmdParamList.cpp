/*
 * Keeps command line parameters as an ordered list of name and value pairs. Init fills it through
 * SetValues, so the same rules hold for parsed and for later set entries: names match without
 * regard to case and a repeated name keeps its place but takes the newer value.
 */
#include "core/CmdParamList.h"

#include <QCoreApplication>

namespace vendrix {

void TCmdParamList::Init()
{
    Init(QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList());
}

void TCmdParamList::Init(const QStringList& AArguments)
{
    FItems.clear();
    // Element 0 is the program's own name.
    for (qsizetype i = 1; i < AArguments.size(); ++i) {
        const QString& argument = AArguments[i];
        if (!argument.startsWith(QLatin1Char('/')) && !argument.startsWith(QLatin1Char('-')))
            continue;
        const QString text = argument.mid(1);
        // Only the first colon splits: "/path:a:b" gives the name "path" and the value "a:b".
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        // A colon right after the prefix belongs to the name ("/:x" names ":x").
        const QString name = colon > 0 ? text.left(colon) : text;
        const QString value = colon >= 0 ? text.mid(colon + 1) : QString();
        if (!name.isEmpty())
            SetValues(name, value);
    }
}

qsizetype TCmdParamList::IndexOfName(const QString& AName) const
{
    for (qsizetype i = 0; i < FItems.size(); ++i)
        if (FItems[i].first.compare(AName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TCmdParamList::Values(const QString& AName) const
{
    const qsizetype at = IndexOfName(AName);
    return at < 0 ? QString() : FItems[at].second;
}

// An empty value deletes the entry, so no entry is stored with one and an empty answer from Values
// means the name is absent.
void TCmdParamList::SetValues(const QString& AName, const QString& AValue)
{
    const qsizetype at = IndexOfName(AName);
    if (AValue.isEmpty()) {
        if (at >= 0)
            FItems.removeAt(at);
    } else if (at >= 0) {
        FItems[at].second = AValue;
    } else {
        FItems.append({AName, AValue});
    }
}

QString TCmdParamList::AsFileString() const
{
    QStringList arguments;
    for (const auto& [name, value] : FItems)
        arguments << QStringLiteral("\"/") + name + QLatin1Char(':') + value + QLatin1Char('"');
    return arguments.join(QLatin1Char(' '));
}

// Stricter than Init: it starts at element 0, accepts only the slash prefix and allows just
// letters, digits and underscores in a name.
QString TCmdParamList::FirstForeignArgument(const QStringList& AArguments)
{
    for (const QString& argument : AArguments) {
        const qsizetype colon = argument.indexOf(QLatin1Char(':'));
        // For "/lang:de" the colon is at 5, so 4 characters from position 1 give "lang".
        const QString name = argument.mid(1, colon < 0 ? -1 : colon - 1);
        bool named = argument.startsWith(QLatin1Char('/')) && !name.isEmpty();
        for (const QChar c : name)
            named = named && (c.isLetterOrNumber() || c == QLatin1Char('_'));
        if (!named)
            return argument.isEmpty() ? QStringLiteral("\"\"") : argument;
    }
    return QString();
}

} // namespace vendrix
