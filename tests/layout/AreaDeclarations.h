#pragma once
// What an area's CMakeLists.txt declares beside USES in its vendrix_area() call:
// "READS <owner area> <Table>... [<owner area> <Table>...]" and, in the same shape,
// "CALLS <area> <procedure>...". The layout tests that check reads and calls and the
// one that writes the areas' READMEs read the declarations through this one parser,
// so the two can never disagree on what a line says.

#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The names declared against each area after AKeyword ("READS" or "CALLS") in the
// first vendrix_area() or vendrix_program() call of ACMakeText, in the order written;
// a word that is one of AKnownAreas starts the list of that area, any other word
// adds to the list of the area before it (a name before any area is filed under "").
// The keyword may appear more than once; its lists add up.
inline QMap<QString, QStringList> DeclaredDependencies(const QString& ACMakeText, const QString& AKeyword,
                                                       const QStringList& AKnownAreas)
{
    static const QStringList keywords{QStringLiteral("USES"),   QStringLiteral("UI_USES"), QStringLiteral("DEPS"),
                                      QStringLiteral("UI_DEPS"), QStringLiteral("SOURCES"), QStringLiteral("READS"),
                                      QStringLiteral("CALLS"),  QStringLiteral("COMPOSES_UI"), QStringLiteral("UI"),
                                      QStringLiteral("ALSO_COMPILES")};
    static const QRegularExpression comment(QStringLiteral("#[^\\n]*"));
    static const QRegularExpression call(QStringLiteral(R"(\bvendrix_(?:area|program)\s*\(([^)]*)\))"));
    QString text = ACMakeText;
    text.remove(comment);
    const QRegularExpressionMatch found = call.match(text);
    QMap<QString, QStringList> declared;
    if (!found.hasMatch())
        return declared;
    const QStringList words = found.captured(1).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool inside = false;
    QString area;
    for (const QString& word : words) {
        if (keywords.contains(word)) {
            inside = word == AKeyword;
            area.clear();
        } else if (inside && AKnownAreas.contains(word)) {
            area = word;
            declared[area];
        } else if (inside) {
            declared[area] << word;
        }
    }
    return declared;
}
