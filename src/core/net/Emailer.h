#pragma once
// A small SMTP e-mailer: one message with attachments, sent through TCurl (mail
// protocols only, every option checked). The connection is always encrypted and
// checked: STARTTLS on the submission ports, TLS from the first byte on port 465,
// the server's certificate and name verified; a server that offers no TLS is
// refused before anything is sent. With UseAuthentication the user name and
// password log in.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vendrix {

struct TEmailAddressItem {
    QString Address;
    QString Name;
};

class TOrvantaEmailerCL {
public:
    TEmailAddressItem From;
    QList<TEmailAddressItem> Recipients;
    // Blind copies: told to the server, never named in the message.
    QStringList BccRecipients;
    QString Subject;
    // The text of the message, before the attachments; HTML when HtmlBody is set.
    QString Body;
    bool HtmlBody = false;
    QString Host;
    int Port = 587;
    bool UseAuthentication = false;
    QString UserName;
    QString Password;
    // A PEM file of certificates trusted besides the system's (a site's own mail
    // server); empty for the system's only.
    QString CAFile;
    int TimeOutSeconds = 30;

    // A new recipient whose text is one address.
    void AddRecipient(const QString& AAddress);
    void AttachText(const QString& AText, const QString& AFileName);
    void AttachStream(const QByteArray& AData, const QString& AFileName);
    // Raises when the file cannot be read.
    void AttachFile(const QString& AFileName);
    QStringList AttachmentNames() const;

    // Connects to AHost (Host when empty) on APort (Port when -1), sends the message
    // and disconnects. True when the server's last reply reported success;
    // connection, certificate and protocol failures raise EOrvantaException.
    bool Send(const QString& AHost = QString(), int APort = -1);

private:
    struct Attachment {
        QByteArray Data;
        QString FileName;
        bool Text = false;
    };
    QList<Attachment> FAttachments;
};

} // namespace vendrix
