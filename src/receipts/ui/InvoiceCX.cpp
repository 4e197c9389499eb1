/*
 * Turns a picked customer or a found invoice into one of two outcomes. Without a transfer source,
 * OpenStep fills FFolioItem, and its CallFunction tells the window code that there is a folio to
 * open. With a source, the lines or balance go straight to the invoice folio, the source is
 * forgotten and the search windows close. FCriteria carries the source from Show to a later
 * NewInvoice. Refused or dismissed choices return before either outcome.
 */
#include "receipts/ui/InvoiceCX.h"

#include "core/Dialog.h"
#include "folio/manager/FolioMX.h"
#include "folio/store/SelectedProperties.h"
#include "receipts/ui/SearchCriteriaInvoiceForm.h"
#include "receipts/ui/SearchResultInvoiceForm.h"

#include <QCoreApplication>

namespace vendrix {

TInvoiceCX::TInvoiceCX(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(QStringLiteral("TInvoiceCX_Shared"));
}

TInvoiceCX& TInvoiceCX::Shared()
{
    // The application object is the parent and deletes the controller, so it must exist before the
    // first call.
    static TInvoiceCX* shared = new TInvoiceCX(QCoreApplication::instance());
    return *shared;
}

void TInvoiceCX::Show(TFolioMX* ATransferSource)
{
    FCriteria.TransferSource = ATransferSource;
    OpenSearchWindow(ATransferSource);
}

void TInvoiceCX::NewInvoice()
{
    TCriteriaInvoice criteria;
    criteria.TransferSource = FCriteria.TransferSource;
    NewInvoiceWithCriteria(criteria);
}

void TInvoiceCX::NewInvoiceWithCriteria(TCriteriaInvoice& ACriteria)
{
    const TInvoiceCustomerChoice choice = TInvoiceCustomerSearch::Get()->Pick(tr("&No cust."));
    // "&No cust." answers Abort: an invoice without a customer.
    if (choice.ModalResult != mrOk && choice.ModalResult != mrAbort && choice.ModalResult != mrYes)
        return;
    // Read before Reset, so the transfer does not depend on what Reset leaves in the criteria. A
    // dismissed customer search has already returned with the caller's criteria untouched.
    TFolioMX* folio = ACriteria.TransferSource;
    ACriteria.Reset();
    ACriteria.CustomerNumber = choice.CustomerNumber > 0 ? choice.CustomerNumber : 0;
    if (choice.OwnerInvoice) {
        if (choice.OwnerHouse < 1) {
            TDialog::MessageDLGCenter(nullptr,
                                      tr("The room/house does not belong to logged on property.\n\nPlease log on to "
                                         "the room property to perform the action."),
                                      mtInformation, TMsgDlgButtons{mbOK});
            return;
        }
        ACriteria.OwnerHouseNo = choice.OwnerHouse;
    } else {
        ACriteria.OwnerHouseNo = -1;
    }
    ACriteria.FolioType = ftInvoice;
    if (!folio) {
        OpenStep(ACriteria);
        return;
    }
    const std::shared_ptr<IInvoiceFolioTransfer> transfer = TInvoiceFolioTransfer::Get();
    const int created = transfer->NewInvoiceFolio(ACriteria.CustomerNumber);
    // Results below 1 are refusals: -2 and -1 have their own messages, the rest, 0 included, share
    // the general one. FCriteria keeps its transfer source here.
    if (created < 1) {
        const QString message = created == -2 ? tr("Creating new invoice on the chosen customer type not allowed!")
                                : created == -1
                                    ? tr("Unable to create folio. Possible cause: Reservation (address) is locked!")
                                    : tr("System is setup not to allow the chosen customer type.");
        TDialog::MessageDLGCenter(nullptr, message, mtInformation, TMsgDlgButtons{mbOK});
        return;
    }
    ACriteria.FolioNumber = created;
    const bool move = TFolioMX::Selection().TraverseMode == tmMove;
    if (move)
        TFolioMX::Selection().SenderFolioNumber = created;
    transfer->MoveOrTransfer(folio, created, move);
    // A source left behind would send the same folio's lines to the next invoice too.
    ACriteria.TransferSource = nullptr;
    FCriteria.TransferSource = nullptr;
    CloseSearchWindow();
}

void TInvoiceCX::OpenInvoice(int AFolioNumber, int APkInvoice, const TCriteriaInvoice& ACriteria)
{
    if (AFolioNumber < 1 && APkInvoice < 1 && !ACriteria.Exist())
        return;
    TCriteriaInvoice criteria;
    criteria.Assign(ACriteria);
    criteria.FolioNumber = AFolioNumber;
    // The key counts only when the search named a bill or invoice number: key 12 with both numbers
    // 0 leaves PkInvoice as Assign copied it.
    if (APkInvoice > 0 && (ACriteria.BillNumber > 0 || ACriteria.InvoiceNumber > 0))
        criteria.PkInvoice = APkInvoice;
    TFolioMX* folio = criteria.TransferSource;
    if (!folio) {
        OpenStep(criteria);
        return;
    }
    const bool move = TFolioMX::Selection().TraverseMode == tmMove;
    if (move)
        TFolioMX::Selection().SenderFolioNumber = AFolioNumber;
    TInvoiceFolioTransfer::Get()->MoveOrTransfer(folio, AFolioNumber, move);
    FCriteria.TransferSource = nullptr;
    CloseSearchWindow();
}

void TInvoiceCX::OpenStep(const TCriteriaInvoice& ACriteria)
{
    FFolioItem.Clear();
    FFolioItem.CallFunction = QStringLiteral("TInvoiceCX.Open_");
    FFolioItem.ReferenceNumber = ACriteria.ReferenceNumber;
    FFolioItem.CustomerNumber = ACriteria.CustomerNumber;
    FFolioItem.PkInvoice = ACriteria.PkInvoice;
    FFolioItem.FolioNumber = ACriteria.FolioNumber;
    FFolioItem.OwnerHouseNumber = ACriteria.OwnerHouseNo;
    FFolioItem.FolioType = ACriteria.FolioType;
    // A new invoice arrives as ftInvoice and skips this; a criteria without a type gets one from
    // the fields filled so far and the bill number.
    if (FFolioItem.FolioType == ftNotDefined)
        TFolioMX::UpdateFolioType(FFolioItem, ACriteria.BillNumber);
    FFolioItem.GuestNumber = ACriteria.GuestNumber;
}

} // namespace vendrix
