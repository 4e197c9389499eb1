#include "forms/PrintWaitWindow.h"

#include "core/Dialog.h"
#include "core/Log.h"
#include "core/OpenUnitOfWork.h"
#include "core/platform/PrintSpooler.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>

namespace vendrix {

namespace {

// A wait shorter than this is not shown: most answers come before it.
constexpr int kShownAfterMs = 400;

bool WaitShown(const QString& ACaption, qint64 ADeadlineMs, const std::function<bool()>& AAnswered)
{
    const qint64 total = std::max<qint64>(1, ADeadlineMs - QDateTime::currentMSecsSinceEpoch());
    const auto label = [&](qint64 ALeft) {
        return QCoreApplication::translate("TPrintWaitWindow", "Waiting for the printer %1 (%2 s)...")
            .arg(ACaption)
            .arg((ALeft + 999) / 1000);
    };
    QProgressDialog window(label(total), QCoreApplication::translate("TPrintWaitWindow", "Cancel"), 0, int(total));
    window.setWindowTitle(QCoreApplication::translate("TPrintWaitWindow", "Printing"));
    window.setWindowModality(Qt::ApplicationModal);
    window.setMinimumDuration(kShownAfterMs);
    window.setAutoClose(false);
    window.setAutoReset(false);
    while (!AAnswered()) {
        const qint64 left = ADeadlineMs - QDateTime::currentMSecsSinceEpoch();
        if (left <= 0)
            return true;
        window.setValue(int(total - left));
        window.setLabelText(label(left));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (window.wasCanceled())
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace

void InstallPrintWaitWindow()
{
    SetPrintWaitWindow([](const QString& ACaption, qint64 ADeadlineMs, const std::function<bool()>& AAnswered) {
        // Only a widget application's GUI thread has windows to show.
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        if (!app || QThread::currentThread() != app->thread())
            return true;
        // No window opens inside a unit of work: the spooler waits its time
        // without one (and without running the event loop under the unit).
        if (const QString unit = TDialog::OpenUnitOfWorkName(); !unit.isEmpty()) {
            Log().Add(letWarning, QStringLiteral("TPrintWaitWindow"),
                      QStringLiteral("the wait for %1 is not shown inside unit of work \"%2\"").arg(ACaption, unit));
            return true;
        }
        TDialog::CheckOutsideUnit(QCoreApplication::translate("TPrintWaitWindow", "Printing"));
        return WaitShown(ACaption, ADeadlineMs, AAnswered);
    });
}

} // namespace vendrix
