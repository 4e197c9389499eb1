#pragma once
// One payment or sale ware as the folio and the entry pads use it: a snapshot of
// its row in a payment list, taken by TWareFX::GetPaymentInfo.

#include "core/Currency.h"
#include "types/FolioType.h"
#include "types/PaymentType.h"
#include "wares/WareTL.h"

#include <QString>

namespace vendrix {

struct TWareRecord {
    QString Text;
    int WareNumber = 0;
    int WareSortNumber = 0;
    int WareGroupNumber = 0;
    int WareGroupSortNumber = 0;
    TPaymentType PaymentType = ptNotDefined;
    TCurrency Price;
    // The currency's country for a currency ware, else -1 (0 in an empty record).
    int CountryNumber = 0;
    bool PriceInPercent = false;
    bool Enabled = false;
    int IndexNumber = 0;
    bool AllowZeroPrice = false;
    TWareTypeWare WareType = wtWare;
    int Pcs = 1;
    // The folio kinds in which a payment with the ware checks the folio out.
    TFolioTypeSet AutoCheckoutFtSet;
};

// The folio kinds of a payment ware's AutoCheckout text: the digit codes of
// StrToFolioTypeSet (hall, not table, for "3"), only when the text begins with
// ";"; any other text gives none.
TFolioTypeSet AutoCheckoutFolioTypes(const QString& AAutoCheckout);

} // namespace vendrix
