// The room commands on the fixture's family: parent 101 with the sub-rooms 102
// and 103, and the rooms 201 and 301 of no family. Which procedure each command
// calls with which room and mode, the blocks they leave, their failures, and that a
// caller's unit of work stays the caller's.

#include "rooms/RoomHousekeepingFixture.h"
#include "rooms/RoomTL.h"

#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/StoredProc.h"
#include "frontdesk/commands/RoomOutNative.h"
#include "schema/DatabaseSchema.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// One recorded procedure call. The defaulted comparison goes field by field, so a test can compare
// a whole sequence of calls, order included, with a plain vector.
struct TCall {
    QString Procedure;
    int Room = 0;
    int Parent = 0;
    int Mode = 0;
    bool operator==(const TCall&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of TCall. Without it a failed comparison would print the raw bytes of the struct.
void PrintTo(const TCall& ACall, std::ostream* AOut)
{
    *AOut << ACall.Procedure.toStdString() << "(" << ACall.Room << ", parent " << ACall.Parent << ", mode "
          << ACall.Mode << ")";
}

class RoomOutCommand : public TRoomHousekeepingTest {
protected:
    void SetUp() override
    {
        TRoomHousekeepingTest::SetUp();
        {
            // The table is created in a unit of work of its own, committed and ended before the
            // test body runs, so that the commands' own units can see it.
            TXStateGuard work(QStringLiteral("RoomOutCommand.Create"));
            TDatabaseSchema::CreateTables(work.State(), {QStringLiteral("IdentityFields")});
            work.Commit();
        }
        for (const QString& name : {QStringLiteral("SetOutOfOrderRoom"), QStringLiteral("SetInOrderRoom")}) {
            const TStoredProcRegistry::Entry* entry = TStoredProcRegistry::Find(name);
            ASSERT_NE(entry, nullptr) << "registered by the program's start-up";
            // A copy, because Record replaces the registered entry right afterwards and TearDown
            // needs the original body. If the assertion above fails, GoogleTest skips the test
            // body but still runs TearDown, which then restores just what was stored so far.
            FOriginals.push_back(*entry);
            Record(name, entry->Body);
        }
    }
    void TearDown() override
    {
        // The registry outlives the fixture, and the recording bodies capture this. Putting the
        // originals back keeps later tests from calling into a destroyed fixture.
        for (const TStoredProcRegistry::Entry& entry : FOriginals)
            TStoredProcRegistry::Register(entry.Name, entry.Params, entry.Body);
        TRoomHousekeepingTest::TearDown();
    }

    // The procedure keeps its body and notes each call.
    void Record(const QString& AName, TStoredProcFunction ABody)
    {
        const TStoredProcRegistry::Entry* entry = TStoredProcRegistry::Find(AName);
        // Name and parameter list stay those of the registered entry; the body alone is wrapped.
        // The parameters are read before the body runs, so a body that throws or changes them
        // still leaves its call in the list.
        TStoredProcRegistry::Register(entry->Name, entry->Params, [this, AName, ABody](TDbState& s, TProcParams& p) {
            Calls.push_back({AName, p.ParamByName(QStringLiteral("ARoomNumberID")).AsInteger(),
                             p.ParamByName(QStringLiteral("ParentRoomNumber")).AsInteger(),
                             p.ParamByName(QStringLiteral("OutOfOrderMode")).AsInteger()});
            return ABody(s, p);
        });
    }

    // Builds a command for one room and period with the error callback wired to Errors. The
    // default period, 12 January 14:00 to 14 January 11:00, is the one that comes back in the
    // expected marker strings.
    template <class T>
    std::unique_ptr<T> Command(int ARoom, const char* AStart = "20240112 14:00", const char* AEnd = "20240114 11:00")
    {
        auto command = TBaseNativeComponent::Create<T>();
        command->RoomNumberID = ARoom;
        command->StartDate = At(AStart);
        command->EndDate = At(AEnd);
        command->OnError = [this](TBaseNativeComponent*, int ACode, const QString& AText) {
            Errors << QStringLiteral("%1: %2").arg(ACode).arg(AText);
        };
        return command;
    }

    // "room:reference arrival-departure" of every marker line, by room and start.
    QStringList Markers()
    {
        // Read through the fixture's connection, so blocks that a command has not committed do not
        // show up. The condition on the reference number leaves out real bookings such as 1001 and
        // keeps 0 (out of order) and -3 (occupied).
        QSqlQuery q = db.Exec("SELECT RL.RoomNumber, X.ReferenceNumber, RL.ArrivalDate, RL.ArrivalTime,"
                              " RL.DepartureDate, RL.DepartureTime FROM ReservationRoomline RL"
                              " INNER JOIN ReservationRoomLineXTab X ON X.LineNumber = RL.LineNumber"
                              " WHERE X.ReferenceNumber <= 0 ORDER BY RL.RoomNumber, RL.ArrivalDate, RL.ArrivalTime");
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1:%2 %3 %4-%5 %6")
                       .arg(q.value(0).toInt())
                       .arg(q.value(1).toInt())
                       .arg(q.value(2).toString().trimmed(), q.value(3).toString().trimmed(),
                            q.value(4).toString().trimmed(), q.value(5).toString().trimmed());
        return out;
    }

    std::vector<TCall> Calls;
    QStringList Errors;
    // The registry entries as they were before SetUp wrapped them.
    std::vector<TStoredProcRegistry::Entry> FOriginals;
};

} // namespace

TEST_F(RoomOutCommand, OccupyingBlocksTheRelatedRoomsOfTheFamilyOnly)
{
    struct Case {
        const char* Name;
        int Room;
        std::vector<TCall> Calls;
        QStringList Markers;
    };
    // A parent is passed as the parent with room 0, which blocks 102 and 103 in one call. A
    // sub-room passes its parent as the room with parent 0, so 102 blocks 101. Neither the
    // commanded room itself nor the sibling 103 gets a marker.
    const Case cases[] = {
        {"a room of no family calls nothing", 201, {}, {}},
        {"nor does one whose parent is 0", 301, {}, {}},
        {"a parent blocks its sub-rooms",
         101,
         {{"SetOutOfOrderRoom", 0, 101, 2}},
         {"102:-3 20240112 14:00-20240114 11:00", "103:-3 20240112 14:00-20240114 11:00"}},
        {"a sub-room blocks its parent",
         102,
         {{"SetOutOfOrderRoom", 101, 0, 2}},
         {"101:-3 20240112 14:00-20240114 11:00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one database and one call list, so what the case before left behind
        // would otherwise count for this one.
        ClearLines();
        Calls.clear();
        auto command = Command<TOccupiedDirectNative>(c.Room);
        EXPECT_TRUE(command->Execute());
        EXPECT_EQ(command->ErrorCode(), 0);
        EXPECT_EQ(Calls, c.Calls);
        EXPECT_EQ(Markers(), c.Markers) << "committed by the command's own unit of work";
        EXPECT_TRUE(Errors.isEmpty());
    }
}

TEST_F(RoomOutCommand, ARoomBelowOneIsNoRun)
{
    auto command = Command<TOccupiedDirectNative>(0);
    // The event text goes into the same list as the errors, so one check for an empty list covers
    // both callbacks.
    command->OnWriteToEventView = [this](TBaseNativeComponent*, const QString&, const QString&, const QString& AText) {
        Errors << AText;
    };
    EXPECT_FALSE(command->Execute());
    EXPECT_TRUE(Calls.empty());
    EXPECT_TRUE(Errors.isEmpty()) << "no callback";
    EXPECT_EQ(command->ErrorCode(), -1);
}

TEST_F(RoomOutCommand, RecalculatingASubRoomWhoseSiblingIsReservedBlocksTheParentForTheSibling)
{
    // Bed 103 is booked; bed 102's stale block on the parent goes.
    AddLine(901, 103, "20240112", "14:00", "20240114", "11:00", 1001, 2);
    // This block ends on 11 January, a day before the sibling arrives, yet lies inside the
    // command's period of 10 to 14 January. It can therefore disappear through the recalculation
    // alone.
    AddLine(902, 101, "20240110", "14:00", "20240111", "11:00", TRoomMarker::Occupied, 0);
    auto command = Command<TOccupiedCalculatedNative>(102, "20240110 14:00", "20240114 11:00");
    EXPECT_TRUE(command->Execute()) << command->ErrorMessage().toStdString();
    // The parent is first released and then blocked again. In the opposite order the release would
    // meet the new block, which lies inside the same period.
    EXPECT_EQ(Calls, (std::vector<TCall>{{"SetInOrderRoom", 101, 0, 2}, {"SetOutOfOrderRoom", 101, 0, 2}}));
    EXPECT_EQ(Markers(), QStringList{"101:-3 20240112 14:00-20240114 11:00"});

    // Back in order: the room's own out-of-order period goes, the parent stays
    // blocked for the sibling's stay and for what is left of the room's period.
    ClearLines();
    Calls.clear();
    AddLine(901, 103, "20240112", "14:00", "20240114", "11:00", 1001, 2);
    // The out-of-order line runs to 16 January 12:00 while the command ends on the 15th at 12:00,
    // so one day of it has to survive.
    AddLine(903, 102, "20240111", "12:00", "20240116", "12:00", 0, 0);
    auto inOrder = Command<TInOrderNative>(102, "20240111 12:00", "20240115 12:00");
    EXPECT_TRUE(inOrder->Execute()) << inOrder->ErrorMessage().toStdString();
    ASSERT_FALSE(Calls.empty());
    // The room's own release, with mode 0, must come first. The calls that follow for the parent
    // are not pinned down here; their result is checked through the markers.
    EXPECT_EQ(Calls.front(), (TCall{"SetInOrderRoom", 102, 0, 0}));
    EXPECT_EQ(Markers(), (QStringList{"101:-3 20240112 14:00-20240114 11:00", "101:-3 20240115 12:00-20240116 12:00",
                                      "102:0 20240115 12:00-20240116 12:00"}))
        << "the out-of-order line is cut back to what lies after the period";
}

TEST_F(RoomOutCommand, FailuresGiveTheirCodeAndMessageAndLeaveNothing)
{
    struct Case {
        const char* Name;
        TStoredProcFunction Body;
        bool BlocksFirst; // the real procedure runs first: the failure must undo its block
        int Room;
        int Code;
        // Not compared for code 2, where the text also holds the place of the exception; there the
        // beginning and the thrown text are checked instead.
        QString Message;
    };
    const Case cases[] = {
        {"the procedure reports an error level",
         [](TDbState&, TProcParams& p) {
             // The body still returns 0, so the command has to take the failure from the
             // ErrorLevel parameter and not from the return value.
             p.ParamByName(QStringLiteral("ErrorLevel")).Value = 7;
             return 0;
         },
         true, 101, 1, QStringLiteral("SP SetOutOfOrder failed with error code 7")},
        {"the procedure raises", [](TDbState&, TProcParams&) -> int { throw Exception(QStringLiteral("no room")); },
         true, 101, 2, QStringLiteral("SP failed with exception no room")},
        {"the sub-rooms are not blocked afterwards",
         [](TDbState&, TProcParams& p) {
             // Reports success without having blocked anything. The command must notice this by
             // looking at the rooms itself after the call.
             p.ParamByName(QStringLiteral("ErrorLevel")).Value = 0;
             return 0;
         },
         false, 101, 4, QStringLiteral("Setting sub rooms occupied for this room failed.\r\nPlease contact Lumivert.")},
        {"the parent is not blocked afterwards",
         [](TDbState&, TProcParams& p) {
             p.ParamByName(QStringLiteral("ErrorLevel")).Value = 0;
             return 0;
         },
         false, 103, 4,
         QStringLiteral("Setting parent room occupied for this room failed.\r\nPlease contact Lumivert.")},
    };
    // A copy, since Record replaces the entry in the loop. At this point it is already the
    // recorder from SetUp, so running its body blocks the rooms and notes a call as well; this
    // test does not look at Calls.
    const TStoredProcRegistry::Entry real = *TStoredProcRegistry::Find(QStringLiteral("SetOutOfOrderRoom"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearLines();
        Errors.clear();
        Record(QStringLiteral("SetOutOfOrderRoom"), [&c, &real](TDbState& s, TProcParams& p) {
            if (c.BlocksFirst)
                real.Body(s, p);
            return c.Body(s, p);
        });
        auto command = Command<TOccupiedDirectNative>(c.Room);
        EXPECT_FALSE(command->Execute());
        EXPECT_EQ(command->ErrorCode(), c.Code);
        if (c.Code == 2) {
            // The procedure's own failure comes with where it was raised.
            EXPECT_TRUE(command->ErrorMessage().startsWith(QStringLiteral("SP failed with exception ")));
            EXPECT_TRUE(command->ErrorMessage().contains(QStringLiteral("no room")));
        } else {
            EXPECT_EQ(command->ErrorMessage(), c.Message);
        }
        // Exactly one callback per failure, with the same code and text that the command reports
        // afterwards.
        EXPECT_EQ(Errors, QStringList{QStringLiteral("%1: %2").arg(c.Code).arg(command->ErrorMessage())});
        EXPECT_TRUE(Markers().isEmpty()) << "rolled back";
    }
}

TEST_F(RoomOutCommand, ACallersUnitOfWorkIsNotCommitted)
{
    TXStateGuard work(QStringLiteral("RoomOutCommand.Caller"));
    auto command = Command<TOccupiedDirectNative>(101);
    // With a connection given, the command works inside the caller's transaction and must neither
    // commit it nor let go of the connection.
    command->Connection = work.State();
    EXPECT_TRUE(command->Execute());
    EXPECT_EQ(Calls.size(), 1u);
    EXPECT_TRUE(work.State()->InTransaction());
    EXPECT_EQ(command->Connection, work.State());
    EXPECT_TRUE(Markers().isEmpty()) << "another connection sees nothing yet";
    // Had the command committed, its blocks would survive this rollback and the check below would
    // find them.
    work.Rollback();
    EXPECT_TRUE(Markers().isEmpty());
}

} // namespace vendrix
