// The sales channels of an availability count: for a user who may work with the
// booking's channel availability, the hotel's channels are listed and their
// closed dates marked, except for channels the count leaves out. The schema's
// first hotel with room type A of two rooms; the channels come from a stand-in.

#include "core/Passwords.h"
#include "data/PoolFixture.h"
#include "rooms/availability/AvailabilityComponent.h"
#include "rooms/availability/AvailabilityServices.h"
#include "rooms/procedures/AvailabilityProcedures.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Checks how an availability count lists sales channels and marks their closed dates. TwoChannels
// answers for the channel service with fixed channels and one closed date. The fixture builds a
// hotel with two rooms, signs in a clerk linked to a department and the hotel, and then installs
// that service; teardown undoes this in reverse, service first. The test runs one count per
// channel filter and reads names, ids and closed marks from the component.
class TwoChannels : public ISalesChannelService {
public:
    int CountMaxAvailableChannelsPerHotel() override { return 2; }
    QList<TSalesChannel> AvailableChannels(int) override
    {
        // The hotel is ignored, so any hotel gets these two. The first value is the id that the
        // filter and RateLevelChannelId work with.
        return {{7, 1, QStringLiteral("Web")}, {8, 2, QStringLiteral("Agency")}};
    }
    // Both closed on the 2nd of March 2024.
    QList<QDate> ClosedDates(int, int, const QDate& AStartDate, const QDate& AEndDate) override
    {
        // Both ends of the period count. Since hotel and channel are ignored, a difference between
        // the two channels in the test can only come from the count's own filter.
        const QDate closed(2024, 3, 2);
        return closed >= AStartDate && closed <= AEndDate ? QList<QDate>{closed} : QList<QDate>{};
    }
};

class AvailabilityComponentChannels : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update([](const QString&) {});
        // Settings and access rights are held outside the fixture, so what an earlier test left
        // there is dropped before this database is used.
        THotelSetupTX::CacheClear(true);
        TPersonelAccessFX::Shared().Invalidate();
        RegisterAvailabilityProcedures();
        hotel = Scalar("SELECT HotelNumber FROM Customer WHERE CustomerNumber = 1");
        db.Exec(QStringLiteral("INSERT INTO RoomTypes (Type, Text, HotelNumber) VALUES ('A', 'A', %1)").arg(hotel));
        const int type = Scalar("SELECT MAX(RoomTypeNumber) FROM RoomTypes");
        for (int room : {101, 102})
            db.Exec(QStringLiteral("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber)"
                                   " VALUES (%1, %1, %2, %3)")
                        .arg(room)
                        .arg(hotel)
                        .arg(type));
        // Has to follow the inserts above, or the shared room types would lack type A.
        TRoomTypeFX::ReloadShared();
        const int department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        // The hash is made from the same password that the login below passes in plain text.
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted)"
                               " VALUES (41, 'CLERK', 'F', 'CLERK', '%1', 4, 1, 1, 0)")
                    .arg(TString::MakePasswordHash(QStringLiteral("Secret-1"))));
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (41, %1)")
                    .arg(department));
        db.Exec("INSERT INTO PersonelHotelXTab (FK_UserIdNumber, FK_HotelCustomerNumber) VALUES (41, 1)");
        // A failed login ends SetUp here, and googletest then skips the test body but still runs
        // TearDown.
        ASSERT_EQ(
            GetLoginSMX()->Login(afExecVendrix, QStringLiteral("CLERK"), QStringLiteral("Secret-1"), department, hotel),
            erNone);
        TSalesChannelService::Install(std::make_shared<TwoChannels>());
    }

    void TearDown() override
    {
        TSalesChannelService::Install(nullptr);
        GetLoginSMX()->Logout(false, false);
        TPersonelAccessFX::Shared().Invalidate();
        THotelSetupTX::CacheClear(true);
        TRoomTypeFX::ReloadShared();
        TPoolTest::TearDown();
    }

    int hotel = 0;
};

// ChannelCSV names the channels whose closed dates count: empty takes both, "7" only Web, and "9"
// matches neither, so nothing closes. The lists of names and ids stay the same in all three cases.
TEST_F(AvailabilityComponentChannels, ALeftOutChannelIsListedButNeverCloses)
{
    struct Case {
        QString ChannelCSV;
        bool WebClosed, AgencyClosed;
    } cases[] = {{QString(), true, true}, {QStringLiteral("7"), true, false}, {QStringLiteral("9"), false, false}};
    for (const Case& c : cases) {
        TAvailabilityComponent component(cfRoomtype);
        ASSERT_TRUE(component.HasChannels());
        TCalculateAvailabilityRec r;
        r.HotelNumberCSV = QString::number(hotel);
        r.StartDate = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
        r.EndDate = QDateTime(QDate(2024, 3, 2), QTime(0, 0));
        r.PopulateExtendedData = edRoomType;
        r.ChannelCSV = c.ChannelCSV;
        ASSERT_TRUE(component.CalculateAvailability(r, false)) << c.ChannelCSV.toStdString();
        EXPECT_EQ(component.ChannelName(), (QStringList{"Web", "Agency"})) << c.ChannelCSV.toStdString();
        EXPECT_EQ(component.RateLevelChannelId(), (QList<int>{7, 8}));
        TOccupancyTotalClient& totals = component.OccupancyTotal();
        ASSERT_TRUE(totals.Locate(QStringLiteral("Number"), {20240302}));
        // The index follows the order of ChannelName: 0 is Web, 1 is Agency.
        EXPECT_EQ(totals.IsClosed(0), c.WebClosed) << c.ChannelCSV.toStdString();
        EXPECT_EQ(totals.IsClosed(1), c.AgencyClosed) << c.ChannelCSV.toStdString();
        // The 1st lies in the counted period but is not a closed date, so the mark must belong to
        // the date and not to the whole period.
        ASSERT_TRUE(totals.Locate(QStringLiteral("Number"), {20240301}));
        EXPECT_FALSE(totals.IsClosed(0));
    }
}

} // namespace

} // namespace vendrix
