#include "data/SqlParams.h"

#include <QRegularExpression>

bool SqlUsesParam(const QString& sql, const QString& name)
{
    const QRegularExpression re(QLatin1Char(':') + QRegularExpression::escape(name)
                                + QStringLiteral("(?![A-Za-z0-9_])"));
    return sql.contains(re);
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
