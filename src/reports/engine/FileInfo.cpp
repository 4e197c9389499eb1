#include "reports/engine/FileInfo.h"

#include "core/Dialog.h"
#include "core/OrvantaException.h"
#include "reports/engine/Report.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace vendrix {

namespace {

std::unique_ptr<TFileInfo>& Instance()
{
    static std::unique_ptr<TFileInfo> info;
    return info;
}

} // namespace

void TFileInfo::SetDeviceType(const QString& AValue)
{
    if (AValue == QLatin1String("PDFFile"))
        FDeviceType = QStringLiteral("pdf");
    else if (AValue == QLatin1String("ExcelFile"))
        FDeviceType = QStringLiteral("xls");
    else
        FDeviceType = AValue;
}

void TFileInfo::Init(const QString& AFileName)
{
    if (QDir(AFileName).exists())
        InitFileName = AFileName;
    AllowPrintToFile = true;
    TextFileName.clear();
    SetDeviceType(QStringLiteral("XLSReport"));
    ShowPrintDialog = true;
}

TFileInfo* FileInfo()
{
    return Instance().get();
}

TFileInfo& GetFileInfo()
{
    if (!Instance())
        Instance() = std::make_unique<TFileInfo>();
    return *Instance();
}

void FreeFileInfo()
{
    Instance().reset();
}

QString TReportBuilderComponent::Save2File(TReport& AReport)
{
    const QString kClass = QStringLiteral("TReportBuilderComponent");
    TFileInfo* info = FileInfo();
    if (!info)
        throw EOrvantaException(kClass, QStringLiteral("Save2File"),
                                QStringLiteral("Needed global object not assigned!"));
    const QString device = info->DeviceType().toLower();
    if (device != QLatin1String("pdf") && device != QLatin1String("pdffile"))
        throw EOrvantaException(
            kClass, QStringLiteral("Save2File"),
            QStringLiteral("Report files of the kind \"%1\" are not written.").arg(info->DeviceType()));
    QString file = info->TextFileName;
    if (file.isEmpty())
        file = QDir(info->InitFileName.isEmpty() ? QDir::tempPath() : info->InitFileName)
                   .filePath(AReport.DocumentName + QStringLiteral(".pdf"));
    QDir().mkpath(QFileInfo(file).absolutePath());
    info->TextFileName.clear();
    if (QFile target(file); !target.open(QIODevice::WriteOnly)) {
        TDialog::MessageDLGCenter(
            nullptr,
            QCoreApplication::translate("TReportBuilderComponent",
                                        "Error creating Report. The selected file is probably "
                                        "already open!\r\nPlease try again with a new file name."),
            mtError, {mbOK});
        return {};
    }
    AReport.SaveToPdf(file);
    return file;
}

} // namespace vendrix
