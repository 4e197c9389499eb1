/*
 * Adds the folio and account text handlers to the shared list and registers two balance functions
 * and the deletion of old folios.
 */
#include "folio/store/RegisterStore.h"

#include "folio/store/AccountKL.h"
#include "folio/store/FolioKL.h"
#include "folio/store/procedures/DeleteOldFolios.h"
#include "folio/store/procedures/GetFolioBalance.h"

namespace vendrix {

void RegisterStore()
{
    // The static initialiser runs once per process, so a later call adds no second pair of
    // handlers.
    static const bool handlersAdded = [] {
        TRessourceHandlerList::Shared().Add(std::make_unique<TFolioRAH>());
        TRessourceHandlerList::Shared().Add(std::make_unique<TAccountRAH>());
        return true;
    }();
    Q_UNUSED(handlersAdded);
    TSqlFunctionRegistry::Register(GetFolioBalanceFunction());
    TSqlFunctionRegistry::Register(GetBalanceAddressTypeFunction());
    RegisterDeleteOldFolios();
}

} // namespace vendrix
