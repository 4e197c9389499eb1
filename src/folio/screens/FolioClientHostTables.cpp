// The till's table/room dialog and the guest count of a table folio, both modal
// over the main window. The table overview, the in-house room plan and the
// reservation search windows belong to the restaurant, rooms and search areas:
// until they are there, the host has none of them.

#include "controls/ui/FrameNoPadContinue.h"
#include "core/Dialog.h"
#include "dialogs/DlgOpen.h"
#include "folio/screens/FolioClientHost.h"
#include "folio/screens/FolioPreDlg.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace vendrix {

bool TFolioClientHost::ShowTableRoomDialog(TTableRoomEntry& AEntry)
{
    auto* main = qobject_cast<QWidget*>(MainWindow());
    QPointer<TDlgOpen> dialog = new TDlgOpen(main);
    dialog->frmNoPad()->sbContinue()->setChecked(AEntry.Continue);
    const std::function<void(bool)> changed = AEntry.OnContinueChange;
    dialog->OnConinueChange = [changed](QObject* sender) {
        auto* open = qobject_cast<TDlgOpen*>(sender);
        if (changed && open)
            changed(open->frmNoPad()->sbContinue()->isChecked());
    };
    const bool ok = dialog->ShowModal() == mrOk && dialog;
    if (ok) {
        AEntry.TableNumber = dialog->TableNumber();
        AEntry.ChairNumber = dialog->ChairNumber();
        AEntry.RoomNumber = dialog->RoomNumber();
    }
    delete dialog.data();
    return ok;
}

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
