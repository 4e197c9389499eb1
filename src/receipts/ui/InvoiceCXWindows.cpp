// The invoice controller's windows: the search window it opens or brings
// forward, the result window of a search and what their events do.

#include "forms/TForm.h"
#include "receipts/ui/InvoiceCX.h"
#include "receipts/ui/SearchCriteriaInvoiceForm.h"
#include "receipts/ui/SearchInvoiceXX.h"
#include "receipts/ui/SearchResultInvoiceForm.h"

namespace vendrix {

TInvoiceCX::~TInvoiceCX()
{
    // The windows call back into this controller: they must not outlive it.
    delete FResultWindow.data();
    delete FSearchWindow.data();
}

TfrmSearchCriteriaInvoiceOld* TInvoiceCX::SearchWindow() const
{
    return FSearchWindow;
}

TfrmSearchCriteriaInvoiceOld* TInvoiceCX::MakeSearchWindow(QWidget* AParent)
{
    auto* window = new TfrmSearchCriteriaInvoiceOld(AParent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->SetXX(
        new TSearchInvoiceXX(window, QStringLiteral("RecentInvoice"), QStringLiteral("TformSearchResultInvoice")));
    window->OnOpenObject = [this](int folio, int pk, const TCriteriaInvoice& criteria) {
        FFolioItem = TFolioItem();
        OpenInvoice(folio, pk, criteria);
        OpenPreparedFolio();
    };
    window->OnNewObject = [this](TCriteriaInvoice& criteria) { NewInvoiceAndOpen(criteria); };
    window->OnSearch = [this](TfrmSearchCriteriaInvoiceOld* sender, qint64 spent) { ShowSearchResult(sender, spent); };
    FSearchWindow = window;
    return window;
}

TfrmSearchCriteriaInvoiceOld* TInvoiceCX::OpenSearchWindow(TFolioMX* ATransferSource)
{
    FSearchWindow = nullptr;
    TfrmSearchCriteriaInvoiceOld* window = TfrmSearchCriteriaInvoiceOld::FocusExisting();
    if (!window) {
        QWidget* main = TTForm::MainWindow();
        window = MakeSearchWindow(main);
        window->setWindowFlag(Qt::Window);
        if (main)
            TTForm::CenterOverParent(main, window);
        window->show();
    }
    FSearchWindow = window;
    // A plain search forgets the folio an earlier one was started from: its lines
    // must not go to a result chosen now.
    if (window->GetXX())
        window->GetXX()->Criteria().TransferSource = ATransferSource;
    return window;
}

TformSearchResultInvoice* TInvoiceCX::ShowSearchResult(TfrmSearchCriteriaInvoiceOld* ASearchWindow, qint64 ATimeSpentMs)
{
    TformSearchResultInvoice* result = FResultWindow;
    if (result && result->SearchWindow() != ASearchWindow) {
        result->close();
        result = nullptr;
    }
    if (!result) {
        result = new TformSearchResultInvoice(ASearchWindow, TTForm::MainWindow());
        result->setWindowFlag(Qt::Window);
        result->setAttribute(Qt::WA_DeleteOnClose);
        // A closed result window leaves its search window as the one to go on with.
        result->OnClosed = [this](TfrmSearchCriteriaInvoiceOld* owner) {
            if (owner)
                FSearchWindow = owner;
        };
        FResultWindow = result;
    }
    result->ShowResults();
    result->SetTimeSpent(ATimeSpentMs);
    if (result->isMinimized())
        result->showNormal();
    result->show();
    result->raise();
    result->activateWindow();
    return result;
}

void TInvoiceCX::NewInvoiceAndOpen(TCriteriaInvoice& ACriteria)
{
    FFolioItem = TFolioItem();
    NewInvoiceWithCriteria(ACriteria);
    OpenPreparedFolio();
}

void TInvoiceCX::NewInvoiceAndOpen()
{
    TCriteriaInvoice criteria;
    NewInvoiceAndOpen(criteria);
}

void TInvoiceCX::OpenPreparedFolio()
{
    // Only an open step names its call function; a refused or transferred choice
    // prepares nothing to open.
    if (!FFolioItem.CallFunction.isEmpty())
        TInvoiceFolioOpen::Get()->Open(FFolioItem);
}

void TInvoiceCX::CloseSearchWindow()
{
    if (FResultWindow)
        FResultWindow->close();
    if (FSearchWindow)
        FSearchWindow->close();
}

} // namespace vendrix
