#pragma once
// The neighbours of the payment entry that live in areas not built here: the
// online payment provider's module, the front desk's capture of an online
// payment, and the gift tokens (their types, the global gift-token hotels and the
// redemption dialog). Each is an interface with a "not available" stand-in until
// its area installs one; tests install fakes.
//
// Amounts cross these interfaces as TCurrency, never as floating point.

#include "core/Currency.h"
#include "core/ServicePoint.h"

#include <QList>
#include <QString>

class QObject;

namespace vendrix {

// What the online payment module answered. The gateway's cleared record has
// ResultCode -1; a stand-in's answer starts at 0.
struct TOnlinePaymentInfo {
    // 0: done; anything else: refused, ResultText says why.
    int ResultCode = 0;
    QString ResultText;
    TCurrency AuthorizedAmount;
    TCurrency TotalAuthorizedAmount;
    // A capture's answer: what it took, under which gateway transaction, by whom.
    TCurrency CapturedAmount;
    TCurrency TotalCapturedAmount;
    TCurrency CancelledAmount;
    TCurrency TotalCancelledAmount;
    TCurrency RefundedAmount;
    TCurrency TotalRefundedAmount;
    int Currency = 0;
    TCurrency AvailableAmountForCapture;
    TCurrency AvailableAmountForRefunding;
    bool Calculated = false;
    QString PaymentId;
    QString TransactionId;
    QString PaymentProvider;
    int PaymentProviderResultCode = -1;
    QString PaymentProviderResultText;
};

// The online payment provider (the channel area's gateway client). Any call may raise.
class IOnlinePaymentModule {
public:
    virtual ~IOnlinePaymentModule() = default;
    virtual TOnlinePaymentInfo Refund(const QString& APaymentId, TCurrency AAmount) = 0;
    virtual TOnlinePaymentInfo PaymentInformation(const QString& APaymentId) = 0;
    // Redeems AAmount (above 0) of the payment's authorisation.
    virtual TOnlinePaymentInfo Capture(const QString& APaymentId, TCurrency AAmount) = 0;
};

// No provider: every call is refused as not available.
class TNoOnlinePaymentModule : public IOnlinePaymentModule {
public:
    static constexpr const char* kServiceName = "folio/client: online payment module";
    static constexpr const char* kServiceOwner = "channel";
    TOnlinePaymentInfo Refund(const QString&, TCurrency) override;
    TOnlinePaymentInfo PaymentInformation(const QString&) override;
    TOnlinePaymentInfo Capture(const QString&, TCurrency) override;
};

using TOnlinePaymentService = TServiceInterface<IOnlinePaymentModule, TNoOnlinePaymentModule>;

// The front desk's capture of an online payment (TCheckinSendCaptureNative).
struct TCaptureRequest {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    TCurrency Amount;
    QString PaymentId;
};

struct TCaptureResult {
    bool Captured = false;
    QString ErrorMessage;
    // The error code by its name (TCheckInOutErrorCode).
    QString ErrorCode;
    TCurrency CapturedAmount;
};

class ICheckinSendCapture {
public:
    virtual ~ICheckinSendCapture() = default;
    // May raise.
    virtual TCaptureResult Execute(const TCaptureRequest& ARequest) = 0;
};

// No front desk: nothing is captured.
class TNoCheckinSendCapture : public ICheckinSendCapture {
public:
    static constexpr const char* kServiceName = "folio/client: capture of an online payment";
    static constexpr const char* kServiceOwner = "frontdesk";
    TCaptureResult Execute(const TCaptureRequest&) override;
};

using TCheckinSendCapture = TServiceInterface<ICheckinSendCapture, TNoCheckinSendCapture>;

// A gift certificate to redeem, and what the redemption dialog answered.
struct TGiftRedeemRequest {
    int GlobalHotelId = -1;
    int GiftTokenTypeId = -1;
    QString Token;
    QString SwipeCard;
    // The answer of an accepted dialog.
    TCurrency Amount;
    QString RedeemedToken;
};

class IGiftTokens {
public:
    virtual ~IGiftTokens() = default;
    // The gift-token type of a gift certificate payment ware (Ware.FK_GiftTokenTypeId);
    // -1 when the ware has none.
    virtual int GiftTokenTypeOf(int AWareNumber) = 0;
    // The FK_GlobalGiftTokenHotelId of every global gift-token type.
    virtual QList<int> GlobalGiftTokenHotels() = 0;
    // The gift certificate type list over the main window, modal; the global hotel
    // chosen, 0 when none.
    virtual int ChooseGlobalHotel(QObject* AMainWindow) = 0;
    // The redemption dialog (TGiftCertificateRedeemForm) over the main window,
    // modal; true with ARequest's answer when it ended with OK.
    virtual bool Redeem(QObject* AMainWindow, TGiftRedeemRequest& ARequest) = 0;
};

// No gift tokens: no ware has a type, nothing is chosen or redeemed.
class TNoGiftTokens : public IGiftTokens {
public:
    static constexpr const char* kServiceName = "folio/client: gift tokens";
    static constexpr const char* kServiceOwner = "gift";
    int GiftTokenTypeOf(int) override { return -1; }
    QList<int> GlobalGiftTokenHotels() override { return {}; }
    int ChooseGlobalHotel(QObject*) override { return 0; }
    bool Redeem(QObject*, TGiftRedeemRequest&) override { return false; }
};

using TGiftTokens = TServiceInterface<IGiftTokens, TNoGiftTokens>;

} // namespace vendrix
