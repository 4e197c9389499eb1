#pragma once
// What the folio client controller asks of the main window's child windows. The
// controller holds no widget: it sees every child window as an opaque object and
// the folio screens answer for them over the main window's MDI area; tests answer
// with a fake. Every call has a "nothing there" default, so a host fills only what
// its windows have.

#include "core/Currency.h"
#include "folio/client/TableRoomSearch.h"
#include "types/PaymentType.h"
#include "wares/WareRecord.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QObject;

namespace vendrix {

class TFolioCX;
class TFolioNotes;
class TFolioXX;
class TOutputRuleXX;
class TSelectedProperties;
struct TWareEntryPad;

// What a new customer typed into the customer search is made from (its values go
// to the customer maker unchanged).
struct TNewCustomerRequest {
    int NewCustomer = 0;
    QString CompanyName, ContactPerson, AgencyName, AgentName, GuestFirstName, GuestLastName, PhoneNumber, SENo, IATANo,
        EANNo, MemberCardNumber, Email;
    int AutomaticLinkNumber = 0;
    QObject* ParentForm = nullptr;
    int CustomerNumberSelected = 0;
    int ModalResult = 0;
};

// A payment on the till's entry pad: how the pad is set up (by the client
// controller) and what the user entered (by the pad).
struct TPaymentPad {
    // Set-up. A transfer or charge-card ware is entered as a transfer (a target
    // guest, room or folio), anything else as a payment.
    bool Transfer = false;
    TWareRecord Ware;
    int FolioNumber = 0;
    // The external PMS takes the transfer: its reservation search field is shown.
    bool ShowSearch = false;
    // False: no window, the pad takes the values below as entered.
    bool Show = true;
    TCurrency MinAmount = TCurrency::FromInt(-1000000);
    TCurrency MaxAmount = TCurrency::FromInt(1000000);
    // What the folio owes when cash pays it: what is typed above it shows the
    // change on the pad as it is typed. Zero for any other payment.
    TCurrency Due;
    // A payment in foreign money: the currency's code and rate (the price of 100
    // units), and the pad shows the amount in that currency as it is typed.
    // Empty for any other payment.
    QString CurrencyCode;
    TCurrency Rate;
    QObject* SenderForm = nullptr;
    // Preset by the controller, then the user's.
    TCurrency Amount;
    int Pieces = 1;
    QString WareText;
    QString RoomText;
    // The user's answer.
    bool Escaped = true;
    TPaymentType PaymentType = ptNotDefined;
    QString SearchText;
    int TransferToReferenceNumber = 0;
    int TransferToGuestNumber = 0;
    int TransferToFolioNumber = 0;
    int TransferToRoomNumber = 0;
    QString TransferToGuestName;
    bool RoomOwnerDown = false;
    bool CardSwiped = false;
};

// The two folio windows: the classic one (TMDIfolio) and the grid one of sales and
// table folios (TFolioSaleTableForm).
enum TFolioWindowKind { fwkClassic, fwkGrid };

class IFolioClientHost {
public:
    // What a child window is to the arrangement.
    enum TChildKind {
        ckOther,        // any other window: hidden while folio windows are tiled
        ckFolio,        // a folio window (TFolioCommonForm)
        ckBillApproval, // a bill approval window (TBillAprovalForm)
        ckKitchen,      // a kitchen window (TKitchenForm): tiled with folios on a compact screen
        ckGuiOptions    // the till options window (TFormGuiOptionsVendrix)
    };
    enum TChildState { csNormal, csMinimized, csMaximized };

    virtual ~IFolioClientHost() = default;

    // ---- The main window -------------------------------------------------------
    virtual QObject* MainWindow() { return nullptr; }
    // The size of the desktop the main window is on.
    virtual QSize DesktopSize() { return {}; }
    // The terminal is a tablet or the main window is narrower than 1280 pixels.
    virtual bool CompactScreen() { return false; }
    virtual QString Caption() { return {}; }
    virtual void SetCaption(const QString&) {}
    // The program is ending (no folio window opens or rearranges any more).
    virtual bool Terminating() { return false; }
    virtual QPoint MousePosition() { return {}; }
    // The wait cursor and the locked drawing of the MDI area nest: every true is
    // matched by one false.
    virtual void SetWaitCursor(bool) {}
    virtual void LockDrawing(bool) {}

    // ---- Child windows ---------------------------------------------------------
    // The MDI children in creation order.
    virtual QList<QObject*> MdiChildren() { return {}; }
    virtual QObject* ActiveMdiChild() { return nullptr; }
    virtual TChildKind KindOf(QObject*) { return ckOther; }
    // The controller bound to a folio window; none for other windows.
    virtual TFolioXX* FolioXXOf(QObject*) { return nullptr; }
    // The folio window a child belongs to (its owner); none.
    virtual QObject* FolioOwnerOf(QObject*) { return nullptr; }
    virtual TChildState StateOf(QObject*) { return csNormal; }
    virtual void SetShown(QObject*, bool) {}
    virtual void SetNormal(QObject*) {}
    virtual bool CanFocus(QObject*) { return false; }
    // Activates the window and shows it above the others.
    virtual void BringToFront(QObject*) {}
    // Puts the window on top of the Z order without moving, sizing or activating it.
    virtual void Raise(QObject*) {}
    // A kitchen window takes its folio window's place and is centred over it.
    virtual void PlaceOver(QObject*, QObject*) {}
    virtual bool TilesVertically() { return false; }
    virtual void SetTileVertically(bool) {}
    // Tiles the MDI children in the tile mode.
    virtual void Tile() {}

    // ---- Folio windows -----------------------------------------------------------
    // Makes a folio window of the kind in the main window and binds the controller to
    // it (the window then owns it; AController is left empty). None when no window
    // could be made: the controller stays in AController. The window wires its own
    // events to AClient's handlers.
    virtual QObject* MakeFolioWindow(TFolioWindowKind, std::unique_ptr<TFolioXX>&, TFolioCX&) { return nullptr; }
    // The window fits its lines to the main window (DoZoomLines).
    virtual void ZoomLines(QObject*) {}
    virtual void UpdateFolioState(QObject*) {}
    // The other end's folio of the classic window's current line (its transaction
    // cross table); 0 when none.
    virtual int LinkedFolioOf(QObject*) { return 0; }

    // ---- Bill cancel ---------------------------------------------------------------
    // The bill selected in the folio window: its invoice key and bill date; false
    // when none is selected.
    virtual bool SelectedBill(QObject* /*AFolioWindow*/, int& /*APkInvoice*/, QDate& /*ABillDate*/) { return false; }

    // ---- Dialogs -----------------------------------------------------------------
    // The sales note dialog over the window; the user may edit the notes.
    virtual void ShowSalesNote(TFolioNotes&, QObject*) {}
    // The change-project dialog at the mouse; the chosen project code key, 0 when none.
    virtual int ChooseProject(bool /*AEnableFolioOnly*/, QPoint /*ATopLeft*/) { return 0; }
    // The till options window as a maximised MDI child owned by the folio window, on
    // its transaction grid.
    virtual void ShowGuiOptions(QObject*) {}
    // Loads the signed-in user's till screen settings.
    virtual void LoadGuiSettings() {}

    // ---- Ticket cards -------------------------------------------------------------
    // The card service's card dialog ("Issue N-Tree Card", TNTreeCardIssueForm),
    // modal, for a ticket ware of the folio: the card id it gave, empty when none
    // (cancelled, or no dialog there).
    virtual QString IssueNTreeCard(int /*AFolioNumber*/, const QString& /*AWareText*/, int /*AArticleNumber*/)
    {
        return {};
    }

    // ---- The address type, customer and output-rule dialogs ------------------------
    // The address type dialog owned by ASender, bound to AController and shown. When
    // AOwned holds the controller the dialog takes it (AOwned is left empty); a kept
    // controller stays its folio window's. False: no dialog, AOwned left as it was.
    virtual bool ShowAddressType(QObject* /*ASender*/, TFolioXX& /*AController*/, std::unique_ptr<TFolioXX>& /*AOwned*/)
    {
        return false;
    }
    // The customer card of ACustomerNumber over AOwner, modal, with the user's access
    // level to it; AOnClose gets its modal result. False: no card is available.
    virtual bool ShowCustomerCard(QObject* /*AOwner*/, int /*ACustomerNumber*/, int /*AAccessLevel*/,
                                  const std::function<void(QObject* ACard, quint8 AModalResult)>& /*AOnClose*/)
    {
        return false;
    }
    // The customer search with "new customer", modal, its first field AFirstField.
    // True when a search was shown: ACustomerNumber is the chosen customer (0 when
    // cancelled) and AEmail its e-mail field.
    virtual bool SearchCustomer(const QString& /*AFirstField*/,
                                const std::function<void(const TNewCustomerRequest&)>& /*AOnNewCustomer*/,
                                int& /*ACustomerNumber*/, QString& /*AEmail*/)
    {
        return false;
    }
    // Makes the customer the search asked for.
    virtual void CreateCustomer(const TNewCustomerRequest&) {}
    // The main window's environment goes back to no child form.
    virtual void ClearEnvironment() {}
    // The EAN choice of a customer (not forced e-invoice, no caption, not editable);
    // true with AChosen when one was chosen.
    virtual bool ChooseEan(int /*ACustomerNumber*/, QString& /*AChosen*/) { return false; }
    // Brings an open output-rule client dialog to front; false when none is open.
    virtual bool BringOutputRuleClientToFront() { return false; }
    // The output-rule client dialog bound to the controller (which it takes), modal.
    // False: no dialog, AController left as it was.
    virtual bool ShowOutputRuleClient(std::unique_ptr<TOutputRuleXX>& /*AController*/) { return false; }

    // ---- Number pad and payment entry ---------------------------------------------
    // The entry pad for the payment, modal; the user's answer is written into
    // APad. Without a pad the entry stays escaped and nothing is posted.
    virtual void ShowPaymentPad(TPaymentPad& /*APad*/) {}
    // The change to give back for the folio from the cash given, shown without
    // waiting (TFormChange).
    virtual void ShowChange(int /*AFolioNumber*/, TCurrency /*AGiven*/, TCurrency /*AChange*/) {}
    // ---- Ware, discount and selection entry ----------------------------------------
    // The entry pad owned by AOwner for a ware, a discount or a ware search; the
    // answer is written into APad. False: no pad there (taken as escape).
    virtual bool ShowWareEntryPad(QObject* /*AOwner*/, TWareEntryPad& /*APad*/) { return false; }
    // The selection calculator owned by the folio window: Result true when there
    // was nothing to ask or OK applied it to the selection, else left false.
    virtual void ShowSelectionCalculator(QObject* /*AOwner*/, TSelectedProperties& /*ASelection*/) {}

    // ---- Check-out and consumption charge --------------------------------------------
    // The main window takes no input while the energy interface charges a room.
    virtual void SetMainWindowEnabled(bool /*AValue*/) {}

    // ---- Tables, rooms and the reservation search -------------------------------------
    // The main window's duration probe around a slow step.
    virtual void ProbeStart(const QString& /*AName*/, int /*AMSecMax*/) {}
    virtual void ProbeEnd() {}
    // The table overview (TTablesForm) as an MDI child; none when there is none.
    virtual QObject* OpenTablesForm(const TTablesFormRequest& /*ARequest*/) { return nullptr; }
    // The selection of a table overview; false when ASender is none.
    virtual bool TableSelectionOf(QObject* /*ASender*/, TTableSelection& /*ASelection*/) { return false; }
    // The open table overview shows the reservation to add a table line to it.
    virtual void ShowTableReservation(QObject* /*AGrid*/, int /*AReferenceNumber*/, int /*AGuestNumber*/) {}
    // The table/room dialog (TDlgOpen) owned by the main window, modal; true on OK
    // with the numbers in AEntry.
    virtual bool ShowTableRoomDialog(TTableRoomEntry& /*AEntry*/) { return false; }
    // The in-house room plan (TFormRoomInhouseXP, made on first use and kept): the
    // in-house guests of the room, and, for several, the plan maximised over the MDI
    // area and modal; true with AChosen when OK or All was pressed on a row.
    virtual QList<TInhouseGuest> InhouseGuestsOfRoom(int /*ARoomNumber*/) { return {}; }
    virtual bool ChooseInhouseGuest(const QList<TInhouseGuest>& /*AGuests*/, TInhouseGuest& /*AChosen*/)
    {
        return false;
    }
    // The guest count dialog (TFolioPreDlg) over the folio window (none yet while the
    // folio loads: the main window) with the folio window's caption, modal; true on
    // OK with the count in ACount.
    virtual bool AskTableGuestCount(QObject* /*AFolioWindow*/, const QString& /*ACaption*/, int& /*ACount*/)
    {
        return false;
    }
    // The main window's environment becomes the search (single dates in its calendar).
    virtual void EnterSearchEnvironment() {}
    // Whether the window is a reservation search (TfrmSearchCriteriaResVendrix), and its find function.
    virtual bool IsReservationSearch(QObject* /*AWindow*/, TFindFunction& /*AFunction*/) { return false; }
    // A new reservation search owned by AOwner (none: the main window); none when there is none.
    virtual QObject* MakeReservationSearch(QObject* /*AOwner*/, TFindFunction /*AFunction*/) { return nullptr; }
    virtual void SetUpReservationSearch(QObject* /*ASearch*/, const TReservationSearchSetup& /*ASetup*/) {}
    // Frees the reservation list a search opened.
    virtual void FreeReservationList(QObject* /*ASearch*/) {}
    // The search's check of a room number (ValidateRoom), and the search run for a room.
    virtual QString ValidateSearchRoom(QObject* /*ASearch*/, int /*ARoomNumber*/) { return {}; }
    virtual void RunReservationSearch(QObject* /*ASearch*/, int /*ARoomNumber*/) {}
    // The search's reservation list, maximised in the main window, loaded with the rows.
    virtual void OpenReservationList(QObject* /*ASearch*/, const QList<TSearchResultRow>& /*ARows*/) {}
    // Closes a child window (it is freed once closed).
    virtual void CloseWindow(QObject* /*AWindow*/) {}
};

// The host a main window's client controller works through
// (TFolioCX::InstallHostMaker); the folio screens install it. Without one no window
// opens and none is found.
using TFolioClientHostMaker = std::function<std::shared_ptr<IFolioClientHost>(QObject* AMainWindow)>;

} // namespace vendrix
