#pragma once
// The printer types (table PrinterTypes): one or more rows per document kind
// (PrinterTypeNumber holds the TDocumentType) with the copy counts of cash and of
// ledger or voucher payments.

#include "schema/fx/BasePrinterTypesFX.h"
#include "session/output/OutputKinds.h"

namespace vendrix {

class TPrinterTypeFX : public TBasePrinterTypesFX {
public:
    explicit TPrinterTypeFX(TDbState* AState = nullptr);

    // The types of the kinds the rule editor offers, with an empty SortNumber column.
    void Select4OutputRule();
    // The process-wide instance holding every row, opened on first use.
    static TPrinterTypeFX& Shared();

    // The key of the first type of the kind; 0 when there is none or the query is
    // closed. The position stays.
    int PkByKind(int AKind) const;
    // Every key of the kind in row order, joined with ", "; empty when none. The
    // position stays.
    QString PkByKindCSV(int AKind) const;
    // The copies of a document of the kind (the position moves to its type); 0 for
    // an unknown kind. A ledger or voucher payment takes its own count; otherwise
    // the cash count (below 1 means 0), but a fiscal payment prints once - except
    // in the kitchen, which always takes the cash count.
    int GetCopyCount(TDocumentType ADocumentType, bool ALedgerVoucher, bool AFiscal);

    // Orders the kinds by their number, then their key.
    void OrderByNumber();
private:
    template <typename TVisit>
    void ForEachKey(int AKind, TVisit AVisit) const;
};

} // namespace vendrix
