// The room meters' files on both engines: the readings store (a reading is four
// rows sharing a stamp, the consumption is the last two readings' difference), the
// energy-meter file's two line forms read with a decimal point under a foreign
// locale and posted as one consumption ware per meter type, and the heat system's
// signal files (written only after the commit that justifies them), its input file
// and its booking file.

#include "PostingCallFixture.h"
#include "devices/energy/DeviceRoomMeters.h"
#include "devices/energy/HeatSystem.h"
#include "devices/energy/VeradineSystem.h"
#include "support/RecordingLog.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <cmath>

namespace vendrix {

namespace {

// Ware numbers that SetUp puts both in the Ware table and in the settings, so a change here
// reaches the fixture by itself. The heat tests' SQL spells kHeat out as 23 and has to be changed
// with it.
constexpr int kElectricity = 20;
constexpr int kColdWater = 21;
constexpr int kWarmWater = 22;
constexpr int kHeat = 23;
// Reservation 5, guest 0 in room 101 (key 11); its folio is 2.
constexpr int kReference = 5;
constexpr int kFolio = 2;
// Two numbers name the same room: 101 is Rooms.Number, 11 is the key in Rooms.RoomNumber. Calls
// taking the wrong one find another room or none, so check which one a method expects before
// passing it.
constexpr int kRoom = 101;
constexpr int kRoomKey = 11;

// Filled by position as electricity, heat, warm water, cold water: {1000, 10, 20, 30} is 1000
// electricity and 30 cold water. Neither the ware constants nor the energy file use this order.
struct TMeters {
    double Electricity, Heat, WarmWater, ColdWater;
};

// Shared ground for the energy-file and heat tests: rooms, wares, one reservation and settings
// that point both systems into one temporary folder. No input file is written here, so a test that
// wants one writes it, and a missing file is the starting state.
class RoomMeterFiles : public TPostingCallTest {
protected:
    void SetUp() override
    {
        TPostingCallTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        // Room 101 is charged for its meters, 102 is not; 1012 shares 101's first digits.
        for (const auto& [key, number, charged] :
             std::initializer_list<std::tuple<int, int, int>>{{11, 101, 1}, {12, 102, 0}, {13, 1012, 1}})
            db.Exec(QStringLiteral("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, ChargeHeat)"
                                   " VALUES (%1, %2, 1, 1, %3)")
                        .arg(key)
                        .arg(number)
                        .arg(charged));
        // The bracketed text in a ware name is a placeholder: the energy test expects "Electricity
        // [TEXT]" to be posted as "Electricity (Previous: 1000.00. Current: 1500.00." and so on.
        for (const auto& [ware, price, name] :
             std::initializer_list<std::tuple<int, double, const char*>>{{kElectricity, 2.5, "Electricity [TEXT]"},
                                                                         {kColdWater, 0.04, "Cold water [text]"},
                                                                         {kWarmWater, 0.08, "Warm water"},
                                                                         {kHeat, 7, "Heat"}})
            db.Exec(
                QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber,"
                               " WareName, SortNumber, Arrangement, Price) VALUES (%1, 1, 0, 2000, '%2', %1, 0, %3)")
                    .arg(ware)
                    .arg(QLatin1String(name))
                    .arg(price));
        // Roomline 1 holds room key 11, and the cross table ties it to reservation 5, guest 0.
        // MoveRoom and PostEnergy are given no reservation, so the guest of the room is described
        // by these rows alone.
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, RoomNumber, NumberOfRooms)"
                " VALUES (1, '20270101', '20270105', 11, 1)");
        db.Exec("INSERT INTO ReservationRoomlineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (1, 5, 0)");
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (5, 0, 5)");
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, FkCustomerHotel, HOTELNUMBER)"
                " VALUES (5, 0, 1, 1)");
        // Both systems use kHeat as their heat ware, so heat lines from either one look the same
        // in Transactions. The tests keep them apart by running one system at a time.
        for (const auto& [setting, value] : std::initializer_list<std::pair<TSetting, QString>>{
                 {hsVeradineSystemEnabled, QStringLiteral("1")},
                 {hsVeradineSystemInputfile, Folder.filePath(QStringLiteral("energy.txt"))},
                 {hsVeradineSystemElectricityWare, QString::number(kElectricity)},
                 {hsVeradineSystemColdWaterWare, QString::number(kColdWater)},
                 {hsVeradineSystemWarmWaterWare, QString::number(kWarmWater)},
                 {hsVeradineSystemHeatWare, QString::number(kHeat)},
                 {hsHeatSystemEnabled, QStringLiteral("1")},
                 {hsHeatSystemFilePath, Folder.path()},
                 {hsHeatSystemWare, QString::number(kHeat)},
                 {hsHeatSystemInputfile, Folder.filePath(QStringLiteral("heat.txt"))}})
            ASSERT_TRUE(THotelSetupTX::SetSetting(setting, value, 0));
        // Danish writes decimals with a comma and uses the point for grouping, so a reader that
        // followed the default locale would not take 12.5 as twelve and a half.
        QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    }

    void TearDown() override
    {
        // The default locale belongs to the whole process, so without this the tests that run
        // afterwards would inherit the Danish one.
        QLocale::setDefault(QLocale::c());
        TPostingCallTest::TearDown();
    }

    // Replaces the whole file. The content goes out byte for byte, since no text mode is set, and
    // the file is closed on return, so the system under test can read it at once. A failed open
    // ends only this helper, not the calling test.
    void Write(const QString& AName, const QByteArray& AContent)
    {
        QFile file(Folder.filePath(AName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(AContent);
    }
    bool Exists(const QString& AName) const { return QFile::exists(Folder.filePath(AName)); }
    // Sorted by name, so a test can compare the whole folder with a fixed list and also notice a
    // file that should not be there.
    QStringList Files() const { return QDir(Folder.path()).entryList(QDir::Files, QDir::Name); }

    // The energy file with the room's readings in both line forms.
    void WriteEnergyFile(const TMeters& AMeters)
    {
        // Room lines carry heat, warm water, cold water; electricity has its own line. {1500,
        // 12.5, 30.25, 40.5} gives "101 12.5;30.25;40.5;" and "101;1500;01/01/2027". The %1 stands
        // twice and one arg call fills both. QString::arg writes doubles with a point whatever the
        // default locale. The room 102 lines must not be taken for room 101.
        Write(QStringLiteral("energy.txt"), QStringLiteral("102 1.0;2.0;3.0;\n"
                                                           "%1 %2;%3;%4;\n"
                                                           "EL; 102;99;01/01/2027\n"
                                                           "%1;%5;01/01/2027\n")
                                                .arg(kRoom)
                                                .arg(AMeters.Heat)
                                                .arg(AMeters.WarmWater)
                                                .arg(AMeters.ColdWater)
                                                .arg(AMeters.Electricity)
                                                .toLatin1());
    }

    // The guest's reading stored as the check-in reading, a day old.
    void StoreCheckIn(const TMeters& AMeters)
    {
        // Takes the room's number and not its key, so room 101 must already be in Rooms.
        TRoomMeterExtValues values = TRoomMeterExtValues::CreateRealRoomNumber(rmvtCustom, kReference, 0, kRoom);
        values.SetValues(rmtElectricity, AMeters.Electricity);
        values.SetValues(rmtHeat, AMeters.Heat);
        values.SetValues(rmtWarmWater, AMeters.WarmWater);
        values.SetValues(rmtColdWater, AMeters.ColdWater);
        TXStateGuard unit(QStringLiteral("RoomMeterFiles.CheckIn"));
        TRoomMeterExtFX::StoreValues(unit.State(), rmrtCheckIn, values);
        unit.Commit();
        // There is no WHERE: every stored row moves to the same stamp a day back. Call this before
        // storing any later reading, or the two would merge into one group and no consumption
        // could be worked out.
        db.Exec(QStringLiteral("UPDATE RoomMeterEXt SET DateStamp = '%1'")
                    .arg(QDateTime::currentDateTime().addDays(-1).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    }

    // Counts groups and not rows: the four rows of one reading share a DateStamp and count as 1.
    int Readings() { return Scalar("SELECT COUNT(DISTINCT DateStamp) FROM RoomMeterEXt"); }
    // The posted amount of the ware on the folio, recounted from the lines.
    double Posted(int AWare)
    {
        // Pieces is a whole number, so a fractional consumption has to show in the price.
        // Multiplying the two gives the amount however it was split: heat that rose 2.5 at 7 must
        // come to 17.5. A ware without lines gives 0.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT Pieces, PriceOverwrite FROM Transactions WHERE FolioNumber = %1"
                                             " AND WareNumber = %2 AND ShowOnBillFlag = 1")
                                  .arg(kFolio)
                                  .arg(AWare));
        double total = 0;
        while (q.next())
            total += q.value(0).toInt() * q.value(1).toDouble();
        return total;
    }
    int Lines()
    {
        // Counts the folio's bill lines of any ware, so a posting under a wrong ware number shows
        // up as well.
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND ShowOnBillFlag = 1")
                          .arg(kFolio));
    }

    // Each test gets a new fixture object and so an empty folder, which is removed with its files
    // when the object is destroyed.
    QTemporaryDir Folder;
};

// These add nothing to the fixture; they only give the tests separate suite names, since one suite
// must use one fixture class.
class RoomMeterReadings : public RoomMeterFiles {};
class EnergyFile : public RoomMeterFiles {};
class HeatSystem : public RoomMeterFiles {};

} // namespace

TEST_F(RoomMeterReadings, TheStoreKeepsReadingsAsGroupsAndResolvesRooms)
{
    EXPECT_EQ(TRoomMeterExtValues::RoomNumberToKey(kRoom), kRoomKey);
    EXPECT_EQ(TRoomMeterExtValues::RoomKeyToNumber(kRoomKey), kRoom);
    // -1 is the side-house key and passes through unchanged, while an unknown room such as 999
    // throws.
    EXPECT_EQ(TRoomMeterExtValues::RoomNumberToKey(-1), -1);
    EXPECT_THROW(TRoomMeterExtValues::RoomNumberToKey(999), Exception);
    EXPECT_THROW(TRoomMeterExtValues::RoomKeyToNumber(999), Exception);
    // Room key 12 has Number 102, so 7 can only be found through SideHouseNumber.
    db.Exec("UPDATE Rooms SET SideHouseNumber = 7 WHERE RoomNumber = 12");
    EXPECT_EQ(TRoomMeterExtValues::RoomNumberToKey(7), 12) << "found by its side-house number";

    // One reading: neither load has a consumption.
    StoreCheckIn({100, 10, 20, 30});
    EXPECT_EQ(Readings(), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RoomMeterEXt"), 4);
    // Errors() is a set of bits, so the test masks out the one it wants. With a single group
    // stored, even the request for the last reading reports a load error.
    EXPECT_TRUE(TRoomMeterExtFX::LoadValues(nullptr, kReference, 0, kRoomKey, rmeltLast).Errors() & rmeLoadError);

    // Built from the key this time. Warm and cold water are left unset on purpose: the historical
    // lookup further down has to skip this reading and find the 30 from check-in.
    TRoomMeterExtValues second = TRoomMeterExtValues::CreateKeyRoomNumber(rmvtCustom, kReference, 0, kRoomKey);
    second.SetValues(rmtElectricity, 150.12345);
    second.SetHistorical(rmtHeat, true);
    second.SetValues(rmtHeat, 10);
    {
        TXStateGuard unit(QStringLiteral("RoomMeterFiles.Charge"));
        TRoomMeterExtFX::StoreValues(unit.State(), rmrtCharge, second);
        unit.Commit();
    }
    EXPECT_EQ(Readings(), 2);
    EXPECT_EQ(Scalar("SELECT ReadType FROM RoomMeterEXt WHERE MeterType = 1 ORDER BY Id DESC"), 11);
    const TRoomMeterExtValues last = TRoomMeterExtFX::LoadValues(nullptr, kReference, 0, kRoomKey, rmeltLast);
    const TRoomMeterExtValues before = TRoomMeterExtFX::LoadValues(nullptr, kReference, 0, kRoomKey, rmelt2ndLast);
    // The same request that failed with one reading now succeeds, because the check-in reading
    // from yesterday and this one form two groups.
    EXPECT_EQ(last.Errors(), 0);
    EXPECT_DOUBLE_EQ(last.Values(rmtElectricity), 150.1235) << "stored to four decimals";
    EXPECT_DOUBLE_EQ(before.Values(rmtElectricity), 100);
    EXPECT_DOUBLE_EQ(before.Values(rmtColdWater), 30);
    EXPECT_DOUBLE_EQ(TRoomMeterExtFX::LoadLastHistoricalValue(nullptr, kRoomKey, rmtColdWater), 30)
        << "the last positive value of the type";

    // A side-house set (key -1) is never stored.
    TRoomMeterExtValues sideHouse;
    sideHouse.KeyRoomNumber = -1;
    EXPECT_TRUE(sideHouse.Errors() & rmeIsSideHouse);
    {
        TXStateGuard unit(QStringLiteral("RoomMeterFiles.SideHouse"));
        // Storing such a set is skipped quietly: no exception, the unit still commits, and the
        // count of readings stays at 2.
        TRoomMeterExtFX::StoreValues(unit.State(), rmrtCharge, sideHouse);
        unit.Commit();
    }
    EXPECT_EQ(Readings(), 2);
}

TEST_F(EnergyFile, BothLineFormsAreReadWithAPointAndPostedPerMeterType)
{
    struct Case {
        const char* Why;
        TMeters Now;
        // Lets a case put in a line that WriteEnergyFile cannot produce, such as one with a
        // decimal comma.
        const char* Line; // replaces the room's heat line when set
        bool Posted;
        int Lines;
    };
    const TMeters arrival{1000, 10, 20, 30};
    // In the comma case the electricity line is still good, yet nothing is posted: one unreadable
    // value stops the room's whole posting. In the replaced case cold water falls from 30 to 25
    // and drops out, while the other three are charged.
    const Case cases[] = {
        {"four meters rose: four postings", {1500, 12.5, 30.25, 40.5}, nullptr, true, 4},
        {"a value written with a comma cannot be read", {1500, 12.5, 30.25, 40.5}, "101 12,5;30.25;40.5;", false, 0},
        {"a replaced meter that went back is not charged", {1500, 12.5, 30.25, 25}, nullptr, true, 3},
        {"no meter rose", {1000, 10, 20, 30}, nullptr, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // The cases share one database, so lines and readings left by the previous case would
        // spoil the counts.
        db.Exec("DELETE FROM Transactions");
        db.Exec("DELETE FROM RoomMeterEXt");
        StoreCheckIn(arrival);
        WriteEnergyFile(c.Now);
        if (c.Line) {
            QFile file(Folder.filePath(QStringLiteral("energy.txt")));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            QByteArray content = file.readAll();
            file.close();
            QList<QByteArray> lines = content.split('\n');
            lines[1] = c.Line;
            Write(QStringLiteral("energy.txt"), lines.join('\n'));
        }
        // The log lives for one pass of the loop only, so the previous global log is put back
        // right after Post and before any check that could leave the pass.
        TRecordingLog log;
        TAbstractLogBase* previous = GetGlobalLog();
        SetGlobalLog(&log);
        TVeradineSystem energy;
        TRoomMeterExtValues values = TRoomMeterExtValues::CreateRealRoomNumber(rmvtVeradineSystem, kReference, 0,
                                                                               kRoom);
        const bool posted = energy.Post(nullptr, kRoom, &values, 1, kFolio);
        SetGlobalLog(previous);
        EXPECT_EQ(posted, c.Posted);
        EXPECT_EQ(Lines(), c.Lines);
        // The new reading survives only together with a charge. Otherwise the check-in reading
        // stays the last one, and a later posting still measures from it.
        EXPECT_EQ(Readings(), c.Posted ? 2 : 1) << "a reading that charged nothing goes back";
        if (c.Line) {
            EXPECT_TRUE(energy.ErrorText().contains(QStringLiteral("12,5"))) << energy.ErrorText().toStdString();
            EXPECT_TRUE(energy.ErrorText().contains(QStringLiteral("room 101 on line 2")));
        }
        if (!c.Posted)
            continue;
        // Recount: the consumption since arrival at each ware's price.
        const auto rose = [](double ANow, double AThen) { return std::max(ANow - AThen, 0.0); };
        // Worked for the first case: electricity 500 at 2.5 is 1250, cold water 10.5 at 0.04 is
        // 0.42, warm water 10.25 at 0.08 is 0.82, heat 2.5 at 7 is 17.5. A meter that went back
        // counts as 0, not as a credit.
        EXPECT_NEAR(Posted(kElectricity), rose(c.Now.Electricity, arrival.Electricity) * 2.5, 0.0001);
        EXPECT_NEAR(Posted(kColdWater), rose(c.Now.ColdWater, arrival.ColdWater) * 0.04, 0.0001);
        EXPECT_NEAR(Posted(kWarmWater), rose(c.Now.WarmWater, arrival.WarmWater) * 0.08, 0.0001);
        EXPECT_NEAR(Posted(kHeat), rose(c.Now.Heat, arrival.Heat) * 7, 0.0001);
        EXPECT_EQ(
            Scalar(
                QStringLiteral(
                    "SELECT COUNT(*) FROM Transactions WHERE WareNumber = %1 AND ShowOnBillFlag = 1 AND TextOverwrite"
                    " LIKE 'Electricity (Previous: 1000.00. Current: 1500.00.%'")
                    .arg(kElectricity)),
            1);
        bool toldReplaced = false;
        for (const auto& entry : log.Posted)
            if (const auto* logged = dynamic_cast<const TParameterList*>(entry.get()))
                toldReplaced = toldReplaced || logged->Text.contains(QStringLiteral("Negative consumption"));
        // Three lines occur only in the replaced-meter case, so the warning must be logged there
        // and in no other posted case.
        EXPECT_EQ(toldReplaced, c.Lines == 3);
    }
}

TEST_F(EnergyFile, AMissingFileChargesNothingAndARoomNotChargedIsNeverPosted)
{
    StoreCheckIn({1000, 10, 20, 30});
    TVeradineSystem energy;
    TRoomMeterExtValues values = TRoomMeterExtValues::CreateRealRoomNumber(rmvtVeradineSystem, kReference, 0, kRoom);
    // The folder is still empty, so the input file does not exist. The error text tells this apart
    // from a file that holds no rise.
    EXPECT_FALSE(energy.Post(nullptr, kRoom, &values, 1, kFolio));
    EXPECT_TRUE(energy.ErrorText().startsWith(QStringLiteral("File '"))) << energy.ErrorText().toStdString();
    EXPECT_EQ(Readings(), 1);

    WriteEnergyFile({1500, 12.5, 30.25, 40.5});
    // The file now holds a rise on every meter, so only the room's ChargeHeat flag can hold the
    // posting back.
    db.Exec("UPDATE Rooms SET ChargeHeat = 0 WHERE RoomNumber = 11");
    EXPECT_FALSE(energy.Post(nullptr, kRoom, &values, 1, kFolio));
    EXPECT_EQ(Lines(), 0);

    // Through the folio task's point, in the caller's unit of work.
    db.Exec("UPDATE Rooms SET ChargeHeat = 1 WHERE RoomNumber = 11");
    TDeviceRoomMeters meters;
    EXPECT_TRUE(meters.EnergyEnabled());
    {
        TXStateGuard unit(QStringLiteral("RoomMeterFiles.PostEnergy"));
        // The charge succeeds inside the caller's unit, but lines and reading belong to that unit,
        // so its rollback takes both away.
        EXPECT_TRUE(meters.PostEnergy(unit.State(), kRoom, kFolio, 1));
        unit.Rollback();
    }
    EXPECT_EQ(Lines(), 0) << "rolled back with the caller's unit";
    EXPECT_EQ(Readings(), 1);
}

TEST_F(HeatSystem, SignalFilesAreWrittenOnlyAfterTheCommit)
{
    THeatSystem heat;
    {
        TXStateGuard unit(QStringLiteral("RoomMeterFiles.CheckIn"));
        heat.CheckIn(unit.State(), kRoom);
        EXPECT_TRUE(Files().isEmpty()) << "nothing inside the unit of work";
        unit.Rollback();
    }
    EXPECT_TRUE(Files().isEmpty()) << "a rolled-back check-in writes none";
    {
        TXStateGuard unit(QStringLiteral("RoomMeterFiles.CheckIn"));
        heat.CheckIn(unit.State(), kRoom);
        unit.Commit();
    }
    // A check-in leaves two files for the room, and the exact list also shows that the rolled-back
    // attempt left nothing to be written later.
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("101.IN"), QStringLiteral("101.NUL")}));

    // A move posts the old room's heat for the new room, then checks out and in.
    Write(QStringLiteral("heat.txt"), QByteArray("101-1300-x\n102-5-x\n"));
    // The fixture leaves room 102 uncharged; both rooms of the move are charged from here on.
    db.Exec("UPDATE Rooms SET ChargeHeat = 1");
    {
        TXStateGuard unit(QStringLiteral("RoomMeterFiles.MoveRoom"));
        EXPECT_TRUE(heat.MoveRoom(unit.State(), kRoom, 102)) << heat.ResultCode();
        EXPECT_FALSE(Exists(QStringLiteral("101.OUT")));
        unit.Commit();
    }
    EXPECT_TRUE(Exists(QStringLiteral("101.OUT")));
    EXPECT_TRUE(Exists(QStringLiteral("102.IN")));
    // The old room's 1300 gives 3 pieces, as any reading from 1201 to 1800 does in the table of
    // the next test.
    EXPECT_EQ(Scalar("SELECT Pieces FROM Transactions WHERE WareNumber = 23 AND ShowOnBillFlag = 1"), 3);

    // A check-out of a room with a free reading writes its NUL file after the commit.
    QFile::remove(Folder.filePath(QStringLiteral("102.NUL")));
    {
        TXStateGuard unit(QStringLiteral("RoomMeterFiles.CheckOut"));
        EXPECT_TRUE(heat.CheckOut(unit.State(), 102));
        EXPECT_FALSE(Exists(QStringLiteral("102.NUL")));
        unit.Commit();
    }
    EXPECT_TRUE(Exists(QStringLiteral("102.NUL")));
    EXPECT_FALSE(heat.CreateFile(0, hftIN)) << "no room";
}

TEST_F(HeatSystem, ReadingsGiveThePiecesAndOnlyAWholeRoomNumberMatches)
{
    struct Case {
        const char* Why;
        QByteArray File;
        // -1 means the room is not in the file, which differs from a meter that stands at 0.
        // Neither posts.
        int Reading;
        bool Posted;
        int Pieces;
    };
    // The charged rows fit one piece per started 600: 1201 and 1800 both give 3, 1801 gives 4. At
    // 1200 the posting still succeeds, with 0 pieces. The zero-byte row needs its length of 13
    // given, because a plain C string would end at that byte. "1012-5000" must not match room 101
    // by its first digits.
    const Case cases[] = {
        {"1200 is free", "101-1200-a\n", 1200, true, 0},
        {"1201 gives 3", "101-1201-a\n", 1201, true, 3},
        {"1800 gives 3", "101-1800-a\n", 1800, true, 3},
        {"1801 gives 4", "101-1801-a\n", 1801, true, 4},
        {"a zero byte reads as a blank", QByteArray(" 101\0-1801-a\n", 13), 1801, true, 4},
        {"0 posts nothing", "101-0-a\n", 0, false, 0},
        {"the room is not in the file", "1012-5000-a\n", -1, false, 0},
    };
    THeatSystem heat;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("DELETE FROM Transactions");
        Write(QStringLiteral("heat.txt"), c.File);
        EXPECT_EQ(heat.ReadHeatMeter(kRoom), c.Reading);
        {
            TXStateGuard unit(QStringLiteral("RoomMeterFiles.PostHeat"));
            EXPECT_EQ(heat.PostHeatAndZero(unit.State(), kRoom, 0, 0, kFolio, 1), c.Posted);
            unit.Commit();
        }
        // SUM over no rows is NULL, so COALESCE makes the cases without a line compare as 0.
        EXPECT_EQ(
            Scalar("SELECT COALESCE(SUM(Pieces), 0) FROM Transactions WHERE WareNumber = 23 AND ShowOnBillFlag = 1"),
            c.Pieces);
    }

    // The booking file: "#1012" is not room 101.
    Write(QStringLiteral("Book.QX"), QByteArray("#1012\n#102\n"));
    // The booking file is looked up as Book.QX in the heat system's folder, and its room numbers
    // must match whole, as in the input file.
    EXPECT_FALSE(heat.RoomInBookFile(kRoom));
    EXPECT_TRUE(heat.RoomInBookFile(102));
    EXPECT_TRUE(heat.RoomInBookFile(1012));
}

TEST_F(RoomMeterReadings, TheHandReadPowerMeterIsTheRoomsElectricity)
{
    TDeviceRoomMeters meters;
    double reading = -1;
    // An unknown room key is reported by the return value, not by an exception as in the number
    // and key conversions.
    EXPECT_FALSE(meters.StoredReading(999, reading));
    db.Exec("UPDATE Rooms SET ELECTRICITY = 412 WHERE RoomNumber = 11");
    ASSERT_TRUE(meters.StoredReading(kRoomKey, reading));
    EXPECT_DOUBLE_EQ(reading, 412);
    {
        TXStateGuard unit(QStringLiteral("RoomMeterFiles.StoreReading"));
        // This reading lives in the ELECTRICITY column of Rooms, found by room key, and not among
        // the stamped groups of RoomMeterEXt. It is overwritten in place, so 412 is gone once 450
        // is stored.
        EXPECT_TRUE(meters.StoreReading(unit.State(), kRoomKey, 450));
        unit.Commit();
    }
    EXPECT_EQ(Scalar("SELECT ELECTRICITY FROM Rooms WHERE RoomNumber = 11"), 450);
}

} // namespace vendrix
