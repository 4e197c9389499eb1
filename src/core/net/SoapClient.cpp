#include "core/net/SoapClient.h"

#include "core/OrvantaException.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TSoapClient");
const QString kSoapEnvelope = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

} // namespace

bool TSoapClient::IsServiceAddress(const QString& AAddress)
{
    return TSoapTransport::IsServiceAddress(AAddress);
}

bool TSoapClient::IsSecureOrLoopback(const QString& AAddress)
{
    return TSoapTransport::IsSecureOrLoopback(AAddress);
}

TSoapClient::TSoapClient(const QString& AAddress)
    : FTransport(kClass, AAddress, ConnectTimeoutMs, CallTimeoutMs, MaxAnswerBytes)
{
}

TSoapClient::TSoapClient(const QString& AAddress, bool AHttpsOnly, const QString& AClientCertificate)
    : TSoapClient(AAddress)
{
    if (AHttpsOnly && !IsSecureOrLoopback(FTransport.Address()))
        throw EOrvantaException(
            kClass, QStringLiteral("Create"),
            QStringLiteral("The service is reached over https only: '%1'").arg(FTransport.Address()));
    FTransport.SetClientCertificate(AClientCertificate);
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
    // How many elements the body held; only the first one is the response.
    int bodyElements = 0;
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
            if (bodyDepth > 0 && static_cast<int>(open.size()) == bodyDepth + 1 && bodyElements++ == 0)
                answer.Response = name;
            else if (bodyDepth > 0 && static_cast<int>(open.size()) == bodyDepth + 2 && bodyElements == 1)
                answer.ResponseParts << name;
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
    const QByteArray response = FTransport.Post(AOperation, body,
                                                {QByteArrayLiteral("Content-Type: text/xml; charset=utf-8"),
                                                 QByteArrayLiteral("SOAPAction: \"") + AAction.toUtf8() + '"'});
    return ReadAnswer(response);
}

} // namespace vendrix
