#include "folio/FolioStoreService.h"

#include "folio/store/FolioFX.h"
#include "folio/store/SplitBillFX.h"
#include "folio/store/TransactionFX.h"

#include <memory>

namespace vendrix {

int TFolioStoreAnswers::FolioCount(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AAddressNumber,
                                   bool AOpenFolio)
{
    return TFolioFX::Count(AState, AReferenceNumber, AGuestNumber, AAddressNumber, AOpenFolio);
}

bool TFolioStoreAnswers::GetGuestType(TSplitBillGuestType& AGuestType, int AWaregroup, int ASplitBill)
{
    return TSplitBillWaregroupXTabFX::GetGuestType(AGuestType, AWaregroup, ASplitBill);
}

bool TFolioStoreAnswers::WaregroupsNotIncludedInSplitbill()
{
    return TSplitBillWaregroupXTabFX::WaregroupsNotIncludedInSplitbill();
}

int TFolioStoreAnswers::TransactionCount(int AFolioNumber, bool APrinted)
{
    TTransactionFX query;
    return query.Count(AFolioNumber, APrinted);
}

bool TFolioStoreAnswers::AllPrintedForReservationAddress(int AAddressNumber)
{
    return TTransactionFX::AllPrintedForReservationAddress(AAddressNumber);
}

void InstallFolioStoreService()
{
    TFolioStoreService::Install(std::make_shared<TFolioStoreAnswers>());
}

} // namespace vendrix
