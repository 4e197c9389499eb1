#pragma once
// What the invoice search needs of the folio client: the folio a chosen result or
// a new invoice prepared is opened in a folio window, and a search started from a
// folio moves its lines or transfers its balance to the chosen invoice. And what
// the folio client needs of the invoice search: the search window itself. They
// sit here, below both, so the folio client fills the first two and the receipts'
// forms the third; the stand-ins open nothing and create no folio. The customer a
// new invoice is for comes from the customer search, which sits above.

#include "core/ServicePoint.h"
#include "folio/store/FolioItem.h"

#include <QString>

namespace vendrix {

class TFolioMX;

// The folio controller's part of a search from a folio.
class IInvoiceFolioTransfer {
public:
    virtual ~IInvoiceFolioTransfer() = default;
    // A new invoice folio of the customer: its number, or -2 (the customer's kind
    // may not get one), -1 (the address is locked), 0 (not set up for the kind).
    virtual int NewInvoiceFolio(int ACustomerNumber) = 0;
    // Moves the selected lines of the source (in move mode) or prepares the
    // transfer of its balance to the folio.
    virtual void MoveOrTransfer(TFolioMX* ASource, int AFolioNumber, bool AMoveLines) = 0;
};
class TInvoiceFolioTransferNone : public IInvoiceFolioTransfer {
public:
    static constexpr const char* kServiceName = "receipts: folio transfer of an invoice search";
    static constexpr const char* kServiceOwner = "folio/client, with the main window";
    // Nothing can make the folio: the system is not set up for it.
    int NewInvoiceFolio(int) override { return 0; }
    void MoveOrTransfer(TFolioMX*, int, bool) override {}
};
using TInvoiceFolioTransfer = TServiceInterface<IInvoiceFolioTransfer, TInvoiceFolioTransferNone>;

// Opening the folio a chosen search result or a new invoice prepared: the folio
// client's; its stand-in opens nothing.
class IInvoiceFolioOpen {
public:
    virtual ~IInvoiceFolioOpen() = default;
    virtual void Open(const TFolioItem& AItem) = 0;
};
class TInvoiceFolioOpenNone : public IInvoiceFolioOpen {
public:
    static constexpr const char* kServiceName = "receipts: folio opening of an invoice search";
    static constexpr const char* kServiceOwner = "folio/client, with the main window";
    void Open(const TFolioItem&) override {}
};
using TInvoiceFolioOpen = TServiceInterface<IInvoiceFolioOpen, TInvoiceFolioOpenNone>;

// The invoice search window (TInvoiceCX), with the folio manager whose lines or
// balance go to the chosen invoice (none: a plain search); its stand-in opens none.
class IInvoiceSearchWindow {
public:
    virtual ~IInvoiceSearchWindow() = default;
    virtual void Show(TFolioMX* ATransferSource) = 0;
};
class TInvoiceSearchWindowNone : public IInvoiceSearchWindow {
public:
    static constexpr const char* kServiceName = "receipts: invoice search window";
    static constexpr const char* kServiceOwner = "receipts";
    void Show(TFolioMX*) override {}
};
using TInvoiceSearchWindow = TServiceInterface<IInvoiceSearchWindow, TInvoiceSearchWindowNone>;

// What the customer search answered for a new invoice.
struct TInvoiceCustomerChoice {
    int ModalResult = 0;
    int CustomerNumber = 0;
    // The owner-invoice box was ticked, with the owner house chosen.
    bool OwnerInvoice = false;
    int OwnerHouse = 0;
};
class IInvoiceCustomerSearch {
public:
    virtual ~IInvoiceCustomerSearch() = default;
    // The customer search with its cancel button captioned ACancelCaption.
    virtual TInvoiceCustomerChoice Pick(const QString& ACancelCaption) = 0;
};
class TInvoiceCustomerSearchNone : public IInvoiceCustomerSearch {
public:
    static constexpr const char* kServiceName = "receipts: customer search of a new invoice";
    static constexpr const char* kServiceOwner = "customers/lookup";
    TInvoiceCustomerChoice Pick(const QString&) override { return {}; }
};
using TInvoiceCustomerSearch = TServiceInterface<IInvoiceCustomerSearch, TInvoiceCustomerSearchNone>;

} // namespace vendrix
