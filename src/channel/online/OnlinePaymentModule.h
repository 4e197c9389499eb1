#pragma once
// The client of the suite's online payment gateway: one object per call, flat JSON
// over https. The base address and access token come from the hotel settings
// (the demo pair when hsOnlinePaymentUseDemo is on). Every request member is a
// JSON string, in the gateway's order; amounts are written "0.####" with a point
// whatever the locale. Only https is spoken (plain http only to a loopback host),
// with the certificate and host name verified and bounded connect and call times.
// The access token, the API key and a gift-card number never reach the log (a card
// number shows its first 6 and last 4 characters at most).
//
// TGatewayPayments is the till's use of it: a capture or refund whose answer is
// lost is never sent again. The gateway's books (PaymentInformation, read before
// and after) tell what the lost call did, and that is the one outcome reported.

#include "core/Currency.h"
#include "folio/client/PaymentEntryServices.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace vendrix {

class TOnlinePaymentModule {
public:
    static constexpr long ConnectTimeoutMs = 10000;
    static constexpr long CallTimeoutMs = 30000;
    // An answer longer than this is refused.
    static constexpr qsizetype MaxAnswerBytes = 1024 * 1024;

    // The gateway of the hotel settings (customer 0).
    TOnlinePaymentModule();
    // A given gateway: ABaseAddress ends with its path separator.
    TOnlinePaymentModule(QString ABaseAddress, QString AAccessToken);

    // Set before a call.
    QString PaymentId;
    TCurrency Amount;
    bool CancelRemainingAmountOnCapture = false;
    QString GiftCardNumber;
    // The hotel whose gift-card API key a gift-card claim uses.
    int HotelCustomerNumber = 0;

    // One gateway call each. An answer is read whatever its HTTP status; a status
    // outside 2xx never reads as done. A transfer that fails (no connection,
    // time-out, an untrusted certificate) or an answer that is not a JSON object
    // raises EOrvantaException naming the address (its token masked).
    TOnlinePaymentInfo PaymentInformation();
    TOnlinePaymentInfo Capture();
    TOnlinePaymentInfo Refund();
    TOnlinePaymentInfo Cancel();
    TOnlinePaymentInfo GiftCardClaim();

    QString BaseAddress() const { return FBaseAddress; }

    // The answer's members in the record; raises when ABody is not a JSON object.
    // The raw answer is logged with ASecrets masked.
    static TOnlinePaymentInfo ParseResult(const QByteArray& ABody, const QString& AAddress,
                                          const std::function<QString(const QString&)>& AMask = {});
    // "0.####" with a point: 100 gives "100", 12.5 "12.5".
    static QString FormatAmount(TCurrency AAmount);
    // The first 6 and last 4 characters with stars between; shorter numbers all stars.
    static QString MaskedCardNumber(const QString& ANumber);

    // Authorities trusted besides the system's (a PEM file; empty: none), and the
    // time-outs of every later call (0: the defaults above). For tests and sites
    // with their own authority.
    static void SetCertificateAuthorities(const QString& AFile);
    static void SetTimeouts(long AConnectTimeoutMs, long ACallTimeoutMs);

private:
    enum TCall { ocInformation, ocCapture, ocRefund, ocCancel, ocGiftCardClaim };
    TOnlinePaymentInfo DoCallExternal(TCall ACall);
    QByteArray Request(TCall ACall) const;
    QString Masked(const QString& AText) const;

    QString FBaseAddress;
    QString FAccessToken;
    QString FApiKey;
};

// The gateway as the folio and the front desk use it (the program installs it).
class TGatewayPayments : public IOnlinePaymentModule {
public:
    TOnlinePaymentInfo Refund(const QString& APaymentId, TCurrency AAmount) override;
    TOnlinePaymentInfo PaymentInformation(const QString& APaymentId) override;
    TOnlinePaymentInfo Capture(const QString& APaymentId, TCurrency AAmount) override;

private:
    TOnlinePaymentInfo MoveMoney(const QString& APaymentId, TCurrency AAmount, bool ACapture);
};

} // namespace vendrix
