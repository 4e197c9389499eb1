#pragma once
// The folio store's answers to the customer register (customers/services/
// FolioStoreService.h), installed by RegisterFolio(): one method per answer.

#include "customers/services/FolioStoreService.h"

namespace vendrix {

class TFolioStoreAnswers : public TNoFolioStoreService {
public:
    int FolioCount(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AAddressNumber,
                   bool AOpenFolio) override;
    bool GetGuestType(TSplitBillGuestType& AGuestType, int AWaregroup, int ASplitBill) override;
    bool WaregroupsNotIncludedInSplitbill() override;
    int TransactionCount(int AFolioNumber, bool APrinted) override;
    bool AllPrintedForReservationAddress(int AAddressNumber) override;
    QList<TBilledSaleLine> BilledSaleLines(TDbState& AState, int ACustomerNumber, const QDate& AFromDay) override;
};

void InstallFolioStoreService();

} // namespace vendrix
