/*
 * Answers which template a printer type uses in a hotel, and the reverse, from the rows already
 * open. Both look-ups share one linear search and differ only in the key and result columns they
 * hand to it.
 */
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
    // The order decides between several matches: for one printer type and hotel bound to templates
    // 12 and 30, GetTemplateBy gives 12.
    SetOrderBySQL(QStringLiteral("ORDER BY PrinterTypeNumber, FkCustomerHotel, TemplateNumber"));
}

int TPrinterTypeTemplateXtabFX::GetTemplateBy(int AKindPk, int ACustomerHotelPk) const
{
    return ValueOfBinding(QStringLiteral("PrinterTypeNumber"), AKindPk, ACustomerHotelPk,
                          QStringLiteral("TemplateNumber"));
}

int TPrinterTypeTemplateXtabFX::GetKindById(int ATemplateId, int ACustomerHotelPk) const
{
    return ValueOfBinding(QStringLiteral("TemplateNumber"), ATemplateId, ACustomerHotelPk,
                          QStringLiteral("PrinterTypeNumber"));
}

int TPrinterTypeTemplateXtabFX::ValueOfBinding(const QString& AKeyField, int AKey, int ACustomerHotelPk,
                                               const QString& AResultField) const
{
    // Closed rows give the same 0 as a missing binding, so the caller has to open them first.
    if (!Active())
        return 0;
    // Read without moving the cursor: the rule editor shows these rows.
    const TDataSet& active = ActiveDataset();
    // The active dataset is searched when it is a row set itself, otherwise the query's own
    // result.
    const TRowSet* rows = dynamic_cast<const TRowSet*>(&active);
    if (!rows)
        rows = &FResult;
    const int key = rows->FieldIndex(AKeyField);
    const int hotel = rows->FieldIndex(QStringLiteral("FkCustomerHotel"));
    const int result = rows->FieldIndex(AResultField);
    for (const TRowSetRow& row : rows->AllRows())
        if (row.Current[key].toInt() == AKey && row.Current[hotel].toInt() == ACustomerHotelPk)
            return row.Current[result].toInt();
    return 0;
}

} // namespace vendrix
