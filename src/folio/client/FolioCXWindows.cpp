// The folio client controller's arrangement of the folio windows and its
// window-level handlers: keys, zoom, check-out, messages, notes, receipts and the
// project dialog.

#include "cashbox/cards/KeyboardReader.h"
#include "core/Dialog.h"
#include "core/ServicePoint.h"
#include "folio/client/FolioCX.h"
#include "folio/controller/FolioNotes.h"
#include "folio/store/FolioFX.h"
#include "receipts/ReceiptFX.h"
#include "receipts/ReceiptMX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// The three slots are filled from outside through the Install functions. Each place that uses one
// reads it into a local and tests it, so with nothing installed the step is skipped without a
// message.
TServicePoint<TFolioCX::TPurchasePost> purchasePost("folio/client: purchase message to the channel", "channel");
TServicePoint<TFolioCX::TTotalOnReservation> totalOnReservation("folio/client: total on reservation window",
                                                                "reservations/ui");
TServicePoint<TFolioCX::TCheckedOutRefresh> checkedOutRefresh("folio/client: checked-out folio's lists", "search");

QString Translated(const char* AText)
{
    return QCoreApplication::translate("vendrix::TFolioCX", AText);
}

// The smallest desktop on which folio windows tile side by side.
constexpr int kVerticalTileMinWidth = 1366;
constexpr int kVerticalTileMinHeight = 768;
// With more folio windows than this the info panels leave the room to the lines.
constexpr int kInfoVisibleMaxVertical = 3;

} // namespace

void TFolioCX::InstallPurchasePost(TPurchasePost APost)
{
    purchasePost.Install(std::move(APost));
}

void TFolioCX::InstallTotalOnReservation(TTotalOnReservation AShow)
{
    totalOnReservation.Install(std::move(AShow));
}

TFolioCX::TCheckedOutRefresh TFolioCX::InstallCheckedOutRefresh(TCheckedOutRefresh ARefresh)
{
    return checkedOutRefresh.Install(std::move(ARefresh));
}

// ---------------------------------------------------------------- arranging

bool TFolioCX::ArrangeFolios(QObject* AForm, bool ATileForced)
{
    IFolioClientHost& host = Host();
    // For a window that is not arranged here the answer stays true. Otherwise it is true only when
    // an info panel was switched or the windows were tiled.
    bool result = true;
    const IFolioClientHost::TChildKind kind = AForm ? host.KindOf(AForm) : IFolioClientHost::ckOther;
    const bool compact = host.CompactScreen();
    if (kind == IFolioClientHost::ckFolio || kind == IFolioClientHost::ckBillApproval
        || (compact && kind == IFolioClientHost::ckKitchen)) {
        const QSize desktop = host.DesktopSize();
        // Must come before UpdateFolioInfoVisible, which reads the direction back through
        // TilesVertically to decide how many folios may keep their info panels.
        host.SetTileVertically(THotelSetupTX::SettingBool(hsFolioTileMode, 0)
                               && desktop.width() >= kVerticalTileMinWidth
                               && desktop.height() >= kVerticalTileMinHeight);
        result = UpdateFolioInfoVisible(nullptr);

        int childCount = 0;
        const int folioCount = GetFolioCount(childCount);
        // Tiling only when a count has changed leaves the windows where the user put them when one
        // is merely activated: with 2 folios cached and 2 open nothing moves, unless the caller
        // forces it.
        const bool tileDue = ATileForced || folioCount != FCachedFolioCount || childCount != FCachedFolioChildCount;
        const QList<QObject*> children = host.MdiChildren();
        if (tileDue) {
            for (QObject* child : children) {
                // The other windows are hidden so that the folio windows alone share the desktop,
                // and a folio window that is minimised or maximised goes back to normal to take
                // its place among them.
                if (host.KindOf(child) != IFolioClientHost::ckFolio) {
                    // A window a folio window owns is shown again below.
                    host.SetShown(child, false);
                } else if (host.StateOf(child) != IFolioClientHost::csNormal) {
                    host.SetNormal(child);
                }
            }
            host.Tile();
            result = true;
        }
        // Runs whether or not the windows were tiled, and has to follow the tiling: on a compact
        // screen the kitchen window is laid over its owner, whose place is settled only then.
        for (QObject* child : children) {
            QObject* owner = host.FolioOwnerOf(child);
            if (!owner)
                continue;
            host.SetShown(child, true);
            if (compact && tileDue && host.KindOf(child) == IFolioClientHost::ckKitchen)
                host.PlaceOver(child, owner);
        }
        FCachedFolioCount = folioCount;
        FCachedFolioChildCount = childCount;
    }
    QObject* active = host.ActiveMdiChild();
    if (active && active != FLastActiveMdiChild && host.StateOf(active) != IFolioClientHost::csMinimized)
        host.Raise(active);
    FLastActiveMdiChild = FLastActiveMdiChild ? nullptr : active;
    return result;
}

// With a form, only that folio's override is flipped and no panel changes yet. With null, the
// panels of all folio windows are brought to one common state, except where an override holds.
// True means that something was changed.
bool TFolioCX::UpdateFolioInfoVisible(QObject* AFolioForm)
{
    IFolioClientHost& host = Host();
    if (AFolioForm) {
        TFolioXX* controller = host.FolioXXOf(AFolioForm);
        if (!controller)
            return false;
        controller->ZoomOverride = !controller->ZoomOverride;
        return true;
    }
    QList<TFolioXX*> folios;
    for (QObject* child : host.MdiChildren())
        if (host.KindOf(child) == IFolioClientHost::ckFolio)
            if (TFolioXX* controller = host.FolioXXOf(child))
                folios << controller;
    if (folios.isEmpty())
        return false;
    // A single folio shows its panel whichever way the windows tile. Side by side, up to three
    // folios do and a fourth hides the panels; with the other tiling a second folio is enough to
    // hide them.
    const bool visible = folios.size() == 1 || (host.TilesVertically() && folios.size() <= kInfoVisibleMaxVertical);
    bool result = false;
    for (TFolioXX* controller : folios) {
        if (controller->InfoVisible() == visible || controller->ZoomOverride)
            continue;
        controller->SetInfoVisible(visible);
        result = true;
    }
    return result;
}

// Does nothing while the options window is the active one, so it is not opened on top of itself.
// From the main window, or with no active window, the settings are loaded again; otherwise the
// options open for an active folio window and other kinds are ignored.
void TFolioCX::ZoomLines(QObject* ASender)
{
    IFolioClientHost& host = Host();
    QObject* active = host.ActiveMdiChild();
    if (active && host.KindOf(active) == IFolioClientHost::ckGuiOptions)
        return;
    if (!active || (ASender && ASender == host.MainWindow())) {
        host.LoadGuiSettings();
        return;
    }
    if (host.KindOf(active) == IFolioClientHost::ckFolio)
        host.ShowGuiOptions(active);
}

// ---------------------------------------------------------------- keys

QObject* TFolioCX::KeyTarget(QObject* ASender)
{
    // The sender comes first, then the active window, then the first folio window in the host's
    // list, so keys typed in another window still gather in a folio's buffer. Null means that no
    // folio window is open.
    IFolioClientHost& host = Host();
    if (host.KindOf(ASender) == IFolioClientHost::ckFolio)
        return ASender;
    if (QObject* active = host.ActiveMdiChild(); active && host.KindOf(active) == IFolioClientHost::ckFolio)
        return active;
    for (QObject* child : host.MdiChildren())
        if (host.KindOf(child) == IFolioClientHost::ckFolio)
            return child;
    return nullptr;
}

// Gathers key presses into codes, with one buffer for each target window. It returns true only for
// the key that completes a code and hands it to the handler; for the keys before it the answer is
// false, so the caller can treat them as ordinary typing.
bool TFolioCX::FolioFormKeyPress(QObject* ASender, QChar AKey)
{
    if (!ASender || !GetLoginSMX()->SignedIn())
        return false;
    // Buffers of windows that closed meanwhile go, so a new window never inherits
    // half a code.
    const QList<QObject*> children = Host().MdiChildren();
    QObject* main = Host().MainWindow();
    // The stored windows are compared by address only, since a closed one may already be
    // destroyed. Their entries must go before the lookup below, because a new window can be
    // created at the same address. The main window is tested separately, as it is not one of its
    // own children.
    for (auto it = FBarcodeReaders.begin(); it != FBarcodeReaders.end();)
        it = it->first == main || children.contains(const_cast<QObject*>(it->first)) ? std::next(it)
                                                                                     : FBarcodeReaders.erase(it);
    // Without any folio window the main window reads the code itself: its Enter
    // must never press the button that has the keyboard.
    QObject* target = KeyTarget(ASender);
    if (!target && ASender == main)
        target = ASender;
    if (!target)
        return false;
    std::unique_ptr<TBarcodeReader>& reader = FBarcodeReaders[target];
    if (!reader)
        reader = std::make_unique<TBarcodeReader>();
    if (reader->AddChar(AKey) != 1)
        return false;
    // Copied first, because the handler may show a dialog, and keys pressed meanwhile can come
    // back into this method and erase the reader.
    const QString code = reader->Buffer();
    if (!OnBarCodeRead || !THotelSetupTX::SettingBool(hsBarcodeReader, 0))
        return false;
    OnBarCodeRead(target, code);
    return true;
}

// ---------------------------------------------------------------- menu items

void TFolioCX::DoOpenFolio()
{
    QObject* active = Host().ActiveMdiChild();
    if (!active || Host().KindOf(active) != IFolioClientHost::ckFolio)
        return;
    const int linked = Host().LinkedFolioOf(active);
    if (linked <= 0)
        return;
    const std::unique_ptr<TFolioFX> folio = TFolioFX::GetFolioWithType(linked);
    // A linked folio that cannot be loaded is still passed on for opening, with its type
    // undefined.
    const TFolioType type = folio ? folio->FolioType() : ftNotDefined;
    OpenFolioParam(QStringLiteral("DoOpenFolio"), type, 0, -1, linked, 0, 0, false, false);
}

// Works from a bill approval window too, since FolioManagerOf leads from it to the folio window
// that owns it. Without a reference number there is no reservation to show a total for, so nothing
// happens.
void TFolioCX::DoTotalOnReservation(QObject* ASender)
{
    TFolioMX* manager = FolioManagerOf(ASender);
    if (!manager || manager->LoadedReferenceNumber() < 1)
        return;
    TTotalOnReservationRequest request;
    request.ReferenceNumber = manager->LoadedReferenceNumber();
    request.GuestNumber = manager->LoadedGuestNumber();
    request.HotelCustomerNumber = manager->HotelCustomerNumber();
    request.OverwriteTotal = false;
    request.Status = manager->Status();
    if (const TTotalOnReservation show = totalOnReservation.Get())
        show(request);
}

// ---------------------------------------------------------------- check-out

TFolioMX* TFolioCX::FolioManagerOf(QObject* AWindow)
{
    IFolioClientHost& host = Host();
    if (!AWindow)
        return nullptr;
    QObject* window = host.KindOf(AWindow) == IFolioClientHost::ckBillApproval ? host.FolioOwnerOf(AWindow) : AWindow;
    TFolioXX* controller = window ? host.FolioXXOf(window) : nullptr;
    return controller ? &controller->FolioMX() : nullptr;
}

// Replaces what stands between the first opening parenthesis and the next closing one: "Main (12)
// x" with folio 345 becomes "Main (345) x". The closing one is searched from the opening one on,
// so a stray ")" earlier in the caption is not taken. The new caption is cut to 255 characters.
QString TFolioCX::CaptionWithFolio(const QString& ACaption, int AFolioNumber)
{
    const qsizetype open = ACaption.indexOf(QLatin1Char('('));
    const qsizetype close = ACaption.indexOf(QLatin1Char(')'), open < 0 ? 0 : open);
    // A caption without its parentheses has no place for the number.
    if (open < 0 || close < 0)
        return ACaption;
    return (ACaption.left(open + 1) + QString::number(AFolioNumber) + ACaption.mid(close)).left(255);
}

void TFolioCX::DoFolioCheckout(TFolioMX* ASender)
{
    if (!ASender)
        return;
    IFolioClientHost& host = Host();
    // When the program is ending, the folio is only marked as forced out; the lists, the caption
    // and the table room are left alone.
    if (host.Terminating()) {
        ASender->SetFolioAction(faExitForced);
        return;
    }
    SetCachedFolioCount(0);
    bool tableRoomContinue = false;
    for (QObject* child : host.MdiChildren())
        if (TFolioXX* controller = host.FolioXXOf(child); controller && &controller->FolioMX() == ASender)
            tableRoomContinue = controller->TableRoomDlgContinue;

    const int folioNumber = ASender->FolioId();
    if (GetLoginSMX()->SignedIn()) {
        TCheckedOutFolio folio;
        folio.FolioType = ASender->FolioType();
        folio.FolioNumber = folioNumber;
        folio.ReferenceNumber = ASender->LoadedReferenceNumber();
        folio.GuestNumber = ASender->LoadedGuestNumber();
        folio.MainInGroupReservation = folio.ReferenceNumber > 0 && ASender->MainInGroupReservation();
        folio.Status = folio.ReferenceNumber > 0 ? ASender->Status() : rsNone;
        if (const TCheckedOutRefresh refresh = checkedOutRefresh.Get())
            refresh(folio);
    }
    host.SetCaption(CaptionWithFolio(host.Caption(), folioNumber));
    // Leaves a mark for MainWindowIdleUpdate: with 3 windows open now, the table room opens once
    // fewer than 3 remain. 0 means that nothing is waiting.
    OpenTableRoomOnFolioClose = tableRoomContinue ? static_cast<int>(host.MdiChildren().size()) : 0;
}

// ---------------------------------------------------------------- messages and notes

void TFolioCX::DoFolioMessage(TFolioXX* ASender, TFolioXX::TViewMessage AMessage, const QString& AText)
{
    // The passed text goes before the controller's own. When both are empty no dialog appears, and
    // the call runs on to refresh the window instead.
    if (ASender && AMessage == TFolioXX::vmReservationLock) {
        const QString text = AText.isEmpty() ? ASender->ReservationLockMsg : AText;
        if (!text.isEmpty()) {
            TDialog::MessageDLGCenter(nullptr, text, mtInformation, TMsgDlgButtons{mbOK});
            return;
        }
    }
    // The message alone is not enough: when the manager does not report the folio as locked, the
    // dialog is left out and the window is refreshed, so the end of a lock shows as well.
    if (ASender && AMessage == TFolioXX::vmFolioLock && ASender->FolioMX().FolioLocked()) {
        // A probe that could not read the lease says so: nobody may hold the folio.
        const QString text = ASender->FolioMX().FolioLockUnchecked()
                                 ? Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX",
                                                                "Could not check whether another user has the folio "
                                                                "open: the database did not answer. The folio is "
                                                                "opened read only."))
                                 : Translated(
                                     QT_TRANSLATE_NOOP("vendrix::TFolioCX", "Orvanta have encountered a lock."));
        TDialog::MessageDLGCenter(nullptr, text, mtInformation, TMsgDlgButtons{mbOK});
        return;
    }
    if (AMessage == TFolioXX::vmNoteChanged && !AText.isEmpty()) {
        TDialog::MessageDLGCenter(nullptr, AText, mtInformation, TMsgDlgButtons{mbOK});
        return;
    }
    // The sender's own window shows what changed (a lock probe answers while
    // another window may be the active one); else the active folio window.
    if (ASender)
        for (QObject* child : Host().MdiChildren())
            if (Host().FolioXXOf(child) == ASender) {
                Host().UpdateFolioState(child);
                return;
            }
    if (QObject* active = Host().ActiveMdiChild(); active && Host().KindOf(active) == IFolioClientHost::ckFolio)
        Host().UpdateFolioState(active);
}

// The answer travels back in TransactionNumber. Yes leaves the number as it is, No sets 0, and
// Cancel or no answer sets -1: for transaction 57 the caller finds 57, 0 or -1.
void TFolioCX::DoRefundMessage(TFolioXX* /*ASender*/, TPaymentData& AEntry)
{
    const int answer = TDialog::MessageDLGCenter(
        Host().ActiveMdiChild(),
        Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX",
                                     "Please cofirm Refund?\rYes - Do refund using online payment module and create "
                                     "counter post in Orvanta\rNo - Delete selected payment transaction in Orvanta "
                                     "only\rCancel - cancel both parts of action.")),
        mtConfirmation, TMsgDlgButtons{mbYes, mbNo, mbCancel}, mrYes, 0);
    if (answer == mrNo)
        AEntry.TransactionNumber = 0;
    else if (answer != mrYes)
        // Nobody answering keeps the payment and its line, as Cancel does.
        AEntry.TransactionNumber = -1;
}

// Null notes are a case of their own: they stand for a searched receipt that was cancelled, and
// the user is told so instead of seeing a note.
void TFolioCX::DoShowNote(TFolioXX* /*ASender*/, TFolioNotes* ANotes)
{
    if (!ANotes) {
        TDialog::MessageDLGCenter(
            nullptr,
            Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX", "Searched receipt have been cancelled. Related folio "
                                                              "found.\rFor more information on subject, please "
                                                              "search using the bill report.")),
            mtInformation, TMsgDlgButtons{mbOK});
        return;
    }
    Host().ShowSalesNote(*ANotes, Host().ActiveMdiChild());
}

void TFolioCX::DoAfterReceipt(TReceiptMX* ASender, TFolioXX& AController)
{
    if (!ASender)
        return;
    const TPurchasePost post = purchasePost.Get();
    if (!post)
        return;
    TFolioMX& manager = AController.FolioMX();
    post(manager.FolioType(), manager.FolioId(), ASender->Receipt().Properties().PkInvoice(),
         manager.Folio().Properties().ReservationAddressNumber());
}

void TFolioCX::DoProjectChange(QObject* /*ASender*/, bool AValue, int& AProjectCodePk)
{
    // The dialog (413 pixels wide) opens below the mouse, to its left.
    constexpr int kWidth = 413;
    const QPoint mouse = Host().MousePosition();
    // A position left of 0 falls back to the mouse itself. With the mouse at 1000 the dialog opens
    // at 1000 - 413 - 42 = 545; at 300 the sum would be -155, so it opens at 300.
    const int left = mouse.x() - kWidth - 42;
    AProjectCodePk = Host().ChooseProject(AValue, QPoint(left < 0 ? mouse.x() : left, mouse.y()));
}

// ---------------------------------------------------------------- idle

void TFolioCX::MainWindowIdleUpdate(const QString& AMainClassName)
{
    // A reservation search that could not close while it was answering closes now.
    CloseStoredSearch();
    // Waits for a window to close after DoFolioCheckout. The mark is cleared before the handler
    // runs, because the handler can open windows and lead to another idle step, which would
    // otherwise start it again.
    if (OpenTableRoomOnFolioClose != 0 && Host().MdiChildren().size() < OpenTableRoomOnFolioClose) {
        OpenTableRoomOnFolioClose = 0;
        if (OnTableRoomExecute)
            OnTableRoomExecute(this);
    }
    if (StoredReferenceNumber > 0) {
        // Copied because the field is cleared before the call that needs it; the guest number and
        // folio type are still read from their own fields.
        const int reference = StoredReferenceNumber;
        // Cleared first: a failed open is not tried again at every idle step.
        StoredReferenceNumber = 0;
        OpenFolioParam(AMainClassName + QStringLiteral(".aliChildCloseUpdate.OpenMainReservation"), StoredFolioType,
                       reference, StoredGuestNumber, 0, 0, -1, false, false);
    }
}

} // namespace vendrix
