#pragma once
// The till's main window: the base main window with the till's menus, the calendar
// panel, the status bar and the clock; what happens at each login, logout and user
// change; the sign-in dialog; the project-coloured strip under the menu; requests
// of the suite's other modules; the titles; and the orderly shut-down.

#include "controls/ui/QXTaskBar.h"
#include "core/ModuleRecords.h"
#include "session/output/OutputKinds.h"
#include "shell/FormMain.h"
#include "types/FolioType.h"
#include "types/ResultCodeFolio.h"

#include <QDateTime>
#include <QKeySequence>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>

class QAction;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QMimeData;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolButton;

namespace vendrix {

class TBigWareWindow;
class TPostProductForm;
class TCalendarPanel;
class TFolioCommonForm;
class TFrameCalendardInfo;
class THolidayCalendar;
class TPaymentData;
class TColorSpeedButton;
class TExtQuery;
class TDataSpeedButtonPanel;
class TDbState;
class TDeleteTransactionNoteForm;
class TFormUserCashDesk;
class TFolioCX;
class TFolioMX;
class TFolioXX;
class TInvoiceViewForm;
class TReceiptWCX;
class TKitchenPrinting;
class TRowSetModel;
class TTransactionMX;
class TTable;
class TTablesForm;
class TformMultiPurposeVendrix;
class TIdleAwareModuleObserver;
struct TDeleteNote;
class TLoginSMX;
class TLoginStatusBarSource;
class TMainStatusBar;
class TTopBarButton;
class TVendrixGuiModule;

class TMainForm : public TFormMain, public IOrvantaThemedModule {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* AOwner = nullptr);
    ~TMainForm() override;

    // ------------------------------------------------------------ settings
    // hsBookkeepingReport, hsNotChargedEnabled and the process-wide
    // hsFiscalPrinterNorway flag (customer 0).
    void GetHotelSetupSettings();
    int BookkeepingReportType() const { return FBookkeepingReportType; }
    static bool FiscalPrinterNorway();
    // Not Charged opens the view of lines not posted: switched on by
    // hsNotChargedEnabled, and only where the view's library is installed.
    static bool NotPostedViewAvailable();

    // ------------------------------------------------------------ notifications
    void NotifyHandler(void* ASender, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop) override;
    // Whether card reads and project changes were subscribed at construction.
    bool CardReadsSubscribed() const { return FCardReadsSubscribed; }
    bool ProjectChangesSubscribed() const { return FProjectChangesSubscribed; }

    // ------------------------------------------------------------ login
    // The login dialog as the sign-in of the login singleton, always with Cancel: a
    // cancelled switch keeps the user, a cancel with nobody signed in asks whether
    // to end the program (No shows the dialog again). A dialog found showing is
    // closed first.
    void DoQuickLogin(TLoginSMX* ASender);
    // Logs out (with a user change) and asks for the next user.
    void ToolButtonChangeUserClick();
    // Before a child window posts on a folio of its own (its ChargeRequested()):
    // the user change when the department forces the operator to be chosen and the
    // login is not the master login.
    Q_SLOT void ChargeEvent();
    // Ends the program when every child window agrees.
    void LogOff1Click();
    // How many times the after-login steps ran, and the first login's steps.
    int AfterLoginCount() const { return FAfterLoginCount; }
    int FirstLoginCount() const { return FFirstLoginCount; }
    // How the sign-in dialog is shown (its modal result); the login dialog by default.
    static void SetSignInDialog(std::function<int(QWidget* AParent, bool AShowCancel)> ADialog);

    // ------------------------------------------------------------ project strip
    // A login exists, hsProjectSystemAdvancedEnabled, a user signed in and the
    // login's project above 0.
    bool ProjectTitleBarActive() const;
    // Colours the strip with the project colour AColor (-1: no project) and writes
    // the caption with the login's project name and number.
    void PaintProjectTitle(int AColor);
    QLabel* ProjectStrip() const { return FProjectStrip; }

    // ------------------------------------------------------------ other modules
    // The last request record another module sent; none when none waits. The
    // action update takes it (TakeCommunicationRecord).
    const TCommunicationRecord* CommunicationRecord() const { return FCommunicationRecord.get(); }
    std::unique_ptr<TCommunicationRecord> TakeCommunicationRecord();
    bool ReceiveModuleRecord(quint32 ADataId, const QByteArray& ARecord) override;

    // ------------------------------------------------------------ folio windows
    // (MainFormFolioClient.cpp) The one folio client controller, made with the
    // window (over its MDI area) and kept for its life. The window's keys that no
    // child took go to it, and an idle step reopens the table/room dialog and
    // opens a stored reservation's folio.
    TFolioCX& FolioCX() { return *FFolioCX; }
    void FolioClientIdleUpdate();

    // ------------------------------------------------------------ button bars and folio actions
    // (MainFormButtonBars.cpp, MainFormFolioActions.cpp) Which bar buttons a user
    // sees (ButtonBarRules.h), the right-hand bar, the layout after a resize, a user
    // change or new GUI options; and the actions on the active folio window: bill,
    // check-out (of a list window: the batch), the print type of the next bill, bill
    // cancel, marks, folio housekeeping. Each action has its object name; ActionBill
    // and ActionCheckout (the top bar's) share the handlers of aliBill and aliCheckout.
    void ApplyUserBars();
    void SetupButtonBar();
    void RefreshLayout(QObject* ASender);
    void FormResize();
    void ActionPanelResize();
    int BtnCountInActionBar() const { return FBtnCountInActionBar; }
    // What the layout refresh asks of the ware panels (reinitialised and the groups
    // reloaded; AUserChange: also their button height and font) and of the payment
    // panel (its buttons rebuilt); unset, nothing.
    std::function<void(bool AUserChange)> OnLayoutWarePanels;
    std::function<void()> OnLayoutPaymentPanel;

    // ------------------------------------------------------------ bar layout
    // (MainFormBarLayout.cpp) The folio action bar's resize handler, given once when
    // the folio environment first shows the bar: a new height is shared out again.
    // A right-hand group with no button to show (the reports, until their windows
    // exist) shows no header either.
    void InstallActionPanelResize();
    void ResizeActionPanelAgain();
    void HideEmptyButtonGroups();

    // ------------------------------------------------------------ big ware window at a user change
    // (MainFormBigWareUserChange.cpp) The new user's department decides the big ware
    // window's mode again, refills its top list, and shows its grid exactly when the
    // grid does not follow a user's choice (the top list, or a department that shows
    // the big ware list by default).
    void BigWareWindowUserChange();
    bool WareGridActive() const { return FWareGridActive; }

    // ------------------------------------------------------------ drop on the Sales button
    // (MainFormSalesDrop.cpp) Folio lines dragged onto ButtonSales (a folio window's
    // selected lines) open a new sales folio and move there.
    bool tbSalesDragOver(const QMimeData* AData);
    bool tbSalesDragDrop(const QMimeData* AData);
    void WireSalesDrop();
    // The Update of every folio action (the action list's idle pass runs it).
    void FolioActionsUpdate();
    // The active MDI child when it is a folio window with a controller; none else.
    TFolioCommonForm* ActiveFolioForm() const;
    // The controls that work on the window in front (Enter, Ware plan, Discount):
    // greyed the moment no window is there to take them, offered again when one
    // comes in front.
    void UpdateFrontWindowActions();
    bool CanMakeReceiptNow();
    bool CanCheckout(TResultCodeFolio& AResultCode, bool AForBtnUpdate);
    bool CreatePaymentBeforeReceipt(QObject* AFolioWindow);
    void ActionBillExecute(QAction* ASender);
    void ActionBillUpdate(QAction* AAction);
    void ActionCheckoutExecute(QAction* ASender);
    void ActionCheckoutUpdate(QAction* AAction);
    void aBillPrintUpdate();
    // The folio types whose bills print only on a correction (the receipts' rule);
    // a login's department sets it (the menu shows only with a set not empty), the
    // menu's items toggle it until the next login; nothing is stored.
    static TFolioTypeSet BillPrintCorrectionRuleSet();
    void SetBillPrintCorrectionRuleSet(TFolioTypeSet AValue);
    // The batch check-out's payment (the payment buttons' batch path); none outside one.
    TPaymentData* BatchPaymentData() const { return FPaymentData; }
    QAction* aliBill = nullptr;
    QAction* aliCheckout = nullptr;
    QAction* aliBillReprint = nullptr;
    QAction* aliBillCopy = nullptr;
    QAction* aliStatement = nullptr;
    QAction* aliBillPre = nullptr;
    QAction* aliBillCancel = nullptr;
    QMenu* miBillPrintCorrectionRule = nullptr;
    QAction* aliInvoiceSpecified = nullptr;
    QAction* aliEarlyPay = nullptr;
    QAction* aliMove2Room = nullptr;
    QAction* aliCreditCityTax = nullptr;
    QAction* aliFolioNew = nullptr;
    QAction* aliFolioSplit = nullptr;
    QAction* aliFolioTransMarkWares = nullptr;
    QAction* aliFolioTransMarkAll = nullptr;
    QAction* aliFolioZoom = nullptr;
    QAction* aliFolioOpenRes = nullptr;
    QAction* aliFolioNote = nullptr;
    QAction* aliFolioCustomer = nullptr;
    QAction* aliFolioDiscount = nullptr;
    QAction* aliFolioEnviromentFee = nullptr;
    QAction* aliFolioChargeService = nullptr;
    QAction* aliFolioChargeProduct = nullptr;
    QAction* aliFolioChargeHeat = nullptr;
    QAction* aliFolioChargePower = nullptr;
    QAction* aliFolioCancelCards = nullptr;
    QAction* aliFolioMultiply = nullptr;
    QAction* aliFolioAddImage = nullptr;
    QAction* aliFolioRealDelete = nullptr;
    QAction* aliTransactionDelete = nullptr;
    QAction* aliFolioOutputRuleReset = nullptr;
    QAction* aliFolioArrange = nullptr;
    QAction* aliFolioMinimizeAll = nullptr;

    // ------------------------------------------------------------ customer menu
    // (MainFormCustomer.cpp) The Customer button's popup: the customer search of
    // the active folio, and the customer card of the classic folio window's
    // customer. The folio refresh enables each item (UpdateCustomerMenu; both off
    // without a folio window), the Customer action follows them.
    QMenu* PopupMenuCustoemer = nullptr;
    QAction* MenuItemSearchforcustomer = nullptr;
    QAction* MenuItemEditCustomer = nullptr;
    void MenuItemSearchforcustomerClick();
    void MenuItemEditCustomerClick();
    void UpdateCustomerMenu(TFolioXX* AFolioXX);

private:
    void BuildCustomerMenu();
    void BuildFolioActions();
    void BuildActionPanelButtons();
    void SetRightBarHeights();
    void SetPrintType(QAction* ASender, TBillPrintType AType);
    void MarkExecute(QAction* ASender, bool AWares);
    void BatchCheckout();
    // A bill run that stops leaves no pending bill behind for the idle pass.
    void StopBillRun(TFolioCommonForm* AWindow);
    void EnableSalePanels(bool AEnabled);
    int FBtnCountInActionBar = 0;
    QRect FPreviousBounds;
    // The payment of the batch check-out that runs (the payment buttons' batch path
    // points it at theirs); FOwnedBatchPayment is the one the bill bar's batch made.
    TPaymentData* FPaymentData = nullptr;
    TPaymentData* FOwnedBatchPayment = nullptr;

public:
    // ------------------------------------------------------------ payments
    // (MainFormPayments.cpp) The payment buttons of the login department in
    // PanelPContainer, the currencies in a second view; a button pays the active
    // folio window, or checks the selection of the open-invoice list out in one
    // batch. The steps around a payment, the deletion note, the retry question,
    // the cash desk choice and the cash drawer. The rules are
    // TSaleScreenPaymentRules'.
    void LoadPaymentList();
    void BuildPaymentButtons();
    void PaymentClick(TColorSpeedButton* ASender);
    void PanelcurrenciesClick();
    bool ShowCurrencies() const { return FShowCurrencies; }
    // Set by a currency payment; the action update switches back to the payments.
    bool SwitchPaymentPanels() const { return FSwitchPaymentPanels; }
    void SetSwitchPaymentPanels(bool AValue) { FSwitchPaymentPanels = AValue; }
    // Clears the folio window's payment entry and posts the ware; false for a
    // window that is no folio window.
    bool PostFolioPayment(QObject* AFolioWindow, int AWareNumber, bool ANumberPadOn);
    bool IsNumberPadPayment(QObject* AFolioWindow);
    // The payment's steps in the main window, given to every folio controller as
    // the folio client wires it (WirePaymentSteps): the column closed while it
    // runs, the bill and check-out after it, the card charge.
    void WirePaymentSteps(TFolioXX& AController);
    void DoBeforePayment(TFolioMX* ASender);
    void DoAfterChargePayment(TFolioXX* ASender);
    // The status bar's word while a payment is posted, and its end.
    static QString PaymentWaitText();
    void EndPaymentWait();
    void DoChargeCard(TFolioXX* ASender);
    // The charge manager's error event: whether the timed-out payment is posted again.
    void DoPostPaymentRetryByUser(TTransactionMX* ASender);
    // The deletion-note handler of the charge managers: the dialog, or with
    // AUseExistingReason the last note of this user again.
    bool ShowDeleteTranNoteForm(TDbState* AState, int ATransactionNumber, TDeleteNote& ANote, bool AUseExistingReason,
                                bool& AShownDeleteNoteForm, const QString& AGTNoList);
    // The reused note belongs to one user: forgotten at logout and user change.
    void ForgetDeleteNote();
    void btnExchangeClick();
    // The choice of the login's cash box (and its petty cash) in a hotel with a
    // fiscal control unit; behind the status bar's ChooseCashDesk.
    void HandleCashDesk(bool AAskPettyCash);
    // Whether the desktop shows the window (mapped and exposed), so that a dialog
    // it owns is drawn.
    bool OnScreen() const;
    // Opens the cash drawer without a sale (ActionOpenTray, the cash desk
    // window's drawer button) through the cash box area's OpenTrayForLogin, after
    // asking a signed-out user to log in.
    void sbOpenTrayClick(QObject* ASender);
    // The receipt writer of this login (made at the login, gone at the logout);
    // the folio windows' bills, prints and batches go out through it, and it is
    // the fiscal send, recovery and bill export the login registered.
    TReceiptWCX* ReceiptWriter() const { return FReceiptWCX.get(); }
    // How the dialogs are shown (their modal result); ShowModal by default.
    static void SetDeleteNoteDialog(std::function<int(TDeleteTransactionNoteForm& AForm)> AShow);
    static void SetCashDeskDialog(std::function<int(TFormUserCashDesk& AForm)> AShow);
    TDataSpeedButtonPanel* dsbPanelPaymentList = nullptr;

    // ------------------------------------------------------------ sale screen
    // (MainFormLayout.cpp, MainFormWares.cpp, MainFormEnvironment.cpp) The panels
    // around the document area: on the left the calendar and the columns of ware
    // groups and wares (with the ware plan under the wares); on the right the
    // folio action bar, the payment column and the right-hand button bar; and the
    // top bar's till buttons. Every panel and action has its object name.
    QWidget* PanelLeft = nullptr;
    QWidget* PanelWGContainer = nullptr;
    TDataSpeedButtonPanel* DSBPanelWareGroups = nullptr;
    QWidget* PanelWContainer = nullptr;
    TDataSpeedButtonPanel* DSBPanelWares = nullptr;
    QPushButton* PanelWarePlan = nullptr;
    // The payment column; its buttons come from the payment code.
    QWidget* PanelPContainerMain = nullptr;
    QWidget* PanelPContainer = nullptr;
    // The folio action bar with its groups of folio, transaction and receipt buttons.
    QWidget* ActionPanel = nullptr;
    QWidget* ActionPanelFolio = nullptr;
    QWidget* ActionPanelTransaction = nullptr;
    QWidget* ActionPanelReceipt = nullptr;
    // The right-hand button bar with its groups of report, other and system buttons.
    QWidget* pnlButtonBar = nullptr;
    QWidget* pnlReportOwner = nullptr;
    QWidget* pnlOtherOwner = nullptr;
    QWidget* pnlSystemOwner = nullptr;
    // The top bar's actions (category "Main"), left to right; Bill and Checkout are
    // executed by the folio actions, Exchange and Open Tray by the payment code.
    QAction* ActionSales = nullptr;
    QAction* ActionInvoices = nullptr;
    QAction* ActionInvoice = nullptr;
    QAction* ActionRooms = nullptr;
    QAction* ActionReservation = nullptr;
    QAction* ActionTables = nullptr;
    QAction* ActionTableRoom = nullptr;
    QAction* ActionBill = nullptr;
    QAction* ActionCheckout = nullptr;
    QAction* ActionKitchen = nullptr;
    QAction* ActionExchange = nullptr;
    QAction* ActionPreCharge = nullptr;
    QAction* ActionTodo = nullptr;
    QAction* ActionChangeUser = nullptr;
    // The top bar button of an action; none for an action without one.
    TTopBarButton* TopBarButton(const QAction* AAction) const;
    // A new sales folio (ftSales, guest -1, every other number 0).
    void tbSalesClick();
    // The folio action bar's "Folio" caption: a new sale, as ActionSales.
    void dxBarStaticFolioClick();
    // The invoice search of the shared invoice controller.
    void tbInvoiceClick();
    void tbResClick();
    // (MainFormTables.cpp) The tables overview: brought forward when open, else
    // made by the folio client with the calendar and the program's table model,
    // maximised and loaded.
    void tbTablesClick();
    // The open tables overview; none when there is none.
    TTablesForm* TablesForm() const;
    // Reloads the open tables overview (the refresh action and the calendar).
    void ReloadTablesForm();
    // The table/room entry: a table's or a room's folio by its number.
    void tbTableRoomClick();
    // The invoice plan, brought forward when open.
    void tbInvoicesClick();
    // (MainFormRooms.cpp) "Rooms": the guests departing on the calendar's day or
    // period, brought forward when open; a row opens its room folio.
    void tbRoomsClick();
    // The open rooms list; none when there is none.
    TformMultiPurposeVendrix* RoomsForm() const;
    // The room folio of the rooms list's selected guest.
    void OpenFolioFromRooms();
    // (MainFormPreCharge.cpp) "PreCharge" on the active room folio: the stay
    // charged ahead through the pre-charge dialog in the folio's unit of work, the
    // follow-up written, the unit committed and the folio reloaded; a cancelled or
    // failed pre-charge rolls the unit back.
    void tbPreChargeClick();
    // (MainFormKitchen.cpp) "Kitchen" on the active folio window: the lines marked
    // on its screen and its unsent ones go to the kitchen (the kitchen window
    // first, or at once without one).
    void tbKitchenClick();
    // The folio window's kitchen manager with the receipt controller's kitchen
    // start as its OnKitchenBegin; null when the folio sends to no kitchen.
    TKitchenPrinting* WireKitchen(TFolioXX* AFolioXX);

    // The ware search that posts (the ware plan and F12); the folio client's by
    // default.
    std::function<void(QObject* ASender)> OnFindMakePost;
    // (MainFormWares.cpp) The ware groups of the login department, selecting the
    // default one.
    void GetWaregroups();
    // The ware groups again when the department or the user changed since they
    // were last built, then AWareGroup selected (0: the default group).
    void LoadWareGroups(int AWareGroup);
    void WareGroupClick(TColorSpeedButton* ASender);
    // Posts the ware of the button (its tag) to the active folio window; opens a
    // sales folio first when hsAutoOpenSalesFolioOnWareClick asks for it.
    void WareClick(TColorSpeedButton* ASender);
    void PanelWareListClick();
    // F12 runs the ware search while the ware plan is shown; True when taken.
    bool FormShortCut(int AKey);
    int CurrentWareGroupNumber() const;
    int CurrentWareNumber() const;
    // Stores AWareGroup as the user's last ware group (nothing for 0 or no user).
    static void SaveLastWareGroupUsed(int AWareGroup, int AUserId);
    int PostWareId() const { return FPostWareId; }
    // The columns' widths after a login, from the department's bar width choices.
    void ApplyWarePanelWidths();
    // (MainFormEnvironment.cpp) The left panel's columns for the environment and
    // the big ware window.
    void LayoutLeftPanels();
    // The folio environment: the calendar hidden, the ware columns, the payment
    // column as the terminal says and the action bar shown.
    void FolioEnvironment();
    void SetEnviroment(TChosenChildFormType AValue) override;
    // The month calendar at double width (its toggle): every child window hidden
    // while the left panel grows or shrinks, the active one maximised into the
    // space left when it no longer fits.
    void DoubleToggled(bool ADouble);
    // The active child window when it is a folio window; none otherwise.
    QObject* ActiveFolioWindow();
    // The sign-in dialog's steps around a ware click under way: the remembered
    // group and ware, and whether the click was dropped.
    void AfterSignIn(int AWareGroup, int AWare, int ADepartment);
    // The active folio window's pending action (a bill, a check-out), run by the
    // action update; a folio whose action is to close is closed.
    void ActionListUpdate();

    // ------------------------------------------------------------ task bar
    // (MainFormTaskBar.cpp) The strip of open child windows under the document
    // area; at its right pnlButtons holds the images that close or minimise every
    // child window.
    QWidget* PanelTaskBar = nullptr;
    TQXTaskBar* TaskBar = nullptr;
    QWidget* pnlButtons = nullptr;
    QToolButton* imgCloseAll = nullptr;
    QToolButton* imgMinimizeAll = nullptr;
    // A click on a task: the big ware window, the payment column and the folio
    // action bar go out of the way.
    void TaskBarChanging();
    // The month calendar follows the period of the active child window.
    void TaskBarAfterUpdate(TTaskBarState AState, QMdiSubWindow* ATask);
    // A window a folio opens (its receipt) shows on the bar with the folio
    // window's caption and icon.
    void TaskBarUseOwner();

private:
    // Makes the panels and the top bar's buttons (at construction).
    void BuildSaleScreen();
    void BuildTaskBar();
    void BuildTopBarActions();
    // The folio client's three events, its ware search and the window's keys.
    void ConnectSaleScreen();
    // The after-login steps of the sale screen.
    void SaleScreenAfterLogin(bool AFirst);
    void LoadWares();
    void LoadButtons(TDataSpeedButtonPanel* APanel, TExtQuery& ARows, const QString& ACaption, const QString& ATag,
                     const QString& AColor, bool AWithPrice);
    // A button of APanel by tag: AMode 0 makes it active, 1 clicks it, 2 clicks it
    // unless it is active (then makes it active unless AFlag).
    static bool SelectButton(TDataSpeedButtonPanel* APanel, int ATag, int AMode, bool AFlag);
    void SelectWareGroup(int AWareGroup, bool ASameDepartment);
    void ToggleWareGrid(bool AShow);
    bool WareGridShown();
    void PlaceBigWareWindow();
    // The keys of the sale screen's buttons: arrows, Enter and Space, and Tab
    // from the top bar through the columns, the folio window and the payments to
    // the action bar.
    bool SaleScreenKey(QObject* AWatched, QKeyEvent* AEvent);
    QList<QWidget*> TabStops() const;
    // After a dialog or message box of the till's (or of no window) closed and
    // left no window active: the till takes the keyboard back, on the widget that
    // had it last while that is still shown.
    void RegainKeyboard();
    // A dialog or document window opened from the folio window AFolio has left
    // the front: the folio window, while it is open, is the active one again and
    // has the keyboard (its own last focus, else its lines).
    void HandBackToFolio(QObject* AFolio);
    // After a login the cashier's first key starts the sale: the active folio
    // window has the keyboard, else Sales (else the first ware group), never the
    // top bar's Exit that the window's focus chain starts with.
    void GiveKeyboardToTheSale();
    // The folio window a code scanned outside any folio window goes to: a new
    // sale when the settings open one on a ware, else none, and the cashier is
    // told.
    QObject* FolioForScan();
    QList<TTopBarButton*> FTopBarButtons;
    int FPostWareId = 0;
    int FWareGroupsDepartment = 0;
    int FWareGroupsUser = 0;
    bool FWareGroupsBuilt = false;
    bool FWareGridActive = false;
    QPointer<TBigWareWindow> FBigWareWindow;
    // "Charge Product": the window is made once and kept with the kind charged
    // last (MainFormFolioActions.cpp).
    void ChargeProduct();
    QPointer<TPostProductForm> FPostProductForm;
    int FLastChargedProductKind = 1; // ptDayProduct

public:
    // ------------------------------------------------------------ sale keys
    // (MainFormKeys.cpp) The function keys of a sale from the keyboard alone:
    // F8 Sales, F9 Bill, F10 Checkout, beside the programs' F2 to F7 and the ware
    // plan's F12 (the README's key table). A key acts while its top bar button is
    // shown.
    static QKeySequence SaleKey(const QString& AActionName);

private:
    void BuildSaleKeys();

public:
    // ------------------------------------------------------------ others
    void AfterLanguageChangeUpdate() override;
    QDateTime GetDate() override;
    void ApplyModuleTheme(const TOrvantaModuleTheme& ATheme) override;
    // Asks every child window to close (last first); False when one refuses.
    bool CloseQuery();

    // ------------------------------------------------------------ status bar
    // The status bar's contents again.
    virtual void RefreshStatusBar();
    // The status bar with its clock, to-do and blink timers and the idle hooks.
    TMainStatusBar* StatusBar() const { return FStatusBar; }

    // ------------------------------------------------------------ action update, system actions, economy check
    // (MainFormActionUpdate.cpp, MainFormSystemActions.cpp, MainFormEconomy.cpp)
    // The idle pass runs the central cycle, then the close update; every control
    // write in it is guarded by a comparison with the current value, so a pass
    // without changes writes nothing. Widgets and actions of the sale screen are
    // found by their object names; a missing one is skipped.
    void aliMainFormUpdate();
    void aliCloseChildUpdate();
    // One idle pass: the central cycle, the close update and the system actions.
    void ActionUpdateIdlePass();
    void aliCloseChildExecute();
    void aliCalendarExecute();
    // The calendar's information frame: the date and its holiday (none for a
    // plain Sunday).
    void UpdateCalendarInfo(THolidayCalendar* ACalendar);
    TFrameCalendardInfo* FrameCalendardInfo = nullptr;
    void UpdateFolioActions(TFolioXX* AFolioXX);
    void UpdatePaymentButtons(TFolioXX* AFolioXX);
    void EnableWarePanels(bool AValue);
    // Once per window, in the first cycle with a user signed in; then, in every
    // cycle, the cash drawer's connection.
    void FirstUpdateAfterLogin();
    bool FirstUpdateDone() const { return FFirstUpdateDone; }
    // Reopens the signed-in user's folios left open when the program last ended.
    void RecoverFolios();
    // Takes up the request record of another module.
    void DoHandleCom();
    bool IsAutoSignOffDue() const;
    void MaximizeOnce(QWidget* AChild);
    QWidget* FormMaximizedOnce() const { return FFormMaximizeOnce; }
    // The active child window (none without one).
    QWidget* ActiveChild() const;
    // The folio output of a folio window on the device, with the print type the
    // receipt bar chose for its next receipt.
    void PrintFolio(TFolioXX* AFolioXX, TOutputDevice ADevice);
    // A folio controller's bill write: the receipt writer of the login at the
    // time of the bill, with the login's cash box and terminal of that moment.
    std::function<void(TFolioXX*, bool&)> ReceiptWriteHandler();
    // A login makes its receipt writer and its registrations; a logout lets
    // them go.
    void StartReceiptWriter();
    void EndReceiptWriter();
    // The selected folios of an invoice list printed as pre-bills (Preview) or
    // statements (Print) with the device forced to the printer, or checked out
    // and mailed (E-mail); the device is back to pdNone afterwards, also when
    // the batch fails.
    void InvoiceListBatch(TInvoiceViewForm* AList, TBillPrintType APrintType, TOutputDevice ADevice);
    // The economy-in-balance check on pnlBalanceEconomy (Service menu, master login).
    void aliServiceEconomyInBalanceExecute();
    void btnPostDepositDiffClick();
    void btnOkClick();
    QAction* aliMainForm = nullptr;
    QAction* aliCloseChild = nullptr;
    QAction* aliCalendar = nullptr;
    QAction* aliRefresh = nullptr;
    QAction* aliPreview = nullptr;
    QAction* aliPrint = nullptr;
    QAction* aliMail = nullptr;
    QAction* aliExcel = nullptr;
    QAction* aliFile = nullptr;
    QAction* aliEnter = nullptr;
    QAction* aliKeyboard = nullptr;
    QAction* aliProject = nullptr;
    QAction* aliCashbox = nullptr;
    QAction* aliToplist = nullptr;
    // The cash box X/Z report window (its button in the report group).
    QAction* aliFiscalPrinter = nullptr;
    // The electronic journal (Reports menu; enabled in the Norwegian mode).
    QAction* aliJournalReport = nullptr;
    QAction* aliSettlement = nullptr;
    QAction* aliTurnover = nullptr;
    QAction* aliTransactions = nullptr;
    // The turnover grids (Reports menu); the time interval one is enabled only
    // when the hotel has time intervals.
    QAction* aliTurnoverPerHour = nullptr;
    QAction* aliTurnoverPerTimeInterval = nullptr;
    QAction* aliTurnoverPerDay = nullptr;
    QAction* aliTurnoverPerMonth = nullptr;
    QAction* aliBillBatch = nullptr;
    QAction* aliBillReport = nullptr;
    QAction* aliTeller = nullptr;
    QAction* aliGiftCertificate = nullptr;
    // The bonus points report (report bar, with the bonus system).
    QAction* aliBonusPoints = nullptr;
    // The debtor report (report bar), the owner balance and the in-house debtors
    // (Reports menu) and the folios whose debtor and in-house amounts differ
    // (Service menu).
    QAction* aliInHouseSaldo = nullptr;
    QAction* aliOwnerBalance = nullptr;
    QAction* aliReportAutomation = nullptr;
    QAction* aliInhouseDebtors = nullptr;
    // The outside system's list of transactions that did not reach it (offered
    // with a not-posted viewer set up on the workstation).
    QAction* aliNotPosted = nullptr;
    QAction* aliServiceListFoliosWithDiff = nullptr;
    QAction* aliServiceEconomyInBalance = nullptr;
    // The card terminal's tools, shown by the first update after login only with a
    // terminal-based card system (the receipt browser when its program is there).
    QAction* aliFlushTerminal = nullptr;
    QAction* aliSelectTerminal = nullptr;
    QAction* aliProgramCCI2Output = nullptr;
    QAction* aliProgramCCIReceiptBrowser = nullptr;
    // The Service menu's "Flush All CC Terminals" (every terminal of the card system).
    QAction* miServiceFlushAllCCTerminals = nullptr;
    // Adds the flush entry to the Service menu (once).
    void MenuAddServiceCCI();
    // The deposit log file (opened through the desktop when exactly one is chosen)
    // and the card receipt test print of a chosen receipt file.
    QAction* aliActionOpenLogfile = nullptr;
    QAction* aliPrintReceipt = nullptr;
    // The automatic deposit import from a bank's payment file (Action menu).
    QAction* aliActionAutoDeposit = nullptr;
    // How files are chosen (the open dialog by default) and opened (the desktop).
    using TFileChooser = std::function<QStringList(QWidget* AParent, const QString& ATitle, const QString& AFolder,
                                                   const QString& AFilter)>;
    static void SetFileChooser(TFileChooser AChooser);
    static void SetFileOpener(std::function<void(const QString& AFileName)> AOpener);
    QWidget* pnlBalanceEconomy = nullptr;
    // The idle pass's timer.
    QTimer* ActionUpdateTimer = nullptr;

    QMenuBar* MainMenu;
    QMenu* miFile;
    QAction* aliFileUserSwitch;
    QAction* aliFileLogout;
    // The language choice (the language form, stored as the user's preferred one).
    QAction* aliFileLanguage;
    QAction* aliFileExit;
    QMenu* miProgram;
    QAction* ActionOpenTray;
    QAction* aliActionCashDesk;
    QAction* aliActionNotCharged;
    QAction* aliAccountsReceivable;
    // Shown only to the user that hsRealDeleteTransactionUserID names; it acts in
    // folio windows only.
    QAction* miFolioRealDelete;
    // A registered window by its class name (TFormRegistry): a dialog opens modeless
    // over the window, any other form as a child window; a class already open is
    // brought forward. Null when no such window is registered.
    QWidget* OpenForm(const QString& AClassName);
    // Brings ASub in front as it was left: a window the sale set aside is shown
    // again, a minimised one restored.
    void BringForward(QMdiSubWindow* ASub);
    // A window of the menus: as OpenForm, but the tables overview and the to-do list
    // through the main window's own openers.
    QWidget* OpenMenuForm(const QString& AClassName);
    // A window made by the caller shown as OpenForm shows the windows it makes.
    QWidget* ShowChildForm(QWidget* AForm, const QString& AClassName);
    // The calendar note of ADay, one window per day.
    QWidget* OpenCalendarNote(const QDate& ADay);
    // The one to-do list (with hsIncludeFollowUp), maximised, on the calendar's date.
    QWidget* OpenTodoList();
    TCalendarPanel* pnlCalendar;
    QStatusBar* stbVendrix;
    QTimer* SysClock;
    QTimer* FollowupCountTimer;

protected:
    void showEvent(QShowEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    // Shows the message that not every child window could close.
    virtual void ShowCannotClose();

private:
    void AfterLogin();
    void ApplyHolidaySettings();
    // The application's title "Vendrix" and the window's caption.
    void ApplyTitles();
    void BuildMenus();
    // The menu entries of the form registry, each in the menu its entry names
    // (made after the Action menu when the window has none by that text).
    void BuildRegisteredMenus(QMenu* AActionMenu);
    // Enables each registered entry by the signed-in user's right to it.
    void UpdateRegisteredMenus();
    void FormClose(bool AProcessEvents = true);
    // Action update, system actions and economy check.
    void BuildActionUpdate();
    void BuildSystemActions();
    void BuildEconomyCheck();
    void BuildCardTools();
    // The shared output-rule client manager's choice of rule and its problems
    // (a missing template or printer) are put to the user by the folio client.
    void ConnectOutputRuleProblems();
    void BuildFileActions();
    void InstallWindowHooks();
    void RemoveWindowHooks();
    void ShowCardTools();
    // The card system's state in the status bar (a problem blinks) and the card
    // actions enabled while the system is active.
    void DoCreditCardStateChanged();
    void SystemActionsUpdate();
    // Asks for a sign-in when nobody is signed in; True with a user and an
    // active child window.
    bool SystemActionAllowed();
    // The action for the active child with pnlSystem disabled and the wait
    // cursor; both back afterwards, also on failure.
    void RunSystemAction(const std::function<void(QWidget* AChild)>& AAction);
    bool FFirstUpdateDone = false;
    QPointer<QWidget> FFormMaximizeOnce;

    TVendrixGuiModule* GuiModule() const;
    int FBookkeepingReportType = 0;
    bool FCardReadsSubscribed = false;
    bool FProjectChangesSubscribed = false;
    bool FFirstShowDone = false;
    // A cash desk choice asked before the window was on screen, and whether it
    // asks for the petty cash.
    bool FCashDeskWaiting = false;
    bool FCashDeskAskPending = false;
    bool FClosed = false;
    int FAfterLoginCount = 0;
    // The status text of the library call in progress.
    QString FLibraryCallText;
    int FFirstLoginCount = 0;
    QLabel* FProjectStrip = nullptr;
    std::unique_ptr<TLoginStatusBarSource> FStatusBarSource;
    TMainStatusBar* FStatusBar = nullptr;
    std::unique_ptr<TCommunicationRecord> FCommunicationRecord;
    QList<QAction*> FRegisteredActions;
    // (MainFormPayments.cpp) The first login's step: the deletion-note handlers,
    // the receipt writer and every folio's payment steps.
    void ConnectPayments();
    std::unique_ptr<TLoginStatusBarSource> MakeStatusBarSource();
    bool FShowCurrencies = false;
    bool FSwitchPaymentPanels = false;
    int FPaymentListDepartment = 0;
    QString FPaymentFilterText;
    TRowSetModel* FPaymentModel = nullptr;
    int tmpFK_CancellationCodeNumber = 0;
    QString tmpNote;
    std::unique_ptr<TReceiptWCX> FReceiptWCX;
    // ---- The check-out after a payment's bill (MainFormPayments.cpp)
    // A payment that calls for its bill and the check-out asks the bill first; the
    // check-out follows at the idle pass once that bill is done.
    QPointer<QObject> FCheckoutAfterBill;
    void RunCheckoutAfterBill();
    // Made when the members are, after the base window made the MDI area.
    std::shared_ptr<TFolioCX> MakeFolioClient();
    // Hands the window's keys to the folio client's barcode buffer; after the sale
    // screen's keys are connected.
    void ListenForScanner();
    // With a barcode reader the folio window's control takes the keys again after
    // a posting (also after an entry pad closed), so that the next scan reaches it.
    static void GiveScannerTheFolio(QObject* AFolioWindow);
    std::shared_ptr<TFolioCX> FFolioCX = MakeFolioClient();
    // The program's one table model, lent to the tables overview.
    std::shared_ptr<TTable> FTable;
    // Starts and stops the tables overview's refresh as the module goes active and idle.
    std::shared_ptr<TIdleAwareModuleObserver> FTablesIdleObserver;
};

} // namespace vendrix
