// The energy control interface on both engines, against room meters played by
// vendrix-devicesim: a guest's check-out charges the rise of the room's
// electricity and water meters as the consumption wares and stores both readings,
// a meter that went back is not charged, and a second hotel with another library
// name reads its own library's meters.

#include "DeviceSimProcess.h"
#include "PostingCallFixture.h"
#include "core/net/DeviceLink.h"
#include "devices/RegisterDevices.h"
#include "devices/energy/FlexControlMX.h"
#include "wares/RegisterWares.h"

#include <QJsonArray>
#include <QTemporaryDir>

namespace vendrix {

namespace {

constexpr int kPower = 30;
constexpr int kWater = 31;
constexpr int kRoomKey = 11;
constexpr int kOtherRoomKey = 21;

class RoomMeters : public TPostingCallTest {
protected:
    void SetUp() override
    {
        RegisterWares();
        TPostingCallTest::SetUp();
        db.Exec("UPDATE Customer SET HotelNumber = 1 WHERE CustomerNumber = 1");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LASTNAME) VALUES (2, 7, 2,"
                " 'Hotel 2')");
        TCustomerFX::ResetSharedHotels();
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, ChargeHeat)"
                " VALUES (11, 101, 1, 0, 1)");
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, ChargeHeat)"
                " VALUES (21, 201, 2, 0, 1)");
        // The consumption wares: power (kind 1) and water (kind 6).
        for (const auto& [ware, kind, price] : std::initializer_list<std::tuple<int, int, double>>{
                 {kPower, int(wtPower), 2.0}, {kWater, int(wtWater), 0.05}})
            db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber,"
                                   " WareName, SortNumber, Arrangement, Price, Type) VALUES (%1, 1, 0, 2000, 'W%1',"
                                   " %1, 0, %2, %3)")
                        .arg(ware)
                        .arg(price)
                        .arg(kind));
        // Sold in both hotels' departments.
        db.Exec(
            "INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber, MarkAsDeleted,"
            " Autocharge) VALUES (22, '2', 'Bar 2', 2, 2, 0, 1)");
        for (const int ware : {kPower, kWater})
            for (const int department : {21, 22})
                db.Exec(QStringLiteral("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (%1,"
                                       " %2, 1)")
                            .arg(ware)
                            .arg(department));
        for (const auto& [reference, room] : std::initializer_list<std::pair<int, int>>{{5, 11}, {6, 21}}) {
            db.Exec(QStringLiteral("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, FkCustomerHotel,"
                                   " HOTELNUMBER) VALUES (%1, 0, %2, %2)")
                        .arg(reference)
                        .arg(reference - 4));
            db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (%1, 0, 5)")
                        .arg(reference));
        }
        // The second hotel's guest has a folio (reservation 5's guest has folio 2).
        db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber)"
                " VALUES (4, 2, 1, 6, 0)");
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsInterface_CounsumptionImport_Name, QStringLiteral("FlexControl"), 1));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsInterface_CounsumptionImport_Name, QStringLiteral("ci_Other"), 2));
        UseDeviceSettings(FHome, QStringLiteral("roommeters=") + FSim.Setting() + QLatin1Char('\n'));
        TConsumptionDLL::Forget();
        RegisterDevices();
    }
    void TearDown() override
    {
        qunsetenv("ORVANTA_HOME");
        TConsumptionDLL::Forget();
        TRoomMeters::Install(nullptr);
        TPostingCallTest::TearDown();
    }

    void SetMeters(const char* ALibrary, int ARoom, double AElectricity, double AWater)
    {
        TDeviceLink link(QStringLiteral("room meters"), FSim.Address());
        link.Call(QStringLiteral("SetMeters"), {{QStringLiteral("library"), QLatin1String(ALibrary)},
                                                {QStringLiteral("room"), QString::number(ARoom)},
                                                {QStringLiteral("electricity"), AElectricity},
                                                {QStringLiteral("water"), AWater}});
    }
    // The guest's check-out charge, as the folio's consumption charge asks it.
    bool CheckOut(int AReference, int ARoomKey, int AHotel)
    {
        TXStateGuard unit(QStringLiteral("RoomMeters.CheckOut"));
        const bool charged = TRoomMeters::Get()->FlexControlChargeAll(unit.State(), AReference, 0, ARoomKey, 0, AHotel,
                                                                      true);
        unit.Commit();
        return charged;
    }
    // Pieces and price of the ware's guest lines, recounted.
    std::pair<int, double> Posted(int AReference, int AWare)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT T.Pieces, T.PriceOverwrite FROM Transactions T INNER JOIN Folios F"
                                             " ON F.FolioNumber = T.FolioNumber WHERE F.ReferenceNumber = %1 AND"
                                             " T.WareNumber = %2 AND T.ShowOnBillFlag = 1")
                                  .arg(AReference)
                                  .arg(AWare));
        int pieces = 0;
        double amount = 0;
        while (q.next()) {
            pieces += q.value(0).toInt();
            amount += q.value(1).toDouble(); // the line's amount
        }
        return {pieces, amount};
    }
    double Stored(int ARoomKey, const char* AColumn)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT %1 FROM RoomMeters WHERE RoomNumber = %2")
                                  .arg(QLatin1String(AColumn))
                                  .arg(ARoomKey));
        return q.next() ? q.value(0).toDouble() : -1;
    }

    QTemporaryDir FHome;
    TDeviceSimProcess FSim{TDeviceSimProcess::Tcp};
};

} // namespace

TEST_F(RoomMeters, TheRiseOfARoomsMetersIsChargedAtCheckOutAndBothReadingsAreStored)
{
    EXPECT_EQ(TConsumptionDLL::CompleteName(QStringLiteral("FlexControl")), QStringLiteral("CI_FlexControl.dll"));
    EXPECT_EQ(TConsumptionDLL::CompleteName(QStringLiteral("ci_x.so")), QStringLiteral("ci_x.so"));
    ASSERT_TRUE(TRoomMeters::Get()->FlexControlCanActivate(1));

    // The stored readings the guest arrived with.
    db.Exec("INSERT INTO RoomMeters (RoomNumber, Electricity, ColdWater) VALUES (11, 1000, 300)");
    SetMeters("CI_FlexControl.dll", 101, 1012.5, 340);
    EXPECT_TRUE(CheckOut(5, kRoomKey, 1));
    // 12.5 kWh count as 12 (halves to even) at 2.00; 40 l at 0.05.
    EXPECT_EQ(Posted(5, kPower), std::make_pair(12, 24.0));
    EXPECT_EQ(Posted(5, kWater), std::make_pair(40, 2.0));
    EXPECT_DOUBLE_EQ(Stored(kRoomKey, "Electricity"), 1012.5);
    EXPECT_DOUBLE_EQ(Stored(kRoomKey, "ColdWater"), 340);

    // Nothing rose: nothing more. A meter that went back (replaced) is not
    // charged, and its reading is where the new meter starts.
    EXPECT_FALSE(CheckOut(5, kRoomKey, 1));
    SetMeters("CI_FlexControl.dll", 101, 3, 345);
    EXPECT_TRUE(CheckOut(5, kRoomKey, 1));
    EXPECT_EQ(Posted(5, kPower).first, 12);
    EXPECT_EQ(Posted(5, kWater).first, 45);
    EXPECT_DOUBLE_EQ(Stored(kRoomKey, "Electricity"), 3);
}

TEST_F(RoomMeters, ASecondHotelWithAnotherLibraryReadsItsOwn)
{
    db.Exec("INSERT INTO RoomMeters (RoomNumber, Electricity, ColdWater) VALUES (11, 0, 0)");
    db.Exec("INSERT INTO RoomMeters (RoomNumber, Electricity, ColdWater) VALUES (21, 0, 0)");
    SetMeters("CI_FlexControl.dll", 101, 5, 0);
    SetMeters("ci_Other.dll", 201, 7, 0);
    // The first hotel's library plays no room 201: the second hotel must not ask it.
    EXPECT_TRUE(CheckOut(5, kRoomKey, 1));
    EXPECT_TRUE(CheckOut(6, kOtherRoomKey, 2));
    EXPECT_EQ(Posted(5, kPower).first, 5);
    EXPECT_EQ(Posted(6, kPower).first, 7);

    // A hotel with the interface off has none.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsInterface_CounsumptionImport_Name, QStringLiteral("*"), 2));
    EXPECT_FALSE(TRoomMeters::Get()->FlexControlCanActivate(2));
    EXPECT_THROW(CheckOut(6, kOtherRoomKey, 2), EFlexControl);
}

// A meter line that fails at check-out (silent, dropped, garbled, refusing) is
// told with the interface's message; nothing is charged and the stored readings
// stay as they were. A rise below half a unit posts no line and keeps the
// reading, so that it counts with the next rise.
TEST_F(RoomMeters, AFailingMeterLineChargesNothingAndKeepsTheReadings)
{
    db.Exec("INSERT INTO RoomMeters (RoomNumber, Electricity, ColdWater) VALUES (11, 1000, 300)");
    const struct {
        const char* Action;
        const char* Text;
    } faults[] = {{"silence", nullptr}, {"disconnect", nullptr}, {"garbled", nullptr}, {"refuse", "meter offline"}};
    for (const auto& f : faults) {
        SCOPED_TRACE(f.Action);
        QJsonObject fault{{QStringLiteral("op"), QStringLiteral("CollectConsumption")},
                          {QStringLiteral("action"), QLatin1String(f.Action)}};
        if (f.Text)
            fault.insert(QStringLiteral("text"), QLatin1String(f.Text));
        TDeviceSimProcess sim(TDeviceSimProcess::Tcp, {}, QJsonArray{fault});
        UseDeviceSettings(FHome, QStringLiteral("roommeters=") + sim.Setting()
                                     + QStringLiteral("\n[DeviceTimeOuts]\nroommeters=1\n"));
        TConsumptionDLL::Forget();
        TDeviceLink(QStringLiteral("room meters"), sim.Address())
            .Call(QStringLiteral("SetMeters"), {{QStringLiteral("library"), QStringLiteral("CI_FlexControl.dll")},
                                                {QStringLiteral("room"), QStringLiteral("101")},
                                                {QStringLiteral("electricity"), 1012},
                                                {QStringLiteral("water"), 340}});
        try {
            CheckOut(5, kRoomKey, 1);
            ADD_FAILURE() << "the check-out's charge did not fail";
        } catch (const EFlexControl& e) {
            EXPECT_STREQ(e.what(), "Failed to get consumption info from FlexControl.");
        }
        EXPECT_EQ(Posted(5, kPower), std::make_pair(0, 0.0));
        EXPECT_EQ(Posted(5, kWater), std::make_pair(0, 0.0));
        EXPECT_DOUBLE_EQ(Stored(kRoomKey, "Electricity"), 1000);
        EXPECT_DOUBLE_EQ(Stored(kRoomKey, "ColdWater"), 300);
    }

    // Back to the fixture's simulator: 0.4 kWh more posts no line and keeps the
    // reading; the next 0.3 makes 0.7, one piece.
    UseDeviceSettings(FHome, QStringLiteral("roommeters=") + FSim.Setting() + QLatin1Char('\n'));
    TConsumptionDLL::Forget();
    SetMeters("CI_FlexControl.dll", 101, 1000.4, 300);
    EXPECT_FALSE(CheckOut(5, kRoomKey, 1));
    EXPECT_EQ(Posted(5, kPower), std::make_pair(0, 0.0));
    EXPECT_DOUBLE_EQ(Stored(kRoomKey, "Electricity"), 1000);
    SetMeters("CI_FlexControl.dll", 101, 1000.7, 300);
    EXPECT_TRUE(CheckOut(5, kRoomKey, 1));
    EXPECT_EQ(Posted(5, kPower), std::make_pair(1, 2.0));
    EXPECT_DOUBLE_EQ(Stored(kRoomKey, "Electricity"), 1000.7);
}

} // namespace vendrix
