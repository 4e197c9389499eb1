/*
 * Turns the card reader's notifications into a wait cursor. TCardReadCursor tells the window's own
 * setter about starts and ends when it has one; otherwise it holds a TCardWaitCursor in FOverride,
 * whose constructor pushes the override cursor and whose destructor pops it.
 */
#include "session/CardReadCursor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace vendrix {

TCardWaitCursor::TCardWaitCursor() : FSet(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
{
    if (FSet)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

TCardWaitCursor::~TCardWaitCursor()
{
    // The application can be gone before this object is, so it is looked up again; only a cursor
    // pushed by this object is popped.
    if (FSet && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
}

TCardReadCursor::TCardReadCursor(TSetWait ASetWait) : FSetWait(std::move(ASetWait)) {}

TCardReadCursor::~TCardReadCursor()
{
    if (FWaiting)
        Wait(false);
}

bool TCardReadCursor::Follow(TNotificationType ANotifyEvent)
{
    switch (ANotifyEvent) {
    case ntCardReadStart:
        Wait(true);
        return false;
    case ntCardReadCancel:
    case ntCardReadError:
    case ntCardReadDone:
        Wait(false);
        return ANotifyEvent == ntCardReadDone;
    default:
        return false;
    }
}

void TCardReadCursor::Wait(bool AWait)
{
    FWaiting = AWait;
    if (FSetWait)
        FSetWait(AWait);
    else if (!AWait)
        FOverride.reset();
    else if (!FOverride)
        FOverride.emplace();
}

} // namespace vendrix
