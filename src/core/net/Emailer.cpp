#include "core/net/Emailer.h"

#include "core/net/Curl.h"
#include "core/OrvantaException.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

namespace vendrix {

namespace {

const QString ClassName = QStringLiteral("TOrvantaEmailerCL");

[[noreturn]] void Raise(const QString& AMethod, const QString& AMessage)
{
    throw EOrvantaException(ClassName, AMethod, AMessage);
}

// A header value on one line: a line break in a subject or name would start a header
// of the sender's choosing.
QString OneLine(const QString& AValue)
{
    QString line = AValue;
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.trimmed();
}

bool IsAscii(const QString& AValue)
{
    for (QChar c : AValue)
        if (c.unicode() > 0x7e)
            return false;
    return true;
}

// A header word as RFC 2047 wants it when it is not plain ASCII.
QByteArray HeaderWord(const QString& AValue)
{
    const QString line = OneLine(AValue);
    if (IsAscii(line))
        return line.toLatin1();
    return "=?UTF-8?B?" + line.toUtf8().toBase64() + "?=";
}

QByteArray Mailbox(const TEmailAddressItem& AItem)
{
    const QByteArray address = "<" + OneLine(AItem.Address).toLatin1() + ">";
    if (AItem.Name.trimmed().isEmpty() || AItem.Name.trimmed() == AItem.Address.trimmed())
        return address;
    return HeaderWord(AItem.Name) + " " + address;
}

QByteArray RfcDate()
{
    return QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1()
           + QDateTime::currentDateTime().toString(QStringLiteral("t")).toLatin1();
}

} // namespace

void TOrvantaEmailerCL::AddRecipient(const QString& AAddress)
{
    Recipients << TEmailAddressItem{AAddress, QString()};
}

void TOrvantaEmailerCL::AttachText(const QString& AText, const QString& AFileName)
{
    FAttachments << Attachment{AText.toUtf8(), AFileName, true};
}

void TOrvantaEmailerCL::AttachStream(const QByteArray& AData, const QString& AFileName)
{
    FAttachments << Attachment{AData, AFileName, false};
}

void TOrvantaEmailerCL::AttachFile(const QString& AFileName)
{
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        Raise(QStringLiteral("AttachFile"), QStringLiteral("Cannot read %1: %2").arg(AFileName, file.errorString()));
    FAttachments << Attachment{file.readAll(), QFileInfo(AFileName).fileName(), false};
}

QStringList TOrvantaEmailerCL::AttachmentNames() const
{
    QStringList names;
    for (const Attachment& a : FAttachments)
        names << a.FileName;
    return names;
}

bool TOrvantaEmailerCL::Send(const QString& AHost, int APort)
{
    const QString method = QStringLiteral("Send");
    const QString host = AHost.isEmpty() ? Host : AHost;
    const int port = APort == -1 ? Port : APort;
    if (host.trimmed().isEmpty())
        Raise(method, QStringLiteral("No mail server is set up"));
    if (Recipients.isEmpty())
        Raise(method, QStringLiteral("The mail has no recipient"));
    if (UseAuthentication && UserName.isEmpty())
        Raise(method, QStringLiteral("Authentication is switched on but no user name is set up"));

    // Only mail protocols: a host name can never turn the transfer into another one.
    TCurl curl("smtp,smtps");
    const QByteArray url = (port == 465 ? "smtps://" : "smtp://") + OneLine(host).toUtf8() + ":"
                           + QByteArray::number(port);
    curl.SetOption(CURLOPT_URL, url);
    // TLS or nothing: STARTTLS is required on the other ports, so a server that
    // offers none is refused before the login or the message.
    curl.SetOption(CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl.SetOption(CURLOPT_CONNECTTIMEOUT, long(TimeOutSeconds));
    curl.SetOption(CURLOPT_TIMEOUT, long(TimeOutSeconds) * 4);
    if (!CAFile.isEmpty())
        curl.SetOption(CURLOPT_CAINFO, QFile::encodeName(CAFile));
    if (UseAuthentication) {
        curl.SetOption(CURLOPT_USERNAME, UserName.toUtf8());
        curl.SetOption(CURLOPT_PASSWORD, Password.toUtf8());
    }
    curl.SetOption(CURLOPT_MAIL_FROM, "<" + OneLine(From.Address).toLatin1() + ">");

    QList<QByteArray> rcpt;
    QByteArrayList to;
    for (const TEmailAddressItem& r : Recipients) {
        rcpt << "<" + OneLine(r.Address).toLatin1() + ">";
        to << Mailbox(r);
    }
    for (const QString& bcc : BccRecipients)
        if (!OneLine(bcc).isEmpty())
            rcpt << "<" + OneLine(bcc).toLatin1() + ">";
    curl.SetList(CURLOPT_MAIL_RCPT, rcpt);
    curl.SetList(CURLOPT_HTTPHEADER, {"Date: " + RfcDate(), "From: " + Mailbox(From), "To: " + to.join(", "),
                                      "Subject: " + HeaderWord(Subject)});

    curl_mime* mime = curl.NewMime();
    const auto check = [&method](CURLcode code) {
        if (code != CURLE_OK)
            Raise(method, QStringLiteral("The message could not be put together: %1")
                              .arg(QString::fromUtf8(curl_easy_strerror(code))));
    };
    const auto addPart = [&](const QByteArray& data, const char* type) {
        curl_mimepart* part = curl_mime_addpart(mime);
        if (!part)
            Raise(method, QStringLiteral("Out of memory"));
        check(curl_mime_data(part, data.constData(), size_t(data.size())));
        check(curl_mime_type(part, type));
        return part;
    };
    if (FAttachments.isEmpty() || !Body.isEmpty()) {
        curl_mimepart* part = addPart(Body.toUtf8(),
                                      HtmlBody ? "text/html; charset=utf-8" : "text/plain; charset=utf-8");
        check(curl_mime_encoder(part, "base64"));
    }
    for (const Attachment& a : FAttachments) {
        curl_mimepart* part = addPart(a.Data, a.Text ? "text/plain; charset=utf-8" : "application/octet-stream");
        check(curl_mime_filename(part, OneLine(a.FileName).toUtf8().constData()));
        check(curl_mime_encoder(part, "base64"));
    }
    curl.SetOption(CURLOPT_MIMEPOST, static_cast<void*>(mime));

    if (curl.Perform() != CURLE_OK)
        Raise(method, QStringLiteral("Sending to %1:%2 failed: %3").arg(host).arg(port).arg(curl.ErrorText()));
    const long reply = curl.ResponseCode();
    return reply >= 200 && reply < 400;
}

} // namespace vendrix
