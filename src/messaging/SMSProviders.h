#pragma once
// The SMS gateways the program knows, registered in this order by
// RegisterSMSServices: the gateway library (Eurobate), LINK Mobility's REST
// interface, LINK Mobility's Copycat interface, Cool SMS, SMSTeknik and the dummy
// provider that sends nothing. Every HTTP gateway's address is built in; the
// setting hsInterface_ShortMessageServices_RemoteHost names another base address.
// Parameters are URL-encoded, JSON bodies written by the JSON writer.

#include "messaging/SMSService.h"

namespace vendrix {

// The gateway library's provider: the library of the device layer
// (SMSLibraryPoint), loaded while the provider lives.
class TSmsLibraryProvider : public TCustomSMSServiceMX {
public:
    static constexpr const char* kName = "Eurobate (SE)";
    explicit TSmsLibraryProvider(TCustomSMSLogger* ALogger);
    ~TSmsLibraryProvider() override;
    QString ProviderName() const override { return QString::fromLatin1(kName); }
    TSMSServiceRequiredInfos RequiredInfos() const override;
    QString Description() const override;

protected:
    bool CanSend() override;
    bool DoSend(const QString& ACountryCode, const QString& APhoneNumber, TSMSServiceResult& AResult,
                const QString& AText) override;
    void Connect(TSMSServiceResult& AResult) override;
    void Disconnect(TSMSServiceResult& AResult) override;

private:
    std::shared_ptr<ISMSLibrary> FLibrary;
};

class TLinkMobilitySMSServiceMX : public TCustomRestSMSServiceMX {
public:
    static constexpr const char* kName = "LINK Mobility REST API";
    using TCustomRestSMSServiceMX::TCustomRestSMSServiceMX;
    ~TLinkMobilitySMSServiceMX() override { Close(); }
    QString ProviderName() const override { return QString::fromLatin1(kName); }
    TSMSServiceRequiredInfos RequiredInfos() const override;
    QString Description() const override;

protected:
    QString BuildRequestURL(const TSMSServiceResult& AResult) override;
    QByteArray BuildRequestBody(const TSMSServiceResult& AResult) override;
    void ParseResponse(int AStatusCode, const QList<std::pair<QString, QString>>& AReply, int& AParts,
                       QString& AMessageID, QString& AMessage, bool& ASuccess) override;
};

// The URL-encoded replies of Copycat and Cool SMS.
class TUrlReplySMSServiceMX : public TCustomHTTPSMSServiceMX {
public:
    using TCustomHTTPSMSServiceMX::TCustomHTTPSMSServiceMX;

protected:
    // The country code without its leading "+" and "0".
    void NormalizeNumber(QString& ACountryCode, QString& APhoneNumber) override;
    void ParseResponse(const QString& ABody, bool& ASuccess, QString& AMessage, QString& AMessageID) override;
    // The query both gateways take.
    QString Query(const TSMSServiceResult& AResult);
};

class TCopycatSMSServiceMX : public TUrlReplySMSServiceMX {
public:
    static constexpr const char* kName = "LINK Mobility Copycat API (DK)";
    using TUrlReplySMSServiceMX::TUrlReplySMSServiceMX;
    ~TCopycatSMSServiceMX() override { Close(); }
    QString ProviderName() const override { return QString::fromLatin1(kName); }
    TSMSServiceRequiredInfos RequiredInfos() const override;
    QString Description() const override;

protected:
    QString BuildRequestURL(const TSMSServiceResult& AResult) override;
};

class TCoolSMSServiceMX : public TUrlReplySMSServiceMX {
public:
    static constexpr const char* kName = "Cool SMS Business (DK)";
    using TUrlReplySMSServiceMX::TUrlReplySMSServiceMX;
    ~TCoolSMSServiceMX() override { Close(); }
    QString ProviderName() const override { return QString::fromLatin1(kName); }
    TSMSServiceRequiredInfos RequiredInfos() const override;
    QString Description() const override;

protected:
    QString BuildRequestURL(const TSMSServiceResult& AResult) override;
};

class TSMSTeknikServiceMX : public TCustomHTTPSMSServiceMX {
public:
    static constexpr const char* kName = "SMSTeknik (SE)";
    using TCustomHTTPSMSServiceMX::TCustomHTTPSMSServiceMX;
    ~TSMSTeknikServiceMX() override { Close(); }
    QString ProviderName() const override { return QString::fromLatin1(kName); }
    TSMSServiceRequiredInfos RequiredInfos() const override;
    QString Description() const override;

protected:
    QString BuildRequestURL(const TSMSServiceResult& AResult) override;
    void ParseResponse(const QString& ABody, bool& ASuccess, QString& AMessage, QString& AMessageID) override;
};

class TDummySMSServiceMX : public TCustomSMSServiceMX {
public:
    static constexpr const char* kName = "Lumivert";
    using TCustomSMSServiceMX::TCustomSMSServiceMX;
    ~TDummySMSServiceMX() override { Close(); }
    QString ProviderName() const override { return QString::fromLatin1(kName); }
    TSMSServiceRequiredInfos RequiredInfos() const override { return {}; }
    QString Description() const override;

protected:
    bool DoSend(const QString& ACountryCode, const QString& APhoneNumber, TSMSServiceResult& AResult,
                const QString& AText) override;
};

} // namespace vendrix
