// The room devices of a reservation event and of the front desk's list, against
// vendrix-devicesim and the program's own registrations: reservation 500 has guest
// 1 in house in room 1 (key 101, with a key puncher) of hotel 1, departing today.
// The front-desk commands tell the devices after their unit of work: the
// simulator's requests show each device's call in the order the event reaches
// them, with the rooms, hotel and validity sent; the list's checks keep their
// answers only while the device settings stand; internet access and camping
// cards go to their devices.

#include "rooms/RoomHousekeepingFixture.h"
#include "session/LeaseTables.h"
#include "DeviceSimProcess.h"

#include "core/Win32CL.h"
#include "data/XState.h"
#include "data/framework/BaseNativeComponent.h"
#include "data/framework/RoomInterfaces.h"
#include "devices/RegisterDevices.h"
#include "devices/cards/procedures/StripCharacters.h"
#include "devices/keys/KeyCardDll.h"
#include "devices/keys/RoomServices.h"
#include "folio/controller/FrontDeskCheckout.h"
#include "frontdesk/multipurpose/MultiPurposeBatch.h"
#include "numbers/IdentityFX.h"
#include "schema/defs/InterfacesDef.h"
#include "schema/defs/RoomMetersDef.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"
#include "support/RecordingLog.h"
#include "support/RecordingPrompter.h"

#include <QDir>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// Read once when the program starts, so the seeded System date, the reservation's arrival and
// departure and the validity that Expires() gives stay the same day, even if a run passes
// midnight.
const QDate kToday = QDate::currentDate();

// SetUp fills the database but names no device. A test therefore starts its own simulator and
// hands it to Configure, which puts that simulator's address in the settings; AllDevicesOn adds
// the hotel settings that the heat system and the meters need. What the devices were told is then
// read back from the simulator's state file, through Journal and Requests, and from the files in
// FHeat.
class InterfaceEvents : public TRoomHousekeepingTest {
protected:
    void SetUp() override
    {
        TSqlFunctionRegistry::Register(StripCharactersFunction());
        TRoomHousekeepingTest::SetUp();
        CreateLeaseTables({QStringLiteral("LockedReservations"), QStringLiteral("ReservationMain"),
                           QStringLiteral("IdentityFields"), QStringLiteral("ReservationConferenceLine"),
                           QStringLiteral("ReservationMeetingXTab"), QStringLiteral("FollowUp"),
                           QStringLiteral("ReservationFollowUpXTab"), QStringLiteral("ReservationNotes"),
                           QStringLiteral("ReservationAddress"), QStringLiteral("ReservationAddressXTab"),
                           QStringLiteral("KeySystem"), QStringLiteral("ReservationsExt"), QStringLiteral("Terminals"),
                           QStringLiteral("ArrangementLines"), QStringLiteral("ArrangementReservationsXtab"),
                           QStringLiteral("Ware"), QStringLiteral("WareIntKeyCardAddonsXtab"),
                           // The card kinds, which the key's pin code asks about.
                           QStringLiteral("CardType")});
        TIdentityFX::CreateIdentity(idtRoomline, -1, 5000, nullptr);
        db.CreateTable(OrvantaDef().RoomMeters());
        // The old row goes first, so that today's is the one row the reload below can find. The
        // reload comes after the insert for the same reason: before it, there would be no date of
        // today to read.
        db.Exec("DELETE FROM System");
        db.Exec("INSERT INTO System (Number, SystemDate) VALUES (1, :d)",
                P({{"d", kToday.toString(QStringLiteral("yyyyMMdd"))}}));
        THotelSetupTX::SystemDateReload();
        // KeyPuncher = 1 is what lets a check-in into room 101 make a key; the test of a check-in
        // without a key sets it back to 0 and expects no MakeKeyRN.
        db.Exec("UPDATE Rooms SET KeyPuncher = 1, InternetAccessAllowed = 1 WHERE RoomNumber = 101");
        // Room 1 stands alone here: a check-out has no sub-rooms to block.
        db.Exec("UPDATE Rooms SET ParentRoomNumber = NULL WHERE RoomNumber IN (102, 103)");
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, HotelNumber, ReservationType) VALUES (500, 1, 0)");
        const QString today = kToday.toString(QStringLiteral("yyyyMMdd"));
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (500, 0, 5)");
        AddLine(1, 101, today, QStringLiteral("00:00"), today, QStringLiteral("23:59"), 500, 5, 1, 0, doubleType);
        // There is no WHERE, so each row of Reservations gets these values, the guest's as well as
        // row 0. RoomKey must start at 0: the tests read 1 after a key was made and 0 where none
        // was. The departure at 23:59 is the time that Expires() expects in the device's request.
        db.Exec("UPDATE Reservations SET Adults = 2, Children1 = 0, Children2 = 0, ArrivalDate = :a,"
                " ArrivalTime = '00:00', DepartureDate = :a, DepartureTime = '23:59', RoomKey = 0,"
                " CallSetInterface = 1",
                P({{"a", today}}));
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, FirstName, LastName) VALUES (1, 'Ida', 'Hansen')");
        db.Exec("INSERT INTO ReservationAddressXTab (ReferenceNumber, GuestNumber, AddressNumber, AddressTypeNumber)"
                " VALUES (500, 1, 1, 1)");
        // The terminal's name depends on the machine and the login, so the row is stored under the
        // name TWin32CL gives here rather than a fixed one. Without a login an empty name is
        // passed in.
        TLoginSMX* login = GetLoginSMX();
        db.Exec("INSERT INTO Terminals (Name, KeyPuncherNumber) VALUES (:n, '3')",
                P({{"n", TWin32CL::GetTerminal(login ? login->Terminal() : QString(), true)}}));
        // The interface service's rows: a telephone exchange and a pay-TV system.
        db.CreateTable(OrvantaDef().Interfaces());
        // Number 3 is a running telephone interface without a hotel, and number 5 a running pay-TV
        // interface of hotel 1. Number 7 differs from 3 in that it is not running: the room
        // services test expects the telephone request to carry 3, so a choice that overlooked
        // Running could show up there.
        db.Exec("INSERT INTO Interfaces (Intno, Type, SupportsChkIO, Running, HotelNo) VALUES ('3', 'Telephone PBX', "
                "1, 1, NULL), ('5', 'Pay TV', 1, 1, 1),"
                " ('7', 'Telephone old', 1, 0, NULL)");
        // Message boxes go to Boxes, so no test waits for a user, and a failed command can print
        // what it would have shown.
        TDialog::SetPrompter(&Boxes);
    }
    // Takes back what outlives the fixture object. The prompter points at Boxes, a member that
    // goes with the fixture; ORVANTA_HOME names the folder of FHome, which is deleted with it; the
    // key encoder, key card routines and room interfaces are global and would otherwise reach into
    // the next test. The base's own clean-up runs last.
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        qunsetenv("ORVANTA_HOME");
        KeyEncoder::Forget();
        SetKeyCardRoutines(nullptr);
        SetRoomInterfaces(nullptr);
        TRoomHousekeepingTest::TearDown();
    }

    // The workstation's settings name the simulator for each device kind listed.
    void Configure(const TDeviceSimProcess& ASim, const QStringList& AKinds)
    {
        // Builds one line for each kind: with a simulator at address A, the kind checkio gives
        // "checkio=simulator A". The settings file is written anew each time, so a second call
        // replaces the earlier devices instead of adding to them, and an empty list leaves a
        // [Devices] section without a device.
        QString lines;
        for (const QString& kind : AKinds)
            lines += kind + QLatin1Char('=') + ASim.Setting() + QLatin1Char('\n');
        UseDeviceSettings(FHome, lines);
        // Comes after the settings are written and ORVANTA_HOME is set, so that nothing the
        // registration reads can come from an earlier configuration.
        RegisterDevices();
    }
    void Setting(TSetting ASetting, const QString& AValue)
    {
        // If the setting cannot be stored, the assertion leaves this helper and marks the test as
        // failed, but the calling test runs on. The cache is cleared after the write, so that the
        // next read finds the new value and not one kept from before.
        ASSERT_TRUE(THotelSetupTX::SetSetting(ASetting, AValue, 0));
        THotelSetupTX::CacheClear(true);
    }
    // Every room device of the hotel switched on.
    void AllDevicesOn()
    {
        Setting(hsHeatSystemEnabled, QStringLiteral("1"));
        // The heat system is reached through files in this folder and not through the simulator,
        // which is why HeatFile looks here and Journal does not list it.
        Setting(hsHeatSystemFilePath, FHeat.path());
        Setting(hsFlexControlInterface, QStringLiteral("1"));
        // The name goes with the CI_FlexControl.dll entry that MetersOfRoom1 puts in the
        // simulator's state.
        Setting(hsInterface_CounsumptionImport_Name, QStringLiteral("FlexControl"));
    }
    // The requests of the devices of an event, in the order the simulator had them.
    static QStringList Journal(const TDeviceSimProcess& ASim)
    {
        // Keeps the three calls that belong to a reservation event and drops others, so that a
        // test can compare the whole list, order included. The state file is read again at each
        // call and the list grows over the simulator's life: after a check-in and a check-out it
        // holds the calls of both. A refused call is not in it.
        QStringList calls;
        for (const QJsonValue& call : ASim.State().value(QStringLiteral("calls")).toArray())
            if (QStringList{QStringLiteral("CollectConsumption"), QStringLiteral("SetInterfaceHN"),
                            QStringLiteral("MakeKeyRN")}
                    .contains(call.toString()))
                calls << call.toString();
        return calls;
    }
    static QJsonArray Requests(const TDeviceSimProcess& ASim, const char* AKind)
    {
        // A device that has had no request yet has no entry in the state, which gives an empty
        // array here; a size of 0 therefore means that nothing arrived.
        return ASim.State().value(QLatin1String(AKind)).toObject().value(QStringLiteral("requests")).toArray();
    }
    // The files carry the shown room number: room 101 is shown as 1, so its files are 1.IN, 1.NUL
    // and 1.OUT.
    bool HeatFile(const char* AName) const { return QFileInfo::exists(FHeat.filePath(QLatin1String(AName))); }
    // The guest's departure as the simulator records it: today's date followed by T23:59:00, in
    // local time and so without an offset.
    static QString Expires() { return QDateTime(kToday, QTime(23, 59)).toString(Qt::ISODate); }
    // Guest 1 of reservation 500 is checked in through MakeKey. The result tells whether the
    // check-in stood, not whether a key was made: it is true for a room without a key puncher too.
    static bool CheckIn() { return TBatchCommands::Program(nullptr).MakeKey(500, 1, false); }

    QTemporaryDir FHome;
    QTemporaryDir FHeat;
    TRecordingPrompter Boxes;
};

// The heat system is missing here because hotel settings switch it on, not a device line of the
// workstation.
const QStringList kEventDevices{QStringLiteral("KeyEncoder"), QStringLiteral("checkio"), QStringLiteral("roommeters")};

QJsonObject MetersOfRoom1()
{
    // The readings stand under the shown room number "1", while the program stores them under the
    // room's key: the move test finds the electricity of 120 in RoomMeters at RoomNumber 101.
    return {{QStringLiteral("roomMeters"),
             QJsonObject{{QStringLiteral("CI_FlexControl.dll"),
                          QJsonObject{{QStringLiteral("1"), QJsonObject{{QStringLiteral("electricity"), 120},
                                                                        {QStringLiteral("water"), 30}}}}}}}};
}

// A guest of the list as the internet access reads it.
class TGuestCommand : public TFirstSpotCommandOverrides {
public:
    int HotelNumber() const override { return 1; }
    int ReferenceNumber() const override { return 500; }
    int GuestNumber() const override { return 1; }
    // The key 101 and the shown number "1" differ on purpose of the check: the device's request
    // must carry "1".
    int RoomNumber() const override { return 101; }
    QString Room() const override { return QStringLiteral("1"); }
    QString FirstName() const override { return QStringLiteral("Ida"); }
    QString LastName() const override { return QStringLiteral("Hansen"); }
    QString Address1() const override { return QStringLiteral("Storgata 1"); }
    QString Zip() const override { return QStringLiteral("0150"); }
    QString City() const override { return QStringLiteral("Oslo"); }
    QString CountryName() const override { return QStringLiteral("Norway"); }
    QString CountryNumber() const override { return QStringLiteral("47"); }
    QString PassportNumber() const override { return QStringLiteral("P123"); }
    // The device must get this number in full, and the log must not hold its digits.
    QString PhoneNumber() const override { return QStringLiteral("+4799887766"); }
    QDateTime CheckOutDateTime() const override { return QDateTime(kToday, QTime(23, 59)); }
};

} // namespace

TEST_F(InterfaceEvents, InterfaceEventsCheckInAndCheckOutReachEveryDeviceInOrderAfterTheCommit)
{
    TDeviceSimProcess sim(TDeviceSimProcess::Tcp, MetersOfRoom1());
    Configure(sim, kEventDevices);
    AllDevicesOn();
    EXPECT_EQ(dynamic_cast<TNoRoomInterfaces*>(&RoomInterfaces()), nullptr)
        << "the program's room interfaces are its devices', not the stand-in";

    ASSERT_TRUE(CheckIn()) << Boxes.Messages.join(u'|').toStdString();
    EXPECT_EQ(Journal(sim), (QStringList{QStringLiteral("SetInterfaceHN"), QStringLiteral("MakeKeyRN")}))
        << "the check-in/out interface before the key";
    const QJsonArray checkIns = Requests(sim, "checkIo");
    ASSERT_EQ(checkIns.size(), 1);
    // A check-in names the guest's room as oldRoom and leaves newRoom empty. An absent newRoom
    // would read as an empty string too, so this check accepts both.
    EXPECT_EQ(checkIns[0].toObject().value(QStringLiteral("oldRoom")).toString(), QStringLiteral("1"));
    EXPECT_EQ(checkIns[0].toObject().value(QStringLiteral("newRoom")).toString(), QString());
    EXPECT_EQ(checkIns[0].toObject().value(QStringLiteral("expires")).toString(), Expires());
    EXPECT_EQ(checkIns[0].toObject().value(QStringLiteral("hotel")).toInt(), 1);
    EXPECT_TRUE(HeatFile("1.IN") && HeatFile("1.NUL")) << "the heat system heard of the guest in room 1";
    EXPECT_EQ(Scalar("SELECT RoomKey FROM Reservations WHERE ReferenceNumber = 500 AND GuestNumber = 1"), 1);

    const auto frontDesk = TFrontDeskCheckout::Get();
    // The check-out has a fixed order: prepare, check out inside the unit of work, commit, then
    // AfterCommit with the same reservation and guest.
    frontDesk->PrepareCheckOut(500, 1);
    {
        TRecordingLog log;
        TAbstractLogBase* previous = GetGlobalLog();
        SetGlobalLog(&log);
        TXStateGuard unit(QStringLiteral("InterfaceEvents.Folio"));
        const bool checkedOut = frontDesk->CheckOutGui(unit.State(), 500, 1, true, true);
        // The former log is put back before the assertion, because a failed ASSERT returns from
        // the test at once and the global log would then point at a local object that is gone.
        SetGlobalLog(previous);
        ASSERT_TRUE(checkedOut) << log.Text().toStdString();
        unit.Commit();
    }
    // The unit is committed by now and the count is still the one request of the check-in. The
    // devices thus hear of a check-out from AfterCommit and not from the commit itself.
    EXPECT_EQ(Requests(sim, "checkIo").size(), 1) << "nothing before the check-out's AfterCommit";
    frontDesk->AfterCommit(500, 1);
    EXPECT_EQ(Journal(sim), (QStringList{QStringLiteral("SetInterfaceHN"), QStringLiteral("MakeKeyRN"),
                                         QStringLiteral("SetInterfaceHN")}))
        << "the check-out makes no key";
    ASSERT_EQ(Requests(sim, "checkIo").size(), 2);
    EXPECT_EQ(Requests(sim, "checkIo")[1].toObject().value(QStringLiteral("oldRoom")).toString(), QStringLiteral("1"));
    EXPECT_TRUE(HeatFile("1.OUT")) << "the heat system heard of the check-out";
}

TEST_F(InterfaceEvents, InterfaceEventsACheckInWithoutAKeyStillReachesTheRoomDevices)
{
    struct TCase {
        const char* Name;
        const char* Sql;
        TSetting Setting;
        const char* Value;
    };
    // The cases run in order on one database. The second sets KeyPuncher back to 1, so that the
    // hotel's setting alone stops the key there; the first writes hsDemoHotel as 0, which leaves
    // the devices on.
    const TCase cases[] = {
        {"a room without a key puncher", "UPDATE Rooms SET KeyPuncher = 0 WHERE RoomNumber = 101", hsDemoHotel, "0"},
        {"a hotel that makes no key at check-in", "UPDATE Rooms SET KeyPuncher = 1 WHERE RoomNumber = 101",
         hsNoKeyAtCheckin, "1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new simulator for each case starts with an empty journal, and has its own address, so
        // the devices are configured again.
        TDeviceSimProcess sim(TDeviceSimProcess::Tcp, MetersOfRoom1());
        Configure(sim, kEventDevices);
        AllDevicesOn();
        db.Exec(c.Sql);
        Setting(c.Setting, QLatin1String(c.Value));
        ASSERT_TRUE(CheckIn()) << Boxes.Messages.join(u'|').toStdString();
        EXPECT_EQ(Journal(sim), QStringList{QStringLiteral("SetInterfaceHN")}) << "the devices, and no key";
        const QJsonArray checkIns = Requests(sim, "checkIo");
        ASSERT_EQ(checkIns.size(), 1);
        EXPECT_EQ(checkIns[0].toObject().value(QStringLiteral("oldRoom")).toString(), QStringLiteral("1"));
        EXPECT_EQ(checkIns[0].toObject().value(QStringLiteral("hotel")).toInt(), 1);
        EXPECT_TRUE(HeatFile("1.IN")) << "the heat system heard of the guest";
        EXPECT_EQ(Scalar("SELECT RoomKey FROM Reservations WHERE ReferenceNumber = 500 AND GuestNumber = 1"), 0);
        // Without this, the next case would find the file of this one and pass even if the heat
        // system heard nothing.
        QFile::remove(FHeat.filePath(QStringLiteral("1.IN")));
        QFile::remove(FHeat.filePath(QStringLiteral("1.NUL")));
    }
}

TEST_F(InterfaceEvents, InterfaceEventsMoveOutOfTheRoomTellsTheMetersAndTheInterfaceOfTheShownRooms)
{
    TDeviceSimProcess sim(TDeviceSimProcess::Tcp, MetersOfRoom1());
    Configure(sim, kEventDevices);
    AllDevicesOn();
    ASSERT_TRUE(TBatchCommands::Program(nullptr).OutRoom(500, 1, 1)) << Boxes.Messages.join(u'|').toStdString();
    // The meters must be read while the room is still known as the guest's old one, hence before
    // the interface is told of the move.
    EXPECT_EQ(Journal(sim), (QStringList{QStringLiteral("CollectConsumption"), QStringLiteral("SetInterfaceHN")}))
        << "the old room's meters, then the interface; no key for a guest without a room";
    const QJsonArray moves = Requests(sim, "checkIo");
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0].toObject().value(QStringLiteral("oldRoom")).toString(), QStringLiteral("1"))
        << "the shown number, not the room's key";
    EXPECT_EQ(moves[0].toObject().value(QStringLiteral("newRoom")).toString(), QString());
    EXPECT_EQ(Scalar("SELECT Electricity FROM RoomMeters WHERE RoomNumber = 101"), 120)
        << "the old room's readings stored at the move";
    // Counts a line that is still there but has no room; a line that had been deleted would give
    // 0.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ReservationRoomline WHERE LineNumber = 1 AND RoomNumber IS NULL"), 1)
        << "the line has no room after the event";
}

TEST_F(InterfaceEvents, InterfaceEventsOfARolledBackCheckInOrADemoDatabaseReachNoDevice)
{
    TDeviceSimProcess sim(TDeviceSimProcess::Tcp, MetersOfRoom1());
    Configure(sim, kEventDevices);
    AllDevicesOn();
    // A check-in whose unit of work is rolled back: the guest's line has lost its room.
    db.Exec("UPDATE ReservationRoomline SET RoomNumber = NULL WHERE LineNumber = 1");
    EXPECT_FALSE(CheckIn());
    // The room is given back, so that in the second half the demonstration setting is what keeps
    // the devices silent, not the missing room.
    db.Exec("UPDATE ReservationRoomline SET RoomNumber = 101 WHERE LineNumber = 1");
    EXPECT_EQ(Journal(sim), QStringList()) << "a check-in that did not stand reached no device";
    EXPECT_FALSE(HeatFile("1.IN"));

    Setting(hsDemoHotel, QStringLiteral("1"));
    // The result is left unchecked: whether the check-in stands in a demonstration database is not
    // the point here, just that no device hears of it.
    CheckIn();
    EXPECT_EQ(Journal(sim), QStringList()) << "a demonstration database calls no device and makes no key";
    EXPECT_FALSE(HeatFile("1.IN"));
}

TEST_F(InterfaceEvents, InterfaceEventsAFailingDeviceIsLoggedAndTheKeyIsStillMade)
{
    // The fault script makes the simulator refuse SetInterfaceHN, the call that comes before the
    // key, so the test shows that the error does not stop the steps after it.
    TDeviceSimProcess sim(TDeviceSimProcess::Tcp, MetersOfRoom1(),
                          {QJsonObject{{QStringLiteral("op"), QStringLiteral("SetInterfaceHN")},
                                       {QStringLiteral("action"), QStringLiteral("refuse")},
                                       {QStringLiteral("text"), QStringLiteral("interface down")}}});
    Configure(sim, kEventDevices);
    AllDevicesOn();
    TRecordingLog log;
    TAbstractLogBase* previous = GetGlobalLog();
    SetGlobalLog(&log);
    const bool checkedIn = CheckIn();
    SetGlobalLog(previous);
    EXPECT_TRUE(checkedIn) << Boxes.Messages.join(u'|').toStdString();
    EXPECT_EQ(Journal(sim), QStringList{QStringLiteral("MakeKeyRN")}) << "the refused call is not answered";
    EXPECT_EQ(Scalar("SELECT RoomKey FROM Reservations WHERE ReferenceNumber = 500 AND GuestNumber = 1"), 1);
    EXPECT_TRUE(log.Text().contains(QStringLiteral("the device refused: interface down")))
        << "the interface's failure is logged: " << log.Text().toStdString();
}

TEST_F(InterfaceEvents, RoomServicesPossibleOpenAndCloseWithAndWithoutEachDevice)
{
    TDeviceSimProcess sim(TDeviceSimProcess::Tcp);
    struct TCase {
        const char* Name;
        QStringList Kinds;
        bool PayTV;
        bool Telephone;
        bool PayTVOpenClose;
        bool Choice;
        bool Internet;
    };
    // The ipchkio device serves both the telephone and pay TV, and with them the choice between
    // interfaces. The paytv device takes messages but cannot open or close, so its last three
    // columns are false.
    const TCase cases[] = {
        {"no device", {}, false, false, false, false, false},
        {"pay-TV messages only", {QStringLiteral("paytv")}, true, false, false, false, false},
        {"telephone and pay-TV interface", {QStringLiteral("ipchkio")}, false, true, true, true, false},
        {"internet access", {QStringLiteral("internet")}, false, false, false, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Configure(sim, c.Kinds);
        // Fetched again after each Configure, since the registration may have put another object
        // in place of the former one.
        IRoomInterfaces& program = RoomInterfaces();
        EXPECT_EQ(program.PayTVMessagePossible(), c.PayTV);
        EXPECT_EQ(program.OpenClosePossible(0, -1), c.Telephone);
        EXPECT_EQ(program.OpenClosePossible(1, 1), c.PayTVOpenClose);
        EXPECT_EQ(program.InterfaceChoicePossible(), c.Choice);
        EXPECT_EQ(program.InternetAccessExists(), c.Internet);
        EXPECT_EQ(program.OpenCloseRoomInterface(1, true, 0, -1), c.Telephone)
            << "opened only where a device was called";
    }
    // One simulator serves all four cases and each of them tried to open room 1. A single request
    // shows that the three cases without ipchkio called nothing.
    const QJsonArray opened = Requests(sim, "roomInterface");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toObject().value(QStringLiteral("interface")).toInt(), 3) << "the running telephone interface";

    // The last case of the loop left internet access as the one device, so the interface is
    // configured again.
    Configure(sim, {QStringLiteral("ipchkio")});
    IRoomInterfaces& program = RoomInterfaces();
    ASSERT_TRUE(program.OpenClosePossible(1, 1));
    EXPECT_TRUE(program.OpenCloseRoomInterface(1, false, 1, 1));
    EXPECT_EQ(Requests(sim, "roomInterface").last().toObject().value(QStringLiteral("interface")).toInt(), 5)
        << "pay TV has its own interface";
    EXPECT_FALSE(program.OpenCloseRoomInterface(0, true, 0, -1)) << "room 0: nothing was called";
    EXPECT_TRUE(program.InterfaceChoiceDialog(1));
    // The count is one from the loop, one for closing pay TV and one from the choice dialog; the
    // call for room 0 added none.
    EXPECT_EQ(Requests(sim, "roomInterface").size(), 3);

    // The answer was kept; the device goes from the settings.
    ASSERT_TRUE(program.OpenClosePossible(0, -1));
    // Here the file alone changes and RegisterDevices is not called again. The same object, which
    // has just answered true, must notice the change by itself.
    UseDeviceSettings(FHome, QString());
    EXPECT_FALSE(program.OpenClosePossible(0, -1)) << "a changed setting drops the kept answer";
    EXPECT_FALSE(program.OpenCloseRoomInterface(1, true, 0, -1)) << "no device: nothing was called";
    EXPECT_EQ(Requests(sim, "roomInterface").size(), 3);
}

TEST_F(InterfaceEvents, RoomServicesInternetAccessOpensModifiesAndClosesOnTheDevice)
{
    TDeviceSimProcess sim(TDeviceSimProcess::Tcp);
    Configure(sim, {QStringLiteral("internet")});
    TRecordingLog log;
    TAbstractLogBase* previous = GetGlobalLog();
    SetGlobalLog(&log);
    TGuestCommand guest;
    for (const TFirstSpotAction action : {cmOpen, cmModify, cmClose})
        RoomInterfaces().FireInternetAccess(guest, action);
    SetGlobalLog(previous);
    const QJsonArray requests = Requests(sim, "internet");
    ASSERT_EQ(requests.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QJsonObject request = requests[i].toObject();
        // The simulator records the action as a number, and open, modify and close are expected as
        // 0, 1 and 2, the order in which the loop above sent them.
        EXPECT_EQ(request.value(QStringLiteral("command")).toInt(), i);
        EXPECT_EQ(request.value(QStringLiteral("room")).toString(), QStringLiteral("1"));
        EXPECT_EQ(request.value(QStringLiteral("reference")).toInt(), 500);
        EXPECT_EQ(request.value(QStringLiteral("phone")).toString(), QStringLiteral("+4799887766"))
            << "the overwrite is cleared after a success";
    }
    EXPECT_FALSE(log.Text().contains(QStringLiteral("PW1"))) << "no password in the log";
    // Searched without the leading +47, so that the number is found in the log whether it was
    // written with the country code or without.
    EXPECT_FALSE(log.Text().contains(QStringLiteral("99887766"))) << "no phone number in the log";
}

TEST_F(InterfaceEvents, CampingCardCheckInCallsTheDeviceOncePerArrivingGuest)
{
    TDeviceSimProcess sim(TDeviceSimProcess::Tcp);
    Configure(sim, {QStringLiteral("camping")});
    RoomInterfaces().CheckInCampingCard(1, 500, 1, 1);
    EXPECT_EQ(Requests(sim, "camping").size(), 0) << "switched off by the hotel's setting";
    Setting(hsCampingCardEnabled, QStringLiteral("1"));
    RoomInterfaces().CheckInCampingCard(1, 500, 1, 1);
    RoomInterfaces().CheckInCampingCard(-1, 500, 2, 1);
    const QJsonArray checkIns = Requests(sim, "camping");
    // Two requests for three calls: the one made while the setting was off was not kept and sent
    // later.
    ASSERT_EQ(checkIns.size(), 2);
    EXPECT_EQ(checkIns[0].toObject().value(QStringLiteral("guest")).toInt(), 1);
    EXPECT_EQ(checkIns[1].toObject().value(QStringLiteral("guest")).toInt(), 2);
    // A guest without a room still reaches the device, with the -1 passed on as it is.
    EXPECT_EQ(checkIns[1].toObject().value(QStringLiteral("room")).toInt(), -1);
}

} // namespace vendrix
