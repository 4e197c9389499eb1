/*
 * Keeps the list of subscribers and calls their handlers one after another when a notice is sent.
 * Two lists run in parallel: the subscribers themselves and, at the same index, their class names,
 * which serve the error reports. Add, RemoveItem and the error branch of DoNotify therefore change
 * both together. The broadcaster holds plain pointers and does not own them, so a subscriber must
 * be removed before it is destroyed.
 */
#include "session/Notification.h"

#include "core/ErrorReport.h"
#include "core/Log.h"
#include "core/OrvantaException.h"

#include <algorithm>

namespace vendrix {

namespace {
// Indexed by the enum value, so the order must follow TNotificationType exactly. A surplus name
// does not compile, but a missing one does: it leaves a null pointer at the end of the array.
const char* const kNames[kNotificationTypeCount] = {
    "ntLogin", "ntLogout", "ntUserChange", "ntLoginFailed", "ntLanguageChanged", "ntNightAuditStarted",
    "ntCardReadStart", "ntCardReadCancel", "ntCardReadDone", "ntCardReadError", "ntKeyCreated", "ntProjectChange",
    "ntProjectChangeFolioOnly", "ntProjectChangeEntireApplication", "ntProjectChangeCancel",
    "ntBWOTAInterfaceRunning", "ntBWOTAInterfaceError", "ntReservationClosePlan", "ntReservationClose",
    "ntBasePriceClose", "ntUpdateMaxCount", "ntProgress", "ntLoadingChange", "ntArrangementNotAvailable",
    "ntMultiPurposePlanLoad", "ntRatesPlanLoad", "ntRatesPlanCanSelect", "ntRatesPlanSelect",
    "ntRatesPlanBindPriceColumns", "ntRatesPlanAlignBands"};
const QString kClass = QStringLiteral("TNotificationSMX");
} // namespace

QString NotificationTypeName(TNotificationType AType)
{
    const int i = static_cast<int>(AType);
    // A value outside the enum comes back as its number, for example "99", so a log line can still
    // be written for it.
    return i >= 0 && i < kNotificationTypeCount ? QString::fromLatin1(kNames[i]) : QString::number(i);
}

TNotificationSMX* GetNotificationSMX()
{
    // Created once, on the first call, and never deleted, so it can still be reached while other
    // static objects are being destroyed.
    static TNotificationSMX* instance = new TNotificationSMX(); // lives until the process ends
    return instance;
}

void TNotificationSMX::CheckFree()
{
    // Throws on every call; there is no condition under which it lets the caller go on.
    throw Exception(QStringLiteral("TNotificationSMX: Don't Free the TNotificationSMX Singleton. It'll be Freed automatically!"));
}

int TNotificationSMX::Add(TNotifyObject* ASubscriber, TNotificationSet ANotifications)
{
    // A null pointer ends here as well, since the cast of null gives null.
    auto* subscriber = dynamic_cast<INotifySubscriber*>(ASubscriber);
    if (!subscriber)
        return -1;
    int result = -1;
    try {
        subscriber->SetNotifications(ANotifications);
        // Removing first keeps each subscriber in the list once. Registering again replaces its
        // set of kinds and moves it to the end, which makes it the first to be called.
        Remove(ASubscriber);
        FSubscribers.push_back(ASubscriber);
        result = Count() - 1;
        FDebugSubscriber.append(ASubscriber->ClassName());
    } catch (const std::exception&) {
        // A subscriber that cannot be registered fully stays without notices rather
        // than stopping the form that registers it.
    }
    return result;
}

int TNotificationSMX::RemoveItem(TNotifyObject* AObject, TSearchDirection ADirection)
{
    const int n = Count();
    for (int k = 0; k < n; ++k) {
        // Maps the step k to an index: with three entries, sdFromEnd looks at 2, 1, 0. As Add lets
        // no object in twice, both directions find the same entry.
        const int i = ADirection == sdFromBeginning ? k : n - 1 - k;
        if (FSubscribers[static_cast<size_t>(i)] != AObject)
            continue;
        FSubscribers.erase(FSubscribers.begin() + i);
        // The name has to go with the subscriber, or the later names would belong to the wrong
        // entries.
        if (i < FDebugSubscriber.size())
            FDebugSubscriber.removeAt(i);
        return i;
    }
    return -1;
}

void TNotificationSMX::DoNotify(void* ASender, TNotificationType ANotifyEvent, void* ACustomData)
{
    // The subscribers as they were when the notice started: a handler may remove
    // others (or itself), and a removed subscriber is neither called nor called twice.
    const std::vector<TNotifyObject*> subscribers = FSubscribers;
    // Walks the copy backwards. Whoever is added during the delivery is not in the copy and first
    // hears the next notice.
    for (auto it = subscribers.rbegin(); it != subscribers.rend(); ++it) {
        TNotifyObject* object = *it;
        // Looks the pointer up in the live list before it is used: a handler called earlier may
        // have removed and destroyed this object, and comparing the address does not touch it.
        const auto at = std::find(FSubscribers.begin(), FSubscribers.end(), object);
        if (!object || at == FSubscribers.end())
            continue;
        const int i = static_cast<int>(at - FSubscribers.begin());
        auto* subscriber = dynamic_cast<INotifySubscriber*>(object);
        if (!subscriber || !subscriber->Notifications().Contains(ANotifyEvent))
            continue;
        try {
            bool stop = false;
            subscriber->NotifyHandler(ASender, ANotifyEvent, ACustomData, stop);
            // Ends the delivery for the subscribers registered earlier than this one, as they come
            // later in the walk.
            if (stop)
                return;
        } catch (const std::exception& e) {
            const QString message = dynamic_cast<const Exception*>(&e) ? static_cast<const Exception&>(e).Message()
                                                                       : QString::fromLocal8Bit(e.what());
            // The handler may have changed the list before it failed.
            const auto now = std::find(FSubscribers.begin(), FSubscribers.end(), object);
            const int ix = now == FSubscribers.end() ? i : static_cast<int>(now - FSubscribers.begin());
            // Equal lengths are taken as the sign that an index means the same subscriber in both
            // lists. Only then is the failing subscriber taken out below; otherwise the report
            // carries both lengths and the lists stay as they are.
            const bool inStep = FDebugSubscriber.size() == Count();
            const QString name = ix < FDebugSubscriber.size() ? FDebugSubscriber.at(ix) : QStringLiteral("Invalid");
            if (GetGlobalLog())
                Log().Add(letError, kClass + QStringLiteral(".DoNotify Exception"),
                          QStringLiteral("SubscriberClassName;NotifyEvent;Exception"),
                          {TVarRec(name), TVarRec(NotificationTypeName(ANotifyEvent)), TVarRec(message)}, ppsBasic);
            if (inStep) {
                EOrvantaException report(
                    kClass, QStringLiteral("DoNotify EqualCount Problem in NotifyEvent Handler"),
                    QStringLiteral("Subscriber.ClassName = '%1'; NotifyEvent = '%2'; EqualCount = '%3'; Exception: %4")
                        .arg(name, NotificationTypeName(ANotifyEvent))
                        .arg(Count())
                        .arg(message));
                TMadExceptDebugHandler::InvokeSilently(&report);
                // The handler may have removed its own subscriber before it threw; then there is
                // nothing left to erase.
                if (now != FSubscribers.end()) {
                    FSubscribers.erase(now);
                    FDebugSubscriber.removeAt(ix);
                }
            } else {
                EOrvantaException report(
                    kClass, QStringLiteral("DoNotify DiffCount"),
                    QStringLiteral("Subscriber.ClassName = '%1'; NotifyEvent = '%2' ListsInfo at ix = %3 Instance vs "
                                   "Name = %4 vs %5; Exception: %6")
                        .arg(name, NotificationTypeName(ANotifyEvent))
                        .arg(ix)
                        .arg(Count())
                        .arg(FDebugSubscriber.size())
                        .arg(message));
                TMadExceptDebugHandler::InvokeSilently(&report);
            }
            // One failing handler ends this notice: the remaining subscribers do not receive it,
            // and the sender sees no exception.
            return;
        }
    }
}

} // namespace vendrix
