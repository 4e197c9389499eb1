/*
 * Sends one envelope per call and collects the answer in a buffer local to that call, whose write
 * callback ends the transfer when the cap would be passed. The constructor refuses an unusable
 * address, so the POST works with a URL already trimmed and checked. Failed transfers, oversized
 * answers and unexpected statuses all leave as EOrvantaException naming the client and the
 * operation.
 */
#include "core/net/SoapTransport.h"

#include "core/OrvantaException.h"
#include "core/net/Curl.h"

#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

namespace vendrix {

namespace {

struct TAnswerBuffer {
    QByteArray Data;
    qsizetype Max = 0;
    // Tells a stop at the cap apart from other failures, since curl reports a refused piece merely
    // as a write error.
    bool TooLarge = false;
};

// Curl calls this for each piece of the body; returning fewer bytes than it was given fails the
// transfer. With Max 1000 and 900 bytes held, a piece of 100 still fits, while one of 101 is
// refused whole and Data stays at 900.
size_t CollectCapped(char* AData, size_t ASize, size_t ACount, void* ABuffer)
{
    auto* buffer = static_cast<TAnswerBuffer*>(ABuffer);
    const size_t size = ASize * ACount;
    if (buffer->Data.size() + qsizetype(size) > buffer->Max) {
        buffer->TooLarge = true;
        return 0; // ends the transfer
    }
    buffer->Data.append(AData, qsizetype(size));
    return size;
}

} // namespace

bool TSoapTransport::IsServiceAddress(const QString& AAddress)
{
    const QUrl url(AAddress.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

bool TSoapTransport::IsSecureOrLoopback(const QString& AAddress)
{
    // Comes first so that an https text without a host is refused too.
    if (!IsServiceAddress(AAddress))
        return false;
    const QUrl url(AAddress.trimmed(), QUrl::StrictMode);
    if (url.scheme().toLower() == QLatin1String("https"))
        return true;
    const QHostAddress host(url.host());
    return url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || host.isLoopback();
}

TSoapTransport::TSoapTransport(const QString& AClassName, const QString& AAddress, long AConnectTimeoutMs,
                               long ACallTimeoutMs, qsizetype AMaxAnswerBytes)
    : FClassName(AClassName), FAddress(AAddress.trimmed()), FConnectTimeoutMs(AConnectTimeoutMs),
      FCallTimeoutMs(ACallTimeoutMs), FMaxAnswerBytes(AMaxAnswerBytes)
{
    if (!IsServiceAddress(FAddress))
        throw EOrvantaException(FClassName, QStringLiteral("Create"),
                                QStringLiteral("Not an http or https service address: '%1'").arg(FAddress));
}

QByteArray TSoapTransport::Masked(const QByteArray& AEnvelope, const QStringList& ANames)
{
    QString text = QString::fromUtf8(AEnvelope);
    for (const QString& name : ANames) {
        // Group 1 keeps the start tag with its prefix and attributes, group 2 the start of the
        // next end tag. For the name Pin, <a:Pin x="1">1234</a:Pin> becomes <a:Pin
        // x="1">*****</a:Pin>, while <PinCode> does not match.
        const QRegularExpression element(
            QStringLiteral("(<(?:[A-Za-z0-9_]+:)?%1(?:\\s[^>]*)?>)[^<]*(</)").arg(QRegularExpression::escape(name)));
        text.replace(element, QStringLiteral("\\1*****\\2"));
    }
    return text.toUtf8();
}

QByteArray TSoapTransport::Post(const QString& AOperation, const QByteArray& ABody,
                                const QList<QByteArray>& AHeaders) const
{
    TAnswerBuffer answer;
    answer.Max = FMaxAnswerBytes;
    TCurl curl("http,https");
    curl.SetOption(CURLOPT_URL, FAddress.toUtf8());
    curl.SetOption(CURLOPT_CONNECTTIMEOUT_MS, FConnectTimeoutMs);
    curl.SetOption(CURLOPT_TIMEOUT_MS, FCallTimeoutMs);
    curl.SetOption(CURLOPT_POST, 1L);
    curl.SetOption(CURLOPT_POSTFIELDS, ABody);
    // Without an explicit size curl would measure the body up to its first zero byte.
    curl.SetLargeOption(CURLOPT_POSTFIELDSIZE_LARGE, ABody.size());
    QList<QByteArray> headers = AHeaders;
    headers << QByteArrayLiteral("Expect:");
    curl.SetList(CURLOPT_HTTPHEADER, headers);
    // Counts the bytes as they arrive, which also covers an answer that declares no length.
    curl.SetOption(CURLOPT_WRITEFUNCTION, reinterpret_cast<void*>(&CollectCapped));
    curl.SetOption(CURLOPT_WRITEDATA, static_cast<void*>(&answer));
    // An answer that says it is too large is refused before it is read.
    curl.SetLargeOption(CURLOPT_MAXFILESIZE_LARGE, FMaxAnswerBytes);
    if (!FCaFile.isEmpty())
        curl.SetOption(CURLOPT_CAINFO, QFile::encodeName(FCaFile));
    if (!FClientCertificate.isEmpty()) {
        curl.SetOption(CURLOPT_SSLCERT, FClientCertificate.toLocal8Bit());
        curl.SetOption(CURLOPT_SSLCERTTYPE, QByteArrayLiteral("PEM"));
        curl.SetOption(CURLOPT_SSLKEY, FClientCertificate.toLocal8Bit());
    }
    const CURLcode code = curl.Perform();
    if (code != CURLE_OK) {
        // The cap shows in two ways: the callback's flag, or curl's own code when the declared
        // length is too large.
        if (answer.TooLarge || code == CURLE_FILESIZE_EXCEEDED)
            throw EOrvantaException(FClassName, AOperation,
                                    QStringLiteral("%1: the answer is too large").arg(FAddress));
        throw EOrvantaException(FClassName, AOperation, QStringLiteral("%1: %2").arg(FAddress, curl.ErrorText()));
    }
    // The body is not parsed here: a 200 passes whatever it holds, so the caller must look for a
    // fault itself.
    const long status = curl.ResponseCode();
    // A fault comes with status 500 (or 400); its text says more than the status.
    if (status != 200 && !answer.Data.contains("Fault"))
        throw EOrvantaException(FClassName, AOperation,
                                QStringLiteral("%1 answered HTTP %2").arg(FAddress).arg(status));
    return answer.Data;
}

} // namespace vendrix
