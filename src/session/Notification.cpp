#include "session/Notification.h"

#include "core/Log.h"
#include "core/OrvantaException.h"


namespace {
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
    return i >= 0 && i < kNotificationTypeCount ? QString::fromLatin1(kNames[i]) : QString::number(i);
}

TNotificationSMX* GetNotificationSMX()
{
    static TNotificationSMX* instance = new TNotificationSMX(); // lives until the process ends
    return instance;
}

void TNotificationSMX::CheckFree()
{
    throw Exception(QStringLiteral("TNotificationSMX: Don't Free the TNotificationSMX Singleton. It'll be Freed automatically!"));
}

int TNotificationSMX::Add(TNotifyObject* ASubscriber, TNotificationSet ANotifications)
{
    auto* subscriber = dynamic_cast<INotifySubscriber*>(ASubscriber);
    if (!subscriber)
        return -1;
    int result = -1;
    try {
        subscriber->SetNotifications(ANotifications);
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
        const int i = ADirection == sdFromBeginning ? k : n - 1 - k;
        if (FSubscribers[static_cast<size_t>(i)] != AObject)
            continue;
        FSubscribers.erase(FSubscribers.begin() + i);
        if (i < FDebugSubscriber.size())
            FDebugSubscriber.removeAt(i);
        return i;
    }
    return -1;
}

void TNotificationSMX::DoNotify(void* Sender, TNotificationType NotifyEvent, void* CustomData)
{
    for (int i = Count() - 1; i >= 0; --i) {
        if (i >= Count())
            continue; // a handler removed several subscribers
        TNotifyObject* object = FSubscribers[static_cast<size_t>(i)];
        auto* subscriber = dynamic_cast<INotifySubscriber*>(object);
        if (!subscriber || !subscriber->Notifications().Contains(NotifyEvent))
            continue;
        try {
            bool stop = false;
            subscriber->NotifyHandler(Sender, NotifyEvent, CustomData, stop);
            if (stop)
                return;
        } catch (const std::exception& e) {
            const QString message = dynamic_cast<const Exception*>(&e) ? static_cast<const Exception&>(e).Message()
                                                                       : QString::fromLocal8Bit(e.what());
            const bool inStep = FDebugSubscriber.size() == Count();
            const QString name = i < FDebugSubscriber.size() ? FDebugSubscriber.at(i) : QStringLiteral("Invalid");
            if (GetGlobalLog())
                Log().Add(letError, kClass + QStringLiteral(".DoNotify Exception"),
                          QStringLiteral("SubscriberClassName;NotifyEvent;Exception"),
                          {TVarRec(name), TVarRec(NotificationTypeName(NotifyEvent)), TVarRec(message)}, ppsBasic);
            if (inStep) {
                const EOrvantaException report(
                    kClass, QStringLiteral("DoNotify EqualCount Problem in NotifyEvent Handler"),
                    QStringLiteral("Subscriber.ClassName = '%1'; NotifyEvent = '%2'; EqualCount = '%3'; Exception: %4")
                        .arg(name, NotificationTypeName(NotifyEvent))
                        .arg(Count())
                        .arg(message));
                if (GetGlobalLog())
                    Log().Add(letError, report.Message());
                FSubscribers.erase(FSubscribers.begin() + i);
                FDebugSubscriber.removeAt(i);
            } else {
                const EOrvantaException report(
                    kClass, QStringLiteral("DoNotify DiffCount"),
                    QStringLiteral("Subscriber.ClassName = '%1'; NotifyEvent = '%2' ListsInfo at ix = %3 Instance vs "
                                   "Name = %4 vs %5; Exception: %6")
                        .arg(name, NotificationTypeName(NotifyEvent))
                        .arg(i)
                        .arg(Count())
                        .arg(FDebugSubscriber.size())
                        .arg(message));
                if (GetGlobalLog())
                    Log().Add(letError, report.Message());
            }
            return;
        }
    }
}
