#pragma once
// The chain's gift-token service (GiftTokenService.wsdl, GiftTokenService.xsd):
// five SOAP 1.1 operations on one certificate. The address is the setting
// hsGiftTokenServiceAddress; the service is reached over https only, the server's
// certificate checked and the client certificate of
// hsGiftTokenServiceClientCertificate sent (plain http only to a loopback server).
// Every call raises on a transport failure, an HTTP error or a SOAP fault.

#include "core/Currency.h"

#include <QString>
#include <optional>

namespace vendrix {

// One certificate as the service sees it; a field is sent only when it is set.
struct TGiftTokenData {
    // Issue, redeem, cancel: the line's amount (4 decimals); prolong: months.
    std::optional<TCurrency> Amount;
    std::optional<int> GlobalHotelNumber;
    std::optional<QString> LocalGiftTokenNumber;
    std::optional<int> LocalHotelNumber;
};

class TGiftTokenService {
public:
    static constexpr const char* kServiceNamespace = "http://tempuri.org/";
    static constexpr const char* kDataNamespace = "http://schemas.datacontract.org/2004/07/GiftTokenServiceLibrary";

    // The service of the settings; raises when no address is set or it is not https.
    TGiftTokenService();
    TGiftTokenService(const QString& AAddress, const QString& AClientCertificate);

    // The chain-wide number; empty when refused.
    QString IssueGiftToken(const TGiftTokenData& AToken) const;
    bool RedeemGiftToken(const TGiftTokenData& AToken) const;
    bool CancelGiftToken(const TGiftTokenData& AToken) const;
    // The answer as the service wrote it ("." decimals).
    QString CanRedeemGiftToken(const TGiftTokenData& AToken) const;
    bool ProlongGiftToken(const TGiftTokenData& AToken) const;

    // The request envelope of an operation (the tests validate it against the XSD).
    static QByteArray Request(const QString& AOperation, const TGiftTokenData& AToken);

private:
    QString Call(const QString& AOperation, const TGiftTokenData& AToken) const;
    QString FAddress;
    QString FClientCertificate;
};

} // namespace vendrix
