// The main window's payment column and what surrounds a payment: the buttons of
// the login department's payment wares, paying the active folio window or a
// batch of the open-invoice list, the steps before and after a payment, the
// deletion note, the retry question, the cash desk choice and the cash drawer.

#include "cashbox/CashBoxFX.h"
#include "cashbox/CashBoxMX.h"
#include "cashbox/cards/CreditCardMX.h"
#include "cashbox/drawer/CashDrawer.h"
#include "cashbox/drawer/DrawerOpening.h"
#include "cashbox/fiscal/FiscalControlUnit.h"
#include "cashbox/ui/FormUserCashDesk.h"
#include "controls/ui/SpeedButtonPanel.h"
#include "core/Dialog.h"
#include "core/Log.h"
#include "core/ServicePoint.h"
#include "customers/ui/ExChangeConverter.h"
#include "data/XState.h"
#include "data/sets/RowSetModel.h"
#include "folio/client/FolioCX.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/manager/TransactionMX.h"
#include "folio/manager/TransactionTX.h"
#include "folio/screens/DeleteTransactionNoteForm.h"
#include "folio/screens/FolioCommonForm.h"
#include "folio/screens/VendrixGuiModule.h"
#include "folio/store/FolioFX.h"
#include "receipts/output/ReceiptWCX.h"
#include "frontdesk/ui/MultiPurposeForm.h"
#include "receipts/ui/InvoiceViewForm.h"
#include "session/Hotels.h"
#include "session/LoginSMX.h"
#include "session/output/OutputRuleClientMX.h"
#include "settings/HotelSetupTX.h"
#include "shell/MainStatusBar.h"
#include "shell/MainStatusBarSource.h"
#include "shell/mainwindow/MainForm.h"
#include "shell/mainwindow/SaleScreenPaymentRules.h"
#include "wares/DepartmentFX.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QEvent>
#include <QPushButton>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>

namespace vendrix {

namespace {

using TRules = TSaleScreenPaymentRules;

TServicePoint<std::function<int(TDeleteTransactionNoteForm&)>> deleteNoteDialog("shell: deletion-note dialog",
                                                                                TServicePoints::kStandInAnswers);
TServicePoint<std::function<int(TFormUserCashDesk&)>> cashDeskDialog("shell: cash desk dialog",
                                                                     TServicePoints::kStandInAnswers);

// The status bar's cash desk choice is the main window's.
class TMainFormStatusBarSource : public TLoginStatusBarSource {
public:
    TMainFormStatusBarSource(TMainForm* AForm, std::function<const TSessionOrvanta*()> ASession)
        : TLoginStatusBarSource(std::move(ASession)), FForm(AForm)
    {
    }
    void ChooseCashDesk(bool AAskPettyCash) override { FForm->HandleCashDesk(AAskPettyCash); }

private:
    TMainForm* FForm;
};

// A widget or action another part of the window made, by its name; none while
// that part is not built.
template <typename T>
T* Named(QObject* AWindow, const char* AName)
{
    return AWindow->findChild<T*>(QString::fromLatin1(AName));
}

void SetEnabledNamed(QObject* AWindow, std::initializer_list<const char*> ANames, bool AEnabled)
{
    for (const char* name : ANames) {
        if (auto* action = Named<QAction>(AWindow, name))
            action->setEnabled(AEnabled);
        else if (auto* widget = Named<QWidget>(AWindow, name))
            widget->setEnabled(AEnabled);
    }
}

void TriggerNamed(QObject* AWindow, const char* AName)
{
    if (auto* action = Named<QAction>(AWindow, AName))
        action->trigger();
}

// The panel places its buttons only when they are loaded or their height is
// set: a column shown or widened later lays them out again at its new width.
class TPaymentColumnResize : public QObject {
public:
    explicit TPaymentColumnResize(TDataSpeedButtonPanel* APanel) : QObject(APanel), FPanel(APanel)
    {
        APanel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        if (AWatched == FPanel && AEvent->type() == QEvent::Resize && !FPanel->Buttons().isEmpty())
            FPanel->SetButtonHeight(FPanel->ButtonHeight());
        return false;
    }

private:
    TDataSpeedButtonPanel* FPanel;
};

// Runs AThen once AWindow is on screen (exposed), and deletes itself.
class TOnScreenWait : public QObject {
public:
    TOnScreenWait(QWindow* AWindow, std::function<void()> AThen) : QObject(AWindow), FThen(std::move(AThen))
    {
        AWindow->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        auto* window = qobject_cast<QWindow*>(AWatched);
        if (AEvent->type() == QEvent::Expose && window && window->isExposed() && FThen) {
            // After the expose is done: the window paints first.
            QTimer::singleShot(0, window, std::exchange(FThen, {}));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> FThen;
};

bool PaymentListHoldsCash(TBasicClient& ARows)
{
    for (ARows.First(); !ARows.Eof(); ARows.Next())
        if (ARows.FieldByName(QStringLiteral("Payment")).toInt() == ptCash)
            return true;
    return false;
}

} // namespace

std::unique_ptr<TLoginStatusBarSource> TMainForm::MakeStatusBarSource()
{
    return std::make_unique<TMainFormStatusBarSource>(this, [this] { return Session(); });
}

void TMainForm::SetCashDeskDialog(std::function<int(TFormUserCashDesk&)> AShow)
{
    cashDeskDialog.Install(std::move(AShow));
}

void TMainForm::SetDeleteNoteDialog(std::function<int(TDeleteTransactionNoteForm&)> AShow)
{
    deleteNoteDialog.Install(std::move(AShow));
}

// ---------------------------------------------------------------- the buttons

void TMainForm::LoadPaymentList()
{
    const int department = GetLoginSMX()->PK_Department();
    if (department < 1)
        return;
    TWareFX& list = TWareFX::DepartmentPaymentList();
    TBasicClient& rows = list.Client();
    if (!(rows.Active() && rows.Filtered() && FPaymentListDepartment == department)) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        if (!rows.Active() || FPaymentListDepartment != department) {
            const bool reset = FPaymentListDepartment > 0;
            rows.Close();
            rows.SetFiltered(false);
            FPaymentFilterText.clear();
            list.SetAsInteger(QStringLiteral("PK_Department"), department);
            rows.Open();
            // A transfer ware pays as a transfer whatever its row says; the change
            // stays in the list and is never written back.
            for (rows.First(); !rows.Eof(); rows.Next()) {
                const auto type = TWareTypeWare(rows.FieldByName(QStringLiteral("Type")).toInt());
                const auto payment = TPaymentType(rows.FieldByName(QStringLiteral("Payment")).toInt());
                if (TRules::LoadedPayment(type, payment) != payment) {
                    rows.Edit();
                    rows.SetFieldByName(QStringLiteral("Payment"), int(TRules::LoadedPayment(type, payment)));
                    rows.Post();
                }
            }
            rows.MergeChangeLog();
            rows.First();
            FPaymentListDepartment = department;
            TCreditCardMX::Initialize(reset);
        }
    }
    BuildPaymentButtons();
}

void TMainForm::BuildPaymentButtons()
{
    TWareFX& list = TWareFX::DepartmentPaymentList();
    TBasicClient& rows = list.Client();
    if (!rows.Active())
        return;
    const bool tips = THotelSetupTX::SettingBool(hsShowTipsPayment, GetLoginSMX()->HotelNumber());
    const QString filter = TRules::PaymentFilterText(FShowCurrencies, tips);
    if (filter != FPaymentFilterText) {
        rows.SetFiltered(false);
        FPaymentFilterText = filter;
    }
    // A list read before the window was done (a fiscal hotel's login asks about
    // the cash change first) has no buttons yet: they are built now, or the
    // till showed no payment column at all.
    if (!dsbPanelPaymentList && AppDone())
        rows.SetFiltered(false);
    if (!rows.Filtered()) {
        QWidget* container = PanelPContainer;
        if (!dsbPanelPaymentList && container && AppDone()) {
            dsbPanelPaymentList = new TDataSpeedButtonPanel(container);
            dsbPanelPaymentList->setObjectName(QStringLiteral("dsbPanelPaymentList"));
            TVendrixGuiModule* gui = GuiModule();
            if (gui && gui->WareBtnFont())
                dsbPanelPaymentList->setFont(gui->WareBtnFont()->Font);
            // The column's layout gives the panel its size, as it does the ware
            // columns'; the buttons keep the GUI module's ware button height.
            dsbPanelPaymentList->CaptionField = QStringLiteral("WareName");
            dsbPanelPaymentList->TagField = QStringLiteral("WareNumber");
            dsbPanelPaymentList->ColorField = QStringLiteral("Color");
            dsbPanelPaymentList->SetButtonHeight(gui && gui->WareBtnHeight() > 0 ? gui->WareBtnHeight() : 44);
            dsbPanelPaymentList->UseActiveButton = false;
            new TPaymentColumnResize(dsbPanelPaymentList);
            dsbPanelPaymentList->ClickProc = [this](TColorSpeedButton* button) { PaymentClick(button); };
            dsbPanelPaymentList->HintProc = [](QString&) {};
            if (auto* column = qobject_cast<QBoxLayout*>(container->layout()))
                column->addWidget(dsbPanelPaymentList, 1);
            else if (container->layout())
                container->layout()->addWidget(dsbPanelPaymentList);
            dsbPanelPaymentList->show();
            // The switch between the payments and the currencies, above the buttons.
            auto* column = PanelPContainerMain ? qobject_cast<QBoxLayout*>(PanelPContainerMain->layout()) : nullptr;
            if (column && !Named<QPushButton>(this, "PanelCurrencies")) {
                auto* switcher = new QPushButton(PanelPContainerMain);
                switcher->setObjectName(QStringLiteral("PanelCurrencies"));
                switcher->setMinimumHeight(40);
                switcher->setText(QStringLiteral("  ") + (FShowCurrencies ? tr("Payments") : tr("Currencies")));
                connect(switcher, &QPushButton::clicked, this, [this] { PanelcurrenciesClick(); });
                column->insertWidget(0, switcher);
            }
        }
        const bool currencies = FShowCurrencies;
        const int payment = rows.FieldIndex(QStringLiteral("Payment"));
        rows.SetFilter([currencies, tips, payment](const QVariantList& values) {
            return TRules::PaymentShown(TPaymentType(values.value(payment).toInt()), currencies, tips);
        });
        rows.SetFiltered(true);
        if (dsbPanelPaymentList) {
            if (!FPaymentModel) {
                FPaymentModel = new TRowSetModel(&rows, this);
                FPaymentModel->setObjectName(QStringLiteral("dsPaymentList"));
            }
            FPaymentModel->Reload();
            dsbPanelPaymentList->DataSource = FPaymentModel;
            dsbPanelPaymentList->LoadData();
            // The model shows the list's visible columns only, and the ware number
            // is none of them: a button's ware is read from its row (the model's
            // rows are the filtered rows in their order), or a press pays nothing.
            const QList<TColorSpeedButton*>& buttons = dsbPanelPaymentList->Buttons();
            const int keep = rows.RecNo();
            for (int i = 0; i < buttons.size() && i < rows.RecordCount(); ++i) {
                rows.SetRecNo(i);
                buttons[i]->Tag = rows.FieldByName(QStringLiteral("WareNumber")).toInt();
            }
            rows.SetRecNo(keep);
            // The caption tells the button's ware when the text is cut off.
            for (TColorSpeedButton* button : buttons)
                button->setToolTip(button->text());
        }
    }
    // The action update works the button states out anew.
    TFolioMX::PaymentButtonFolio() = 0;
    TFolioMX::PaymentButtonSet() = TSetOfPaymentTypes();
}

void TMainForm::PanelcurrenciesClick()
{
    if (!GetLoginSMX()->SignedIn())
        return;
    FShowCurrencies = !FShowCurrencies;
    if (auto* caption = Named<QPushButton>(this, "PanelCurrencies"))
        caption->setText(QStringLiteral("  ") + (FShowCurrencies ? tr("Payments") : tr("Currencies")));
    FSwitchPaymentPanels = false;
    TFolioMX::PaymentButtonSet() = TSetOfPaymentTypes{ptNotDefined};
    BuildPaymentButtons();
}

// ---------------------------------------------------------------- paying

bool TMainForm::PostFolioPayment(QObject* AFolioWindow, int AWareNumber, bool ANumberPadOn)
{
    TFolioXX* controller = FFolioCX->Host().KindOf(AFolioWindow) == IFolioClientHost::ckFolio
                               ? FFolioCX->Host().FolioXXOf(AFolioWindow)
                               : nullptr;
    if (!controller)
        return false;
    controller->FolioMX().PaymentDataFolio().Clear();
    // The wait ends with the payment, whatever became of it.
    const auto ended = qScopeGuard([this] { EndPaymentWait(); });
    return controller->CreatePaymentXX(AFolioWindow, AWareNumber, ANumberPadOn);
}

bool TMainForm::IsNumberPadPayment(QObject* AFolioWindow)
{
    TFolioXX* controller = FFolioCX->Host().KindOf(AFolioWindow) == IFolioClientHost::ckFolio
                               ? FFolioCX->Host().FolioXXOf(AFolioWindow)
                               : nullptr;
    return !(controller && GetLoginSMX()->GetOneClickPaymentOverride(controller->Multiple));
}

void TMainForm::PaymentClick(TColorSpeedButton* ASender)
{
    if (!ASender)
        return;
    IFolioClientHost& host = FFolioCX->Host();
    QObject* active = host.ActiveMdiChild();
    if (!active)
        return;
    const int ware = ASender->Tag;
    if (host.KindOf(active) == IFolioClientHost::ckFolio) {
        TFolioXX* controller = host.FolioXXOf(active);
        if (!controller)
            return;
        if (ASender->Colors().NormalText == TRules::InactiveCaptionColor) {
            TYesNo state = ynYes;
            const TCashDrawer* drawer = TCashDrawer::Existing();
            const bool possible = TFolioXX::IsUpdateCheckPossible(state, controller, drawer && drawer->OnStateChange);
            const TPaymentType payment = TWareFX::GetPaymentType(ware);
            TWareRecord record;
            QString note;
            const bool inList = TWareFX::DepartmentPaymentList().GetPaymentInfo(ware, record, note);
            if (TRules::FcuRequired(possible, state, inList, payment)) {
                controller->FolioMX().SetStatusCode(rcfFcuRequired);
                return;
            }
        }
        bool numberPad = true;
        if (!IsNumberPadPayment(active)) {
            auto* folio = qobject_cast<TFolioCommonForm*>(active);
            numberPad = TRules::NumberPadShown(true, folio && folio->Balance() == TCurrency());
        }
        PostFolioPayment(active, ware, numberPad);
        return;
    }
    auto* invoices = qobject_cast<TInvoiceViewForm*>(active);
    auto* rooms = qobject_cast<TformMultiPurposeVendrix*>(active);
    if (!invoices && !rooms)
        return;
    // A batch check-out of the list's selection with this payment.
    TPaymentData payment;
    FPaymentData = &payment;
    const auto forget = qScopeGuard([this] { FPaymentData = nullptr; });
    payment.Clear();
    TWareFX::DepartmentPaymentList().GetPaymentInfo(ware, payment.Ware, payment.Note);
    payment.PaymentType = payment.Ware.PaymentType;
    SetEnviroment(ccftPrevious);
    FFolioCX->CheckoutBatch(invoices ? invoices->GetSelectedFolioItemArray() : rooms->GetSelectedFolioItemArray(),
                            &payment);
    if (invoices)
        invoices->LoadData();
    else
        rooms->UpdateScreen(false);
}

void TMainForm::DoBeforePayment(TFolioMX* ASender)
{
    SetEnabledNamed(this,
                    {"PanelPContainerMain", "ActionCheckout", "ActionBill", "aliCheckout", "aliBill", "aliCloseChild"},
                    false);
    if (!ASender)
        return;
    TPaymentData& entry = ASender->PaymentDataFolio();
    if (auto* folio = qobject_cast<TFolioCommonForm*>(entry.FormOfTransaction)) {
        folio->DisableFolioTabs();
        if (entry.Ware.PaymentType != ptNotDefined)
            FStatusBar->ShowStatusMessage(PaymentWaitText());
        if (TFolioXX* controller = folio->FolioXX())
            controller->CreditCardOnFolio();
    }
}

QString TMainForm::PaymentWaitText()
{
    return tr("Create payment...Wait!");
}

void TMainForm::EndPaymentWait()
{
    if (FStatusBar)
        FStatusBar->EndStatusMessage(PaymentWaitText());
}

void TMainForm::DoAfterChargePayment(TFolioXX* ASender)
{
    if (!ASender)
        return;
    TFolioMX& manager = ASender->FolioMX();
    TPaymentData& entry = manager.PaymentDataFolio();
    auto* folio = qobject_cast<TFolioCommonForm*>(entry.FormOfTransaction);
    const auto enable = qScopeGuard([this, folio] {
        if (folio)
            folio->EnableFolioTabs();
        SetEnabledNamed(this, {"aliCloseChild"}, true);
        EndPaymentWait();
    });
    TRules::TAfterPayment paid;
    paid.Posted = entry.PaymentDataResult;
    paid.PaymentType = entry.PaymentType != ptNotDefined ? entry.PaymentType : entry.Ware.PaymentType;
    paid.Change = entry.Change;
    paid.FolioType = manager.FolioItem().FolioType;
    paid.AutoCheckoutFolioType = entry.Ware.AutoCheckoutFtSet.Contains(paid.FolioType);
    paid.PendingAction = manager.FolioAction();
    if (paid.Posted) {
        if (entry.Fee > TCurrency() && folio)
            folio->AddSaldoWithoutCreditCardFeeToCaption();
        paid.BalanceFound = TFolioFX::GetBalance(paid.Balance, manager.FolioId());
        IFiscalControlUnit* unit = TFiscalDLL::GetFCU(GetLoginSMX()->HotelCustomerNumber());
        paid.FiscalUnitExists = unit && unit->SystemExists();
    }
    const TRules::TAfterPaymentStep step = TRules::AfterPayment(paid);
    if (step.SwitchPaymentPanels)
        FSwitchPaymentPanels = true;
    if (step.ResetPendingAction)
        manager.SetFolioAction(faNone);
    // The bill and the check-out are the paid folio's: a payment ended from another
    // window (the transfer's search) brings the folio's window back in front first.
    if ((step.RunBill || step.RunCheckout) && folio && ActiveFolioForm() != folio)
        for (QMdiSubWindow* sub : MdiArea()->subWindowList())
            if (sub->widget() == folio)
                BringForward(sub);
    // The payment turned the bill and the check-out off, and an action that is
    // off does not run: their states are worked out again first.
    if (step.RunBill || step.RunCheckout)
        FolioActionsUpdate();
    if (step.RunBill)
        TriggerNamed(this, "ActionBill");
    // The check-out would take the place of the bill just asked for: it waits.
    if (step.RunBill && step.RunCheckout && manager.FolioAction() == faBill)
        FCheckoutAfterBill = entry.FormOfTransaction ? entry.FormOfTransaction : FFolioCX->Host().ActiveMdiChild();
    else if (step.RunCheckout)
        TriggerNamed(this, "ActionCheckout");
}

void TMainForm::RunCheckoutAfterBill()
{
    if (!FCheckoutAfterBill)
        return;
    IFolioClientHost& host = FFolioCX->Host();
    QObject* window = FCheckoutAfterBill;
    TFolioXX* controller = host.KindOf(window) == IFolioClientHost::ckFolio ? host.FolioXXOf(window) : nullptr;
    if (!controller) {
        FCheckoutAfterBill = nullptr;
        return;
    }
    TFolioMX& manager = controller->FolioMX();
    // The bill still runs, or its window is not the one the actions work on.
    if (manager.FolioAction() != faNone || manager.FolioActionOngoing() != faNone || host.ActiveMdiChild() != window)
        return;
    FCheckoutAfterBill = nullptr;
    // A bill that was not written leaves lines unprinted, and the folio manager
    // refuses their check-out: the folio stays open for the cashier.
    FolioActionsUpdate();
    TriggerNamed(this, "ActionCheckout");
}

void TMainForm::DoChargeCard(TFolioXX* ASender)
{
    if (!ASender)
        return;
    TLoginSMX* login = GetLoginSMX();
    const int transfer =
        TDepartmentFX::Shared().GetFieldValue(login->PK_Department(), QStringLiteral("TransferID")).toInt();
    TPaymentData& entry = ASender->FolioMX().PaymentDataFolio();
    QObject* window = entry.FormOfTransaction ? entry.FormOfTransaction : FFolioCX->Host().ActiveMdiChild();
    entry.Clear();
    entry.PaymentType = ptChargeCard;
    entry.SetSwipedCardCode(ASender->CardCode);
    entry.Total = ASender->TotalSelected;
    entry.SetPrice(ASender->TotalSelected);
    ASender->CreatePaymentXX(window, transfer, IsNumberPadPayment(window));
}

void TMainForm::DoPostPaymentRetryByUser(TTransactionMX* ASender)
{
    if (!ASender)
        return;
    const QString text =
        QStringLiteral("%1\rProblem:\r%2")
            .arg(tr("Timeout from database, amount could not be posted on folio. Try again?\rYes: Retry to create "
                    "payment\rNo: payment not stored in database."),
                 ASender->ErrorMsg);
    ASender->Retry = TDialog::MessageDLGCenter(this, text, mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, mrNo, 0)
                     == mrYes;
    Log().Add(letInfo, QStringLiteral("TMainForm.DoPostPaymentRetryByUser"),
              QStringLiteral("Retry=%1").arg(ASender->Retry ? QStringLiteral("True") : QStringLiteral("False")));
}

// ---------------------------------------------------------------- deletion note

bool TMainForm::ShowDeleteTranNoteForm(TDbState* AState, int ATransactionNumber, TDeleteNote& ANote,
                                       bool AUseExistingReason, bool& AShownDeleteNoteForm, const QString& AGTNoList)
{
    Q_UNUSED(AGTNoList);
    // The charge manager writes the note on the line the posting reports.
    if (AUseExistingReason && ATransactionNumber > 0 && tmpFK_CancellationCodeNumber > 0) {
        ANote.Reason = tmpFK_CancellationCodeNumber;
        ANote.Text = tmpNote;
        return true;
    }
    QString message;
    try {
        TDeleteTransactionNoteForm form(this);
        form.State = AState;
        form.TransactionNumber = ATransactionNumber;
        form.WriteNote = false;
        form.SetDate(QDateTime(THotelSetupTX::SystemDateTimeGet().date(), QTime::currentTime()));
        const auto dialog = deleteNoteDialog.Get();
        // A stand-in for ShowModal answers where a person would: it is asked the same.
        if (dialog)
            TDialog::CheckOutsideUnit(form.windowTitle());
        const int result = dialog ? dialog(form) : form.ShowModal();
        if (result == mrOk) {
            tmpFK_CancellationCodeNumber = form.CancellationCodeNumber();
            tmpNote = form.Note();
            ANote.Reason = tmpFK_CancellationCodeNumber;
            ANote.Text = tmpNote;
            AShownDeleteNoteForm = true;
        } else if (result == mrCancel) {
            message = tr("You have to select a reson for the delete/reduction!");
        } else {
            message = tr("Unknown error for note on delete/reduction!");
        }
    } catch (const std::exception& e) {
        Log().Add(letError, QStringLiteral("TMainForm.ShowDeleteTranNoteForm"), QString::fromUtf8(e.what()));
        return false;
    }
    if (!message.isEmpty())
        TDialog::MessageDLGCenter(this, message, mtWarning, TMsgDlgButtons{mbOK});
    return message.isEmpty();
}

void TMainForm::ForgetDeleteNote()
{
    tmpFK_CancellationCodeNumber = 0;
    tmpNote.clear();
}

void TMainForm::ConnectPayments()
{
    if (ActionExchange)
        connect(ActionExchange, &QAction::triggered, this, &TMainForm::btnExchangeClick, Qt::UniqueConnection);
    // The charge managers outlive the window: without it no note is given.
    const auto handler = [window = QPointer<TMainForm>(this)](TDbState* state, int transaction, TDeleteNote& note,
                                                              bool reuse, bool& shown, const QString& list) {
        return window && window->ShowDeleteTranNoteForm(state, transaction, note, reuse, shown, list);
    };
    TTransactionTX::ChargeMX().ShowDeleteTranNoteForm = handler;
    TTransactionMX::Shared().ShowDeleteTranNoteForm = handler;
    FFolioCX->OnReceiptWrite = ReceiptWriteHandler();
    // Wired as the folio opens, not when an idle pass first finds its window
    // active: a payment made before that pass had no bill after it.
    FFolioCX->OnWireFolio = [window = QPointer<TMainForm>(this)](TFolioXX& controller) {
        if (window)
            window->WirePaymentSteps(controller);
    };
}

void TMainForm::WirePaymentSteps(TFolioXX& AController)
{
    const QPointer<TMainForm> window(this);
    AController.AfterChargePayment = [window](TFolioXX* sender) {
        if (window)
            window->DoAfterChargePayment(sender);
    };
    AController.OnChargeCard = [window](TFolioXX* sender) {
        if (window)
            window->DoChargeCard(sender);
    };
    AController.FolioMX().BeforePaymentGUI = [window](TFolioMX* sender) {
        if (window)
            window->DoBeforePayment(sender);
    };
}

std::function<void(TFolioXX*, bool&)> TMainForm::ReceiptWriteHandler()
{
    return [window = QPointer<TMainForm>(this)](TFolioXX* sender, bool& result) {
        TReceiptWCX* output = window ? window->ReceiptWriter() : nullptr;
        TReceiptMX* receipt = sender ? sender->ReceiptMX() : nullptr;
        // The drawer the writer kicks and counts is the cash box of the login
        // now, which a cash desk choice may have changed since the login.
        if (TLoginSMX* login = GetLoginSMX(); output && login->SignedIn()) {
            output->CashBoxLogin = login->CashBox();
            output->Terminal = login->Terminal();
        }
        result = output && receipt && output->DoReceiptWrite(*receipt);
    };
}

void TMainForm::StartReceiptWriter()
{
    // The one writer of this login: the one before lets go of its
    // registrations first.
    FReceiptWCX.reset();
    if (!GetLoginSMX()->SignedIn())
        return;
    FReceiptWCX = std::make_unique<TReceiptWCX>();
    FReceiptWCX->RegisterForLogin();
}

void TMainForm::EndReceiptWriter()
{
    FReceiptWCX.reset();
}

// ---------------------------------------------------------------- others

void TMainForm::btnExchangeClick()
{
    TFormExchangeConverter converter(this);
    converter.exec();
}

// ---------------------------------------------------------------- cash desk

bool TMainForm::OnScreen() const
{
    return isVisible() && windowHandle() && windowHandle()->isExposed();
}

void TMainForm::HandleCashDesk(bool AAskPettyCash)
{
    // The first login's steps run as the window is first shown, before the
    // desktop has mapped it: a question or pad owned by it then would wait for
    // good on a window nobody sees. The choice (and the status bar that shows its
    // box) follows once the window is on screen.
    if (!OnScreen()) {
        FCashDeskAskPending = FCashDeskAskPending || AAskPettyCash;
        if (FCashDeskWaiting || !windowHandle())
            return;
        FCashDeskWaiting = true;
        new TOnScreenWait(windowHandle(), [this] {
            FCashDeskWaiting = false;
            FStatusBar->RebuildStatusBar(std::exchange(FCashDeskAskPending, false));
        });
        return;
    }
    TLoginSMX* login = GetLoginSMX();
    const int hotel = login->HotelCustomerNumber();
    if (!login->SignedIn() || login->HotelNumber() < 1)
        return;
    IFiscalControlUnit* unit = TFiscalDLL::GetFCU(hotel);
    if (!unit || !unit->SystemExists())
        return;
    if (login->CashBoxCDHotel() != hotel)
        login->RefreshCashBoxCD();
    TRowSet& boxes = login->CashBoxCD();
    // Whether the user registers the cash change now; asked only where the
    // department takes cash.
    const auto cashChange = [this](bool ADefault) {
        TBasicClient& rows = TWareFX::DepartmentPaymentList().Client();
        if (!rows.Active())
            LoadPaymentList();
        const bool open = rows.Active();
        const bool hasCash = open && [&rows] {
            const bool filtered = rows.Filtered();
            rows.SetFiltered(false);
            const bool found = PaymentListHoldsCash(rows);
            rows.SetFiltered(filtered);
            return found;
        }();
        if (!TRules::AskCashChange(open, hasCash))
            return ADefault;
        return TDialog::MessageDLGCenter(this, tr("Register cash change in your cashbox?"), mtConfirmation,
                                         TMsgDlgButtons{mbYes, mbNo}, mrYes, 0)
               == mrYes;
    };
    const auto choose = [this, login, &boxes](bool APettyCash) {
        TFormUserCashDesk form(this);
        form.SetDataSource(&boxes);
        form.SetUserId(login->UserIDNumber());
        form.SetOnOpenDrawer([this, &form] { sbOpenTrayClick(&form); });
        if (APettyCash)
            form.GoUpdateAmount();
        const auto dialog = cashDeskDialog.Get();
        if ((dialog ? dialog(form) : form.ShowModal()) != mrOk)
            return;
        login->UpdateCashDeskId(form.GetChoosenCashDeskId());
        if (!APettyCash)
            return;
        TXStateGuard work(ClassName() + QStringLiteral(".HandleCashDesk.PettyCash"));
        if (TCashBoxFX::UpdatePettyCash(work.State(), login->CashBox(), form.Amount())) {
            work.Commit();
        } else {
            work.Rollback();
            Log().Add(letError, QStringLiteral("TMainForm.HandleCashDesk"),
                      QStringLiteral("Petty cash not stored for cash box %1").arg(login->CashBox()));
            TDialog::MessageDLGCenter(this, tr("The petty cash could not be stored in the cash box."), mtError,
                                      TMsgDlgButtons{mbOK});
        }
    };
    switch (TRules::CashDeskStep(AAskPettyCash, login->CashBox() > 0, boxes.RecordCount())) {
    case TRules::cdsChoose:
        choose(cashChange(true));
        break;
    case TRules::cdsSingle:
        if (cashChange(false)) {
            choose(true);
        } else {
            boxes.First();
            const bool crossTable = boxes.FieldIndex(QStringLiteral("FK_CashBox")) >= 0;
            login->UpdateCashDeskId(
                boxes.FieldByName(crossTable ? QStringLiteral("FK_CashBox") : QStringLiteral("PK_CashBox")).toInt());
        }
        break;
    case TRules::cdsSystem:
        login->UpdateCashDeskId(TCashBoxFX::GetSystemId());
        break;
    case TRules::cdsKeep:
        break;
    }
    const std::optional<THotelRow> row = THotelSMX::Hotel(login->HotelNumber());
    TCashBoxMX::Shared().IsReadyFCU(hotel, login->CashBox(), row ? row->CompanyNumber : QString());
}

// ---------------------------------------------------------------- cash drawer

void TMainForm::sbOpenTrayClick(QObject* ASender)
{
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn()) {
        login->Logout(false, true);
        if (!login->SignedIn())
            return;
    }
    // The cash desk window's box becomes the login's; the opening is counted
    // and committed before the drawer is kicked.
    const auto* desk = qobject_cast<TFormUserCashDesk*>(ASender);
    OpenTrayForLogin(desk ? desk->GetChoosenCashDeskId() : 0);
}

} // namespace vendrix
