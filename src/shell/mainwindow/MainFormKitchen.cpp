// The top bar's "Kitchen" on the active folio window, and the kitchen manager of
// every folio window the main window activates wired to the receipt controller.

#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioCommonForm.h"
#include "folio/store/TransactionFX.h"
#include "receipts/output/KitchenPrinting.h"
#include "receipts/output/ReceiptWCX.h"
#include "shell/mainwindow/MainForm.h"

namespace vendrix {

TKitchenPrinting* TMainForm::WireKitchen(TFolioXX* AFolioXX)
{
    auto* kitchen = AFolioXX ? dynamic_cast<TKitchenPrinting*>(AFolioXX->KitchenMX()) : nullptr;
    if (!kitchen)
        return nullptr;
    kitchen->Owner = AFolioXX;
    if (!kitchen->OnKitchenBegin)
        kitchen->OnKitchenBegin = [this](TKitchenPrinting* ASender) {
            if (TReceiptWCX* writer = ReceiptWriter())
                writer->DoKitchenBegin(ASender);
        };
    return kitchen;
}

void TMainForm::tbKitchenClick()
{
    TFolioCommonForm* window = ActiveFolioForm();
    TFolioXX* controller = window ? window->FolioXX() : nullptr;
    TKitchenPrinting* kitchen = WireKitchen(controller);
    if (!kitchen || kitchen->ActionKi != faNone)
        return;
    // The lines marked on the folio screen go (again) with the order.
    kitchen->SelectedList.clear();
    TDataSet& lines = controller->FolioMX().Transaction().ActiveDataset();
    const int mark = lines.FieldIndex(QStringLiteral("Mark"));
    const int number = lines.FieldIndex(QStringLiteral("TransactionNumber"));
    if (lines.Active() && mark >= 0 && number >= 0)
        for (int row = 0; row < lines.RecordCount(); ++row)
            if (lines.ValueInRow(row, mark).toBool())
                kitchen->SelectedList << lines.ValueInRow(row, number).toInt();
    kitchen->ActionKi = faKitchen;
    controller->KitchenBegin();
}

} // namespace vendrix
