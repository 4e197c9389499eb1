/*
 * Sends each entry of the data layer to one of two places, chosen anew at every call: through
 * ToProgramLog once GetGlobalLog gives a log, otherwise to Qt as a line that Render composes.
 * Names arrive as one string parted by semicolons and pair with the values by position.
 */
#include "data/DataLog.h"

#include "core/Log.h"

#include <QLoggingCategory>

namespace vendrix {

namespace {
Q_LOGGING_CATEGORY(lcData, "vendrix.data")

QString Render(const QString& ASource, const QString& AText, const QString& ANames, const QVariantList& AValues)
{
    QString line = ASource + QStringLiteral(": ") + AText;
    const QStringList list = ANames.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // With the names "A;B" and the single value 1 the line ends in " A=1 B=": a name without a
    // value stays, empty, while a value without a name is left out.
    for (int i = 0; i < list.size(); ++i)
        line += QStringLiteral(" %1=%2").arg(list[i], i < AValues.size() ? AValues[i].toString() : QString());
    return line;
}

// The program's log takes the values as a value list, so that secret ones are masked.
void ToProgramLog(TLogEntryType AType, const QString& ASource, const QString& AText, const QString& ANames,
                  const QVariantList& AValues)
{
    TConstArray constArray;
    for (const QVariant& value : AValues)
        constArray.push_back(value);
    if (ANames.isEmpty() && AValues.isEmpty())
        Log().Add(AType, ASource, AText);
    else
        Log().Add(AType, ASource, AText, ANames, constArray, ppsBasic2);
}
} // namespace

void DataLogError(const QString& ASource, const QString& AText, const QString& ANames, const QVariantList& AValues)
{
    // Without noquote Qt would put the rendered line in quotes and escape its special characters.
    if (GetGlobalLog())
        ToProgramLog(letError, ASource, AText, ANames, AValues);
    else
        qCCritical(lcData).noquote() << Render(ASource, AText, ANames, AValues);
}

void DataLogWarning(const QString& ASource, const QString& AText)
{
    if (GetGlobalLog())
        ToProgramLog(letWarning, ASource, AText, QString(), {});
    else
        qCWarning(lcData).noquote() << Render(ASource, AText, QString(), {});
}

void DataLogInfo(const QString& ASource, const QString& AText, const QString& ANames, const QVariantList& AValues)
{
    if (GetGlobalLog())
        ToProgramLog(letInfo, ASource, AText, ANames, AValues);
    else
        qCInfo(lcData).noquote() << Render(ASource, AText, ANames, AValues);
}

} // namespace vendrix
