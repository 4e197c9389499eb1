/*
 * Places forms by working out rectangles and handing them to SetBounds, and walks child widgets
 * for tab orders and callbacks. The placing methods first replace a form by its frame through
 * FrameOf, then read its size with Bounds. The coordinate system follows from the child: a
 * document counts from the viewport of the main window's QMdiArea, a window of its own from the
 * screen. CenterOverParent and ChildFitInMainClientRect also depend on the window registered with
 * SetMainWindow, the only state kept here.
 */
#include "forms/TForm.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace vendrix {

namespace {
// Becomes null by itself when the main window is destroyed, so users must expect none.
QPointer<QWidget> TheMainWindow;

// A rectangle as left, top, right and bottom, the right and bottom edges outside.
struct TEdges {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// A top-level window gives its outer frame on the screen, another widget its place inside its
// parent.
QRect Bounds(const QWidget* AW)
{
    return AW->isWindow() ? AW->frameGeometry() : AW->geometry();
}

void SetBounds(QWidget* AW, int ALeft, int ATop, int AWidth, int AHeight)
{
    if (AW->isWindow()) {
        // The frame goes to left, top; the client keeps what the frame does not take.
        const QRect frame = AW->frameGeometry();
        const QRect client = AW->geometry();
        // resize counts the client only, so the frame's share is taken off: with a frame of 816
        // around a client of 800, a width of 1016 asks for a client of 1000. move, in contrast,
        // places the frame's corner.
        AW->resize(AWidth - (frame.width() - client.width()), AHeight - (frame.height() - client.height()));
        AW->move(ALeft, ATop);
    } else {
        AW->setGeometry(ALeft, ATop, AWidth, AHeight);
    }
}

QWidget* ClientArea(QMdiArea* AArea)
{
    return AArea->viewport();
}

// Name of the dynamic property in which SetTabOrders leaves a widget's number for TabOrder.
const char* const TabOrderProperty = "TabOrder";
} // namespace

void TTForm::SetMainWindow(QWidget* AMainWindow)
{
    TheMainWindow = AMainWindow;
}

QWidget* TTForm::MainWindow()
{
    return TheMainWindow.data();
}

QMdiArea* TTForm::MdiArea(const QWidget* AForm)
{
    if (!AForm)
        return nullptr;
    // The central widget has precedence; the search below goes through all descendants and may
    // find an area nested deeper.
    if (auto* main = qobject_cast<const QMainWindow*>(AForm))
        if (auto* area = qobject_cast<QMdiArea*>(main->centralWidget()))
            return area;
    return AForm->findChild<QMdiArea*>();
}

bool TTForm::IsMDIForm(const QWidget* AForm)
{
    return MdiArea(AForm) != nullptr;
}

QMdiSubWindow* TTForm::MdiSubWindow(const QWidget* AForm)
{
    if (!AForm)
        return nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(const_cast<QWidget*>(AForm)))
        return sub;
    // Only the direct parent counts: a widget deeper inside a document form is not itself taken
    // for a document.
    return qobject_cast<QMdiSubWindow*>(AForm->parentWidget());
}

bool TTForm::IsMDIChild(const QWidget* AForm)
{
    return MdiSubWindow(AForm) != nullptr;
}

QWidget* TTForm::FrameOf(QWidget* AForm)
{
    if (QMdiSubWindow* sub = MdiSubWindow(AForm))
        return sub;
    return AForm;
}

QRect TTForm::WorkArea(const QWidget* AForm)
{
    // Falls back from the form's screen to the primary one, and to a fixed size when there is no
    // screen at all.
    QScreen* screen = AForm && AForm->screen() ? AForm->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Works in three steps: r is the reference rectangle or point chosen by the kind of parent, left
// and top are then computed by the kind of parent and child, and a document child is finally kept
// inside the document area. The child's size is passed on unchanged.
void TTForm::CenterOverParent(QWidget* APForm, QWidget* ACForm)
{
    if (!APForm || !ACForm)
        return;
    QWidget* main = MainWindow();
    QWidget* parentFrame = FrameOf(APForm);
    QWidget* childFrame = FrameOf(ACForm);
    const QRect work = WorkArea(APForm);
    const bool parentIsMain = IsMDIForm(APForm);
    const bool parentHasOwner = parentFrame->parentWidget() != nullptr;
    const bool childIsDocument = IsMDIChild(ACForm);
    const QRect p = Bounds(parentFrame);
    const QRect c = Bounds(childFrame);

    TEdges r;
    auto beyond = [&work](const TEdges& e) { return e.left > work.width() || e.top > work.height(); };
    if (parentIsMain) {
        QWidget* client = ClientArea(MdiArea(APForm));
        // Only the size of the document area matters here, so its corner is 0, 0; the formulas
        // below use r.right and r.bottom as width and height.
        r = {0, 0, client->width(), client->height()};
    } else if (parentHasOwner && main && !IsMDIChild(APForm)) {
        // A window of its own already stands in screen coordinates.
        r = {0, 0, 0, 0};
    } else if (parentHasOwner && main) {
        // A point: the screen origin of the main window's document area, else of
        // the main window's client area.
        auto at = [](const QPoint& pt) { return TEdges{pt.x(), pt.y(), pt.x(), pt.y()}; };
        QMdiArea* area = MdiArea(main);
        r = at(area ? ClientArea(area)->mapToGlobal(QPoint(0, 0)) : main->mapToGlobal(QPoint(0, 0)));
        if (beyond(r))
            r = at(main->mapToGlobal(QPoint(0, 0)));
        if (beyond(r))
            r = at(QPoint(0, 0));
    } else if (parentHasOwner) {
        r = {p.left(), p.top(), p.left() + p.width(), p.top() + p.height()};
    } else {
        const QRect desktop = APForm->screen() ? APForm->screen()->geometry() : work;
        r = {desktop.left(), desktop.top(), desktop.left() + desktop.width(), desktop.top() + desktop.height()};
    }
    if (beyond(r)) {
        // The sizes must be taken before left and top are cleared: 2000 to 3000 becomes 0 to 1000.
        r.right -= r.left;
        r.bottom -= r.top;
        r.left = r.top = 0;
    }

    int left = 0;
    int top = 0;
    if (parentIsMain && childIsDocument) {
        // A document's position is relative to the document area, so the parent's place on the
        // screen stays out.
        left = (r.right - c.width()) / 2;
        top = (r.bottom - c.height()) / 2;
    } else if (parentIsMain) {
        // Adds half of what the frame has beyond the document area, which centres over the whole
        // frame. With a frame at 100 and 1000 wide, an area of 980 and a child of 400, this is 100
        // + 290 + 10 = 400.
        left = p.left() + (r.right - c.width()) / 2 + (p.width() - r.right) / 2;
        top = p.top() + (r.bottom - c.height()) / 2 + (p.height() - r.bottom) / 2;
    } else if ((IsMDIChild(APForm) || parentHasOwner) && childIsDocument) {
        left = p.left() + (p.width() - c.width()) / 2;
        top = p.top() + (p.height() - c.height()) / 2;
    } else if (IsMDIChild(APForm) || parentHasOwner) {
        // For a document parent under a registered main window, p is relative to the document area
        // and r holds that area's screen corner; their sum is a screen position. With p at 50, r
        // at 200 and widths 600 and 400, left is 50 + 200 + 100 = 350.
        left = p.left() + r.left + (p.width() - c.width()) / 2;
        top = p.top() + r.top + (p.height() - c.height()) / 2;
    } else {
        // An ownerless parent does not count itself: the child is centred on its screen, taken 6
        // pixels smaller. A screen of 1920 from 0 and a child of 400 give 757.
        left = r.left + (r.Width() - 6 - c.width()) / 2;
        top = r.top + (r.Height() - 6 - c.height()) / 2;
    }

    if (main && childIsDocument) {
        if (QMdiArea* area = MdiArea(main)) {
            const int w = ClientArea(area)->width();
            const int h = ClientArea(area)->height();
            left = std::max(left, 0);
            top = std::max(top, 0);
            // Pulls the child back from the right and bottom edges, but never past 0. In an area
            // of 800, a child of 300 at 600 goes to 500; one of 900 stays at 0, so its title bar
            // can still be reached.
            if (left + c.width() > w)
                left = std::max(w - c.width(), 0);
            if (top + c.height() > h)
                top = std::max(h - c.height(), 0);
        }
    }
    SetBounds(childFrame, left, top, c.width(), c.height());
}

void TTForm::CenterOverMDIArea(QWidget* APForm, QWidget* ACForm)
{
    QMdiArea* area = MdiArea(APForm);
    if (!area || !ACForm)
        return;
    QWidget* client = ClientArea(area);
    // The corner is taken on the screen because the child is expected to be a window of its own
    // here.
    const QPoint origin = client->mapToGlobal(QPoint(0, 0));
    QWidget* childFrame = FrameOf(ACForm);
    const QRect c = Bounds(childFrame);
    SetBounds(childFrame, origin.x() + (client->width() - c.width()) / 2,
              origin.y() + (client->height() - c.height()) / 2, c.width(), c.height());
    if (childFrame->isWindow() && childFrame->parentWidget() != APForm) {
        const QRect placed = childFrame->geometry();
        // The flags are passed along so that the child stays a window. setParent hides the widget
        // and resets its position, so the geometry is put back afterwards and a form that was
        // visible has to be shown again.
        childFrame->setParent(APForm, childFrame->windowFlags());
        childFrame->setGeometry(placed);
    }
}

void TTForm::CenterOverParentMDIForm(QWidget* APForm, QWidget* ACForm)
{
    QMdiArea* area = MdiArea(APForm);
    if (!area || !ACForm)
        return;
    const TEdges r{0, 0, ClientArea(area)->width(), ClientArea(area)->height()};
    QWidget* childFrame = FrameOf(ACForm);
    const QRect p = Bounds(FrameOf(APForm));
    const QRect c = Bounds(childFrame);
    // Centres within the area's size, counted from the corner of the parent's frame: a frame at
    // 100, an area of 800 and a child of 300 give 100 + 400 - 150 = 350.
    int left = p.left() + (r.left + r.right) / 2 - c.width() / 2;
    int top = p.top() + (r.top + r.bottom) / 2 - c.height() / 2;
    int width = c.width();
    int height = c.height();
    if (r.Height() < c.height() - top) {
        top = r.top;
        height = r.bottom;
    }
    if (r.Width() < c.width() - left) {
        left = r.left;
        width = r.right;
    }
    SetBounds(childFrame, left, top, width, height);
}

void TTForm::Maximize(QWidget* APForm, QWidget* ACForm)
{
    if (!ACForm)
        return;
    QMdiArea* area = MdiArea(APForm);
    QPoint origin(0, 0);
    // A window of its own needs the area's corner on the screen; for a document that corner is 0,
    // 0.
    if (!IsMDIChild(ACForm) && area)
        origin = ClientArea(area)->mapToGlobal(QPoint(0, 0));
    const QSize size = area ? ClientArea(area)->size() : QSize();
    SetBounds(FrameOf(ACForm), origin.x(), origin.y(), size.width(), size.height());
}

bool TTForm::ChildFitInMainClientRect(QWidget* AChildForm)
{
    if (!AChildForm)
        return true;
    QMdiArea* area = MdiArea(MainWindow());
    // Without a registered main window or its document area, no form counts as fitting.
    if (!area)
        return false;
    const QSize client = ClientArea(area)->size();
    const QRect c = Bounds(FrameOf(AChildForm));
    return client.width() > c.width() && client.height() > c.height();
}

int TTForm::GetTextWidth(const QString& AText, const QFont& AFont)
{
    return QFontMetrics(AFont).horizontalAdvance(AText);
}

void TTForm::SetControlFocus(QWidget* ACtrl, bool AEndOfText)
{
    // Such a control is left alone entirely, its caret included.
    if (!ACtrl || ACtrl->focusPolicy() == Qt::NoFocus || !ACtrl->isEnabled())
        return;
    QWidget* form = ACtrl->window();
    if (form && form->isVisible() && form->isEnabled())
        ACtrl->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(ACtrl); edit && AEndOfText)
        edit->setCursorPosition(int(edit->text().size()));
}

// Numbers the direct children by position and links them, after each child's own children have
// been handled. By rows, children at x, y of 10, 5 then 200, 5 then 5, 20 get 0, 1 and 2; by
// columns the last one comes first. Positions are compared exactly, so one pixel lower is already
// a later row. The numbers are not updated when widgets move.
void TTForm::SetTabOrders(QWidget* AParent, bool AByColumns)
{
    if (!AParent)
        return;
    QList<QWidget*> sorted;
    for (QWidget* child : AParent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        // A child equal in both keys to ones already in the list goes after them.
        auto key = [AByColumns](const QWidget* w) {
            return AByColumns ? std::pair(w->x(), w->y()) : std::pair(w->y(), w->x());
        };
        const auto at = std::upper_bound(sorted.begin(), sorted.end(), child,
                                         [&key](const QWidget* a, const QWidget* b) { return key(a) < key(b); });
        sorted.insert(at, child);
        SetTabOrders(child, AByColumns);
    }
    QWidget* previous = nullptr;
    for (int i = 0; i < sorted.size(); ++i) {
        sorted[i]->setProperty(TabOrderProperty, i);
        // Linked from first to last, since setTabOrder moves the second widget behind the first;
        // another order would undo earlier links.
        if (previous)
            QWidget::setTabOrder(previous, sorted[i]);
        previous = sorted[i];
    }
}

void TTForm::SetChildTaborders(QWidget* AParent)
{
    SetTabOrders(AParent, false);
}

void TTForm::SetChildTabordersLEFT(QWidget* AParent)
{
    SetTabOrders(AParent, true);
}

int TTForm::TabOrder(QWidget* AControl)
{
    const QVariant v = AControl ? AControl->property(TabOrderProperty) : QVariant();
    return v.isValid() ? v.toInt() : -1;
}

void TTForm::LockControlPaint(QWidget* ACntrl, bool ABlnLockStatus)
{
    // The meaning turns round here: locked is 0 for LockWindowDraw, and any other value resumes
    // drawing.
    if (ACntrl)
        LockWindowDraw(ACntrl, ABlnLockStatus ? 0 : 1);
}

void TTForm::LockWindowDraw(QWidget* AWindow, quintptr AWParam)
{
    if (!AWindow)
        return;
    AWindow->setUpdatesEnabled(AWParam != 0);
    if (AWParam != 0)
        AWindow->update();
}

void TTForm::mapParentWinControlsReq(QWidget* AParent, const TProcFindWinControl& ALocatedWinControl)
{
    if (!AParent)
        return;
    for (QWidget* child : AParent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        // The callback must leave the child and its siblings alive: the list was taken beforehand,
        // and the child is walked right after the call.
        ALocatedWinControl(child);
        mapParentWinControlsReq(child, ALocatedWinControl);
    }
}

void TTForm::RwBringToFront(QWidget* AWindow)
{
    if (AWindow)
        FrameOf(AWindow)->raise();
}

bool ForceForegroundWindow(QWidget* AWindow)
{
    if (AWindow) {
        // For a form inside a sub-window this is the top-level window around it, not the form.
        QWidget* window = AWindow->window();
        window->raise();
        window->activateWindow();
    }
    return true;
}

} // namespace vendrix
