#include "session/output/PrinterTypeFX.h"

#include "data/sets/SharedQuery.h"

#include <QStringList>

namespace vendrix {

TPrinterTypeFX::TPrinterTypeFX(TDbState* AState) : TBasePrinterTypesFX(AState, QStringLiteral("TPrinterTypeFX")) {}

void TPrinterTypeFX::Select4OutputRule()
{
    QStringList kinds;
    for (TDocumentType kind : RuleEditorKinds)
        kinds << QString::number(int(kind));
    SelectSQL().Add(ClassName(), QStringLiteral("Select4OutputRule"),
                    QStringLiteral(" SELECT *, CAST(NULL AS INT) AS SortNumber FROM PrinterTypes") + GetTableHintSQL());
    WhereSQL().Add(QStringLiteral("AND PrinterTypeNumber IN (") + kinds.join(QLatin1Char(',')) + QLatin1Char(')'));
}

TPrinterTypeFX& TPrinterTypeFX::Shared()
{
    return SharedOpenQuery<TPrinterTypeFX>(QStringLiteral("TPrinterTypeFX_Shared"), [](TPrinterTypeFX&) {});
}

// Visits the keys of the kind's rows in row order without moving the cursor;
// AVisit answers whether to go on.
template <typename TVisit>
void TPrinterTypeFX::ForEachKey(int AKind, TVisit AVisit) const
{
    if (!Active())
        return;
    // The open client's rows, else the query's own.
    const TDataSet& active = ActiveDataset();
    const TRowSet& rows = &active == this ? FResult : dynamic_cast<const TRowSet&>(active);
    const int kindField = rows.FieldIndex(QStringLiteral("PrinterTypeNumber"));
    const int keyField = rows.FieldIndex(QStringLiteral("PkPrinterType"));
    if (kindField < 0 || keyField < 0)
        return;
    for (const TRowSetRow& row : rows.AllRows())
        if (!row.Current[kindField].isNull() && row.Current[kindField].toInt() == AKind
            && !AVisit(row.Current[keyField].toInt()))
            return;
}

int TPrinterTypeFX::PkByKind(int AKind) const
{
    int key = 0;
    ForEachKey(AKind, [&](int k) {
        key = k;
        return false;
    });
    return key;
}

QString TPrinterTypeFX::PkByKindCSV(int AKind) const
{
    QStringList keys;
    ForEachKey(AKind, [&](int k) {
        keys << QString::number(k);
        return true;
    });
    return keys.join(QStringLiteral(", "));
}

int TPrinterTypeFX::GetCopyCount(TDocumentType ADocumentType, bool ALedgerVoucher, bool AFiscal)
{
    if (!Active() || !LocateX(QStringLiteral("PrinterTypeNumber"), {int(ADocumentType)}))
        return 0;
    if (ALedgerVoucher && ADocumentType != dtKitchen)
        return Properties().LedgerVoucherNoOfCopies();
    const int cash = Properties().CashNoOfCopies();
    if (AFiscal && ADocumentType != dtKitchen)
        return 1;
    return cash < 1 ? 0 : cash;
}

void TPrinterTypeFX::OrderByNumber()
{
    SetOrderBySQL(QStringLiteral("ORDER BY PrinterTypeNumber, PkPrinterType"));
}

} // namespace vendrix
