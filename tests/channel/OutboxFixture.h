#pragma once
// The channel accounts of TChannelTest with the outbox's tables, the echo token
// series and the channel actions and rate levels the producers read: the
// Odense account (hotel customer 10, requestor 2, channel customer 500) is
// inventory-allocated and sends inventory counts and availability; its requestor
// sells the rate levels of channel 9, none at first (Levels gives it some).

#include "ChannelFixture.h"
#include "ChannelSimulator.h"
#include "channel/link/OTAOrvantaDirectWS.h"
#include "channel/accounts/RateLevelChannelFX.h"
#include "channel/link/OTAOutboxSender.h"
#include "channel/link/OTAPostLog.h"

namespace vendrix {

class TOutboxTest : public TChannelTest {
protected:
    void SetUp() override
    {
        TChannelTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("TOutboxTest.SetUp"));
            TDatabaseSchema::CreateTables(
                work.State(), {"OTAPostMain", "OTAPostDelta", "OTAPostHotelAvailNotif", "OTAPostHotelBookingRuleNotif",
                               "OTAPostHotelInvAdjust", "OTAPostHotelInvCountNotif", "OTAPostHotelRateAmountNotif",
                               "OTAPostHotelRatePlanNotif", "OTAPostHotelResNotif", "OTAPostProfile",
                               "OTAPostLoyaltyCertificateRedemption", "OTAPostPurchaseItem", "OTAPostSendState",
                               "IdentityFields", "CustomerOTAAction", "RateLevelChannelRateLevelXTab"});
            work.Commit();
        }
        db.Exec("UPDATE CustomerOTA SET InventoryAllocated = 1, HotelInvCountNotifSend = 1, HotelAvailNotifSend = 1");
        TCustomerOTAFX::InvalidateSharedKeys();
    }

    void TearDown() override
    {
        TOTAOutboxSender::Shutdown();
        TOTAOrvantaDirectWS::SetDefaultCertificateAuthorities({});
        TChannelTest::TearDown();
    }

    // Points the Odense account at the simulator, its certificate trusted and
    // the service's time-outs short.
    void OdenseAt(const TChannelSimulator& ASim)
    {
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsDirectServiceConnectTimeOut, 2000, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsDirectServiceReceiveTimeout, 1500, 0));
        TOTAOrvantaDirectWS::SetDefaultCertificateAuthorities(ASim.CaFile());
        db.Exec(QStringLiteral("UPDATE CustomerOTA SET OrvantaDirectServiceURL = '%1' WHERE HotelCode = 'DK-ODE'")
                    .arg(ASim.BaseAddress()));
        TCustomerOTAFX::InvalidateSharedKeys();
    }

    // Gives the Odense requestor's channel ACount rate levels.
    void Levels(int ACount)
    {
        db.Exec("DELETE FROM RateLevelChannelRateLevelXTab");
        for (int level = 1; level <= ACount; ++level)
            db.Exec(QStringLiteral("INSERT INTO RateLevelChannelRateLevelXTab (FKRateLevelChannelId, FKRateLevelId,"
                                   " SortNumber, StartDate, EndDate) VALUES (9, %1, %1, '2024-01-01 00:00:00',"
                                   " '2030-01-01 00:00:00')")
                        .arg(level));
    }

    // Switches on the Odense account's actions of a group.
    void Actions(TOtaActionType AGroup, const QList<int>& ATypes)
    {
        TXStateGuard work(QStringLiteral("TOutboxTest.Actions"));
        TCustomerOTAActionFX::RemoveAll(work.State(), 10, 2, 500);
        for (int type : ATypes)
            TCustomerOTAActionFX::Add(work.State(), 10, 2, 500, AGroup, type);
        work.Commit();
    }

    static TOTADeltaRec Delta(const QDate& AFrom, const QDate& ATo, int AProduct)
    {
        TOTADeltaRec d;
        d.FromDate = QDateTime(AFrom, QTime(0, 0));
        d.ToDate = QDateTime(ATo, QTime(0, 0));
        d.ProductNumber = AProduct;
        return d;
    }

    int Count(const QString& ATable, const QString& AWhere = QStringLiteral("1 = 1"))
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(ATable, AWhere));
    }
};

} // namespace vendrix
