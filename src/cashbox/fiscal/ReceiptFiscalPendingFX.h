#pragma once
// The sends of receipts to the fiscal unit whose outcome is not stored yet
// (ReceiptFiscalPending): one row per bill, written and committed before the unit
// is called and removed in the unit of work that stores the unit's answer (the
// receipt's fiscal row) or after the unit refused it. A row that outlives its
// till (a crash between the send and that unit of work) is what the next start,
// or the folio's next bill, finishes with the unit.

#include "cashbox/fiscal/FiscalRecords.h"
#include "data/DbState.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace vendrix {

// One pending send: the bill, its folio, the cash box the send used with its
// cash id series and unit connection, the terminal, and the record as sent.
struct TPendingFiscalSend {
    int Key = 0;
    int FkInvoice = 0;
    int FolioNumber = 0;
    int FkCashBox = 0;
    int FkCustomerHotel = 0;
    int CashIdentityIndex = -1;
    QString CashRegisterMarking;
    QString ConnectionFCU;
    QString Terminal;
    TFCUBillData Record{};
    QDateTime CreatedDate;
};

class TReceiptFiscalPendingFX {
public:
    // Inserts the row on AState (which is inside the caller's unit of work);
    // answers its key.
    static int Write(TDbState* AState, const TPendingFiscalSend& ASend);
    // Deletes the pending row AKey on AState; false when it was gone already
    // (another till finished it).
    static bool Remove(TDbState* AState, int AKey);
    // Deletes the pending rows of a bill on AState.
    static void RemoveOfInvoice(TDbState* AState, int AFkInvoice);
    // The pending sends of a terminal (an empty name: of every terminal) or, with
    // AFolioNumber above 0, of that folio; oldest first. Read on AState without a
    // transaction. A row whose record cannot be read is left out and logged.
    static QList<TPendingFiscalSend> Select(TDbState* AState, const QString& ATerminal, int AFolioNumber);
    // Whether the bill has its fiscal row.
    static bool HasFiscalRow(TDbState* AState, int AFkInvoice);
};

} // namespace vendrix
