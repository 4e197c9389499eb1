/*
 * Turns a token into a SOAP request and the answer into a text or a yes/no. Each public operation
 * passes its name to Call, which builds a client from the stored address and certificate, sends
 * the body written by Arguments and picks out the result element. Exceptions are not caught here,
 * so a false or empty result means the service answered, while a failed call raises.
 */
#include "gift/GiftTokenService.h"

#include "core/OrvantaException.h"
#include "core/net/SoapClient.h"
#include "settings/HotelSetupTX.h"

#include <QXmlStreamWriter>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TGiftTokenService");

// The returned writer holds its own copy of the token, so it stays valid however late the client
// runs it.
std::function<void(QXmlStreamWriter&)> Arguments(const TGiftTokenData& AToken)
{
    return [AToken](QXmlStreamWriter& AXml) {
        const QString data = QString::fromLatin1(TGiftTokenService::kDataNamespace);
        AXml.writeStartElement(QStringLiteral("token"));
        // Binds prefix "a" to the data namespace on the token element; the fields below are
        // written in that namespace and pick the prefix up. They go out in alphabetical order,
        // which data contracts expect by default, so a new field belongs at its alphabetical
        // place.
        AXml.writeNamespace(data, QStringLiteral("a"));
        if (AToken.Amount)
            // Always "." and 4 decimals, whatever the workstation's separator.
            AXml.writeTextElement(data, QStringLiteral("Amount"), QString::number(AToken.Amount->ToDouble(), 'f', 4));
        if (AToken.GlobalHotelNumber)
            AXml.writeTextElement(data, QStringLiteral("GlobalHotelNumber"),
                                  QString::number(*AToken.GlobalHotelNumber));
        if (AToken.LocalGiftTokenNumber)
            AXml.writeTextElement(data, QStringLiteral("LocalGiftTokenNumber"), *AToken.LocalGiftTokenNumber);
        if (AToken.LocalHotelNumber)
            AXml.writeTextElement(data, QStringLiteral("LocalHotelNumber"), QString::number(*AToken.LocalHotelNumber));
        AXml.writeEndElement();
    };
}

// XML Schema booleans may be written as "true" or "1". Any other text, an empty one included,
// counts as a refusal.
bool IsTrue(const QString& AText)
{
    return AText.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
           || AText.trimmed() == QLatin1String("1");
}

} // namespace

TGiftTokenService::TGiftTokenService()
    : TGiftTokenService(THotelSetupTX::Setting(hsGiftTokenServiceAddress, 0),
                        THotelSetupTX::Setting(hsGiftTokenServiceClientCertificate, 0))
{
}

// Both values are trimmed first, so an address of blanks only is treated as not set.
TGiftTokenService::TGiftTokenService(const QString& AAddress, const QString& AClientCertificate)
    : FAddress(AAddress.trimmed()), FClientCertificate(AClientCertificate.trimmed())
{
    if (FAddress.isEmpty())
        throw EOrvantaException(kClass, QStringLiteral("Create"),
                                QStringLiteral("No gift-token service address is set"));
    // Refused here already, before anything is posted to it.
    TSoapClient check(FAddress, true, FClientCertificate);
    Q_UNUSED(check);
}

// Uses the same Arguments as Call, so the token checked here is written like the one sent.
QByteArray TGiftTokenService::Request(const QString& AOperation, const TGiftTokenData& AToken)
{
    return TSoapClient::Envelope(QString::fromLatin1(kServiceNamespace), AOperation, Arguments(AToken));
}

QString TGiftTokenService::Call(const QString& AOperation, const TGiftTokenData& AToken) const
{
    const TSoapClient client(FAddress, true, FClientCertificate);
    const QString ns = QString::fromLatin1(kServiceNamespace);
    // The action is the namespace, the contract name and the operation, and the result element is
    // the operation's name plus "Result", as in IssueGiftTokenResult. AOperation must therefore
    // match the service's spelling exactly.
    const TSoapAnswer answer = client.Call(ns, AOperation, ns + QStringLiteral("IGiftTokenService/") + AOperation,
                                           Arguments(AToken));
    return answer.Value(AOperation + QStringLiteral("Result")).trimmed();
}

QString TGiftTokenService::IssueGiftToken(const TGiftTokenData& AToken) const
{
    return Call(QStringLiteral("IssueGiftToken"), AToken);
}

bool TGiftTokenService::RedeemGiftToken(const TGiftTokenData& AToken) const
{
    return IsTrue(Call(QStringLiteral("RedeemGiftToken"), AToken));
}

bool TGiftTokenService::CancelGiftToken(const TGiftTokenData& AToken) const
{
    return IsTrue(Call(QStringLiteral("CancelGiftToken"), AToken));
}

// Handed on unparsed; TGiftTokenHelper::ServiceAmount reads the number and GetGiftTokenStatus
// interprets its sign.
QString TGiftTokenService::CanRedeemGiftToken(const TGiftTokenData& AToken) const
{
    return Call(QStringLiteral("CanRedeemGiftToken"), AToken);
}

bool TGiftTokenService::ProlongGiftToken(const TGiftTokenData& AToken) const
{
    return IsTrue(Call(QStringLiteral("ProlongGiftToken"), AToken));
}

} // namespace vendrix
