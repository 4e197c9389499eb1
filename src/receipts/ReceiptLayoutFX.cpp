/*
 * Reads the bill layouts through one shared query, which is given its select and its order when it
 * is set up and is then searched by layout number.
 */
#include "receipts/ReceiptLayoutFX.h"

#include "data/sets/SharedQuery.h"

namespace vendrix {

TReceiptLayoutFX::TReceiptLayoutFX(TDbState* AState, const QString& AClassName)
    : TBaseBILLTYPESFX(AState, AClassName)
{
}

TReceiptLayoutFX& TReceiptLayoutFX::Shared()
{
    return SharedOpenQuery<TReceiptLayoutFX>(QStringLiteral("TReceiptLayoutFX_Shared"), [](TReceiptLayoutFX& AQuery) {
        AQuery.SelectSQL().Add(AQuery.ClassName(), QStringLiteral("Shared"),
                               QStringLiteral("SELECT * FROM BILLTYPES") + AQuery.GetTableHintSQL());
        AQuery.SetOrderBySQL(QStringLiteral("ORDER BY SortNumber, BillTypeNumber"));
    });
}

bool TReceiptLayoutFX::FindById(int AValue)
{
    // Numbers below 1 are refused before the search, so a folio without a layout leaves the cursor
    // alone.
    return AValue > 0 && Locate(QStringLiteral("BillTypeNumber"), {AValue});
}

} // namespace vendrix
