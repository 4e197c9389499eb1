// The payment entry's windows over the main window: the entry pad and the change.

#include "folio/screens/FolioClientHost.h"
#include "folio/screens/TransPieces.h"
#include "forms/FormChange.h"

#include <QApplication>
#include <QWidget>

namespace vendrix {

void TFolioClientHost::ShowPaymentPad(TPaymentPad& APad)
{
    using TRules = TTransPcsRules;
    TfTransPcs pad(nullptr);
    TRules& rules = pad.Rules();
    rules.SenderForm = APad.SenderForm;
    rules.SetMaxAmount(APad.MaxAmount);
    pad.SetupForWare(TRules::TFunctionModeSet{APad.Transfer ? TRules::fmTransfer : TRules::fmPayment}, APad.FolioNumber,
                     APad.Transfer ? TRules::wtTransfer : TRules::wtWare, APad.Ware, TRules::etNotDefined);
    if (APad.ShowSearch)
        rules.ShowSearch = true;
    // A gift certificate is redeemed at its own value only.
    if (APad.MinAmount > TCurrency::FromInt(-1000000)) {
        rules.SetMinAmount(APad.MinAmount);
        rules.SetMaxAmount(APad.MaxAmount);
    }
    rules.SetWareText(APad.WareText);
    rules.SetPieces(APad.Pieces);
    rules.SetAmount(APad.Amount);
    pad.SetDue(APad.Due);
    pad.SetForeignCurrency(APad.CurrencyCode, APad.Rate);
    if (!APad.RoomText.isEmpty())
        rules.SetRoomText(APad.RoomText);
    pad.ShowForm(APad.Amount.ToDouble(), -1000000, 1000000, APad.Show, 0);

    APad.Escaped = rules.ESCPressed();
    APad.Amount = rules.Amount();
    APad.Pieces = qRound(rules.Pieces());
    APad.WareText = rules.WareText();
    APad.RoomText = rules.RoomText();
    APad.SearchText = rules.SearchText();
    APad.PaymentType = rules.PaymentType();
    APad.TransferToReferenceNumber = rules.TransferToReferenceNumber;
    APad.TransferToGuestNumber = rules.TransferToGuestNumber;
    APad.TransferToFolioNumber = rules.TransferToFolioNumber;
    APad.TransferToRoomNumber = rules.TransferToRoomNumber();
    APad.TransferToGuestName = rules.TransferToGuestName;
    APad.RoomOwnerDown = rules.RoomOwnerDown;
    APad.CardSwiped = rules.CardSwiped;
}

void TFolioClientHost::ShowChange(int AFolioNumber, TCurrency AGiven, TCurrency AChange)
{
    auto* main = qobject_cast<QWidget*>(MainWindow());
    if (!main)
        return;
    // Its own window above the main window, freed when it closes.
    auto* form = new TFormChange(main);
    form->setWindowFlag(Qt::Tool);
    form->setAttribute(Qt::WA_DeleteOnClose);
    // Shown as the pad closes, while the payment is still posted: the folio
    // window keeps the activation and the keyboard, or its bill would wait.
    form->setAttribute(Qt::WA_ShowWithoutActivating);
    form->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    form->SetChange(QString::number(AFolioNumber), AGiven, AChange);
    form->show();
    // A platform that activates every new window anyway gives it back.
    if (!QApplication::activeModalWidget() && QApplication::activeWindow() != main)
        main->activateWindow();
}

} // namespace vendrix
