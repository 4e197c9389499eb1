#pragma once
// The capture of a guest's online card authorisation as a payment on its folio.
// The gateway is called with no unit of work open; what it captured is recorded
// (payment id and gateway transaction) in a short unit of its own
// before the payment is posted in another, so a posting that fails leaves the
// capture to reconcile: it is logged at error level with its ids and amount, and
// the command fails.

#include "core/Currency.h"
#include "folio/client/PaymentEntryServices.h"
#include "frontdesk/commands/BaseNativeReservationComponent.h"
#include "frontdesk/commands/CheckInOutTypes.h"

#include <QSet>

namespace vendrix {

class TCheckinSendCaptureNative : public TBaseNativeReservationComponent {
public:
    // The amount to capture; 0 or less is refused and nothing is sent.
    TCurrency Amount;
    // Empty: the online payment id stored for the guest.
    QString PaymentId;
    // A missing payment id, or a declined capture, fails the command.
    bool CaptureIsMandatory = true;
    QSet<TNativeQuestion> ExcludeQuestions;

    bool Execute() override;
    // Asks "Reservation is not paid, do you wish to redeem authorization?" when the
    // hotel wants it asked; only Yes and Yes to all capture.
    void CollectAnswers() override;
    TCurrency CapturedAmount() const { return FCapturedAmount; }
    TCheckInOutErrorCode ErrorCode() const { return FErrorCode; }

protected:
    QString ClassName() const override { return QStringLiteral("TCheckinSendCaptureNative"); }
    void InitFields() override;
    bool SendCapture();

private:
    bool Fail(TCheckInOutErrorCode ACode, const QString& AMessage);
    int HotelCustomerNumber() const;

    TCurrency FCapturedAmount;
    TCheckInOutErrorCode FErrorCode = cioecUnknown;
    // The answer of this run: -1 not asked yet, else whether to capture.
    int FCaptureWanted = -1;
};

// The till's capture of a folio's online payment: the command for the folio's
// guest, its failure logged and handed back for the till to show.
class TFrontDeskCapture : public ICheckinSendCapture {
public:
    TCaptureResult Execute(const TCaptureRequest& ARequest) override;
};

} // namespace vendrix
