// The folio window's answers to result codes: the focus moves to the address
// field a validation refused, the questions some codes need are asked and their
// follow-up runs. Every answer is kept in the folio manager's StatusModalResult.
// The prompts run between the controller's units of work: none of them waits
// inside a transaction.

#include "cashbox/CashBoxMX.h"
#include "cashbox/fiscal/FiscalControlUnit.h"
#include "core/Dialog.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioWindow.h"
#include "folio/screens/FolioWindowLookups.h"
#include "folio/screens/InvoiceNotPrinted.h"
#include "folio/store/FolioFX.h"
#include "forms/TForm.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QLocale>

namespace vendrix {

namespace {

// A prompt of the window's own codes; the answer is kept for the operation that raised it.
int Ask(TFolioMX& AManager, const QString& AText, TMsgDlgType AType, TMsgDlgButtons AButtons, int ADefault,
        QObject* AOver)
{
    const int answer = TDialog::MessageDLGCenter(AOver, AText, AType, AButtons, ADefault, 0);
    // The callers mostly reduce the answer to a bool, so the button itself can be read only from
    // here afterwards. A later prompt overwrites it.
    AManager.StatusModalResult = answer;
    return answer;
}

} // namespace

// Only the code's name goes through the placeholder. AText is joined on outside it, so a percent
// sign or a "%1" inside the text stays as it is.
QString TMDIfolio::FormatResultCodeMessage(const QString& AText, TResultCodeFolio ACode)
{
    return AText + QStringLiteral("\r(code: %1)").arg(ResultCodeFolioName(ACode));
}

// The base class goes first, and a code it has handled gets no second prompt here. Its result is
// also the default: a case that does not assign result passes the base class's value on. AHandled
// tells the caller whether the code was answered, which is separate from the returned value.
bool TMDIfolio::ProcessResultCode(TResultCodeFolioSet& ANewCodes, bool& AHandled, TResultCodeFolio ACode)
{
    bool result = TFolioCommonForm::ProcessResultCode(ANewCodes, AHandled, ACode);
    if (AHandled)
        return result;
    TFolioXX* controller = FolioXX();
    if (!controller)
        return result;
    TFolioMX& manager = controller->FolioMX();
    // The address codes keep their general message; the others are answered here.
    AHandled = ACode != rcfAddressCompanyForm && ACode != rcfAddressEanFormat && ACode != rcfAddressEanFormatPeriod
               && ACode != rcfAddressEmail && ACode != rcfAddressLastName;
    QWidget* mainWindow = TTForm::MainWindow();
    switch (ACode) {
    case rcfAddressCompanyForm:
    case rcfAddressEanFormat:
    case rcfAddressEanFormatPeriod:
    case rcfAddressEmail:
    case rcfAddressLastName:
        // The address panel's fields take the focus once the panel is built.
        PanelCustomerInfo->setFocus();
        break;
    // No question is asked here, so StatusModalResult is not set by this case; the outcome of the
    // card checkout becomes the result.
    case rcfCCTCheckout:
        result = controller->CreditCardCheckout(false);
        break;
    // Activation comes before the readiness check, so the check sees the unit after the attempt to
    // wake it. The message appears only when that check passes, and it merely invites a retry: the
    // result stays the base class's. Without a signed-in login there is no hotel or cash box to
    // check, and nothing is tried.
    case rcfFcuNotReady:
        if (GetLoginSMX() && GetLoginSMX()->SignedIn()) {
            const int hotel = GetLoginSMX()->HotelCustomerNumber();
            if (IFiscalControlUnit* unit = TFiscalDLL::GetFCU(hotel))
                unit->Activate();
            if (TCashBoxMX::Shared().IsReadyFCU(hotel, GetLoginSMX()->CashBox(), FolioHotelOrgNo(hotel)))
                Ask(manager,
                    tr("FCU was not ready, now recovered, you can retry action right away.\r%1").arg(QString()),
                    mtWarning, {mbOK}, mrOk, this);
        }
        break;
    case rcfFiscalPaymentExist: {
        const int answer = Ask(manager,
                               FormatResultCodeMessage(tr("Cancel to complete fiscal payment by balancing the folio "
                                                          "and writing receipt.\rProceeding with close action will "
                                                          "remove the incomplete fiscal payment and all following "
                                                          "transactions."),
                                                       ACode),
                               mtConfirmation, {mbOK, mbCancel}, mrCancel, this);
        // Only OK drops the payment state and leaves the result alone. Every other answer turns
        // the result false; Cancel is the default button, so confirming without reading keeps the
        // payment.
        if (answer == mrOk)
            controller->DropPaymentState(
                ClassName() + QStringLiteral(".ProcessResultCode_IncompleteFiscalPaymentRemoved"), false, false, true);
        else
            result = false;
        break;
    }
    // Yes runs the early checkout, which makes its own login and posting checks and may return
    // without charging. Neither answer changes the result.
    case rcfNoChargeOnDayRoom:
        if (Ask(manager,
                FormatResultCodeMessage(
                    tr("This is a dayroom. No charging has been done.\rDo you wish to do this now?"), ACode),
                mtConfirmation, {mbYes, mbNo}, mrYes, mainWindow)
            == mrYes)
            EarlyCheckOut();
        break;
    case rcfReservationNotDeparture: {
        const QString systemDate = THotelSetupTX::SystemDateGet().toString(QLocale().dateFormat(QLocale::ShortFormat));
        Ask(manager,
            FormatResultCodeMessage(tr("The reservation is not at departure (System date: '%1' have to be equal "
                                       "Departure date: '%2').")
                                        .arg(systemDate, manager.Reservation().DepartureDate),
                                    ACode),
            mtInformation, {mbOK}, mrOk, this);
        // There is nothing to choose in this prompt: the result is false whatever the base class
        // returned.
        result = false;
        break;
    }
    case rcfSomeCCTOpen:
        result = Ask(manager,
                     FormatResultCodeMessage(tr("Open Credit Card Transactions still exists.\rSales folio can not be "
                                                "closed before the credit card(s) are all cancelled or checked out!"),
                                             ACode),
                     mtInformation, {mbOK, mbCancel}, mrOk, this)
                 == mrCancel;
        break;
    case rcfTransactionsOnOutOfHouse: {
        // The status is set and SaveData called before the question opens, so both have happened
        // whichever button is pressed. The answer decides only the result: No gives true, Yes
        // gives false.
        manager.Folio().SetStatus(true);
        controller->SaveData(true);
        result = Ask(manager,
                     FormatResultCodeMessage(tr("The folio is closed and contains unprinted transactions. The folio "
                                                "need to be settled.\rDo you wish to print the bill now?"),
                                             ACode),
                     mtWarning, {mbYes, mbNo}, mrYes, mainWindow)
                 == mrNo;
        break;
    }
    case rcfTransactionIgnore0PriceUnprinted:
        result = Ask(manager, TFolioXX::ResultCodeMessage(ACode), mtConfirmation, {mbOK, mbCancel}, mrOk, this) == mrOk;
        // A refusal withdraws a pending close, so the manager does not go on holding faClose.
        // Other pending actions are left as they are.
        if (!result && manager.FolioAction() == faClose)
            manager.SetFolioAction(faNone);
        break;
    case rcfValidateInvoice:
        // This case stores its answer itself instead of going through Ask.
        result = ProcessInvoicePaymentValidation();
        break;
    case rcfConsumptionMissing: {
        // A folio without a valid posted date shows "~" in the question in place of the date. No
        // is the default here, so proceeding with the checkout takes a deliberate Yes.
        const QString since = manager.ConsumptionPostedDate.isValid() ? manager.ConsumptionPostedDate.date().toString(
                                  QLocale().dateFormat(QLocale::ShortFormat))
                                                                      : QStringLiteral("~");
        result = Ask(manager,
                     FormatResultCodeMessage(tr("Consumption not charged since %1. Proceed with checkout?").arg(since),
                                             ACode),
                     mtConfirmation, {mbYes, mbNo}, mrNo, this)
                 == mrYes;
        break;
    }
    // The question's text is whatever the controller's ErrorMessage holds at this moment, so it
    // has to be filled before this code is processed. The same goes for the bonus warning below,
    // which has only an OK button and leaves the result unchanged.
    case rcfBonusConfirmation:
        result = Ask(manager, controller->ErrorMessage, mtConfirmation, {mbYes, mbNo}, mrYes, this) == mrYes;
        break;
    case rcfBonusWarning:
        Ask(manager, controller->ErrorMessage, mtWarning, {mbOK}, mrOk, this);
        break;
    default:
        // Takes back the true set before the switch, so a code without a case here is reported as
        // unhandled, with the base class's result.
        AHandled = false;
        break;
    }
    return result;
}

// Returns true only when a roll-back was chosen and the manager carried it out. The answer comes
// from AskInvoiceNotPrinted when that is set, otherwise from the modal dialog, and both speak in
// the dialog's cb button values.
bool TMDIfolio::ProcessInvoicePaymentValidation()
{
    TFolioXX* controller = FolioXX();
    if (!controller)
        return false;
    TFolioMX& manager = controller->FolioMX();
    int answer = TfrmInvoiceNotPrinted::cbNo;
    if (AskInvoiceNotPrinted) {
        answer = AskInvoiceNotPrinted(this, manager.FolioId());
    } else {
        TfrmInvoiceNotPrinted dialog(this);
        dialog.SetDisplayButtons({TfrmInvoiceNotPrinted::cbRemoveAll, TfrmInvoiceNotPrinted::cbRemovePayment,
                                  TfrmInvoiceNotPrinted::cbCancel});
        dialog.SetDefaultButton(TfrmInvoiceNotPrinted::cbRemovePayment);
        dialog.SetFolioNumber(manager.FolioId());
        dialog.exec();
        answer = dialog.Result();
    }
    // The value kept here is a cb button of TfrmInvoiceNotPrinted, not an mr value as Ask stores,
    // so code reading StatusModalResult has to know which prompt came last.
    manager.StatusModalResult = answer;
    // Two buttons select a roll-back: remove all maps to rbmAllToday, remove payment to
    // rbmLedgerVoucher. Any other answer, Cancel included, stays at rbmNone and touches neither
    // the payment state nor the postings.
    TRollbackMode mode = rbmNone;
    if (answer == TfrmInvoiceNotPrinted::cbRemoveAll)
        mode = rbmAllToday;
    else if (answer == TfrmInvoiceNotPrinted::cbRemovePayment)
        mode = rbmLedgerVoucher;
    bool result = false;
    if (mode != rbmNone) {
        // The payment state is dropped first, then the roll-back runs, and its outcome alone
        // decides the result.
        controller->DropPaymentState(ClassName() + QStringLiteral(".InvoicePaymentValidation"), false, false, false);
        result = manager.Rollback(mode);
    }
    // A cancelled question and a failed roll-back end alike: the pending folio action is cleared,
    // so it has to be started again.
    if (!result)
        manager.SetFolioAction(faNone);
    return result;
}

} // namespace vendrix
