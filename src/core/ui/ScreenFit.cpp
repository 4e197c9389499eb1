#include "core/ui/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRect>
#include <QScrollBar>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vendrix {

namespace TScreenFit {

namespace {

// The windows fitted: top-level windows and dialogs, not menus, tool tips, the
// lists a combo box opens or the main window.
bool IsFitted(const QWidget* AWidget)
{
    if (!AWidget->isWindow() || AWidget->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))
        return false;
    const Qt::WindowType type = AWidget->windowType();
    if (type != Qt::Window && type != Qt::Dialog && type != Qt::Sheet && type != Qt::Tool)
        return false;
    // The main window, the one with the document area, is placed by the window
    // system (maximised or on the full screen).
    return !AWidget->findChild<QMdiArea*>();
}

class TFitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        const QEvent::Type type = AEvent->type();
        if (type != QEvent::Show && type != QEvent::Resize)
            return false;
        auto* widget = qobject_cast<QWidget*>(AWatched);
        if (!widget || !widget->isVisible())
            return false;
        if (IsFitted(widget))
            Fit(widget);
        return false;
    }
};

// Keeps the document windows of one area within its viewport. The fit runs once
// the events of a show or a change are through: the area places a new window
// after its show, and the caller may move or fill it right after.
class TAreaKeeper : public QObject {
public:
    explicit TAreaKeeper(QMdiArea* AArea) : QObject(AArea), FArea(AArea)
    {
        AArea->viewport()->installEventFilter(this);
        for (QMdiSubWindow* sub : AArea->subWindowList())
            sub->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        const QEvent::Type type = AEvent->type();
        if (AWatched == FArea->viewport()) {
            // A window the area makes itself is not one yet as it is added: it is
            // watched from its polish, before it shows.
            if (type == QEvent::ChildAdded || type == QEvent::ChildPolished)
                if (auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(AEvent)->child()))
                    sub->installEventFilter(this);
            if (type == QEvent::Resize)
                for (QMdiSubWindow* sub : FArea->subWindowList())
                    Later(sub);
            return false;
        }
        // A layout request: the form asked a new smallest size (as it fills in).
        if (type == QEvent::Show || type == QEvent::Resize || type == QEvent::Move || type == QEvent::LayoutRequest)
            if (auto* sub = qobject_cast<QMdiSubWindow*>(AWatched))
                Later(sub);
        return false;
    }

private:
    void Later(QMdiSubWindow* ASub)
    {
        if (FPending.contains(ASub))
            return;
        FPending.append(ASub);
        QPointer<QMdiSubWindow> sub(ASub);
        QMetaObject::invokeMethod(
            this,
            [this, sub] {
                FPending.removeAll(sub.data());
                FPending.removeAll(nullptr);
                if (sub)
                    FitInArea(sub);
            },
            Qt::QueuedConnection);
    }

    QMdiArea* FArea;
    QList<QPointer<QMdiSubWindow>> FPending;
};

} // namespace

void KeepInside(QMdiArea* AArea)
{
    // The keeper is known by its name (a plain object, it has no class of its own
    // to look for).
    static const QString name = QStringLiteral("ScreenFitAreaKeeper");
    if (AArea && !AArea->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        (new TAreaKeeper(AArea))->setObjectName(name);
}

void FitInArea(QMdiSubWindow* ASub)
{
    QMdiArea* area = ASub ? ASub->mdiArea() : nullptr;
    if (!area || !ASub->isVisible() || ASub->isMinimized())
        return;
    const QSize room = area->viewport()->size();
    const QRect filled(QPoint(0, 0), room);
    // A maximised window is the area's to size: as large as the area, as far as
    // its smallest size lets it. The area maximises every window it activates
    // after a maximised one (the folio, the to-do list), so a form with a smallest
    // size for a larger screen would stand beyond the area with it.
    const bool maximised = ASub->isMaximized();
    // One made to fill the area (a folio, a report) fills it as it is.
    if (room.isEmpty() || (!maximised && ASub->geometry() == filled))
        return;
    // A smallest size the form sets itself (a figure for a larger screen) gives
    // way to the area; what its layouts need still holds.
    if (QWidget* form = ASub->widget()) {
        const QSize most = (room - (ASub->size() - ASub->contentsRect().size())).expandedTo(QSize(0, 0));
        const QSize least = form->minimumSize();
        if (least.width() > most.width() || least.height() > most.height()) {
            form->setMinimumSize(least.boundedTo(most));
            if (ASub->layout())
                ASub->layout()->invalidate();
        }
    }
    // The frame takes over a form's fixed size as its own smallest one.
    if (ASub->minimumWidth() > room.width() || ASub->minimumHeight() > room.height())
        ASub->setMinimumSize(ASub->minimumSize().boundedTo(room));
    if (maximised) {
        // A change of size takes the maximised state away from a window inside
        // an area: the state goes back on, and the window fills the area again.
        if (ASub->geometry() != filled) {
            const Qt::WindowStates state = ASub->windowState();
            ASub->setGeometry(filled);
            if (!ASub->isMaximized())
                ASub->setWindowState(state);
        }
        return;
    }
    const QSize size = ASub->size();
    const QSize fitted = size.expandedTo(ASub->minimumSizeHint()).boundedTo(room).expandedTo(ASub->minimumSize());
    if (fitted != size)
        ASub->resize(fitted);
    // One larger than the area stands at its start along the edges it overlaps,
    // and is left where it is while the area scrolls it (a scroll bar away from its start).
    const QRect now = ASub->geometry();
    const bool fits = now.width() <= room.width() && now.height() <= room.height();
    const bool scrolled = area->horizontalScrollBar()->value() != area->horizontalScrollBar()->minimum()
                          || area->verticalScrollBar()->value() != area->verticalScrollBar()->minimum();
    // Within the room along each edge it fits, at its start along the others.
    const auto within = [](int AAt, int ALength, int ARoom) {
        return ALength <= ARoom ? std::clamp(AAt, 0, ARoom - ALength) : 0;
    };
    QPoint at = now.topLeft();
    if (fits || !scrolled)
        at = QPoint(within(at.x(), now.width(), room.width()), within(at.y(), now.height(), room.height()));
    if (at != now.topLeft())
        ASub->move(at);
}

QRect WorkArea(const QWidget* AWidget)
{
    QScreen* screen = AWidget ? AWidget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void Fit(QWidget* AWindow)
{
    if (!AWindow || !AWindow->isWindow())
        return;
    const QRect area = WorkArea(AWindow);
    if (area.isEmpty())
        return;
    // The frame around the client area counts against the work area too.
    const QRect frame = AWindow->frameGeometry();
    const QSize margins = frame.size() - AWindow->geometry().size();
    const QSize room = area.size() - margins;
    const QSize size = AWindow->size();
    const QSize fitted = size.boundedTo(room).expandedTo(AWindow->minimumSize());
    if (fitted != size)
        AWindow->resize(fitted);
    const QRect now = AWindow->frameGeometry();
    QPoint at = now.topLeft();
    if (now.right() > area.right())
        at.setX(area.right() - now.width() + 1);
    if (now.bottom() > area.bottom())
        at.setY(area.bottom() - now.height() + 1);
    at.setX(std::max(at.x(), area.left()));
    at.setY(std::max(at.y(), area.top()));
    if (at != now.topLeft())
        AWindow->move(at);
}

void Install()
{
    static QPointer<TFitter> fitter;
    if (fitter || !qApp)
        return;
    fitter = new TFitter(qApp);
    qApp->installEventFilter(fitter);
}

} // namespace TScreenFit

} // namespace vendrix
