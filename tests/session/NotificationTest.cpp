// The broadcaster's order of delivery, its stop flag and a failing subscriber; the
// login record's memory of previous values; whole-number hotel lists.

#include "core/ErrorReport.h"
#include "core/OrvantaException.h"
#include "session/HotelSelect.h"
#include "session/LoginInfo.h"
#include "session/Notification.h"
#include "support/RecordingLog.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class TSub : public TNotifySubscriberBase {
public:
    TSub(QString AName, QStringList& ATrail) : FName(std::move(AName)), FTrail(ATrail) {}
    QString ClassName() const override { return FName; }
    void NotifyHandler(void*, TNotificationType, void*, bool& AStop) override
    {
        FTrail << FName;
        if (Throws)
            throw Exception(QStringLiteral("broken"));
        AStop = Stops;
    }
    bool Stops = false;
    bool Throws = false;

private:
    QString FName;
    QStringList& FTrail;
};

// A subscriber whose handler removes another one.
class TRemover : public TSub {
public:
    using TSub::TSub;
    void NotifyHandler(void* AS, TNotificationType AT, void* AD, bool& AStop) override
    {
        TSub::NotifyHandler(AS, AT, AD, AStop);
        if (Victim)
            GetNotificationSMX()->Remove(Victim);
    }
    TNotifyObject* Victim = nullptr;
};

class TReports : public IErrorReportStore {
public:
    bool SaveReport(const QString& ANote, const QByteArray&, const QByteArray&) override
    {
        Notes << ANote;
        return true;
    }
    QStringList Notes;
};

class TPlain : public TNotifyObject {
public:
    QString ClassName() const override { return QStringLiteral("TPlain"); }
};

TEST(Notification, LatestFirstStopFlagFailingSubscriberAndSets)
{
    TNotificationSMX& n = *GetNotificationSMX();
    QStringList trail;
    TSub a("A", trail), b("B", trail), c("C", trail);
    TPlain plain;
    EXPECT_EQ(n.Add(&plain, {ntLogin}), -1);
    const int base = n.Count();
    n.Add(&a, {ntLogin});
    n.Add(&b, {ntLogin, ntLogout});
    n.Add(&c, {ntLogin});
    n.DoNotify(nullptr, ntLogin);
    EXPECT_EQ(trail, (QStringList{"C", "B", "A"}));

    trail.clear();
    b.Stops = true;
    n.DoNotify(nullptr, ntLogin);
    EXPECT_EQ(trail, (QStringList{"C", "B"}));

    // Subscribing again moves to the end with the new set.
    trail.clear();
    b.Stops = false;
    EXPECT_EQ(n.Add(&a, {ntLogout}), base + 2);
    EXPECT_EQ(n.Count(), base + 3);
    n.DoNotify(nullptr, ntLogout);
    EXPECT_EQ(trail, (QStringList{"A", "B"}));

    // A failing handler is logged and dropped; the sender sees nothing.
    TRecordingLog log;
    SetGlobalLog(&log);
    trail.clear();
    a.Throws = true;
    EXPECT_NO_THROW(n.DoNotify(nullptr, ntLogout));
    EXPECT_EQ(trail, (QStringList{"A"}));
    EXPECT_EQ(n.Remove(&a), -1);
    ASSERT_FALSE(log.Posted.empty());
    EXPECT_EQ(log.Values(0).Text, "TNotificationSMX.DoNotify Exception");
    SetGlobalLog(nullptr);

    EXPECT_EQ(n.Remove(&plain), -1);
    EXPECT_EQ(n.Remove(&b), base);
    EXPECT_EQ(n.Remove(&c), base);
    EXPECT_EQ(n.Count(), base);
    EXPECT_EQ(NotificationTypeName(ntRatesPlanAlignBands), "ntRatesPlanAlignBands");
    EXPECT_EQ(kNotificationTypeCount, 30);
}

TEST(Notification, AHandlerRemovingOthersNeverCausesASecondOrADroppedDelivery)
{
    // Subscribed A, B, C, D (D is told first). Each row: who removes whom while being
    // told, and who hears the notice, in order.
    struct TCase {
        const char* Remover;
        const char* Victim;
        QStringList Heard;
    };
    const TCase cases[] = {
        {"C", "A", {"D", "C", "B"}},      // a subscriber not yet told leaves
        {"C", "B", {"D", "C", "A"}},      // the next one leaves
        {"C", "C", {"D", "C", "B", "A"}}, // the handler leaves itself
        {"C", "D", {"D", "C", "B", "A"}}, // one already told leaves
    };
    for (const TCase& c : cases) {
        TNotificationSMX& n = *GetNotificationSMX();
        QStringList trail;
        TSub a("A", trail), b("B", trail), d("D", trail);
        TRemover remover("C", trail);
        TNotifyObject* byName[] = {&a, &b, &remover, &d};
        remover.Victim = byName[c.Victim[0] - 'A'];
        const int base = n.Count();
        n.Add(&a, {ntLogin});
        n.Add(&b, {ntLogin});
        n.Add(&remover, {ntLogin});
        n.Add(&d, {ntLogin});
        n.DoNotify(nullptr, ntLogin);
        EXPECT_EQ(trail, c.Heard) << c.Remover << " removes " << c.Victim;
        EXPECT_EQ(n.Count(), base + 3) << c.Victim;
        for (TNotifyObject* o : byName)
            n.Remove(o);
        EXPECT_EQ(n.Count(), base);
    }
}

TEST(Notification, AFailingHandlerIsReportedSilentlyAndTheSenderCarriesOn)
{
    auto reports = std::make_shared<TReports>();
    TMadExceptDebugHandler::Clear();
    TMadExceptDebugHandler::SetStore(reports);
    TNotificationSMX& n = *GetNotificationSMX();
    QStringList trail;
    TSub a("A", trail), b("TBrokenForm", trail);
    b.Throws = true;
    const int base = n.Count();
    n.Add(&a, {ntLogout});
    n.Add(&b, {ntLogout});
    EXPECT_NO_THROW(n.DoNotify(nullptr, ntLogout));
    EXPECT_EQ(trail, QStringList{"TBrokenForm"});
    ASSERT_EQ(reports->Notes.size(), 1);
    EXPECT_TRUE(reports->Notes.first().contains(
        "DoNotify EqualCount Problem in NotifyEvent Handler: Subscriber.ClassName = 'TBrokenForm'; NotifyEvent = "
        "'ntLogout'"))
        << reports->Notes.first().toStdString();
    EXPECT_EQ(n.Count(), base + 1);
    n.Remove(&a);
    TMadExceptDebugHandler::Clear();
}

TEST(LoginInfoClass, OldKeepsTheValuesByEachFieldsRule)
{
    TLoginInfoClass r(true);
    r.SetDepartmentId(12);
    r.SetDepartmentId(-1);
    EXPECT_EQ(r.Old()->DepartmentId(), 12);
    r.SetDepartmentId(15);
    r.SetDepartmentId(16);
    EXPECT_EQ(r.Old()->DepartmentId(), 12);
    r.SetCashDeskId(3);
    r.SetCashDeskId(-1);
    EXPECT_EQ(r.Old()->CashDeskId(), 0);
    r.SetCashDeskId(3);
    r.SetCashDeskId(4);
    EXPECT_EQ(r.Old()->CashDeskId(), 3);
    r.SetUserLogin("A");
    r.SetUserLogin("B");
    EXPECT_EQ(r.Old()->UserLogin(), "A");
    TLoginInfoClass single(false);
    single.SetDepartmentId(-1);
    EXPECT_EQ(single.Old(), nullptr);
    EXPECT_EQ(PersonelTypeSetSQL({utAutoDay, utAutoNight}), "3,4");
    EXPECT_EQ(PersonelTypeSetSQL({utNotDefined, utOrdinary, utSystem, utOrvantaOnline}), "0,1,2,5");
    EXPECT_EQ(PersonelTypeSetSQL({}), "");
}

TEST(HotelSelect, TheLocalHotelIsFoundAsAWholeNumber)
{
    EXPECT_EQ(THotelSelect::HotelNumbersSelectedCom("3,5", 3), "-1, 3,5");
    EXPECT_EQ(THotelSelect::HotelNumbersSelectedCom("11,12", 1), "11,12");
    EXPECT_TRUE(THotelSelect::ListContainsHotel("1,12", 12));
    EXPECT_FALSE(THotelSelect::ListContainsHotel("1,12", 2));
}

} // namespace

} // namespace vendrix
