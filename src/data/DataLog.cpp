#include "data/DataLog.h"

#include "core/Log.h"

#include <QLoggingCategory>

namespace vendrix {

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

// The program's log takes the values as a value list, so that secret ones are masked.
void ToProgramLog(TLogEntryType type, const QString& source, const QString& text, const QString& names,
                  const QVariantList& values)
{
    TConstArray constArray;
    for (const QVariant& value : values)
        constArray.push_back(value);
    if (names.isEmpty() && values.isEmpty())
        Log().Add(type, source, text);
    else
        Log().Add(type, source, text, names, constArray, ppsBasic2);
}
} // namespace

void DataLogError(const QString& source, const QString& text, const QString& names, const QVariantList& values)
{
    if (GetGlobalLog())
        ToProgramLog(letError, source, text, names, values);
    else
        qCCritical(lcData).noquote() << Render(source, text, names, values);
}

void DataLogWarning(const QString& source, const QString& text)
{
    if (GetGlobalLog())
        ToProgramLog(letWarning, source, text, QString(), {});
    else
        qCWarning(lcData).noquote() << Render(source, text, QString(), {});
}

void DataLogInfo(const QString& source, const QString& text, const QString& names, const QVariantList& values)
{
    if (GetGlobalLog())
        ToProgramLog(letInfo, source, text, names, values);
    else
        qCInfo(lcData).noquote() << Render(source, text, names, values);
}

} // namespace vendrix
