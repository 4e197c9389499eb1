#pragma once
// The till's invoice search and its "new invoice" step: the customer the user
// picks gets a new invoice folio item; a search started from a folio to move
// lines or transfer a balance carries that over to the chosen or new invoice.
// The customer search, the search windows and the folio controller that creates
// the new folio are not in this area: they come through the service points below
// and in InvoiceSearchHooks.h, whose stand-ins pick no customer, open no window and
// create no folio.

#include "core/ServicePoint.h"
#include "folio/store/FolioItem.h"
#include "receipts/CriteriaInvoice.h"
#include "receipts/InvoiceSearchHooks.h"

#include <QObject>
#include <QPointer>

namespace vendrix {

class TFolioMX;
class TfrmSearchCriteriaInvoiceOld;
class TformSearchResultInvoice;

class TInvoiceCX : public QObject {
    Q_OBJECT
public:
    explicit TInvoiceCX(QObject* AOwner = nullptr);
    ~TInvoiceCX() override;

    // The one controller of the process.
    static TInvoiceCX& Shared();

    // Starts a search; ATransferSource (a folio manager) gets the chosen invoice's
    // lines or balance.
    void Show(TFolioMX* ATransferSource);
    void NewInvoice();
    void NewInvoiceWithCriteria(TCriteriaInvoice& ACriteria);
    void OpenInvoice(int AFolioNumber, int APkInvoice, const TCriteriaInvoice& ACriteria);

    // What the open step prepared.
    const TFolioItem& FolioItem() const { return FFolioItem; }
    TCriteriaInvoice& Criteria() { return FCriteria; }

    // The search and result windows (InvoiceCXWindows.cpp).
    // The search window this controller opened and that is still open (or null).
    TfrmSearchCriteriaInvoiceOld* SearchWindow() const;
    // Brings the open result window forward or makes one for ASearchWindow, and
    // shows the search's rows and the time it took.
    TformSearchResultInvoice* ShowSearchResult(TfrmSearchCriteriaInvoiceOld* ASearchWindow, qint64 ATimeSpentMs);
    // A search window bound to this controller, not yet shown (the main window's
    // menu opens it in its document area).
    TfrmSearchCriteriaInvoiceOld* MakeSearchWindow(QWidget* AParent);
    // The new-invoice step, and the folio it prepared opened by the folio client
    // (the invoice list's "&New Inv."): with fresh criteria, or the search's.
    void NewInvoiceAndOpen();
    void NewInvoiceAndOpen(TCriteriaInvoice& ACriteria);

private:
    void OpenStep(const TCriteriaInvoice& ACriteria);
    TfrmSearchCriteriaInvoiceOld* OpenSearchWindow(TFolioMX* ATransferSource);
    // The open step's folio item goes to the folio client.
    void OpenPreparedFolio();
    // After a transfer the search has done its work.
    void CloseSearchWindow();

    QPointer<TfrmSearchCriteriaInvoiceOld> FSearchWindow;
    QPointer<TformSearchResultInvoice> FResultWindow;

    TCriteriaInvoice FCriteria;
    TFolioItem FFolioItem;
};

} // namespace vendrix
