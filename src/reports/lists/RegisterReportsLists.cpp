#include "reports/lists/RegisterReportsLists.h"

#include "reports/lists/ReceiptNameLists.h"

#include <memory>

namespace vendrix {

void RegisterReportsLists()
{
    TReceiptNameLists::Install(std::make_shared<TListReceiptNameLists>());
}

} // namespace vendrix
