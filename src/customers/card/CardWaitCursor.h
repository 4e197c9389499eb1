#pragma once
// The hourglass for the life of a scope, restored also on a failure (nothing
// without a GUI application).

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace vendrix {

class TCardWaitCursor {
public:
    TCardWaitCursor()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~TCardWaitCursor()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
    }
    TCardWaitCursor(const TCardWaitCursor&) = delete;
    TCardWaitCursor& operator=(const TCardWaitCursor&) = delete;
};

} // namespace vendrix
