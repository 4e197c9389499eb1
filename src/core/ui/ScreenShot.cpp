/*
 * Builds pictures by having the program's own widgets paint themselves through QWidget::grab, so
 * nothing is read from the screen. Grab composes the image, GrabJpeg encodes it in memory, and
 * Install registers GrabJpeg with the debug handler.
 */
#include "core/ui/ScreenShot.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QWidget>

namespace vendrix {

namespace {

bool Shown(const QWidget* AW)
{
    return AW->isWindow() && AW->isVisible() && !AW->isMinimized()
           && !(AW->windowType() == Qt::ToolTip || AW->windowType() == Qt::Popup);
}

} // namespace

namespace TScreenShot {

QImage Grab(TScreenShotType AType)
{
    // Without a QApplication, as in a console process, there are no widgets to grab.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return {};
    QWidget* active = QApplication::activeWindow();
    switch (AType) {
    case sstActiveWindow:
    case sstActiveClientArea:
        return active && Shown(active) ? active->grab().toImage() : QImage();
    case sstDesktop:
        return {};
    case sstPrimaryMonitor:
        break;
    }
    QList<QWidget*> windows;
    QRect area;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The active window is held back here and appended after the loop, so it is painted last
        // and covers the others.
        if (!Shown(w) || w == active)
            continue;
        windows << w;
        area |= w->geometry();
    }
    if (active && Shown(active)) {
        windows << active;
        area |= active->geometry();
    }
    if (windows.isEmpty() || area.isEmpty())
        return {};
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // Positions are relative to the united area: with windows at (-200, 50) and (100, 80), the
    // area starts at (-200, 50) and the second is drawn at (300, 30).
    for (QWidget* w : windows)
        painter.drawPixmap(w->geometry().topLeft() - area.topLeft(), w->grab());
    return image;
}

QByteArray GrabJpeg(TScreenShotType AType)
{
    const QImage image = Grab(AType);
    if (image.isNull())
        return {};
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return data;
}

void Install()
{
    TMadExceptDebugHandler::SetScreenShotTaker(&GrabJpeg);
}

} // namespace TScreenShot

} // namespace vendrix
