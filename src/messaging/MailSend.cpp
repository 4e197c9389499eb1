/*
 * Sends a mail either through the user's mail client or over SMTP, after checking that its
 * attachments exist. SendEmail picks the route from the hsMAPIType setting; SendSMTPMail does the
 * SMTP work and can also run in the background without dialogs. Callers fill the object's fields
 * (addresses, Subject, Body, AttachmentFileName) first, and SendSMTPMail may change Body and
 * FromAddress on the way. FLog gathers one SMTP attempt step by step and WriteLog stores it at the
 * end, so anything the mail log should show must be in FLog before that call.
 */
#include "messaging/MailSend.h"

#include "core/Dialog.h"
#include "core/ErrorReport.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/StringTokens.h"
#include "diagnostics/DiagnosticsConfig.h"
#include "messaging/MailCL.h"
#include "messaging/MailLogMX.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupTX.h"
#include "settings/MailServer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace vendrix {

namespace {

const QString kSuccess = QStringLiteral("SUCCESS");
const QString kFailed = QStringLiteral("FAILED");
// Hosted mail (Office 365) takes submissions on 587 with STARTTLS only.
constexpr int kHostedMailPort = 587;
constexpr int kExplicitTls = 3;

// The signed-in user and hotel; none for a mail sent before or without a login.
int SignedInUser()
{
    TLoginSMX* login = GetLoginSMX();
    return login->SignedIn() ? login->UserIDNumber() : 0;
}

int SignedInHotel()
{
    TLoginSMX* login = GetLoginSMX();
    return login->SignedIn() ? login->HotelCustomerNumber() : 0;
}

QString Tr(const char* AText)
{
    return QCoreApplication::translate("TMailSender", AText);
}

// A name may hold the separators when it stands in quotes ("Hansen, Lars" <lars@…>).
QStringList Addresses(const QString& AList)
{
    return TOrvantaEmailerCL::SplitAddressList(AList);
}

// A format that is neither HTML nor rich text falls back to plain text.
TEmailBodyFormat EmailFormat(TRwMAPIBodyFormat AFormat)
{
    return AFormat == bfHTML ? ebfHTML : AFormat == bfRichText ? ebfRichText : ebfPlainText;
}

// The exception object is built but not thrown, so the report leaves the control flow alone. It is
// a local, valid only while the handler call runs.
void ReportSilently(const QString& AMethod, const QString& AText)
{
    EOrvantaException error(QStringLiteral("TMailSender"), AMethod, AText);
    TMadExceptDebugHandler::InvokeSilentlyNS(&error);
}

} // namespace

// CAFile is read once, at construction; SendSMTPMail hands this value to the route.
TMailSender::TMailSender() : CAFile(DiagnosticsConfig()->MailCAFile) {}

// Escaping must come before the line breaks are added, or the inserted tags would be escaped too.
// "a<b", a newline and "c" become "a&lt;b", a newline and "<br/>c".
QString TMailSender::HTMLEncode(const QString& APlainText)
{
    return APlainText.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("\n<br/>"));
}

QStringList TMailSender::AttachmentList(const QString& AList)
{
    return TString::NameListItems(AList);
}

QString TMailSender::AttachmentListText(const QStringList& AFiles)
{
    return TString::NameListText(AFiles);
}

QString TMailSender::Secret(const QString& AStored)
{
    return MailSecret(AStored);
}

// Fills AFiles with the whole list even when it returns true; AErrorMsg names just the first file
// that fails. A directory counts as missing, because isFile() accepts files only.
bool TMailSender::MissingAttachment(QString& AErrorMsg, QStringList& AFiles) const
{
    AFiles = AttachmentList(AttachmentFileName);
    for (const QString& file : AFiles)
        if (!QFileInfo(file).isFile()) {
            AErrorMsg = Tr("Error sending mail. The attachment %1 does not exist.").arg(file);
            return true;
        }
    return false;
}

// The user is stamped here, at the time of writing, so both callers in SendSMTPMail get it without
// setting it themselves.
void TMailSender::WriteLog(const QString& AUnitName)
{
    FLog.UserIDNumber = SignedInUser();
    TMailLogMX::Write(FLog, AUnitName);
}

// Call this before SendSMTPMail: its background branch prefers a non-empty Host, UserId and
// Password from these fields to the settings. The GUI branch reads host and login elsewhere, so of
// these values it uses just FromName.
void TMailSender::SetupServerAuth(bool AGui)
{
    const TMailServerAuth server = AGui ? THotelSetupTX::GetMailServer().Gui() : THotelSetupTX::GetMailServer().NoGui();
    Host = server.Host;
    UseAuthentication = server.UseAuthentication;
    UserId = server.UserId;
    Password = server.Password;
    ClientTlsMode = server.ClientTlsMode;
    FromName = server.FromName;
}

bool TMailSender::SendEmail(QString& AErrorMsg, TMailType AMailType)
{
    AErrorMsg.clear();
    QStringList files;
    if (MissingAttachment(AErrorMsg, files))
        return false;
    const int mapiType = THotelSetupTX::SettingInt(hsMAPIType, 0);
    // Types 0 and 1 hand the mail to the mail client, with the body format taken from TextFormat.
    // Nothing is put in FLog on this route.
    if (mapiType == 0 || mapiType == 1) {
        TMailMessage message;
        message.FromName = FromName;
        message.FromAddress = FromAddress;
        message.To = Addresses(ToAddress);
        message.Cc = Addresses(CcToAddress);
        message.Bcc = Addresses(BccToAddress);
        message.Subject = Subject;
        message.Body = Body;
        message.BodyFormat = EmailFormat(TextFormat);
        message.Attachments = files;
        return TMailClientTransport().Send(message, AErrorMsg);
    }
    // Passing bfPlainText leaves the body format to the hsMAPIFormat setting instead of
    // TextFormat.
    if (mapiType == 2)
        return SendSMTPMail(AErrorMsg, AMailType, true, bfPlainText);
    AErrorMsg = Tr("Mails cannot be sent: the mail route %1 is not known").arg(mapiType);
    return false;
}

// AUseGUI chooses the set of settings, allows the staff member's own sender address and login, and
// permits an error dialog. With false, a failure is reported through the return value,
// AErrorMessage and the logs, so no dialog holds up a background send.
bool TMailSender::SendSMTPMail(QString& AErrorMessage, TMailType AMailType, bool AUseGUI, TRwMAPIBodyFormat ABodyFormat)
{
    AErrorMessage.clear();
    // A hotel set on the object wins over the signed-in one: 0 here with hotel 12 signed in gives
    // 12, and 0 without a login. It serves to look up the default sender address.
    const int hotel = HotelCustomerNumber >= 1 ? HotelCustomerNumber : SignedInHotel();
    // With format 1 a plain body goes out as HTML, so it is encoded first to keep its line breaks
    // and special characters. A body containing "html" is taken as markup already and left alone.
    const int mailFormat = THotelSetupTX::SettingInt(hsMAPIFormat, 0);
    if (ABodyFormat == bfPlainText && mailFormat == 1 && !Body.contains(QStringLiteral("html")))
        Body = HTMLEncode(Body);

    // Starting from a fresh record keeps values of an earlier send by the same object out of this
    // row. It is filled after the encoding above, so the log holds the body as sent.
    FLog = TMaillogRecord();
    FLog.Body = Body;
    FLog.Subject = Subject;
    FLog.ToAddress = ToAddress;
    FLog.CCAddress = CcToAddress;
    FLog.BCCAddress = BccToAddress;
    FLog.AttachmentFiles = AttachmentFileName;
    FLog.MailType = AMailType;

    // With this setting on, SMTP is not tried: the attempt is logged as failed and the caller gets
    // the transport's text.
    if (THotelSetupTX::SettingBool(hsEmailExchangeWSEnabled, 0)) {
        FLog.FromAddress = FromAddress;
        FLog.Result = kFailed;
        AErrorMessage = TExchangeWSTransport::NotAvailableText();
        FLog.ErrorMessage = AErrorMessage;
        ReportSilently(QStringLiteral("SendExchangeWSMail"), AErrorMessage);
        WriteLog(QStringLiteral("TMailSender.SendExchangeWSMail"));
        return false;
    }

    const bool office365 = THotelSetupTX::SettingBool(hsEmailServerIsOffice365, 0);
    // The sender is settled in two steps: the setting fills a blank FromAddress, then on a GUI
    // send a non-blank staff address replaces whatever stands there, even one set by the caller.
    if (FromAddress.trimmed().isEmpty())
        FromAddress = THotelSetupTX::Setting(AUseGUI ? hsEmailFrom : hsEmailFromNonGUI, hotel);
    if (AUseGUI && THotelSetupTX::SettingBool(hsEmailUseStaffFromAddressIfExists, 0)) {
        const int user = SignedInUser();
        const QString staff = office365 ? TPersonnelFX::GetPersonnelEmailOffice365Loginusername(user)
                                        : TPersonnelFX::GetPersonnelHotelEmailAddress(user);
        if (!staff.trimmed().isEmpty())
            FromAddress = staff.trimmed();
    }
    // Checked only after the defaults above have had their chance to fill FromAddress. This
    // outcome reaches the caller as text alone.
    if (FromAddress.trimmed().isEmpty() || ToAddress.trimmed().isEmpty()) {
        AErrorMessage = Tr("Both To and From address must be filled in") + QStringLiteral("\r\n") + Tr("To address is ")
                        + QLatin1Char('"') + ToAddress + QLatin1Char('"') + QStringLiteral("\r\n")
                        + Tr("From address is: ") + QLatin1Char('"') + FromAddress + QLatin1Char('"');
        return false;
    }
    FLog.FromAddress = FromAddress;

    TMailMessage message;
    message.FromAddress = FromAddress.trimmed();
    // With Office 365 the message carries the bare sender address, without display name or reply
    // address.
    if (!office365) {
        message.FromName = FromName;
        message.ReplyTo = FromAddress.trimmed();
    }
    message.To = Addresses(ToAddress);
    message.Cc = Addresses(CcToAddress);
    message.Bcc = Addresses(BccToAddress);
    message.Subject = Subject;
    // An explicit HTML or rich text argument wins over the setting: bfHTML with format 0 gives
    // HTML. bfPlainText with format 1 also gives HTML, matching the encoding done earlier.
    if (ABodyFormat == bfHTML || ABodyFormat == bfRichText)
        message.BodyFormat = EmailFormat(ABodyFormat);
    else if (mailFormat == 1)
        message.BodyFormat = ebfHTML;
    if (ABodyFormat != bfPlainText || mailFormat == 0 || mailFormat == 1 || mailFormat == 2)
        message.Body = Body;

    TSmtpRoute route;
    route.CAFile = CAFile;
    route.TimeOutSeconds = TimeOutSeconds;
    if (!AUseGUI) {
        const QString settingHost = THotelSetupTX::Setting(hsHostNonGUI, 0).trimmed();
        // First the object's Host, then the background host setting, then the GUI host, so a hotel
        // with one server needs to fill in only hsHost.
        route.Host = !Host.isEmpty() ? Host : !settingHost.isEmpty() ? settingHost : THotelSetupTX::Setting(hsHost, 0);
        route.Port = THotelSetupTX::SettingInt(hsSMTPPortNonGUI, 0);
        route.UseAuthentication = THotelSetupTX::SettingBool(hsAuthenticationNonGUI, 0);
        // User name and password are looked up only when authentication is on, each with the
        // object's own value first.
        if (route.UseAuthentication) {
            route.UserName = !UserId.isEmpty() ? UserId : THotelSetupTX::Setting(hsUserIdNonGUI, 0);
            route.Password = !Password.isEmpty() ? Password : Secret(THotelSetupTX::Setting(hsPasswordNonGUI, 0));
        }
        route.UseEHLO = THotelSetupTX::SettingBool(hsEMailUseEHLONonGUI, 0);
        route.UseSASL = THotelSetupTX::SettingBool(hsEmailUseSASLNonGUI, 0);
        route.TlsMode = THotelSetupTX::SettingInt(hsEMailTLSNonGUI, 0);
        const QString envelope = THotelSetupTX::Setting(hsEmailFromNonGUI, 0);
        route.EnvelopeFrom = !FromAddress.trimmed().isEmpty() ? FromAddress.trimmed() : envelope;
    } else {
        route.Host = THotelSetupTX::Setting(hsHost, 0);
        route.Port = THotelSetupTX::SettingInt(hsSMTPPort, 0);
        route.UseAuthentication = THotelSetupTX::SettingBool(hsAuthentication, 0);
        // The signed-in staff member's own login where the hotel lets staff send as
        // themselves, else the settings' login.
        route.UserName = TMailCL::GetMailLoginUsername(SignedInUser());
        route.Password = TMailCL::GetMailLoginPassword(SignedInUser());
        // Replaces the port just read from the settings and fixes the TLS mode; the EHLO and SASL
        // settings are not consulted and keep the route's defaults.
        if (office365) {
            route.Port = kHostedMailPort;
            route.TlsMode = kExplicitTls;
        } else {
            route.UseEHLO = THotelSetupTX::SettingBool(hsEMailUseEHLO, 0);
            route.UseSASL = THotelSetupTX::SettingBool(hsEmailUseSASL, 0);
            route.TlsMode = THotelSetupTX::SettingInt(hsEMailTLS, 0);
        }
    }
    // Copied before the attempt, so a failed row also shows which server and options were tried.
    // The password is left out of the log record.
    FLog.SMTPServer = route.Host;
    FLog.SMTPPort = route.Port;
    FLog.SMTPUsername = route.UserName;
    FLog.SMTPUseAuthentication = route.UseAuthentication;
    FLog.SMTPUseEHLO = route.UseEHLO;
    FLog.SMTPUseSASL = route.UseSASL;
    FLog.SMTPTLSSSLMode = route.TlsMode;

    bool sent = false;
    QString detail;
    // A missing attachment means no connection is attempted: sent stays false, detail stays empty,
    // and the failure runs through the same logging as a refused mail. The call also fills
    // message.Attachments.
    if (!MissingAttachment(AErrorMessage, message.Attachments)) {
        TSmtpTransport transport(route);
        sent = transport.Send(message, AErrorMessage);
        // The detail is read while the transport still exists. The password test below matters
        // because replacing an empty string would insert the mask between all characters.
        detail = transport.LastDetail();
        // The password can stand in a server's answer that is quoted back.
        if (!route.Password.isEmpty())
            detail.replace(route.Password, QStringLiteral("********"));
    }
    FLog.Result = sent ? kSuccess : kFailed;
    if (!sent) {
        // The person is told what failed; how it failed is for the logs.
        FLog.ErrorMessage = detail.isEmpty() ? AErrorMessage : AErrorMessage + QStringLiteral("\r\n") + detail;
        // FLog.ErrorMessage, with the technical detail, goes to the logs, while AErrorMessage
        // alone is shown in the dialog.
        Log().Add(letError, QStringLiteral("TMailSender.SendSMTPMail"), FLog.ErrorMessage);
        ReportSilently(QStringLiteral("SendSMTPMail"), FLog.ErrorMessage);
        if (AUseGUI)
            TDialog::MessageDLGCenter(nullptr, Tr("Error when sending e-mail:") + QLatin1Char('\n') + AErrorMessage,
                                      mtError, TMsgDlgButtons{mbOK});
    }
    // Reached by sent and failed mails alike, and last, because Result and ErrorMessage are known
    // only now.
    WriteLog(QStringLiteral("TMailSender.SendSMTPMail - Maillog"));
    return sent;
}

} // namespace vendrix
