/*
 * Locks the guest, captures the authorisation at the gateway, then books the money on the folio.
 * Failures inside SendCapture go through Fail, which only stores a code and a message; Execute
 * logs and reports them once, after the lock is released. FCaptureWanted carries the answer from
 * CollectAnswers to SendCapture, so the question can be put before the run or in the middle of it.
 * The till's entry point wraps one command per request and turns its end state into a result.
 */
#include "frontdesk/commands/CheckinSendCaptureNative.h"

#include "customers/CustomerFX.h"
#include "data/XState.h"
#include "folio/client/PaymentEntryServices.h"
#include "folio/store/TransactionFX.h"
#include "frontdesk/commands/OnlineCaptureFX.h"
#include "reservations/ReservationFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("TCheckinSendCaptureNative", AText);
}

QString Unable(const QString& AReason)
{
    return Tr("Unable to redeem authorization: %1").arg(AReason);
}

// 0 stands for nobody signed in; the posting then goes ahead under user 0.
int SignedInUser()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->UserIDNumber() : 0;
}

} // namespace

void TCheckinSendCaptureNative::InitFields()
{
    TBaseNativeReservationComponent::InitFields();
    Amount = TCurrency();
    PaymentId.clear();
    CaptureIsMandatory = true;
    ExcludeQuestions.clear();
}

// Returns false in every case, so a caller can store the error and leave in one statement.
bool TCheckinSendCaptureNative::Fail(TCheckInOutErrorCode ACode, const QString& AMessage)
{
    FErrorCode = ACode;
    SetErrorMessage(AMessage);
    return false;
}

// Falls back to customer 0 when the reservation has no hotel number or the hotel no customer.
int TCheckinSendCaptureNative::HotelCustomerNumber() const
{
    int customer = 0;
    const int hotel = TReservationFX::HotelNumberFromReferenceNumber(ReferenceNumber);
    return hotel >= 0 && TCustomerFX::GetCustomerNumberFromHotelNumber(hotel, customer) ? customer : 0;
}

void TCheckinSendCaptureNative::CollectAnswers()
{
    // Capturing is the default: with no question handler, an excluded question or the hotel
    // setting off, the capture goes ahead unasked.
    FCaptureWanted = 1;
    if (!OnQuestion || ExcludeQuestions.contains(nqSendCapture)
        || !THotelSetupTX::SettingBool(hsAskForSendCapture, HotelCustomerNumber()))
        return;
    Step(QStringLiteral("SendCapture"));
    FCaptureWanted = Ask(nqSendCapture, -1, Tr("Reservation is not paid, do you wish to redeem authorization?"))
                     == mrYes;
}

bool TCheckinSendCaptureNative::Execute()
{
    BeginExecute();
    // Clears what an earlier run of the same command left, so a failed run never shows an old
    // captured amount.
    FErrorCode = cioecUnknown;
    FCapturedAmount = TCurrency();
    if (!LockReservation(GuestNumber))
        return false;
    bool result = false;
    try {
        result = SendCapture();
    } catch (const std::exception& e) {
        // Turning the exception into a failure here lets control reach the unlock below.
        result = Fail(cioecSendCaptureFailed, Unable(QString::fromUtf8(e.what())));
    }
    UnlockReservation(GuestNumber);
    // The answer counts for one run; the next Execute asks again unless CollectAnswers is called
    // first.
    FCaptureWanted = -1;
    // A mandatory capture answered with No returns false with cioecUnknown; if no message is set
    // either, it is neither logged nor reported, as the user's own choice needs no error.
    if (!result && (FErrorCode != cioecUnknown || !ErrorMessage().isEmpty())) {
        Step(QStringLiteral("Execute"));
        WriteLog(letError, FMethodName, ErrorMessage().isEmpty() ? NoErrorMessageText(FErrorCode) : ErrorMessage());
        Error(FErrorCode, ErrorMessage());
    }
    return result;
}

bool TCheckinSendCaptureNative::SendCapture()
{
    Step(QStringLiteral("SendCapture"));
    // A refund is never made by capturing: nothing is sent for 0 or less.
    if (Amount <= TCurrency())
        return Fail(cioecSendCaptureFailed, Unable(Tr("the amount to capture must be above zero")));
    const QString paymentId = PaymentId.isEmpty() ? TOnlineCaptureFX::GetOnlinePaymentID(ReferenceNumber, GuestNumber)
                                                  : PaymentId;
    // Without a payment id an optional capture counts as done: the command succeeds and
    // CapturedAmount stays zero.
    if (paymentId.isEmpty())
        return CaptureIsMandatory ? Fail(cioecNoPaymentID, CheckInOutErrorText(cioecNoPaymentID)) : true;
    // Only -1 asks; an answer collected before Execute is used as it is.
    if (FCaptureWanted < 0)
        CollectAnswers();
    if (FCaptureWanted == 0)
        return !CaptureIsMandatory;

    // From here on money may have moved. An exception thrown by the gateway call itself is caught
    // in Execute and ends as cioecSendCaptureFailed.
    const TOnlinePaymentInfo info = TOnlinePaymentService::Get()->Capture(paymentId, Amount);
    if (info.ResultCode != 0)
        return Fail(cioecSendCaptureFailed, Unable(info.ResultText));
    WriteLog(letInfo, FMethodName, QStringLiteral("Going to charge capture %1").arg(info.CapturedAmount.ToString()));
    // The gateway accepted the call but captured nothing, so there is nothing to record or post.
    if (info.CapturedAmount <= TCurrency())
        return true;

    // Shared by both failure logs, for example "reservation 1200/1, payment P, transaction T,
    // amount A". The last three values are filled in by one arg call, so a percent sign inside an
    // id is not taken for a placeholder.
    const QString reconcile = QStringLiteral("reservation %1/%2, payment %3, transaction %4, amount %5")
                                  .arg(ReferenceNumber)
                                  .arg(GuestNumber)
                                  .arg(paymentId, info.TransactionId, info.CapturedAmount.ToString());
    // The capture is on record before anything is posted.
    try {
        TXStateGuard record(QStringLiteral("TCheckinSendCaptureNative.RecordCapture"));
        TOnlineCaptureFX::RecordCapture(record.State(), paymentId, info.TransactionId);
        record.Commit();
    } catch (const std::exception& e) {
        WriteLog(letError, FMethodName,
                 QStringLiteral("Capture not recorded: %1: %2").arg(reconcile, QString::fromUtf8(e.what())));
        // Stops before posting: a payment is not put on the folio while its capture is unrecorded.
        return Fail(cioecSendCaptureFailed,
                    Tr("The authorization was redeemed but not posted: %1").arg(QString::fromUtf8(e.what())));
    }
    int shown = 0;
    QString failure;
    try {
        TXStateGuard post(QStringLiteral("TCheckinSendCaptureNative.OnlinePost"));
        // A refusal and an exception both end up in failure, so the two cases share one log line
        // and one error below.
        if (TTransactionFX::OnlinePost(post.State(), ReferenceNumber, GuestNumber,
                                       QStringLiteral("Online Capture - ") + info.PaymentProvider, QString(),
                                       info.CapturedAmount, TCurrency(), true, SignedInUser(), paymentId,
                                       info.TransactionId, shown))
            post.Commit();
        else
            failure = QStringLiteral("not posted");
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty()) {
        WriteLog(letError, FMethodName, QStringLiteral("Capture recorded, not posted: %1: %2").arg(reconcile, failure));
        return Fail(cioecSendCaptureFailed, Tr("The authorization was redeemed but not posted: %1").arg(failure));
    }
    WriteLog(letInfo, FMethodName, QStringLiteral("Capture charge completed %1 1").arg(shown));
    // Set only after the posting is committed. When recording or posting fails, CapturedAmount
    // stays zero although the gateway has captured, and the real amount is found in the error log.
    FCapturedAmount = info.CapturedAmount;
    return true;
}

TCaptureResult TFrontDeskCapture::Execute(const TCaptureRequest& ARequest)
{
    auto command = TBaseNativeComponent::Create<TCheckinSendCaptureNative>();
    command->ReferenceNumber = ARequest.ReferenceNumber;
    // A negative guest number becomes 0, so -1 is locked and posted as guest 0.
    command->GuestNumber = ARequest.GuestNumber < 0 ? 0 : ARequest.GuestNumber;
    command->Amount = ARequest.Amount;
    command->PaymentId = ARequest.PaymentId;
    // Only the log handler is set here, and CaptureIsMandatory keeps its default of true, so a
    // request without a payment id that has none stored comes back as cioecNoPaymentID.
    command->OnWriteLog = [](TBaseNativeComponent*, TLogEntryType AType, const QString& AMethod,
                             const QString& AMessage) { Log().Add(AType, AMethod, AMessage); };
    TCaptureResult result;
    result.Captured = command->Execute();
    result.CapturedAmount = command->CapturedAmount();
    result.ErrorMessage = command->ErrorMessage();
    if (!result.Captured)
        result.ErrorCode = command->ErrorCode() == cioecNoPaymentID         ? QStringLiteral("cioecNoPaymentID")
                           : command->ErrorCode() == cioecSendCaptureFailed ? QStringLiteral("cioecSendCaptureFailed")
                                                                            : QStringLiteral("cioecUnknown");
    return result;
}

} // namespace vendrix
