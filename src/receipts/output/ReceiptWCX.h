#pragma once
// The main window's receipt controllers: TReceiptICX adds the payment link of a
// mailed bill and the kitchen print to the receipt output controller; TReceiptWCX,
// the one the main window makes at login and keeps until logout, adds what needs
// the till: the approval window of a printed bill, the cash drawer kick, the
// kitchen window and the on-screen keyboard. GUI thread only.
//
// The approval window does not block: it is shown and the print run goes on to
// its end, so no transaction is open while the person decides. A choice made after
// the run's receipt manager is gone ends nothing more.

#include "receipts/output/ReceiptCX.h"
#include "session/output/OutputBase.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vendrix {

class TBillReportItem;
class TKitchenPrinting;

class TReceiptICX : public TReceiptCX {
public:
    // Makes DoLink the bill report collection's OnLink.
    TReceiptICX();
    ~TReceiptICX() override;

    QString ClassName() const override { return QStringLiteral("TReceiptICX"); }

    void AssignKitchenEvents(TKitchenPrinting& AKitchen);

    // The bill report collection's OnLink: a mailed bill of a folio and a stored
    // invoice (PkInvoice 0 or more) of a hotel with hsPaymentLinkInEmailBody gets
    // the payment link appended to the item's Link, and the guest the text
    // message of an unpaid invoice.
    void DoLink(TBillReportItem* ASender);
    // The kitchen manager's OnPrint2Kitchen (signed in only): the statement on
    // each printer of PrinterNumberList once, filtered to that printer's rows when
    // it has a PrinterNumber column; the list is emptied and the filter switched
    // off, also on failure. A printer whose output cannot be set up prints
    // nothing and leaves the output's result code on the kitchen manager. Each
    // printer's answer is kept in the manager's PrinterAnswers; a refused job
    // sets rcfPrintDevice and names the printer in StatusMsg.
    void DoPrint2Kitchen(TKitchenPrinting* ASender);

    // The kitchen printer's output by its number: the located printer, or nullopt
    // with the output's result code. By default the terminal's kitchen rule.
    std::function<std::optional<TPrinterRecord>(int APrinterNumber, int& AResultCode)> KitchenOutput;
    // Shows a kitchen order meant for the printer "Screen" (its printed lines); by
    // default the point "receipts/output: kitchen preview".
    std::function<void(const QStringList& ALines)> OnKitchenPreview;
};

class TReceiptWCX : public TReceiptICX {
public:
    TReceiptWCX();
    ~TReceiptWCX() override;

    QString ClassName() const override { return QStringLiteral("TReceiptWCX"); }

    // One folio's statement or pre-bill with the till's drawer kick and approval
    // window (none in a batch run); the approval of this run ends with it.
    bool FolioPrintCX(TFolioFX& AFolio, TBillPrintType APrintType, TOutputDevice ADevice) override;

    // The receipt manager's OnReceiptAprovalStart: the approval window of the
    // bill, without "&No" when it holds a fiscal payment.
    void DoReceiptAprovalStart(TReceiptMX* ASender);
    // The receipt manager's OnSendEscape: the opening is counted for the login's
    // cash box (TCashBoxMX::LogOpenTray) and only then the drawer opens, through
    // the cash drawer client in the Norwegian fiscal mode, else by the control
    // code of the receipt's printer.
    void DoSendEscape(TReceiptMX* ASender);
    // The kitchen manager's OnKitchenBegin for a folio window's order: prints at
    // once when no kitchen window is wanted (hsKitchenShowDlg off, nothing
    // selected) or none is installed, else opens the kitchen window.
    void DoKitchenBegin(TKitchenPrinting* ASender);
    // The kitchen manager's OnPrinterRequest: the one shared kitchen printer (the
    // screen, or an installed printer), else the printers the user picks.
    void DoPrinterRequest(TKitchenPrinting* ASender);
    // Starts the on-screen keyboard that hsOnScreenKeyboard chooses
    // (TOnScreenKeyboard: a known keyboard, or a program only root may change),
    // without a shell and without arguments; the log names the program. A setting
    // that chooses none is told each time until the next login.
    void DoKeyboard();

    // The keyboard program: "x" until looked up, empty when not found.
    QString KeyboardFile = QStringLiteral("x");

protected:
    void AssignFolioPrintEvents(TReceiptMX& AMx) override;

private:
    // The manager of the FolioPrintCX run under way, for the approval's answer;
    // emptied when the run ends.
    std::shared_ptr<TReceiptMX*> FApprovalManager;
    // The managers of earlier folios' bills whose approval may still be open: cut
    // off with this controller.
    std::vector<std::weak_ptr<TReceiptMX*>> FEarlierApprovals;
    // The managers this controller asked an approval for, each with its lifetime:
    // one still waiting when the controller goes (the login ends) ends refused.
    std::vector<std::pair<std::weak_ptr<const void>, TReceiptMX*>> FAsked;
};

} // namespace vendrix
