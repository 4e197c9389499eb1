#include "core/net/Soap12Client.h"

#include "core/Log.h"
#include "core/OrvantaException.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TSoap12Client");
const QString kEnvelope12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");

[[noreturn]] void Refuse(const QString& AMethod, const QString& AText)
{
    throw EOrvantaException(kClass, AMethod, AText);
}

// Reads up to the next start element; a document type anywhere is refused.
bool NextStart(QXmlStreamReader& AXml)
{
    while (!AXml.atEnd()) {
        const auto token = AXml.readNext();
        if (token == QXmlStreamReader::DTD)
            Refuse(QStringLiteral("ReadAnswer"), QStringLiteral("The service's answer holds a document type"));
        if (token == QXmlStreamReader::StartElement)
            return true;
        if (token == QXmlStreamReader::EndElement)
            return false;
    }
    return false;
}

QString FaultText(QXmlStreamReader& AXml)
{
    QStringList texts;
    int depth = 1;
    while (depth > 0 && !AXml.atEnd()) {
        const auto token = AXml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (AXml.name() == QLatin1String("Text") || AXml.name() == QLatin1String("faultstring")) {
                texts << AXml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return texts.join(QStringLiteral("; "));
}

} // namespace

const TSoapOperation* TSoapPortDef::Find(const QString& AOperation) const
{
    for (const TSoapOperation& operation : Operations)
        if (operation.Name == AOperation)
            return &operation;
    return nullptr;
}

bool TSoap12Client::IsServiceAddress(const QString& AAddress)
{
    return TSoapTransport::IsServiceAddress(AAddress);
}

TSoap12Client::TSoap12Client(const QString& AAddress)
    : FTransport(kClass, AAddress, ConnectTimeoutMs, CallTimeoutMs, MaxAnswerBytes)
{
}

QByteArray TSoap12Client::Envelope(const TSoapPortDef& APort, const TSoapOperation& AOperation,
                                   const QList<TSoapArgument>& AArguments)
{
    if (AArguments.size() != AOperation.Params.size())
        Refuse(QStringLiteral("Envelope"), QStringLiteral("%1 takes %2 arguments, not %3")
                                               .arg(AOperation.Name)
                                               .arg(AOperation.Params.size())
                                               .arg(AArguments.size()));
    QByteArray out;
    QXmlStreamWriter xml(&out);
    // One element a line: envelopes are read in logs and compared in tests.
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeNamespace(kEnvelope12, QStringLiteral("soap12"));
    xml.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    xml.writeStartElement(kEnvelope12, QStringLiteral("Envelope"));
    xml.writeStartElement(kEnvelope12, QStringLiteral("Body"));
    xml.writeStartElement(AOperation.RequestName());
    xml.writeDefaultNamespace(APort.TargetNamespace);
    for (int i = 0; i < AOperation.Params.size(); ++i) {
        const TSoapParam& param = AOperation.Params.at(i);
        const TSoapArgument& argument = AArguments.at(i);
        const QString ns = param.Namespace.isEmpty() ? APort.TargetNamespace : param.Namespace;
        if (param.Type == TSoapValueType::Message) {
            if (!argument.IsMessage)
                Refuse(QStringLiteral("Envelope"),
                       QStringLiteral("%1.%2 takes a message").arg(AOperation.Name, param.Name));
            if (argument.Message)
                argument.Message->Write(xml, ns, param.Name);
            continue;
        }
        if (argument.IsMessage)
            Refuse(QStringLiteral("Envelope"), QStringLiteral("%1.%2 takes a text").arg(AOperation.Name, param.Name));
        xml.writeTextElement(ns, param.Name, argument.Text);
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

QByteArray TSoap12Client::Masked(const QByteArray& AEnvelope, const QStringList& ASecrets)
{
    return TSoapTransport::Masked(AEnvelope, ASecrets);
}

std::unique_ptr<TSoapMessage> TSoap12Client::ReadAnswer(const TSoapOperation& AOperation, const QByteArray& AAnswer)
{
    if (AAnswer.size() > MaxAnswerBytes)
        Refuse(QStringLiteral("ReadAnswer"), QStringLiteral("The service's answer is too large"));
    QXmlStreamReader xml(AAnswer);
    if (!NextStart(xml) || xml.name() != QLatin1String("Envelope") || xml.namespaceUri() != kEnvelope12) {
        if (xml.hasError())
            Refuse(QStringLiteral("ReadAnswer"),
                   QStringLiteral("The service's answer is not XML: %1").arg(xml.errorString()));
        Refuse(QStringLiteral("ReadAnswer"), QStringLiteral("The service's answer is not a SOAP 1.2 envelope"));
    }
    bool sawBody = false;
    std::unique_ptr<TSoapMessage> result;
    while (NextStart(xml)) {
        if (xml.name() != QLatin1String("Body") || xml.namespaceUri() != kEnvelope12) {
            xml.skipCurrentElement();
            continue;
        }
        sawBody = true;
        while (NextStart(xml)) {
            if (xml.name() == QLatin1String("Fault") && xml.namespaceUri() == kEnvelope12)
                Refuse(AOperation.Name, QStringLiteral("SOAP fault: %1").arg(FaultText(xml)));
            if (xml.name() != AOperation.RequestName() + QLatin1String("Response")) {
                xml.skipCurrentElement();
                continue;
            }
            while (NextStart(xml)) {
                if (!result && xml.name() == AOperation.ResultElement
                    && xml.namespaceUri() == AOperation.ResultNamespace) {
                    result = std::make_unique<TSoapMessage>(*AOperation.ResultType);
                    result->Read(xml, 1);
                } else {
                    xml.skipCurrentElement();
                }
            }
        }
    }
    if (xml.hasError())
        Refuse(QStringLiteral("ReadAnswer"),
               QStringLiteral("The service's answer is not XML: %1").arg(xml.errorString()));
    if (!sawBody)
        Refuse(QStringLiteral("ReadAnswer"), QStringLiteral("The service's answer has no body"));
    return result;
}

std::unique_ptr<TSoapMessage> TSoap12Client::Call(const TSoapPortDef& APort, const TSoapOperation& AOperation,
                                                  const QList<TSoapArgument>& AArguments) const
{
    const QByteArray body = Envelope(APort, AOperation, AArguments);
    if (GetGlobalLog())
        Log().Add(letDebug, kClass + QStringLiteral(".Call"),
                  FTransport.Address() + QLatin1Char(' ') + QString::fromUtf8(Masked(body, FSecrets)));
    const QByteArray answer = FTransport.Post(
        AOperation.Name, body,
        {QByteArrayLiteral("Content-Type: application/soap+xml; charset=utf-8; action=\"") + AOperation.Action.toUtf8()
         + '"'});
    return ReadAnswer(AOperation, answer);
}

} // namespace vendrix
