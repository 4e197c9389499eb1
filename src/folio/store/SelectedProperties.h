#pragma once
// The lines selected on a folio for an action (move, delete, split, receipt …)
// and what the action is to take of them, handed from the folio window to the
// folio actions.

#include "core/Currency.h"
#include "types/PaymentType.h"

#include <QStringList>

namespace vendrix {

enum TTraverseModeTransaction {
    tmNone, tmMove, tmDelete, tmBasic, tmSelectAllUnChecked, tmUnselectAll, tmSelectedLedgerVoucher,
    tmSelectedReceiveDeposit, tmSelectionProperties, tmSplitCalc, tmRealDelete, tmReceipt,
};

class TSelectedProperties {
public:
    TSelectedProperties() { Clear(); }

    // Empties the selection; TraverseMode, SourceFolioNumber and SplitTotal stay.
    void Clear();

    QStringList Items; // one transaction number per selected line
    TTraverseModeTransaction TraverseMode = tmNone;
    TSetOfPaymentTypes PaymentTypeSet;
    int Pcs = 0;
    bool EqualPieces = true;
    TCurrency Price;
    int ReductionCount = 0;
    int SplitTotal = 0;
    bool SplitEnabled = true;
    int SenderFolioNumber = 0;
    int SourceFolioNumber = 0;
    QString Text;
    bool Result = false;
};

} // namespace vendrix
