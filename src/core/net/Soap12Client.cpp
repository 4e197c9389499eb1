#include "core/net/Soap12Client.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/net/Curl.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TSoap12Client");
const QString kEnvelope12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");

struct TAnswerBuffer {
    QByteArray Data;
    bool TooLarge = false;
};

size_t CollectCapped(char* AData, size_t ASize, size_t ACount, void* ABuffer)
{
    auto* buffer = static_cast<TAnswerBuffer*>(ABuffer);
    const size_t size = ASize * ACount;
    if (buffer->Data.size() + qsizetype(size) > TSoap12Client::MaxAnswerBytes) {
        buffer->TooLarge = true;
        return 0; // ends the transfer
    }
    buffer->Data.append(AData, qsizetype(size));
    return size;
}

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
    const QUrl url(AAddress.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

TSoap12Client::TSoap12Client(const QString& AAddress) : FAddress(AAddress.trimmed())
{
    if (!IsServiceAddress(FAddress))
        Refuse(QStringLiteral("Create"), QStringLiteral("Not an http or https service address: '%1'").arg(FAddress));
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
    QString text = QString::fromUtf8(AEnvelope);
    for (const QString& name : ASecrets) {
        const QRegularExpression element(
            QStringLiteral("(<(?:[A-Za-z0-9_]+:)?%1(?:\\s[^>]*)?>)[^<]*(</)").arg(QRegularExpression::escape(name)));
        text.replace(element, QStringLiteral("\\1*****\\2"));
    }
    return text.toUtf8();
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
                  FAddress + QLatin1Char(' ') + QString::fromUtf8(Masked(body, FSecrets)));
    TAnswerBuffer answer;
    TCurl curl("http,https");
    curl.SetOption(CURLOPT_URL, FAddress.toUtf8());
    curl.SetOption(CURLOPT_CONNECTTIMEOUT_MS, ConnectTimeoutMs);
    curl.SetOption(CURLOPT_TIMEOUT_MS, CallTimeoutMs);
    curl.SetOption(CURLOPT_POST, 1L);
    curl.SetOption(CURLOPT_POSTFIELDS, body);
    curl.SetLargeOption(CURLOPT_POSTFIELDSIZE_LARGE, body.size());
    curl.SetList(CURLOPT_HTTPHEADER, {QByteArrayLiteral("Content-Type: application/soap+xml; charset=utf-8; action=\"")
                                          + AOperation.Action.toUtf8() + '"',
                                      QByteArrayLiteral("Expect:")});
    curl.SetOption(CURLOPT_WRITEFUNCTION, reinterpret_cast<void*>(&CollectCapped));
    curl.SetOption(CURLOPT_WRITEDATA, static_cast<void*>(&answer));
    // An answer that says it is too large is refused before it is read.
    curl.SetLargeOption(CURLOPT_MAXFILESIZE_LARGE, MaxAnswerBytes);
    if (!FCaFile.isEmpty())
        curl.SetOption(CURLOPT_CAINFO, QFile::encodeName(FCaFile));
    const CURLcode code = curl.Perform();
    if (code != CURLE_OK) {
        if (answer.TooLarge || code == CURLE_FILESIZE_EXCEEDED)
            Refuse(AOperation.Name, QStringLiteral("%1: the answer is too large").arg(FAddress));
        Refuse(AOperation.Name, QStringLiteral("%1: %2").arg(FAddress, curl.ErrorText()));
    }
    const long status = curl.ResponseCode();
    // A fault comes with status 500 (or 400); its text says more than the status.
    if (status != 200 && !answer.Data.contains("Fault"))
        Refuse(AOperation.Name, QStringLiteral("%1 answered HTTP %2").arg(FAddress).arg(status));
    return ReadAnswer(AOperation, answer.Data);
}

} // namespace vendrix
