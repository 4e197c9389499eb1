#include "documents/PrinterTypeTemplateXtabFX.h"

#include "data/sets/BasicClient.h"

namespace vendrix {

TPrinterTypeTemplateXtabFX::TPrinterTypeTemplateXtabFX(TDbState* AState)
    : TBasePrinterTypeTemplateXtabFX(AState, QStringLiteral("TPrinterTypeTemplateXtabFX"))
{
}

void TPrinterTypeTemplateXtabFX::SelectSetup()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectSetup"),
                    QStringLiteral("SELECT * FROM PrinterTypeTemplateXtab") + GetTableHintSQL());
    SetOrderBySQL(QStringLiteral("ORDER BY PrinterTypeNumber, FkCustomerHotel, TemplateNumber"));
}

int TPrinterTypeTemplateXtabFX::GetTemplateBy(int AKindPk, int ACustomerHotelPk) const
{
    if (!Active())
        return 0;
    // Read without moving the cursor: the rule editor shows these rows.
    const TDataSet& active = ActiveDataset();
    const TRowSet* rows = dynamic_cast<const TRowSet*>(&active);
    if (!rows)
        rows = &FResult;
    const int kind = rows->FieldIndex(QStringLiteral("PrinterTypeNumber"));
    const int hotel = rows->FieldIndex(QStringLiteral("FkCustomerHotel"));
    const int templ = rows->FieldIndex(QStringLiteral("TemplateNumber"));
    for (const TRowSetRow& row : rows->AllRows())
        if (row.Current[kind].toInt() == AKindPk && row.Current[hotel].toInt() == ACustomerHotelPk)
            return row.Current[templ].toInt();
    return 0;
}

} // namespace vendrix
