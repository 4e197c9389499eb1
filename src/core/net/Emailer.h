#pragma once
// A small SMTP e-mailer: one message with attachments, sent through TCurl (mail
// protocols only, every option checked). The connection is always encrypted and
// checked: STARTTLS on the submission ports, TLS from the first byte on port 465 or
// when asked for, TLS 1.2 or newer, the server's certificate and name verified; a
// server that offers no TLS is refused before anything is sent (the login
// included). With UseAuthentication the user name and password log in.
//
// The message: From, To, Cc and Reply-To headers (a name outside ASCII as RFC 2047
// words, an ASCII one holding RFC 5322's specials as a quoted string), the subject
// likewise, Bcc recipients in the envelope only, a Date with its numeric zone and a
// Message-ID of the sender's domain; header lines folded at 78 characters; a
// plain, HTML or rich-text body, HTML as multipart/alternative with a text part;
// attachments with their MIME type and their file name (RFC 2231 for names outside
// ASCII), base64.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <curl/curl.h>
#include <functional>

namespace vendrix {

struct TEmailAddressItem {
    QString Address;
    QString Name;
};

enum TEmailBodyFormat { ebfPlainText, ebfHTML, ebfRichText };

// Why the last send failed, in the terms a person is told (FailureText).
enum TEmailFailure {
    efNone,
    efNoServer,         // no mail server is set up
    efNoRecipient,      // the mail has none
    efNoUserName,       // a login without a user name
    efUnreadableFile,   // an attachment could not be read
    efUnreachable,      // name not found, connection refused
    efNoAnswer,         // the server did not answer in time
    efConnectionLost,   // the connection broke off
    efNoTls,            // the server offers no encrypted connection
    efTlsFailed,        // the encrypted connection could not be made (certificate, handshake)
    efLoginRefused,     // the server refused the login
    efSenderRefused,    // the server refused the sender (RefusedAddress)
    efRecipientRefused, // the server refused a recipient (RefusedAddress)
    efMailRefused,      // the server did not take the message
};

// How the connection is encrypted: automatic (TLS from the first byte on port 465,
// STARTTLS on every other port), TLS from the first byte, or STARTTLS. There is no
// mode without TLS.
enum TEmailTlsMode { etmAutomatic, etmImplicit, etmExplicit };

// The stages of one transmission, published in this order as they happen (the
// FTP stages are never reached by a mail); each has the text a progress window
// shows.
enum TOrvantaEmailerStatus {
    pesBegin,
    pesResolving,
    pesConnecting,
    pesConnected,
    pesDisconnecting,
    pesDisconnected,
    pesStatusText,
    pesftpTransfer,
    pesftpReady,
    pesftpAborted,
    pesEnd,
};

class TOrvantaEmailerCL {
public:
    static QString StatusText(TOrvantaEmailerStatus AStatus);

    TEmailAddressItem From;
    QList<TEmailAddressItem> Recipients;
    // Copies: named in the message's Cc header.
    QStringList CcRecipients;
    // Blind copies: told to the server, never named in the message.
    QStringList BccRecipients;
    // The address replies go to; none when empty.
    QString ReplyTo;
    QString Subject;
    // The text of the message, before the attachments.
    QString Body;
    TEmailBodyFormat BodyFormat = ebfPlainText;
    // The text part that goes with an HTML body; made from the HTML when empty.
    QString AlternativeText;
    QString Host;
    int Port = 587;
    TEmailTlsMode TlsMode = etmAutomatic;
    bool UseAuthentication = false;
    QString UserName;
    QString Password;
    // Any SASL mechanism the server offers; otherwise only PLAIN and LOGIN.
    bool UseSASL = false;
    // A PEM file of certificates trusted besides the system's (a site's own mail
    // server); empty for the system's only.
    QString CAFile;
    // The connection, and every reply of the server, is waited for this long.
    int TimeOutSeconds = 60;
    // The moment the message is dated; the moment of sending when not set.
    QDateTime Date;

    // A new recipient whose text is one address.
    void AddRecipient(const QString& AAddress);
    void AttachText(const QString& AText, const QString& AFileName);
    void AttachStream(const QByteArray& AData, const QString& AFileName);
    // Raises when the file cannot be read.
    void AttachFile(const QString& AFileName);
    QStringList AttachmentNames() const;
    // Takes the attachment at AIndex (in AttachmentNames' order) out of the message.
    void RemoveAttachment(int AIndex);

    // The plain text of an HTML body: tags dropped, line breaks kept, entities read.
    static QString PlainTextOfHtml(const QString& AHtml);
    // The items of an address list: separated by "," or ";" outside double quotes
    // and angle brackets, trimmed, empty ones left out. Each is a mailbox that
    // MailboxOf reads: "address", "Name <address>" or "\"Name, with specials\"
    // <address>".
    static QStringList SplitAddressList(const QString& AList);
    static TEmailAddressItem MailboxOf(const QString& AText);

    // Connects to AHost (Host when empty) on APort (Port when -1), sends the message
    // and disconnects. True when the server's last reply reported success and the
    // transmission ended (LastStatus() is pesEnd); connection, certificate and
    // protocol failures raise EOrvantaException.
    bool Send(const QString& AHost = QString(), int APort = -1);

    // Called for every stage of a transmission.
    std::function<void(TOrvantaEmailerCL* ASender, TOrvantaEmailerStatus AStatus)> OnCallback;
    TOrvantaEmailerStatus LastStatus() const { return FLastStatus; }

    // Why the last Send failed (efNone after one that worked), and the address the
    // server refused.
    TEmailFailure LastFailure() const { return FFailure; }
    QString RefusedAddress() const { return FRefusedAddress; }
    // The server's last reply line (for a log).
    QString LastServerReply() const { return FServerReply; }
    // What a person is told of the last failure, in the language in use; the
    // technical detail is the raised exception's text.
    QString FailureText() const;

private:
    struct Attachment {
        QByteArray Data;
        QString FileName;
        bool Text = false;
    };
    QList<Attachment> FAttachments;
    TOrvantaEmailerStatus FLastStatus = pesBegin;
    TEmailFailure FFailure = efNone;
    QString FRefusedAddress;
    // The conversation as far as a failure needs it: the last command word sent,
    // the address of the last MAIL or RCPT, and the server's last reply line (never
    // what follows AUTH).
    QByteArray FLastCommand;
    QString FLastAddress;
    QString FServerReply;
    void Publish(TOrvantaEmailerStatus AStatus);
    [[noreturn]] void Fail(TEmailFailure AFailure, const QString& AMethod, const QString& AMessage);
    TEmailFailure FailureOf(CURLcode ACode) const;
    static int Progress(void* AMailer, curl_off_t, curl_off_t, curl_off_t, curl_off_t AUploaded);
    static int Trace(CURL*, curl_infotype AType, char* AData, size_t ASize, void* AMailer);
    CURL* FTransfer = nullptr;
};

} // namespace vendrix
