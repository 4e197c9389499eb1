// The till's table/room dialog and the guest count of a table folio, both modal
// over the main window, and the reservation search windows through the calls the
// search's forms install, and the table overview through the calls the
// restaurant's forms install. The in-house room plan belongs to the rooms area:
// until it is there, the host has none.

#include "controls/ui/FrameNoPadContinue.h"
#include "core/Dialog.h"
#include "core/ServicePoint.h"
#include "dialogs/DlgOpen.h"
#include "folio/screens/FolioClientHost.h"
#include "folio/screens/FolioPreDlg.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

namespace vendrix {

namespace {

using TSearchCalls = TFolioClientHost::TReservationSearchCalls;

// The reservation search's calls; without them the host has no reservation search.
TServicePoint<std::shared_ptr<const TSearchCalls>> searchCalls{"folio/screens: reservation search", "search",
                                                               std::make_shared<const TSearchCalls>()};

std::shared_ptr<const TSearchCalls> SearchCallsNow()
{
    // Each caller gets a shared pointer of its own, so the set it fetched lives on until that
    // caller is done with it.
    return searchCalls.Get();
}

using TTableCalls = TFolioClientHost::TTablesCalls;

// The table overview's calls; without them the host has no table overview.
TServicePoint<std::shared_ptr<const TTableCalls>> tableCalls{"folio/screens: table overview", "restaurant",
                                                             std::make_shared<const TTableCalls>()};

} // namespace

void TFolioClientHost::RegisterTables(TTablesCalls ACalls)
{
    // Moving the calls into a constant shared object means no reader sees them change;
    // OpenTablesForm and the others hold their own pointer while they use it.
    tableCalls.Install(std::make_shared<const TTableCalls>(std::move(ACalls)));
}

// Returns the table window itself, not the frame around it. The answer is null when no maker is
// installed, when there is no document area, or when the maker gives no window.
QObject* TFolioClientHost::OpenTablesForm(const TTablesFormRequest& ARequest)
{
    const std::shared_ptr<const TTableCalls> calls = tableCalls.Get();
    if (!calls->Make || !FMdiArea)
        return nullptr;
    QWidget* window = calls->Make(qobject_cast<QWidget*>(MainWindow()), ARequest);
    if (!window)
        return nullptr;
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The maker was given the main window as parent. The window is taken off it here, because
    // addSubWindow puts it inside the frame it creates, and that frame is what the document area
    // manages.
    window->setParent(nullptr);
    QMdiSubWindow* sub = FMdiArea->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    FMdiArea->setActiveSubWindow(sub);
    return window;
}

// ASender is tested first, so the installed call never receives null. With no call installed the
// answer is false and ASelection stays as the caller passed it.
bool TFolioClientHost::TableSelectionOf(QObject* ASender, TTableSelection& ASelection)
{
    const std::shared_ptr<const TTableCalls> calls = tableCalls.Get();
    return ASender && calls->Selection && calls->Selection(ASender, ASelection);
}

void TFolioClientHost::ShowTableReservation(QObject* AGrid, int AReferenceNumber, int AGuestNumber)
{
    const std::shared_ptr<const TTableCalls> calls = tableCalls.Get();
    if (!calls->ShowReservation)
        return;
    // Selection serves here as a test of whether a document window is a table overview; what it
    // writes into the probe is dropped. The first window that passes gets the reservation, and the
    // search ends there.
    TTableSelection probe;
    for (QObject* child : MdiChildren())
        if (calls->Selection && calls->Selection(child, probe)) {
            calls->ShowReservation(child, AReferenceNumber, AGuestNumber);
            return;
        }
    Q_UNUSED(AGrid)
}

void TFolioClientHost::RegisterReservationSearch(TReservationSearchCalls ACalls)
{
    searchCalls.Install(std::make_shared<const TSearchCalls>(std::move(ACalls)));
}

bool TFolioClientHost::IsReservationSearch(QObject* AWindow, TFindFunction& AFunction)
{
    return AWindow && SearchCallsNow()->Recognise && SearchCallsNow()->Recognise(AWindow, AFunction);
}

// Works like OpenTablesForm, with two additions: the window remembers who asked for it, and its
// frame is moved back inside the document area if it was placed beyond the left or top edge.
QObject* TFolioClientHost::MakeReservationSearch(QObject* AOwner, TFindFunction AFunction)
{
    if (!SearchCallsNow()->Make || !FMdiArea)
        return nullptr;
    QWidget* window = SearchCallsNow()->Make(qobject_cast<QWidget*>(MainWindow()), AFunction);
    if (!window)
        return nullptr;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setParent(nullptr);
    // The owner is kept as a property because the Qt parent will be the sub-window. Closing the
    // search therefore follows its frame, not its owner.
    if (AOwner)
        window->setProperty(OwnerProperty(), QVariant::fromValue(AOwner));
    QMdiSubWindow* sub = FMdiArea->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    // On a till's small screen the search is wider than the document area, which
    // places it with its left edge beyond its own: the left column, where the
    // cashier types and presses Search, is shown, the area scrolls for the rest.
    if (sub->x() < 0 || sub->y() < 0)
        sub->move(std::max(0, sub->x()), std::max(0, sub->y()));
    FMdiArea->setActiveSubWindow(sub);
    return window;
}

void TFolioClientHost::SetUpReservationSearch(QObject* ASearch, const TReservationSearchSetup& ASetup)
{
    if (ASearch && SearchCallsNow()->SetUp)
        SearchCallsNow()->SetUp(ASearch, ASetup);
}

void TFolioClientHost::FreeReservationList(QObject* ASearch)
{
    if (ASearch && SearchCallsNow()->FreeList)
        SearchCallsNow()->FreeList(ASearch);
}

// An empty string is also the answer when there is no search window or no such call, so it does
// not prove that the room was checked.
QString TFolioClientHost::ValidateSearchRoom(QObject* ASearch, int ARoomNumber)
{
    return ASearch && SearchCallsNow()->ValidateRoom ? SearchCallsNow()->ValidateRoom(ASearch, ARoomNumber) : QString();
}

void TFolioClientHost::RunReservationSearch(QObject* ASearch, int ARoomNumber)
{
    if (ASearch && SearchCallsNow()->SearchRoom)
        SearchCallsNow()->SearchRoom(ASearch, ARoomNumber);
}

void TFolioClientHost::OpenReservationList(QObject* ASearch, const QList<TSearchResultRow>& ARows)
{
    if (ASearch && SearchCallsNow()->OpenList)
        SearchCallsNow()->OpenList(ASearch, ARows);
}

QList<TInhouseGuest> TFolioClientHost::InhouseGuestsOfRoom(int ARoomNumber)
{
    return SearchCallsNow()->InhouseGuests ? SearchCallsNow()->InhouseGuests(ARoomNumber) : QList<TInhouseGuest>();
}

// Without an installed call this is false and AChosen is untouched, the same as having no choice.
bool TFolioClientHost::ChooseInhouseGuest(const QList<TInhouseGuest>& AGuests, TInhouseGuest& AChosen)
{
    return SearchCallsNow()->ChooseGuest && SearchCallsNow()->ChooseGuest(AGuests, AChosen);
}

// A document window is closed through its frame, so that no empty frame stays behind. A window
// outside the document area is closed directly, and an object that is neither is left alone.
void TFolioClientHost::CloseWindow(QObject* AWindow)
{
    if (QMdiSubWindow* sub = SubWindowOf(AWindow))
        sub->close();
    else if (auto* widget = qobject_cast<QWidget*>(AWindow))
        widget->close();
}

bool TFolioClientHost::ShowTableRoomDialog(TTableRoomEntry& AEntry)
{
    auto* main = qobject_cast<QWidget*>(MainWindow());
    // The guarded pointer turns null if the dialog is destroyed while its modal loop runs, for
    // instance together with its parent. That is why it is tested again after ShowModal.
    QPointer<TDlgOpen> dialog = new TDlgOpen(main);
    // The button gets its state before the change handler is assigned, so this first setting is
    // not reported to the caller as a change.
    dialog->frmNoPad()->sbContinue()->setChecked(AEntry.Continue);
    // The callback is copied out of the entry, so the handler does not depend on AEntry itself.
    const std::function<void(bool)> changed = AEntry.OnContinueChange;
    dialog->OnConinueChange = [changed](QObject* sender) {
        auto* open = qobject_cast<TDlgOpen*>(sender);
        if (changed && open)
            changed(open->frmNoPad()->sbContinue()->isChecked());
    };
    const bool ok = dialog->ShowModal() == mrOk && dialog;
    // The numbers are written back after OK alone; a cancelled dialog leaves the entry's table,
    // chair and room as they were.
    if (ok) {
        AEntry.TableNumber = dialog->TableNumber();
        AEntry.ChairNumber = dialog->ChairNumber();
        AEntry.RoomNumber = dialog->RoomNumber();
    }
    delete dialog.data();
    return ok;
}

// ACount changes only when the cashier confirms. The folio's window is the parent if it is a
// widget, otherwise the main window.
bool TFolioClientHost::AskTableGuestCount(QObject* AFolioWindow, const QString& ACaption, int& ACount)
{
    auto* owner = qobject_cast<QWidget*>(AFolioWindow);
    if (!owner)
        owner = qobject_cast<QWidget*>(MainWindow());
    QPointer<TFolioPreDlg> dialog = new TFolioPreDlg(owner);
    dialog->setWindowTitle(ACaption);
    const bool ok = dialog->ShowModal() == mrOk && dialog;
    if (ok)
        ACount = dialog->GuestCount();
    delete dialog.data();
    return ok;
}

} // namespace vendrix
