#pragma once
// What a folio window asks the restaurant's kitchen: whether a folio sends its new
// lines to the kitchen printers, and one kitchen order manager per folio window
// that finds the unsent lines, prints the order and marks the lines printed. The
// restaurant area installs its kitchen; without it no folio has a kitchen, so no
// close or bill ever waits for a kitchen order.

#include "core/ServicePoint.h"
#include "types/FolioAction.h"
#include "types/ResultCodeFolio.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>

namespace vendrix {

class TDbState;
class TTransactionFX;

// The kitchen order manager of one folio window.
class TKitchenOrder {
public:
    virtual ~TKitchenOrder() = default;

    // Decides whether an order starts for the folio's unsent lines (ATransaction:
    // the folio's lines; AMoment: the hotel's system date with the time of day);
    // sets ActionKi to faKitchen when it does.
    virtual bool Initialize(TTransactionFX& ATransaction, int AFolioNumber, const QDateTime& AMoment) = 0;
    // Sends the order of the selected lines; true when there was something to send.
    virtual bool PreparePrint(int AFolioNumber) = 0;
    // Marks the sent lines printed on AState, inside its transaction; raises on
    // failure and leaves ResultCodeFolio set.
    virtual void MarkPrinted(TDbState* AState) = 0;
    // Prints an order again from the kitchen window.
    virtual void OrderPrint(int AReferenceNumber, int AGuestNumber, int AFolioNumber, int AOrderId) = 0;

    // The manager's part of the folio window's save: writes the run's kitchen
    // statement and line links on AState inside its transaction; raises on failure.
    virtual bool ApplyData(TDbState* AState)
    {
        Q_UNUSED(AState)
        return true;
    }
    // Drops the run's pending note and line changes.
    virtual void DiscardData() {}
    virtual bool ValidateData() { return true; }
    // The run holds note or line changes not yet written.
    virtual bool GetModified() const { return false; }
    virtual bool RefreshData() { return true; }

    // faKitchen while an order is being printed, faClose or faCancel to be reset.
    TFolioAction ActionKi = faNone;
    // The folio's asked action, parked while the order runs and asked again after.
    TFolioAction FolioAction = faNone;
    TResultCodeFolio ResultCodeFolio = rcfNone;
    QString StatusMsg;
    // The transaction numbers of the lines chosen for the order.
    QList<int> SelectedList;
    // The folio has no table and no room number: the order note must be written.
    bool ForceNoteUpdate = false;
};

class IKitchenOrders {
public:
    virtual ~IKitchenOrders() = default;
    // Whether the table, chair or split folio (AFkFolio, 0 for none) sends to the kitchen.
    virtual bool IsEnabled(int ATableNumber, int AChairNumber, int AFkFolio) = 0;
    // A kitchen order manager on the folio window's state; none without a kitchen.
    virtual std::unique_ptr<TKitchenOrder> Create(TDbState* AState) = 0;
};

class TNoKitchenOrders : public IKitchenOrders {
public:
    static constexpr const char* kServiceName = "folio/controller: kitchen orders";
    static constexpr const char* kServiceOwner = "restaurant";
    bool IsEnabled(int, int, int) override { return false; }
    std::unique_ptr<TKitchenOrder> Create(TDbState*) override { return nullptr; }
};

using TKitchenOrders = TServiceInterface<IKitchenOrders, TNoKitchenOrders>;

} // namespace vendrix
