// The system bar's and the other group's actions, for every kind of child window:
// refresh, preview, print, e-mail, Excel, file; Enter, the on-screen keyboard,
// project change and the cash box. The bars place their buttons by these
// actions' object names. A batch of an invoice list forces its device only while
// it runs: it is pdNone again afterwards, also when the batch fails.

#include "cashbox/cards/CardTerminal.h"
#include "cashbox/cards/CreditCardMX.h"
#include "core/Dialog.h"
#include "core/Log.h"
#include "core/ServicePoint.h"
#include "devices/libraries/SmallLibraries.h"
#include "folio/client/FolioCX.h"
#include "folio/controller/AutoDepositImport.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioCommonForm.h"
#include "forms/OrvantaSplash.h"
#include "core/platform/ModuleComCL.h"
#include "receipts/ReceiptMX.h"
#include "receipts/output/ReceiptWCX.h"
#include "frontdesk/ui/MultiPurposeForm.h"
#include "receipts/ui/InvoiceViewForm.h"
#include "reports/engine/ui/PrintPreview.h"
#include "session/LoginSMX.h"
#include "session/output/PrintCX.h"
#include "settings/HotelSetupTX.h"
#include "shell/MainStatusBar.h"
#include "shell/mainwindow/ActionUpdateRules.h"
#include "shell/mainwindow/MainForm.h"
#include "wares/BigWareWindowXX.h"
#include "core/FileViewer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTextStream>
#include <QTimer>

namespace vendrix {

namespace {

// Creates the main window's system, report, card and file actions, connects them, and works out
// from the active child window which of them can be used. Preview, print, mail, Excel and file
// share one path: RunSystemAction checks sign-in and child, locks the system panel, and hands the
// child to a handler that picks by window kind. SystemActionsUpdate repeats those window tests for
// the enabled states, so a new kind of window has to be added in both places. Card actions start
// hidden until ShowCardTools finds a terminal system, and file dialogs and file opening go through
// two replaceable functions.
constexpr const char* kCardReportsProgram = "CardSysPrintLogsAndBills.exe";
constexpr const char* kReceiptBrowserProgram = "receiptbrowser_loader.exe";
// The terminal's library and its tool are looked for in the current directory, while the two card
// programs above are started from the program's own folder. The journal reports run only when both
// of these files exist.
constexpr const char* kTerminalLibrary = "cc_baxi.dll";
constexpr const char* kTerminalTool = "ptool.exe";

// One chooser shared by the whole process. The actions reach it through ChooseFiles, and
// SetFileChooser can put another function in its place.
TServicePoint<TMainForm::TFileChooser>
    fileChooser("shell: file chooser", TServicePoints::kStandInAnswers,
                [](QWidget* parent, const QString& title, const QString& folder, const QString& filter) {
                    // The dialog allows several files and returns an empty list when the user
                    // cancels, so a caller has to cope with zero, one or many names.
                    return QFileDialog::getOpenFileNames(parent, title, folder, filter);
                });
TServicePoint<std::function<void(const QString&)>> fileOpener("shell: file opener", TServicePoints::kStandInAnswers,
                                                              [](const QString& file) { TFileViewer::Open(file); });

QStringList ChooseFiles(QWidget* AParent, const QString& ATitle, const QString& AFolder, const QString& AFilter)
{
    return fileChooser.Get()(AParent, ATitle, AFolder, AFilter);
}

// The print type the receipt bar chose for the folio's next receipt.
TBillPrintType ChosenPrintType(TFolioXX* AFolioXX)
{
    // A missing controller or a controller without a receipt counts as bptBill.
    // SystemActionsUpdate builds on that: such a folio does not get its mail action enabled
    // through the print type.
    TReceiptMX* receipt = AFolioXX ? AFolioXX->ReceiptMX() : nullptr;
    return receipt ? receipt->OutputReceipt().PrintType() : bptBill;
}

// A null child gives null here, because qobject_cast accepts null, so callers can pass
// ActiveChild() without testing it first. A folio window without a controller gives null as well.
TFolioXX* FolioControllerOf(QWidget* AChild)
{
    auto* folioForm = qobject_cast<TFolioCommonForm*>(AChild);
    return folioForm ? folioForm->FolioXX() : nullptr;
}

// A report window offers its outputs as the invokable methods Preview(), Print(),
// Save2File(), Excel() and Email(), a report's preview its exports; no other
// window has them.
bool Exports(QWidget* AChild, const char* AMethod)
{
    // The lookup needs the exact signature without parameters: "Excel" is searched as "Excel()",
    // and a method that takes an argument is not found. indexOfMethod answers -1 for an unknown
    // name and also finds inherited methods. A window joins in by declaring the method invokable
    // or as a slot, with no cast or include needed here.
    return AChild && AChild->metaObject()->indexOfMethod(QByteArray(AMethod) + "()") >= 0;
}

// Hands over the current and the wanted state together with the write itself, so an action that
// already has the wanted state needs no write. A null action is skipped, which lets the update run
// before that action is made.
void SetEnabledGuarded(QAction* AAction, bool AValue)
{
    if (AAction)
        TControlWrites::SetIfDiffers(AAction->isEnabled(), AValue, [AAction](bool v) { AAction->setEnabled(v); });
}

} // namespace

// Makes all the actions first and connects them afterwards. The order matters because the loops
// further down copy the action pointers into their lists: an action made later would be copied
// before it is set.
void TMainForm::BuildSystemActions()
{
    // Fills the member passed by reference and makes the window the action's parent, so the window
    // deletes it. QT_TR_NOOP only marks a caption for translation, and the context named here has
    // to stay the class's full name for the translated text to be found.
    const auto make = [this](QAction*& AAction, const char* AName, const char* ACaption) {
        AAction = FollowLanguage(new QAction(this), "vendrix::TMainForm", ACaption);
        AAction->setObjectName(QLatin1String(AName));
        addAction(AAction);
    };
    make(aliRefresh, "aliRefresh", QT_TR_NOOP("Refresh"));
    make(aliPreview, "aliPreview", QT_TR_NOOP("Preview"));
    make(aliPrint, "aliPrint", QT_TR_NOOP("Print"));
    make(aliMail, "aliMail", QT_TR_NOOP("Email"));
    make(aliExcel, "aliExcel", QT_TR_NOOP("Excel"));
    make(aliFile, "aliFile", QT_TR_NOOP("File"));
    make(aliEnter, "aliEnter", QT_TR_NOOP("Enter"));
    make(aliKeyboard, "aliKeyboard", QT_TR_NOOP("Keyboard"));
    make(aliProject, "aliProject", QT_TR_NOOP("Change project"));
    make(aliCashbox, "aliCashbox", QT_TR_NOOP("Cashbox"));
    make(aliToplist, "aliToplist", QT_TR_NOOP("Toplist"));
    make(aliFiscalPrinter, "aliFiscalPrinter", QT_TR_NOOP("X/Z"));
    make(aliJournalReport, "aliJournalReport", QT_TR_NOOP("Electronic journal"));
    make(aliSettlement, "aliSettlement", QT_TR_NOOP("Settlement"));
    make(aliTurnover, "aliTurnover", QT_TR_NOOP("Turnover"));
    make(aliTransactions, "aliTransactions", QT_TR_NOOP("Transactions"));
    make(aliTurnoverPerHour, "aliTurnoverPerHour", QT_TR_NOOP("Turnover per hour"));
    make(aliTurnoverPerTimeInterval, "aliTurnoverPerTimeInterval", QT_TR_NOOP("Turnover per Time Interval"));
    make(aliTurnoverPerDay, "aliTurnoverPerDay", QT_TR_NOOP("Turnover per day"));
    make(aliTurnoverPerMonth, "aliTurnoverPerMonth", QT_TR_NOOP("Turnover per month"));
    make(aliBillBatch, "aliBillBatch", QT_TR_NOOP("Bill Batch"));
    make(aliBillReport, "aliBillReport", QT_TR_NOOP("Bill nr."));
    make(aliTeller, "aliTeller", QT_TR_NOOP("Teller report"));
    make(aliGiftCertificate, "aliGiftCertificate", QT_TR_NOOP("Gift Certificate"));
    make(aliBonusPoints, "aliBonusPoints", QT_TR_NOOP("Bonus Points"));
    make(aliInHouseSaldo, "aliInHouseSaldo", QT_TR_NOOP("Debtor"));
    make(aliOwnerBalance, "aliOwnerBalance", QT_TR_NOOP("Owner Balance"));
    make(aliInhouseDebtors, "aliInhouseDebtors", QT_TR_NOOP("Inhouse Debtors"));
    make(aliNotPosted, "aliNotPosted", QT_TR_NOOP("Transactions not posted"));
    make(aliServiceListFoliosWithDiff, "aliServiceListFoliosWithDiff", QT_TR_NOOP("List folios with diff"));
    make(aliReportAutomation, "aliReportAutomation", QT_TR_NOOP("Digital Reports"));
    // A disabled action does not fire from its menu entry, so the handlers connected to these two
    // further down stay idle until the actions are enabled.
    aliJournalReport->setEnabled(false);
    aliTurnoverPerTimeInterval->setEnabled(false);
    // Without a menu named miReports the actions still exist and can sit on a bar; they are just
    // not listed in the menu.
    if (auto* reports = findChild<QMenu*>(QStringLiteral("miReports")))
        reports->addActions(
            {aliJournalReport, aliTurnoverPerHour, aliTurnoverPerTimeInterval, aliTurnoverPerDay, aliTurnoverPerMonth});
    // The card settlement report; SetupButtonBar enables it with a card terminal system.
    if (auto* reports = findChild<QMenu*>(QStringLiteral("miReports")))
        reports->addActions({aliTeller, aliOwnerBalance, aliInhouseDebtors, aliNotPosted, aliReportAutomation});
    aliNotPosted->setVisible(SmallLibraries::NotPosted().IsEnabled());
    connect(aliNotPosted, &QAction::triggered, this, [this] {
        // The exception is caught inside the handler because Qt does not support exceptions that
        // leave a slot and pass through its signal code.
        try {
            SmallLibraries::NotPosted().ViewNotPosted(DllWindows::App());
        } catch (const std::exception& e) {
            TDialog::MessageDLGCenter(this, QString::fromUtf8(e.what()), mtError, TMsgDlgButtons{mbOK});
        }
    });
    // With no child window yet there is nothing to act on. SystemActionsUpdate enables them by the
    // active window, except that Preview and Print are left alone while a folio is in front.
    for (QAction* action : {aliRefresh, aliPreview, aliPrint, aliMail, aliExcel, aliFile})
        action->setEnabled(false);

    // Takes the first branch that fits the child. It does not go through RunSystemAction, so there
    // is no wait cursor and the system panel stays enabled during the reload.
    connect(aliRefresh, &QAction::triggered, this, [this] {
        if (!SystemActionAllowed())
            return;
        QWidget* child = ActiveChild();
        if (auto* list = qobject_cast<TInvoiceViewForm*>(child)) {
            list->LoadData();
        } else if (auto* rooms = qobject_cast<TformMultiPurposeVendrix*>(child)) {
            rooms->UpdateScreen(false);
        } else if (child && child->inherits("vendrix::TTablesForm")) {
            ReloadTablesForm();
        } else if (Exports(child, "Reload")) {
            // A list that reloads itself in place (the reservation list).
            QMetaObject::invokeMethod(child, "Reload");
        } else if (TFolioXX* controller = FolioControllerOf(child)) {
            TFolioMX& manager = controller->FolioMX();
            // The transactions are read again first, then the folio's current action is cleared. A
            // payment in progress is the exception: with faPayment ongoing the action stays, so a
            // refresh does not drop the cashier out of paying.
            manager.RefreshTransaction();
            if (manager.FolioActionOngoing() != faPayment)
                manager.SetFolioAction(faNone);
        }
    });
    connect(aliPreview, &QAction::triggered, this, [this] {
        RunSystemAction([this](QWidget* child) {
            if (TFolioXX* controller = FolioControllerOf(child))
                PrintFolio(controller, pdScreen);
            else if (auto* list = qobject_cast<TInvoiceViewForm*>(child))
                InvoiceListBatch(list, bptPreBill, pdPrinter);
            else if (Exports(child, "Preview"))
                QMetaObject::invokeMethod(child, "Preview");
        });
    });
    // The order of the tests matters. Only the invoice list needs an installed printer, so
    // PrinterExists is asked after the folio, the report window and the preview have had their
    // turn; asked earlier, it would block their ways of printing without one. A folio set to
    // pdEInvoice keeps that device, and any other setting, pdEmail for instance, becomes
    // pdPrinter.
    connect(aliPrint, &QAction::triggered, this, [this] {
        RunSystemAction([this](QWidget* child) {
            // A folio's bill without any printer installed is opened as a PDF.
            if (TFolioXX* controller = FolioControllerOf(child))
                PrintFolio(controller,
                           controller->FolioMX().OutputDeviceFolio() == pdEInvoice ? pdEInvoice : pdPrinter);
            // A report window finds its printer itself, or asks for one; so does
            // a preview, which offers its report as a PDF file without any printer.
            else if (Exports(child, "Print"))
                QMetaObject::invokeMethod(child, "Print");
            else if (auto* preview = qobject_cast<TrbPrintPreview*>(child))
                preview->PrintReport();
            else if (!PrinterExists())
                return;
            else if (auto* list = qobject_cast<TInvoiceViewForm*>(child))
                InvoiceListBatch(list, bptStatement, pdPrinter);
        });
    });
    // For an invoice list the type bptBill makes InvoiceListBatch take the batch check-out instead
    // of PrintBatch, with pdEmail as the forced device.
    connect(aliMail, &QAction::triggered, this, [this] {
        RunSystemAction([this](QWidget* child) {
            if (TFolioXX* controller = FolioControllerOf(child))
                PrintFolio(controller, pdEmail);
            else if (auto* list = qobject_cast<TInvoiceViewForm*>(child))
                InvoiceListBatch(list, bptBill, pdEmail);
            else if (Exports(child, "Email"))
                QMetaObject::invokeMethod(child, "Email");
        });
    });
    // Both actions differ only in the method name they call. The captured pointer refers to a
    // string literal, so it stays valid long after the loop has ended.
    for (const auto& [action, method] : {std::pair{aliExcel, "Excel"}, std::pair{aliFile, "Save2File"}})
        connect(action, &QAction::triggered, this, [this, method] {
            RunSystemAction([method](QWidget* child) {
                if (Exports(child, method))
                    QMetaObject::invokeMethod(child, method);
            });
        });
    connect(aliEnter, &QAction::triggered, this, [this] {
        QWidget* child = ActiveChild();
        // The child's own focused control: the button pressed may have taken the
        // keyboard from it.
        QWidget* focused = child ? QApplication::focusWidget() : nullptr;
        // When the focus is outside the child, for example on the bar button just pressed, the
        // child's own remembered focus widget is used instead.
        if (child && (!focused || !child->isAncestorOf(focused)))
            focused = child->focusWidget();
        // The first test also covers a missing child: focused is null then, so the child pointer
        // is not used.
        if (!focused || !child->isAncestorOf(focused))
            return;
        // Exactly one press of Return for the focused control of the child.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(focused, &press);
        QApplication::sendEvent(focused, &release);
    });
    // Without a receipt writer the button does nothing.
    connect(aliKeyboard, &QAction::triggered, this, [this] {
        if (TReceiptWCX* writer = ReceiptWriter())
            writer->DoKeyboard();
    });
    connect(aliProject, &QAction::triggered, this, [this] {
        int projectCode = 0;
        // The second argument tells whether at least one folio window is open: two open windows
        // give 2 > 0, so true. The project code starts at 0 and is not used after the call.
        FolioCX().DoProjectChange(this, ChildCount(TFolioCommonForm::staticMetaObject) > 0, projectCode);
    });
    connect(aliCashbox, &QAction::triggered, this, [this] {
        if (GetLoginSMX()->SignedIn())
            StatusBar()->RebuildStatusBar(true);
    });
    // The X/Z report, the journal, the settlement, turnover and transaction
    // reports, the bill journal, the bill batch, the teller, gift certificate, debtor,
    // owner balance and in-house debtors reports open for a signed-in user (asked to
    // sign in first).
    for (const auto& [action, form] :
         {std::pair{aliFiscalPrinter, "TCashBoxReportForm"}, std::pair{aliJournalReport, "TJournalReportFrm"},
          std::pair{aliSettlement, "TSettlementReportForm"}, std::pair{aliTurnover, "TTurnoverReportForm"},
          std::pair{aliTransactions, "TTransactionsReportForm"}, std::pair{aliTurnoverPerHour, "TTurnoverPerHourFrm"},
          std::pair{aliTurnoverPerTimeInterval, "TTurnoverPerTimeIntervalFrm"},
          std::pair{aliTurnoverPerDay, "TTurnoverPerDay"}, std::pair{aliTurnoverPerMonth, "TTurnoverPerMonth"},
          std::pair{aliBillBatch, "TBillBatchReportForm"}, std::pair{aliBillReport, "TBillReportForm"},
          std::pair{aliTeller, "TTellerReport"}, std::pair{aliGiftCertificate, "TGiftCertificateReportForm"},
          std::pair{aliBonusPoints, "TBonusSystemReportForm"}, std::pair{aliInHouseSaldo, "TDebtorBalanceReportForm"},
          std::pair{aliOwnerBalance, "TOwnerBalanceReportForm"},
          std::pair{aliInhouseDebtors, "TEconomyInBalanceReportForm"},
          std::pair{aliServiceListFoliosWithDiff, "TEconomyInBalanceReportForm"},
          std::pair{aliReportAutomation, "TReportAutoPatternFrm"}})
        connect(action, &QAction::triggered, this, [this, form = form] {
            TLoginSMX* login = GetLoginSMX();
            // Sign-in is tested again after Logout because the user may still be signed out then,
            // and in that case no report opens.
            if (!login->SignedIn())
                login->Logout(false, true);
            if (login->SignedIn())
                OpenForm(QLatin1String(form));
        });
    // The top list's grid is shown or hidden by the cashier, who from now on
    // decides it: ToggleWareGrid makes the grid follow the user's choice and
    // places the window, shown exactly when the grid is.
    connect(aliToplist, &QAction::triggered, this, [this] {
        // The button works only while the ware list is in top list mode; in another mode a press
        // changes nothing. The new state is the opposite of the present one, so a shown grid is
        // hidden.
        if (TBigWareWindowXX::GetWareListMode() == bwmTopWareList)
            ToggleWareGrid(!FWareGridActive);
    });
}

// Signing in comes before the window test, so a signed-out user is asked even when no child is
// open. The child is looked up last because signing in can change which window is active.
bool TMainForm::SystemActionAllowed()
{
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn())
        login->Logout(false, true);
    return login->SignedIn() && ActiveChild();
}

// Runs one handler with the system panel disabled and the wait cursor shown, so the panel's
// buttons cannot start a second run while the first is still working. The handler is given the
// child that is active at that moment and decides itself what fits it; for an unsuitable window it
// does nothing.
void TMainForm::RunSystemAction(const std::function<void(QWidget* AChild)>& AAction)
{
    if (!SystemActionAllowed())
        return;
    QWidget* system = pnlSystemOwner;
    if (system)
        system->setEnabled(false);
    // The guard undoes both steps on a normal return and on an exception. Override cursors are
    // stacked in Qt, so the one set below needs exactly one restore, or the wait cursor would
    // stay.
    const auto enableSystem = qScopeGuard([system] {
        if (system)
            system->setEnabled(true);
        QApplication::restoreOverrideCursor();
    });
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AAction(ActiveChild());
}

// Prints with the type chosen on the receipt bar, on the device the caller names. Without a
// controller or a receipt writer it returns silently.
void TMainForm::PrintFolio(TFolioXX* AFolioXX, TOutputDevice ADevice)
{
    TReceiptWCX* writer = ReceiptWriter();
    if (!AFolioXX || !writer)
        return;
    if (writer->FolioPrintCX(AFolioXX->FolioMX().Folio(), ChosenPrintType(AFolioXX), ADevice))
        return;
    // A copy the fiscal one-copy rule refuses is printed nowhere: the folio
    // window says which rule refused it. (A failed print has told the user.)
    const TResultCodeFolio refusal = writer->LastPrintResult;
    if (refusal == rcfFiscalCopyPrinted || refusal == rcfFiscalReprint) {
        // The method name is set first so that it is already in place when SetStatusCode reports
        // the refusal.
        AFolioXX->FolioMX().StatusMethodName = ClassName() + QStringLiteral(".PrintFolio");
        AFolioXX->FolioMX().SetStatusCode(refusal);
    }
}

// The device is held in shared state for the length of the batch, since neither BatchCheckout nor
// PrintBatch is given it as an argument. With bptBill the batch check-out runs and AList serves
// only as the null check; other types print the rows selected in the list, for which a receipt
// writer must exist.
void TMainForm::InvoiceListBatch(TInvoiceViewForm* AList, TBillPrintType APrintType, TOutputDevice ADevice)
{
    if (!AList)
        return;
    BatchOutputDevice = ADevice;
    TReceiptMX::SetForcedOutputDevice(ADevice);
    // Set up before the batch starts, so an exception cannot leave the device forced for later
    // single receipts.
    const auto reset = qScopeGuard([] {
        BatchOutputDevice = pdNone;
        TReceiptMX::SetForcedOutputDevice(pdNone);
    });
    // Mailed bills come from the batch check-out, with its question whether to pay.
    if (APrintType == bptBill)
        BatchCheckout();
    else if (TReceiptWCX* writer = ReceiptWriter())
        writer->PrintBatch(AList->GetSelectedFolioItemArray(), APrintType);
}

// Brings the actions into line with the active child. BuildCardTools has to run first, because
// aliFlushTerminal is used here without a null test.
void TMainForm::SystemActionsUpdate()
{
    QWidget* child = ActiveChild();
    const bool list = qobject_cast<TInvoiceViewForm*>(child) != nullptr;
    TFolioXX* controller = FolioControllerOf(child);
    SetEnabledGuarded(aliRefresh, child != nullptr);
    // On a folio window the receipt bar decides Preview and Print.
    auto* shown = qobject_cast<TrbPrintPreview*>(child);
    // A print preview counts for Print only when it has something printable; the other windows are
    // judged by their type or by their Print() method.
    const bool preview = shown && shown->Printable();
    if (!controller) {
        SetEnabledGuarded(aliPreview, list || Exports(child, "Preview"));
        SetEnabledGuarded(aliPrint, list || preview || Exports(child, "Print"));
    }
    // Excel and File export a report window or a report's preview; a folio
    // window's bill is exported from its preview.
    SetEnabledGuarded(aliExcel, Exports(child, "Excel"));
    SetEnabledGuarded(aliFile, Exports(child, "Save2File"));
    // A folio can be mailed only when its chosen print type is not bptBill: bptPreBill enables the
    // action, while bptBill leaves it disabled unless the window has its own Email() method.
    SetEnabledGuarded(aliMail,
                      list || (controller && ChosenPrintType(controller) != bptBill) || Exports(child, "Email"));

    // The economy check sits in the Service menu of a master login.
    TLoginSMX* login = GetLoginSMX();
    const bool master = login->SignedIn() && login->IsMasterLogin();
    // The Service menu is built the first time a master login is seen. Once it exists this step is
    // skipped, so the menu is not built twice.
    if (master && !MenuService())
        BuildServiceAndHelpMenus(MainMenu);
    // ShowCardTools may have run before there was a Service menu, and its entry was then not
    // added. A visible flush action is the sign that a terminal system was found, so the entry is
    // added here later.
    if (aliFlushTerminal->isVisible() && MenuService()
        && !MenuService()->actions().contains(miServiceFlushAllCCTerminals)) {
        MenuAddServiceCCI();
        TControlWrites::Note();
    }
    // Both entries go in together, so finding the first one is enough to know that they are there
    // and to avoid adding them again on the next update.
    if (QMenu* service = MenuService(); service && !service->actions().contains(aliServiceEconomyInBalance)) {
        service->addActions({aliServiceEconomyInBalance, aliServiceListFoliosWithDiff});
        TControlWrites::Note();
    }
    // The entry stays in the menu when a master signs out and is only hidden, ready for the next
    // master login.
    TControlWrites::SetIfDiffers(aliServiceEconomyInBalance->isVisible(), master,
                                 [this](bool v) { aliServiceEconomyInBalance->setVisible(v); });
}

// Makes the card actions and their handlers whether or not a terminal exists; ShowCardTools
// decides later what is seen. The handlers fetch login and terminal at the moment of the click, so
// a change after start-up is taken into account.
void TMainForm::BuildCardTools()
{
    const auto make = [this](QAction*& AAction, const char* AName, const char* ACaption) {
        AAction = FollowLanguage(new QAction(this), "vendrix::TMainForm", ACaption);
        AAction->setObjectName(QLatin1String(AName));
        AAction->setVisible(false);
        addAction(AAction);
    };
    make(aliFlushTerminal, "aliFlushTerminal", QT_TR_NOOP("Flush This CC Terminal"));
    make(aliSelectTerminal, "aliSelectTerminal", QT_TR_NOOP("Select CreditCard Terminal"));
    make(aliProgramCCI2Output, "aliProgramCCI2Output", QT_TR_NOOP("Card System - Reports and Receipts"));
    make(aliProgramCCIReceiptBrowser, "aliProgramCCIReceiptBrowser", QT_TR_NOOP("Card System - Receipt Browser"));
    make(miServiceFlushAllCCTerminals, "miServiceFlushAllCCTerminals", QT_TR_NOOP("Flush All CC Terminals"));
    // Unlike the others this action is visible from the start, because being added to the Service
    // menu is what makes it appear.
    miServiceFlushAllCCTerminals->setVisible(true);
    connect(miServiceFlushAllCCTerminals, &QAction::triggered, this, [] {
        if (TLoginSMX* login = GetLoginSMX(); login->SignedIn())
            TCreditCardMX::FlushAllTerminals(-1, login->UserIDNumber());
    });
    // This till's terminal: its heap closed, then the terminal's journal reports
    // made by the terminal tool when the terminal's library and the tool are there.
    connect(aliFlushTerminal, &QAction::triggered, this, [this] {
        TLoginSMX* login = GetLoginSMX();
        ICardTerminal* terminal = TCreditCardDLL::Get();
        if (!terminal || !login->SignedIn())
            return;
        // The terminal call needs a native window handle. The active window is used, or the main
        // window when none of the program's windows is active.
        QWidget* window = QApplication::activeWindow() ? QApplication::activeWindow() : this;
        terminal->CloseHeap(quintptr(window->winId()), -1, login->UserIDNumber());
        // The tool is started detached, so the till does not wait for the reports and is not told
        // whether they succeeded. With either file missing, the heap is still closed and only the
        // reports are left out.
        const QDir working = QDir::current();
        if (QFileInfo::exists(working.filePath(QLatin1String(kTerminalLibrary)))
            && QFileInfo::exists(working.filePath(QLatin1String(kTerminalTool))))
            QProcess::startDetached(working.filePath(QLatin1String(kTerminalTool)),
                                    {QStringLiteral("--make-journal-reports"), QStringLiteral("--use-ptool-path"),
                                     QStringLiteral("--firstdate"), QStringLiteral("-2"), QStringLiteral("--verbose")});
    });
    connect(aliSelectTerminal, &QAction::triggered, this, [] {
        TLoginSMX* login = GetLoginSMX();
        if (ICardTerminal* terminal = TCreditCardDLL::Get(); terminal && login->SignedIn())
            terminal->SelectWifiTerm(login->HotelCustomerNumber(), login->UserIDNumber());
    });
    // The card system's own programs, from this program's folder, without
    // parameters; the system reports its own errors.
    const auto runner = [this](const char* AProgram) {
        // The inner function copies the window pointer and the program name, since it is called
        // long after runner itself has gone out of scope.
        return [this, AProgram] {
            QProcess::startDetached(QDir(ProgramFolder()).filePath(QLatin1String(AProgram)), {}, ProgramFolder());
        };
    };
    connect(aliProgramCCI2Output, &QAction::triggered, this, runner(kCardReportsProgram));
    connect(aliProgramCCIReceiptBrowser, &QAction::triggered, this, runner(kReceiptBrowserProgram));
}

// Shows the card tools only for a terminal-based system that exists for the signed-in hotel;
// otherwise they stay hidden and no state callback is set. Needs BuildCardTools first, because the
// actions are used without a null test.
void TMainForm::ShowCardTools()
{
    TLoginSMX* login = GetLoginSMX();
    ICardTerminal* terminal = TCreditCardDLL::Get();
    if (!terminal || !terminal->SystemExists(login->HotelCustomerNumber()) || !terminal->TerminalBased())
        return;
    // Does nothing while there is no Service menu; SystemActionsUpdate makes up for it once the
    // menu is built.
    MenuAddServiceCCI();
    aliFlushTerminal->setVisible(true);
    aliSelectTerminal->setVisible(true);
    aliProgramCCI2Output->setVisible(true);
    aliProgramCCIReceiptBrowser->setVisible(
        QFileInfo::exists(QDir(ProgramFolder()).filePath(QLatin1String(kReceiptBrowserProgram))));
    // The callback is kept outside this window and may be called after it is gone. QPointer turns
    // null when the window is deleted, and the call is then skipped.
    const QPointer<TMainForm> self(this);
    TCreditCardMX::SetStatusChanged([self] {
        if (self)
            self->DoCreditCardStateChanged();
    });
    // The state was found with the payment list, before the tools were shown.
    DoCreditCardStateChanged();
    if (terminal->Active(login->HotelCustomerNumber()))
        TPrintCX::InitReceipt();
}

// Shows the card system's state in the status bar and enables the card actions to match. It is
// called by the state callback and once directly from ShowCardTools, and it can be repeated at
// will because it sets everything anew from the current state.
void TMainForm::DoCreditCardStateChanged()
{
    TMainStatusBar* bar = StatusBar();
    if (!bar)
        return;
    // The timer is stopped first, so a system that has started running stops blinking; only the
    // failing states below start it again.
    bar->TimerScrollText()->stop();
    const int status = TCreditCardMX::InterfaceStatus();
    // The mask keeps the lowest seven bits of the state for the text lookup: 130 & 127 gives 2,
    // while a state below 128 passes unchanged.
    bar->DownInts = TCreditCardMX::InterfaceStatusText(status & 0x7F);
    // An empty text or a bar without a message panel shows and logs nothing.
    if (!bar->DownInts.isEmpty() && bar->PanelOf(sbiMsg) >= 0) {
        bar->ShowStatusMessage(bar->DownInts);
        Log().Add(letInfo, QStringLiteral("TMainForm.DoCreditCardStateChanged DownInts"), bar->DownInts);
    }
    // A system that does not run blinks until it does.
    if (status == cisNotRunning || status == cisUnboundPayments || status == cisLibraryMissing) {
        bar->ForgetStatusMessage();
        // The interval is in milliseconds, so the timer fires every two seconds.
        bar->TimerScrollText()->setInterval(2000);
        bar->TimerScrollText()->start();
    }
    TLoginSMX* login = GetLoginSMX();
    // Whether the interface is active is asked per hotel, so without a login the actions keep
    // their last state.
    if (!login->SignedIn())
        return;
    const bool active = TCreditCardMX::Active(login->HotelCustomerNumber());
    for (QAction* action : {aliFolioCancelCards, aliFlushTerminal, aliSelectTerminal})
        if (action && action->isEnabled() != active)
            action->setEnabled(active);
}

// Can be called repeatedly: the entry is added only when the Service menu exists, the card system
// is terminal based and the entry is not in the menu yet.
void TMainForm::MenuAddServiceCCI()
{
    if (QMenu* service = MenuService();
        service && TCreditCardMX::TerminalBased() && !service->actions().contains(miServiceFlushAllCCTerminals))
        service->addAction(miServiceFlushAllCCTerminals);
}

// Replaces the chooser for the whole process, not just for one window, and takes effect with the
// next dialog.
void TMainForm::SetFileChooser(TFileChooser AChooser)
{
    fileChooser.Install(std::move(AChooser));
}

// Also serves both the deposit log and the log file action, as each opens its file through this
// one function.
void TMainForm::SetFileOpener(std::function<void(const QString&)> AOpener)
{
    fileOpener.Install(std::move(AOpener));
}

// Makes the log file, receipt and deposit actions. Only the deposit action is added to the
// miAction menu here, and only if that menu exists already.
void TMainForm::BuildFileActions()
{
    aliActionOpenLogfile = FollowLanguage(new QAction(this), "vendrix::TMainForm", QT_TR_NOOP("Open Logfile"));
    aliActionOpenLogfile->setObjectName(QStringLiteral("aliActionOpenLogfile"));
    aliPrintReceipt = FollowLanguage(new QAction(this), "vendrix::TMainForm", QT_TR_NOOP("Print CreditCard Receipt"));
    aliPrintReceipt->setObjectName(QStringLiteral("aliPrintReceipt"));
    // The bank's deposit payments booked from a file the user chooses; the day's
    // log opens after the run.
    aliActionAutoDeposit = FollowLanguage(new QAction(this), "vendrix::TMainForm", QT_TR_NOOP("Auto Deposit"));
    aliActionAutoDeposit->setObjectName(QStringLiteral("aliActionAutoDeposit"));
    addActions({aliActionOpenLogfile, aliPrintReceipt, aliActionAutoDeposit});
    if (auto* actionMenu = findChild<QMenu*>(QStringLiteral("miAction")))
        actionMenu->addAction(aliActionAutoDeposit);
    connect(aliActionAutoDeposit, &QAction::triggered, this, [this] {
        const QStringList files = ChooseFiles(this, TAutoDepositImport::DialogTitle(), TAutoDepositImport::FileFolder(),
                                              TAutoDepositImport::DialogFilter());
        // Declared before the import, which holds a plain pointer to it. Locals are destroyed in
        // reverse order, so the progress window outlives the import that reports to it.
        const std::unique_ptr<IModuleProgress> progress = MakeProgressWindow();
        TAutoDepositImport import;
        import.CenterOver = this;
        import.Progress = progress.get();
        // The file list is passed on as chosen, also when it is empty after a cancel; the log is
        // opened only when Run returns a name.
        const QString log = import.Run(files);
        if (!log.isEmpty())
            fileOpener.Get()(log);
    });
    connect(aliActionOpenLogfile, &QAction::triggered, this, [this] {
        const QStringList files = ChooseFiles(
            this, tr("Find autocharge deposit logfile"),
            THotelSetupTX::Setting(hsDepositFileLocation, GetLoginSMX()->HotelCustomerNumber()),
            QStringLiteral("Logfile (*.LOG);;All (*.*)"));
        // The dialog allows several files, but only a single choice opens: none or two selected do
        // nothing.
        if (files.size() != 1)
            return;
        fileOpener.Get()(files.first());
    });
    connect(aliPrintReceipt, &QAction::triggered, this, [this] {
        const QString working = QDir::currentPath();
        const QString receipts = QDir(working).filePath(QStringLiteral("CardReceivedData/Receipts"));
        // Starts in the receipts folder below the current directory, or in the current directory
        // itself when that folder does not exist.
        const QStringList files = ChooseFiles(this, QString(), QDir(receipts).exists() ? receipts : working,
                                              QStringLiteral("*.txt"));
        if (files.isEmpty())
            return;
        // Of several chosen files only the first is used, and one that cannot be opened ends the
        // action without a message.
        QFile file(files.first());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        // A final line break leaves an empty last element, which is removed: "A\nB\n" splits into
        // "A", "B" and "", and "A", "B" remain. An empty file splits into one empty element, so
        // the list ends up empty.
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        // Stops an empty file here, because the next step writes to the first element. That line
        // is replaced, not pushed down: "A", "B" is printed as the sample heading followed by "B".
        if (lines.isEmpty())
            return;
        // A sample that cannot be taken for a real slip of a guest.
        lines[0] = QStringLiteral("TEST SAMPLE RECEIPT");
        TPrintCX::AddReceipt(lines.join(u'\n'), QString());
    });
}

} // namespace vendrix
