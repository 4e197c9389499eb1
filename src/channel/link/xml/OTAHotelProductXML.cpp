/*
 * Asks a channel for the room types and rate plans of a hotel and reads the answer, and turns a
 * received error document into a logged error. GetProductMetadata drives the request: it builds a
 * shipper, whose Execute takes one callback that reads the incoming document and one that fills
 * the outgoing one. The outgoing callback also sets the producer's hotel code and keys, which
 * SendXML reads to address the service. RegisterOTAMessages makes the reader and the producer
 * known to the director.
 */
#include "channel/link/xml/OTAHotelProductXML.h"

#include "channel/link/OTAOrvantaDirectWS.h"

namespace vendrix {

// ---------------------------------------------------------------- error reader

TOTA_ErrorListenerXML::TOTA_ErrorListenerXML()
{
    // It never answers.
    SetOptions({oXMLIncoming, oXMLLog});
}

TXMLClass TOTA_ErrorListenerXML::Class()
{
    return {QString::fromLatin1(kClassName),
            [] { return std::make_unique<TOTA_ErrorListenerXML>(); },
            &TOTA_ErrorRSBinding::Instance(),
            nullptr,
            {}};
}

void TOTA_ErrorListenerXML::HandleIncoming(const TXmlNode& ANode)
{
    TCustomListenerXML::HandleIncoming(ANode);
    // The whole error document becomes one text, logged as an aborting error.
    Error(TOTAErrorRS::Read(ANode).LogText(), eXMLAbort);
}

// ---------------------------------------------------------------- product request

TXMLClass TOTA_AbstractHotelProductProducerXML::Class()
{
    return {QString::fromLatin1(kClassName), [] { return std::make_unique<TOTA_AbstractHotelProductProducerXML>(); },
            &TOTA_HotelProductRSBinding::Instance(), &TOTA_HotelProductRQBinding::Instance(),
            &TOTA_AbstractHotelProductProducerXML::GetLoggerPK};
}

int TOTA_AbstractHotelProductProducerXML::GetLoggerPK(const TXmlNode& ANode)
{
    // A missing token and an unknown one both come out as -1 and raise, so a caller gets a key or
    // an exception. The token is the log base key in digits, as GetProductMetadata writes it: key
    // 512 goes out as "512".
    const QString echoToken = ANode.Attribute(QStringLiteral("EchoToken"));
    const int pk = echoToken.isEmpty() ? -1 : TOrvantaXMLLogger::GetPKFromEchoToken(echoToken);
    if (pk < 0)
        throw Exception(
            QStringLiteral("TOTA_HotelProductProducerXML.GetLoggerPK: EchoToken %1 not found.").arg(echoToken));
    return pk;
}

void TOTA_AbstractHotelProductProducerXML::CheckCriteria()
{
    // LogCriteria and ProductCriteria cast without a check, so a criteria object of another class,
    // or none, is reported here as an aborting error.
    if (!dynamic_cast<TOTA_HotelProductProducerCriteria*>(Criteria))
        Error(QStringLiteral("%1.CheckCriteria is not %2")
                  .arg(ClassName(), QStringLiteral("TOTA_HotelProductProducerCriteria")),
              eXMLAbort);
}

void TOTA_AbstractHotelProductProducerXML::LogCriteria()
{
    const auto* criteria = static_cast<TOTA_HotelProductProducerCriteria*>(Criteria);
    Information(QStringLiteral("Class: %1. Criteria: HotelCode: %2.").arg(ClassName(), criteria->ProductHotelCode));
}

void TOTA_AbstractHotelProductProducerXML::HandleWarnings()
{
    // Without an incoming node there is nothing to read and no warning is added; HandleErrors
    // works the same way.
    if (const TXmlNode* node = IncomingNode())
        for (const QString& text : TOTAHotelProductRS::Read(*node).Warnings)
            Warning(text, eXMLNone);
}

void TOTA_AbstractHotelProductProducerXML::HandleErrors()
{
    if (const TXmlNode* node = IncomingNode())
        for (const QString& text : TOTAHotelProductRS::Read(*node).Errors)
            Error(text, eXMLNone);
}

// ---------------------------------------------------------------- transport

std::unique_ptr<TCustomXMLDispatcher> TOrvantaDirectWSXMLShipper::CreateDispatcher()
{
    return std::make_unique<TOrvantaDirectWSXMLDispatcher>(*this);
}

QString TOTA_HotelProductOrvantaDirectWSShipper::SendXML(const QString& AXML)
{
    const auto* producer = static_cast<const TCustomListenerXML*>(Producer());
    return Service().PullExecute(producer->HotelCode, producer->Keys.RequestorChannelID, true,
                                 QStringLiteral("OTA_HotelProductRQ"), AXML);
}

bool GetProductMetadata(const QString& AHotelCode, TCodeNamePairs& ARoomTypes, TCodeNamePairs& ARatePlans)
{
    // Lists of an earlier call never read as this call's answer.
    ARoomTypes.clear();
    ARatePlans.clear();
    try {
        TOTAOrvantaDirectWS service(AHotelCode, false);
        TOTA_HotelProductOrvantaDirectWSShipper shipper(service);
        shipper.Build();
        TCustomProducerXML* producer = shipper.Producer();
        const auto outgoing = [&](TXmlNode& ARoot) {
            shipper.ProductCriteria()->ProductHotelCode = AHotelCode;
            // The lookup goes by the channel's hotel code, while the producer's HotelCode takes
            // the one found in the keys; the two can differ.
            const TCustomerOTAKeys keys = TCustomerOTAFX::CustomerByOTAHotelCode(AHotelCode, QString());
            producer->Keys = keys;
            producer->HotelCode = keys.HotelCode;
            FillOTAHotelProductRQ(ARoot, QString::number(shipper.Logger()->ID()), AHotelCode);
        };
        const auto incoming = [&](TXmlNode& ARoot) {
            ARoomTypes.clear();
            ARatePlans.clear();
            if (TOTAHotelProductRS::IsRefusal(producer->IncomingOriginalXML()))
                return;
            // The answer is read in full before either list is filled, so one that fails to parse
            // leaves both empty.
            const TOTAHotelProductRS answer = TOTAHotelProductRS::Read(ARoot);
            ARoomTypes = answer.RoomTypes;
            ARatePlans = answer.RatePlans;
        };
        shipper.Execute(incoming, outgoing);
        // One filled list is enough: two rate plans and no room types still give true.
        return !ARoomTypes.isEmpty() || !ARatePlans.isEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

void RegisterOTAMessages()
{
    static bool registered = false;
    // Repeated calls do nothing, so the director gets each class once from here.
    if (registered)
        return;
    registered = true;
    TXMLDirector::RegisterListener(TOTA_ErrorListenerXML::Class());
    TXMLDirector::RegisterProducer(TOTA_AbstractHotelProductProducerXML::Class());
}

} // namespace vendrix
