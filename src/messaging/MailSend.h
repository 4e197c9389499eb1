#pragma once
// TMailSender: the one component through which the program sends a mail it
// composed (receipts and bills, reports, course certificates, notices). A caller
// fills the message, calls one send operation and reads the error text.
//
// SendEmail routes by hsMAPIType: 0 and 1 open the desktop's mail composer with
// the mail (xdg-email), 2 sends by SMTP. SendSMTPMail sends by SMTP with the
// interactive settings (hsHost, hsSMTPPort, ...) or the background ones (the
// "NonGUI" set), or by Exchange Web Services when hsEmailExchangeWSEnabled is on,
// which this platform cannot do (a failed send). Every SMTP and Exchange attempt
// is one Maillog row, written in a short unit of work of its own after the send;
// the password is never stored.
//
// Unlike the senders this one replaces, a mail goes whole or not at all: every
// listed attachment must exist (the first missing one is named), copies and blind
// copies are sent with it, the connection is TLS 1.2 or newer with a verified
// certificate, and a login never goes over a connection without TLS.

#include "messaging/MailTransport.h"
#include "messaging/MaillogFX.h"
#include "reports/engine/ReportMail.h"

#include <QString>
#include <memory>

namespace vendrix {

class TMailSender {
public:
    TMailSender();

    QString FromName;
    QString FromAddress;
    QString Subject;
    // Carried for callers; no send operation uses it.
    QString SubjectNotification;
    QString Body;
    // Addresses separated by ";" or ","; each may carry a name ("Name <address>"),
    // a name with a separator in double quotes.
    QString ToAddress;
    QString BccToAddress;
    QString CcToAddress;
    // File names separated by ","; a name in double quotes may hold commas
    // (AttachmentListText writes such a list).
    QString AttachmentFileName;
    bool ShowDialog = false;
    // The background SMTP route's server and login; empty takes the settings.
    QString Host;
    QString UserId;
    QString Password;
    bool UseAuthentication = false;
    int ClientTlsMode = 0;
    TRwMAPIBodyFormat TextFormat = bfPlainText;
    // The hotel whose sender settings apply; below 1 the logged-in one.
    int HotelCustomerNumber = 0;
    // Certificates trusted besides the system's (the installation's mail CA file).
    QString CAFile;
    int TimeOutSeconds = 60;

    bool SendEmail(QString& AErrorMsg, TMailType AMailType);
    bool SendSMTPMail(QString& AErrorMessage, TMailType AMailType, bool AUseGUI,
                      TRwMAPIBodyFormat ABodyFormat = bfPlainText);
    // Host, UseAuthentication, UserId, Password, ClientTlsMode and FromName from the
    // shared mail-server settings: the interactive set or the background one.
    void SetupServerAuth(bool AGui);

    // The text HTML-encoded, every line feed followed by "<br/>".
    static QString HTMLEncode(const QString& APlainText);
    // The listed attachment files in order: the list is read as CSV, a name in
    // double quotes is one name, commas included.
    static QStringList AttachmentList(const QString& AList);
    // The list of AFiles as AttachmentList reads it (a name with a comma or a quote
    // in quotes).
    static QString AttachmentListText(const QStringList& AFiles);
    // A stored secret setting as the program uses it: deciphered when it was stored
    // enciphered (core/TextCipher.h), a plain value as it is.
    static QString Secret(const QString& AStored);

    // The row the last SMTP or Exchange attempt wrote.
    const TMaillogRecord& LastLog() const { return FLog; }

private:
    bool MissingAttachment(QString& AErrorMsg, QStringList& AFiles) const;
    void WriteLog(const QString& AUnitName);
    TMaillogRecord FLog;
};

} // namespace vendrix
