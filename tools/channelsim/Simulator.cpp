#include "Simulator.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace channelsim {

namespace {

struct TCall {
    QByteArray Path;
    QByteArray Action;
    QByteArray Body;
    QString Operation;
    QJsonObject Arguments;
    QString EchoToken;
};

TCall Parse(const QByteArray& ARequest)
{
    TCall call;
    const qsizetype headerEnd = ARequest.indexOf("\r\n\r\n");
    const QList<QByteArray> lines = ARequest.left(headerEnd).split('\n');
    if (!lines.isEmpty())
        call.Path = lines.first().split(' ').value(1);
    for (const QByteArray& line : lines)
        if (line.toLower().startsWith("soapaction:"))
            call.Action = line.mid(11).trimmed();
    call.Body = headerEnd < 0 ? QByteArray() : ARequest.mid(headerEnd + 4);
    QXmlStreamReader xml(call.Body);
    int depth = 0; // 1: the body, 2: the operation, 3: an argument
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (depth > 0)
                ++depth;
            else if (xml.name() == QLatin1String("Body"))
                depth = 1;
            if (depth == 2 && call.Operation.isEmpty()) {
                call.Operation = xml.name().toString();
            } else if (depth == 3) {
                const QString name = xml.name().toString();
                const QString value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                --depth;
                call.Arguments.insert(name, value);
                if (name.compare(QLatin1String("echoToken"), Qt::CaseInsensitive) == 0)
                    call.EchoToken = value;
            }
        } else if (xml.isEndElement() && depth > 0) {
            --depth;
        }
    }
    return call;
}

QByteArray Escaped(const QString& AText)
{
    return AText.toHtmlEscaped().toUtf8();
}

} // namespace

bool IsBooleanOperation(const QString& AOperation)
{
    static const QSet<QString> booleans{QStringLiteral("OTA_HotelStatsNotif"),
                                        QStringLiteral("OTA_ResRetrieve"),
                                        QStringLiteral("OTA_PurchaseItem"),
                                        QStringLiteral("OTA_CPRLookup"),
                                        QStringLiteral("OTA_ProfileCreate"),
                                        QStringLiteral("OTA_ProfileRead2"),
                                        QStringLiteral("OTA_LoyaltyCertificateRedemption")};
    return booleans.contains(AOperation) || AOperation.endsWith(QLatin1String("Ping"))
           || AOperation.endsWith(QLatin1String("InterfaceFor"));
}

TSimulator::TSimulator(QString ANamespace, const QString& AJournal, QString AScript)
    : FNamespace(std::move(ANamespace)), FJournal(AJournal), FScript(std::move(AScript))
{
    if (!FJournal.open(QIODevice::WriteOnly | QIODevice::Append))
        qFatal("vendrix-channelsim: cannot write the journal %s", qPrintable(AJournal));
}

TSimulator::TFault TSimulator::TakeFault(const QString& AOperation)
{
    if (FScript.isEmpty())
        return {};
    QFile file(FScript);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonObject script = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonArray faults = script.value(QStringLiteral("faults")).toArray();
    for (qsizetype i = 0; i < faults.size(); ++i) {
        const QJsonObject entry = faults.at(i).toObject();
        if (entry.value(QStringLiteral("operation")).toString() != AOperation)
            continue;
        faults.removeAt(i);
        script.insert(QStringLiteral("faults"), faults);
        QSaveFile out(FScript);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(QJsonDocument(script).toJson());
            out.commit();
        }
        return {entry.value(QStringLiteral("fault")).toString(), entry.value(QStringLiteral("text")).toString()};
    }
    return {};
}

QByteArray TSimulator::Envelope(const QByteArray& ABody) const
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
           + ABody + "</soap:Body></soap:Envelope>";
}

TAnswer TSimulator::Handle(const QByteArray& ARequest)
{
    const TCall call = Parse(ARequest);
    const bool applied = call.EchoToken.isEmpty() || !FApplied.contains(call.EchoToken);
    if (!call.EchoToken.isEmpty())
        FApplied.insert(call.EchoToken);
    const TFault fault = TakeFault(call.Operation);
    const QJsonObject line{{QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                           {QStringLiteral("operation"), call.Operation},
                           {QStringLiteral("arguments"), call.Arguments},
                           {QStringLiteral("echoToken"), call.EchoToken},
                           {QStringLiteral("applied"), applied},
                           {QStringLiteral("fault"), fault.Kind},
                           {QStringLiteral("path"), QString::fromUtf8(call.Path)},
                           {QStringLiteral("action"), QString::fromUtf8(call.Action)},
                           {QStringLiteral("envelope"), QString::fromUtf8(call.Body)}};
    FJournal.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
    FJournal.flush();

    const QByteArray op = call.Operation.toUtf8();
    const QByteArray ns = FNamespace.toUtf8();
    if (fault.Kind == QLatin1String("soapFault"))
        return {500, Envelope("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>" + Escaped(fault.Text)
                              + "</faultstring></soap:Fault>")};
    if (fault.Kind == QLatin1String("http500"))
        return {500, "<html>Internal error</html>"};
    if (fault.Kind == QLatin1String("silence"))
        return {200, {}, TDelivery::Silence};
    QByteArray result;
    if (fault.Kind == QLatin1String("text"))
        result = Escaped(fault.Text);
    else if (IsBooleanOperation(call.Operation))
        result = "true";
    QByteArray outputs;
    if (call.Operation == QLatin1String("OTA_LoyaltyCertificateRedemption"))
        outputs = "<amountBalance>12.34567</amountBalance><outExternalId>EXT-9</outExternalId>"
                  "<errorCode>0</errorCode><errorText></errorText>";
    else if (call.Operation == QLatin1String("OTA_CPRLookup")
             || call.Operation.startsWith(QLatin1String("OTA_Profile")))
        outputs = "<profileInfo>&lt;Profile/&gt;</profileInfo><errorCode>0</errorCode><errorText></errorText>";
    const QByteArray body = Envelope("<" + op + "Response xmlns=\"" + ns + "\"><" + op + "Result>" + result + "</" + op
                                     + "Result>" + outputs + "</" + op + "Response>");
    return {200, body, fault.Kind == QLatin1String("dropped") ? TDelivery::Dropped : TDelivery::Whole};
}

} // namespace channelsim
