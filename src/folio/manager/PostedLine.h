#pragma once
// The posted line of a request, as the folio content appends it after the
// posting (TFolioTransactionFX::AppendData).

#include "folio/manager/Charge.h"
#include "folio/store/TransactionFX.h"

namespace vendrix {

// The request's values after a successful posting: its shown line
// (TransNrShowOnBillOnAdd), number, ware, pieces, price, kind and texts.
TPostedLine PostedLineOf(const TCharge& ACharge);

} // namespace vendrix
