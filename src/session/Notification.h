#pragma once
// The process-wide broadcaster that tells open forms what happened elsewhere (a
// login, a language switch, a card read, night audit). Senders do not know who
// listens; a subscriber registers once with the kinds it wants and leaves when it
// closes. Delivery is synchronous on the caller's thread, the latest subscriber
// first, so a subscriber may leave while a notice is being delivered.

#include "core/EnumSet.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace vendrix {

enum TNotificationType {
    ntLogin, ntLogout, ntUserChange, ntLoginFailed, ntLanguageChanged, ntNightAuditStarted, ntCardReadStart,
    ntCardReadCancel, ntCardReadDone, ntCardReadError, ntKeyCreated, ntProjectChange, ntProjectChangeFolioOnly,
    ntProjectChangeEntireApplication, ntProjectChangeCancel, ntBWOTAInterfaceRunning, ntBWOTAInterfaceError,
    ntReservationClosePlan, ntReservationClose, ntBasePriceClose, ntUpdateMaxCount, ntProgress, ntLoadingChange,
    ntArrangementNotAvailable, ntMultiPurposePlanLoad, ntRatesPlanLoad, ntRatesPlanCanSelect, ntRatesPlanSelect,
    ntRatesPlanBindPriceColumns, ntRatesPlanAlignBands
};
constexpr int kNotificationTypeCount = ntRatesPlanAlignBands + 1;
using TNotificationSet = TEnumSet<TNotificationType>;

QString NotificationTypeName(TNotificationType AType);

// Any object may be handed to Add; only those that are subscribers take part.
class TNotifyObject {
public:
    virtual ~TNotifyObject() = default;
    virtual QString ClassName() const = 0;
};

class INotifySubscriber : public TNotifyObject {
public:
    virtual TNotificationSet Notifications() const = 0;
    virtual void SetNotifications(TNotificationSet AValue) = 0;
    // Set AStop to end the delivery to the remaining subscribers.
    virtual void NotifyHandler(void* ASender, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop) = 0;
};

// A subscriber that keeps its own set; derived classes give the handler.
class TNotifySubscriberBase : public INotifySubscriber {
public:
    TNotificationSet Notifications() const override { return FNotifications; }
    void SetNotifications(TNotificationSet AValue) override { FNotifications = AValue; }

private:
    TNotificationSet FNotifications;
};

enum TSearchDirection { sdFromBeginning, sdFromEnd };

class TNotificationSMX {
public:
    // The subscriber's new index; -1 for an object that is no subscriber.
    int Add(TNotifyObject* ASubscriber, TNotificationSet ANotifications);
    int Remove(TNotifyObject* AObject) { return RemoveItem(AObject, sdFromBeginning); }
    int RemoveItem(TNotifyObject* AObject, TSearchDirection ADirection);
    void DoNotify(void* ASender, TNotificationType ANotifyEvent, void* ACustomData = nullptr);
    int Count() const { return static_cast<int>(FSubscribers.size()); }

    // Callers never free the broadcaster: it lives as long as the process.
    static void CheckFree();

private:
    friend TNotificationSMX* GetNotificationSMX();
    TNotificationSMX() = default;

    std::vector<TNotifyObject*> FSubscribers;
    QStringList FDebugSubscriber;
};

TNotificationSMX* GetNotificationSMX();

} // namespace vendrix
