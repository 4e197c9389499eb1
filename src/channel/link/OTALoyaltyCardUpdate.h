#pragma once
// The channel's loyalty calls ("folio/client: channel loyalty calls"): the balance
// of a loyalty card, a redemption of an amount, the cancellation of an earlier
// redemption and, after the payment's posting, the link of the redemption's
// external id to the payment transaction.
//
// The hotel has exactly one account with LoyaltyCertificateRedemptionSend: none
// gives code 98, several 99, a negative amount on an account that forbids one 97.
// Every failure of the call gives code 99 with "Exception: " and its text, never
// code 0. A redemption's outbox row is committed in a short unit of its own
// before the call, and a call without an answer is asked again under the same echo
// token, which the channel applies once: a lost answer never redeems twice.
// A redemption whose every try lost its answer may have moved the points: its
// row's outcome is unknown (to reconcile, TOTALogFX::SelectToReconcile), and the
// next redemption of the same account, card, mail address and amount, by the
// program or the user, is that one asked again under its echo token, so the
// channel answers what it did and never redeems twice.

#include "folio/client/LoyaltyCardUpdate.h"

namespace vendrix {

class TChannelLoyaltyCards : public TOTALoyaltyCardUpdate {
public:
    // False when the call failed; the result then carries code 99.
    bool GetSaldo(const QString& AEmail, const QString& ACardNumber, int AHotelCustomerNumber,
                  TLoyaltyCardResult& AResult);
    void PostAmount(const QString& AEmail, const QString& ACardNumber, const TCurrency& AAmount,
                    int AHotelCustomerNumber, TLoyaltyCardResult& AResult) override;
    void Cancel(int AHotelCustomerNumber, int ATransactionNumber, const QString& AEmail,
                TLoyaltyCardResult& AResult) override;
    void FinalPost(TDbState* AState, const TLoyaltyCardResult& AResult) override;

private:
    struct TAccount {
        QString HotelCode;
        int ExternalBonusSystem = 0;
    };
    static bool FindLoyaltyAccount(int AHotelCustomerNumber, bool ANegative, TAccount& AAccount,
                                   TLoyaltyCardResult& AResult);
    struct TRedeemed {
        bool Done = false;     // the service's result flag
        bool Answered = false; // a try got an answer
        int Tries = 0;
        QString Error; // the last try's failure
    };
    // One call, asked again under the same echo token when it got no answer.
    static TRedeemed Redeem(const TAccount& AAccount, bool AGetBalance, const TCurrency& AAmount, const QString& AEmail,
                            const QString& ACardNumber, const QString& AExternalId, const QString& AEchoToken,
                            TLoyaltyCardResult& AResult);
    struct TPosted {
        QString EchoToken;
        int MainId = 0;
        int EarlierTries = 0; // of a redemption asked again; 0 for a new one
    };
    // The outbox row of the call, committed: a new one, or for a redemption
    // (AReuseUnknown) the one of the same redemption whose outcome is unknown.
    static TPosted LogRedemption(const QString& AHotelCode, const TCurrency& AAmount, const QString& ACardNumber,
                                 const QString& AEmail, bool AReuseUnknown);
    // Records what the tries of a redemption told of its outcome.
    static void RecordOutcome(const TPosted& APosted, const TRedeemed& ARedeemed, const TLoyaltyCardResult& AResult);
};

} // namespace vendrix
