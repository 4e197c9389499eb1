#include "data/SqlParams.h"

bool SqlUsesParam(const QString& sql, const QString& name)
{
    // A plain scan: compiling a pattern for every parameter of every statement
    // cost more than running many of the statements.
    const QString marker = QLatin1Char(':') + name;
    for (qsizetype at = sql.indexOf(marker); at >= 0; at = sql.indexOf(marker, at + 1)) {
        const qsizetype next = at + marker.size();
        if (next >= sql.size())
            return true;
        const QChar c = sql.at(next);
        const bool identifier = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                                || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_');
        if (!identifier)
            return true;
    }
    return false;
}

int TSqlParams::IndexOf(const QString& name) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

void TSqlParams::Set(const QString& name, const QVariant& value)
{
    const int index = IndexOf(name);
    if (index >= 0)
        FItems[static_cast<size_t>(index)].second = value;
    else
        FItems.emplace_back(name, value);
}

QVariant TSqlParams::Value(const QString& name) const
{
    const int index = IndexOf(name);
    return index >= 0 ? FItems[static_cast<size_t>(index)].second : QVariant();
}

void TSqlParams::Remove(const QString& name)
{
    const int index = IndexOf(name);
    if (index >= 0)
        FItems.erase(FItems.begin() + index);
}
