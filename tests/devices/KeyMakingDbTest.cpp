// Room keys made on the key encoder of the room's key system, against
// vendrix-devicesim and the program's own registrations: reservation 500 has
// guest 1 in house in room 1 (with a key puncher) of hotel 1, reservation 600
// guest 1 in room 1 of hotel 2. The front desk's make-key command reaches the
// encoder after its unit of work; the simulator's state shows each key made, and
// a key that is not made is told, never reported as made. Roger key cards are
// assigned, moved, removed and blocked with their card links in step.

#include "rooms/RoomHousekeepingFixture.h"
#include "session/LeaseTables.h"
#include "DeviceSimProcess.h"

#include "core/Win32CL.h"
#include "data/framework/RoomInterfaces.h"
#include "devices/RegisterDevices.h"
#include "devices/cards/procedures/StripCharacters.h"
#include "devices/keys/InterfaceRoutines.h"
#include "devices/keys/KeyCardDll.h"
#include "devices/keys/RogerKeyMX.h"
#include "core/StringCompare.h"
#include "settings/HotelSetupMX.h"
#include "data/XState.h"
#include "frontdesk/multipurpose/MultiPurposeBatch.h"
#include "schema/defs/CardDef.h"
#include "schema/defs/CardTypeDef.h"
#include "schema/defs/CardTypeExtDef.h"
#include "schema/defs/CardTypeXTabDef.h"
#include "schema/defs/ReservationCardXTabDef.h"
#include "session/LoginSMX.h"
#include "support/RecordingLog.h"
#include "support/RecordingPrompter.h"

#include <QTemporaryDir>

namespace vendrix {

namespace {

// Taken once when the program starts, so the seeded rows and the expected texts count from the
// same day. It has to stand above kDeparture, because constants of one source file are initialised
// from top to bottom.
const QDate kToday = QDate::currentDate();
// The same two days are written out again in ValidTo() and in several tests, where 10:00 completes
// them. Changing the length of the stay here means changing it there too.
const QString kDeparture = kToday.addDays(2).toString(QStringLiteral("yyyyMMdd"));

// Seeds two in-house stays in rooms that both answer to "1", one in each hotel, and redirects
// dialog boxes into Boxes. A test first starts a simulator, passes its setting to Configure(),
// runs a command, and then compares the simulator's key list with the database. Tests that switch
// to another encoder call KeyEncoder::Forget() before configuring again. Registrations, prompter
// and settings are process-wide, so TearDown has to undo what a test installed.
class KeyMaking : public TRoomHousekeepingTest {
protected:
    // The order matters: SQL functions come before the connection, tables before rows, and the
    // card tables before the link that refers to card 1.
    void SetUp() override
    {
        // Before any state opens: SQLite connections take the function then.
        TSqlFunctionRegistry::Register(StripCharactersFunction());
        TRoomHousekeepingTest::SetUp();
        // Further tables the key commands read, created before the statements below fill some of
        // them. A newly read table has to be added here, or the query on it fails.
        CreateLeaseTables({QStringLiteral("LockedReservations"), QStringLiteral("ReservationMain"),
                           QStringLiteral("IdentityFields"), QStringLiteral("ReservationConferenceLine"),
                           QStringLiteral("ReservationMeetingXTab"), QStringLiteral("FollowUp"),
                           QStringLiteral("ReservationFollowUpXTab"), QStringLiteral("ReservationNotes"),
                           QStringLiteral("ReservationAddress"), QStringLiteral("ReservationAddressXTab"),
                           QStringLiteral("KeySystem"), QStringLiteral("ReservationsExt"), QStringLiteral("Terminals"),
                           // The arrangement's key-card add-ons, which the program's arrangement
                           // lines give the key.
                           QStringLiteral("ArrangementLines"), QStringLiteral("ArrangementReservationsXtab"),
                           QStringLiteral("Ware"), QStringLiteral("WareIntKeyCardAddonsXtab"),
                           // The reservation codes that carry the Roger add-key action.
                           QStringLiteral("GuestTypes"), QStringLiteral("PointOfSales"), QStringLiteral("PurposeCodes"),
                           QStringLiteral("Segments")});
        // These are the database numbers of the rooms that the encoder knows as "1" in hotel 1 and
        // "1" in hotel 2. Without a key puncher a room needs no key, and a request for it makes
        // none.
        db.Exec("UPDATE Rooms SET KeyPuncher = 1 WHERE RoomNumber IN (101, 201)");
        // The hotel of a stay is recorded here and not on its guest. The request for reservation
        // 600 leaves its hotel out and still expects a key for hotel 2.
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, HotelNumber, ReservationType) VALUES (500, 1, 0),"
                " (600, 2, 0)");
        const QString today = kToday.toString(QStringLiteral("yyyyMMdd"));
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (500, 0, 5), (600, 0, 5)");
        AddLine(1, 101, today, QStringLiteral("14:00"), kDeparture, QStringLiteral("10:00"), 500, 5, 1, 0, doubleType);
        AddLine(2, 201, today, QStringLiteral("14:00"), kDeparture, QStringLiteral("10:00"), 600, 5, 1, 0, singleType);
        // There is no WHERE clause, so both reservations get the same numbers. Two adults and one
        // first child make the person counts distinguishable: 3 with the child, 2 for the adults,
        // 1 for a single person. RoomKey starts at 0, so a later 1 proves that a key was recorded.
        db.Exec("UPDATE Reservations SET Adults = 2, Children1 = 1, Children2 = 0, ArrivalDate = :a,"
                " ArrivalTime = '14:00', DepartureDate = :d, DepartureTime = '10:00', RoomKey = 0",
                P({{"a", today}, {"d", kDeparture}}));
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, FirstName, LastName) VALUES (1, 'Ida', 'Hansen'),"
                " (2, 'Ola', 'Berg')");
        // Ties Ida Hansen to guest 500/1 and Ola Berg to 600/1. The keys are expected to carry
        // these as "Hansen, Ida" and "Berg, Ola", so a key made for the wrong stay shows by its
        // name.
        db.Exec("INSERT INTO ReservationAddressXTab (ReferenceNumber, GuestNumber, AddressNumber, AddressTypeNumber)"
                " VALUES (500, 1, 1, 1), (600, 1, 2, 1)");
        // This workstation's key puncher.
        TLoginSMX* login = GetLoginSMX();
        // DESK-2 is a decoy: a key sent to puncher 8 instead of 3 would show that the wrong
        // terminal row was read. The name goes through GetTerminal() with the login's terminal, or
        // with an empty text when nobody is logged in.
        db.Exec("INSERT INTO Terminals (Name, KeyPuncherNumber) VALUES (:n, '3'), ('DESK-2', '8')",
                P({{"n", TWin32CL::GetTerminal(login ? login->Terminal() : QString(), true)}}));
        // Guest 500/1 holds Roger card 4711 (card string "RG-4711").
        const TOrvantaDef& c = OrvantaDef();
        // Built from the program's own schema definitions, so the columns match what the card code
        // expects. New tables also make the first card's key 1, which the link rows below write as
        // a plain number.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{&c.Card(), &c.CardType(), &c.CardTypeXTab(),
                                                                            &c.CardTypeExt(), &c.ReservationCardXTab()})
            db.CreateTable(*def);
        // The registration at the top of SetUp serves SQLite connections; PostgreSQL needs the
        // function created inside the database by its own SQL.
        if (TTestDatabase::UsePostgres())
            db.Exec(StripCharactersFunction().PostgreSQLCreate);
        db.Exec("INSERT INTO Card (CardString, LogNumber) VALUES ('RG-4711', 1)"); // key 1
        db.Exec("INSERT INTO CardType (PK_CardType, Name, Type, Enabled) VALUES (1, 'Roger', 13, 1)");
        db.Exec("INSERT INTO CardTypeXTab (FK_Card, FK_CardType) VALUES (1, 1)");
        // LogNumberDelete is left out and stays null, which marks the link as open. Holder()
        // therefore reports 500/1 for RG-4711 from the start.
        db.Exec("INSERT INTO ReservationCardXTab (FK_Card, ReferenceNumber, GuestNumber, LogNumberCreate)"
                " VALUES (1, 500, 1, 1)");
        // Installed last, so Boxes holds what the tests cause and nothing from the setup. The
        // dialogs keep a pointer to this member, which has to be taken back before the fixture is
        // destroyed.
        TDialog::SetPrompter(&Boxes);
    }
    void TearDown() override
    {
        // Boxes dies with the fixture, and a dialog shown by a later test would otherwise reach a
        // destroyed prompter.
        TDialog::SetPrompter(nullptr);
        // An environment variable lives as long as the process, while the temporary home directory
        // goes with the fixture. Left set, it could lead the next test to a directory that no
        // longer exists.
        qunsetenv("ORVANTA_HOME");
        KeyEncoder::Forget();
        // The registered routines outlive a test too. Clearing them makes the next test depend on
        // its own Configure() call.
        SetKeyCardRoutines(nullptr);
        SetRoomInterfaces(nullptr);
        TRoomHousekeepingTest::TearDown();
    }

    // The workstation's settings name ADriver as its key encoder; the program
    // registers its devices from them.
    void Configure(const QString& ADriver)
    {
        // ADriver is a simulator's setting, "library " followed by a path, or "none" for a
        // workstation without an encoder. The text has to be written before RegisterDevices()
        // runs, since that is when it is read.
        UseDeviceSettings(FHome, QStringLiteral("KeyEncoder=%1\n").arg(ADriver));
        RegisterDevices();
    }
    void Setting(TSetting ASetting, const QString& AValue)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so the test runs on
        // with the old value and the failure is still reported.
        ASSERT_TRUE(THotelSetupTX::SetSetting(ASetting, AValue, 0));
        // Settings are cached, and without this the next command could still work with the value
        // from before the change. Tests that update HotelSetup by SQL rely on this call or make
        // the same one themselves.
        THotelSetupTX::CacheClear(true);
    }
    int RoomKey(int AReference)
    {
        return Scalar(QStringLiteral("SELECT RoomKey FROM Reservations WHERE ReferenceNumber = %1 AND GuestNumber = 1")
                          .arg(AReference));
    }
    QString Pin(int ALine)
    {
        // A missing line and a null PIN both come back as an empty text, so an empty answer does
        // not prove that the line exists.
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT KeyPinCode FROM ReservationRoomline WHERE LineNumber = %1").arg(ALine));
        return q.next() ? q.value(0).toString().trimmed() : QString();
    }
    static QJsonArray Keys(const TDeviceSimProcess& ASim)
    {
        // The list holds all keys since that simulator started, oldest first, which is why tests
        // compare with an earlier count or take the last entry. A missing part of the state yields
        // an empty list rather than an error, so a count of 0 says most beside a test of the
        // command's answer.
        return ASim.State().value(QStringLiteral("keyEncoder")).toObject().value(QStringLiteral("keys")).toArray();
    }
    // The guest holding the card on an open link ("" for none).
    QString Holder(const QString& ACard)
    {
        // A link counts as open when LogNumberDelete is null or 0. The first row found is returned
        // as "reference/guest", for example "500/1", so a card with two open links would show just
        // one of its holders.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT X.ReferenceNumber, X.GuestNumber FROM ReservationCardXTab X"
                                             " INNER JOIN Card C ON C.PK_Card = X.FK_Card WHERE C.CardString = '%1'"
                                             " AND COALESCE(X.LogNumberDelete, 0) = 0")
                                  .arg(ACard));
        return q.next() ? q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() : QString();
    }
    // Every text the log was handed.
    static QString LogText(const TRecordingLog& ALog) { return ALog.Text(); }
    static QString ValidTo()
    {
        // Matches the departure seeded for both stays, two days on at 10:00, in the form in which
        // the simulator reports it.
        return QDateTime(kToday.addDays(2), QTime(10, 0)).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    }

    QTemporaryDir FHome;
    TRecordingPrompter Boxes;
};

} // namespace

TEST_F(KeyMaking, KeyMakingTheFrontDeskMakesTheKeyOfEachKeySystem)
{
    // The simulator is told which PIN to hand out, so the test can look for exactly that number on
    // the room line and in the log. It serves all four cases, and its key list grows by one with
    // each.
    TDeviceSimProcess sim(TDeviceSimProcess::Tcp, {{QStringLiteral("keyEncoder"),
                                                    QJsonObject{{QStringLiteral("pin"), QStringLiteral("8642")}}}});
    Configure(sim.Setting());
    ASSERT_TRUE(KeyCardLibraryInstalled());
    // The returned number identifies the stored HotelSetup row. The loop uses it to switch the key
    // system directly in that row.
    const int keySystem = StoreGlobal(hsKeySystem, 0);
    struct TCase {
        const char* Name;
        int KeySystem;
        const char* Prefix;
        int Pax;
        const char* System;
        const char* Room;
        int Persons;
        int Puncher;
    };
    // The stay has 2 adults and 1 first child. The table expects 2 + 1 = 3 persons under
    // mkpAdultsChildren1, 2 under mkpOne and 1 under mkpAdults, so read the counts from the rows
    // and not from the names. Puncher 3 is this workstation's, and Tesa receives it as -3.
    const TCase cases[] = {
        {"key card, adults and first children", 0, "", mkpAdultsChildren1, "Key card", "1", 3, 3},
        {"key card with a prefix: persons are the adults", 0, "V", mkpOne, "Key card", "V1", 2, 3},
        {"Tesa: the key puncher negated", 2, "", mkpAdults, "Tesa", "1", 1, -3},
        {"TimeLox", 3, "", mkpAdults, "TimeLox", "1", 1, 3},
    };
    qsizetype made = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // This bypasses the settings cache. The Setting() calls that follow clear it, so they have
        // to stay after this statement or the case would run with the previous key system.
        db.Exec(QStringLiteral("UPDATE HotelSetup SET KeyValue = '%1' WHERE HotelSetUpNumber = %2")
                    .arg(c.KeySystem)
                    .arg(keySystem));
        Setting(hsInterFaceVingCardPrefix, QString::fromLatin1(c.Prefix));
        Setting(hsMakeKeyPax, QString::number(c.Pax));
        // The case before left RoomKey at 1. Without the reset, the check after the command would
        // pass even if this key was never recorded.
        db.Exec("UPDATE Reservations SET RoomKey = 0");
        Boxes.Messages.clear();
        TRecordingLog log;
        TAbstractLogBase* previous = GetGlobalLog();
        SetGlobalLog(&log);
        const bool result = TBatchCommands::Program(nullptr).MakeKey(500, 1, false);
        // Put back before the first assertion, because an ASSERT that fails leaves the test and
        // the global pointer would then refer to a log that no longer exists.
        SetGlobalLog(previous);
        EXPECT_TRUE(result) << Boxes.Messages.join(u'|').toStdString();
        EXPECT_EQ(Boxes.Messages, QStringList());
        EXPECT_EQ(RoomKey(500), 1);
        const QJsonArray keys = Keys(sim);
        // One command has to make exactly one key: the expected total rises by one per case, so
        // both a missing and a doubled key fail here. It is an ASSERT because the lines below read
        // the last entry.
        ASSERT_EQ(keys.size(), ++made);
        const QJsonObject key = keys.last().toObject();
        EXPECT_EQ(key.value(QStringLiteral("system")).toString(), QLatin1String(c.System));
        EXPECT_EQ(key.value(QStringLiteral("room")).toString(), QLatin1String(c.Room));
        EXPECT_EQ(key.value(QStringLiteral("persons")).toInt(), c.Persons);
        EXPECT_EQ(key.value(QStringLiteral("keyPuncher")).toInt(), c.Puncher);
        EXPECT_EQ(key.value(QStringLiteral("validTo")).toString(), ValidTo());
        // Just the day is compared, which keeps the test independent of the time at which it runs;
        // the end of the stay is compared to the second.
        EXPECT_TRUE(key.value(QStringLiteral("validFrom")).toString().startsWith(kToday.toString(Qt::ISODate)));
        EXPECT_EQ(key.value(QStringLiteral("hotel")).toInt(), 1);
        if (c.KeySystem == 2) {
            // The lock system's pin code is on record, and nowhere in the log.
            EXPECT_EQ(Pin(1), QStringLiteral("8642"));
            EXPECT_FALSE(LogText(log).contains(QStringLiteral("8642")));
            EXPECT_TRUE(LogText(log).contains(QStringLiteral("Pincode received")));
        } else if (c.KeySystem == 0) {
            EXPECT_EQ(key.value(QStringLiteral("name")).toString(), QStringLiteral("Hansen, Ida"));
        }
    }
}

TEST_F(KeyMaking, KeyMakingAKeyThatIsNotMadeIsToldAndTheStayStays)
{
    // Encoder and Faults shape the simulator: the first describes its state and its entries, the
    // second how it answers a named call. Told is the part of the message that must give the
    // reason.
    struct TCase {
        const char* Name;
        QJsonObject Encoder;
        QJsonArray Faults;
        bool Configured;
        const char* Told;
    };
    // The rows fail at successive points: no encoder at all, an encoder that is busy, one that
    // offers just another entry, one that refuses the call, and one whose answer cannot be read.
    // The last two end in the same message, so the caller is not told which of them happened.
    const TCase cases[] = {
        {"no encoder", {}, {}, false, "No key encoder is configured on this workstation"},
        {"encoder busy", {{QStringLiteral("busy"), true}}, {}, true, "The key encoder made no key for room 1"},
        {"no plain entry",
         {{QStringLiteral("entries"), QJsonArray{QStringLiteral("MakeKeyWithRetMsg_Addon")}}},
         {},
         true,
         "The key encoder has no entry MakeKeyRN&MakeKey"},
        {"refused",
         {},
         QJsonArray{QJsonObject{{QStringLiteral("op"), QStringLiteral("MakeKeyRN")},
                                {QStringLiteral("action"), QStringLiteral("refuse")},
                                {QStringLiteral("text"), QStringLiteral("jammed")}}},
         true,
         "Call to MakeKey failed! room:1"},
        {"garbled answer",
         {},
         QJsonArray{QJsonObject{{QStringLiteral("op"), QStringLiteral("MakeKeyRN")},
                                {QStringLiteral("action"), QStringLiteral("garbled")}}},
         true,
         "Call to MakeKey failed! room:1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Entries and faults are fixed when a simulator starts, so each case needs its own. The
        // "no encoder" case starts one as well, although it is not configured, so the key count
        // below can be asked in the same way.
        TDeviceSimProcess sim(TDeviceSimProcess::Tcp, {{QStringLiteral("keyEncoder"), c.Encoder}}, c.Faults);
        Configure(c.Configured ? sim.Setting() : QStringLiteral("none"));
        db.Exec("UPDATE Reservations SET RoomKey = 0");
        Boxes.Messages.clear();
        EXPECT_FALSE(TBatchCommands::Program(nullptr).MakeKey(500, 1, false));
        // The operator is told exactly once. A second box from a lower layer would fail here just
        // as silence would.
        ASSERT_EQ(Boxes.Messages.size(), 1);
        EXPECT_TRUE(Boxes.Messages[0].startsWith(QStringLiteral("Not possible to create key: ")))
            << Boxes.Messages[0].toStdString();
        EXPECT_TRUE(Boxes.Messages[0].contains(QLatin1String(c.Told))) << Boxes.Messages[0].toStdString();
        // With the encoder's empty key list below, this shows that both sides agree: the stay is
        // not marked as having a key, and none was made.
        EXPECT_EQ(RoomKey(500), 0);
        EXPECT_EQ(Keys(sim).size(), 0);
        // The guest is still in house.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT Status FROM Reservations WHERE ReferenceNumber = 500 AND"
                                        " GuestNumber = 1")),
                  5);
    }
}

TEST_F(KeyMaking, KeyMakingADemoDatabaseMakesKeysOnlyWhenAllowed)
{
    TDeviceSimProcess sim(TDeviceSimProcess::Tcp);
    Configure(sim.Setting());
    Setting(hsDemoHotel, QStringLiteral("1"));
    EXPECT_FALSE(TBatchCommands::Program(nullptr).MakeKey(500, 1, false));
    ASSERT_EQ(Boxes.Messages.size(), 1);
    EXPECT_TRUE(Boxes.Messages[0].endsWith(
        QStringLiteral("You cannot create keys in a demo system! Change hotelsetting if you need to test.")));
    // Stronger than an empty key list: the encoder was not even called, so the demo check comes
    // before the device and not after it.
    EXPECT_FALSE(sim.State().value(QStringLiteral("calls")).toArray().contains(QStringLiteral("MakeKeyRN")));
    EXPECT_EQ(Keys(sim).size(), 0);

    // The hotel is still a demo system here; this second setting lifts the ban. The simulator is
    // the same one, so a total of 1 confirms that the refused attempt left nothing behind.
    Setting(hsAllowKeyInDemo, QStringLiteral("1"));
    Boxes.Messages.clear();
    EXPECT_TRUE(TBatchCommands::Program(nullptr).MakeKey(500, 1, false));
    EXPECT_EQ(Boxes.Messages, QStringList());
    EXPECT_EQ(Keys(sim).size(), 1);
}

TEST_F(KeyMaking, KeyMakingARequestKeepsItsHotelAndRogerCardsComeAndGo)
{
    TDeviceSimProcess sim(TDeviceSimProcess::Pty);
    Configure(sim.Setting());
    // The search result's request: the stay comes from the database, at hotel 2.
    TMakeKeyParams request;
    // Hotel, name and expiry are left out on purpose. Room "1" exists in both hotels, so the
    // expected hotel 2 and "Berg, Ola" can only come from reservation 600.
    request.ReferenceNumber = 600;
    request.GuestNumber = 1;
    request.RoomNumber = QStringLiteral("1");
    EXPECT_TRUE(RoomInterfaces().MakeKeyFromParams(request)) << request.ErrorMessage.toStdString();
    ASSERT_EQ(Keys(sim).size(), 1);
    QJsonObject key = Keys(sim)[0].toObject();
    EXPECT_EQ(key.value(QStringLiteral("hotel")).toInt(), 2);
    EXPECT_EQ(key.value(QStringLiteral("name")).toString(), QStringLiteral("Berg, Ola"));
    EXPECT_EQ(key.value(QStringLiteral("validTo")).toString(), ValidTo());

    // A room without a key puncher needs no key: none is made, and it says so.
    request.Clear();
    request.RoomNumber = QStringLiteral("11");
    request.HotelNumber = 1;
    // Clear() dropped the reservation, so there is no stay to take hotel and expiry from and the
    // request has to bring both.
    request.Expires = QDateTime(kToday.addDays(2), QTime(10, 0));
    EXPECT_FALSE(RoomInterfaces().MakeKeyFromParams(request));
    // KeyNeeded separates this from a failure. MakeKeyFromParams() answers false in both cases,
    // and a caller that looks at the answer alone would report an error where no key was wanted.
    EXPECT_FALSE(request.KeyNeeded);
    EXPECT_EQ(Keys(sim).size(), 1);

    // Roger: a card assigned (key type 0 goes as 1), queued, flushed, and taken
    // back with the negative room.
    StoreGlobal(hsKeySystem, 1);
    THotelSetupTX::CacheClear(true);
    // Assignment first, then removal. The order fixes the positions checked later: the guest's key
    // is entry 0, the assigned card entry 1 and the removed card entry 2.
    for (const bool remove : {false, true}) {
        request.Clear();
        request.RoomNumber = QStringLiteral("1");
        request.HotelNumber = 1;
        request.RogerKeyCode = QStringLiteral("00471100");
        request.ArrivalDateTime = QDateTime(kToday, QTime(14, 0));
        request.Expires = QDateTime(kToday.addDays(2), QTime(10, 0));
        request.RemoveKey = remove;
        request.AddToQueue = !remove;
        EXPECT_TRUE(RoomInterfaces().MakeKeyFromParams(request)) << request.ErrorMessage.toStdString();
        if (!remove) {
            // The assignment was accepted but only queued, so the count is still 1 from the key of
            // hotel 2. The flush brings it to 2, and the removal, which is not queued, to 3.
            EXPECT_EQ(Keys(sim).size(), 1);
            EXPECT_TRUE(RoomInterfaces().FlushRogerKeyQueue(0));
        }
    }
    const QJsonArray keys = Keys(sim);
    ASSERT_EQ(keys.size(), 3);
    for (const int i : {1, 2}) {
        key = keys[i].toObject();
        EXPECT_EQ(key.value(QStringLiteral("system")).toString(), QStringLiteral("Roger"));
        EXPECT_EQ(key.value(QStringLiteral("cardCode")).toString(), QStringLiteral("00471100"));
        EXPECT_EQ(key.value(QStringLiteral("keyType")).toInt(), 1);
        EXPECT_EQ(key.value(QStringLiteral("persons")).toInt(), 1);
    }
    EXPECT_EQ(keys[1].toObject().value(QStringLiteral("room")).toString(), QStringLiteral("1"));
    EXPECT_EQ(keys[2].toObject().value(QStringLiteral("room")).toString(), QStringLiteral("-1"));

    // Without the Roger entries nothing is called and no key is made.
    KeyEncoder::Forget();
    // This encoder offers nothing but the plain entry. The request still holds the removal from
    // the last pass of the loop, and both it and the flush have to fail for want of a Roger entry.
    TDeviceSimProcess bare(TDeviceSimProcess::Tcp,
                           {{QStringLiteral("keyEncoder"),
                             QJsonObject{{QStringLiteral("entries"), QJsonArray{QStringLiteral("MakeKeyRN")}}}}});
    Configure(bare.Setting());
    EXPECT_FALSE(RoomInterfaces().MakeKeyFromParams(request));
    EXPECT_EQ(request.ErrorMessage, QStringLiteral("The key encoder has no entry MakeKeyXP"));
    EXPECT_FALSE(RoomInterfaces().FlushRogerKeyQueue(0));
    EXPECT_EQ(Keys(bare).size(), 0);
}

TEST_F(KeyMaking, KeyMakingAnInterfaceEventMakesTheKeyOfItsRoom)
{
    TDeviceSimProcess sim(TDeviceSimProcess::Tcp);
    Configure(sim.Setting());
    const int keySystem = StoreGlobal(hsKeySystem, 0);
    const QDateTime now = QDateTime::currentDateTime();
    // Deliberately different from the stay's departure, which is two days on at 10:00. A key valid
    // until this moment shows that the event's expiry was used and not the one in the database.
    const QDateTime later(kToday.addDays(3), QTime(11, 0));
    struct TCase {
        const char* Name;
        int KeySystem;
        TSetInterfaceAction Action;
        TReservationStatus Status;
        const char* OldRoom;
        const char* NewRoom;
        bool ExpiredBefore;
        bool Created;
        QStringList Rooms; // the keys the encoder made, in order
    };
    // An empty NewRoom means the event names no new room. A move from "11" to "1" gives one key
    // for "1" with key system 0, but two with Roger: "-11" takes the card from the old room, then
    // "1" gives it to the new one.
    const TCase cases[] = {
        {"a new period remakes the old room's key", 0, iaChangePeriod, rsInhouse, "1", "", false, true, {"1"}},
        {"the same room makes nothing", 0, iaMoveRoom, rsInhouse, "1", "1", false, false, {}},
        {"a move makes the new room's key", 0, iaMoveRoom, rsInhouse, "11", "1", false, true, {"1"}},
        {"a move in house to no room makes nothing", 0, iaMoveRoom, rsInhouse, "1", "", false, false, {}},
        {"a check-out makes nothing", 0, iaCheckOut, rsOutOfHouse, "1", "", false, false, {}},
        {"an expiry before the execution is told", 0, iaCheckIn, rsInhouse, "1", "", true, false, {}},
        {"Roger takes the card from the old room", 1, iaMoveRoom, rsInhouse, "11", "1", false, true, {"-11", "1"}},
        {"TimeLox makes the old room's key", 3, iaCheckIn, rsConfirmed, "1", "", false, true, {"1"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        db.Exec(QStringLiteral("UPDATE HotelSetup SET KeyValue = '%1' WHERE HotelSetUpNumber = %2")
                    .arg(c.KeySystem)
                    .arg(keySystem));
        // The key system was changed by SQL, past the settings cache; without this the case could
        // run with the system of the row before it.
        THotelSetupTX::CacheClear(true);
        // Prepares the room used as "11" below, which has no key puncher after SetUp. The Roger
        // move expects a removal there, so it must be a room that takes keys.
        db.Exec("UPDATE Rooms SET KeyPuncher = 1 WHERE RoomNumber = 102");
        const qsizetype before = Keys(sim).size();
        TInterfaceParams event;
        event.SetInterfaceAction = c.Action;
        event.Status = c.Status;
        event.OldRoomNumber = QString::fromLatin1(c.OldRoom);
        event.NewRoomNumber = QString::fromLatin1(c.NewRoom);
        event.FirstName = QStringLiteral("Ida");
        event.Lastname = QStringLiteral("Hansen");
        event.ReferenceNumber = 500;
        event.GuestNumber = 1;
        event.Adults = 2;
        event.HotelNumber = 1;
        event.ToBeExecuted = now;
        // An expiry one minute before the execution time is what triggers the refusal; the other
        // cases stay well clear of it.
        event.Expires = c.ExpiredBefore ? now.addSecs(-60) : later;
        // There is no return value: the outcome comes back in the event itself, as KeyCreated and
        // KeyError.
        KeyCardRoutines().MakeKeyCardForParams(event);
        EXPECT_EQ(event.KeyCreated, c.Created) << event.KeyError.toStdString();
        const QJsonArray keys = Keys(sim);
        QStringList rooms;
        for (qsizetype i = before; i < keys.size(); ++i) {
            const QJsonObject key = keys[i].toObject();
            rooms << key.value(QStringLiteral("room")).toString();
            EXPECT_EQ(key.value(QStringLiteral("validTo")).toString(),
                      later.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
            if (c.KeySystem == 1) {
                // The event carries no card number. The 4711 comes from the card RG-4711 that
                // guest 500/1 holds on an open link.
                EXPECT_EQ(key.value(QStringLiteral("cardCode")).toString(), QStringLiteral("4711"));
            }
        }
        // Compares the number, the rooms and their order in one step, so a Roger card given to the
        // new room before it is taken from the old one fails.
        EXPECT_EQ(rooms, c.Rooms);
        EXPECT_EQ(event.KeyError.startsWith(QStringLiteral("Interface is called with an expire date")), c.ExpiredBefore)
            << event.KeyError.toStdString();
    }
}

TEST_F(KeyMaking, KeyMakingTheLibraryDriverMakesTheKey)
{
    Configure(QStringLiteral("library ") + QStringLiteral(DEVICE_TEST_LIBRARY));
    // The test opens the same library as the driver. A library loaded twice by one process is
    // normally shared, so the function found here sees what the driver's call left behind.
    QLibrary library(QStringLiteral(DEVICE_TEST_LIBRARY));
    ASSERT_TRUE(library.load());
    using TLastKey = int (*)(char*, std::int32_t*, double*);
    // The compiler cannot check this cast. The type has to match the exported function exactly,
    // down to the widths of the integer and the floating-point number, or the call would corrupt
    // memory.
    const auto lastKey = reinterpret_cast<TLastKey>(library.resolve("TestLibraryLastKey"));
    ASSERT_TRUE(lastKey);
    EXPECT_TRUE(TBatchCommands::Program(nullptr).MakeKey(500, 1, false)) << Boxes.Messages.join(u'|').toStdString();
    // The function is given no buffer size, so the array has to be large enough for whatever room
    // text it copies.
    char room[32] = {};
    std::int32_t persons = 0;
    double expires = 0;
    ASSERT_EQ(lastKey(room, &persons, &expires), 1);
    EXPECT_STREQ(room, "1");
    // The hotel's default counts adults and both children's groups.
    EXPECT_EQ(persons, 3);
    // The library receives the expiry as days since 30 December 1899, with the time as a fraction.
    // 10:00 is 10/24 of a day, and times 86400000 that gives 36000000 ms; rounding removes the
    // small error of the floating-point number before the comparison.
    const QDateTime dayZero(QDate(1899, 12, 30), QTime(0, 0));
    EXPECT_EQ(dayZero.addMSecs(qRound64(expires * 86400000.0)), QDateTime(kToday.addDays(2), QTime(10, 0)));
}

} // namespace vendrix

namespace vendrix {

// Roger key cards: each case acts for a guest with the encoder of the
// simulator, then the simulator's last key and the card's links must agree.
TEST_F(KeyMaking, RogerCardsAssignMoveRemoveAndActivate)
{
    StoreGlobal(hsKeySystem, 1);
    THotelSetupTX::CacheClear(true);
    TDeviceSimProcess sim(TDeviceSimProcess::Tcp);
    // Refuses the queued-key call up to 100 times, more than the cases need, so a retry cannot
    // turn a planned failure into a success.
    TDeviceSimProcess refusing(TDeviceSimProcess::Tcp, {},
                               QJsonArray{QJsonObject{{QStringLiteral("op"), QStringLiteral("MakeRogerQueuedKey")},
                                                      {QStringLiteral("action"), QStringLiteral("refuse")},
                                                      {QStringLiteral("times"), 100}}});
    // Taken from the hotel's system date, not from kToday, because that is the date against which
    // a stay is to count as ended.
    const QString yesterday = THotelSetupMX::SystemDate().addDays(-1).toString(QStringLiteral("yyyyMMdd"));
    // Reference and hotel are all that varies; room and name are the same for each caller. The
    // card is set separately through SetCardString().
    auto guest = [](int AReference, int AHotel) {
        TRogerKey key;
        key.ReferenceNumber = AReference;
        key.GuestNumber = 1;
        key.HotelNumber = AHotel;
        key.RoomNumber = QStringLiteral("1");
        key.LastName = QStringLiteral("Berg");
        key.FirstName = QStringLiteral("Ola");
        key.DepartureDate = QDateTime(kToday.addDays(2), QTime(10, 0));
        return key;
    };
    enum TOp { opAssign, opRemove, opDeactivate, opActivate };
    // Answer and ErrorCode have to be read together: a true answer with 24001 or 24002 means that
    // nothing failed, yet no key was made and the card stayed where it was.
    struct TCase {
        const char* Name;
        TOp Op;
        const char* Card;
        bool Refusing;
        bool OldStayEnded;
        bool Answer;
        int ErrorCode;
        const char* Holder; // of the card afterwards
        int NewKeys;        // on the simulator that answered
        const char* Room;   // of the last key ("" none)
    };
    // The rows build on each other and cannot be reordered. RG-0815 is assigned first and is then
    // the card repeated, deactivated and activated. RG-4711 starts with 500/1, stays there while
    // that stay runs (24001) and through a refused move (24004), moves once the stay has ended,
    // and is removed last.
    const TCase cases[] = {
        {"assign", opAssign, "RG-0815", false, false, true, 0, "600/1", 1, "1"},
        {"same guest", opAssign, "RG-0815", false, false, true, 24002, "600/1", 0, ""},
        {"other reservation", opAssign, "RG-4711", false, false, true, 24001, "500/1", 0, ""},
        {"library failure", opAssign, "RG-0900", true, false, false, 24004, "", 0, ""},
        {"failed move", opAssign, "RG-4711", true, true, false, 24004, "500/1", 0, ""},
        {"move", opAssign, "RG-4711", false, true, true, 0, "600/1", 2, "1"},
        {"remove", opRemove, "RG-4711", false, false, true, 0, "", 1, "-1"},
        {"deactivate", opDeactivate, "RG-0815", false, false, true, 0, "600/1", 1, "-1"},
        {"activate", opActivate, "RG-0815", false, false, true, 0, "600/1", 1, "1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        KeyEncoder::Forget();
        TDeviceSimProcess& encoder = c.Refusing ? refusing : sim;
        Configure(encoder.Setting());
        // Ending the stay of 500 makes its card free to move. The statement runs for each row, so
        // a case that needs the stay running gets its departure back.
        db.Exec(QStringLiteral("UPDATE Reservations SET DepartureDate = '%1' WHERE ReferenceNumber = 500")
                    .arg(c.OldStayEnded ? yesterday : kDeparture));
        const qsizetype before = Keys(encoder).size();
        TXStateGuard unit(QStringLiteral("RogerCards"));
        // All rows act for guest 600/1 in hotel 2, so a card held by reservation 500 is always
        // someone else's.
        TRogerKeyMX roger(unit.State(), guest(600, 2));
        roger.SetCardString(QLatin1String(c.Card));
        bool answer = false;
        switch (c.Op) {
        case opAssign:
            answer = roger.AssignCard();
            break;
        case opRemove:
            answer = roger.RemoveSingleCard(true);
            break;
        case opDeactivate:
            // One method does both: false blocks the guest's cards and true releases them. The
            // link stays with 600/1 either way; what changes is the card's Inactive flag and the
            // sign of the room sent to the encoder.
            answer = roger.DeactivateCardsFromReservation(false);
            break;
        case opActivate:
            answer = roger.DeactivateCardsFromReservation(true);
            break;
        }
        // Committed even after a false answer. The holder checked below therefore shows that a
        // failed assignment wrote no half-finished link, and not merely that a rollback removed
        // one.
        unit.Commit();
        EXPECT_EQ(answer, c.Answer) << roger.Reason.toStdString();
        EXPECT_EQ(roger.ErrorCode, c.ErrorCode);
        if (!c.Answer) {
            EXPECT_FALSE(roger.Reason.isEmpty());
        }
        EXPECT_EQ(Holder(QLatin1String(c.Card)), QLatin1String(c.Holder));
        const QJsonArray keys = Keys(encoder);
        // A move counts as 2: "-1" takes the card from the old guest, then "1" gives it to the new
        // one. Only the last key is examined, which is why the move row expects room "1".
        ASSERT_EQ(keys.size() - before, c.NewKeys);
        if (c.NewKeys > 0) {
            const QJsonObject last = keys.last().toObject();
            EXPECT_EQ(last.value(QStringLiteral("room")).toString(), QLatin1String(c.Room));
            // Only the digits reach the encoder, as text, so RG-0815 arrives as "0815" with its
            // leading zero.
            EXPECT_EQ(last.value(QStringLiteral("cardCode")).toString(),
                      TString::ExtractNumbers(QLatin1String(c.Card)));
        }
        if (c.Op == opDeactivate || c.Op == opActivate) {
            EXPECT_EQ(Scalar(QStringLiteral("SELECT Inactive FROM Card WHERE CardString = '%1'").arg(c.Card)),
                      c.Op == opDeactivate ? 1 : 0);
        }
    }

    // A move whose removal is made but whose new assignment is refused gives the
    // card back to its old guest: the links and the encoder keep it there.
    KeyEncoder::Forget();
    // The first queued call passes and takes the card away, and the next, the new assignment, is
    // refused. The call that gives the card back goes through again, which leaves two keys on
    // record: "-1" and then "1".
    TDeviceSimProcess second(TDeviceSimProcess::Tcp, {},
                             QJsonArray{QJsonObject{{QStringLiteral("op"), QStringLiteral("MakeRogerQueuedKey")},
                                                    {QStringLiteral("action"), QStringLiteral("refuse")},
                                                    {QStringLiteral("after"), 1}}});
    Configure(second.Setting());
    // Guest 600/1 holds RG-0815, and a running stay would stop the move with 24001 before any call
    // to the encoder.
    db.Exec(QStringLiteral("UPDATE Reservations SET DepartureDate = '%1' WHERE ReferenceNumber = 600").arg(yesterday));
    {
        TXStateGuard moving(QStringLiteral("RogerCards"));
        TRogerKeyMX roger(moving.State(), guest(500, 1));
        roger.SetCardString(QStringLiteral("RG-0815"));
        EXPECT_FALSE(roger.AssignCard());
        EXPECT_EQ(roger.ErrorCode, 24004);
        moving.Commit();
    }
    EXPECT_EQ(Holder(QStringLiteral("RG-0815")), QStringLiteral("600/1"));
    const QJsonArray given = Keys(second);
    ASSERT_EQ(given.size(), 2);
    EXPECT_EQ(given[0].toObject().value(QStringLiteral("room")).toString(), QStringLiteral("-1"));
    EXPECT_EQ(given[1].toObject().value(QStringLiteral("room")).toString(), QStringLiteral("1"));
    // The calls below act for reservation 600 again, so its stay must no longer count as ended.
    db.Exec(QStringLiteral("UPDATE Reservations SET DepartureDate = '%1' WHERE ReferenceNumber = 600").arg(kDeparture));
    KeyEncoder::Forget();
    Configure(sim.Setting());

    // The program's room interfaces reach the same cards.
    int reference = 0;
    int guestNumber = 0;
    QString cardKey;
    // The answer says whether anyone holds the card, and the holder comes back through the three
    // variables. After the removal the same question has to be answered with false.
    EXPECT_TRUE(RoomInterfaces().RogerCardAssigned(QStringLiteral("RG-0815"), reference, guestNumber, cardKey));
    EXPECT_EQ(reference, 600);
    EXPECT_FALSE(cardKey.isEmpty());
    EXPECT_TRUE(RoomInterfaces().RemoveRogerCardsFromReservation(600, 1));
    EXPECT_EQ(Holder(QStringLiteral("RG-0815")), QString());
    EXPECT_EQ(Keys(sim).last().toObject().value(QStringLiteral("room")).toString(), QStringLiteral("-1"));
    EXPECT_FALSE(RoomInterfaces().RogerCardAssigned(QStringLiteral("RG-0815"), reference, guestNumber, cardKey));
    TXStateGuard unit(QStringLiteral("RogerCards"));
    // The caller supplies the unit of work here, so the link becomes final with the Commit() that
    // follows, and the holder is read after it.
    EXPECT_TRUE(RoomInterfaces().AssignRogerCard(unit.State(), QStringLiteral("RG-0815"), guest(600, 2)));
    unit.Commit();
    EXPECT_EQ(Holder(QStringLiteral("RG-0815")), QStringLiteral("600/1"));
    EXPECT_EQ(Keys(sim).last().toObject().value(QStringLiteral("room")).toString(), QStringLiteral("1"));
}

// A further Roger card of a guest who holds one: the code the hotel's
// hsRogerKeyCardInfo names gives the add-key action and the key's extra value.
// A new key takes the other cards away first (from the lock and the links); a
// copy (also with no action) leaves them; nothing is asked either way.
TEST_F(KeyMaking, RogerFurtherCardFollowsTheReservationCodesAddKeyAction)
{
    StoreGlobal(hsKeySystem, 1);
    THotelSetupTX::CacheClear(true);
    TDeviceSimProcess sim(TDeviceSimProcess::Tcp);
    Configure(sim.Setting());
    // Action 1 makes a new key and 2 a copy, as the cases below show. Type 6 is left out on
    // purpose, so that one case meets a guest type without a row.
    db.Exec("INSERT INTO GuestTypes (TypeNumber, Text, RogerKeyCardAddKeyAction) VALUES (4, 'Crew', 1),"
            " (5, 'Guest', 2)");
    db.Exec("INSERT INTO PointOfSales (Number, Text, RogerKeyCardAddKeyAction) VALUES (7, 'Web', 1)");
    db.Exec("INSERT INTO PurposeCodes (PurposeCodeNumber, Text, RogerKeyCardAddKeyAction) VALUES (8, 'Work', 2)");
    db.Exec("INSERT INTO Segments (Number, Text, RogerKeyCardAddKeyAction) VALUES (9, 'Group', 1)");
    struct TCase {
        const char* Name;
        int Info;      // hsRogerKeyCardInfo
        int GuestType; // of reservation 500/1; point of sale 7, purpose 8, segment 9
        int Extra;     // the key's extra value
        bool OldKept;  // RG-4711 still 500/1's
    };
    // The setting picks the code: 0 the guest type, 1 the point of sale, 2 the purpose, 3 the
    // segment. In rows 1 to 3 the guest type says the opposite of the chosen code, so reading the
    // wrong one fails. Setting 4 picks none: the card is copied with extra value 0, although guest
    // type 4 would ask for a new key.
    const TCase cases[] = {
        {"guest type says new", 0, 4, 4, false},      {"guest type says copy", 0, 5, 5, true},
        {"unknown guest type copies", 0, 6, 6, true}, {"point of sale says new", 1, 5, 7, false},
        {"purpose says copy", 2, 4, 8, true},         {"segment says new", 3, 5, 9, false},
        {"another setting copies", 4, 4, 0, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Setting(hsRogerKeyCardInfo, QString::number(c.Info));
        // Restores the starting point. Links of other cards go, and the next statement reopens the
        // link of RG-4711, which a "new key" case before may have closed; otherwise the guest
        // would hold no card and this one would not be a further card.
        db.Exec("DELETE FROM ReservationCardXTab WHERE FK_Card <> 1");
        db.Exec("UPDATE ReservationCardXTab SET LogNumberDelete = NULL");
        db.Exec(QStringLiteral("UPDATE Reservations SET GUESTTYPE = %1, POINTOFSALE = 7, PURPOSECODE = 8,"
                               " MARKETSEGMENT = 9 WHERE ReferenceNumber = 500")
                    .arg(c.GuestType));
        const qsizetype before = Keys(sim).size();
        TXStateGuard unit(QStringLiteral("RogerCards"));
        // Built from the reference and guest number alone, after the codes were written above, so
        // the guest's data has to come from the database and include them.
        TRogerKeyMX roger(unit.State(), TRogerKeyMX::OfGuest(500, 1));
        roger.SetCardString(QStringLiteral("RG-0333"));
        EXPECT_TRUE(roger.AssignCard()) << roger.Reason.toStdString();
        unit.Commit();
        EXPECT_EQ(roger.ErrorCode, 0);
        EXPECT_EQ(Holder(QStringLiteral("RG-0333")), QStringLiteral("500/1"));
        EXPECT_EQ(Holder(QStringLiteral("RG-4711")), c.OldKept ? QStringLiteral("500/1") : QString());
        const QJsonArray keys = Keys(sim);
        // A new key first takes the old card from the lock.
        ASSERT_EQ(keys.size() - before, c.OldKept ? 1 : 2);
        if (!c.OldKept) {
            // The first key added by this case has to be the removal of the old card. The other
            // order would leave both cards working at the lock for a moment.
            EXPECT_EQ(keys[before].toObject().value(QStringLiteral("cardCode")).toString(), QStringLiteral("4711"));
            EXPECT_TRUE(keys[before].toObject().value(QStringLiteral("removed")).toBool());
        }
        const QJsonObject made = keys.last().toObject();
        EXPECT_EQ(made.value(QStringLiteral("cardCode")).toString(), QStringLiteral("0333"));
        EXPECT_EQ(made.value(QStringLiteral("extraParam")).toInt(), c.Extra);
        EXPECT_EQ(Boxes.Messages, QStringList());
    }
}

} // namespace vendrix
