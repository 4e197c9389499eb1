// A list sent to reservation guests on both engines: every message, sent or not,
// becomes one follow-up of the guest's reservation with its status word, besides
// its SMS log row; a message without a reservation gets none, and its log row
// names no reservation (not the one of the message before it).

#include "data/XState.h"
#include "followup/FollowUpFixture.h"
#include "messaging/RegisterMessaging.h"
#include "messaging/SMSProviders.h"

namespace vendrix {

namespace {

class SmsFollowUp : public TFollowUpTest {
protected:
    void SetUp() override
    {
        TFollowUpTest::SetUp();
        TXStateGuard work(QStringLiteral("SmsFollowUp.SetUp"));
        TDatabaseSchema::CreateTables(work.State(), {"SMSLog", "IdentityFields", "ReservationMain", "ReservationsExt"});
        work.Commit();
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, HotelNumber, ReservationType) VALUES (100, 1, 0)");
        RegisterMessaging();
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsInterface_ShortMessageServices_ProviderName,
                                              QString::fromLatin1(TDummySMSServiceMX::kName), 0));
    }
};

} // namespace

TEST_F(SmsFollowUp, EachMessageToAReservationGuestIsFollowedUpWithItsStatus)
{
    TCustomSMSTagResolverResults list;
    list.Add(100, 1, QStringLiteral("+45"), QStringLiteral("11111111"), QStringLiteral("one"), {});
    list.Add(100, 2, QStringLiteral("+45"), QString(), QStringLiteral("two"), {});
    list.Add(QStringLiteral("+45"), QStringLiteral("33333333"), QStringLiteral("three"), {});
    {
        TSMSServiceFactory factory(0);
        EXPECT_EQ(factory.Service().Send(list), smssSomeBad);
    }
    QSqlQuery q = db.Exec("SELECT X.ReferenceNumber, X.GuestNumber, F.Type, F.SubType, F.Note FROM FollowUp F"
                          " INNER JOIN ReservationFollowUpXTab X ON X.FollowUpNumber = F.FollowUpNumber"
                          " ORDER BY F.FollowUpNumber, X.GuestNumber");
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1/%2 %3/%4 %5")
                    .arg(q.value(0).toInt())
                    .arg(q.value(1).toInt())
                    .arg(q.value(2).toInt())
                    .arg(q.value(3).toInt())
                    .arg(q.value(4).toString());
    ASSERT_EQ(rows.size(), 2) << rows.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("100/1 "))) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].endsWith(QStringLiteral("SMS: Tel: (+45)11111111. Msg: one Status: OK - Was send.")))
        << rows[0].toStdString();
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("100/2 "))) << rows[1].toStdString();
    EXPECT_TRUE(rows[1].endsWith(QStringLiteral("SMS: Tel: (+45). Msg: two Status: Error - Was not send.")))
        << rows[1].toStdString();
    // Connected, three messages, disconnected.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM SMSLog")), 5);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM SMSLog WHERE FK_ReferenceNumber = 100")), 2);
    // The rows of the reservation's messages carry its hotel.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM SMSLog WHERE FK_ReferenceNumber = 100 AND HotelNumber = 1")),
              2);
}

} // namespace vendrix
