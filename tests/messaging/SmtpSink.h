#pragma once
// The test mail server tests/support/smtp_sink.py as a child process, with the
// mails it took read back by tests/support/mime_dump.py (Debian's /usr/bin/python3
// with python3-aiosmtpd, scripts/setup.sh).

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vendrix {

struct TSunkMail {
    QJsonObject Envelope; // port, encrypted, mail_from, rcpt_tos, auth_user
    QJsonObject Mime;     // headers, parts, alternative

    QString Header(const char* AName) const
    {
        const QJsonArray values =
            Mime.value(QStringLiteral("headers")).toObject().value(QLatin1String(AName)).toArray();
        return values.isEmpty() ? QString() : values.first().toString();
    }
    QJsonArray Parts() const { return Mime.value(QStringLiteral("parts")).toArray(); }
    // The mailboxes of an address header as the parser reads them: "name <address>" each.
    QStringList Mailboxes(const char* AName) const
    {
        QStringList mailboxes;
        for (const QJsonValue& m :
             Mime.value(QStringLiteral("mailboxes")).toObject().value(QLatin1String(AName)).toArray())
            mailboxes << m.toObject().value(QStringLiteral("name")).toString() + QStringLiteral(" <")
                             + m.toObject().value(QStringLiteral("address")).toString() + QLatin1Char('>');
        return mailboxes;
    }
    // The From header decoded by RFC 2047's rule alone (adjacent encoded words joined).
    QString FromDecoded() const { return Mime.value(QStringLiteral("from_rfc2047")).toString(); }
    // The Date header's moment (with its offset), invalid when unreadable.
    QDateTime Date() const { return QDateTime::fromString(Mime.value(QStringLiteral("date")).toString(), Qt::ISODate); }
    QString DateText() const { return Mime.value(QStringLiteral("date")).toString(); }
    QStringList Defects() const
    {
        QStringList defects;
        for (const QJsonValue& d : Mime.value(QStringLiteral("defects")).toArray())
            defects << d.toString();
        return defects;
    }
    // The header section's lines as they came.
    QStringList HeaderLines() const
    {
        QStringList lines;
        for (const QJsonValue& l : Mime.value(QStringLiteral("header_lines")).toArray())
            lines << l.toString();
        return lines;
    }
};

class TSmtpSink {
public:
    static constexpr const char* kUser = "frontdesk";
    static constexpr const char* kPassword = "Pa55-word";

    TSmtpSink()
    {
        FProcess.start(QStringLiteral("/usr/bin/python3"),
                       {Script("smtp_sink.py"), QStringLiteral("--dir"), FDir.path()});
        QByteArray line;
        while (!line.contains('\n') && FProcess.waitForReadyRead(60000))
            line += FProcess.readAllStandardOutput();
        FPorts = QJsonDocument::fromJson(line).object();
        EXPECT_FALSE(FPorts.isEmpty()) << "smtp_sink.py did not start (python3-aiosmtpd, scripts/setup.sh): "
                                       << FProcess.readAllStandardError().toStdString();
    }
    ~TSmtpSink()
    {
        FProcess.closeWriteChannel();
        if (!FProcess.waitForFinished(10000)) {
            FProcess.kill();
            FProcess.waitForFinished();
        }
    }

    int Port(const char* AName) const { return FPorts.value(QLatin1String(AName)).toInt(); }
    QString CAFile() const { return FPorts.value(QStringLiteral("ca")).toString(); }

    // The mails taken so far, oldest first.
    QList<TSunkMail> Mails() const
    {
        QList<TSunkMail> mails;
        const QStringList files = QDir(FDir.path()).entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name);
        for (const QString& eml : files) {
            TSunkMail mail;
            QFile envelope(FDir.filePath(QString(eml).replace(QStringLiteral(".eml"), QStringLiteral(".json"))));
            if (envelope.open(QIODevice::ReadOnly))
                mail.Envelope = QJsonDocument::fromJson(envelope.readAll()).object();
            QProcess dump;
            dump.start(QStringLiteral("/usr/bin/python3"), {Script("mime_dump.py"), FDir.filePath(eml)});
            dump.waitForFinished(60000);
            mail.Mime = QJsonDocument::fromJson(dump.readAllStandardOutput()).object();
            mails << mail;
        }
        return mails;
    }
    // The commands the server took ("starttls plain EHLO", ...).
    QStringList Commands() const
    {
        QFile log(FDir.filePath(QStringLiteral("commands.log")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    static QString Script(const char* AName)
    {
        return QStringLiteral(VENDRIX_PROJECT_DIR "/tests/support/") + QLatin1String(AName);
    }
    QTemporaryDir FDir;
    QProcess FProcess;
    QJsonObject FPorts;
};

} // namespace vendrix
