#pragma once
// A tiny SMTP server on 127.0.0.1 for the mail tests: EHLO, STARTTLS (with a
// certificate made for the run, trusted through CAFile), AUTH PLAIN, MAIL, RCPT,
// DATA, QUIT. It runs in a thread of its own, since the mailer blocks the test's
// thread while it sends, and keeps every mail it accepted.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace vendrix {

class TSmtpTestServer {
public:
    // Without AOfferTls the server has no STARTTLS and offers AUTH on the plain
    // connection (the mailer must refuse it).
    explicit TSmtpTestServer(bool AOfferTls = true);
    ~TSmtpTestServer();

    quint16 Port() const;
    // A PEM file with the server's certificate.
    QString CAFile() const;

    static QString User() { return QStringLiteral("till@hotel.example"); }
    static QString Password() { return QStringLiteral("Mail-Secret-1"); }

    struct TMail {
        QString From;
        QStringList To;
        QByteArray Data; // the message as sent, dots unstuffed
        bool Encrypted = false;
        QString AuthUser;
    };
    std::vector<TMail> Mails() const;
    // Every command line the server received in the clear.
    QStringList PlainCommands() const;

    struct TPrivate;

private:
    std::unique_ptr<TPrivate> d;
};

} // namespace vendrix
