/*
 * Registers each list function with the SQL function registry, then installs one shared
 * TListReceiptNameLists as the name lists of receipts.
 */
#include "reports/lists/RegisterReportsLists.h"

#include "reports/lists/ReceiptNameLists.h"
#include "reports/lists/procedures/ListFunctions.h"

#include <memory>

namespace vendrix {

void RegisterReportsLists()
{
    for (const TSqlFunction& function : ListFunctions())
        TSqlFunctionRegistry::Register(function);
    TReceiptNameLists::Install(std::make_shared<TListReceiptNameLists>());
}

} // namespace vendrix
