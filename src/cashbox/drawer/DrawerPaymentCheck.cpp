#include "cashbox/drawer/DrawerPaymentCheck.h"

#include "cashbox/drawer/CashDrawer.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace vendrix {

namespace {

// The service ends a request after the client's time-out with a state event; the
// guard only covers an event that never comes (the thread replaced meanwhile).
constexpr int kTimeoutGrace = 2000;

bool InUse(const TCashDrawer* ADrawer)
{
    return ADrawer && ADrawer->OnStateChange;
}

} // namespace

bool DrawerNotClosedForPayment()
{
    const TCashDrawer* drawer = TCashDrawer::Existing();
    if (!InUse(drawer))
        return false;
    const TCashDrawerState state = drawer->State();
    return state != cdsClosed && state != cdsEmergencyModeOn;
}

bool AskDrawerBeforePayment(QObject* AContext, std::function<void()> AAnswered)
{
    TCashDrawer* drawer = TCashDrawer::Existing();
    if (!AContext || !InUse(drawer) || drawer->State() == cdsEmergencyModeOn || !drawer->HasService())
        return false;
    // The answer and the guard race; the first one resumes, queued, so the payment
    // never runs inside the drawer's state handling.
    auto pending = std::make_shared<std::function<void()>>(std::move(AAnswered));
    const QPointer<QObject> context(AContext);
    auto resume = [pending, context] {
        if (!*pending || !context)
            return;
        QMetaObject::invokeMethod(context, std::exchange(*pending, {}), Qt::QueuedConnection);
    };
    QTimer::singleShot(drawer->CommandTimeout() + kTimeoutGrace, AContext, resume);
    drawer->GetState([resume](TCashDrawerState) { resume(); });
    return true;
}

} // namespace vendrix
