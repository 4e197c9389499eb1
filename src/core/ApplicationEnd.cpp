#include "core/ApplicationEnd.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <atomic>

namespace vendrix {

namespace {
std::atomic<bool> terminating{false};
}

namespace TApplicationEnd {

void Terminate()
{
    terminating.store(true);
    if (QCoreApplication* app = QCoreApplication::instance())
        // exit, not quit: it also ends the loops of modal forms, and works before
        // the application's own loop runs.
        QMetaObject::invokeMethod(app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

bool Terminating()
{
    return terminating.load();
}

void ResetForTests()
{
    terminating.store(false);
    if (!QCoreApplication::instance())
        return;
    // An exit with no loop running marks every later loop as ended at once; the
    // application's own loop, run once, clears that.
    QCoreApplication::processEvents();
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                              Qt::QueuedConnection);
    QCoreApplication::exec();
}

} // namespace TApplicationEnd

} // namespace vendrix
