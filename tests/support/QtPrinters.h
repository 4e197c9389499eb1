/*
 * Prints strings in quotes, lists in braces and variants with their type name, so that an empty
 * string, an empty list and an invalid variant look different.
 */
#pragma once
// Readable failure messages for Qt values in GoogleTest assertions.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>

namespace vendrix {

inline void PrintTo(const QString& AS, std::ostream* AOs) { *AOs << '"' << AS.toStdString() << '"'; }
inline void PrintTo(const QStringList& AList, std::ostream* AOs)
{
    *AOs << "{";
    // The separator precedes all but the first item: {"a", "b"}.
    for (qsizetype i = 0; i < AList.size(); ++i)
        *AOs << (i ? ", " : "") << '"' << AList[i].toStdString() << '"';
    *AOs << "}";
}
inline void PrintTo(const QVariant& AV, std::ostream* AOs)
{
    *AOs << "QVariant(" << (AV.isValid() ? AV.typeName() : "invalid") << ", " << AV.toString().toStdString() << ")";
}

} // namespace vendrix
