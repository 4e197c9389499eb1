// The room set-up's manager on a database: the rows' checks by code, rooms with
// their addresses and features written together, a room deleted with its log
// when the changes are saved and not before, and the class functions.

#include "RoomHousekeepingFixture.h"
#include "numbers/CentralOfficeSMX.h"
#include "customers/CustomerFX.h"
#include "rooms/RoomFX.h"
#include "rooms/RoomKL.h"
#include "rooms/RoomMX.h"
#include "schema/DatabaseSchema.h"

#include "data/XState.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace vendrix {

namespace {

// The tests share one path. RefreshData loads the rooms into the manager's own data sets, edits
// change those sets, ValidateData records codes for the rows, and Apply writes everything in one
// transaction. Until Apply has committed, the database still holds the old rows, and several tests
// rely on that.
class RoomManager : public TRoomHousekeepingTest {
protected:
    void SetUp() override
    {
        TRoomHousekeepingTest::SetUp();
        {
            // The tables are created in a transaction of their own. The inner block ends the guard
            // before the test's own connection goes on writing.
            TXStateGuard work(QStringLiteral("RoomManager.Create"));
            TDatabaseSchema::CreateTables(work.State(),
                                          {QStringLiteral("Address"), QStringLiteral("RoomAllocationProfileXTab"),
                                           QStringLiteral("IdentityFields")});
            work.Commit();
        }
        // Rule 12 is the one the settlement cases refer to; no rule 13 is added, so a reference to
        // it has to fail.
        db.Exec("INSERT INTO Rules (Id, Period, Rulename, RuleType) VALUES (12, 1, 'Twelve', 1)");
        TRoomFX::ReloadShared();
    }
    void TearDown() override
    {
        // One test switches the central booking type to cotMPMS. It is put back here for every
        // test, while the database is still open, and the cache is cleared so that the next test
        // does not inherit the value.
        THotelSetupTX::SetSettingInt(hsCentralBookingType, cotNone, 0);
        THotelSetupTX::CacheClear(true);
        TRoomHousekeepingTest::TearDown();
    }

    // The codes recorded per visible number and hotel ("1/1").
    std::map<QString, QList<int>> Errors(TRoomMX& AManager)
    {
        // Expects ValidateData to have run. For each recorded code it moves the master set to that
        // row to read number and hotel, so the caller's position is lost. A room without a hotel
        // gives a key that ends in the slash, such as "99/". Several codes of one row keep their
        // order.
        std::map<QString, QList<int>> errors;
        TValidateDataSet& found = AManager.ValidateDataSet();
        TBasicClient& rooms = *AManager.GetMasterDataset();
        for (int i = 0; i < found.Count(); ++i) {
            rooms.SetRecNo(found.Items(i).RecordNo);
            const QVariant hotel = rooms.FieldByName(QStringLiteral("HotelNumber"));
            errors[rooms.FieldByName(QStringLiteral("Number")).toString() + QLatin1Char('/')
                   + (hotel.isNull() ? QString() : hotel.toString())]
                << found.Items(i).ErrorCode;
        }
        return errors;
    }

public:
    static void Edit(TRoomMX& AManager, int ARoom, const QString& AColumn, const QVariant& AValue)
    {
        TBasicClient& rooms = *AManager.GetMasterDataset();
        // A failed ASSERT leaves just this helper. The calling test goes on, with the failure
        // recorded and the row unchanged.
        ASSERT_TRUE(rooms.Locate(QStringLiteral("RoomNumber"), {ARoom}));
        rooms.Edit();
        rooms.SetFieldByName(AColumn, AValue);
        // Posts into the manager's data set; the database does not change until Apply.
        rooms.Post();
    }

protected:
    void Apply(TRoomMX& AManager)
    {
        TXStateGuard work(QStringLiteral("RoomManager.Apply"));
        // The manager writes through the state of this guard, so it has to be set before
        // ApplyData. If ApplyData fails, the ASSERT returns before Commit and the work is not
        // committed.
        AManager.SetState(work.State());
        ASSERT_TRUE(AManager.ApplyData());
        work.Commit();
    }
};

TEST_F(RoomManager, EachRowIsCheckedByItsCodes)
{
    // Change gets the test object as well, for its Edit helper. Errors is the complete expected
    // result, so an unexpected code on another row fails the case too.
    struct Case {
        const char* Name;
        std::function<void(RoomManager&, TRoomMX&)> Change;
        std::map<QString, QList<int>> Errors;
    };
    // Two rooms with number 1 in hotel 1 give a single code, not one for each of them: both would
    // be collected under the key "1/1". In the stored state room 301 has no hotel, and that is
    // accepted as long as central booking is off.
    const Case cases[] = {
        {"as stored", [](RoomManager&, TRoomMX&) {}, {}},
        {"a second room 1 in hotel 1",
         [](RoomManager& t, TRoomMX& m) { t.Edit(m, 102, QStringLiteral("Number"), 1); },
         {{"1/1", {TRoomMX::kNumberTwiceInHotel}}}},
        {"number 0 and no room type",
         [](RoomManager& t, TRoomMX& m) {
             // Two faults in one row are both recorded, number first and type second. The key is
             // "0/1" because it is built from the number as edited.
             t.Edit(m, 102, QStringLiteral("Number"), 0);
             t.Edit(m, 102, QStringLiteral("RoomTypeNumber"), 0);
         },
         {{"0/1", {TRoomMX::kNumberBelowOne, TRoomMX::kNoRoomType}}}},
        {"rule 12 from 12.7",
         [](RoomManager& t, TRoomMX& m) {
             // With settlement type 4 the percent field holds a rule number, and its fraction is
             // dropped: 12.7 means rule 12, which exists.
             t.Edit(m, 101, QStringLiteral("OwnerSettlementType"), 4);
             t.Edit(m, 101, QStringLiteral("OwnerSettlementPercent"), 12.7);
         },
         {}},
        {"rule 13 does not exist",
         [](RoomManager& t, TRoomMX& m) {
             // 13.2 becomes rule 13, which is not in the table, so the same edit now gives
             // kRuleMissing.
             t.Edit(m, 101, QStringLiteral("OwnerSettlementType"), 4);
             t.Edit(m, 101, QStringLiteral("OwnerSettlementPercent"), 13.2);
         },
         {{"1/1", {TRoomMX::kRuleMissing}}}},
    };
    for (const Case& c : cases) {
        // A new manager for each case loads the stored rows again. The edits of the case before
        // were not applied, so they are gone.
        TRoomMX manager;
        manager.RefreshData();
        c.Change(*this, manager);
        manager.ValidateData();
        EXPECT_EQ(Errors(manager), c.Errors) << c.Name;
    }

    // With one database for several hotels: a room of no hotel, and a room of
    // hotel 2 with hotel 1's room type.
    THotelSetupTX::SetSettingInt(hsCentralBookingType, cotMPMS, 0);
    THotelSetupTX::CacheClear(true);
    TRoomMX manager;
    manager.RefreshData();
    // Gives room 201 of hotel 2 a type of hotel 1. This and the missing hotel of 301 are reported
    // once the booking type is cotMPMS.
    Edit(manager, 201, QStringLiteral("RoomTypeNumber"), doubleType);
    manager.ValidateData();
    EXPECT_EQ(Errors(manager),
              (std::map<QString, QList<int>>{{"99/", {TRoomMX::kNoHotel}}, {"1/2", {TRoomMX::kHotelOfTypeDiffers}}}));
}

TEST_F(RoomManager, EachRowShowsTheTextsOfItsLookupColumns)
{
    db.Exec("UPDATE Customer SET LASTNAME = 'Harbour Hotel' WHERE HotelNumber = 1");
    db.Exec("UPDATE Customer SET LASTNAME = 'Hill Lodge' WHERE HotelNumber = 2");
    db.Exec("INSERT INTO CleaningStations (CleaningStationNumber, Name) VALUES (3, 'East wing')");
    db.Exec("INSERT INTO Sectors (SectorNumber, Name) VALUES (4, 'Garden')");
    db.Exec("UPDATE Rooms SET CleaningStation = 3, Sector = 4, OwnerSettlementType = 2 WHERE RoomNumber = 101");
    // The hotels are shared between users of TCustomerFX, and their names were just changed with
    // plain SQL. Without the reset the manager could show the names read earlier.
    TCustomerFX::ResetSharedHotels();

    // Room 101 has every lookup filled. Rooms 201 and 301 have no station, sector or settlement
    // type, and 301 no hotel either; the text is then empty.
    struct Case {
        int Room;
        const char* RoomType;
        const char* CleaningStation;
        const char* Sector;
        const char* Hotel;
        QString SettlementType;
    } const cases[] = {
        {101, "DBL", "East wing", "Garden", "Harbour Hotel", TRoomKL::OwnerSettlementTypeNames().at(2)},
        {201, "SGL", "", "", "Hill Lodge", QString()},
        {301, "DBL", "", "", "", QString()},
    };
    TRoomMX manager;
    manager.RefreshData();
    TBasicClient& rooms = *manager.GetMasterDataset();
    for (const Case& c : cases) {
        ASSERT_TRUE(rooms.Locate(QStringLiteral("RoomNumber"), {c.Room}));
        EXPECT_EQ(rooms.FieldByName(QStringLiteral("ROOMTYPES1")).toString(), QLatin1String(c.RoomType)) << c.Room;
        EXPECT_EQ(rooms.FieldByName(QStringLiteral("CLEANINGSTATIONS")).toString(), QLatin1String(c.CleaningStation))
            << c.Room;
        EXPECT_EQ(rooms.FieldByName(QStringLiteral("SECTORS1")).toString(), QLatin1String(c.Sector)) << c.Room;
        EXPECT_EQ(rooms.FieldByName(QStringLiteral("HotelStr")).toString(), QLatin1String(c.Hotel)) << c.Room;
        EXPECT_EQ(rooms.FieldByName(QStringLiteral("OwnerSettlementTypeStr")).toString(), c.SettlementType) << c.Room;
    }
    // A room moved to another room type shows that type's code at once.
    Edit(manager, 201, QStringLiteral("RoomTypeNumber"), doubleType);
    // Nothing was applied or loaded again since the edit, so the new text comes from the manager's
    // own data.
    ASSERT_TRUE(rooms.Locate(QStringLiteral("RoomNumber"), {201}));
    EXPECT_EQ(rooms.FieldByName(QStringLiteral("ROOMTYPES1")).toString(), QStringLiteral("DBL"));
}

TEST_F(RoomManager, ARoomIsSavedWithItsAddressAndFeatures)
{
    TRoomMX manager;
    manager.RefreshData();
    TBasicClient& rooms = *manager.GetMasterDataset();
    // The current row matters: AppendRoom gives the new room the hotel of the room the set stands
    // on, here hotel 1.
    ASSERT_TRUE(rooms.Locate(QStringLiteral("RoomNumber"), {101}));
    // Returns the key of the new room and leaves its row open for input, so the fields are set
    // without a call to Edit and end with Post.
    const int room = manager.AppendRoom();
    EXPECT_GT(room, 0);
    rooms.SetFieldByName(QStringLiteral("Number"), 7);
    rooms.SetFieldByName(QStringLiteral("RoomTypeNumber"), doubleType);
    rooms.SetFieldByName(QStringLiteral("StreetName"), QStringLiteral("Strandvejen"));
    rooms.SetFieldByName(QStringLiteral("StreetNumber"), QStringLiteral("12"));
    rooms.SetFieldByName(QStringLiteral("City"), QStringLiteral("Skagen"));
    rooms.SetFieldByName(QStringLiteral("FK_CountryNumber"), 45);
    rooms.Post();
    // The new room's check list has every feature, unticked; tick the balcony.
    TBasicClient& features = *manager.GetDetailDataset();
    // Two features exist, the sea view and the balcony, and the new room lists both before either
    // is chosen.
    EXPECT_EQ(features.RecordCount(), 2);
    ASSERT_TRUE(features.Locate(QStringLiteral("SubTypeNumber"), {balcony}));
    features.Edit();
    features.SetFieldByName(QStringLiteral("Checked"), true);
    features.Post();
    // Room 101's street without a number is not written.
    Edit(manager, 101, QStringLiteral("StreetName"), QStringLiteral("Havnegade"));
    Edit(manager, 101, QStringLiteral("FK_CountryNumber"), 45);
    EXPECT_TRUE(manager.ValidateData());
    EXPECT_TRUE(manager.Modified());
    Apply(manager);

    EXPECT_EQ(Ints(QStringLiteral("SELECT Number FROM Rooms WHERE RoomNumber = %1").arg(room)), QList<int>{7});
    EXPECT_EQ(Ints(QStringLiteral("SELECT R.HotelNumber FROM Rooms R INNER JOIN Address A ON A.Id = R.FK_AddressId"
                                  " WHERE R.RoomNumber = %1 AND A.StreetName = 'Strandvejen' AND A.City = 'Skagen'")
                       .arg(room)),
              QList<int>{1})
        << "in the current room's hotel, with its address";
    EXPECT_EQ(Ints(QStringLiteral("SELECT SubTypeNumber FROM RoomRoomSubTypeXTab WHERE RoomNumber = %1").arg(room)),
              QList<int>{balcony});
    // One address in total: the new room's. Room 101 got a street and a country but no street
    // number, so no address was stored and its link stays null.
    EXPECT_EQ(Ints("SELECT COUNT(*) FROM Address"), QList<int>{1});
    EXPECT_EQ(Ints("SELECT COUNT(*) FROM Rooms WHERE RoomNumber = 101 AND FK_AddressId IS NULL"), QList<int>{1});
}

TEST_F(RoomManager, ADeletedRoomGoesWithItsLogAndFeaturesOnlyWhenSaved)
{
    // Gives room 103 a log entry and a feature, so that its deletion has dependent rows to take
    // along.
    db.Exec("INSERT INTO CleanStatusLog (FK_RoomNumber, CleanStatus, DateStamp, FK_UserIdNumber)"
            " VALUES (103, 1, '2024-01-01 10:00:00', 1)");
    GiveSubType(103, balcony);
    // Reference 0 makes this line a marker, not a guest's booking. Even so it is enough to refuse
    // the deletion of 102.
    AddLine(1, 102, "20240101", "14:00", "20240103", "10:00", 0);
    db.Exec(
        "INSERT INTO RoomAllocationProfileXTab (AllocationProfileNumber, RoomNumber, SortNumber) VALUES (1, 201, 1)");
    {
        // This manager lives in the inner block and is destroyed without ApplyData, which is how
        // its deletion of 103 gets discarded.
        TRoomMX manager;
        manager.RefreshData();
        QString reason;
        EXPECT_FALSE(manager.DeleteRoom(999, reason)) << "not in the list";
        EXPECT_FALSE(manager.DeleteRoom(102, reason)) << "out of order";
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_FALSE(manager.DeleteRoom(201, reason)) << "in a profile";
        EXPECT_TRUE(manager.DeleteRoom(103, reason));
        // Discarded: nothing was written.
    }
    // DeleteRoom returned true above, yet log and room are still stored: success means that the
    // room may go, not that it is gone.
    EXPECT_EQ(Ints("SELECT COUNT(*) FROM CleanStatusLog WHERE FK_RoomNumber = 103"), QList<int>{1});
    EXPECT_EQ(Ints("SELECT COUNT(*) FROM Rooms WHERE RoomNumber = 103"), QList<int>{1});

    TRoomMX manager;
    manager.RefreshData();
    // The second manager has loaded the rows anew, so 103 is there to be deleted again, this time
    // followed by Apply.
    ASSERT_TRUE(manager.DeleteRoom(103));
    Apply(manager);
    for (const char* sql : {"SELECT COUNT(*) FROM CleanStatusLog WHERE FK_RoomNumber = 103",
                            "SELECT COUNT(*) FROM Rooms WHERE RoomNumber = 103",
                            "SELECT COUNT(*) FROM RoomRoomSubTypeXTab WHERE RoomNumber = 103"})
        EXPECT_EQ(Ints(QString::fromLatin1(sql)), QList<int>{0}) << sql;
}

TEST_F(RoomManager, TheClassFunctionsFindRoomsAndTheirUse)
{
    // Reference 0 is a marker on 102, reference 44 a guest's booking on 103.
    AddLine(1, 102, "20240101", "14:00", "20240103", "10:00", 0);
    AddLine(2, 103, "20240101", "14:00", "20240103", "10:00", 44);
    // Markers says whether marker lines count as use. Room 102 is in use with it and unused
    // without it, while the booking on 103 counts even when markers are left out.
    struct Case {
        int Room;
        bool Markers;
        TRoomInUseWhereSet Use;
    };
    const Case cases[] = {
        {102, true, TRoomInUseWhereSet{riuwReservation}},
        {102, false, TRoomInUseWhereSet{}},
        {103, false, TRoomInUseWhereSet{riuwReservation}},
        {101, true, TRoomInUseWhereSet{}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TRoomMX::IsRoomInUse(c.Room, c.Markers).Bits(), c.Use.Bits()) << c.Room << c.Markers;

    int key = 0;
    // Looks a room up by visible number and the hotel's customer number: 11 in the hotel of
    // customer 10 is room 102. For an unknown hotel the key is set to -1, not left at 102.
    EXPECT_TRUE(TRoomMX::GetRoomKey(11, 10, key));
    EXPECT_EQ(key, 102);
    EXPECT_FALSE(TRoomMX::GetRoomKey(11, 9999, key));
    EXPECT_EQ(key, -1);
    EXPECT_EQ(TRoomMX::GetHotelCustomerNumber(101), 10);

    TRoomMX manager;
    manager.RefreshData();
    TBasicClient& rooms = *manager.GetMasterDataset();
    ASSERT_TRUE(rooms.Locate(QStringLiteral("RoomNumber"), {102}));
    // The functions below take a position in the manager's set, not a room key, so the position is
    // read after locating room 102.
    const int record = rooms.RecNo();
    int number = 0;
    int hotel = 0;
    EXPECT_TRUE(manager.GetRoomNumber(record, number));
    EXPECT_EQ(number, 11);
    EXPECT_TRUE(manager.GetHotelNumber(record, hotel));
    EXPECT_EQ(hotel, 1);
    // A number or type of 0 is refused with false. The accepted 21 is read back after the refused
    // type, which shows that the refusal left it alone.
    EXPECT_FALSE(manager.SetRoomNumber(record, 0));
    EXPECT_TRUE(manager.SetRoomNumber(record, 21));
    EXPECT_FALSE(manager.SetRoomTypeNumber(record, 0));
    EXPECT_TRUE(manager.GetRoomNumber(record, number));
    EXPECT_EQ(number, 21);
    // A position beyond the loaded rows raises an exception instead of returning false, so callers
    // cannot treat it like a refused value.
    EXPECT_ANY_THROW(manager.GetRoomNumber(500, number));
}

} // namespace

} // namespace vendrix
