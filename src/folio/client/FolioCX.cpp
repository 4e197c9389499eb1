/*
 * Opens folio windows and finds the ones already open, reaching windows through an
 * IFolioClientHost. OpenFolioParam packs its arguments into a TFolioItem for OpenFolioForm, which
 * checks the sign-in, reuses a window showing the same folio or creates a folio controller, and
 * passes that to OpenController. There the controller is wired, its data loaded, and only then a
 * window made and arranged. The handlers made here reach this object through weak pointers to
 * FSelf, so they do nothing once it is destroyed. The finding methods walk the host's MDI
 * children.
 */
#include "folio/client/FolioCX.h"

#include "cashbox/cards/KeyboardReader.h"
#include "core/Dialog.h"
#include "core/ServicePoint.h"
#include "core/StringFormat.h"
#include "folio/store/FolioFX.h"
#include "receipts/ReceiptMX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/DepartmentFX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// One slot for the whole program: the maker must be installed before a TFolioCX is constructed
// from an owner object, because HostOf reads it only at that moment.
TServicePoint<TFolioClientHostMaker> hostMaker("folio/client: folio window host", "folio/screens");

const char* const kContext = "vendrix::TFolioCX";

QString Translated(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

// The wait cursor, and once locked the drawing of the MDI area, given back however
// the scope is left.
class THostBusy {
public:
    // These guards nest: on the way through OpenFolioParam, OpenFolioForm and OpenController the
    // host gets three true calls before the first false, so a host has to pair them up.
    explicit THostBusy(IFolioClientHost& AHost) : FHost(AHost) { FHost.SetWaitCursor(true); }
    ~THostBusy()
    {
        if (FDrawingLocked)
            FHost.LockDrawing(false);
        FHost.SetWaitCursor(false);
    }
    THostBusy(const THostBusy&) = delete;
    THostBusy& operator=(const THostBusy&) = delete;
    void LockDrawing()
    {
        if (FDrawingLocked)
            return;
        FHost.LockDrawing(true);
        FDrawingLocked = true;
    }

private:
    IFolioClientHost& FHost;
    bool FDrawingLocked = false;
};

std::shared_ptr<IFolioClientHost> HostOf(QObject* AOwner)
{
    const TFolioClientHostMaker maker = hostMaker.Get();
    std::shared_ptr<IFolioClientHost> host = maker ? maker(AOwner) : nullptr;
    return host ? host : std::make_shared<IFolioClientHost>();
}

bool SameFolio(const TFolioItem& AShown, const TFolioItem& AWanted)
{
    // An item that names no folio (a new sale) opens a folio of its own each time.
    if (AWanted.FolioNumber < 1 && AWanted.ReferenceNumber < 1)
        return false;
    // All four fields have to agree: reference 500 guest 1 and reference 500 guest 2 are two
    // folios, and so are equal numbers under different folio types.
    return AShown.FolioType == AWanted.FolioType && AShown.FolioNumber == AWanted.FolioNumber
           && AShown.ReferenceNumber == AWanted.ReferenceNumber && AShown.GuestNumber == AWanted.GuestNumber;
}

} // namespace

// The main window's controller is the one the invoice search opens its folios with.
TFolioCX::TFolioCX(QObject* AOwner) : TFolioCX(HostOf(AOwner))
{
    ServeInvoiceSearch();
}

// Both constructors end up here, and a null host is swapped for the base host, so Host() can
// dereference FHost without a check. No folio exists yet, hence the null manager; WireController
// repeats the ticket wiring for each folio it gets.
TFolioCX::TFolioCX(std::shared_ptr<IFolioClientHost> AHost)
    : FHost(AHost ? std::move(AHost) : std::make_shared<IFolioClientHost>())
{
    WireTicketEvents(nullptr);
}

// Defined outside the header, which only forward-declares TBarcodeReader, because destroying
// FBarcodeReaders needs the full type. FSelf goes too, which expires the weak pointers held by the
// folio handlers.
TFolioCX::~TFolioCX() = default;

void TFolioCX::InstallHostMaker(TFolioClientHostMaker AMaker)
{
    hostMaker.Install(std::move(AMaker));
}

// ---------------------------------------------------------------- texts

QString TFolioCX::AccessDeniedText(const TFolioItem& AFolioItem)
{
    if (AFolioItem.ReferenceNumber < 1)
        return Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX",
                                            "Access to reservation is restricted!\r\rEither is reservation not yet "
                                            "saved or access is deliberately denied."));
    // The number goes in after translation, so a translated text must keep its %s or the reference
    // is lost.
    const QString reference = TString::FormatCompleteNumber(AFolioItem.ReferenceNumber, AFolioItem.GuestNumber, false);
    if (AFolioItem.FolioType == ftInvalidReservation)
        return Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX",
                                            "Invalid reservation signature (Ref: %s)\r\rNo ressources (neither "
                                            "rooms, halls nor tables). Booking issue!"))
            .replace(QLatin1String("%s"), reference);
    return Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX",
                                        "Access to reservation (Ref: %s) is restricted!\r\rEither is reservation not "
                                        "yet saved or access is deliberately denied."))
        .replace(QLatin1String("%s"), reference);
}

QString TFolioCX::OpenFailedText(TResultCodeFolio AStatusCode)
{
    switch (AStatusCode) {
    case rcfCreateFolio:
        return Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX",
                                            "Unable to create folio. Possible cause: Reservation (address) is "
                                            "locked!"));
    case rcfCreateInvoice:
        return Translated(
            QT_TRANSLATE_NOOP("vendrix::TFolioCX", "Creating new invoice on the chosen customer type not allowed!"));
    case rcfFunctionSupport:
        return Translated(
            QT_TRANSLATE_NOOP("vendrix::TFolioCX", "System is setup not to allow the chosen customer type."));
    case rcfDataRetrival:
        return Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX", "Unable to retrieve data"));
    // Also serves a missing project: LoadFolio returns false there without setting a status code
    // of its own, so a status still at rcfNone ends up with this text.
    default:
        return Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX", "To open this folio type require project defined!"));
    }
}

// ---------------------------------------------------------------- opening

QObject* TFolioCX::OpenFolioParam(const QString& ACallProcName, TFolioType AFolioType, int AReferenceNumber,
                                  int AGuestNumber, int AFolioNumber, int ACustomerNumber, int APkInvoice,
                                  bool AOpenWithCard, bool AOpendFromReservation)
{
    THostBusy busy(Host());
    if (BeforeOpenFolio)
        BeforeOpenFolio(this);
    TFolioItem item;
    item.Clear();
    item.CallFunction = ACallProcName;
    item.FolioType = AFolioType;
    item.ReferenceNumber = AReferenceNumber;
    item.GuestNumber = AGuestNumber;
    item.PkInvoice = APkInvoice;
    item.FolioNumber = AFolioNumber;
    item.CustomerNumber = ACustomerNumber;
    return OpenFolioForm(item, AOpenWithCard, AOpendFromReservation);
}

QObject* TFolioCX::OpenFolioForm(const TFolioItem& AFolioItem, bool /*AOpenWithCard*/, bool AOpendFromReservation)
{
    TLoginSMX* login = GetLoginSMX();
    // A user forced upon the operator signs in again for every folio.
    if (login->SignedIn() && login->ForceUponOperator() && !login->IsMasterLogin())
        login->Logout(false, true);
    // Asked again because the logout above may have ended the session; without a signed-in user
    // the call stops here with no message.
    if (!login->SignedIn())
        return nullptr;
    if (QObject* shown = FindFolioWindow(AFolioItem)) {
        Host().BringToFront(shown);
        return nullptr;
    }
    THostBusy busy(Host());
    std::unique_ptr<TFolioXX> controller = TFolioXX::CreateNew(AFolioItem);
    if (!controller) {
        TDialog::MessageDLGCenter(nullptr, AccessDeniedText(AFolioItem), mtInformation, TMsgDlgButtons{mbOK});
        return nullptr;
    }
    return OpenController(std::move(controller), AFolioItem, AOpendFromReservation);
}

QObject* TFolioCX::OpenController(std::unique_ptr<TFolioXX> AController, const TFolioItem& AFolioItem,
                                  bool AOpendFromReservation)
{
    // Wiring comes first so that the handlers and the XTransactionInfo flag are in place when
    // LoadData runs. A failed load returns before a window exists, and the unique pointer frees
    // the controller.
    WireController(*AController, AOpendFromReservation);
    if (!LoadFolio(*AController)) {
        TDialog::MessageDLGCenter(nullptr, OpenFailedText(AController->FolioMX().StatusCode()), mtInformation,
                                  TMsgDlgButtons{mbOK});
        return nullptr;
    }
    TFolioXX& controller = *AController;
    TFolioMX& manager = controller.FolioMX();
    controller.OnReceiptWrite = OnReceiptWrite;
    // Both must hold: the folio came from the table/room dialog and its continue toggle is down at
    // the time of opening.
    controller.TableRoomDlgContinue = AFolioItem.CallFunction == QLatin1String("TableRoom.Open") && FTableRoomContinue;
    const std::weak_ptr<TFolioCX*> self = FSelf;
    manager.OnCheckout = [self](TFolioMX* sender) {
        if (const auto client = self.lock())
            (*client)->DoFolioCheckout(sender);
    };

    THostBusy busy(Host());
    busy.LockDrawing();
    // WireController set the flag from the folio type: sales and table folios get the grid window,
    // the rest the classic one.
    const TFolioWindowKind kind = manager.XTransactionInfo ? fwkGrid : fwkClassic;
    // The unique pointer goes by reference, so a host that makes a window can take the controller
    // over. AController may be empty afterwards and must not be used below this call.
    QObject* window = Host().MakeFolioWindow(kind, AController, *this);
    if (!window)
        // The controller (still ours when no window took it) goes with the scope.
        return nullptr;
    SetCachedFolioCount(0);
    Host().ZoomLines(window);
    // A new window takes its tile inside the document area at once, not the place
    // the area would give it (partly out of sight when the area is narrow).
    ArrangeFolios(window, true);
    return window;
}

void TFolioCX::WireController(TFolioXX& AController, bool AOpendFromReservation)
{
    // A folio window may outlive this controller (the main window's children go
    // after its members): its handlers then do nothing.
    const std::weak_ptr<TFolioCX*> self = FSelf;
    TFolioMX& manager = AController.FolioMX();
    manager.AfterTransactionBatch = AfterTransactionEvent;
    // The folio's kind as the controller settled it (a bill or folio number may name another).
    const TFolioType type = manager.FolioItem().FolioType;
    manager.XTransactionInfo = type == ftSales || type == ftTable;
    AController.OnMessage = [self](TFolioXX* sender, TFolioXX::TViewMessage message, const QString& text) {
        if (const auto client = self.lock())
            (*client)->DoFolioMessage(sender, message, text);
    };
    AController.OnRefundMessage = [self](TFolioXX* sender, TPaymentData& entry) {
        if (const auto client = self.lock())
            (*client)->DoRefundMessage(sender, entry);
    };
    WireTicketEvents(&manager);
    WireWareEntryEvents(AController);
    WirePaymentEntryEvents(AController);
    // A table's guest count is asked where the login department asks for it.
    if (type == ftTable && GetLoginSMX()->EnterGuestCountAtCheckin())
        manager.OnEnterTableGuestCount = [self](TFolioMX* sender) {
            if (const auto client = self.lock())
                (*client)->DoEnterTableGuestCount(sender);
        };
    AController.OpenByBookingModule = AOpendFromReservation;
    AController.OnShowNote = [self](TFolioXX* sender, TFolioNotes* notes) {
        if (const auto client = self.lock())
            (*client)->DoShowNote(sender, notes);
    };
    // The folio's customer search and customer card are the main window's dialogs.
    AController.OnCustomerSearch = [self](TFolioXX* sender) {
        if (const auto client = self.lock())
            (*client)->DoCustomerSearch(sender);
    };
    AController.OnCustomerEdit = [self](TFolioXX* sender) {
        if (const auto client = self.lock())
            (*client)->DoCustomerEdit(sender);
    };
    if (TReceiptMX* receipt = AController.ReceiptMX()) {
        // The receipt event passes only its receipt manager, so the handler carries the folio
        // controller itself to hand to DoAfterReceipt.
        TFolioXX* controller = &AController;
        receipt->AfterReceipt = [self, controller](TReceiptMX* sender) {
            if (const auto client = self.lock())
                (*client)->DoAfterReceipt(sender, *controller);
        };
    }
    if (OnWireFolio)
        OnWireFolio(AController);
}

bool TFolioCX::LoadFolio(TFolioXX& AController)
{
    AController.LoadData();
    TFolioMX& manager = AController.FolioMX();
    TFolioFX& folio = manager.Folio();
    // The client set is used when it exists and is active, else the folio set itself;
    // ContainsFolio chooses the same way.
    TDataSet& rows = folio.HasClient() && folio.Client().Active() ? static_cast<TDataSet&>(folio.Client())
                                                                  : static_cast<TDataSet&>(folio);
    if (!rows.Active() || rows.IsEmpty()) {
        // The reason is the manager's; a folio that is merely empty has none of its own.
        if (manager.StatusCode() == rcfNone)
            manager.SetStatusCode(rcfDataRetrival);
        return false;
    }
    // A project is demanded only when the settings name this folio type and ProjectCodeExistsOnAll
    // fails; otherwise loading ends here.
    if (!TFolioMX::Settings().ProjectRQFolioTypeSet.Contains(manager.FolioType()) || folio.ProjectCodeExistsOnAll())
        return true;
    int projectCodePk = 0;
    // The choice comes back through projectCodePk. At 0 nothing was chosen and the folio does not
    // open; a choice such as 7 is passed to SetProjectCodeOnAll before the window is made.
    DoProjectChange(nullptr, true, projectCodePk);
    if (projectCodePk <= 0)
        return false;
    folio.SetProjectCodeOnAll(projectCodePk);
    return true;
}

// ---------------------------------------------------------------- finding

QObject* TFolioCX::FindFolioWindow(const TFolioItem& AFolioItem)
{
    // Compares each window's folio item, not its rows; GetFolioOpenInApp searches the rows
    // instead, so it can also find a folio that shares a window with others.
    for (QObject* child : Host().MdiChildren()) {
        if (Host().KindOf(child) != IFolioClientHost::ckFolio)
            continue;
        if (TFolioXX* controller = Host().FolioXXOf(child);
            controller && SameFolio(controller->FolioMX().FolioItem(), AFolioItem))
            return child;
    }
    return nullptr;
}

bool TFolioCX::ContainsFolio(TFolioXX& AController, int AFolioNumber)
{
    TFolioFX& folio = AController.FolioMX().Folio();
    TDataSet& rows = folio.HasClient() && folio.Client().Active() ? static_cast<TDataSet&>(folio.Client())
                                                                  : static_cast<TDataSet&>(folio);
    if (!rows.Active())
        return false;
    // The window shows the current row: the search leaves it where it was.
    const int current = rows.RecNo();
    const int field = rows.FieldIndex(QStringLiteral("FolioNumber"));
    bool found = false;
    // A negative field index (no such column) keeps the loop from starting, and the answer is
    // false. Record numbers run from 0 to RecordCount - 1, and the walk stops at the first match.
    for (int row = 0; field >= 0 && row < rows.RecordCount() && !found; ++row) {
        rows.SetRecNo(row);
        found = rows.FieldValue(field).toInt() == AFolioNumber;
    }
    // Moves back only if the walk left the row, and not when the earlier record number was
    // negative, as there is then no row to return to.
    if (rows.RecNo() != current && current >= 0)
        rows.SetRecNo(current);
    return found;
}

QObject* TFolioCX::GetFolioOpenInApp(int ASearchFolioNumber, bool ABringToFront)
{
    for (QObject* child : Host().MdiChildren()) {
        if (Host().KindOf(child) != IFolioClientHost::ckFolio)
            continue;
        TFolioXX* controller = Host().FolioXXOf(child);
        if (!controller || !ContainsFolio(*controller, ASearchFolioNumber))
            continue;
        // A window that cannot take focus is left where it is but still returned, so
        // IsFolioOpenOnApp answers true for it.
        if (ABringToFront && Host().CanFocus(child))
            Host().BringToFront(child);
        return child;
    }
    return nullptr;
}

bool TFolioCX::IsFolioOpenOnApp(int ASearchFolioNumber, bool ABringToFront)
{
    return GetFolioOpenInApp(ASearchFolioNumber, ABringToFront) != nullptr;
}

int TFolioCX::GetFolioCount(int& AChildCount)
{
    int folios = 0;
    // Reset here, so the caller's old value does not matter. With two folio windows, one child
    // owned by a folio window and one unrelated window, the result is 2 and AChildCount becomes 1.
    AChildCount = 0;
    for (QObject* child : Host().MdiChildren()) {
        if (Host().KindOf(child) == IFolioClientHost::ckFolio)
            ++folios;
        else if (Host().FolioOwnerOf(child))
            ++AChildCount;
    }
    return folios;
}

} // namespace vendrix
