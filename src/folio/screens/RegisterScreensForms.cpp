#include "folio/screens/RegisterScreensForms.h"

#include "core/ui/FormRegistry.h"
#include "folio/controller/FolioXX.h"
#include "folio/screens/AccountSelectForm.h"
#include "folio/screens/AddressTypeForm.h"
#include "folio/screens/BillForm.h"
#include "folio/screens/DeleteTransactionNoteForm.h"
#include "folio/screens/FolioBaseForm.h"
#include "folio/screens/FolioPreDlg.h"
#include "folio/screens/FolioWindow.h"
#include "folio/screens/FormWareXP.h"
#include "folio/screens/InvoiceNotPrinted.h"
#include "folio/screens/NTreeCardIssueForm.h"
#include "folio/screens/OverrideDepositDialog.h"
#include "folio/screens/SalesNoteForm.h"
#include "folio/screens/TransPieces.h"
#include "folio/screens/TransactionDecoratorCalcForm.h"
#include "folio/screens/VendrixGuiOptionsForm.h"
#include "wares/WareRecord.h"

#include <QCoreApplication>
#include <QDateTime>

namespace vendrix {

void RegisterScreensForms()
{
    // The address type dialog, unbound: the folio client binds it to a folio.
    // Move is entered like a transfer: it opens the reservation search, and the
    // guest's row taken there opens this dialog.
    TFormRegistry::Register(QStringLiteral("TAddressTypeForm"),
                            {{"TFolioSaleTableForm", "aliMove2Room", false,
                              "lines on the folio, and the guest found in the reservation search it opens"}},
                            [](QWidget* parent) { return new TAddressTypeForm(parent); });

    // The account selection as the channel's code mapping opens it: the ware
    // accounts, two of them ticked.
    TFormRegistry::Register(QStringLiteral("TAccountSelectForm"),
                            {{"TOTATypeMappingForm", "bbAccounts", true, "a row of the mapping"}}, [](QWidget* parent) {
                                auto* form = new TAccountSelectForm(parent);
                                form->AccountTypes = TAccountTypes{atWare};
                                form->SetCheckedAccountCSV(QStringLiteral("2000,2100"));
                                return form;
                            });

    // The entry pad and the till's screen settings.
    // The pad as a cash payment of 120 opens it. A person meets it first as the
    // ware search, the ware list's button under the wares.
    TFormRegistry::Register(QStringLiteral("TfTransPcs"),
                            {{"TFolioSaleTableForm", "PanelWarePlan"},
                             {"TFolioSaleTableForm", "aliFolioMultiply", false, "a ware pressed after Multiply"}},
                            [](QWidget* parent) {
                                auto* pad = new TfTransPcs(parent);
                                TWareRecord cash;
                                cash.Text = TfTransPcs::tr("Cash");
                                cash.PaymentType = ptCash;
                                cash.Price = TCurrency::FromInt(120);
                                pad->SetupForWare({TTransPcsRules::fmPayment}, 1, TTransPcsRules::wtWare, cash,
                                                  TTransPcsRules::etNotDefined);
                                return pad;
                            });
    // The ware search's list of the wares found, with the two wares of an example
    // search: Enter in the search pad's name field opens it.
    TFormRegistry::Register(QStringLiteral("TFormWareXP"), {{"TfTransPcs", "EditSearch"}}, [](QWidget* parent) {
        auto* form = new TFormWareXP(parent);
        TTransPcsWare tea;
        tea.PLUNumber = QStringLiteral("12");
        tea.WareName = TFormWareXP::tr("Tea");
        tea.Price = TCurrency::FromDouble(3.5);
        TTransPcsWare coffee = tea;
        coffee.PLUNumber = QStringLiteral("13");
        coffee.WareName = TFormWareXP::tr("Coffee");
        coffee.Price = TCurrency::FromInt(4);
        form->SetWares({tea, coffee});
        return form;
    });
    TFormRegistry::Register(QStringLiteral("TFormGuiOptionsVendrix"),
                            {TFormRegistry::NoRoad("the till's screen settings, given by the hotel set-up program")},
                            [](QWidget* parent) { return new TFormGuiOptionsVendrix(parent); });

    // The till's small dialogs: deposit override, guest count, deletion note. The
    // early check-out proposes the deposits again for the shortened stay, but the
    // deposit rules count only the statuses before arrival, so a guest in house
    // gets no row and the dialog stays shut.
    TFormRegistry::Register(QStringLiteral("TOverrideDepositDialogForm"),
                            {TFormRegistry::NoRoad("the wanted deposits proposed again when a stay not yet in house "
                                                   "changes its dates or its status, which the booking module does; "
                                                   "the till's early check-out shortens stays in house, which no "
                                                   "deposit rule counts")},
                            [](QWidget* parent) {
                                auto* form = new TOverrideDepositDialogForm(parent);
                                // As the deposit rules of a stay fill it.
                                const QDateTime day = QDate::currentDate().startOfDay();
                                form->AddRow(1, QStringLiteral("Deposit"), TCurrency::FromInt(500), day.addDays(7),
                                             TCurrency::FromInt(400), day.addDays(3));
                                form->AddRow(2, QStringLiteral("Balance"), TCurrency::FromInt(1250), day.addDays(30));
                                return form;
                            });
    // Asked as a table's folio opens at Tab-Rm.
    TFormRegistry::Register(
        QStringLiteral("TFolioPreDlg"),
        {{"TDlgOpen", "btnEnter", false, "the number of a table booked without its guest count typed"}},
        [](QWidget* parent) {
            auto* form = new TFolioPreDlg(parent);
            form->setWindowTitle(QStringLiteral("Table 12"));
            form->SetGuestCount(2);
            return form;
        });
    // The note dialog as a room folio opens it: its reception note and its folio note.
    TFormRegistry::Register(QStringLiteral("TfrmSalesNote"), {{"TTablesForm", "sbTableNote"}}, [](QWidget* parent) {
        auto* form = new TfrmSalesNote(parent);
        auto* notes = new TFolioNotes;
        notes->Sections = {
            {QCoreApplication::translate("vendrix::TFolioXX", "  Reception note:"), {QStringLiteral("Late arrival")}},
            {QCoreApplication::translate("vendrix::TFolioXX", "  Folio note: (This may be shown on the bill)"),
             {QStringLiteral("Company pays the room")}}};
        form->SetNote(notes);
        QObject::connect(form, &QObject::destroyed, [notes] { delete notes; });
        return form;
    });
    // The deletion asks its reason once the calculator has said how much goes;
    // lines the calculator cannot reduce together go without it.
    TFormRegistry::Register(QStringLiteral("TDeleteTransactionNoteForm"),
                            {{"TTransactionDecoratorCalcForm", "btnEnter"},
                             {"TFolioSaleTableForm", "aliTransactionDelete", false, "lines of unequal pieces chosen"}},
                            [](QWidget* parent) {
                                auto* form = new TDeleteTransactionNoteForm(parent);
                                // A line of today's sale; every opening shows the same moment.
                                form->SetDate(QDateTime(QDate::currentDate(), QTime(12, 0)));
                                return form;
                            });

    // The grid folio window and its dialogs.
    TFormRegistry::Register(QStringLiteral("TFolioSaleTableForm"), {{TFormRegistry::kMainWindow, "ActionSales"}},
                            [](QWidget* parent) { return new TFolioSaleTableForm(parent); });
    // The calculator asks how much of the chosen lines a deletion reduces, how a
    // split divides them and how much of them a move takes (after the move's
    // folio is chosen: a row of the guest's folios clicked in the address type
    // dialog).
    TFormRegistry::Register(QStringLiteral("TTransactionDecoratorCalcForm"),
                            {{"TFolioSaleTableForm", "aliTransactionDelete", false, "a line on the folio"},
                             {"TFolioSaleTableForm", "aliFolioSplit", false, "a line on the folio"},
                             {"TAddressTypeForm", "cxGridGuest", true, "lines on the folio moved by Move"}},
                            [](QWidget* parent) { return new TTransactionDecoratorCalcForm(parent); });
    // The classic folio window, of a room's, a hall's or an invoice's folio (and of
    // the day's sale when the till's screen option picks it), and its unprinted
    // ledger payment question.
    TFormRegistry::Register(QStringLiteral("TMDIfolio"),
                            {{"TDlgOpen", "btnEnter", false, "a room's number typed, with the room entry of guests"}},
                            [](QWidget* parent) -> QWidget* {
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
    // The card a folio's ticket ware is loaded on.
    TFormRegistry::Register(
        QStringLiteral("TNTreeCardIssueForm"),
        {{"TFolioSaleTableForm", "DSBPanelWares", false, "a ticket ware, with the card service's address"}},
        [](QWidget* parent) {
            auto* form = new TNTreeCardIssueForm(parent);
            form->SetFolioNumber(1);
            return form;
        });
    TFormRegistry::Register(QStringLiteral("TfrmInvoiceNotPrinted"),
                            {TFormRegistry::NoRoad("the classic folio window's unprinted ledger payment question")},
                            [](QWidget* parent) -> QWidget* {
                                auto* dialog = new TfrmInvoiceNotPrinted(parent);
                                dialog->SetDisplayButtons({TfrmInvoiceNotPrinted::cbRemoveAll,
                                                           TfrmInvoiceNotPrinted::cbRemovePayment,
                                                           TfrmInvoiceNotPrinted::cbCancel});
                                dialog->SetDefaultButton(TfrmInvoiceNotPrinted::cbRemovePayment);
                                dialog->SetFolioNumber(1);
                                return dialog;
                            });

    // The bill editor of the folio windows' service menu, empty until a folio's receipts are loaded.
    TFormRegistry::Register(QStringLiteral("TformBill"),
                            {{"TFolioSaleTableForm", "aReceiptEdit", false, "a master login"}},
                            [](QWidget* parent) { return new TformBill(parent); });
}

} // namespace vendrix
