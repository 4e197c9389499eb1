#include "core/net/SoapClient.h"

#include "core/OrvantaException.h"
#include "core/net/Curl.h"

#include <QHostAddress>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TSoapClient");
const QString kSoapEnvelope = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

size_t CollectBody(char* AData, size_t ASize, size_t ACount, void* ABuffer)
{
    auto* buffer = static_cast<QByteArray*>(ABuffer);
    // A longer answer is no answer of these services: the transfer is stopped.
    if (buffer->size() + qsizetype(ASize * ACount) > TSoapClient::MaxAnswerBytes)
        return 0;
    buffer->append(AData, static_cast<qsizetype>(ASize * ACount));
    return ASize * ACount;
}

} // namespace

bool TSoapClient::IsServiceAddress(const QString& AAddress)
{
    const QUrl url(AAddress.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

bool TSoapClient::IsSecureOrLoopback(const QString& AAddress)
{
    if (!IsServiceAddress(AAddress))
        return false;
    const QUrl url(AAddress.trimmed(), QUrl::StrictMode);
    if (url.scheme().toLower() == QLatin1String("https"))
        return true;
    const QHostAddress host(url.host());
    return url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || host.isLoopback();
}

TSoapClient::TSoapClient(const QString& AAddress) : FAddress(AAddress.trimmed())
{
    if (!IsServiceAddress(FAddress))
        throw EOrvantaException(kClass, QStringLiteral("Create"),
                                QStringLiteral("Not an http or https service address: '%1'").arg(FAddress));
}

TSoapClient::TSoapClient(const QString& AAddress, bool AHttpsOnly, const QString& AClientCertificate)
    : TSoapClient(AAddress)
{
    if (AHttpsOnly && !IsSecureOrLoopback(FAddress))
        throw EOrvantaException(kClass, QStringLiteral("Create"),
                                QStringLiteral("The service is reached over https only: '%1'").arg(FAddress));
    FClientCertificate = AClientCertificate.trimmed();
}

QByteArray TSoapClient::Envelope(const QString& ANamespace, const QString& AOperation,
                                 const std::function<void(QXmlStreamWriter&)>& AWriteArguments)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    // One element a line: the envelopes are read in logs and compared in tests.
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeNamespace(kSoapEnvelope, QStringLiteral("soap"));
    xml.writeStartElement(kSoapEnvelope, QStringLiteral("Envelope"));
    xml.writeStartElement(kSoapEnvelope, QStringLiteral("Body"));
    // The operation declares its namespace as the default one, so its arguments
    // need no prefix.
    xml.writeStartElement(AOperation);
    xml.writeDefaultNamespace(ANamespace);
    if (AWriteArguments)
        AWriteArguments(xml);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

TSoapAnswer TSoapClient::ReadAnswer(const QByteArray& AResponse)
{
    struct TOpen {
        QString Name;
        QString Text;
        bool HasChild = false;
    };
    TSoapAnswer answer;
    QXmlStreamReader xml(AResponse);
    QList<TOpen> open;
    int bodyDepth = -1;
    bool inFault = false;
    bool sawBody = false;
    QString fault;
    QList<std::pair<QString, QString>> detail;
    while (!xml.atEnd()) {
        xml.readNext();
        // No answer of a service declares a document type; one that does might
        // expand entities without end.
        if (xml.isDTD())
            throw EOrvantaException(kClass, QStringLiteral("ReadAnswer"),
                                    QStringLiteral("The service's answer declares a document type"));
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            if (!open.isEmpty())
                open.last().HasChild = true;
            open.append({name, {}, false});
            if (bodyDepth < 0 && name == QLatin1String("Body") && xml.namespaceUri() == kSoapEnvelope) {
                bodyDepth = static_cast<int>(open.size());
                sawBody = true;
            } else if (bodyDepth > 0 && name == QLatin1String("Fault") && xml.namespaceUri() == kSoapEnvelope) {
                inFault = true;
            }
        } else if (xml.isCharacters() && !open.isEmpty()) {
            open.last().Text += xml.text();
        } else if (xml.isEndElement() && !open.isEmpty()) {
            const TOpen element = open.takeLast();
            if (bodyDepth > 0 && static_cast<int>(open.size()) >= bodyDepth && !element.HasChild) {
                if (inFault) {
                    if (element.Name == QLatin1String("faultstring"))
                        fault = element.Text;
                    else if (element.Name != QLatin1String("faultcode"))
                        detail.append({element.Name, element.Text});
                } else {
                    if (!answer.Values.contains(element.Name))
                        answer.Values.insert(element.Name, element.Text);
                    answer.Elements.append({element.Name, element.Text});
                }
            }
            if (static_cast<int>(open.size()) < bodyDepth)
                bodyDepth = 0;
        }
    }
    if (xml.hasError())
        throw EOrvantaException(kClass, QStringLiteral("ReadAnswer"),
                                QStringLiteral("The service's answer is not XML: %1").arg(xml.errorString()));
    if (inFault)
        throw ESoapFault(kClass, QStringLiteral("ReadAnswer"), QStringLiteral("SOAP fault: %1").arg(fault),
                         std::move(detail));
    if (!sawBody)
        throw EOrvantaException(kClass, QStringLiteral("ReadAnswer"),
                                QStringLiteral("The service's answer has no body"));
    return answer;
}

TSoapAnswer TSoapClient::Call(const QString& ANamespace, const QString& AOperation, const QString& AAction,
                              const std::function<void(QXmlStreamWriter&)>& AWriteArguments) const
{
    const QByteArray body = Envelope(ANamespace, AOperation, AWriteArguments);
    QByteArray response;
    TCurl curl("http,https");
    curl.SetOption(CURLOPT_URL, FAddress.toUtf8());
    curl.SetOption(CURLOPT_CONNECTTIMEOUT_MS, FConnectTimeoutMs);
    curl.SetOption(CURLOPT_TIMEOUT_MS, FCallTimeoutMs);
    curl.SetOption(CURLOPT_POST, 1L);
    curl.SetOption(CURLOPT_POSTFIELDS, body);
    curl.SetLargeOption(CURLOPT_POSTFIELDSIZE_LARGE, body.size());
    curl.SetList(CURLOPT_HTTPHEADER, {QByteArrayLiteral("Content-Type: text/xml; charset=utf-8"),
                                      QByteArrayLiteral("SOAPAction: \"") + AAction.toUtf8() + '"'});
    curl.SetOption(CURLOPT_WRITEFUNCTION, reinterpret_cast<void*>(&CollectBody));
    curl.SetOption(CURLOPT_WRITEDATA, static_cast<void*>(&response));
    if (!FClientCertificate.isEmpty()) {
        curl.SetOption(CURLOPT_SSLCERT, FClientCertificate.toLocal8Bit());
        curl.SetOption(CURLOPT_SSLCERTTYPE, QByteArrayLiteral("PEM"));
        curl.SetOption(CURLOPT_SSLKEY, FClientCertificate.toLocal8Bit());
    }
    if (curl.Perform() != CURLE_OK)
        throw EOrvantaException(kClass, AOperation, QStringLiteral("%1: %2").arg(FAddress, curl.ErrorText()));
    const long status = curl.ResponseCode();
    // A fault comes with status 500; its text says more than the status.
    if (status != 200 && !response.contains("Fault"))
        throw EOrvantaException(kClass, AOperation, QStringLiteral("%1 answered HTTP %2").arg(FAddress).arg(status));
    return ReadAnswer(response);
}

} // namespace vendrix
