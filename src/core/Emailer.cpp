#include "core/Emailer.h"

#include "core/OrvantaException.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace {

const QString ClassName = QStringLiteral("TOrvantaEmailerCL");

[[noreturn]] void Raise(const QString& method, const QString& message)
{
    throw EOrvantaException(ClassName, method, message);
}

// A header value on one line: a line break in a subject or name would start a header
// of the sender's choosing.
QString OneLine(const QString& value)
{
    QString line = value;
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.trimmed();
}

bool IsAscii(const QString& value)
{
    for (QChar c : value)
        if (c.unicode() > 0x7e)
            return false;
    return true;
}

// A header word as RFC 2047 wants it when it is not plain ASCII.
QByteArray HeaderWord(const QString& value)
{
    const QString line = OneLine(value);
    if (IsAscii(line))
        return line.toLatin1();
    return "=?UTF-8?B?" + line.toUtf8().toBase64() + "?=";
}

QByteArray Mailbox(const TEmailAddressItem& item)
{
    const QByteArray address = "<" + OneLine(item.Address).toLatin1() + ">";
    if (item.Name.trimmed().isEmpty() || item.Name.trimmed() == item.Address.trimmed())
        return address;
    return HeaderWord(item.Name) + " " + address;
}

QByteArray RfcDate()
{
    return QLocale::c()
        .toString(QDateTime::currentDateTime(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss "))
        .toLatin1()
        + QDateTime::currentDateTime().toString(QStringLiteral("t")).toLatin1();
}

void GlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
    void operator()(curl_mime* m) const { curl_mime_free(m); }
};

// A list of texts handed to the library, freed with the scope.
class TCurlList {
public:
    TCurlList() = default;
    TCurlList(const TCurlList&) = delete;
    TCurlList& operator=(const TCurlList&) = delete;
    ~TCurlList() { curl_slist_free_all(FHead); }
    void Append(const QByteArray& line)
    {
        curl_slist* head = curl_slist_append(FHead, line.constData());
        if (!head)
            Raise(QStringLiteral("Send"), QStringLiteral("Out of memory"));
        FHead = head;
    }
    curl_slist* Head() const { return FHead; }

private:
    curl_slist* FHead = nullptr;
};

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

    GlobalInit();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        Raise(method, QStringLiteral("The mail library could not start"));
    CURL* c = curl.get();
    const QByteArray url = (port == 465 ? "smtps://" : "smtp://") + OneLine(host).toUtf8() + ":"
                           + QByteArray::number(port);
    char error[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(TimeOutSeconds));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(TimeOutSeconds) * 4);
    const QByteArray caFile = QFile::encodeName(CAFile);
    if (!CAFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    const QByteArray user = UserName.toUtf8();
    const QByteArray password = Password.toUtf8();
    if (UseAuthentication) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    const QByteArray from = "<" + OneLine(From.Address).toLatin1() + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());

    TCurlList rcpt;
    QByteArrayList to;
    for (const TEmailAddressItem& r : Recipients) {
        rcpt.Append("<" + OneLine(r.Address).toLatin1() + ">");
        to << Mailbox(r);
    }
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.Head());

    TCurlList headers;
    headers.Append("Date: " + RfcDate());
    headers.Append("From: " + Mailbox(From));
    headers.Append("To: " + to.join(", "));
    headers.Append("Subject: " + HeaderWord(Subject));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.Head());

    std::unique_ptr<curl_mime, CurlDeleter> mime(curl_mime_init(c));
    if (FAttachments.isEmpty()) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        curl_mime_data(part, "", 0);
        curl_mime_type(part, "text/plain; charset=utf-8");
    }
    for (const Attachment& a : FAttachments) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        curl_mime_data(part, a.Data.constData(), size_t(a.Data.size()));
        curl_mime_filename(part, OneLine(a.FileName).toUtf8().constData());
        curl_mime_type(part, a.Text ? "text/plain; charset=utf-8" : "application/octet-stream");
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    const CURLcode result = curl_easy_perform(c);
    if (result != CURLE_OK)
        Raise(method, QStringLiteral("Sending to %1:%2 failed: %3")
                          .arg(host)
                          .arg(port)
                          .arg(QString::fromUtf8(error[0] ? error : curl_easy_strerror(result))));
    long reply = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply);
    return reply >= 200 && reply < 400;
}
