#include "folio/screens/RegisterScreensForms.h"

#include "core/ui/FormRegistry.h"
#include "folio/controller/FolioXX.h"
#include "folio/screens/FolioWindow.h"
#include "folio/screens/InvoiceNotPrinted.h"

namespace vendrix {

void RegisterScreensForms()
{
    // The classic folio window (opened on the day's sale until the folio workflow
    // opens it) and its unprinted ledger payment question.
    TFormRegistry::Register(QStringLiteral("TMDIfolio"), [](QWidget* parent) -> QWidget* {
        auto* form = new TMDIfolio(parent);
        TFolioItem item;
        item.CallFunction = QStringLiteral("TMDIfolio");
        item.FolioType = ftSales;
        item.GuestNumber = -1;
        if (std::unique_ptr<TFolioXX> controller = TFolioXX::CreateNew(item)) {
            controller->LoadData();
            form->SetXX(controller.release());
            form->DoZoomLines(form);
        }
        return form;
    });
    TFormRegistry::Register(QStringLiteral("TfrmInvoiceNotPrinted"), [](QWidget* parent) -> QWidget* {
        auto* dialog = new TfrmInvoiceNotPrinted(parent);
        dialog->SetDisplayButtons({TfrmInvoiceNotPrinted::cbRemoveAll, TfrmInvoiceNotPrinted::cbRemovePayment,
                                   TfrmInvoiceNotPrinted::cbCancel});
        dialog->SetDefaultButton(TfrmInvoiceNotPrinted::cbRemovePayment);
        dialog->SetFolioNumber(1);
        return dialog;
    });
}

} // namespace vendrix
