#pragma once
// The kitchen order of one folio window: the folio's new and changed kitchen
// lines (TKitchenStatementContentFX), the common note and line notes the waiter
// adds, the call notes that narrow an order to the wares of one course, the
// kitchen statement with one link a line written in the folio's save, the print
// rows with their kitchen printers and, after the print, the lines every printer
// of theirs took marked printed in a short unit of work of their own.
//
// The folio controller drives a run (KitchenBegin/KitchenEnd); the receipt
// controller supplies the printer choice and the print; the kitchen window is
// the run's dialog. Installed as the folio windows' kitchen by
// RegisterRestaurant() (TRestaurantKitchen).

#include "receipts/output/KitchenPrinting.h"
#include "restaurant/KitchenStatementFX.h"

#include <QList>
#include <QPair>

namespace vendrix {

class TKitchenMX : public TKitchenPrinting {
public:
    explicit TKitchenMX(TDbState* AState = nullptr);

    static QString ClassName() { return QStringLiteral("TKitchenMX"); }

    // Whether the user may send to the kitchen (function 21, read anew for each
    // user who signs in) and the table, chair or split folio sends at all.
    static bool IsEnabled(int ATableNumber, int AChairNumber, int ASplitFolioNumber);

    bool Initialize(TTransactionFX& ATransaction, int AFolioNumber, const QDateTime& ADate) override;
    // A note button was pressed: a call note (used by wares) toggles the filter
    // on its wares; any other note is the plain note of the statement.
    void PrepareCall(int AKitchenNoteId, const QString& AKitchenNote);
    // The folio's latest common note and its statement (0 when none).
    QString GetLastStatementNote(int& AStatementId);

    bool ApplyData(TDbState* AState) override;
    void DiscardData() override;
    bool GetModified() const override;

    bool PreparePrint(int AFolioNumber) override;
    void MarkPrinted(TDbState* AState) override;
    // An online order of the reservation guest: rcfKitchen when the order is not
    // theirs, rcfKitchenPrinterHandler with "The online order's items are not
    // available here" while its items are not kept in this database.
    void OrderPrint(int AReferenceNumber, int AGuestNumber, int AFolioNumber, int AOrderId) override;

    // The folio's kitchen lines of the run, one row a line (the window's grid).
    TRowSet& StatementContentAll() { return FContent; }
    TKitchenStatementContentFX& ContentQuery() { return FContentQuery; }
    TKitchenStatementFX& StatementFX() { return FStatement; }

    // The call notes chosen in this run: text and KitchenNoteNumber.
    QList<QPair<QString, int>> CallList;
    bool HasCallList = false;
    // The statement's common note.
    QString Note;
    // Written by the window: the run has a note or line change to send.
    bool Modified = false;
    int PlainNoteNumber = 0;
    int StatementNumber = 0;

private:
    int StatementNoteNumber() const;
    void CollectPrinters();
    void CopyNote(const TDataSet& ATransactions, bool AForce);

    TKitchenStatementContentFX FContentQuery;
    TKitchenStatementFX FStatement;
    TRowSet FContent;
};

// The folio windows' kitchen (IKitchenOrders) over TKitchenMX.
class TRestaurantKitchen : public IKitchenOrders {
public:
    bool IsEnabled(int ATableNumber, int AChairNumber, int AFkFolio) override;
    std::unique_ptr<TKitchenOrder> Create(TDbState* AState) override;
};

} // namespace vendrix
