// The invoice search's folio work done by the folio client: a chosen result or a
// new invoice opens in a folio window of the main window's controller, and a
// search started from a folio gets its new invoice folio made by the folio
// manager's own open (whose refusals tell the customer's kind (-2), a locked
// address (-1) or a set-up without it (0)) and the source's lines moved or its
// balance transferred there.

#include "folio/client/FolioCX.h"
#include "folio/store/FolioFX.h"
#include "receipts/InvoiceSearchHooks.h"

#include <algorithm>

namespace vendrix {

namespace {

class TClientInvoiceFolioOpen : public IInvoiceFolioOpen {
public:
    explicit TClientInvoiceFolioOpen(std::weak_ptr<TFolioCX*> AClient) : FClient(std::move(AClient)) {}
    void Open(const TFolioItem& AItem) override
    {
        // A controller gone (the main window closing) opens nothing.
        if (const auto client = FClient.lock())
            (*client)->OpenFolioForm(AItem, false, false);
    }

private:
    std::weak_ptr<TFolioCX*> FClient;
};

// A controller of a folio that is not shown, freed with its scope (its lease with it).
std::unique_ptr<TFolioXX> LoadedController(int ACustomerNumber, int AFolioNumber)
{
    TFolioItem item;
    item.Clear();
    item.CallFunction = QStringLiteral("TInvoiceCX.NewInvoice");
    item.FolioType = ftInvoice;
    item.CustomerNumber = ACustomerNumber;
    item.FolioNumber = AFolioNumber;
    item.OwnerHouseNumber = -1;
    std::unique_ptr<TFolioXX> controller = TFolioXX::CreateNew(item);
    if (controller)
        controller->LoadData();
    return controller;
}

class TClientInvoiceFolioTransfer : public IInvoiceFolioTransfer {
public:
    int NewInvoiceFolio(int ACustomerNumber) override
    {
        const std::unique_ptr<TFolioXX> controller = LoadedController(ACustomerNumber, 0);
        if (!controller)
            return 0;
        TFolioMX& manager = controller->FolioMX();
        if (manager.StatusCode() == rcfCreateInvoice)
            return -2;
        if (manager.StatusCode() == rcfCreateFolio)
            return -1;
        const int folio = manager.Folio().FolioId();
        return folio > 0 ? folio : std::max(manager.FolioItem().FolioNumber, 0);
    }
    void MoveOrTransfer(TFolioMX* ASource, int AFolioNumber, bool AMoveLines) override
    {
        if (!ASource || AFolioNumber < 1)
            return;
        if (!AMoveLines) {
            ASource->CreateTransferPayment(AFolioNumber);
            return;
        }
        if (const std::unique_ptr<TFolioXX> destination = LoadedController(0, AFolioNumber))
            destination->DoMove(ASource);
    }
};

} // namespace

void TFolioCX::ServeInvoiceSearch()
{
    TInvoiceFolioOpen::Install(std::make_shared<TClientInvoiceFolioOpen>(FSelf));
    TInvoiceFolioTransfer::Install(std::make_shared<TClientInvoiceFolioTransfer>());
}

} // namespace vendrix
