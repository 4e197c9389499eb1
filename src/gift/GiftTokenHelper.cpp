/*
 * Bridges a committed charge and the chain's service. DoGiftCertificate reads the posted line
 * back, fills a token from it and calls the operation that fits the payment type; an answer
 * without a failure reason ends the work, and a reason goes to Failed, which undoes the line and
 * raises. The two static queries, status and prolongation, talk to the service directly and touch
 * neither the database nor the single instance. That instance is held in one static pointer, set
 * by the constructor and cleared by the destructor.
 */
#include "gift/GiftTokenHelper.h"

#include "gift/GiftTokenFX.h"
#include "gift/GiftTokenService.h"
#include "gift/GiftTokenTypeFX.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "customers/CustomerFX.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "folio/manager/Charge.h"
#include "folio/manager/TransactionMX.h"
#include "session/LoginSMX.h"
#include "types/PaymentType.h"

#include <QCoreApplication>
#include <QLocale>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TGiftTokenHelper");

// Returns a reference to the pointer, so the constructor and destructor can assign through it.
// Being local to the function, the pointer is set up on first use, whatever the order in which
// other statics are built.
TGiftTokenHelper*& Instance()
{
    static TGiftTokenHelper* instance = nullptr;
    return instance;
}

QString Text(const char* AText)
{
    return QCoreApplication::translate("TGiftTokenHelper", AText);
}

// The login hotel's issuer id at the chain (Customer.GlobalGiftTokenHotelId).
int LocalHotelId()
{
    // Gives -1 when the lookup for the login hotel fails.
    int id = -1;
    if (!TCustomerFX::GetLocalGiftTokenNumberFromHotelNumber(GetLoginSMX()->HotelNumber(), id))
        return -1;
    return id;
}

} // namespace

// Registers itself, so a helper built directly is the one GetGiftTokenHelper hands out afterwards.
TGiftTokenHelper::TGiftTokenHelper()
{
    if (Instance())
        throw EOrvantaException(
            kClass, QStringLiteral("Create"),
            QStringLiteral("TGiftTokenHelper implementation is singleton. Only one instance allowed."));
    Instance() = this;
}

TGiftTokenHelper::~TGiftTokenHelper()
{
    if (Instance() == this)
        Instance() = nullptr;
}

TGiftTokenHelper& TGiftTokenHelper::GetGiftTokenHelper()
{
    static TGiftTokenHelper* made = nullptr;
    // Asks the shared pointer and not the local one: a helper made elsewhere is reused, and after
    // that one is destroyed the next call makes a new one.
    if (!Instance())
        made = new TGiftTokenHelper();
    Q_UNUSED(made);
    return *Instance();
}

TCurrency TGiftTokenHelper::ServiceAmount(const QString& AText)
{
    bool ok = false;
    // The C locale makes "12.50" read as 12.5 on any workstation. Empty or non-numeric text raises
    // instead of passing for a zero balance.
    const double value = QLocale::c().toDouble(AText.trimmed(), &ok);
    if (!ok)
        throw EOrvantaException(kClass, QStringLiteral("ServiceAmount"),
                                QStringLiteral("The gift-token service answered no amount: '%1'").arg(AText));
    return TCurrency::FromDouble(value);
}

// Control comes back normally when nothing had to be told or the chain agreed; otherwise Failed
// leaves by an exception.
void TGiftTokenHelper::DoGiftCertificate(TTransactionMX* ASender, TCharge& ACharge)
{
    if (!ASender || !GetLoginSMX()->SignedIn())
        return;
    const TGiftTokenFX::TPostedLine line = TGiftTokenFX::PostedLine(ACharge.TransNrShowOnBillOnAdd, ASender->State());
    if (line.TransactionNumber <= 0)
        return;
    // The request carries the certificate's number as its line does: the posting
    // drew it, and the folio shows the request's line.
    ACharge.Note = line.Note;
    // Runs after the note is copied, so the charge of a local type gets its number too before the
    // method returns.
    const int global = TGiftTokenTypeFX::GetGlobalHotelId(TGiftTokenTypeFX::GetGiftTokenType(line.WareNumber));
    if (global <= 0)
        return;
    TGiftTokenData token;
    token.Amount = line.Amount;
    token.GlobalHotelNumber = global;
    token.LocalGiftTokenNumber = line.Note;
    token.LocalHotelNumber = LocalHotelId();
    // The posting's unit when the caller's is still open, else one of the helper's.
    TDbState* state = ASender->State() && ASender->State()->InTransaction() ? ASender->State() : nullptr;
    switch (line.Payment) {
    case ptGiftCertificateIssue: {
        QString number;
        QString reason;
        // The service object is built inside the try because its constructor raises without an
        // address. That failure, a transport error and an empty number all end in reason, so one
        // check below decides whether the line is reversed.
        try {
            number = TGiftTokenService().IssueGiftToken(token);
            if (number.isEmpty())
                reason = QStringLiteral("the service gave no number");
        } catch (const std::exception& e) {
            reason = QString::fromUtf8(e.what());
        }
        if (!reason.isEmpty())
            Failed(state, 1, QT_TRANSLATE_NOOP("TGiftTokenHelper", "Error issue gift certificate"), reason,
                   line.TransactionNumber);
        // Reached only with a number, since Failed does not return. The pending rows are written
        // in the caller's open transaction when there is one, else in this unit.
        TXStateGuard unit(kClass + QStringLiteral(".DoIssueGiftToken"));
        TGiftTokenFX::CompleteGlobalIssue(state ? state : unit.State(), line.GlobalTransactionNumber, number,
                                          line.Note);
        unit.Commit();
        return;
    }
    case ptGiftCertificateRedeem:
    case ptGiftCertificateCancel: {
        const bool redeem = line.Payment == ptGiftCertificateRedeem;
        QString reason;
        // A false answer and an exception are handled alike: both reverse the line.
        try {
            const TGiftTokenService service;
            if (!(redeem ? service.RedeemGiftToken(token) : service.CancelGiftToken(token)))
                reason = QStringLiteral("the service refused");
        } catch (const std::exception& e) {
            reason = QString::fromUtf8(e.what());
        }
        if (!reason.isEmpty())
            Failed(state, redeem ? 2 : 3,
                   redeem ? QT_TRANSLATE_NOOP("TGiftTokenHelper", "Error redeeming gift certificate")
                          : QT_TRANSLATE_NOOP("TGiftTokenHelper", "Error cancel gift certificate"),
                   reason, line.TransactionNumber);
        // Success writes nothing here; the posting itself has already recorded the redeem or
        // cancel.
        return;
    }
    // Other payment types send nothing to the chain.
    default:
        return;
    }
}

// Reverses line ALine and then raises on every path. AStatusCode must be 1, 2 or 3, as it indexes
// kOperation, whose empty first entry only fills index 0.
void TGiftTokenHelper::Failed(TDbState* AState, int AStatusCode, const QString& AWhat, const QString& AReason,
                              int ALine)
{
    const char* kOperation[] = {"", "DoIssueGiftToken", "DoRedeemGiftToken", "DoCancelGiftToken"};
    const QString method = kClass + QLatin1Char('.') + QString::fromLatin1(kOperation[AStatusCode]);
    Log().Add(letError, method,
              QStringLiteral("Error in GiftToken Service. See log for GiftToken service for further information: %1")
                  .arg(AReason));
    QString cleanUp;
    // An error in the reversal is caught and kept in cleanUp, so that it cannot replace the
    // service failure the caller has to hear about.
    try {
        // The line and its certificate rows go in one unit: the chain never knew them.
        const TGiftTokenFX::TPostedLine line = TGiftTokenFX::PostedLine(ALine, AState);
        TXStateGuard unit(method);
        TDbState* state = AState ? AState : unit.State();
        TCharge correction;
        correction.FolioNumber = line.FolioNumber;
        correction.WareNumber = line.WareNumber;
        correction.Payment = static_cast<TPaymentType>(line.Payment);
        // The negated count makes the correction cancel the line: 1 piece is answered by -1 at the
        // same price. MovedTransactionNumber ties it to the line it corrects.
        correction.Pieces = -line.Pieces;
        correction.Price = line.Amount;
        correction.Correction = true;
        correction.MovedTransactionNumber = line.TransactionNumber;
        correction.UserIDNumber = line.UserIdNumber;
        correction.Note = line.Note;
        TTransactionMX mx;
        mx.SetState(state);
        const bool reversed = mx.DoCharge(line.HotelCustomerNumber, correction, true);
        mx.SetState(nullptr);
        // Raising here skips both the delete and the commit, so the certificate rows are not
        // removed while their line still stands.
        if (!reversed)
            throw EOrvantaException(
                kClass, QStringLiteral("Failed"),
                QStringLiteral("The line %1 was not reversed: %2").arg(ALine).arg(correction.ErrorMsg));
        TGiftTokenFX::DeleteGiftToken(state, line.GlobalTransactionNumber);
        unit.Commit();
    } catch (const std::exception& e) {
        cleanUp = QString::fromUtf8(e.what());
        Log().Add(letError, method,
                  QStringLiteral("The gift certificate line %1 could not be reversed: %2").arg(ALine).arg(cleanUp));
    }
    // Set before OnMessage, whose handler receives only the helper and reads the code from it.
    StatusCode = AStatusCode;
    if (OnMessage)
        OnMessage(*this);
    // The callers only mark the text for translation; it is looked up here, under the same context
    // name they used.
    const QString text = Text(AWhat.toLatin1().constData());
    throw EOrvantaException(kClass, QString::fromLatin1(kOperation[AStatusCode]),
                            cleanUp.isEmpty() ? text : text + QStringLiteral(" (") + cleanUp + QLatin1Char(')'));
}

// The sign of the answer picks the meaning. "25.50" returns gcsIssue with 25.5 in AAmount, and
// zero counts as gcsIssue as well. "-4" becomes status 4 while AAmount stays -4; a number outside
// gcsUnknown to gcsRedeemPartly returns gcsUnknown.
TGiftCertificateStatus TGiftTokenHelper::GetGiftTokenStatus(int AGlobalHotelId, int ALocalHotelId,
                                                            const QString& AGiftTokenNumber, TCurrency& AAmount)
{
    TGiftTokenData token;
    token.GlobalHotelNumber = AGlobalHotelId;
    token.LocalGiftTokenNumber = AGiftTokenNumber;
    token.LocalHotelNumber = ALocalHotelId;
    AAmount = ServiceAmount(TGiftTokenService().CanRedeemGiftToken(token));
    if (AAmount >= TCurrency())
        return gcsIssue;
    const int status = int(-AAmount.ToDouble());
    return status >= gcsUnknown && status <= gcsRedeemPartly ? static_cast<TGiftCertificateStatus>(status) : gcsUnknown;
}

bool TGiftTokenHelper::ProlongGiftToken(int AMonths, int AGlobalHotelId, const QString& AGiftTokenNumber)
{
    TGiftTokenData token;
    // The months travel in the amount field, so 12 goes out as "12.0000". LocalHotelNumber stays
    // unset and is therefore not sent.
    token.Amount = TCurrency::FromDouble(AMonths);
    token.GlobalHotelNumber = AGlobalHotelId;
    token.LocalGiftTokenNumber = AGiftTokenNumber;
    return TGiftTokenService().ProlongGiftToken(token);
}

} // namespace vendrix
