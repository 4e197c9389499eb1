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
    // One call, asked again under the same echo token when it got no answer.
    static bool Redeem(const TAccount& AAccount, bool AGetBalance, const TCurrency& AAmount, const QString& AEmail,
                       const QString& ACardNumber, const QString& AExternalId, const QString& AEchoToken,
                       TLoyaltyCardResult& AResult);
    static QString LogRedemption(const QString& AHotelCode, const TCurrency& AAmount, const QString& ACardNumber,
                                 const QString& AEmail);
};

} // namespace vendrix
