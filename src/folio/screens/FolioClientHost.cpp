/*
 * Carries out the folio client's window requests on a QMdiArea. Callers name a window by its inner
 * widget; SubWindowOf finds the frame around it, and showing, stacking and placing act on that
 * frame. MakeFolioWindow gets a window from the maker registered for its kind and enters it in
 * FFolios, which KindOf, FolioXXOf and FolioOwnerOf then consult; the entry goes when the window
 * is destroyed. Wait cursor and drawing lock are counted, so that calls can nest and the
 * destructor can undo what is still open.
 */
#include "folio/screens/FolioClientHost.h"

#include "core/ClassNameKey.h"
#include "core/Dialog.h"
#include "folio/client/FolioCX.h"
#include "folio/screens/FolioCommonForm.h"
#include "session/LoginSMX.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSize>
#include <map>

namespace vendrix {

namespace {

// A static inside the function is built on first use, so makers can be registered even while other
// files' static objects are being initialised.
std::map<TFolioWindowKind, TFolioClientHost::TWindowMaker>& Makers()
{
    static std::map<TFolioWindowKind, TFolioClientHost::TWindowMaker> makers;
    return makers;
}

// Below this width the main window is a compact screen.
constexpr int kCompactWidth = 1280;
// Well inside the document area a 1024 x 768 till leaves beside its columns.
constexpr QSize kFolioWindowMinimum(240, 180);

// The signature must be in Qt's normalised form, such as "LinkedFolio()" without spaces; a null
// object simply has no method.
bool HasMethod(QObject* AObject, const char* ASignature)
{
    return AObject && AObject->metaObject()->indexOfMethod(ASignature) >= 0;
}

} // namespace

void TFolioClientHost::RegisterWindowMaker(TFolioWindowKind AKind, TWindowMaker AMaker)
{
    if (AMaker)
        Makers()[AKind] = std::move(AMaker);
    else
        Makers().erase(AKind);
}

TFolioClientHost::TFolioClientHost(QMdiArea* AMdiArea) : FMdiArea(AMdiArea) {}

// Qt stacks override cursors, so a count of 2 needs two restores. Updates were switched off only
// by the first lock and need switching on just once, whatever the depth.
TFolioClientHost::~TFolioClientHost()
{
    // Nothing stays overridden after the host.
    while (FWaitCursor-- > 0)
        QApplication::restoreOverrideCursor();
    if (FDrawingLocked > 0 && FMdiArea)
        FMdiArea->setUpdatesEnabled(true);
}

// ---------------------------------------------------------------- the main window

QObject* TFolioClientHost::MainWindow()
{
    return FMdiArea ? FMdiArea->window() : nullptr;
}

QSize TFolioClientHost::DesktopSize()
{
    // Prefers the screen the area is on, which matters with several monitors; with no screen at
    // all the size is empty.
    QScreen* screen = FMdiArea && FMdiArea->screen() ? FMdiArea->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

bool TFolioClientHost::CompactScreen()
{
    TLoginSMX* login = GetLoginSMX();
    // The terminal is asked only when someone is signed in. By width alone, 1279 is compact and
    // 1280 is not.
    return (login->SignedIn() && login->TerminalIsTablet())
           || (FMdiArea && FMdiArea->window()->width() < kCompactWidth);
}

QString TFolioClientHost::Caption()
{
    return FMdiArea ? FMdiArea->window()->windowTitle() : QString();
}

void TFolioClientHost::SetCaption(const QString& AValue)
{
    if (FMdiArea)
        FMdiArea->window()->setWindowTitle(AValue);
}

bool TFolioClientHost::Terminating()
{
    return QCoreApplication::closingDown();
}

QPoint TFolioClientHost::MousePosition()
{
    return QCursor::pos();
}

void TFolioClientHost::SetWaitCursor(bool AValue)
{
    if (AValue) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Counts only the cursors set here. A surplus false is ignored, as it would otherwise take
        // an override cursor set elsewhere off Qt's stack.
        ++FWaitCursor;
    } else if (FWaitCursor > 0) {
        QApplication::restoreOverrideCursor();
        --FWaitCursor;
    }
}

void TFolioClientHost::LockDrawing(bool AValue)
{
    if (!FMdiArea)
        return;
    if (AValue) {
        // Only the outermost pair touches the area: after two locks the first unlock goes from 2
        // to 1 and drawing stays off, the second reaches 0 and switches it on. A surplus unlock
        // leaves the count at 0.
        if (FDrawingLocked++ == 0)
            FMdiArea->setUpdatesEnabled(false);
    } else if (FDrawingLocked > 0 && --FDrawingLocked == 0) {
        FMdiArea->setUpdatesEnabled(true);
    }
}

// ---------------------------------------------------------------- child windows

QMdiSubWindow* TFolioClientHost::SubWindowOf(QObject* AChild) const
{
    // Null for a null child, a missing area or a widget that is not in the area; the callers then
    // do nothing or answer with a default.
    if (!FMdiArea || !AChild)
        return nullptr;
    for (QMdiSubWindow* sub : FMdiArea->subWindowList(QMdiArea::CreationOrder))
        if (sub->widget() == AChild)
            return sub;
    return nullptr;
}

QList<QObject*> TFolioClientHost::MdiChildren()
{
    QList<QObject*> children;
    if (FMdiArea)
        for (QMdiSubWindow* sub : FMdiArea->subWindowList(QMdiArea::CreationOrder))
            if (sub->widget())
                children << sub->widget();
    return children;
}

QObject* TFolioClientHost::ActiveMdiChild()
{
    QMdiSubWindow* sub = FMdiArea ? FMdiArea->activeSubWindow() : nullptr;
    return sub ? sub->widget() : nullptr;
}

IFolioClientHost::TChildKind TFolioClientHost::KindOf(QObject* AChild)
{
    if (!AChild)
        return ckOther;
    // Windows made here are known by their entry, whatever their class is called; only the others
    // are told apart by name.
    if (FFolios.contains(AChild))
        return ckFolio;
    // Comparing names spares this file the forms' headers, but the literals must match the class
    // name keys letter for letter, or the window counts as ckOther.
    const QString name = ClassNameKey(AChild->metaObject());
    if (name == QLatin1String("TBillAprovalForm"))
        return ckBillApproval;
    if (name == QLatin1String("TKitchenForm"))
        return ckKitchen;
    if (name == QLatin1String("TFormGuiOptionsVendrix"))
        return ckGuiOptions;
    return ckOther;
}

TFolioXX* TFolioClientHost::FolioXXOf(QObject* AChild)
{
    return FFolios.value(AChild, nullptr);
}

QObject* TFolioClientHost::FolioOwnerOf(QObject* AChild)
{
    QObject* owner = AChild ? AChild->property(OwnerProperty()).value<QObject*>() : nullptr;
    // The property alone is not enough: a window that has left FFolios, as it does when destroyed,
    // no longer counts as an owner.
    return owner && FFolios.contains(owner) ? owner : nullptr;
}

IFolioClientHost::TChildState TFolioClientHost::StateOf(QObject* AChild)
{
    QMdiSubWindow* sub = SubWindowOf(AChild);
    if (sub && sub->isMinimized())
        return csMinimized;
    if (sub && sub->isMaximized())
        return csMaximized;
    return csNormal;
}

void TFolioClientHost::SetShown(QObject* AChild, bool AValue)
{
    // Acts on the frame, since hiding only the inner widget would leave an empty frame in the
    // area.
    if (QMdiSubWindow* sub = SubWindowOf(AChild))
        sub->setVisible(AValue);
}

void TFolioClientHost::SetNormal(QObject* AChild)
{
    if (QMdiSubWindow* sub = SubWindowOf(AChild))
        sub->showNormal();
}

bool TFolioClientHost::CanFocus(QObject* AChild)
{
    QMdiSubWindow* sub = SubWindowOf(AChild);
    return sub && sub->isEnabled();
}

void TFolioClientHost::BringToFront(QObject* AChild)
{
    QMdiSubWindow* sub = SubWindowOf(AChild);
    if (!sub)
        return;
    // Only a minimised window is restored, so a maximised one keeps its state. The area needs no
    // test of its own here, because a frame was found in it.
    if (sub->isMinimized())
        sub->showNormal();
    sub->show();
    FMdiArea->setActiveSubWindow(sub);
    sub->raise();
}

void TFolioClientHost::Raise(QObject* AChild)
{
    if (QMdiSubWindow* sub = SubWindowOf(AChild))
        sub->raise();
}

void TFolioClientHost::PlaceOver(QObject* AChild, QObject* AFolioWindow)
{
    QMdiSubWindow* sub = SubWindowOf(AChild);
    QMdiSubWindow* over = SubWindowOf(AFolioWindow);
    if (!sub || !over)
        return;
    // Both frames lie in the same area, so the geometry can be copied without converting
    // coordinates.
    sub->setGeometry(over->geometry());
    sub->raise();
}

void TFolioClientHost::Tile()
{
    if (!FMdiArea)
        return;
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* sub : FMdiArea->subWindowList(QMdiArea::CreationOrder))
        if (sub->isVisible() && !sub->isMinimized())
            shown << sub;
    // Also keeps the divisions by count below from dividing by zero.
    if (shown.isEmpty())
        return;
    // Vertical tiling puts the windows side by side, horizontal one above the other.
    const QRect area = FMdiArea->viewport()->rect();
    const int count = static_cast<int>(shown.size());
    for (int i = 0; i < count; ++i) {
        QRect place;
        if (FVertical) {
            const int width = area.width() / count;
            // The last window takes the rest of the whole-number division: 1000 pixels for three
            // windows give 333, 333 and 334, starting at 0, 333 and 666.
            place = QRect(area.left() + i * width, area.top(), i == count - 1 ? area.width() - i * width : width,
                          area.height());
        } else {
            const int height = area.height() / count;
            place = QRect(area.left(), area.top() + i * height, area.width(),
                          i == count - 1 ? area.height() - i * height : height);
        }
        // Must come before setGeometry, because showNormal brings back the window's earlier
        // geometry and would overwrite the new place.
        if (shown[i]->isMaximized())
            shown[i]->showNormal();
        shown[i]->setGeometry(place);
    }
}

// ---------------------------------------------------------------- folio windows

QObject* TFolioClientHost::MakeFolioWindow(TFolioWindowKind AKind, std::unique_ptr<TFolioXX>& AController,
                                           TFolioCX& AClient)
{
    const auto maker = Makers().find(AKind);
    if (maker == Makers().end() || !FMdiArea) {
        TDialog::MessageDLGCenter(
            nullptr, QCoreApplication::translate("vendrix::TFolioClientHost", "The folio window is not available."),
            mtInformation, TMsgDlgButtons{mbOK});
        return nullptr;
    }
    // Kept as a plain pointer before the call, because the maker moves the controller into the
    // window and leaves AController empty.
    TFolioXX* controller = AController.get();
    QWidget* window = maker->second(AController, AClient, FMdiArea->window());
    if (!window)
        return nullptr;
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Released from the main window, which the maker was given as owner; addSubWindow then puts it
    // into a frame of its own.
    window->setParent(nullptr);
    // Its own layout asks for more than the document area of the smallest till
    // screen leaves beside the bars: with a small minimum the area holds it,
    // maximised or not, and its lines and tabs scroll inside it.
    window->setMinimumSize(kFolioWindowMinimum);
    QMdiSubWindow* sub = FMdiArea->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // Entered before the window is shown and activated, so that code reacting to either already
    // finds it as a folio with its controller.
    FFolios.insert(window, controller);
    // The pointer serves only as a key here, as the object is already being destroyed. With
    // FContext as context the connection ends with the host, so the lambda cannot run on a host
    // that is gone.
    QObject::connect(window, &QObject::destroyed, &FContext, [this](QObject* gone) { FFolios.remove(gone); });
    sub->show();
    FMdiArea->setActiveSubWindow(sub);
    // The new folio takes the keyboard: the cashier's digits, F12 and the bar code
    // reader go to it without a click.
    window->setFocus(Qt::OtherFocusReason);
    return window;
}

void TFolioClientHost::ZoomLines(QObject* AFolioWindow)
{
    if (HasMethod(AFolioWindow, "DoZoomLines()"))
        QMetaObject::invokeMethod(AFolioWindow, "DoZoomLines", Qt::DirectConnection);
}

void TFolioClientHost::UpdateFolioState(QObject* AFolioWindow)
{
    // Our own folio windows show their state by a plain virtual, not a slot.
    if (auto* form = qobject_cast<TFolioCommonForm*>(AFolioWindow)) {
        form->UpdateFolioState();
        return;
    }
    if (HasMethod(AFolioWindow, "UpdateFolioState()"))
        QMetaObject::invokeMethod(AFolioWindow, "UpdateFolioState", Qt::DirectConnection);
}

int TFolioClientHost::LinkedFolioOf(QObject* AFolioWindow)
{
    int folio = 0;
    // The direct call runs the method at once, so its result is in folio on return; a window
    // without the method gives 0.
    if (HasMethod(AFolioWindow, "LinkedFolio()"))
        QMetaObject::invokeMethod(AFolioWindow, "LinkedFolio", Qt::DirectConnection, Q_RETURN_ARG(int, folio));
    return folio;
}

bool TFolioClientHost::SelectedBill(QObject* AFolioWindow, int& APkInvoice, QDate& ABillDate)
{
    // Reset first, so that a window of another class leaves 0 and a null date instead of the
    // caller's old values.
    APkInvoice = 0;
    ABillDate = QDate();
    auto* form = qobject_cast<TFolioCommonForm*>(AFolioWindow);
    return form && form->SelectedBill(APkInvoice, ABillDate);
}

} // namespace vendrix
