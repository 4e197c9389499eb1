#include "data/DataLog.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcData, "vendrix.data")

QString Render(const QString& source, const QString& text, const QString& names, const QVariantList& values)
{
    QString line = source + QStringLiteral(": ") + text;
    const QStringList list = names.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (int i = 0; i < list.size(); ++i)
        line += QStringLiteral(" %1=%2").arg(list[i], i < values.size() ? values[i].toString() : QString());
    return line;
}
} // namespace

void DataLogError(const QString& source, const QString& text, const QString& names, const QVariantList& values)
{
    qCCritical(lcData).noquote() << Render(source, text, names, values);
}

void DataLogWarning(const QString& source, const QString& text)
{
    qCWarning(lcData).noquote() << Render(source, text, QString(), {});
}
