/*
 * Exports a report to a file and sends it as mail, either through the suite's mail program or by
 * SMTP. DeviceExportToMail writes the file and passes the mail to SendReportMail, which picks the
 * route by a setting. The hand-off, the signature, the mail log and the sender are replaceable
 * service points, filled through the TReportMailHooks setters and read at the moment of use.
 * Failures travel back as false with a text in AErrorMsg, and exceptions of type Exception from
 * exporting or sending are turned into that form.
 */
#include "reports/engine/ReportMail.h"

#include "core/FileCL.h"
#include "core/Folders.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/ServicePoint.h"
#include "core/StringTokens.h"
#include "core/net/Emailer.h"
#include "diagnostics/DiagnosticsConfig.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportWriters.h"
#include "settings/HotelSetupTX.h"
#include "settings/MailServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vendrix {

namespace {

const QString ClassName = QStringLiteral("TReportMail");

// Gives OpenOrvantaEmail the one-parameter form that THandOff asks for.
bool OpenMailProgram(const TOrvantaMailCommunicationParams& AParams)
{
    return TModuleComCL::OpenOrvantaEmail(nullptr, AParams);
}

// The default mail log: a sent mail is an info line, a failed one a warning that ends with the
// error. Of the body only its length is recorded.
void LogMail(const TReportMail& AMail, bool ASent, const QString& AError)
{
    // The body is left out: it may carry a payment link.
    Log().Add(ASent ? letInfo : letWarning, ClassName + QStringLiteral(".MailLog"),
              QStringLiteral("type %1 %2; from %3 <%4>; to %5; bcc %6; subject %7; attachments %8; body %9 "
                             "characters%10")
                  .arg(int(AMail.MailType))
                  .arg(ASent ? QStringLiteral("sent") : QStringLiteral("not sent"), AMail.FromName, AMail.FromAddress,
                       AMail.ToAddress, AMail.BccAddress, AMail.Subject, AMail.Attachments)
                  .arg(AMail.Body.size())
                  .arg(AError.isEmpty() ? QString() : QStringLiteral("; ") + AError));
}

TServicePoint<TReportMailHooks::THandOff> handOff("reports/engine: mail program hand-off",
                                                  TServicePoints::kStandInAnswers, OpenMailProgram);
// This point has no default, so Signature has to test what it gets before calling it.
TServicePoint<TReportMailHooks::TSignature> signature("reports/engine: mail signature", "messaging");
TServicePoint<TReportMailHooks::TMailLog> mailLog("reports/engine: mail log", "messaging", LogMail);
// Declared ahead because the sender point names it as its default, while its body further down
// uses the mail log point defined above.
bool SendBySmtp(QString& AErrorMsg, const TReportMail& AMail);
TServicePoint<TReportMailHooks::TSender> sender("reports/engine: mail sender", "messaging", SendBySmtp);

// Cuts at any one of the separator characters, trims the parts and drops blank ones: "a; ,b" gives
// "a" and "b". ASeparators goes unescaped into a regular expression's brackets, so characters with
// a meaning there, such as "]" or "^", don't fit.
QStringList Split(const QString& AList, const QString& ASeparators)
{
    QStringList parts;
    for (const QString& part : AList.split(QRegularExpression(QLatin1Char('[') + ASeparators + QLatin1Char(']'))))
        if (!part.trimmed().isEmpty())
            parts << part.trimmed();
    return parts;
}

// The suite's mail program gets copies in a folder of this process only, removed
// when this returns, however it returns.
bool HandToMailProgram(QString& AErrorMsg, const TReportMail& AMail)
{
    const QString base = PrivateTemporaryFolder(QStringLiteral("Orvantamail"));
    if (base.isEmpty()) {
        AErrorMsg = QStringLiteral("There is no private folder for the mail's attachments");
        return false;
    }
    // Qt replaces the X's with a unique ending, so mails handed over at the same time don't share
    // a folder. The object deletes the folder when it goes out of scope, which covers the early
    // returns below.
    QTemporaryDir folder(base + QStringLiteral("/mail-XXXXXX"));
    if (!folder.isValid()) {
        AErrorMsg = QStringLiteral("The folder of the mail's attachments could not be made: ") + folder.errorString();
        return false;
    }
    QStringList copies;
    for (const QString& file : TString::NameListItems(AMail.Attachments)) {
        // Only the bare file name is kept, and QFile::copy does not overwrite. Two attachments
        // with the same name from different folders therefore end in the error below.
        const QString copy = folder.filePath(QFileInfo(file).fileName());
        if (!QFile::copy(file, copy)) {
            AErrorMsg = QStringLiteral("%1 could not be copied for the mail").arg(file);
            return false;
        }
        copies << copy;
    }
    TOrvantaMailCommunicationParams params;
    params.FromAddress = AMail.FromAddress;
    params.FromName = AMail.FromName;
    params.ToAddress = AMail.ToAddress;
    params.BCCAddress = AMail.BccAddress;
    params.Subject = AMail.Subject;
    params.Body = AMail.Body;
    params.AttachmentFilenames = TString::NameListText(copies);
    params.MailType = QString::number(int(AMail.MailType));
    params.ExeFilename = TFileCL::ModuleFileName();
    params.DeleteAttachmentFiles = 1;
    params.LoginHotelCustomerNumber = AMail.LoginHotelCustomerNumber;
    // The copies disappear when this function returns, so a hand-off installed through SetHandOff
    // has to take the files before it returns.
    handOff.Get()(params);
    return true;
}

bool SendBySmtp(QString& AErrorMsg, const TReportMail& AMail)
{
    // Automatic reports use the server settings and port meant for running without a user
    // interface; all other mail types use the interactive ones. Server and port must follow the
    // same choice.
    const bool unattended = AMail.MailType == mltAutoReport;
    const TMailServerAuth server = unattended ? THotelSetupTX::GetMailServer().NoGui()
                                              : THotelSetupTX::GetMailServer().Gui();
    TOrvantaEmailerCL mail;
    // An empty sender name falls back to the server's; the address has no such fallback.
    mail.From = {AMail.FromAddress, AMail.FromName.isEmpty() ? server.FromName : AMail.FromName};
    for (const QString& to : Split(AMail.ToAddress, QStringLiteral(";,")))
        mail.AddRecipient(to);
    mail.BccRecipients = Split(AMail.BccAddress, QStringLiteral(";,"));
    mail.Subject = AMail.Subject;
    mail.Body = AMail.Body;
    // Everything but HTML goes out as plain text, bfRichText included.
    mail.BodyFormat = AMail.BodyFormat == bfHTML ? ebfHTML : ebfPlainText;
    mail.Host = server.Host;
    mail.Port = THotelSetupTX::SettingInt(unattended ? hsSMTPPortNonGUI : hsSMTPPort, 0);
    mail.UseAuthentication = server.UseAuthentication;
    mail.UserName = server.UserId;
    mail.Password = server.Password;
    mail.CAFile = DiagnosticsConfig()->MailCAFile;
    try {
        for (const QString& file : TString::NameListItems(AMail.Attachments))
            mail.AttachFile(file);
        if (!mail.Send())
            AErrorMsg = QStringLiteral("The mail server did not take the mail");
    } catch (const Exception& e) {
        AErrorMsg = e.Message();
    }
    // Logged for success and failure alike. An empty AErrorMsg is what counts as sent, so the
    // caller has to pass it in empty, as SendReportMail does.
    mailLog.Get()(AMail, AErrorMsg.isEmpty(), AErrorMsg);
    return AErrorMsg.isEmpty();
}

} // namespace

bool SendReportMail(QString& AErrorMsg, const TReportMail& AMail)
{
    AErrorMsg.clear();
    // The setting is read for the mail's own hotel customer number, so the route can differ from
    // one mail to the next.
    if (THotelSetupTX::SettingInt(hsMAPIType, AMail.LoginHotelCustomerNumber) == 2)
        return HandToMailProgram(AErrorMsg, AMail);
    return sender.Get()(AErrorMsg, AMail);
}

// AMail is taken by value because its Attachments are replaced by AFileName; the caller's mail
// stays as it was. If the export fails, nothing is mailed.
bool DeviceExportToMail(QString& AErrorMsg, TReport* AReport, TExtraDevicesFormat AFormat, const QString& AFileName,
                        TReportMail AMail)
{
    AErrorMsg.clear();
    if (AReport && !AFileName.contains(QLatin1Char(','))) {
        // PDF, HTML (one file, pictures inline) and the sheet as XLSX.
        const TReportFileKind kind = AFormat == edfHTML ? rfkHtml : AFormat == edfXLS ? rfkXlsx : rfkPdf;
        // The choice above falls back to PDF for every other format, so this check has to come
        // before the file is written; edfRTF would otherwise produce a PDF under the requested
        // name.
        if (AFormat != edfPDF && AFormat != edfHTML && AFormat != edfXLS) {
            AErrorMsg = QStringLiteral("No export device for format %1").arg(int(AFormat));
            return false;
        }
        try {
            WriteReportFile(*AReport, kind, AFileName);
        } catch (const Exception& e) {
            AErrorMsg = e.Message();
            return false;
        }
    }
    AMail.Attachments = TString::NameListText({AFileName});
    return SendReportMail(AErrorMsg, AMail);
}

namespace TReportMailHooks {

void SetHandOff(THandOff AHandOff)
{
    handOff.Install(std::move(AHandOff));
}

void SetSignature(TSignature ASignature)
{
    signature.Install(std::move(ASignature));
}

QString Signature(int AUserIDNumber, TMailType AMailType)
{
    const auto get = signature.Get();
    // Calling an empty std::function throws, so without an installed signature the mail simply
    // gets an empty one.
    return get ? get(AUserIDNumber, AMailType) : QString();
}

void SetMailLog(TMailLog AMailLog)
{
    mailLog.Install(std::move(AMailLog));
}

void SetSender(TSender ASender)
{
    sender.Install(std::move(ASender));
}

} // namespace TReportMailHooks

} // namespace vendrix
