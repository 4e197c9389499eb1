/*
 * Builds the signed links sent to guests and counts the parts of a text message. Each link starts
 * from an address in the hotel's settings; Link appends the parameters and a token that LinkToken
 * computes from them. LinkTokenValid takes a link apart again and computes the same token from
 * what it finds, so both sides must agree on names, order and unencoded values. SMSLengthText
 * stands apart and only measures text.
 */
#include "messaging/SMSCL.h"

#include "core/TextCipher.h"
#include "customers/CustomerFX.h"
#include "reservations/ReservationFX.h"
#include "reservations/codes/ReservationExternalRefXtabMX.h"
#include "settings/HotelSetupTX.h"
#include "types/AddressType.h"

#include <QMessageAuthenticationCode>
#include <QUrl>
#include <QUrlQuery>
#include <utility>
#include <vector>

namespace vendrix {

namespace {

using TParameters = std::vector<std::pair<QString, QString>>;

// The parameters a token covers: every one but the language (which the guest may
// change) and the token itself.
QString TokenText(const TParameters& AParameters)
{
    // The order of the parameters is part of the text. With lang "en", ref 12 and gnum 1 it is
    // "ref=12&gnum=1", so another language leaves the token valid and another ref does not.
    QStringList pairs;
    for (const auto& [name, value] : AParameters)
        if (name != QStringLiteral("lang") && name != QStringLiteral("token"))
            pairs << name + QLatin1Char('=') + value;
    return pairs.join(QLatin1Char('&'));
}

QString Encoded(const QString& AValue)
{
    // Without this an "&" or "=" inside a value would break up the query; "a&b" becomes "a%26b".
    return QString::fromLatin1(QUrl::toPercentEncoding(AValue));
}

// The base address followed by the parameters and their token; empty without a base.
QString Link(const QString& ABase, const TParameters& AParameters)
{
    if (ABase.trimmed().isEmpty())
        return {};
    QString link = ABase.trimmed();
    // Every parameter begins with "&", so the base address in the settings must already contain a
    // "?" and a query of its own.
    for (const auto& [name, value] : AParameters)
        link += QLatin1Char('&') + name + QLatin1Char('=') + Encoded(value);
    // The token covers the values before encoding, which matches the decoded values LinkTokenValid
    // reads.
    return link + QStringLiteral("&token=") + TSMSCL::LinkToken(TokenText(AParameters));
}

// The hotel's customer number and the online language of a reservation guest's stay.
bool StayOf(int AReferenceNumber, int AGuestNumber, int& AHotelCustomerNumber, QString& ALanguage)
{
    TReservationFX q;
    q.SelectReservationDetails(AReferenceNumber, AGuestNumber, atGuest);
    q.Open();
    // No such stay: the callers answer with an empty link.
    if (q.IsEmpty())
        return false;
    ALanguage = q.FieldByName(QStringLiteral("OnlineLanguageCode")).toString();
    return TCustomerFX::GetCustomerNumberFromHotelNumber(q.FieldByName(QStringLiteral("HotelNumber")).toInt(),
                                                         AHotelCustomerNumber);
}

QString Number(int AValue)
{
    // Formats without regard to locale, so no digit grouping gets into a link.
    return QString::number(AValue);
}

// GSM 03.38: the default alphabet and its extension table (reached by an escape,
// so two septets each).
const QString& GsmBasic()
{
    static const QString basic = QString::fromUtf8("@£$¥èéùìòÇ\nØø\rÅåΔ_ΦΓΛΩΠΨΣΘΞÆæßÉ !\"#¤%&'()*+,-./0123456789:;<=>?"
                                                   "¡ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÑÜ§¿abcdefghijklmnopqrstuvwxyzäöñüà");
    return basic;
}

const QString& GsmExtension()
{
    static const QString extension = QString::fromUtf8("\f^{}\\[~]|€");
    return extension;
}

} // namespace

QString TSMSCL::LinkToken(const QString& AParameters)
{
    // Uses the current key only, so once that key changes, links made before no longer check.
    const QByteArray key = TCipherKeys::Installed().Current.toUtf8();
    // The fixed text in front of the key sets these tokens apart from other uses of the same key.
    // Changing it invalidates every link already sent.
    const QByteArray mac = QMessageAuthenticationCode::hash(
        AParameters.toUtf8(), QByteArray("vendrix guest link\n") + key, QCryptographicHash::Sha256);
    // The first 16 bytes of the SHA-256 result, written as 32 hex characters.
    return QString::fromLatin1(mac.left(16).toHex());
}

bool TSMSCL::LinkTokenValid(const QString& ALink)
{
    const QUrl url(ALink);
    if (!url.isValid() || !url.hasQuery())
        return false;
    TParameters parameters;
    QString token;
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (name == QStringLiteral("token"))
            token = value;
        else
            parameters.emplace_back(name, value);
    }
    // The base address's own query is part of what was signed only by what
    // follows it: the token covers the parameters the program appended, so the
    // check takes those after the base's own ("lang" starts them).
    TParameters appended;
    bool started = false;
    for (const auto& parameter : parameters) {
        // Once "lang" has been seen, everything after it counts as appended. Each link must
        // therefore put "lang" first, and the base address must not use that name itself.
        started = started || parameter.first == QStringLiteral("lang");
        if (started)
            appended.push_back(parameter);
    }
    if (token.isEmpty() || !started)
        return false;
    const QByteArray expected = LinkToken(TokenText(appended)).toLatin1();
    const QByteArray given = token.toLatin1();
    // Compared in full whatever differs, so the time taken tells nothing.
    if (expected.size() != given.size())
        return false;
    // Gathers the differing bits of all bytes; it stays 0 only when every byte is equal.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < expected.size(); ++i)
        difference |= static_cast<unsigned char>(expected[i] ^ given[i]);
    return difference == 0;
}

QString TSMSCL::CheckoutLinkStr(int AReferenceNumber, int AGuestNumber, int AHotelCustomerNumber,
                                const QString& ALanguage, TSMSType ASMSType)
{
    TSetting setting;
    switch (ASMSType) {
    case stCheckout:
        setting = hsOnlineURL_Checkout;
        break;
    case stCheckinNotPaid:
        setting = hsOnlineURL_CheckinNotPaid;
        break;
    case stCheckoutNotPaid:
        setting = hsOnlineURL_CheckoutNotPaid;
        break;
    default:
        // Other message types have no checkout page, so they get an empty link, as does a hotel
        // without the address set.
        return {};
    }
    return Link(THotelSetupTX::Setting(setting, AHotelCustomerNumber),
                {{QStringLiteral("lang"), ALanguage},
                 {QStringLiteral("ref"), Number(AReferenceNumber)},
                 {QStringLiteral("gnum"), Number(AGuestNumber)}});
}

QString TSMSCL::CreateCheckoutLink(int AReferenceNumber, int AGuestNumber, TSMSType ASMSType)
{
    // Only a start value; the link is built only after StayOf has found the hotel.
    int hotel = -1;
    QString language;
    if (!StayOf(AReferenceNumber, AGuestNumber, hotel, language))
        return {};
    return CheckoutLinkStr(AReferenceNumber, AGuestNumber, hotel, language, ASMSType);
}

QString TSMSCL::FormatRegCardLink(int AReferenceNumber, int AGuestNumber, int AHotelCustomerNumber,
                                  const QString& ALanguage, const QString& APinCode)
{
    // The parameter names differ from those of the checkout links and are covered by the token, so
    // renaming one here makes links already sent fail the check.
    return Link(THotelSetupTX::Setting(hsOnlineURL_RegCard, AHotelCustomerNumber),
                {{QStringLiteral("lang"), ALanguage},
                 {QStringLiteral("referencenumber"), Number(AReferenceNumber)},
                 {QStringLiteral("guestnumber"), Number(AGuestNumber)},
                 {QStringLiteral("pincode"), APinCode}});
}

QString TSMSCL::RegCardLink(int AReferenceNumber, int AGuestNumber)
{
    int hotel = -1;
    QString language;
    if (!StayOf(AReferenceNumber, AGuestNumber, hotel, language))
        return {};
    const QString pin = TReservationExternalRefXtabMX::GetExternalRefID(AReferenceNumber, AGuestNumber,
                                                                        QStringLiteral("ReservationCode"));
    return FormatRegCardLink(AReferenceNumber, AGuestNumber, hotel, language, pin);
}

QString TSMSCL::LedgerNotPaidLink(int AFolioNumber, int APkInvoice, int AHotelCustomerNumber, const QString& ALanguage)
{
    // Hotel and language come from the caller, so no stay is looked up as in CreateCheckoutLink.
    return Link(THotelSetupTX::Setting(hsOnlineURL_LedgerNotPaid, AHotelCustomerNumber),
                {{QStringLiteral("lang"), ALanguage},
                 {QStringLiteral("folio"), Number(AFolioNumber)},
                 {QStringLiteral("pkInv"), Number(APkInvoice)}});
}

// Gives the characters left in the last part, a slash and the number of parts. In the GSM alphabet
// "Price 5€" counts 7 + 2 = 9 and gives "151/1".
QString TSMSCL::SMSLengthText(const QString& AText)
{
    if (AText.isEmpty())
        return QStringLiteral("0/0");
    int length = 0;
    bool gsm = true;
    for (QChar c : AText) {
        if (GsmBasic().contains(c))
            length += 1;
        else if (GsmExtension().contains(c))
            length += 2;
        else {
            // One character outside both tables switches the whole message to 16-bit text, so the
            // count so far is dropped and the length taken anew in UTF-16 units, where most emoji
            // count as two.
            gsm = false;
            break;
        }
    }
    const int single = gsm ? 160 : 70;
    // Parts of a longer message are shorter because each carries a header for joining them.
    const int part = gsm ? 153 : 67;
    if (!gsm)
        length = int(AText.size());
    if (length <= single)
        return QStringLiteral("%1/1").arg(single - length);
    // Rounds up: 161 GSM characters give (161 + 152) / 153 = 2 parts, with 306 - 161 = 145 left,
    // shown as "145/2".
    const int parts = (length + part - 1) / part;
    return QStringLiteral("%1/%2").arg(parts * part - length).arg(parts);
}

} // namespace vendrix
