#pragma once
// The kind of a transaction line, stored by its ordinal in the Payment column of
// transactions and payment wares: 0 marks a sale line, every other value a kind
// of payment.

#include "core/EnumSet.h"

namespace vendrix {

enum TPaymentType {
    ptNotDefined,
    ptLedger,
    ptVoucher,
    ptCash,
    ptCreditCard,
    ptTransfer,
    ptCurrency,
    ptOther,
    ptSMS,
    ptTips,
    ptCheckInDeposit,
    ptWantedDeposit,
    ptReceivedDeposit,
    ptExpenses,
    ptCreditor,
    ptGiftCertificateRedeem,
    ptGiftCertificateCancel,
    ptGiftCertificateIssue,
    ptChargeCard,
    ptAccountReceivable,
    ptNoCredit,
    ptBonus,
};

using TSetOfPaymentTypes = TEnumSet<TPaymentType>;

} // namespace vendrix
