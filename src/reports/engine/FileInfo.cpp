/*
 * Turns a report into a file on disk or a mail. The output settings live in one process-wide
 * TFileInfo and, for the column spacing, in a variable beside it; a dialog's result comes in
 * through OnPrintDialogClose and the next Save2File uses it up. Save2File settles the name, lets
 * its extension pick the writer, and writes straight to the target or through a temporary file.
 * Email works from TEmailInfo instead and leaves TFileInfo alone. The settings must exist first:
 * TFileInfo for Save2File and Excel, TEmailInfo for Email.
 */
#include "reports/engine/FileInfo.h"

#include "core/Dialog.h"
#include "core/FileCL.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/SaveAtomically.h"
#include "reports/engine/EmailInfo.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportWriters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <memory>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReportBuilderComponent");
constexpr int kDefaultExcelColSpacing = 11000;
int excelColSpacing = kDefaultExcelColSpacing;

std::unique_ptr<TFileInfo>& Instance()
{
    static std::unique_ptr<TFileInfo> info;
    return info;
}

void NeedGlobal(bool AThere, const char* AMethod)
{
    if (!AThere)
        throw EOrvantaException(kClass, QLatin1String(AMethod), QStringLiteral("Needed global object not assigned!"));
}

bool IsExcelDevice(const QString& ADevice)
{
    // SetDeviceType turns only the exact spelling "ExcelFile" into "xls"; another casing such as
    // "EXCELFILE" is stored as given and still recognised here.
    const QString device = ADevice.toLower();
    return device == QLatin1String("excelfile") || device == QLatin1String("xls")
           || device == QLatin1String("xlsreport");
}

// A name of its own in the temporary folder with AExtension.
QString TemporaryFileName(const QString& AExtension)
{
    return QDir(TFileCL::TempPath())
        .filePath(QStringLiteral("vendrix-report-") + QUuid::createUuid().toString(QUuid::WithoutBraces) + AExtension);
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
    // A folder that does not exist leaves the earlier InitFileName in force; the settings below
    // are reset either way.
    if (QDir(AFileName).exists())
        InitFileName = AFileName;
    AllowPrintToFile = true;
    TextFileName.clear();
    SetDeviceType(QStringLiteral("XLSReport"));
    ShowPrintDialog = true;
}

QString TFileInfo::ExcelFileName() const
{
    // For other devices an unset name comes back empty, which tells Save2File to build one itself.
    if (!IsExcelDevice(FDeviceType) || !TextFileName.isEmpty())
        return TextFileName;
    const TEmailInfo* mail = EmailInfo();
    const QString subject = mail ? mail->Subject.trimmed() : QString();
    // With the subject "Arrivals 1/5" and the folder "D:/out" the result is "D:/out/Arrivals
    // 1_5.xlsx".
    const QString name = (subject.isEmpty() ? QStringLiteral("Report") : ValidFileName(subject))
                         + QStringLiteral(".xlsx");
    if (InitFileName.isEmpty())
        return name;
    const QString file = QDir(InitFileName).filePath(name);
    return QDir().mkpath(QFileInfo(file).absolutePath()) ? file : QStringLiteral("Report.xlsx");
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
    TFileInfo* info = FileInfo();
    NeedGlobal(info, "Save2File");
    // Name and spacing count for one export: a name left in place would make the next report
    // overwrite this file. DeviceType and InitFileName stay. Call it only after the writer has
    // been given its spacing.
    const auto reset = [info] {
        info->TextFileName.clear();
        excelColSpacing = kDefaultExcelColSpacing;
    };
    bool replaced = false;
    TReportFileKind kind = ReportFileKindOfDevice(info->DeviceType(), &replaced);
    QString file = info->ExcelFileName();
    // Reached by the other devices only, as an Excel device has been given a name above.
    if (file.isEmpty())
        file = QDir(info->InitFileName.isEmpty() ? QDir::tempPath() : info->InitFileName)
                   .filePath(AReport.DocumentName + ReportFileExtension(kind));
    // The file name's extension chooses the writer, so that a file is what its
    // name says; a name without one gets the device's, one the engine does not
    // write is refused.
    if (QFileInfo(file).suffix().isEmpty()) {
        file += ReportFileExtension(kind);
    } else if (const std::optional<TReportFileKind> named = ReportFileKindOfFile(file)) {
        // A name ending in .xlsx does not tell a sheet of the layout from plain rows, so the
        // device's rfkXlsxData is kept there; with "list.pdf" the same device gives a PDF.
        if (*named != rfkXlsx || kind != rfkXlsxData)
            kind = *named;
        // The name itself chose the kind, so the PDF notice below would be untrue.
        replaced = false;
    } else {
        const QString suffix = QFileInfo(file).suffix();
        reset();
        Log().Add(letWarning, kClass + QStringLiteral(".Save2File"),
                  QStringLiteral("Report files ending in \".%1\" are not written: %2").arg(suffix, file));
        TDialog::MessageDLGCenter(
            nullptr,
            QCoreApplication::translate("TReportBuilderComponent",
                                        "The report cannot be saved as %1: files ending in \".%2\" are not "
                                        "written.\r\nUse a name ending in .pdf, .htm, .xlsx, .csv or .xml.")
                .arg(QDir::toNativeSeparators(file), suffix),
            mtError, {mbOK});
        return {};
    }
    if (replaced)
        Log().Add(letInfo, kClass + QStringLiteral(".Save2File"),
                  QStringLiteral("Report files of the kind \"%1\" are not written; the report is written as PDF")
                      .arg(info->DeviceType()));
    // An Excel file is always XLSX.
    if (file.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive))
        file += QLatin1Char('x');
    file = QFileInfo(file).absoluteFilePath();
    if (info->ShowPrintDialog) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        // The file is saved whole or not at all (no empty file is left to test it).
        QString cause;
        try {
            WriteReportFile(AReport, kind, file, excelColSpacing);
        } catch (const EOrvantaException& e) {
            Log().Add(letError, kClass + QStringLiteral(".Save2File"), e.Message());
            cause = e.Message();
        }
        reset();
        if (!cause.isEmpty()) {
            TDialog::MessageDLGCenter(
                nullptr,
                QCoreApplication::translate("TReportBuilderComponent",
                                            "Error creating Report. The selected file is probably "
                                            "already open!\r\nPlease try again with a new file name.")
                    + QStringLiteral("\r\n") + cause,
                mtError, {mbOK});
            return {};
        }
        return file;
    }
    // Without a dialog the report is written beside the program's other temporary
    // files first, and copied to its place; nothing goes into the current folder.
    const QString temporary = TemporaryFileName(QStringLiteral(".") + QFileInfo(file).suffix());
    try {
        WriteReportFile(AReport, kind, temporary, excelColSpacing);
    } catch (...) {
        // Here a failed write reaches the caller as an exception, not as a message box; the
        // settings of this one export are cleared first.
        reset();
        throw;
    }
    reset();
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Copied whole, or the file that was there stays.
    QFile written(temporary);
    if (written.open(QIODevice::ReadOnly) && SaveAtomically(file, written.readAll())) {
        // Closed before removal, since Windows does not normally delete a file that is still open.
        // The temporary goes only once the copy has succeeded, so a failed copy still leaves a
        // complete report.
        written.close();
        QFile::remove(temporary);
        return file;
    }
    TDialog::MessageDLGCenter(
        nullptr,
        QCoreApplication::translate("TReportBuilderComponent", "The report could not be saved as %1.\r\nIt is in %2.")
            .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(temporary)),
        mtWarning, {mbOK});
    return temporary;
}

QString TReportBuilderComponent::Excel(TReport& AReport)
{
    TFileInfo* info = FileInfo();
    NeedGlobal(info, "Excel");
    // The device stays "XLSReport" for later exports. A TextFileName already set keeps its say:
    // "list.pdf" still gives a PDF.
    info->SetDeviceType(QStringLiteral("XLSReport"));
    return Save2File(AReport);
}

QString TReportBuilderComponent::ExcelData(TReport& AReport)
{
    // Works without TFileInfo: the name, device and spacing set for the next Save2File stay as
    // they are. Nothing here removes the file; that is left to the caller.
    const QString file = TemporaryFileName(QStringLiteral(".xlsx"));
    WriteReportFile(AReport, rfkXlsxData, file);
    return file;
}

bool TReportBuilderComponent::Email(TReport& AReport, int AUserIdNumber, int AHotelCustomerNumber)
{
    TEmailInfo* mail = EmailInfo();
    NeedGlobal(mail, "Email");
    // Cleared before the first return, so no earlier recipient stays even when Msg stops the mail.
    mail->To_.clear();
    if (!mail->Msg.isEmpty()) {
        TDialog::MessageDLGCenter(nullptr, mail->Msg, mtInformation, {mbOK});
        return false;
    }
    const QString subject = mail->Subject.trimmed();
    // The folder "D:/mail/", subject "Arrivals", user 17 and ".pdf" give "D:/mail/Arrivals17.pdf";
    // the number keeps users with the same subject apart.
    const QString file = mail->ReportFilePath + ValidFileName(subject.isEmpty() ? AReport.DocumentName : subject)
                         + QString::number(AUserIdNumber) + mail->ReportFileExt;
    const QString folder = QFileInfo(file).absolutePath();
    // Checked before SetFileName, which would make a missing folder; here a missing one ends the
    // mail.
    if (!QFileInfo(folder).isDir() || !QFileInfo(folder).isWritable()) {
        TDialog::MessageDLGCenter(
            nullptr,
            QCoreApplication::translate("TReportBuilderComponent",
                                        "Not able to email report. Directory does not exists or no access: ")
                + QDir::toNativeSeparators(folder),
            mtError, {mbOK});
        return false;
    }
    mail->SetFileName(file);
    TReportMail message;
    message.FromName = mail->FromName;
    message.FromAddress = mail->From;
    message.ToAddress = mail->To_;
    message.Subject = mail->Subject;
    message.Body = mail->Body;
    message.MailType = mltReport;
    message.LoginHotelCustomerNumber = AHotelCustomerNumber;
    message.ShowDialog = true;
    message.SaveFolder = 1;
    message.BodyFormat = bfPlainText;
    QString error;
    const bool sent = DeviceExportToMail(error, &AReport, mail->Format, file, message);
    if (!sent)
        Log().Add(letWarning, kClass + QStringLiteral(".Email"), error);
    QFile::remove(file);
    return sent;
}

void TReportBuilderComponent::OnPrintDialogClose(int AModalResult, const QString& ADeviceType, const QString& AFileName)
{
    // GetFileInfo rather than FileInfo, so a dialog may close before anything else has made the
    // settings. An empty device keeps the present one, but the file name is taken over even when
    // empty, whatever AModalResult says.
    TFileInfo& info = GetFileInfo();
    info.ModalResult = AModalResult;
    if (!ADeviceType.isEmpty())
        info.SetDeviceType(ADeviceType);
    info.TextFileName = AFileName;
}

void TReportBuilderComponent::SetExcelColSpacing(int AExcelColSpacing)
{
    // Kept outside TFileInfo, so it can be set before GetFileInfo and survives FreeFileInfo.
    // ExcelData passes no spacing and leaves this value alone.
    excelColSpacing = AExcelColSpacing;
}

int TReportBuilderComponent::ExcelColSpacing()
{
    return excelColSpacing;
}

} // namespace vendrix
