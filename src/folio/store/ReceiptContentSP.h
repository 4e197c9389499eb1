#pragma once
// The receipt content of a bill print: the procedure GetTransactions opened like
// a dataset. Open runs it and keeps its rows (one per shown line, the columns
// named in folio/procedures/GetTransactions.h) and its output Saldo until Close.

#include "data/sets/StoredProc.h"

namespace vendrix {

class TReceiptContentSP : public TExtStoredProc {
public:
    explicit TReceiptContentSP(TDbState* AState);

    QString ClassName() const override { return QStringLiteral("TReceiptContentSP"); }

    bool Prepared() const { return FPrepared; }
    // Takes the procedure's parameters (their values are kept until set again).
    void Prepare();
    // Runs the procedure; its rows, empty when it gave none, stay until Close.
    void Open();
    void Close();
    bool Active() const { return FActive; }
    TRowSet& Rows() { return FRows; }
    bool IsEmpty() const { return !FActive || FRows.RecordCount() == 0; }
    // The balance of the lines of the last run.
    TCurrency Saldo() { return GetParamAsCurrency(QStringLiteral("Saldo")); }

private:
    TRowSet FRows;
    bool FActive = false;
    bool FPrepared = false;
};

} // namespace vendrix
