// The room keys of a check-in on the fixture's hotel with fake key systems:
// reservation 500 has its head and guest 1 in house on one line in parent room
// 101 (sub-rooms 11, 12 and 13, the room with a key puncher), reservation 700 a
// head without a room. The key systems are called only after the command's unit
// of work, and what they made is on record after them.

#include "rooms/RoomHousekeepingFixture.h"
#include "session/LeaseTables.h"

#include "data/DbState.h"
#include "data/XState.h"
#include "data/framework/BaseComponent.h"
#include "frontdesk/commands/CheckInNative.h"
#include "frontdesk/multipurpose/MultiPurposeBatch.h"
#include "core/ServicePoint.h"
#include "reservations/ReservationArrangements.h"
#include "rooms/KeyCardCL.h"
#include "settings/HotelSetupMX.h"
#include "data/framework/RoomInterfaces.h"
#include "support/QtPrinters.h"
#include "support/RecordingPrompter.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <tuple>

namespace vendrix {

namespace {

// Stands for the key-card library being installed; the keys come from the
// command's callbacks.
class TInstalledLibrary : public IKeyCardRoutines {
public:
    void MakeKeyCardForParams(TInterfaceParams&) override {}
    // Answers false without touching the params, so a pin code or puncher request that reached
    // this library, not a test's callback, would count as not carried out.
    bool KeyCardRequestPincode(TMakeTimeloxKeyParams&) override { return false; }
    bool KeyCardSendToKeyPuncher(TMakeTimeloxKeyParams&) override { return false; }
};

// The key systems as the program's own wrappers reach them: what each was asked.
class TRecordingLibrary : public IKeyCardRoutines {
public:
    void MakeKeyCardForParams(TInterfaceParams& AParams) override
    {
        // The copy flag goes into the text as a number, so a new key reads "encoder copy 0" and a
        // copy "encoder copy 1".
        Calls << QStringLiteral("encoder copy %1").arg(AParams.IsCopy);
        Expires << AParams.Expires;
        // The method returns nothing, so the outcome travels back in the params. With Works false
        // the caller sees a key that was not made.
        AParams.KeyCreated = Works;
    }
    bool KeyCardRequestPincode(TMakeTimeloxKeyParams& AParams) override
    {
        Calls << QStringLiteral("tesa room %1 type %2").arg(AParams.RoomNumber).arg(AParams.KeyType);
        // The code is filled in whatever Works says. A test that finds 2468 on the room line
        // therefore knows it came from this call.
        AParams.PinCode = QStringLiteral("2468");
        return Works;
    }
    bool KeyCardSendToKeyPuncher(TMakeTimeloxKeyParams& AParams) override
    {
        Calls << QStringLiteral("timelox room %1 type %2").arg(AParams.RoomNumber).arg(AParams.KeyType);
        AParams.KeyGenerated = Works;
        // The text is set on success too. The test of the list's commands expects it in a box only
        // when KeyGenerated is false, and no box at all when the key was made.
        AParams.ErrorMessage = QStringLiteral("puncher offline");
        return Works;
    }
    bool Works = true;
    QStringList Calls;
    QList<QDateTime> Expires;
};

// The card manager: records each pin code and whether its unit was open, and
// answers as told.
class TCardManager : public TNoRoomInterfaces {
public:
    TPinCodeResult StorePinCode(TDbState* AState, int AReference, int AGuest, const QString& ACode, bool AOnlyWhenEmpty,
                                bool AConvertToHex) override
    {
        // Only the length of the code is kept, so the expected texts hold whatever digits the
        // command comes up with. The booleans print as 0 or 1, and a null state counts as not in a
        // unit.
        Stored << QStringLiteral("%1/%2 %3 digits empty-only %4 hex %5 in unit %6")
                      .arg(AReference)
                      .arg(AGuest)
                      .arg(ACode.size())
                      .arg(AOnlyWhenEmpty)
                      .arg(AConvertToHex)
                      .arg(AState && AState->InTransaction());
        return Answer;
    }
    TPinCodeResult Answer = pcrStored;
    QStringList Stored;
};

// Fixture for the key commands. The callbacks hooked up in Setup append what they see to Calls,
// InUnit, Errors and Logged, and the tests compare these lists in full, so a test that runs
// several cases has to clear the lists it checks between them.
class CheckinKeyCommand : public TRoomHousekeepingTest {
protected:
    void SetUp() override
    {
        TRoomHousekeepingTest::SetUp();
        CreateLeaseTables({QStringLiteral("LockedReservations"), QStringLiteral("ReservationMain"),
                           QStringLiteral("IdentityFields"), QStringLiteral("ReservationConferenceLine"),
                           QStringLiteral("ReservationMeetingXTab"), QStringLiteral("FollowUp"),
                           QStringLiteral("ReservationFollowUpXTab"), QStringLiteral("ReservationNotes"),
                           QStringLiteral("ReservationAddress"), QStringLiteral("ReservationAddressXTab"),
                           QStringLiteral("KeySystem"), QStringLiteral("ReservationsExt")});
        // The third sub-room of 101. The sub-room test expects 11, 12 and 13 in that order, so it
        // depends on this row.
        AddRoom(104, 13, 1, bedType, 101);
        // The command skips the key for a room without a key puncher, so without this update
        // nearly every test here would see no device call.
        db.Exec("UPDATE Rooms SET KeyPuncher = 1 WHERE RoomNumber = 101");
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, HotelNumber, ReservationType) VALUES (500, 1, 0),"
                " (700, 1, 0)");
        AddLine(1, 101, QStringLiteral("20240103"), QStringLiteral("14:00"), QStringLiteral("20240105"),
                QStringLiteral("00:01"), 500, 5, 1);
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, Adults, Children1) VALUES"
                " (500, 0, 5, 1, 0), (700, 0, 0, 1, 0)");
        // There is no WHERE, so this has to follow the inserts to give every guest the same stay.
        // RoomKey starts at 0, which means a 1 read later was written by the command under test.
        db.Exec("UPDATE Reservations SET ArrivalDate = '20240103', ArrivalTime = '14:00', DepartureDate = '20240105',"
                " DepartureTime = '00:01', RoomKey = 0");
        SetKeyCardRoutines(&Library);
    }
    void TearDown() override
    {
        // Library is handed over as a plain pointer, so it is withdrawn before the fixture goes.
        // This also drops a library that a test had as a local variable, which is already
        // destroyed when TearDown runs.
        SetKeyCardRoutines(nullptr);
        TRoomHousekeepingTest::TearDown();
    }
    void Setting(TSetting ASetting, bool AValue)
    {
        // A failing ASSERT leaves only this helper, not the test that called it, which carries on
        // with the old setting.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(ASetting, AValue, 0));
        // Settings are read through a cache, so a stored value counts for the next command only
        // once the cache is cleared.
        THotelSetupTX::CacheClear(true);
    }

    // Sets the global setting row AKeySetting (as StoreGlobal answered it) to AValue.
    void SetGlobal(int AKeySetting, int AValue)
    {
        // Writes the row behind the settings' back, which is why the cache clear has to follow.
        // AKeySetting is the row number that StoreGlobal returned, not the setting's enum value.
        db.Exec(QStringLiteral("UPDATE HotelSetup SET KeyValue = '%1' WHERE HotelSetUpNumber = %2")
                    .arg(AValue)
                    .arg(AKeySetting));
        THotelSetupTX::CacheClear(true);
    }

    // Gives a command ready to run that is owned by the caller. Its callbacks hold this fixture,
    // so it must not outlive the test.
    std::unique_ptr<TCheckinMakeKeyNative> Command(int AReference, int AGuest)
    {
        auto command = TBaseNativeComponent::Create<TCheckinMakeKeyNative>();
        Setup(*command, AReference, AGuest);
        return command;
    }
    // Takes the base class so that the remake command gets the same callbacks as the ordinary one.
    // A test that wants other behaviour replaces a callback or field afterwards.
    void Setup(TBaseCheckInNative& ACommand, int AReference, int AGuest)
    {
        ACommand.ReferenceNumber = AReference;
        ACommand.GuestNumber = AGuest;
        ACommand.MakeKey = true;
        ACommand.OnError = [this](TBaseNativeComponent*, int ACode, const QString& AText) {
            Errors << QStringLiteral("%1: %2").arg(ACode).arg(AText);
        };
        ACommand.OnWriteLog = [this](TBaseNativeComponent*, TLogEntryType, const QString&, const QString& AText) {
            Logged << AText;
        };
        // The encoder: one call per room, made when asked; what the database
        // holds and whether a unit is open at the call.
        ACommand.OnMakeKeyCard = [this](TBaseNativeComponent* ASender, TInterfaceParams& AParams) {
            // An empty NewRoomNumber means that the key is for the room as a whole and is noted as
            // "room"; otherwise the sub-room's number is noted.
            Calls << (AParams.NewRoomNumber.isEmpty() ? QStringLiteral("room") : AParams.NewRoomNumber);
            // A unit could be open on the command's own connection, on the state passed with the
            // request or on the unit of a test that acts as caller. An open one in any of the
            // three makes the entry true.
            InUnit << ((ASender->Connection && ASender->Connection->InTransaction())
                       || (AParams.State && AParams.State->InTransaction()) || (Caller && Caller->InTransaction()));
            AParams.KeyCreated = DeviceWorks;
        };
    }
    // Reads the database at the moment of the call, so a callback can use it to see what was
    // already recorded when it ran.
    int RoomKey(int AReference, int AGuest)
    {
        return Scalar(QStringLiteral("SELECT RoomKey FROM Reservations WHERE ReferenceNumber = %1 AND GuestNumber = %2")
                          .arg(AReference)
                          .arg(AGuest));
    }

    QString Pin()
    {
        QSqlQuery q = db.Exec("SELECT KeyPinCode FROM ReservationRoomline WHERE LineNumber = 1");
        // Blanks around the stored code are cut off so that it compares equal to the bare digits.
        // A missing line gives an empty string.
        return q.next() ? q.value(0).toString().trimmed() : QString();
    }

    TInstalledLibrary Library;
    bool DeviceWorks = true;
    // Set only by the test that runs the command inside its own unit of work, and not owned. It
    // stays null elsewhere, and the encoder callback then skips it.
    TDbState* Caller = nullptr;
    QStringList Calls;
    QList<bool> InUnit;
    QStringList Errors;
    QStringList Logged;
};

} // namespace

TEST_F(CheckinKeyCommand, CheckinKeyCommandWithoutAKeyWantedCallsNothingAndLogsWhy)
{
    // Each case switches off one of the four conditions for a key and leaves the other three in
    // place, so the logged reason can only come from that one.
    struct TCase {
        const char* Name;
        bool MakeKey;
        int NoKeyAtCheckin;
        bool Library;
        int Puncher;
        const char* Reason;
    };
    const TCase cases[] = {
        {"make key not set", false, 0, true, 1, "Make key property not set"},
        {"no key at check-in", true, 1, true, 1, "Hotel setup 'No Key at checkin' is set"},
        {"no key-card library", true, 0, false, 1, "'DllKeyCard.dll' does not exists"},
        {"no key puncher", true, 0, true, 0, "Key puncher is not set for room: 1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Calls.clear();
        Logged.clear();
        // All conditions are written again in each round, because the fixture lives through the
        // whole loop and would otherwise carry over what the previous case switched off.
        Setting(hsNoKeyAtCheckin, c.NoKeyAtCheckin != 0);
        SetKeyCardRoutines(c.Library ? &Library : nullptr);
        db.Exec(QStringLiteral("UPDATE Rooms SET KeyPuncher = %1 WHERE RoomNumber = 101").arg(c.Puncher));
        Errors.clear();
        auto command = Command(500, 1);
        // Has to come after Command, which sets MakeKey to true.
        command->MakeKey = c.MakeKey;
        // A key asked for in a room with a key puncher and no encoder is told.
        EXPECT_EQ(command->Execute(), c.Library) << command->ErrorMessage().toStdString();
        // Library doubles as the expected result. Without a key-card library the command fails and
        // reports an error, while the other three reasons are accepted silently and only reach the
        // log.
        EXPECT_EQ(Errors, c.Library ? QStringList()
                                    : QStringList{QStringLiteral("%1: Not possible to create key: No key encoder is"
                                                                 " configured on this workstation")
                                                      .arg(int(cioecKeyNotCreated))});
        EXPECT_EQ(Calls, QStringList());
        EXPECT_EQ(RoomKey(500, 1), 0);
        const qsizetype header = Logged.indexOf(QStringLiteral("Key methods not called because of:"));
        ASSERT_GE(header, 0) << Logged.join(u'|').toStdString();
        // The reason is expected on the log line right after the header. Should the header be the
        // last line, value gives an empty string and the comparison fails instead of reading past
        // the end.
        EXPECT_EQ(Logged.value(header + 1), QString::fromLatin1(c.Reason));
    }
}

TEST_F(CheckinKeyCommand, CheckinKeyCommandSendsEachSubRoomAfterItsUnitAndRecordsTheKey)
{
    // With this setting on, the encoder is called once for each sub-room instead of once for the
    // room.
    Setting(hsSendSubRoomsToKeyInterface, true);
    auto command = Command(500, 1);
    EXPECT_TRUE(command->Execute()) << command->ErrorMessage().toStdString();
    EXPECT_EQ(Calls, (QStringList{"11", "12", "13"}));
    // One entry per call, each false: no unit of work was open while the device was busy.
    EXPECT_EQ(InUnit, (QList<bool>{false, false, false}));
    EXPECT_EQ(RoomKey(500, 1), 1);
    EXPECT_EQ(command->ErrorCode(), cioecSucces);

    // The same guest, now with RoomKey 1, still gets a key, but with the setting off it is a
    // single call for the whole room.
    Setting(hsSendSubRoomsToKeyInterface, false);
    Calls.clear();
    EXPECT_TRUE(Command(500, 1)->Execute());
    EXPECT_EQ(Calls, QStringList{"room"});
}

TEST_F(CheckinKeyCommand, CheckinKeyCommandAsksOnceForTheWholeBatch)
{
    Setting(hsAskForKeyGeneration, true);
    for (const int answer : {mrNo, mrYes}) {
        SCOPED_TRACE(answer == mrYes ? "Yes" : "No");
        Calls.clear();
        QStringList asked;
        auto command = Command(500, 1);
        // Counts how often the question is put. The answer has to be remembered by the command,
        // since the callback would give it again each time it is asked.
        command->OnQuestion = [&](TBaseNativeComponent*, int, const QString& AText, TMsgDlgButtons) {
            asked << AText;
            return answer;
        };
        // The same guest three times stands for three guests of one selection.
        for (int run = 0; run < 3; ++run)
            EXPECT_TRUE(command->Execute()) << command->ErrorMessage().toStdString();
        EXPECT_EQ(asked, QStringList{"Do you wish to make keys during checkin?"});
        // Yes gives one device call per run, so three; No gives none, although each run still
        // succeeds.
        EXPECT_EQ(Calls.size(), answer == mrYes ? 3 : 0);
        // A new selection asks again.
        command->Reset();
        // Set again after Reset so that the command wants a key and has a reason to ask.
        command->MakeKey = true;
        // Puts the question without running the command, which takes the count from one to two.
        command->CollectAnswers();
        EXPECT_EQ(asked.size(), 2);
    }
}

// The head shares the line with guest 1. Asking for a key for the head is no error, but no device
// is called and the head's RoomKey stays 0.
TEST_F(CheckinKeyCommand, CheckinKeyCommandMakesNoKeyForAHeadWhoseRoomsHaveANameList)
{
    auto command = Command(500, 0);
    EXPECT_TRUE(command->Execute()) << command->ErrorMessage().toStdString();
    EXPECT_EQ(Calls, QStringList());
    EXPECT_EQ(RoomKey(500, 0), 0);
    EXPECT_EQ(Errors, QStringList());
}

TEST_F(CheckinKeyCommand, CheckinKeyCommandFailsWithoutTheKeyTheDeviceDidNotMake)
{
    DeviceWorks = false;
    // In the caller's unit: the command only decides, the device follows its commit.
    TXStateGuard unit(QStringLiteral("CheckinKeyCommand.Caller"));
    // Lets the encoder callback see this unit, so a call made before the commit would show up as
    // true in InUnit.
    Caller = unit.State();
    auto command = Command(500, 1);
    // Makes the command work in the caller's unit. Execute then succeeds without a device call, as
    // the outcome of the key is not yet known.
    command->Connection = unit.State();
    // As the folio runs its commands: under the window's lock.
    command->IgnoreLock = true;
    ASSERT_TRUE(command->Execute()) << command->ErrorMessage().toStdString();
    EXPECT_EQ(Calls, QStringList());
    unit.Commit();
    // The device is called here, so a device failure can only be reported now. AfterCommit must
    // follow the commit, or the device would be called while the unit is still open.
    EXPECT_FALSE(command->AfterCommit());
    EXPECT_EQ(Calls, QStringList{"room"});
    EXPECT_EQ(InUnit, QList<bool>{false});
    EXPECT_EQ(command->ErrorCode(), cioecKeyNotCreated);
    EXPECT_TRUE(command->ErrorMessage().startsWith(QStringLiteral("Not possible to create key: ")))
        << command->ErrorMessage().toStdString();
    // The failed key leaves no trace on the guest, so it can be asked for again.
    EXPECT_EQ(RoomKey(500, 1), 0);
}

TEST_F(CheckinKeyCommand, CheckinKeyCommandRefusals)
{
    // Takes guest 1 out of the in-house status 5, which a remade key requires.
    db.Exec("UPDATE Reservations SET Status = 0 WHERE ReferenceNumber = 500 AND GuestNumber = 1");
    auto remake = TBaseNativeComponent::Create<TCheckinRemakeKeyNative>();
    Setup(*remake, 500, 1);
    EXPECT_FALSE(remake->Execute());
    EXPECT_EQ(remake->ErrorCode(), cioecReservationNotInhouse);
    EXPECT_EQ(remake->ErrorMessage(),
              QStringLiteral("It's not possible to change key as the reservation is not inhouse"));

    auto noRoom = Command(700, 0);
    EXPECT_FALSE(noRoom->Execute());
    EXPECT_EQ(noRoom->ErrorCode(), cioecNoRoomAllocated);
    // Checked once at the end for both commands: neither refusal got as far as a device.
    EXPECT_EQ(Calls, QStringList());
}

TEST_F(CheckinKeyCommand, CheckinKeyCommandSendsTheTesaPinCodeOnlyAfterItIsRecorded)
{
    StoreGlobal(hsKeySystem, int(ksTesa));
    THotelSetupTX::CacheClear(true);
    auto command = Command(500, 1);
    command->OnMakeTesaKey = [this](TBaseNativeComponent*, TDbState* AState, TMakeTimeloxKeyParams& AParams) {
        Calls << AParams.RoomNumber;
        // Notes whether a state was handed over at all, so the expected false means that the
        // callback got a null state.
        InUnit << (AState != nullptr);
        AParams.Success = true;
        AParams.PinCode = QStringLiteral("4711");
    };
    QStringList sent;
    // RoomKey and the pin code are read from the database while the message is being sent. The
    // text therefore shows whether both were on record by then, which a check after Execute could
    // not tell.
    command->OnSendSMS = [&](TBaseNativeComponent*, int AReference, int AGuest, TSMSType AType, bool AForced) {
        sent << QStringLiteral("%1/%2 %3 %4 key %5 pin %6")
                    .arg(AReference)
                    .arg(AGuest)
                    .arg(AType)
                    .arg(AForced)
                    .arg(RoomKey(500, 1))
                    .arg(Pin());
        return true;
    };
    EXPECT_TRUE(command->Execute()) << command->ErrorMessage().toStdString();
    EXPECT_EQ(Calls, QStringList{"1"});
    EXPECT_EQ(InUnit, QList<bool>{false});
    // Reads as guest 500/1, message type with the numeric value 5, not forced, RoomKey already 1
    // and pin code 4711 already stored.
    EXPECT_EQ(sent, QStringList{"500/1 5 0 key 1 pin 4711"});
}

TEST_F(CheckinKeyCommand, CheckinKeyCommandTheListsKeyCommandsReachEachKeySystem)
{
    TRecordingLibrary library;
    SetKeyCardRoutines(&library);
    TScriptedPrompter boxes;
    TDialog::SetPrompter(&boxes);
    // The list chose to make keys: the hotel's question is not put; a new key
    // for a guest in house asks it (answered Yes).
    Setting(hsAskForKeyGeneration, true);
    // The returned row number is kept because the loop switches the key system through SetGlobal.
    const int keySystem = StoreGlobal(hsKeySystem, int(ksInterface));
    // Works is both what the key system answers and what the command must return. A null Box means
    // that no message may appear; otherwise it is the start of the single message expected.
    struct TCase {
        const char* Name;
        int KeySystem;
        bool Copy;
        bool Remake;
        bool Works;
        const char* Call;
        int RoomKey;
        const char* Box;
    };
    const TCase cases[] = {
        {"encoder, copy", ksInterface, true, false, true, "encoder copy 1", 1, nullptr},
        {"encoder refuses", ksInterface, false, false, false, "encoder copy 0", 0, "Not possible to create key: "},
        {"tesa", ksTesa, false, false, true, "tesa room 1 type 0", 1, nullptr},
        {"timelox copy", ksTimeLox, true, false, true, "timelox room 1 type 1", 1, nullptr},
        {"timelox refuses", ksTimeLox, false, false, false, "timelox room 1 type 0", 0,
         "Not possible to create key: puncher offline"},
        {"remake, encoder", ksInterface, false, true, true, "encoder copy 0", 1,
         "Do you wish to make keys during checkin?"},
    };
    const TBatchCommands commands = TBatchCommands::Program(nullptr);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetGlobal(keySystem, c.KeySystem);
        // Clears the key of the previous case. Without this a refused key would still read 1 and
        // the check for 0 would fail.
        db.Exec("UPDATE Reservations SET RoomKey = 0");
        library.Works = c.Works;
        library.Calls.clear();
        boxes.Messages.clear();
        const bool made = c.Remake ? commands.RemakeKey(500, 1) : commands.MakeKey(500, 1, c.Copy);
        EXPECT_EQ(made, c.Works);
        EXPECT_EQ(library.Calls, QStringList{QString::fromLatin1(c.Call)});
        EXPECT_EQ(RoomKey(500, 1), c.RoomKey);
        if (c.Box) {
            // Has to stop the test when the count is wrong, since the next line takes the first
            // message.
            ASSERT_EQ(boxes.Messages.size(), 1);
            EXPECT_TRUE(boxes.Messages[0].startsWith(QString::fromLatin1(c.Box))) << boxes.Messages[0].toStdString();
        } else {
            EXPECT_EQ(boxes.Messages, QStringList());
        }
    }
    // The prompter is a local object, so it is withdrawn before it goes out of scope.
    TDialog::SetPrompter(nullptr);
}

TEST_F(CheckinKeyCommand, CheckinKeyCommandARemadeTesaKeyWhoseMessageFailsIsToldAndStands)
{
    TRecordingLibrary library;
    SetKeyCardRoutines(&library);
    TRecordingPrompter boxes;
    TDialog::SetPrompter(&boxes);
    StoreGlobal(hsKeySystem, int(ksTesa));
    THotelSetupTX::CacheClear(true);
    // The services are shared beyond this test, so the present set is kept, only SendTextMessage
    // is replaced in a copy, and the set is put back right after the call.
    const TTextMessageServices before = TextMessageServices();
    TTextMessageServices services = before;
    services.SendTextMessage = [](TSMSType, int, int, bool) -> bool { throw std::runtime_error("gateway down"); };
    SetTextMessageServices(services);
    // The exception from the message service must not escape or undo the key: the command still
    // answers true, and the failure shows up only as the box checked below.
    EXPECT_TRUE(TBatchCommands::Program(nullptr).RemakeKey(500, 1));
    SetTextMessageServices(before);
    TDialog::SetPrompter(nullptr);
    EXPECT_EQ(library.Calls, QStringList{"tesa room 1 type 0"});
    EXPECT_EQ(Pin(), QStringLiteral("2468"));
    EXPECT_EQ(RoomKey(500, 1), 1);
    EXPECT_EQ(boxes.Messages, QStringList{"Error when sending SMS: gateway down"});
}

TEST_F(CheckinKeyCommand, CheckinKeyCommandTheKeyOpensUntilTheHotelsKeyCardTime)
{
    const QDate day(2024, 1, 5);
    const QTime time(9, 15);
    // The stay ends at 09:15. Mode 2 adds 30 minutes to that and gives 09:45. Mode 3 gives 10:20,
    // which less its 20 minutes leaves 10:00, so the stay's own time plays no part there. An
    // unknown mode falls back to the stay's time.
    struct TCase {
        const char* Name;
        int Mode;
        QDateTime Expires;
    };
    const TCase cases[] = {
        {"the stay's time", 0, QDateTime(day, time)},
        {"the hotel's fixed time", 1, QDateTime(day, QTime(11, 30))},
        {"the stay's time and minutes", 2, QDateTime(day, QTime(9, 45))},
        {"the default time and minutes", 3, QDateTime(day, QTime(10, 20))},
        {"an unknown mode", 9, QDateTime(day, time)},
    };
    const int mode = StoreGlobal(hsKeyCardDepartureTime, 0);
    StoreGlobal(hsKeycardDepartureSpecificTime, QStringLiteral("11:30"));
    StoreGlobal(hsKeyCardDepartureAddReservation, 30);
    StoreGlobal(hsKeyCardDepartureAddDefault, 20);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        db.Exec(
            QStringLiteral("UPDATE HotelSetup SET KeyValue = '%1' WHERE HotelSetUpNumber = %2").arg(c.Mode).arg(mode));
        THotelSetupTX::CacheClear(true);
        EXPECT_EQ(TKeyCardCL::GetDepartureDate(day, time, 1), c.Expires);
    }
    db.Exec(QStringLiteral("UPDATE HotelSetup SET KeyValue = '4' WHERE HotelSetUpNumber = %1").arg(mode));
    THotelSetupTX::CacheClear(true);
    // Mode 4 takes its day from the system date instead of the departure. Only the date is
    // compared.
    EXPECT_EQ(TKeyCardCL::GetDepartureDate(day, time, 1).date(), THotelSetupMX::SystemDate());
    // Mode 4 is still set here, so a missing departure date gives an invalid result even in the
    // mode that does not use the departure's day.
    EXPECT_FALSE(TKeyCardCL::GetDepartureDate(QDate(), time, 1).isValid());

    // The encoder's request carries the key's end.
    db.Exec(QStringLiteral("UPDATE HotelSetup SET KeyValue = '1' WHERE HotelSetUpNumber = %1").arg(mode));
    THotelSetupTX::CacheClear(true);
    TRecordingLibrary library;
    SetKeyCardRoutines(&library);
    EXPECT_TRUE(TBatchCommands::Program(nullptr).MakeKey(500, 1, false));
    // The reservation leaves at 00:01 on 5 January, but mode 1 replaces the time, so the encoder
    // gets 11:30 on that day.
    EXPECT_EQ(library.Expires, QList<QDateTime>{QDateTime(day, QTime(11, 30))});
}

TEST_F(CheckinKeyCommand, CheckinKeyCommandStoresThePinCodeBeforeTheKeyOrFailsWithTheCardError)
{
    TCardManager cards;
    SetRoomInterfaces(&cards);
    const int keySystem = StoreGlobal(hsKeySystem, int(ksInterface));
    StoreGlobal(hsTesaPinCodeByOrvanta, 1);
    // A null Stored means that the card manager must not be asked at all. Calls lists the device
    // calls expected, and a null Error means that the command succeeds.
    struct TCase {
        const char* Name;
        int KeySystem;
        bool Copy;
        IRoomInterfaces::TPinCodeResult Answer;
        const char* Stored;
        QStringList Calls;
        const char* Error;
    };
    // The encoder's four-digit code is stored only where none exists (empty-only 1), while the six
    // digits for Tesa overwrite one (empty-only 0). Each time the unit is open, so a failed answer
    // can stop the command before a device is called.
    const TCase cases[] = {
        {"encoder",
         ksInterface,
         false,
         IRoomInterfaces::pcrStored,
         "500/1 4 digits empty-only 1 hex 0 in unit 1",
         {"room"},
         nullptr},
        {"cards unreadable",
         ksInterface,
         false,
         IRoomInterfaces::pcrReadError,
         "500/1 4 digits empty-only 1 hex 0 in unit 1",
         {},
         "It was not possible to read card information"},
        {"pin code not written",
         ksInterface,
         false,
         IRoomInterfaces::pcrWriteError,
         "500/1 4 digits empty-only 1 hex 0 in unit 1",
         {},
         "It was not possible to write pin code to database"},
        {"card type disabled",
         ksInterface,
         false,
         IRoomInterfaces::pcrCardTypeDisabled,
         "500/1 4 digits empty-only 1 hex 0 in unit 1",
         {},
         "It is not possible for Orvanta to generate pin code\r\rCard type VIA Payment Adult has to be enabled in "
         "Hotel setup"},
        {"tesa, the hotel's digits replace the code",
         ksTesa,
         false,
         IRoomInterfaces::pcrStored,
         "500/1 6 digits empty-only 0 hex 0 in unit 1",
         {"tesa 1"},
         nullptr},
        {"tesa copy keeps the code", ksTesa, true, IRoomInterfaces::pcrStored, nullptr, {"tesa 1"}, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetGlobal(keySystem, c.KeySystem);
        cards.Answer = c.Answer;
        cards.Stored.clear();
        Calls.clear();
        Errors.clear();
        auto command = Command(500, 1);
        command->IsCopy = c.Copy;
        // Leaves PinCode alone, so the code seen by the card manager comes from the command and
        // not from the key system.
        command->OnMakeTesaKey = [this](TBaseNativeComponent*, TDbState*, TMakeTimeloxKeyParams& AParams) {
            Calls << QStringLiteral("tesa %1").arg(AParams.RoomNumber);
            AParams.Success = true;
        };
        const bool made = command->Execute();
        EXPECT_EQ(made, c.Error == nullptr) << command->ErrorMessage().toStdString();
        EXPECT_EQ(cards.Stored, c.Stored ? QStringList{QString::fromLatin1(c.Stored)} : QStringList());
        EXPECT_EQ(Calls, c.Calls);
        if (c.Error) {
            EXPECT_EQ(command->ErrorCode(), cioecKeyNotCreated);
            // The card manager's answer is turned into a text behind the common prefix, and the
            // error code is the same for all three failures.
            EXPECT_EQ(command->ErrorMessage(),
                      QStringLiteral("Not possible to create key: ") + QString::fromLatin1(c.Error));
        }
    }
    // The card manager is a local object and is registered by address, so it is removed before the
    // test ends.
    SetRoomInterfaces(nullptr);
}

} // namespace vendrix

namespace vendrix {

namespace {

// The arrangement lines: the add-ons of each person asked for.
class TAddOnArrangements : public TNoReservationArrangements {
public:
    QString AddOnsForKeyCard(int AReference, int AGuest) override
    {
        // Remembers who was asked for, so a test can also show that nobody was.
        Asked << QStringLiteral("%1/%2").arg(AReference).arg(AGuest);
        return QStringLiteral(";3;7;");
    }
    QStringList Asked;
};

} // namespace

TEST_F(CheckinKeyCommand, CheckinKeyCommandTesaGetsTheRoomsMailsAndTimeLoxTheAddOns)
{
    // Guests 1 and 2 share line 1; guest 3 is in another room.
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, Adults, Children1) VALUES"
            " (500, 2, 5, 1, 0), (500, 3, 5, 1, 0)");
    db.Exec("INSERT INTO ReservationRoomLineXTab (LineNumber, ReferenceNumber, GuestNumber) VALUES (1, 500, 2),"
            " (2, 500, 3)");
    for (const auto& [address, guest, mail] :
         {std::tuple{40, 1, "berg@example.dk"}, std::tuple{41, 2, "dahl@example.dk"},
          std::tuple{42, 3, "holm@example.dk"}}) {
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, LastName, EMAIL) VALUES (:a, :n, :m)",
                P({{"a", address}, {"n", QStringLiteral("G%1").arg(guest)}, {"m", QLatin1String(mail)}}));
        db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER,"
                " REFERENCENUMBER) VALUES (:a, 1, :g, 500)",
                P({{"a", address}, {"g", guest}}));
    }
    auto arrangements = std::make_shared<TAddOnArrangements>();
    // Puts the fake in place of the arrangements service for as long as this object lives. The
    // test keeps its own pointer to read Asked.
    TServiceInstall<TReservationArrangements, IReservationArrangements> installed{arrangements};
    const int keySystem = StoreGlobal(hsKeySystem, int(ksTesa));
    struct TCase {
        const char* Name;
        int KeySystem;
        const char* KeyCode;
        const char* AddOns;
        QStringList Asked;
    };
    const TCase cases[] = {
        {"tesa", ksTesa, "berg@example.dk;dahl@example.dk", "", {}},
        {"timelox", ksTimeLox, "", ";3;7;", {"500/1"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetGlobal(keySystem, c.KeySystem);
        arrangements->Asked.clear();
        auto command = Command(500, 1);
        QStringList sent;
        const auto record = [&](TBaseNativeComponent*, TDbState*, TMakeTimeloxKeyParams& AParams) {
            sent << AParams.KeyCode << AParams.AddOns;
            // Both result flags are set because one callback serves both systems, and they report
            // success in different fields: Success for Tesa, KeyGenerated for TimeLox.
            AParams.Success = true;
            AParams.KeyGenerated = true;
        };
        command->OnMakeTesaKey = record;
        command->OnMakeTimeLoxKey = record;
        EXPECT_TRUE(command->Execute()) << command->ErrorMessage().toStdString();
        // Each call adds two entries, so the comparison also shows that the key system was called
        // exactly once.
        EXPECT_EQ(sent, (QStringList{QString::fromLatin1(c.KeyCode), QString::fromLatin1(c.AddOns)}));
        EXPECT_EQ(arrangements->Asked, c.Asked);
    }
}

} // namespace vendrix
