// Every control the cashier can press with a sale under way does something. The
// till is started on the sample hotel, a sales folio gets two wares, and one
// enabled button or menu item of the main window or the folio window is pressed:
// its effect is what its row of the table says (a dialog or window shown, a
// message, lines posted, a file written, a toggle, the sale's window closed, the
// program ended). A control the table does not know fails the coverage case, and
// so does one the table says stays disabled.
// Dialogs that open are pictured and closed with Escape, messages answered
// with nothing.

#include "SampleHotelTill.h"

#include "core/FileViewer.h"
#include "folio/screens/FolioBaseForm.h"
#include "login/ui/FormLogin.h"
#include "support/PrinterlessWorkstation.h"
#include "support/RecordingPrintSpooler.h"
#include "session/LoginSMX.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTableView>
#include <QTimer>

#include <iostream>
#include <optional>

namespace vendrix {

namespace {

// Counts the events the application delivers that AMatch takes, while it lives.
class TEventCounter : public QObject {
public:
    explicit TEventCounter(std::function<bool(QObject*, QEvent*)> AMatch) : FMatch(std::move(AMatch))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~TEventCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject* AReceiver, QEvent* AEvent) override
    {
        if (FMatch(AReceiver, AEvent))
            ++Count;
        return false;
    }

private:
    std::function<bool(QObject*, QEvent*)> FMatch;
};

// What pressing a control did, as the test sees it.
struct TEffect {
    QStringList Dialogs;          // class names of the modal dialogs that opened
    QStringList Windows;          // class names of windows that showed, MDI children too
    QStringList Messages;         // the boxes' texts
    int Lines = 0;                // transaction rows written
    int Files = 0;                // files written to the runtime folder's output
    bool Toggled = false;         // the control's checked state changed
    bool SaleClosed = false;      // the sale's folio window closed
    bool Ended = false;           // the program's end was asked for
    bool WaresChanged = false;    // the ware column shows other wares
    bool Checked = false;         // the control is down after the press (a group shown)
    bool Minimized = false;       // the sale's window is minimised
    int Selected = 0;             // lines chosen in the sale's window
    int Printed = 0;              // jobs sent to a printer
    bool PaymentsChanged = false; // the payment column shows other buttons
    bool Reloaded = false;        // the sale's lines were read again
    QString Activated;            // the class of the window put in front of the sale
    int Returns = 0;              // Return presses the sale's own controls got
    bool Arranged = false;        // the sale's minimised window was brought back
    bool Maximized = false;       // the till's window came forward maximised
    QString Editing;              // the text of the cell editor a grid opened, with the keyboard

    QString Describe() const
    {
        QStringList parts;
        for (const QString& d : Dialogs)
            parts << QStringLiteral("dialog:") + d;
        for (const QString& w : Windows)
            parts << QStringLiteral("window:") + w;
        for (const QString& m : Messages)
            parts << QStringLiteral("message:") + m.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0);
        if (Lines)
            parts << QStringLiteral("lines:%1").arg(Lines);
        if (Files)
            parts << QStringLiteral("files:%1").arg(Files);
        if (Toggled)
            parts << QStringLiteral("toggled");
        if (SaleClosed)
            parts << QStringLiteral("sale-closed");
        if (Ended)
            parts << QStringLiteral("ended");
        if (WaresChanged)
            parts << QStringLiteral("wares-changed");
        if (Checked)
            parts << QStringLiteral("down");
        if (Minimized)
            parts << QStringLiteral("minimized");
        if (Selected)
            parts << QStringLiteral("selected:%1").arg(Selected);
        if (Printed)
            parts << QStringLiteral("printed:%1").arg(Printed);
        if (PaymentsChanged)
            parts << QStringLiteral("payments-changed");
        if (Reloaded)
            parts << QStringLiteral("reloaded");
        if (!Activated.isEmpty())
            parts << QStringLiteral("active:") + Activated;
        if (Returns)
            parts << QStringLiteral("returns:%1").arg(Returns);
        if (Arranged)
            parts << QStringLiteral("arranged");
        if (Maximized)
            parts << QStringLiteral("maximized");
        if (!Editing.isNull())
            parts << QStringLiteral("editing:") + Editing;
        return parts.join(QStringLiteral(", "));
    }
};

// The table: each control offered, by its object name (a ware, group or payment
// button by its caption), and its effect whole, as TEffect::Describe gives it. An
// empty effect marks a control that still does nothing with a sale under way on
// the sample hotel: it is listed so that the day it does something, its row says
// what, and the case reports it meanwhile.
struct TRow {
    const char* Key;
    const char* Effect;
};
const TRow kTable[] = {
    {"Caffe latte", "lines:3, toggled"},
    {"Cappuccino", "lines:3, toggled"},
    {"Card", "dialog:vendrix::TfTransPcs"},
    {"Cash", "dialog:vendrix::TfTransPcs"},
    {"Coffee", "lines:3, toggled"},
    {"Cold drinks", "toggled, wares-changed"},
    {"Espresso", "lines:3, toggled"},
    {"Food", "toggled, wares-changed"},
    {"Hot chocolate", "lines:3, toggled"},
    {"Hot drinks", "down"},
    {"Shop", "toggled, wares-changed"},
    {"Tea", "lines:3, down"},
    {"Transfer", "dialog:vendrix::TfTransPcs"},
    {"ButtonChangeUser", "dialog:vendrix::TFormLogin, message:Nobody is logged in. Do you want to end Vendrix?"},
    {"ButtonExit", "message:A sale is still open. Do you want to end Vendrix?"},
    {"ButtonInvoice", "window:vendrix::TfrmSearchCriteriaInvoiceOld"},
    {"ButtonInvoices", "window:vendrix::TInvoiceViewForm, sale-closed, active:vendrix::TInvoiceViewForm"},
    {"ButtonRooms", "window:vendrix::TformMultiPurposeVendrix, active:vendrix::TformMultiPurposeVendrix"},
    {"ButtonOpenTray", "printed:1"},
    {"ButtonReservation", "window:vendrix::TfrmSearchCriteriaResVendrix, active:vendrix::TfrmSearchCriteriaResVendrix"},
    {"ButtonTableRoom", "dialog:vendrix::TDlgOpen"},
    {"ButtonSales", "window:vendrix::TFolioSaleTableForm, active:vendrix::TFolioSaleTableForm"},
    {"ButtonTables", "window:vendrix::TTablesForm, active:vendrix::TTablesForm"},
    {"PanelCurrencies", "payments-changed"},
    {"PanelWarePlan", "dialog:vendrix::TfTransPcs"},
    {"bbClose", "message:Do you want to remove all transactions?"},
    {"bbRefresh", "reloaded"},
    {"dxBarLargeButtonChargeProduct", "dialog:vendrix::TPostProductForm"},
    {"dxBarLargeButtonDeleteTrans", "dialog:vendrix::TTransactionDecoratorCalcForm"},
    {"dxBarLargeButtonDiscount", "message:Selection consisting of items from several views or none, is invalid."},
    {"dxBarLargeButtonFolioSplit", "dialog:vendrix::TTransactionDecoratorCalcForm"},
    {"dxBarLargeButtonMarkAll", "selected:2"},
    {"dxBarLargeButtonMarkWares", "selected:2"},
    {"dxBarLargeButtonMove", "dialog:vendrix::TfTransPcs"},
    {"dxBarLargeButtonMultiply", "toggled"},
    {"dxBarLargeButtonNote", "dialog:vendrix::TfrmSalesNote"},
    {"dxBarLargeButtonPrebill", "toggled"},
    {"dxBarLargeButtonState", "toggled"},
    {"imgCloseAll", "message:Do you want to remove all transactions?"},
    {"imgMinimizeAll", "minimized"},
    {"sbDeleted", "toggled, reloaded"},
    {"sbFoliosOpen", "toggled"},
    {"sbMoved", "toggled, reloaded"},
    {"sbTranSpec", "toggled"},
    {"tsDebtor", "window:vendrix::TDebtorBalanceReportForm, active:vendrix::TDebtorBalanceReportForm"},
    {"tsEnterButton", "returns:1"},
    {"tsKeyboard", "message:The on-screen keyboard onboard is not installed on terminal %HOST%."},
    {"About Lumivert Orvanta...", "dialog:vendrix::TAboutBox"},
    {"ActionExit", "message:A sale is still open. Do you want to end Vendrix?"},
    {"ActionOpenTray", "printed:1"},
    {"aliActionAutoDeposit", "dialog:QFileDialog, message:The file was saved as"},
    {"aliFileLanguage", "dialog:vendrix::TFormLanguageSelect"},
    {"aliFileLogout", "dialog:vendrix::TFormLogin, message:Nobody is logged in. Do you want to end Vendrix?"},
    {"aliFileUserSwitch", "dialog:vendrix::TFormLogin"},
    {"aliFolioArrange", "arranged"},
    {"aliFolioMinimizeAll", "minimized"},
    {"aliInhouseDebtors", "window:vendrix::TEconomyInBalanceReportForm, active:vendrix::TEconomyInBalanceReportForm"},
    {"aliProgramBooking", "message:You have no access to this part of Orvanta!"},
    {"aliProgramHotelSetup", "message:You have no access to this part of Orvanta!"},
    {"aliProgramManagement", "message:You have no access to this part of Orvanta!"},
    {"aliProgramMarketing", "message:You have no access to this part of Orvanta!"},
    {"aliProgramReports", "message:You have no access to this part of Orvanta!"},
    {"aliProgramVendrix", "maximized"},
    {"aliTAcccountsReceivableReportForm",
     "window:vendrix::TAcccountsReceivableReportForm, active:vendrix::TAcccountsReceivableReportForm"},
    {"aliTBillBatchReportForm", "window:vendrix::TBillBatchReportForm, active:vendrix::TBillBatchReportForm"},
    {"aliTBillPerCustomerReportForm",
     "window:vendrix::TBillPerCustomerReportForm, active:vendrix::TBillPerCustomerReportForm"},
    {"aliTBillReportForm", "window:vendrix::TBillReportForm, active:vendrix::TBillReportForm"},
    {"aliTBonusSystemReportForm", "window:vendrix::TBonusSystemReportForm, active:vendrix::TBonusSystemReportForm"},
    {"aliTCashBoxReportForm", "window:vendrix::TCashBoxReportForm, active:vendrix::TCashBoxReportForm"},
    {"aliTChangeProjectForm", "window:vendrix::TChangeProjectForm, active:vendrix::TChangeProjectForm"},
    {"aliTGiftCertificateForm", "window:vendrix::TGiftCertificateForm, active:vendrix::TGiftCertificateForm"},
    {"aliTGiftCertificateReportForm",
     "window:vendrix::TGiftCertificateReportForm, active:vendrix::TGiftCertificateReportForm"},
    {"aliTGiftCertificateTypeFormUnit",
     "message:Current user have restricted access rights to perform chosen function"},
    {"aliTFollowUpBoxDBX", "window:vendrix::TFollowUpBoxDBX, active:vendrix::TFollowUpBoxDBX"},
    {"aliTDepartmentSetupForm", "message:Current user have restricted access rights to perform chosen function"},
    {"aliTKunde", "dialog:vendrix::TCustomerSearchForm"},
    {"aliTOutputRuleClientForm", "message:Current user have restricted access rights to perform chosen function"},
    {"aliTReportBillSum", "window:vendrix::TReportBillSum, active:vendrix::TReportBillSum"},
    {"aliReportAutomation", "window:vendrix::TReportAutoPatternFrm, active:vendrix::TReportAutoPatternFrm"},
    {"aliTRoomTypeSelectForm", "window:vendrix::TRoomTypeSelectForm, active:vendrix::TRoomTypeSelectForm"},
    {"aliTSettlementReportForm", "window:vendrix::TSettlementReportForm, active:vendrix::TSettlementReportForm"},
    {"aliTTransactionsReportForm", "window:vendrix::TTransactionsReportForm, active:vendrix::TTransactionsReportForm"},
    {"aliTTurnoverReportForm", "window:vendrix::TTurnoverReportForm, active:vendrix::TTurnoverReportForm"},
    {"aliTurnoverPerDay", "window:vendrix::TTurnoverPerDay, active:vendrix::TTurnoverPerDay"},
    {"aliTurnoverPerMonth", "window:vendrix::TTurnoverPerMonth, active:vendrix::TTurnoverPerMonth"},
    {"aliTurnoverPerHour", "window:vendrix::TTurnoverPerHourFrm, active:vendrix::TTurnoverPerHourFrm"},
    {"aliTformProductOnlinePriority",
     "window:vendrix::TformProductOnlinePriority, active:vendrix::TformProductOnlinePriority"},
    {"aliTformSelectRoom", "window:vendrix::TformSelectRoom, active:vendrix::TformSelectRoom"},
    {"aliTTablesForm", "window:vendrix::TTablesForm, active:vendrix::TTablesForm"},
    {"aliTNewFollowupForm", "window:vendrix::TNewFollowupForm, active:vendrix::TNewFollowupForm"},
    {"aliTfrmCategorySetup", "window:vendrix::TfrmCategorySetup, active:vendrix::TfrmCategorySetup"},
    {"aliTfrmSearchCriteriaInvoiceOld",
     "window:vendrix::TfrmSearchCriteriaInvoiceOld, active:vendrix::TfrmSearchCriteriaInvoiceOld"},
    {"aliTfrmSearchCriteriaProduct",
     "window:vendrix::TfrmSearchCriteriaProduct, active:vendrix::TfrmSearchCriteriaProduct"},
};

// The controls that stay disabled with a sale under way on the sample hotel,
// and why.
const TRow kDisabled[] = {
    {"aliActionNotCharged", "the view of lines not posted is not installed"},
    {"bbExcel", "Excel exports a report window or a report's preview; the sale's window is neither"},
    {"bbFile", "File saves a report window or a report's preview; the sale's window is neither"},
    {"bbEmail", "the bill is mailed once a print type is chosen (Reprint, Bill Copy, State or Prebill)"},
    {"bbPreview", "the preview shows a chosen print type; the sale has none chosen"},
    {"bbPrint", "printing follows a chosen print type; the sale has none chosen"},
    {"dxBarLargeButtonCancel", "the sale has no bill to cancel"},
    {"dxBarLargeButtonCopy", "the sale has no printed bill to copy"},
    {"dxBarLargeButtonReprint", "the sale has no printed bill to reprint"},
    {"dxBarLargeButtonCustomer", "the bar cashier may neither search nor edit customers"},
    {"dxBarLargeButtonEarlyPay", "early check-out is for room folios of a guest in house"},
    {"dxBarLargeButtonInvoiceSpec", "the itemised invoice is for invoices and reservations"},
    {"dxBarLargeButtonNewFolio", "more folios are for room and hall reservations"},
    {"dxBarLargeButtonOpenRes", "a sale belongs to no reservation"},
    {"dxBarLargeButtonZoom", "the zoom shows a reservation address; a sale has none"},
    {"aliTIdentitySetupForm", "the number series are the master login's to correct"},
};

// The most rows with an empty effect the table may have.
constexpr qsizetype kWithoutEffectAtMost = 0;

// What the cashier did before pressing a control whose effect shows only then.
struct TBefore {
    const char* Key;
    std::function<void(TMainForm* ATill, QWidget* ASale)> Do;
};
const TBefore kBefore[] = {
    // The sale's window was minimised (Minimize All): Arrange brings it back.
    {"aliFolioArrange", [](TMainForm*, QWidget* ASale) { ASale->parentWidget()->showMinimized(); }},
    // The till's window was made smaller: the till's own Program item maximises it.
    {"aliProgramVendrix", [](TMainForm* ATill, QWidget*) { ATill->showNormal(); }},
};

class ActionEffect : public SaleRoadPay {
protected:
    // The bar's printers: the drawer's, which the tray opens through.
    std::optional<TRecordingPrintSpooler> FSpooler{std::in_place, QStringList{QStringLiteral("cash-drawer")}};
    // The button a dialog the press opens is answered with; Escape when none.
    QString FDialogAnswer;
    // No program shows a file the till saved: the till says where it is.
    TNoFileViewer FDesktop;

    struct TControl {
        QString Key;
        QPointer<QAbstractButton> Button;
        QPointer<QAction> Action;
    };

    // The enabled controls the cashier sees: buttons, and the items of the
    // shown menu bars.
    std::vector<TControl> Offered()
    {
        std::vector<TControl> controls;
        for (QAbstractButton* button : Till()->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->isEnabled())
                controls.push_back({button->objectName().isEmpty() ? button->text().trimmed() : button->objectName(),
                                    button, nullptr});
        for (QMenuBar* bar : Till()->findChildren<QMenuBar*>()) {
            if (!bar->isVisible())
                continue;
            std::function<void(QMenu*)> walk = [&](QMenu* AMenu) {
                for (QAction* action : AMenu->actions()) {
                    if (action->isSeparator() || !action->isVisible())
                        continue;
                    if (action->menu())
                        walk(action->menu());
                    else if (action->isEnabled())
                        controls.push_back(
                            {action->objectName().isEmpty() ? action->text().remove(u'&') : action->objectName(),
                             nullptr, action});
                }
            };
            for (QAction* top : bar->actions())
                if (top->menu() && top->isVisible())
                    walk(top->menu());
        }
        return controls;
    }

    int Lines() { return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions")); }
    static int FilesWritten()
    {
        int count = 0;
        for (const QString& folder : {OutputFolder(), VendrixRuntimeFolder() + QStringLiteral("/pdf")})
            count += int(QDir(folder).entryList(QDir::Files).size());
        return count;
    }
    // The captions of a button column: the ware or payment buttons shown.
    QStringList Captions(const char* APanel)
    {
        QStringList texts;
        if (TDataSpeedButtonPanel* panel = Panel(APanel))
            for (TColorSpeedButton* button : panel->Buttons())
                texts << button->text();
        return texts;
    }
    QStringList WareTexts() { return Captions("DSBPanelWares"); }
    QStringList PaymentTexts() { return Captions("dsbPanelPaymentList"); }
    static int SelectedLines(QWidget* ASale)
    {
        auto* window = qobject_cast<TFolioBaseForm*>(ASale);
        return window && window->gtvTransaction->selectionModel()
                   ? int(window->gtvTransaction->selectionModel()->selectedRows().size())
                   : 0;
    }
    static QSet<QWidget*> ShownWindows(TMainForm* ATill)
    {
        QSet<QWidget*> shown;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != ATill)
                shown.insert(top);
        if (ATill->MdiArea())
            for (QMdiSubWindow* sub : ATill->MdiArea()->subWindowList())
                if (sub->isVisible() && sub->widget())
                    shown.insert(sub->widget());
        return shown;
    }

    // Presses AControl and watches what follows: until the effect AExpected
    // shows (a control known to do nothing: until the press is handled), then
    // what more has happened by then.
    TEffect Press(const TControl& AControl, QWidget* ASale, const QString& AExpected)
    {
        const size_t printed = FSpooler ? FSpooler->Jobs.size() : 0;
        QStringList dialogs;
        const QPointer<QWidget> sale = ASale;
        const int lines = Lines();
        const int files = FilesWritten();
        const int messages = int(prompter.Messages.size());
        const int ends = static_cast<TSaleRoadTill*>(Till())->Ends;
        const QStringList wares = WareTexts();
        const QStringList payments = PaymentTexts();
        const int selected = SelectedLines(sale);
        const bool checked = AControl.Button ? AControl.Button->isChecked() : AControl.Action->isChecked();
        const QSet<QWidget*> before = ShownWindows(Till());
        bool reloaded = false;
        auto* saleSub = sale ? qobject_cast<QMdiSubWindow*>(sale->parentWidget()) : nullptr;
        const bool minimized = saleSub && saleSub->isMinimized();
        const bool maximized = Till()->isMaximized();
        // The Return presses that reach the sale's own controls.
        TEventCounter returns([sale](QObject* AReceiver, QEvent* AEvent) {
            auto* widget = qobject_cast<QWidget*>(AReceiver);
            return AEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Return
                   && sale && widget && (widget == sale || sale->isAncestorOf(widget));
        });
        std::function<void(QWidget*)> onDialog = [&](QWidget* ADialog) {
            dialogs << QString::fromLatin1(ADialog->metaObject()->className());
            Picture(QStringLiteral("dialog-") + QString::number(dialogs.size()), ADialog);
            auto* answer = FDialogAnswer.isEmpty() ? nullptr : ADialog->findChild<QAbstractButton*>(FDialogAnswer);
            if (answer && answer->isVisible())
                Click(answer);
            else
                QTest::keyClick(ADialog, Qt::Key_Escape);
            if (ADialog->isVisible())
                ADialog->close();
            AtNextDialog(onDialog);
        };
        QMetaObject::Connection reload;
        if (auto* window = qobject_cast<TFolioBaseForm*>(ASale); window && window->gtvTransaction->model())
            reload = QObject::connect(window->gtvTransaction->model(), &QAbstractItemModel::modelReset,
                                      [&reloaded] { reloaded = true; });
        const auto disconnected = qScopeGuard([&reload] { QObject::disconnect(reload); });
        AtNextDialog(onDialog);
        // The login dialog is the start's own: the watch leaves it alone.
        QTimer login;
        QObject::connect(&login, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<TFormLogin*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            dialogs << QString::fromLatin1(dialog->metaObject()->className());
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        login.start(50);
        // What the press has done so far.
        const auto seen = [&] {
            TEffect effect;
            effect.Dialogs = dialogs;
            effect.Reloaded = reloaded;
            effect.Lines = Lines() - lines;
            effect.Files = FilesWritten() - files;
            for (int i = messages; i < prompter.Messages.size(); ++i)
                effect.Messages << prompter.Messages.at(i);
            effect.Ended = static_cast<TSaleRoadTill*>(Till())->Ends != ends;
            effect.SaleClosed = !sale || !sale->isVisible();
            effect.WaresChanged = WareTexts() != wares;
            effect.PaymentsChanged = PaymentTexts() != payments;
            if (QMdiSubWindow* active = Till()->MdiArea() ? Till()->MdiArea()->activeSubWindow() : nullptr;
                active && active->widget() && active->widget() != sale)
                effect.Activated = QString::fromLatin1(active->widget()->metaObject()->className());
            effect.Printed = FSpooler ? int(FSpooler->Jobs.size() - printed) : 0;
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            for (QWidget* up = editor; up && effect.Editing.isNull(); up = up->parentWidget())
                if (qobject_cast<QAbstractItemView*>(up))
                    effect.Editing = editor->text();
            effect.Returns = returns.Count;
            effect.Maximized = !maximized && Till()->isMaximized();
            if (sale) {
                auto* sub = qobject_cast<QMdiSubWindow*>(sale->parentWidget());
                effect.Minimized = sub && sub->isMinimized();
                effect.SaleClosed = effect.SaleClosed && !effect.Minimized;
                effect.Selected = SelectedLines(sale) - selected;
                effect.Arranged = sub && sub == saleSub && minimized && !sub->isMinimized();
            }
            if (AControl.Button) {
                effect.Toggled = AControl.Button->isChecked() != checked;
                effect.Checked = AControl.Button->isChecked() && !effect.Toggled;
            } else if (AControl.Action)
                effect.Toggled = AControl.Action->isChecked() != checked;
            for (QWidget* shown : ShownWindows(Till()))
                if (!before.contains(shown))
                    effect.Windows << QString::fromLatin1(shown->metaObject()->className());
            return effect;
        };
        if (AControl.Button)
            Click(AControl.Button);
        else
            ChooseMenuItem(AControl.Action, byMouse);
        if (AExpected.isEmpty())
            QCoreApplication::sendPostedEvents();
        else
            (void)QTest::qWaitFor([&] { return seen().Describe() == AExpected; }, 5000);
        QCoreApplication::processEvents();
        const TEffect effect = seen();
        login.stop();
        AtNextDialog({});
        // A window of its own goes with the press: the next till starts without it.
        for (QWidget* shown : ShownWindows(Till()))
            if (!before.contains(shown) && shown->isWindow()) {
                shown->close();
                if (!shown->testAttribute(Qt::WA_DeleteOnClose))
                    shown->deleteLater();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return effect;
    }

    // The sale under way: its folio window with two wares on it.
    TFolioCommonForm* SaleUnderWay()
    {
        TFolioCommonForm* folio = OpenSalesFolio();
        if (!folio)
            return nullptr;
        SellTwoWares(folio);
        // A person looks before pressing: the main window's idle pass has set what
        // is offered since the lines were posted.
        EXPECT_TRUE(IdlePassesRun()) << "the idle pass does not run";
        return folio;
    }
};

// The whole sample hotel, as a new user meets it, on a workstation without
// printers and without a PDF viewer: a billed sale in front with its first line
// chosen; the cashier has the hotel set-up right (Setup › Output rules...).
class ActionEffectLineChosen : public ActionEffect {
protected:
    void SetUp() override
    {
        // Printed on the program's own spooler, which finds no print server.
        FSpooler.reset();
        ActionEffect::SetUp();
    }
    void BeforeTheTillStarts() override
    {
        ActionEffect::BeforeTheTillStarts();
        ASSERT_TRUE(FJournals.isValid());
        TSampleHotel::WriteStays(sample, TSampleHotel::WriteHotel(sample, FJournals.path()));
        GrantTheCashierHotelSetUp();
        // The login asks whether the cashier registers the cash change: not now.
        prompter.Answers = {int(mrNo)};
    }

    // A sale of two wares paid in cash and billed, its first line chosen.
    TFolioCommonForm* BilledWithALineChosen()
    {
        TFolioCommonForm* folio = SellPayExactlyAndBill();
        if (!folio || HasFailure())
            return nullptr;
        ClickFirstLine(folio);
        if (HasFatalFailure())
            return nullptr;
        EXPECT_TRUE(IdlePassesRun()) << "the idle pass does not run";
        return folio;
    }

    // The receipt bar's print type ANAme lowered.
    void Lowered(const char* AName)
    {
        auto* type = Till()->findChild<QAbstractButton*>(QString::fromLatin1(AName));
        ASSERT_TRUE(type && QTest::qWaitFor([type] { return type->isEnabled(); }, 5000)) << AName << " is not offered";
        Click(type);
        ASSERT_TRUE(type->isChecked()) << AName << " is not down";
        ASSERT_TRUE(IdlePassesRun());
    }

    // Setup › Output rules... opened and a rule chosen by a click on its name.
    void RuleChosen()
    {
        QAction* rules = nullptr;
        for (QAction* action : Till()->findChildren<QAction*>())
            if (action->data().toString() == QLatin1String("TOutputRuleClientForm"))
                rules = action;
        ASSERT_TRUE(rules && rules->isEnabled()) << "the output rules are not offered";
        ChooseMenuItem(rules, byMouse);
        QTableView* grid = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            grid = Till()->findChild<QTableView*>(QStringLiteral("tvOutputRule"));
            return grid && grid->isVisible() && grid->model() && grid->model()->rowCount() > 1;
        })) << "the output rules showed no rules";
        int name = -1;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (!grid->isColumnHidden(c) && grid->model()->headerData(c, Qt::Horizontal).toString() == u"Name")
                name = c;
        ASSERT_GE(name, 0) << "the rules show no name";
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(1, name)).center());
        ASSERT_TRUE(grid->isVisible()) << "choosing a rule closed the set-up";
    }

    QTemporaryDir FJournals;
    TNoPrintServer FPrintServer;
};

} // namespace

TEST_P(ActionEffect, EveryControlOfferedWithASaleUnderWayHasItsEffect)
{
    // The table knows every control the sale offers.
    ASSERT_TRUE(SaleUnderWay());
    for (const TControl& control : Offered()) {
        bool known = false;
        for (const TRow& row : kTable)
            known = known || control.Key == QString::fromUtf8(row.Key);
        EXPECT_TRUE(known) << control.Key.toStdString() << " is offered and has no row in the table";
        for (const TRow& row : kDisabled)
            EXPECT_NE(control.Key, QString::fromUtf8(row.Key)) << row.Key << " is offered, though " << row.Effect;
    }
    // Each control pressed on a till of its own, the sale under way.
    QStringList dead;
    bool first = true;
    for (const TRow& row : kTable) {
        if (!first) {
            EndTillForANewStart();
            ASSERT_TRUE(Start([this](TFormLogin* dialog) { LogIn(dialog, GetParam()); }));
            ASSERT_TRUE(QTest::qWaitForWindowActive(Till()));
        }
        TFolioCommonForm* sale = first ? ActiveFolioWindow() : SaleUnderWay();
        first = false;
        ASSERT_TRUE(sale);
        const QString key = QString::fromUtf8(row.Key);
        TControl control;
        for (const TControl& offered : Offered())
            if (offered.Key == key)
                control = offered;
        if (!control.Button && !control.Action) {
            ADD_FAILURE() << key.toStdString() << " is not offered with a sale under way";
            continue;
        }
        for (const TBefore& before : kBefore)
            if (key == QString::fromUtf8(before.Key)) {
                before.Do(Till(), sale);
                QCoreApplication::processEvents();
            }
        SCOPED_TRACE(row.Key);
        const QString expected = QString::fromUtf8(row.Effect)
                                     .replace(QLatin1String("%HOST%"), QSysInfo::machineHostName());
        const QString seen = Press(control, sale, expected).Describe();
        if (expected.isEmpty()) {
            dead << key;
            EXPECT_TRUE(seen.isEmpty()) << key.toStdString() << " has an effect now: " << seen.toStdString()
                                        << "; the table says what it is";
        } else {
            EXPECT_EQ(seen.toStdString(), expected.toStdString());
        }
    }
    // The controls that still do nothing are reported with the case, and their
    // number only goes down: a control that newly does nothing is a fault.
    RecordProperty("controls_without_effect", dead.join(u' ').toStdString());
    if (!dead.isEmpty())
        std::cout << "[ NOTE     ] controls that do nothing with a sale under way: "
                  << dead.join(QStringLiteral(", ")).toStdString() << std::endl;
    EXPECT_LE(dead.size(), kWithoutEffectAtMost) << dead.join(QStringLiteral(", ")).toStdString();
}

// With a billed line chosen on the printerless sample hotel: Discount opens the
// discount's entry pad, a print with no printer to go to is a file of its own
// whose place the user is told, a preview shows the copy, the reprint the fiscal
// rule refuses says so, Edit opens the chosen output rule's editor, and the
// customer search's New res. says that Booking makes reservations.
TEST_P(ActionEffectLineChosen, TheControlsOfABilledLineActOnAWorkstationWithoutPrinters)
{
    const struct {
        const char* Before; // the print type lowered first, or "rule": an output rule chosen
        const char* Key;
        const char* Answer; // the button a dialog of the press is answered with
        const char* Effect;
    } rows[] = {
        {"", "dxBarLargeButtonDiscount", "", "dialog:vendrix::TfTransPcs"},
        {"dxBarLargeButtonCopy", "bbPrint", "", "message:The file was saved as, files:1"},
        {"dxBarLargeButtonState", "bbPrint", "", "message:The file was saved as, files:1"},
        {"dxBarLargeButtonCopy", "bbPreview", "",
         "window:vendrix::TrbPrintPreview, files:1, active:vendrix::TrbPrintPreview"},
        {"", "dxBarLargeButtonReprint", "", "message:Reprint on receipts containing fiscal payments not allowed"},
        {"rule", "sbEdit", "", "toggled, active:vendrix::TOutputRuleClientForm, editing:Cash drawer"},
        {"", "aliTKunde", "ButtonCancelSearch",
         "dialog:vendrix::TCustomerSearchForm, message:New reservations are made in Booking, which this program does "
         "not include. Choose a customer to open the card."},
    };
    bool first = true;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.Before) + " " + row.Key);
        if (!first) {
            EndTillForANewStart();
            prompter.Answers = {int(mrNo)};
            ASSERT_TRUE(Start([this](TFormLogin* dialog) { LogIn(dialog, GetParam()); }));
            ASSERT_TRUE(QTest::qWaitForWindowActive(Till()));
        }
        first = false;
        TFolioCommonForm* sale = BilledWithALineChosen();
        ASSERT_TRUE(sale);
        const QString before = QString::fromLatin1(row.Before);
        if (before == u"rule")
            RuleChosen();
        else if (!before.isEmpty())
            Lowered(row.Before);
        ASSERT_FALSE(HasFatalFailure());
        TControl control;
        for (const TControl& offered : Offered())
            if (offered.Key == QString::fromLatin1(row.Key))
                control = offered;
        ASSERT_TRUE(control.Button || control.Action) << row.Key << " is not offered";
        FDialogAnswer = QString::fromLatin1(row.Answer);
        const QString seen = Press(control, sale, QString::fromUtf8(row.Effect)).Describe();
        FDialogAnswer.clear();
        EXPECT_EQ(seen.toStdString(), row.Effect);
    }
    EXPECT_TRUE(FDesktop.Shown.size() >= 2) << "the printed files were not handed to the desktop";
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, ActionEffect, ::testing::Values(TSaleRoad::byMouse));
INSTANTIATE_TEST_SUITE_P(SaleRoad, ActionEffectLineChosen, ::testing::Values(TSaleRoad::byMouse));

} // namespace vendrix
