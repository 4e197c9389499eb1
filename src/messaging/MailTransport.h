#pragma once
// The ways a composed mail leaves the program. TMailSender picks one by the
// settings; each answers true when the mail went, or false with the reason.
//
// - SMTP through TOrvantaEmailerCL (core/net).
// - Exchange Web Services: there is no Exchange client on this platform, so the
//   route fails with "not available on this platform".
// - The desktop's mail client: xdg-email opens its composer with the mail filled
//   in, through "messaging: mail client launcher".

#include "core/net/Emailer.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace vendrix {

struct TMailMessage {
    QString FromName, FromAddress;
    // Mailboxes: "address" or "Name <address>".
    QStringList To, Cc, Bcc;
    QString ReplyTo;
    QString Subject, Body;
    TEmailBodyFormat BodyFormat = ebfPlainText;
    QStringList Attachments; // existing files
};

// The server of one SMTP send, as the settings gave it (the password only in
// memory; the log never gets it).
struct TSmtpRoute {
    QString Host;
    int Port = 25;
    int TlsMode = 0; // 0 none, 1 automatic, 2 implicit, 3 explicit (STARTTLS)
    bool UseAuthentication = false;
    QString UserName, Password;
    bool UseEHLO = false, UseSASL = false;
    QString EnvelopeFrom;
    QString CAFile;
    int TimeOutSeconds = 60;
};

class IMailTransport {
public:
    virtual ~IMailTransport() = default;
    virtual bool Send(const TMailMessage& AMessage, QString& AError) = 0;
};

// AError tells a person what failed, in the language in use; LastDetail how it
// failed (the transfer's and the server's own words) for the logs.
class TSmtpTransport : public IMailTransport {
public:
    explicit TSmtpTransport(TSmtpRoute ARoute) : FRoute(std::move(ARoute)) {}
    bool Send(const TMailMessage& AMessage, QString& AError) override;
    const TSmtpRoute& Route() const { return FRoute; }
    QString LastDetail() const { return FDetail; }

private:
    TSmtpRoute FRoute;
    QString FDetail;
};

class TExchangeWSTransport : public IMailTransport {
public:
    static QString NotAvailableText();
    bool Send(const TMailMessage& AMessage, QString& AError) override;
};

class TMailClientTransport : public IMailTransport {
public:
    // Runs the launcher with these arguments and waits for it; true when it ended
    // with 0, else false with AError.
    using TLauncher = std::function<bool(const QStringList& AArguments, QString& AError)>;
    static void SetLauncher(TLauncher ALauncher);
    // xdg-email's arguments for the mail.
    static QStringList Arguments(const TMailMessage& AMessage);
    bool Send(const TMailMessage& AMessage, QString& AError) override;
};

} // namespace vendrix
