#include "folio/FolioStoreService.h"

#include "folio/store/TransactionFX.h"

#include <memory>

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
