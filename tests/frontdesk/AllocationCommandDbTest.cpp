// The room allocation commands on the fixture's hotel (system date 2024-01-05):
// parent room 101 (number 1) with its beds 102 (11) and 103 (12), the plain room
// 301 (99). Deallocation and out-room as commands of their own and through the
// wrappers, the stored deallocation, and the cleaning plan of a room change.

#include "rooms/RoomHousekeepingFixture.h"
#include "session/LeaseTables.h"

#include "core/Dialog.h"
#include "core/StringFormat.h"
#include "data/XState.h"
#include "data/framework/RoomInterfaces.h"
#include "frontdesk/commands/AllocateRoomGUI.h"
#include "frontdesk/commands/AllocateRoomNative.h"
#include "frontdesk/commands/CleaningComponent.h"
#include "numbers/IdentityFX.h"
#include "reservations/manager/OccupancyRecalculation.h"
#include "reservations/manager/ReservationMX.h"
#include "reservations/model/ReservationFollowUps.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "session/Notification.h"
#include "schema/defs/FoliosDef.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class TRecordingFollowUps : public TNoReservationFollowUps {
public:
    QList<TReservationFollowUpEntry> Entries;
    bool Create(TDbState*, const TReservationFollowUpEntry& AEntry) override
    {
        Entries << AEntry;
        return true;
    }
    QStringList Notes() const
    {
        QStringList notes;
        for (const TReservationFollowUpEntry& entry : Entries)
            notes << entry.Note;
        return notes;
    }
};

class TFailingOccupancy : public IOccupancyRecalculation {
public:
    int Calls = 0;
    bool Recalculate(TDbState*, int, const QDateTime&, const QDateTime&) override
    {
        ++Calls;
        return false;
    }
};

class AllocationCommand : public TRoomHousekeepingTest {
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
        TIdentityFX::CreateIdentity(idtRoomline, -1, 5000, nullptr);
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, HotelNumber, ReservationType) VALUES (500, 1, 0),"
                " (600, 1, 0), (700, 1, 0)");
        THotelSetupTX::CacheClear(true);
        TRoomTypeFX::ReloadShared();
    }

    // A person row with its stay.
    void AddPerson(int AReference, int AGuest, int AStatus, const char* AArrival, const char* ADeparture)
    {
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, Adults, Children1, ArrivalDate,"
                " ArrivalTime, DepartureDate, DepartureTime) VALUES (:r, :g, :s, 1, 0, :a, '14:00', :d, '10:00')",
                P({{"r", AReference},
                   {"g", AGuest},
                   {"s", AStatus},
                   {"a", QString::fromLatin1(AArrival)},
                   {"d", QString::fromLatin1(ADeparture)}}));
    }
    void Link(int ALine, int AReference, int AGuest)
    {
        db.Exec("INSERT INTO ReservationRoomLineXTab (LineNumber, ReferenceNumber, GuestNumber) VALUES (:l, :r, :g)",
                P({{"l", ALine}, {"r", AReference}, {"g", AGuest}}));
    }
    // The head and the guests, all on one line of the room.
    void Book(int ALine, int ARoom, int AReference, QList<int> AGuests, int AStatus = 0,
              const char* AArrival = "20240106", const char* ADeparture = "20240108")
    {
        AddPerson(AReference, 0, AStatus, AArrival, ADeparture);
        AddLine(ALine, ARoom, QString::fromLatin1(AArrival), QStringLiteral("14:00"), QString::fromLatin1(ADeparture),
                QStringLiteral("10:00"), AReference, AStatus, 0);
        for (int guest : AGuests) {
            AddPerson(AReference, guest, AStatus, AArrival, ADeparture);
            Link(ALine, AReference, guest);
        }
    }
    int Room(int ALine)
    {
        return Scalar(QStringLiteral("SELECT RoomNumber FROM ReservationRoomline WHERE LineNumber = %1").arg(ALine));
    }
    // The blocking lines on the room.
    int Markers(int ARoom)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationRoomline RL INNER JOIN ReservationRoomLineXTab X"
                                     " ON X.LineNumber = RL.LineNumber WHERE X.ReferenceNumber = -3"
                                     " AND RL.RoomNumber = %1")
                          .arg(ARoom));
    }
    // The sub-room's booking blocks its parent, as the check-in leaves it.
    void BlockParentOf(int ARoom, const char* AArrival = "20240106 14:00", const char* ADeparture = "20240108 10:00")
    {
        auto occupied = TBaseNativeComponent::Create<TOccupiedDirectNative>();
        occupied->RoomNumberID = ARoom;
        occupied->StartDate = At(AArrival);
        occupied->EndDate = At(ADeparture);
        ASSERT_TRUE(occupied->Execute()) << occupied->ErrorMessage().toStdString();
    }

    template <class TCommand>
    std::unique_ptr<TCommand> Command(int AReference, int AGuest, int ALine)
    {
        auto command = TBaseNativeComponent::Create<TCommand>();
        command->ReferenceNumber = AReference;
        command->GuestNumber = AGuest;
        command->LineNumber = ALine;
        command->OnError = [this](TBaseNativeComponent*, int ACode, const QString& AText) {
            Errors << QStringLiteral("%1: %2").arg(ACode).arg(AText);
        };
        return command;
    }

    std::shared_ptr<TRecordingFollowUps> FollowUps = std::make_shared<TRecordingFollowUps>();
    TServiceInstall<TReservationFollowUps, IReservationFollowUps> InstallFollowUps{FollowUps};
    QStringList Errors;
};

} // namespace

TEST_F(AllocationCommand, AllocationCommandDeallocatesALineOnceForAllItsGuestsAndRecalculatesTheOldRoom)
{
    Book(10, 102, 500, {1, 2, 3});
    BlockParentOf(102);
    ASSERT_EQ(Markers(101), 1);
    auto command = Command<TDeallocateRoomNative>(500, 0, 0);
    command->AllSubReservations = true;
    ASSERT_TRUE(command->Execute()) << command->ErrorMessage().toStdString();
    EXPECT_EQ(command->ErrorCode(), aecSucces);
    EXPECT_EQ(Room(10), 0);
    const QStringList notes = FollowUps->Notes();
    ASSERT_EQ(notes.size(), 1) << "three guests of one line: one operation";
    EXPECT_TRUE(notes[0].startsWith(QStringLiteral(
        "BookRoom: Room 11 was deallocated. Period: 2024-01-06 14:00 - 2024-01-08 10:00  LineNumber: 10  "
        "TranCount: ")))
        << notes[0].toStdString();
    EXPECT_EQ(FollowUps->Entries[0].SubType2, fst2Allocation);
    EXPECT_TRUE(FollowUps->Entries[0].AllLinked);
    EXPECT_EQ(Markers(101), 0) << "the parent of the room left is no longer blocked";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM LockedReservations"), 0) << "every guest's lock went with the run";
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}

TEST_F(AllocationCommand, AllocationCommandRefusesWithTheCodeAndTextOfEachFailureAndChangesNothing)
{
    struct Case {
        const char* Name;
        std::function<void()> Arrange;
        bool OutRoom;
        int Guest;
        bool AllSubReservations;
        TAllocationErrorCode Code;
        QString Message;
    };
    const Case cases[] = {
        {"no name-list guests", [this] { Book(10, 301, 500, {}); }, false, 0, true, aecNoSubReservations,
         QStringLiteral("No sub reservations exists")},
        {"a guest without a room", [this] { Book(10, 0, 500, {1}); }, false, 1, false, aecNoRoomAllocated,
         QStringLiteral("No room allocated")},
        {"a guest in house", [this] { Book(10, 301, 500, {1}, 5); }, false, 1, false, aecReservationInhouse,
         QStringLiteral("You cannot remove the allocation this is a single inhouse reservation! You should use the "
                        "OutRoom function instead.")},
        {"a linked guest in house",
         [this] {
             Book(10, 301, 500, {1, 2});
             db.Exec("UPDATE Reservations SET Status = 5 WHERE GuestNumber = 2");
         },
         false, 1, false, aecLinkedReservationInhouse,
         QStringLiteral("You cannot remove the allocation because a linked reservation [%1] is inhouse!")
             .arg(TString::FormatCompleteNumber(500, 2, false))},
        {"a line locked with nobody to ask",
         [this] {
             Book(10, 301, 500, {1});
             db.Exec("UPDATE ReservationRoomline SET AllocationLocked = 1");
         },
         false, 1, false, aecAllocationLocked, QStringLiteral("Allocation is locked on this reservation.")},
        {"out-room of a guest departing tomorrow", [this] { Book(10, 301, 500, {1}, 5, "20240103", "20240106"); }, true,
         1, false, aecReservationNotDepartingToday,
         QStringLiteral("Reservation is not departing today, you can't use out room")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearLines();
        c.Arrange();
        Errors.clear();
        FollowUps->Entries.clear();
        const int roomBefore = Room(10);
        std::unique_ptr<TBaseAllocateRoomNative> command;
        if (c.OutRoom)
            command = Command<TOutRoomNative>(500, c.Guest, 10);
        else
            command = Command<TDeallocateRoomNative>(500, c.Guest, 10);
        command->AllSubReservations = c.AllSubReservations;
        EXPECT_FALSE(command->Execute());
        EXPECT_EQ(command->ErrorCode(), c.Code);
        EXPECT_EQ(command->ErrorMessage(), c.Message);
        EXPECT_EQ(Errors, QStringList{QStringLiteral("%1: %2").arg(int(c.Code)).arg(c.Message)});
        EXPECT_EQ(Room(10), roomBefore) << "nothing changed";
        EXPECT_TRUE(FollowUps->Entries.isEmpty());
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM LockedReservations"), 0);
    }
}

TEST_F(AllocationCommand, AllocationCommandYesToAllDeallocatesEveryLockedLineOfTheBatchAskingOnce)
{
    Book(10, 102, 500, {1});
    Book(11, 103, 600, {1});
    Book(12, 301, 700, {1});
    db.Exec("UPDATE ReservationRoomline SET AllocationLocked = 1 WHERE LineNumber IN (10, 11)");
    auto command = Command<TDeallocateRoomNative>(500, 1, 10);
    int asked = 0;
    command->OnAllocateLocked = [&](TBaseNativeComponent*, int& AAnswer) {
        ++asked;
        AAnswer = mrYesToAll;
        return true;
    };
    for (const auto& [reference, line] : {std::pair{500, 10}, {600, 11}, {700, 12}}) {
        command->ReferenceNumber = reference;
        command->LineNumber = line;
        EXPECT_TRUE(command->Execute()) << reference << ": " << command->ErrorMessage().toStdString();
        EXPECT_EQ(Room(line), 0);
    }
    EXPECT_EQ(asked, 1);

    // After Reset a new batch asks again; No to all refuses the rest of it.
    Book(13, 102, 800, {1});
    db.Exec("INSERT INTO ReservationMain (ReferenceNumber, HotelNumber, ReservationType) VALUES (800, 1, 0)");
    db.Exec("UPDATE ReservationRoomline SET AllocationLocked = 1 WHERE LineNumber = 13");
    command->Reset();
    command->OnAllocateLocked = [&](TBaseNativeComponent*, int& AAnswer) {
        ++asked;
        AAnswer = mrNoToAll;
        return false;
    };
    command->ReferenceNumber = 800;
    command->LineNumber = 13;
    EXPECT_FALSE(command->Execute());
    EXPECT_EQ(command->ErrorCode(), aecAllocationLocked);
    EXPECT_EQ(Room(13), 102);
    EXPECT_EQ(asked, 2);
}

TEST_F(AllocationCommand,
       AllocationCommandOutRoomReleasesTheRoomOfAGuestDepartingTodayAndCallsTheInterfaceAfterTheCommit)
{
    Book(10, 301, 500, {1}, 5, "20240103", "20240105");
    db.Exec("UPDATE Reservations SET CallSetInterface = 1 WHERE GuestNumber = 1");
    auto command = Command<TOutRoomNative>(500, 1, 10);
    QList<TInterfaceParams> calls;
    bool unitOpen = false;
    command->OnCallInterface = [&](TBaseNativeComponent*, TInterfaceParams& AParams) {
        calls << AParams;
        unitOpen = command->Connection && command->Connection->InTransaction();
    };
    ASSERT_TRUE(command->Execute()) << command->ErrorMessage().toStdString();
    EXPECT_EQ(Room(10), -1);
    EXPECT_TRUE(FollowUps->Notes().contains(QStringLiteral("Outroom")));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_FALSE(unitOpen);
    EXPECT_EQ(calls[0].SetInterfaceAction, iaMoveRoom);
    EXPECT_EQ(calls[0].Description, QStringLiteral("Change room"));
    EXPECT_EQ(calls[0].OldRoomNumber, QStringLiteral("99")) << "the room's shown number, not its key";
    EXPECT_EQ(calls[0].NewRoomNumber, QString()) << "no new room";
    EXPECT_EQ(calls[0].LineNumber, 10);
}

// An owner's room: what its out-room posts on the owner's folio is not defined.
TEST_F(AllocationCommand,
       AllocationCommandOutRoomWithTheOwnerFolioUpdateIsRefusedForAnOwnersRoomNamingTheSettingAfterTheRollBack)
{
    Book(10, 301, 500, {1}, 5, "20240103", "20240105");
    db.Exec("UPDATE Rooms SET CustomerNumber = 801 WHERE RoomNumber = 301");
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsOwnerFolioUpdateEnabled, true, 0));
    class TPrompter : public TDialogPrompter {
    public:
        QStringList Shown;
        bool UnitOpen = false;
        TDbState* State = nullptr;
        int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons, int) override
        {
            Shown << AMsg;
            UnitOpen = UnitOpen || (State && State->InTransaction());
            return mrOk;
        }
    } prompter;
    TDialogPrompter* before = TDialog::Prompter();
    TDialog::SetPrompter(&prompter);
    auto wrapper = CreateOperationComponent<TOutRoomGUI>();
    wrapper->ReferenceNumber = 500;
    wrapper->GuestNumber = 1;
    wrapper->LineNumber = 10;
    const bool result = wrapper->Execute();
    TDialog::SetPrompter(before);
    EXPECT_FALSE(result);
    ASSERT_EQ(prompter.Shown.size(), 1);
    EXPECT_TRUE(prompter.Shown[0].contains(QStringLiteral(
        "turn off the automatic update of owners' folios (in the hotel set-up, on the page \"Licences\")")))
        << prompter.Shown[0].toStdString();
    EXPECT_FALSE(prompter.Shown[0].contains(QStringLiteral("hsOwnerFolioUpdateEnabled")))
        << prompter.Shown[0].toStdString();
    EXPECT_TRUE(prompter.Shown[0].contains(QStringLiteral("The room owner's folio cannot be updated")));
    EXPECT_FALSE(prompter.UnitOpen);
    EXPECT_EQ(Room(10), 301) << "the room stays allocated";
    EXPECT_FALSE(FollowUps->Notes().contains(QStringLiteral("Outroom")));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM LockedReservations"), 0);

    // A room without an owner has no owner's folio to update: with the setting
    // on, its out-room goes on.
    db.Exec("UPDATE Rooms SET CustomerNumber = 0 WHERE RoomNumber = 301");
    auto command = Command<TOutRoomNative>(500, 1, 10);
    const bool released = command->Execute();
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsOwnerFolioUpdateEnabled, false, 0));
    ASSERT_TRUE(released) << command->ErrorMessage().toStdString();
    EXPECT_EQ(Room(10), -1);
    EXPECT_TRUE(FollowUps->Notes().contains(QStringLiteral("Outroom")));
}

TEST_F(AllocationCommand, AllocationCommandWrapperAsksTheLockHandlingOnceBeforeTheUnit)
{
    Book(10, 301, 500, {1});
    db.Exec("UPDATE ReservationRoomline SET AllocationLocked = 1");
    class TPrompter : public TDialogPrompter {
    public:
        QStringList Shown;
        int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons, int) override
        {
            Shown << AMsg;
            return mrYes;
        }
    } prompter;
    TDialogPrompter* before = TDialog::Prompter();
    TDialog::SetPrompter(&prompter);
    auto wrapper = CreateOperationComponent<TDeAllocateRoomGUI>();
    wrapper->ReferenceNumber = 500;
    wrapper->GuestNumber = 1;
    wrapper->LineNumber = 10;
    const bool result = wrapper->Execute();
    TDialog::SetPrompter(before);
    EXPECT_TRUE(result) << wrapper->ErrorMessage().toStdString();
    EXPECT_EQ(wrapper->ErrorCode(), aecSucces);
    EXPECT_EQ(prompter.Shown,
              QStringList{QStringLiteral("Allocation is locked on this reservation.\rDo you wish to continue?")});
    EXPECT_EQ(Room(10), 0);
}

TEST_F(AllocationCommand, AllocationCommandStoredDeallocationStandsOnlyWithTheOccupancyRecalculated)
{
    Book(10, 102, 500, {1});
    BlockParentOf(102);
    {
        auto failing = std::make_shared<TFailingOccupancy>();
        TServiceInstall<TOccupancyRecalculation, IOccupancyRecalculation> install(failing);
        EXPECT_EQ(TReservationMX::Deallocate(500, 1, 10), deOccupiedFailed);
        EXPECT_EQ(failing->Calls, 1);
        EXPECT_EQ(Room(10), 102) << "the room stays allocated";
        EXPECT_EQ(Markers(101), 1);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM LockedReservations"), 0) << "the lock ended with the unit";
    }
    EXPECT_EQ(TReservationMX::Deallocate(500, 1, 10), deNoErrors) << "through the front desk's room command";
    EXPECT_EQ(Room(10), 0);
    EXPECT_EQ(Markers(101), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM LockedReservations"), 0);
    EXPECT_EQ(TReservationMX::Deallocate(500, 1, 10), deWasNotAllocated);
}

TEST_F(AllocationCommand, AllocationCommandHotelBatchRecalculatesParentsOfBookedSubRoomsWithProgress)
{
    class TCounter : public TNotifySubscriberBase {
    public:
        QString ClassName() const override { return QStringLiteral("TCounter"); }
        int Max = -1;
        int Steps = 0;
        void NotifyHandler(void*, TNotificationType AEvent, void* AData, bool&) override
        {
            if (AEvent == ntUpdateMaxCount)
                Max = *static_cast<int*>(AData);
            else if (AEvent == ntProgress)
                ++Steps;
        }
    } counter;
    GetNotificationSMX()->Add(&counter, {ntUpdateMaxCount, ntProgress});
    Book(10, 102, 500, {1});
    Book(11, 103, 600, {1}, 0, "20240101", "20240103");
    bool result = false;
    {
        TXStateGuard unit(QStringLiteral("AllocationCommand.Batch"));
        result = TOccupiedCalculatedGUI::UpdateMissingOccupiedOnMainRooms(unit.State(), 1);
        unit.Commit();
    }
    const int max = counter.Max;
    const int steps = counter.Steps;
    counter.Max = -1;
    const bool none = TOccupiedCalculatedGUI::UpdateMissingOccupiedOnMainRooms(nullptr, 2);
    GetNotificationSMX()->Remove(&counter);
    EXPECT_TRUE(result);
    EXPECT_EQ(max, 1) << "the line arrived before the system date is left out";
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(Markers(101), 1);
    EXPECT_TRUE(none);
    EXPECT_EQ(counter.Max, 0);
}

class CleaningPlan : public AllocationCommand {};

// The cleaning plan of a room change, without sub-room cleaning or stay
// intervals unless a case sets them; the move is on the system date 2024-01-05.
TEST_F(CleaningPlan, CleaningPlanFollowsTheRoomChangeByTheHotelsCleaningSetUp)
{
    struct Case {
        const char* Name;
        bool SubRoomCleaning;
        int StayInterval;
        int SourceStatus;
        int Source;
        int Dest;
        const char* Arrival;
        bool GuestInDest;
        int SourceStatusAfter;
        int DestDates;
        int LeaveCount101;
        int LeaveCount301;
    };
    const Case cases[] = {
        {"sub-room cleaning, both beds of one parent", true, 0, csClean, 102, 103, "20240105 14:00", false, csClean, 0,
         0, 0},
        {"sub-room cleaning, to another room", true, 0, csClean, 102, 301, "20240105 14:00", false, csClean, 2, 1, 0},
        {"stay intervals, destination empty", false, 2, csClean, 301, 101, "20240105 14:00", false, csClean, 2, 0, 1},
        {"stay intervals, a guest in house in the destination", false, 2, csClean, 301, 101, "20240105 14:00", true,
         csClean, 0, 0, 1},
        {"a clean room left on a same-day stay", false, 0, csClean, 301, 101, "20240105 14:00", false, csPickup, 0, 0,
         0},
        {"a clean room left on a later stay", false, 0, csClean, 301, 101, "20240103 14:00", false, csDirty, 0, 0, 0},
        {"a dirty room left keeps its status", false, 0, csDirty, 301, 101, "20240105 14:00", false, csDirty, 0, 0, 0},
        {"a room key of 0", false, 0, csClean, 0, 101, "20240105 14:00", false, csClean, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearLines();
        db.Exec("DELETE FROM RoomCleaningDate");
        db.Exec("UPDATE Rooms SET CleanStatus = :s, LeaveRoomCount = 0", P({{"s", c.SourceStatus}}));
        db.Exec("UPDATE RoomTypes SET StayCleanInterval = :i", P({{"i", c.StayInterval}}));
        db.Exec("DELETE FROM HotelSetup WHERE SearchKey = :k",
                P({{"k", TSettingsTable::Record(hsCleaningSubRoomEnabled).SearchKey}}));
        StoreGlobal(hsCleaningSubRoomEnabled, c.SubRoomCleaning ? 1 : 0);
        THotelSetupTX::CacheClear(true);
        TRoomTypeFX::ReloadShared();
        ASSERT_EQ(TRoomTypeFX::ExistsStayCleanInterval(), c.StayInterval > 0);
        if (c.GuestInDest)
            AddLine(20, c.Dest, QStringLiteral("20240104"), QStringLiteral("14:00"), QStringLiteral("20240107"),
                    QStringLiteral("10:00"), 900, 5, 1);
        {
            TXStateGuard unit(QStringLiteral("CleaningPlan"));
            TCleaningComponent::ChangeRoom(unit.State(), c.Source, c.Dest, At(c.Arrival), At("20240108 10:00"),
                                           At("20240105 00:00"));
            unit.Commit();
        }
        if (c.Source > 0) {
            EXPECT_EQ(Scalar(QStringLiteral("SELECT CleanStatus FROM Rooms WHERE RoomNumber = %1").arg(c.Source)),
                      c.SourceStatusAfter);
        }
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Rooms WHERE CleanStatus <> %1").arg(c.SourceStatus)),
                  c.SourceStatusAfter == c.SourceStatus ? 0 : 1)
            << "no other room's status changes";
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM RoomCleaningDate WHERE RoomNumber = %1").arg(c.Dest)),
                  c.DestDates);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RoomCleaningDate"), c.DestDates);
        EXPECT_EQ(Scalar("SELECT COALESCE(LeaveRoomCount, 0) FROM Rooms WHERE RoomNumber = 101"), c.LeaveCount101);
        EXPECT_EQ(Scalar("SELECT COALESCE(LeaveRoomCount, 0) FROM Rooms WHERE RoomNumber = 301"), c.LeaveCount301);
    }
}

} // namespace vendrix

namespace vendrix {

TEST_F(AllocationCommand, AllocationCommandStoredReservationQuestionsOnTheRoomLine)
{
    const QDateTime sixPm = At("20240105 18:00");
    struct DayRoom {
        const char* Arrival;
        const char* Departure;
        TDayRoom Expected;
    };
    for (const DayRoom& c : {DayRoom{"20240105 08:00", "20240105 23:00", drIsDayRoom},
                             DayRoom{"20240105 14:00", "20240106 19:00", drIsDayRoomOnDepartureDate},
                             DayRoom{"20240105 14:00", "20240106 10:00", drNotDayRooom}}) {
        SCOPED_TRACE(c.Departure);
        EXPECT_EQ(TReservationMX::IsDayRoom(At(c.Arrival), At(c.Departure), sixPm), c.Expected);
    }
    EXPECT_EQ(TReservationMX::IsDayRoom(QDateTime(), At("20240105 10:00"), sixPm), drNotDayRooom);

    // Guest 1 of 500 alone on line 10; the head and guests 1 (confirmed) and 2
    // (cancelled) of 600 on line 11.
    AddLine(10, 301, QStringLiteral("20240106"), QStringLiteral("14:00"), QStringLiteral("20240108"),
            QStringLiteral("10:00"), 500, rsConfirmed, 1);
    Book(11, 102, 600, {1, 2});
    db.Exec("UPDATE Reservations SET Status = 7 WHERE ReferenceNumber = 600 AND GuestNumber = 2");
    const TReservationStatusSet cancelled{rsCancelled};
    const TReservationStatusSet live{rsConfirmed, rsCancelled};
    EXPECT_TRUE(TReservationMX::IsAllSameStatusWithinRoomline(500, 1, cancelled)) << "alone: any set";
    EXPECT_FALSE(TReservationMX::IsAllSameStatusWithinRoomline(500, 9, live)) << "no link";
    EXPECT_FALSE(TReservationMX::IsAllSameStatusWithinRoomline(600, 1, cancelled));
    EXPECT_TRUE(TReservationMX::IsAllSameStatusWithinRoomline(600, 1, live));
    EXPECT_FALSE(TReservationMX::IsExistsStatusWithinRoomline(500, 1, live, false)) << "one linked guest";
    EXPECT_FALSE(TReservationMX::IsExistsStatusWithinRoomline(500, 9, live, false)) << "no link";
    EXPECT_TRUE(TReservationMX::IsExistsStatusWithinRoomline(600, 1, cancelled, true));
    EXPECT_FALSE(TReservationMX::IsExistsStatusWithinRoomline(600, 2, cancelled, true)) << "only the guest itself";

    db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo,"
            " BookedConferenceRoomTypeNumber, NumberOfRooms, TableBooking) VALUES (1, 600, 0, 31, 1, 0)");
    EXPECT_EQ(TReservationMX::MoveReservationToHotelPossible(nullptr, 600, 1, 2, rsInhouse), mrrMainRes)
        << "a sub-reservation before any other check";
    EXPECT_EQ(TReservationMX::MoveReservationToHotelPossible(nullptr, 600, 0, 2, rsInhouse), mrrStatus);
    EXPECT_EQ(TReservationMX::MoveReservationToHotelPossible(nullptr, 600, 0, 2, rsConfirmed), mrrHalls);
    EXPECT_TRUE(TReservationMX::IsReservationPaid(600, 0, QString()));
}

TEST_F(AllocationCommand, AllocationCommandStoredSwapHandsOverPayingAdultsOnlyWhenTheyAreTwoOrMore)
{
    // Guests 1 and 2 on line 10, guests 3 and 4 on line 11.
    Book(10, 102, 500, {1, 2});
    AddLine(11, 103, QStringLiteral("20240106"), QStringLiteral("14:00"), QStringLiteral("20240108"),
            QStringLiteral("10:00"), 500, 0, 3);
    AddPerson(500, 4, rsConfirmed, "20240106", "20240108");
    Link(11, 500, 4);
    db.Exec("UPDATE Reservations SET PaysAdults = 1 WHERE ReferenceNumber = 500");
    const auto line = [this](int AGuest) {
        return Scalar(
            QStringLiteral(
                "SELECT LineNumber FROM ReservationRoomLineXTab WHERE ReferenceNumber = 500 AND GuestNumber = %1")
                .arg(AGuest));
    };
    const auto paying = [this](int AGuest) {
        return Scalar(
            QStringLiteral("SELECT PaysAdults FROM Reservations WHERE ReferenceNumber = 500 AND GuestNumber = %1")
                .arg(AGuest));
    };
    {
        TXStateGuard unit(QStringLiteral("AllocationCommand.Swap"));
        ASSERT_TRUE(TReservationMX::SwapLineNumbers(unit.State(), 500, 1, 3));
        unit.Commit();
    }
    EXPECT_EQ(line(1), 11);
    EXPECT_EQ(line(3), 10);
    for (int guest : {1, 2, 3, 4})
        EXPECT_EQ(paying(guest), 1) << guest;

    // Guest 1 now pays for two on line 11: guest 4 takes them, guest 1 none.
    db.Exec("UPDATE Reservations SET PaysAdults = 2 WHERE ReferenceNumber = 500 AND GuestNumber = 1");
    {
        TXStateGuard unit(QStringLiteral("AllocationCommand.Swap"));
        ASSERT_TRUE(TReservationMX::SwapLineNumbers(unit.State(), 500, 1, 3));
        unit.Commit();
    }
    EXPECT_EQ(line(1), 10);
    EXPECT_EQ(paying(1), 0);
    EXPECT_EQ(paying(4), 2);
}

TEST_F(AllocationCommand, AllocationCommandStoredNoCreditForNobodyChangesNothing)
{
    db.CreateTable(OrvantaDef().Folios());
    TXStateGuard unit(QStringLiteral("AllocationCommand.NoCredit"));
    EXPECT_EQ(TReservationMX::SetNoCredit(unit.State(), 0, false), 0);
    EXPECT_EQ(TReservationMX::SetNoCredit(unit.State(), 4711, false), 0) << "no in-house or future reservation";
}

} // namespace vendrix
