#include "folio/FolioStoreService.h"

#include "customers/services/FolioStoreService.h"
#include "folio/store/TransactionFX.h"

#include <memory>

namespace {

// One method per answer; an answer not given here is the stand-in's.
class TFolioStoreAnswers : public TNoFolioStoreService {
public:
    int TransactionCount(int AFolioNumber, bool APrinted) override
    {
        TTransactionFX query;
        return query.Count(AFolioNumber, APrinted);
    }
    bool AllPrintedForReservationAddress(int AAddressNumber) override
    {
        return TTransactionFX::AllPrintedForReservationAddress(AAddressNumber);
    }
};

} // namespace

void InstallFolioStoreService()
{
    TFolioStoreService::Install(std::make_shared<TFolioStoreAnswers>());
}
