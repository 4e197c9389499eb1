#include "core/ui/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QPointer>
#include <QRect>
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

} // namespace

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
