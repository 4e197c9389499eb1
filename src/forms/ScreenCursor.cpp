/*
 * Keeps at most one override cursor of its own on Qt's stack, noted in FPushed, and otherwise
 * changes the top one in place.
 */
#include "forms/ScreenCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace vendrix {

Qt::CursorShape TScreenCursor::Get()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

void TScreenCursor::Set(Qt::CursorShape AShape)
{
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(AShape));
    else if (AShape != Qt::ArrowCursor)
        QGuiApplication::setOverrideCursor(QCursor(AShape));
}

TScreenCursor::TScreenCursor() : FRemembered(Get()) {}

TScreenCursor::~TScreenCursor()
{
    Restore();
}

void TScreenCursor::Show(Qt::CursorShape AShape)
{
    if (!FPushed && !QGuiApplication::overrideCursor()) {
        QGuiApplication::setOverrideCursor(QCursor(AShape));
        FPushed = true;
    } else {
        Set(AShape);
    }
}

void TScreenCursor::Restore()
{
    // Only an own push is popped. Created under the arrow, Show pushes, Restore pops, and
    // Set(arrow) then finds no override and adds none.
    if (FPushed) {
        QGuiApplication::restoreOverrideCursor();
        FPushed = false;
    }
    Set(FRemembered);
}

} // namespace vendrix
