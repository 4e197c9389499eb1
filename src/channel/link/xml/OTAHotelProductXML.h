#pragma once
// The message classes of the OTA documents the till handles on the framework:
// the error reader (OTA_ErrorRS: every attribute logged as an error, the run
// ended) and the hotel-product request (OTA_HotelProductRQ sent through the
// direct service's PullExecute, the room types and rate plans collected from
// OTA_HotelProductRS), with the direct-service transport they ship over.

#include "channel/link/xml/OrvantaXMLLogger.h"

namespace vendrix {

class TOTAOrvantaDirectWS;

class TOTA_ErrorListenerXML : public TCustomListenerXML {
public:
    static constexpr const char* kClassName = "TOTA_ErrorListenerXML";
    TOTA_ErrorListenerXML();
    QString ClassName() const override { return QString::fromLatin1(kClassName); }
    const TCustomXMLBinding* IncomingBinding() const override { return &TOTA_ErrorRSBinding::Instance(); }
    const TCustomXMLBinding* OutgoingBinding() const override { return nullptr; }
    static TXMLClass Class();

protected:
    void HandleIncoming(const TXmlNode& ANode) override;
};

class TOTA_HotelProductProducerCriteria : public TCustomProducerCriteria {
public:
    QString ClassName() const override { return QStringLiteral("TOTA_HotelProductProducerCriteria"); }
    // The channel hotel code asked for, apart from the account's.
    QString ProductHotelCode;
};

class TOTA_AbstractHotelProductProducerXML : public TCustomProducerXML {
public:
    static constexpr const char* kClassName = "TOTA_HotelProductProducerXML";
    QString ClassName() const override { return QString::fromLatin1(kClassName); }
    const TCustomXMLBinding* IncomingBinding() const override { return &TOTA_HotelProductRSBinding::Instance(); }
    const TCustomXMLBinding* OutgoingBinding() const override { return &TOTA_HotelProductRQBinding::Instance(); }
    static TXMLClass Class();
    // The log base of the request an answer belongs to, by its echo token.
    // Raises "TOTA_HotelProductProducerXML.GetLoggerPK: EchoToken %s not found."
    static int GetLoggerPK(const TXmlNode& ANode);

protected:
    void CheckCriteria() override;
    void LogCriteria() override;
    void HandleSuccess() override { Success(QStringLiteral("SUCCESS")); }
    void HandleWarnings() override;
    void HandleErrors() override;
};

// Sends through a direct-service client (not owned); each message kind's
// shipper says which operation.
class TOrvantaDirectWSXMLShipper : public TCustomXMLShipper {
public:
    explicit TOrvantaDirectWSXMLShipper(TOTAOrvantaDirectWS& AService) : FService(AService) {}
    virtual QString SendXML(const QString& AXML) = 0;
    TOTAOrvantaDirectWS& Service() const { return FService; }
    TOrvantaXMLLogger* OrvantaLogger() const { return static_cast<TOrvantaXMLLogger*>(Logger()); }

protected:
    std::unique_ptr<TCustomXMLDispatcher> CreateDispatcher() override;
    std::unique_ptr<TCustomXMLLogger> CreateLogger() override { return std::make_unique<TOrvantaXMLLogger>(); }

private:
    TOTAOrvantaDirectWS& FService;
};

class TOrvantaDirectWSXMLDispatcher : public TCustomXMLDispatcher {
public:
    explicit TOrvantaDirectWSXMLDispatcher(TOrvantaDirectWSXMLShipper& AShipper) : FShipper(AShipper) {}
    QString ClassName() const override { return QStringLiteral("TOrvantaDirectWSXMLDispatcher"); }

protected:
    QString DoSend() override { return FShipper.SendXML(XML); }

private:
    TOrvantaDirectWSXMLShipper& FShipper;
};

class TOTA_HotelProductOrvantaDirectWSShipper : public TOrvantaDirectWSXMLShipper {
public:
    using TOrvantaDirectWSXMLShipper::TOrvantaDirectWSXMLShipper;
    // PullExecute for the producer's hotel code and channel, production, function
    // "OTA_HotelProductRQ".
    QString SendXML(const QString& AXML) override;
    TOTA_HotelProductProducerCriteria* ProductCriteria() const
    {
        return static_cast<TOTA_HotelProductProducerCriteria*>(Criteria());
    }

protected:
    std::unique_ptr<TCustomProducerCriteria> CreateCriteria() override
    {
        return std::make_unique<TOTA_HotelProductProducerCriteria>();
    }
    std::unique_ptr<TCustomProducerXML> CreateProducer() override
    {
        return std::make_unique<TOTA_AbstractHotelProductProducerXML>();
    }
};

// The room types and rate plans (code, name) the channel offers for the channel
// hotel code AHotelCode. False, with both lists empty, when it offers none, the
// service refuses, answers with an error or cannot be reached; never raises.
// Every exchange is one log base whose key is the request's echo token.
bool GetProductMetadata(const QString& AHotelCode, TCodeNamePairs& ARoomTypes, TCodeNamePairs& ARatePlans);

// Enters the error reader and the product producer into the director.
void RegisterOTAMessages();

} // namespace vendrix
