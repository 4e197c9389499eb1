#pragma once
// The folio manager's card payment events. A folio's manager raises them around a
// card payment: the charge (or refund) of the payment before it is posted, the
// close of a terminal transaction, and the storing of the card record with the
// posted payment. The cash box area answers them with a card terminal manager of
// its own per folio: RegisterCashbox() installs the maker. Before that a folio has
// no card handling (every event empty) and a card payment is a plain payment.

#include "core/Currency.h"
#include "types/CreditCardVO.h"

#include <QString>
#include <functional>

#include <memory>

namespace vendrix {

class TDbState;

struct TFolioCardHooks {
    // The payment of the value object is charged; False when it may not be posted.
    std::function<bool(int ACustomerNumber, int AHotelCustomerNumber, int AUserNumber, TCreditCardVO& ACreditCardVO)>
        OnCreditCardCharge;
    // Terminal-based card systems only: closes the charged transaction.
    std::function<void(TBillCardInfo& ABillCardInfo, TCreditCardVO& ACreditCardVO, int ACustomerNumber,
                       const TCurrency& ATipsAmount, int AHotelCustomerNumber, int AUserNumber)>
        OnCreditCardClose;
    // Stores the card record with the posted payment.
    std::function<bool(int ATransactionNumber, const TCurrency& AFeeAmount, const TBillCardInfo& ACardInfo,
                       const QString& AOTN)>
        OnCreditCardSaveInfo;
    // The unit of work the card rows are written in (the folio's).
    std::function<void(TDbState* AState)> SetState;
    // Whatever answers the events for this folio, kept as long as the hooks are.
    std::shared_ptr<void> Owner;
};

namespace TFolioCardPayments {

using TMaker = std::function<TFolioCardHooks(int AFolioNumber)>;
// An empty maker removes it.
void SetMaker(TMaker AMaker);
// The card payment events of a folio; all empty when no maker is installed.
TFolioCardHooks Make(int AFolioNumber);

} // namespace TFolioCardPayments

} // namespace vendrix
