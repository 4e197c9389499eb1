/*
 * Reads loyalty card balances and posts or cancels redemptions by calling the channel directly.
 * Each of these operations first finds the customer's one loyalty account and then takes an echo
 * token. For balances and amounts a posting is committed along with the token before the call goes
 * out. Redeem makes the call and fills the result, and for amounts RecordOutcome then settles what
 * the outbox has to remember. FinalPost is a separate step for a result that has its transaction
 * number; it stores the external id that Cancel later looks up.
 */
#include "channel/link/OTALoyaltyCardUpdate.h"

#include "channel/accounts/OTARequestorFX.h"
#include "channel/link/OTAOrvantaDirectWS.h"
#include "channel/link/OTAOutboxFX.h"
#include "channel/link/OTAPostLog.h"
#include "core/Log.h"
#include "data/XState.h"
#include "channel/accounts/CustomerOTAFX.h"
#include "folio/TransactionExternalRefXtabFX.h"
#include "session/LoginSMX.h"

#include <exception>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TOTALoyaltyCardUpdate");

// How often a call without an answer is asked, in all.
constexpr int kTries = 3;

// Sets code and text only. Where a failure should show as the channel's, the caller sets
// AExternalBonusSystem itself.
void Fail(TLoyaltyCardResult& AResult, int ACode, const QString& AText)
{
    AResult.AResultCode = ACode;
    AResult.AResultText = AText;
}

} // namespace

bool TChannelLoyaltyCards::FindLoyaltyAccount(int AHotelCustomerNumber, bool ANegative, TAccount& AAccount,
                                              TLoyaltyCardResult& AResult)
{
    // Cleared first, so nothing of an earlier call survives. When this function fails, the bonus
    // system keeps the value Clear gave it.
    AResult.Clear();
    const QList<TCustomerOTAFX::TAccountRow> rows = TCustomerOTAFX::AccountsWith(TCustomerOTAFX::asLoyaltyRedemption,
                                                                                 AHotelCustomerNumber);
    if (rows.isEmpty()) {
        Fail(AResult, 98, QStringLiteral("No OTA channel defined."));
        return false;
    }
    if (rows.size() > 1) {
        Fail(AResult, 99, QStringLiteral("Multiple OTA channels defined. Only one is allowed."));
        return false;
    }
    AAccount.HotelCode = rows[0].HotelCode;
    const int requestor = rows[0].RequestorID;
    const bool noNegative = rows[0].NoNegativeRedemption;
    // 1 for a requestor whose trimmed code is "Bonus", else 0, also when the account has no
    // requestor. Never negative, which matters because FinalPost skips negative values. Cancel and
    // FinalPost cast the number to TExternalTransactionQualifier, so it has to stay in step with
    // that enum.
    AAccount.ExternalBonusSystem = requestor > 0
                                           && TOTARequestorFX::CodeOf(requestor).trimmed() == QLatin1String("Bonus")
                                       ? 1
                                       : 0;
    if (ANegative && noNegative) {
        Fail(AResult, 97, QStringLiteral("Negative amount not allowed."));
        return false;
    }
    return true;
}

TChannelLoyaltyCards::TPosted TChannelLoyaltyCards::LogRedemption(const QString& AHotelCode, const TCurrency& AAmount,
                                                                  const QString& ACardNumber, const QString& AEmail,
                                                                  bool AReuseUnknown)
{
    TXStateGuard work(QStringLiteral("TOTALoyaltyCardUpdate.GetSaldo"));
    // An earlier redemption matches on hotel code, card, mail address and amount together. It goes
    // out again under its old echo token and posting instead of getting a second one, and its
    // tries are carried along. Any difference in these values leads to a new posting.
    if (AReuseUnknown) {
        const TOTAUnknownRedemption earlier = TOTAOutboxFX::FindUnknownRedemption(work.State(), AHotelCode, ACardNumber,
                                                                                  AEmail, AAmount);
        if (earlier.MainId > 0) {
            Log().Add(letWarning, kClass + QStringLiteral(".PostAmount"),
                      QStringLiteral("Redemption %1 of %2 had no answer; its outcome is asked under its echo token")
                          .arg(earlier.EchoToken, AAmount.ToString()));
            work.Commit();
            return {earlier.EchoToken, earlier.MainId, earlier.Tries};
        }
    }
    // Token and posting are made in the same unit of work, so they are committed together.
    TPosted posted;
    posted.EchoToken = TOTAPostLog::NextEchoToken(work.State());
    TOTAPostLog post(work.State(), AHotelCode, posted.EchoToken, nullptr);
    post.LogLoyaltyCertificateRedemption(true, 0, AAmount, AEmail, ACardNumber);
    posted.MainId = post.MainIdentity();
    work.Commit();
    return posted;
}

TChannelLoyaltyCards::TRedeemed TChannelLoyaltyCards::Redeem(const TAccount& AAccount, bool AGetBalance,
                                                             const TCurrency& AAmount, const QString& AEmail,
                                                             const QString& ACardNumber, const QString& AExternalId,
                                                             const QString& AEchoToken, TLoyaltyCardResult& AResult)
{
    TRedeemed redeemed;
    // Only an exception counts as no answer and leads to another try, under the same echo token. A
    // refusal is an answer and ends the loop: if the first try throws and the second is refused,
    // Tries is 2, Answered is true and Done is false.
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        redeemed.Tries = attempt;
        try {
            TOTAOrvantaDirectWS client(AAccount.HotelCode, false);
            // The answer lands in locals first, so a try that throws leaves AResult untouched.
            TCurrency balance;
            int code = 0;
            QString text, externalId;
            redeemed.Done = client.OTA_LoyaltyCertificateRedemption(
                AGetBalance, 0, AAmount, AEmail, ACardNumber, AExternalId, AEchoToken, balance, code, text, externalId);
            redeemed.Answered = true;
            AResult.AAmountSaldo = balance;
            AResult.AResultCode = code;
            AResult.AResultText = text;
            AResult.AExternalId = externalId;
            AResult.AExternalBonusSystem = AAccount.ExternalBonusSystem;
            return redeemed;
        } catch (const std::exception& e) {
            redeemed.Error = QString::fromUtf8(e.what());
            Log().Add(letWarning, kClass + QStringLiteral(".Redeem"),
                      QStringLiteral("Try %1 of echo token %2: %3").arg(attempt).arg(AEchoToken, redeemed.Error));
        }
    }
    // The caller sees the failure as the channel's, not as no channel at all.
    AResult.AExternalBonusSystem = AAccount.ExternalBonusSystem;
    Fail(AResult, 99, QStringLiteral("Exception: ") + redeemed.Error);
    return redeemed;
}

void TChannelLoyaltyCards::RecordOutcome(const TPosted& APosted, const TRedeemed& ARedeemed,
                                         const TLoyaltyCardResult& AResult)
{
    // A new redemption answered at once has nothing to reconcile.
    if (ARedeemed.Answered && APosted.EarlierTries == 0)
        return;
    // Tries add up over calls: three without an answer earlier and an answer on the second try now
    // are recorded as 5.
    const int tries = APosted.EarlierTries + ARedeemed.Tries;
    // The channel call is already over, so a failure to record it must not reach the caller, who
    // still needs AResult.
    try {
        TXStateGuard work(QStringLiteral("TOTALoyaltyCardUpdate.RecordOutcome"));
        // Marked unknown, the posting can be found by LogRedemption when the same amount is posted
        // again. An answer settles it: sent only when the call succeeded with code 0, refused
        // otherwise.
        if (!ARedeemed.Answered)
            TOTAOutboxFX::MarkUnknown(work.State(), APosted.MainId, tries, ARedeemed.Error);
        else
            TOTAOutboxFX::Reconciled(work.State(), APosted.MainId,
                                     ARedeemed.Done && AResult.AResultCode == 0 ? ossSent : ossRefused, tries,
                                     AResult.AResultText);
        work.Commit();
    } catch (const std::exception& e) {
        // The row stays as it was; the log keeps what to reconcile.
        Log().Add(letError, kClass + QStringLiteral(".RecordOutcome"),
                  QStringLiteral("Outcome of redemption %1 not recorded (%2): %3")
                      .arg(APosted.EchoToken,
                           ARedeemed.Answered ? QStringLiteral("answered") : QStringLiteral("unknown, to reconcile"),
                           QString::fromUtf8(e.what())));
    }
}

bool TChannelLoyaltyCards::GetSaldo(const QString& AEmail, const QString& ACardNumber, int AHotelCustomerNumber,
                                    TLoyaltyCardResult& AResult)
{
    TAccount account;
    // True here does not mean that a balance was read: the result then holds code 98 or 99, so a
    // caller has to look at the code too.
    if (!FindLoyaltyAccount(AHotelCustomerNumber, false, account, AResult))
        return true;
    TPosted posted;
    try {
        // A balance request gets a new posting each time; it does not look for an earlier one.
        posted = LogRedemption(account.HotelCode, TCurrency(), ACardNumber, AEmail, false);
    } catch (const std::exception& e) {
        Fail(AResult, 99, QStringLiteral("Exception: ") + QString::fromUtf8(e.what()));
        return false;
    }
    // A balance moves nothing: one without an answer leaves nothing to reconcile.
    const bool done = Redeem(account, true, TCurrency(), AEmail, ACardNumber, {}, posted.EchoToken, AResult).Done;
    // A refusal may come with code 0. It is given code 99, so false is never returned together
    // with code 0.
    if (!done && AResult.AResultCode == 0)
        Fail(AResult, 99, QStringLiteral("Exception: the channel refused the balance"));
    return done;
}

void TChannelLoyaltyCards::PostAmount(const QString& AEmail, const QString& ACardNumber, const TCurrency& AAmount,
                                      int AHotelCustomerNumber, TLoyaltyCardResult& AResult)
{
    TAccount account;
    // Only an amount below zero asks for the negative check; a zero amount passes it.
    if (!FindLoyaltyAccount(AHotelCustomerNumber, AAmount < TCurrency(), account, AResult))
        return;
    TPosted posted;
    try {
        // Committed before the call: the redemption is in the outbox whatever
        // the call's fate. One whose outcome is unknown goes again as it was.
        posted = LogRedemption(account.HotelCode, AAmount, ACardNumber, AEmail, true);
    } catch (const std::exception& e) {
        // Set as Redeem does when it gets no answer, so this failure too shows as the channel's.
        AResult.AExternalBonusSystem = account.ExternalBonusSystem;
        Fail(AResult, 99, QStringLiteral("Exception: ") + QString::fromUtf8(e.what()));
        return;
    }
    // RecordOutcome takes AResult by reference, so it sees what Redeem has written. Passed by
    // value, it could be copied before Redeem runs.
    RecordOutcome(posted, Redeem(account, false, AAmount, AEmail, ACardNumber, {}, posted.EchoToken, AResult), AResult);
}

void TChannelLoyaltyCards::Cancel(int AHotelCustomerNumber, int ATransactionNumber, const QString& AEmail,
                                  TLoyaltyCardResult& AResult)
{
    TAccount account;
    if (!FindLoyaltyAccount(AHotelCustomerNumber, false, account, AResult))
        return;
    TTransactionExternalRefXtabMX refs;
    // The id is looked up under the same qualifier FinalPost stored it with. Without one the
    // channel is not called and the result is code 96.
    const QString externalId = refs.GetExternalRefID(ATransactionNumber,
                                                     TExternalTransactionQualifier(account.ExternalBonusSystem));
    if (externalId.isEmpty()) {
        AResult.AExternalBonusSystem = account.ExternalBonusSystem;
        Fail(AResult, 96, QStringLiteral("Cancel payment not allowed. No external id."));
        return;
    }
    // This unit of work only draws the echo token and is committed before the call, so it does not
    // stay open over up to three tries. No posting is written for a cancellation.
    TXStateGuard work(QStringLiteral("TOTALoyaltyCardUpdate.Cancel"));
    const QString echoToken = TOTAPostLog::NextEchoToken(work.State());
    work.Commit();
    Redeem(account, false, TCurrency(), AEmail, {}, externalId, echoToken, AResult);
}

void TChannelLoyaltyCards::FinalPost(TDbState* AState, const TLoyaltyCardResult& AResult)
{
    // Without a bonus system, transaction number or external id there is nothing to link. The test
    // is "< 0" because 0 is a valid bonus system.
    if (AResult.AExternalBonusSystem < 0 || AResult.ATransactionNumber <= 0 || AResult.AExternalId.isEmpty())
        return;
    // The user who took the payment; none outside a session (a batch run).
    TLoginSMX* login = GetLoginSMX();
    const int user = login->SignedIn() ? login->UserIDNumber() : 0;
    TTransactionExternalRefXtabMX refs(AState);
    // Written in the caller's state, so the reference is committed or dropped with the caller's
    // other work.
    refs.Add(AState, AResult.ATransactionNumber, efgTransactionId, AResult.AExternalId,
             TExternalTransactionQualifier(AResult.AExternalBonusSystem), user);
}

} // namespace vendrix
