#include "reports/engine/ReportTemplates.h"

#include "core/OrvantaException.h"
#include "documents/TemplateFX.h"
#include "reports/engine/Report.h"

#include <QDir>
#include <QFile>

namespace vendrix {

namespace {

const QString kFolder = QStringLiteral(":/reports/layouts/");

} // namespace

bool BuiltInReportLayout(const QString& AName, TReportLayout& ALayout)
{
    for (const QString& name : BuiltInReportLayoutNames()) {
        if (name.compare(AName, Qt::CaseInsensitive) != 0)
            continue;
        QFile file(kFolder + name + QStringLiteral(".json"));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        ALayout = TReportLayout::FromJsonText(file.readAll());
        return true;
    }
    return false;
}

QStringList BuiltInReportLayoutNames()
{
    QStringList names;
    for (const QString& file : QDir(kFolder).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        names << file.chopped(5);
    return names;
}

TReportLayout LoadReportLayout(const QString& AName)
{
    QByteArray blob;
    if (TTemplateFX::SharedVendrix().LoadBlob(AName, blob) && TReportLayout::IsLayoutBlob(blob))
        return TReportLayout::FromBlob(blob);
    TReportLayout layout;
    if (BuiltInReportLayout(AName, layout))
        return layout;
    throw EOrvantaException(QStringLiteral("TReport"), QStringLiteral("SetTemplateName"),
                            QStringLiteral("No report layout is named \"%1\".").arg(AName));
}

void TReport::SetTemplateName(const QString& AName)
{
    if (AName.compare(FTemplateName, Qt::CaseInsensitive) == 0 && !FTemplateName.isEmpty())
        return;
    const bool showPrintDialog = ShowPrintDialog;
    SetLayout(LoadReportLayout(AName));
    FTemplateName = AName;
    ShowPrintDialog = showPrintDialog;
}

} // namespace vendrix
