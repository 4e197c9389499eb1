#pragma once
// The main window's MDI area as the folio client controller sees it: the folio
// windows it made (by the window makers their own files register), the other child
// windows, the tile mode, the caption, the wait cursor and the locked drawing.
//
// A folio window declares what the arrangement asks of it as invokable methods
// (DoZoomLines(), UpdateFolioState(), int LinkedFolio()); a window without one is
// left as it is. Another child belongs to a folio window when its
// "vendrixFolioOwner" property names that window.

#include "folio/client/FolioClientHost.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace vendrix {

class TFolioClientHost : public IFolioClientHost {
public:
    // Makes a folio window owned by AOwner, bound to the controller (which the
    // window then owns, leaving AController empty) and wired to AClient; none when
    // it could not.
    using TWindowMaker =
        std::function<QWidget*(std::unique_ptr<TFolioXX>& AController, TFolioCX& AClient, QWidget* AOwner)>;
    // The maker of a window kind; an empty one takes it out. Until one is
    // registered, opening a folio of that kind says the window is not available.
    static void RegisterWindowMaker(TFolioWindowKind AKind, TWindowMaker AMaker);
    // The reservation search windows' calls, installed by the search's forms. Make
    // gives a new search window (owned by no one: the host puts it in the MDI area);
    // the others act on a window Make gave. Until they are installed the host has
    // no reservation search.
    struct TReservationSearchCalls {
        std::function<QWidget*(QWidget* AOwner, TFindFunction AFunction)> Make;
        std::function<bool(QObject* AWindow, TFindFunction& AFunction)> Recognise;
        std::function<void(QObject* ASearch, const TReservationSearchSetup& ASetup)> SetUp;
        std::function<void(QObject* ASearch)> FreeList;
        std::function<QString(QObject* ASearch, int ARoomNumber)> ValidateRoom;
        std::function<void(QObject* ASearch, int ARoomNumber)> SearchRoom;
        std::function<void(QObject* ASearch, const QList<TSearchResultRow>& ARows)> OpenList;
        std::function<QList<TInhouseGuest>(int ARoomNumber)> InhouseGuests;
        std::function<bool(const QList<TInhouseGuest>& AGuests, TInhouseGuest& AChosen)> ChooseGuest;
    };
    // Installs them (the service point "folio/screens: reservation search").
    static void RegisterReservationSearch(TReservationSearchCalls ACalls);
    // The table overview's calls, installed by the restaurant's forms: Make gives a
    // new overview (owned by no one: the host puts it in the MDI area), Selection
    // reads the booking an overview hands to the folio opener, ShowReservation
    // opens the booking form of the open overview for a found reservation. Until
    // they are installed the host has no table overview.
    struct TTablesCalls {
        std::function<QWidget*(QWidget* AOwner, const TTablesFormRequest& ARequest)> Make;
        std::function<bool(QObject* AWindow, TTableSelection& ASelection)> Selection;
        std::function<void(QObject* AWindow, int AReferenceNumber, int AGuestNumber)> ShowReservation;
    };
    // Installs them (the service point "folio/screens: table overview").
    static void RegisterTables(TTablesCalls ACalls);
    // The property that names the folio window another child window belongs to.
    static const char* OwnerProperty() { return "vendrixFolioOwner"; }

    explicit TFolioClientHost(QMdiArea* AMdiArea);
    ~TFolioClientHost() override;

    QObject* MainWindow() override;
    QSize DesktopSize() override;
    bool CompactScreen() override;
    QString Caption() override;
    void SetCaption(const QString& AValue) override;
    bool Terminating() override;
    QPoint MousePosition() override;
    void SetWaitCursor(bool AValue) override;
    void LockDrawing(bool AValue) override;
    // ---- Check-out and consumption charge (FolioClientHostCheckout.cpp) ----
    void SetMainWindowEnabled(bool AValue) override;

    QList<QObject*> MdiChildren() override;
    QObject* ActiveMdiChild() override;
    TChildKind KindOf(QObject* AChild) override;
    TFolioXX* FolioXXOf(QObject* AChild) override;
    QObject* FolioOwnerOf(QObject* AChild) override;
    TChildState StateOf(QObject* AChild) override;
    void SetShown(QObject* AChild, bool AValue) override;
    void SetNormal(QObject* AChild) override;
    bool CanFocus(QObject* AChild) override;
    void BringToFront(QObject* AChild) override;
    void Raise(QObject* AChild) override;
    void PlaceOver(QObject* AChild, QObject* AFolioWindow) override;
    bool TilesVertically() override { return FVertical; }
    void SetTileVertically(bool AValue) override { FVertical = AValue; }
    void Tile() override;

    QObject* MakeFolioWindow(TFolioWindowKind AKind, std::unique_ptr<TFolioXX>& AController,
                             TFolioCX& AClient) override;
    void ZoomLines(QObject* AFolioWindow) override;
    void UpdateFolioState(QObject* AFolioWindow) override;
    int LinkedFolioOf(QObject* AFolioWindow) override;
    // The bill of the window's selected lines (none when they span two bills).
    bool SelectedBill(QObject* AFolioWindow, int& APkInvoice, QDate& ABillDate) override;

    // ---- The address type and output-rule dialogs (FolioClientHostDialogs.cpp) ----
    // The address type dialog over ASender (a widget) or the main window, shown
    // without waiting.
    bool ShowAddressType(QObject* ASender, TFolioXX& AController, std::unique_ptr<TFolioXX>& AOwned) override;
    // The customer search (the registered TCustomerSearchForm), modal over the main
    // window; it makes a new customer itself and gives no e-mail.
    bool SearchCustomer(const QString& AFirstField,
                        const std::function<void(const TNewCustomerRequest&)>& AOnNewCustomer, int& ACustomerNumber,
                        QString& AEmail) override;
    // The customer card (the registered TKunde), modal and centred over the folio
    // window (or the main window); AOnClose gets its modal result.
    bool ChooseEan(int ACustomerNumber, QString& AChosen) override;
    bool ShowCustomerCard(QObject* AOwner, int ACustomerNumber, int AAccessLevel,
                          const std::function<void(QObject* ACard, quint8 AModalResult)>& AOnClose) override;
    // The note dialog (TfrmSalesNote), modal, centred over the window.
    void ShowSalesNote(TFolioNotes& ANotes, QObject* AOver) override;
    QString IssueNTreeCard(int AFolioNumber, const QString& AWareText, int AArticleNumber) override;
    bool BringOutputRuleClientToFront() override;
    bool ShowOutputRuleClient(std::unique_ptr<TOutputRuleXX>& AController) override;

    // ---- The payment entry (FolioClientHostPayment.cpp) ----
    // The entry pad (TfTransPcs), modal; the change window, shown without waiting.
    void ShowPaymentPad(TPaymentPad& APad) override;
    void ShowChange(int AFolioNumber, TCurrency AGiven, TCurrency AChange) override;
    // ---- Ware, discount and selection entry (FolioClientHostWares.cpp) ----------------
    // The till's entry pad (TfTransPcs) and the selection calculator
    // (TTransactionDecoratorCalcForm), modal over the folio window.
    bool ShowWareEntryPad(QObject* AOwner, TWareEntryPad& APad) override;
    void ShowSelectionCalculator(QObject* AOwner, TSelectedProperties& ASelection) override;

    // ---- Tables and rooms (FolioClientHostTables.cpp) ---------------------------------
    // The table overview through the calls the restaurant's forms installed, as an
    // MDI child shown at once.
    QObject* OpenTablesForm(const TTablesFormRequest& ARequest) override;
    bool TableSelectionOf(QObject* ASender, TTableSelection& ASelection) override;
    // The open overview (the first one in the MDI area) opens the booking form.
    void ShowTableReservation(QObject* AGrid, int AReferenceNumber, int AGuestNumber) override;
    // The table/room dialog (TDlgOpen) and the guest count (TFolioPreDlg), modal.
    bool ShowTableRoomDialog(TTableRoomEntry& AEntry) override;
    bool AskTableGuestCount(QObject* AFolioWindow, const QString& ACaption, int& ACount) override;
    // The reservation search through the calls its forms installed; a window made
    // for a transfer belongs to the folio window it was opened from.
    bool IsReservationSearch(QObject* AWindow, TFindFunction& AFunction) override;
    QObject* MakeReservationSearch(QObject* AOwner, TFindFunction AFunction) override;
    void SetUpReservationSearch(QObject* ASearch, const TReservationSearchSetup& ASetup) override;
    void FreeReservationList(QObject* ASearch) override;
    QString ValidateSearchRoom(QObject* ASearch, int ARoomNumber) override;
    void RunReservationSearch(QObject* ASearch, int ARoomNumber) override;
    void OpenReservationList(QObject* ASearch, const QList<TSearchResultRow>& ARows) override;
    QList<TInhouseGuest> InhouseGuestsOfRoom(int ARoomNumber) override;
    bool ChooseInhouseGuest(const QList<TInhouseGuest>& AGuests, TInhouseGuest& AChosen) override;
    void CloseWindow(QObject* AWindow) override;

private:
    QMdiSubWindow* SubWindowOf(QObject* AChild) const;

    QPointer<QMdiArea> FMdiArea;
    // The context of the host's connections: they end with it.
    QObject FContext;
    // The folio windows made here and their controllers (the windows own them).
    QHash<QObject*, TFolioXX*> FFolios;
    bool FVertical = false;
    int FWaitCursor = 0;
    int FDrawingLocked = 0;
};

} // namespace vendrix
