#include "core/net/Emailer.h"

#include "core/net/Curl.h"
#include "core/OrvantaException.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>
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

// A quoted MIME parameter value: backslash and quote escaped.
QByteArray Quoted(const QByteArray& AValue)
{
    QByteArray quoted = AValue;
    quoted.replace('\\', "\\\\");
    quoted.replace('"', "\\\"");
    return '"' + quoted + '"';
}

// The disposition of an attachment: the name as it is when it is plain ASCII,
// otherwise the UTF-8 name as RFC 2231 says.
QByteArray Disposition(const QString& AFileName)
{
    const QString name = OneLine(AFileName);
    if (IsAscii(name))
        return "Content-Disposition: attachment; filename=" + Quoted(name.toLatin1());
    return "Content-Disposition: attachment; filename*=UTF-8''" + name.toUtf8().toPercentEncoding("!#$&+-.^_`|~");
}

QByteArray MimeTypeOf(const QString& AFileName)
{
    static const QMimeDatabase db;
    const QMimeType type = db.mimeTypeForFile(AFileName, QMimeDatabase::MatchExtension);
    return type.isValid() && !type.isDefault() ? type.name().toLatin1() : QByteArray("application/octet-stream");
}

QByteArray Envelope(const QString& AAddress)
{
    return "<" + OneLine(AAddress).toUtf8() + ">";
}

} // namespace

QString TOrvantaEmailerCL::StatusText(TOrvantaEmailerStatus AStatus)
{
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "Beginning transmission"),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "Resolving host name"),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "Connecting to Sever"),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "Connection successfull"),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "Disconnecting from Server"),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "Disconnection successfull"),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "Transfering message"),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "FTP"),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "FTP Ready"),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "FTP Aborted"),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "Ending transmission"),
    };
    return QCoreApplication::translate("TOrvantaEmailerCL", texts[AStatus]);
}

void TOrvantaEmailerCL::Publish(TOrvantaEmailerStatus AStatus)
{
    FLastStatus = AStatus;
    if (OnCallback)
        OnCallback(this, AStatus);
}

// libcurl's progress: the connection is made once it has a connect time, the
// message goes once bytes are sent.
int TOrvantaEmailerCL::Progress(void* AMailer, curl_off_t, curl_off_t, curl_off_t, curl_off_t AUploaded)
{
    auto* mailer = static_cast<TOrvantaEmailerCL*>(AMailer);
    curl_off_t connected = 0;
    curl_easy_getinfo(mailer->FTransfer, CURLINFO_CONNECT_TIME_T, &connected);
    if (connected > 0 && mailer->FLastStatus == pesConnecting)
        mailer->Publish(pesConnected);
    if (AUploaded > 0 && mailer->FLastStatus == pesConnected)
        mailer->Publish(pesStatusText);
    return 0;
}

QString TOrvantaEmailerCL::PlainTextOfHtml(const QString& AHtml)
{
    QString text = AHtml;
    text.remove(
        QRegularExpression(QStringLiteral("<(head|style|script)[^>]*>.*?</\\1\\s*>"),
                           QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption));
    text.replace(QRegularExpression(QStringLiteral("[\r\n]+")), QStringLiteral(" "));
    text.replace(QRegularExpression(QStringLiteral("<(br|/p|/div|/tr|/h[1-6]|/li)\\b[^>]*>"),
                                    QRegularExpression::CaseInsensitiveOption),
                 QStringLiteral("\n"));
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines << line.simplified();
    return lines.join(QStringLiteral("\r\n")).trimmed();
}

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

void TOrvantaEmailerCL::RemoveAttachment(int AIndex)
{
    if (AIndex >= 0 && AIndex < FAttachments.size())
        FAttachments.removeAt(AIndex);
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
    const bool implicitTls = TlsMode == etmImplicit || (TlsMode == etmAutomatic && port == 465);
    const QByteArray url = (implicitTls ? "smtps://" : "smtp://") + OneLine(host).toUtf8() + ":"
                           + QByteArray::number(port);
    curl.SetOption(CURLOPT_URL, url);
    // TLS or nothing: STARTTLS is required on the other ports, so a server that
    // offers none is refused before the login or the message.
    curl.SetOption(CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl.SetOption(CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    const long timeOut = TimeOutSeconds > 0 ? TimeOutSeconds : 60;
    curl.SetOption(CURLOPT_CONNECTTIMEOUT, timeOut);
    curl.SetOption(CURLOPT_SERVER_RESPONSE_TIMEOUT, timeOut);
    curl.SetOption(CURLOPT_LOW_SPEED_TIME, timeOut);
    if (!CAFile.isEmpty())
        curl.SetOption(CURLOPT_CAINFO, QFile::encodeName(CAFile));
    if (UseAuthentication) {
        curl.SetOption(CURLOPT_USERNAME, UserName.toUtf8());
        curl.SetOption(CURLOPT_PASSWORD, Password.toUtf8());
        curl.SetOption(CURLOPT_LOGIN_OPTIONS, UseSASL ? QByteArray("AUTH=*") : QByteArray("AUTH=PLAIN;AUTH=LOGIN"));
    }
    curl.SetOption(CURLOPT_MAIL_FROM, Envelope(From.Address));

    QList<QByteArray> rcpt;
    QByteArrayList to;
    for (const TEmailAddressItem& r : Recipients) {
        rcpt << Envelope(r.Address);
        to << Mailbox(r);
    }
    QByteArrayList cc;
    for (const QString& copy : CcRecipients)
        if (!OneLine(copy).isEmpty()) {
            rcpt << Envelope(copy);
            cc << Mailbox({copy, QString()});
        }
    for (const QString& bcc : BccRecipients)
        if (!OneLine(bcc).isEmpty())
            rcpt << Envelope(bcc);
    curl.SetList(CURLOPT_MAIL_RCPT, rcpt);
    QList<QByteArray> headers{"Date: " + RfcDate(), "From: " + Mailbox(From), "To: " + to.join(", ")};
    if (!cc.isEmpty())
        headers << "Cc: " + cc.join(", ");
    if (!OneLine(ReplyTo).isEmpty())
        headers << "Reply-To: " + Mailbox({ReplyTo, QString()});
    headers << "Subject: " + HeaderWord(Subject);
    curl.SetList(CURLOPT_HTTPHEADER, headers);

    curl_mime* mime = curl.NewMime();
    const auto check = [&method](CURLcode code) {
        if (code != CURLE_OK)
            Raise(method, QStringLiteral("The message could not be put together: %1")
                              .arg(QString::fromUtf8(curl_easy_strerror(code))));
    };
    const auto addPart = [&](curl_mime* into, const QByteArray& data, const QByteArray& type) {
        curl_mimepart* part = curl_mime_addpart(into);
        if (!part)
            Raise(method, QStringLiteral("Out of memory"));
        check(curl_mime_data(part, data.constData(), size_t(data.size())));
        check(curl_mime_type(part, type.constData()));
        check(curl_mime_encoder(part, "base64"));
        return part;
    };
    if (FAttachments.isEmpty() || !Body.isEmpty()) {
        if (BodyFormat == ebfHTML) {
            // Text and HTML as alternatives of one part; the part owns them.
            curl_mime* alternative = curl_mime_init(curl.Handle());
            if (!alternative)
                Raise(method, QStringLiteral("Out of memory"));
            curl_mimepart* holder = curl_mime_addpart(mime);
            if (!holder) {
                curl_mime_free(alternative);
                Raise(method, QStringLiteral("Out of memory"));
            }
            const CURLcode code = curl_mime_subparts(holder, alternative);
            if (code != CURLE_OK)
                curl_mime_free(alternative);
            check(code);
            check(curl_mime_type(holder, "multipart/alternative"));
            const QString text = AlternativeText.isEmpty() ? PlainTextOfHtml(Body) : AlternativeText;
            addPart(alternative, text.toUtf8(), "text/plain; charset=utf-8");
            addPart(alternative, Body.toUtf8(), "text/html; charset=utf-8");
        } else {
            addPart(mime, Body.toUtf8(),
                    BodyFormat == ebfRichText ? "text/rtf; charset=utf-8" : "text/plain; charset=utf-8");
        }
    }
    for (const Attachment& a : FAttachments) {
        curl_mimepart* part = addPart(mime, a.Data,
                                      a.Text ? QByteArray("text/plain; charset=utf-8") : MimeTypeOf(a.FileName));
        curl_slist* disposition = curl_slist_append(nullptr, Disposition(a.FileName).constData());
        if (!disposition)
            Raise(method, QStringLiteral("Out of memory"));
        const CURLcode code = curl_mime_headers(part, disposition, 1);
        if (code != CURLE_OK)
            curl_slist_free_all(disposition);
        check(code);
    }
    curl.SetOption(CURLOPT_MIMEPOST, static_cast<void*>(mime));
    FTransfer = curl.Handle();
    curl_easy_setopt(FTransfer, CURLOPT_XFERINFOFUNCTION, &TOrvantaEmailerCL::Progress);
    curl.SetOption(CURLOPT_XFERINFODATA, static_cast<void*>(this));
    curl.SetOption(CURLOPT_NOPROGRESS, 0L);

    Publish(pesBegin);
    Publish(pesResolving);
    Publish(pesConnecting);
    const CURLcode code = curl.Perform();
    FTransfer = nullptr;
    if (code != CURLE_OK)
        Raise(method, QStringLiteral("Sending to %1:%2 failed: %3").arg(host).arg(port).arg(curl.ErrorText()));
    const long reply = curl.ResponseCode();
    if (FLastStatus == pesConnecting)
        Publish(pesConnected);
    if (FLastStatus == pesConnected)
        Publish(pesStatusText);
    Publish(pesDisconnecting);
    Publish(pesDisconnected);
    if (reply < 200 || reply >= 400)
        return false;
    Publish(pesEnd);
    return FLastStatus == pesEnd;
}

} // namespace vendrix
