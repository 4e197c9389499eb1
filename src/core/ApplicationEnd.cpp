#include "core/ApplicationEnd.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <atomic>

namespace {
std::atomic<bool> terminating{false};
}

namespace TApplicationEnd {

void Terminate()
{
    terminating.store(true);
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool Terminating()
{
    return terminating.load();
}

void ResetForTests()
{
    terminating.store(false);
}

} // namespace TApplicationEnd
