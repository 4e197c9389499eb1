// The check-out of a reservation guest on the fixture's hotel (system date
// 2024-01-05): reservation 500 has its head and guests 1 and 2 in house on one
// line in parent room 101 (sub-rooms 102 and 103), reservation 600 a head and
// guest 1 on a line of the plain room 301. Run as the folio window runs it
// (through the program's own front desk), as a command of its own, and through
// each of its refusals.

#include "rooms/RoomHousekeepingFixture.h"
#include "session/LeaseTables.h"

#include "channel/RegisterChannel.h"
#include "channel/accounts/CustomerOTAFX.h"
#include "channel/accounts/RateLevelChannelFX.h"
#include "channel/link/OTAOutboxSender.h"
#include "channel/link/OTATypes.h"
#include "core/Dialog.h"
#include "customers/CustomerFX.h"
#include "data/DbError.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/framework/RoomInterfaces.h"
#include "data/sets/StoredProc.h"
#include "folio/client/CheckoutServices.h"
#include "folio/controller/FrontDeskCheckout.h"
#include "frontdesk/commands/CheckOutNative.h"
#include "numbers/IdentityFX.h"
#include "reservations/RatePricing.h"
#include "reservations/model/ReservationChannel.h"
#include "reservations/model/ReservationPerson.h"
#include "schema/DatabaseSchema.h"
#include "support/QtPrinters.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Stands in for the hotel's room interface and keeps a copy of the parameters of each call. The
// tests can then tell whether a call was made at all, and whether it came before or after the
// commit.
class TRecordingInterfaces : public TNoRoomInterfaces {
public:
    QList<TInterfaceParams> Calls;
    void SetInterface(TInterfaceParams& AParams) override { Calls << AParams; }
};

// Notes each export request instead of starting one. The size of the list shows when an export
// started and that it was not started twice.
class TRecordingExport : public IRelationManagerExport {
public:
    QList<TRelationManagerRequest> Started;
    void StartRelationManager(const TRelationManagerRequest& ARequest) override { Started << ARequest; }
};

// The channel's outbox rows, as the caller's unit of work would keep them.
class TRecordingChannel : public TNoReservationChannel {
public:
    // One text per message, in the order sent. The first word tells which call made it: "modify"
    // for a whole reservation, "person" for a single guest, "cancel" for a cancellation. The
    // overrides return true, so the sender sees a success.
    QStringList Sent;
    bool SendModify(TDbState*, int, TMainReservation&, TOtaReservationAction AAction) override
    {
        Sent << QStringLiteral("modify %1").arg(int(AAction));
        return true;
    }
    bool ModifyReservation(TDbState*, int, int AReference, int AGuest, TOtaReservationAction AAction) override
    {
        Sent << QStringLiteral("person %1/%2 %3").arg(AReference).arg(AGuest).arg(int(AAction));
        return true;
    }
    // Adds one entry for each reservation in the list, so a cancellation with an empty list leaves
    // no trace in Sent.
    bool SendCancel(TDbState*, int AHotel, const QList<TChannelReservationInfo>& AList, int ACancelCode,
                    TReservationStatus AStatus) override
    {
        for (const TChannelReservationInfo& info : AList)
            Sent << QStringLiteral("cancel hotel %1 %2/%3 code %4 status %5")
                        .arg(AHotel)
                        .arg(info.ReferenceNumber)
                        .arg(info.GuestNumber)
                        .arg(ACancelCode)
                        .arg(int(AStatus));
        return true;
    }
};

// Answers the questions in turn (No when none is left) and records every box.
class TAnsweringPrompter : public TDialogPrompter {
public:
    QList<int> Answers;
    QStringList Questions;
    QStringList Boxes;
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons, int) override
    {
        // Anything but a confirmation counts as a plain message box: it goes to Boxes, gets OK and
        // uses up no answer. Questions and Boxes can therefore be checked apart from each other.
        if (AType != mtConfirmation) {
            Boxes << AMsg;
            return mrOk;
        }
        Questions << AMsg;
        return Answers.isEmpty() ? mrNo : Answers.takeFirst();
    }
};

// A flat rate: 80 per night whatever the stay.
class TEightyANight : public TNoRatePricing {
public:
    // The total is the nightly price times the number of days asked for, so two nights give 160.
    // Since 80 differs from the prices stored by the fixture, a recalculated stay can be told from
    // an untouched one.
    bool CalculatePrices(TDbState*, const TProductCalcPriceRecord& AR, TCurrency& ATotal, TCurrency& AFirst,
                         bool&) override
    {
        AFirst = TCurrency::FromDouble(80);
        ATotal = AFirst * AR.NumberOfDays;
        return true;
    }
};

// Builds the two reservations in the database, then puts recorders in place of the room interface
// and the dialogs. Tests act through the front desk or through a command of their own, and read
// the outcome from the tables and the recorders. The recorders are members handed out as plain
// pointers, so they must be withdrawn in TearDown before the fixture object goes away.
class CheckOutCommand : public TRoomHousekeepingTest {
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
        // The room markers' lines are numbered from 5000 on.
        TIdentityFX::CreateIdentity(idtRoomline, -1, 5000, nullptr);
        // Reservation 700 starts with this row alone. The tests that need it add its room lines
        // themselves.
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, HotelNumber, ReservationType) VALUES (500, 1, 0),"
                " (600, 1, 0), (700, 1, 0)");
        AddLine(1, 101, QStringLiteral("20240103"), QStringLiteral("14:00"), QStringLiteral("20240105"),
                QStringLiteral("00:01"), 500, 5, 1);
        // Guest 2 is tied to the same room line as guest 1. This shared line is what lets a test
        // check that one guest leaves while the other stays.
        Link(1, 500, 2);
        AddRow(500, 0, "20240103", "20240105");
        AddRow(500, 2, "20240103", "20240105");
        AddLine(2, 301, QStringLiteral("20240103"), QStringLiteral("14:00"), QStringLiteral("20240106"),
                QStringLiteral("00:01"), 600, 5, 1);
        AddRow(600, 0, "20240103", "20240106");
        // Gives guest 1 of both reservations the same stay, ending on the system date, with a
        // price of 100 and a total of 300. Reservation 600 gets its later departure just after
        // this; in the reverse order this update would set it back to the 5th.
        db.Exec("UPDATE Reservations SET ArrivalDate = '20240103', ArrivalTime = '14:00', DepartureDate = :d,"
                " DepartureTime = '00:01', ProductNumber = 7, Price = 100, TotalPrice = 300, Adults = 2,"
                " CallSetInterface = 1 WHERE GuestNumber = 1",
                P({{"d", QStringLiteral("20240105")}}));
        db.Exec("UPDATE Reservations SET DepartureDate = '20240106' WHERE ReferenceNumber = 600");
        db.Exec("UPDATE Reservations SET Status = 5");
        StoreGlobal(hsUpdateArrDepTime, 1);
        // The room's clean status does not hang on the hour the test runs.
        StoreGlobal(hsSetDayroomUsedAtCheckOut, 0);
        // The export requests carry this setting along, and one of the tests expects to find it
        // switched on there.
        StoreGlobal(hsRelationManagerEnable, 1);
        THotelSetupTX::CacheClear(true);
        SetRoomInterfaces(&Interfaces);
        // The prompter in use is remembered so that TearDown can put it back.
        Before = TDialog::Prompter();
        TDialog::SetPrompter(&Prompter);
    }
    void TearDown() override
    {
        TDialog::SetPrompter(Before);
        SetRoomInterfaces(nullptr);
        TRoomHousekeepingTest::TearDown();
    }

    // Ties a guest to a room line without creating either. Several guests may hang on one line.
    void Link(int ALine, int AReference, int AGuest)
    {
        db.Exec("INSERT INTO ReservationRoomLineXTab (LineNumber, ReferenceNumber, GuestNumber) VALUES (:l, :r, :g)",
                P({{"l", ALine}, {"r", AReference}, {"g", AGuest}}));
    }
    // Writes a guest's own row, in house and with one adult, but ties it to no room line. This
    // serves for the heads, which have guest number 0, and for guest 2, who is linked separately.
    void AddRow(int AReference, int AGuest, const char* AArrival, const char* ADeparture)
    {
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, Adults, Children1, ArrivalDate,"
                " ArrivalTime, DepartureDate, DepartureTime) VALUES (:r, :g, 5, 1, 0, :a, '14:00', :d, '00:01')",
                P({{"r", AReference},
                   {"g", AGuest},
                   {"a", QString::fromLatin1(AArrival)},
                   {"d", QString::fromLatin1(ADeparture)}}));
    }
    int Status(int AReference, int AGuest)
    {
        return Scalar(QStringLiteral("SELECT Status FROM Reservations WHERE ReferenceNumber = %1 AND GuestNumber = %2")
                          .arg(AReference)
                          .arg(AGuest));
    }
    // Returns the first column of the first row without surrounding blanks. No row and an empty
    // value both come back as an empty string.
    QString Text(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toString().trimmed() : QString();
    }
    // Returns -1 when there is no row, so a missing row cannot pass for a price of 0.
    double Number(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toDouble() : -1;
    }

    // Each call gives a fresh command that has not run yet, so the caller can still set its
    // callbacks and flags. Its errors go to the fixture's list, which a loop has to clear between
    // cases.
    std::unique_ptr<TCheckOutNative> Command(int AReference, int AGuest)
    {
        auto command = TBaseNativeComponent::Create<TCheckOutNative>();
        command->ReferenceNumber = AReference;
        command->GuestNumber = AGuest;
        command->OnError = [this](TBaseNativeComponent*, int ACode, const QString& AText) {
            Errors << QStringLiteral("%1: %2").arg(ACode).arg(AText);
        };
        return command;
    }

    TRecordingInterfaces Interfaces;
    TAnsweringPrompter Prompter;
    TDialogPrompter* Before = nullptr;
    QStringList Errors;
};

// "hh:mm" a number of seconds from now.
QString ClockIn(int ASeconds)
{
    // The time wraps at midnight: 120 seconds after 23:59 gives "00:01".
    return QTime::currentTime().addSecs(ASeconds).toString(QStringLiteral("hh:mm"));
}

// Either of two neighbouring minutes: a run may cross a minute.
bool AboutNow(const QString& AStored, int ASeconds = 0)
{
    // The minute before, the minute itself and the minute after are all accepted. With 60 seconds
    // asked for at 10:15, the values 10:15, 10:16 and 10:17 pass. Stored times have no seconds, so
    // a finer comparison is not possible.
    return AStored == ClockIn(ASeconds - 60) || AStored == ClockIn(ASeconds) || AStored == ClockIn(ASeconds + 60);
}

} // namespace

// Follows the folio's sequence: prepare before the unit opens, check out inside it, commit, then
// call AfterCommit. The recorders are read at each stage, because the point is when a call outside
// is made. The export starts with the commit itself, while the room interface waits for
// AfterCommit.
TEST_F(CheckOutCommand, CheckOutCommandAsTheFolioRunsItCommitsNothingAndCallsOutsideOnlyAfterTheCommit)
{
    auto exportService = std::make_shared<TRecordingExport>();
    TServiceInstall<TRelationManagerExport, IRelationManagerExport> installExport(exportService);
    const auto frontDesk = TFrontDeskCheckout::Get();
    // The preparation runs before the unit is opened, as it does ahead of the other CheckOutGui
    // calls in these tests.
    frontDesk->PrepareCheckOut(500, 1);
    {
        TXStateGuard unit(QStringLiteral("CheckOutCommand.Folio"));
        ASSERT_TRUE(frontDesk->CheckOutGui(unit.State(), 500, 1, true, true));
        EXPECT_TRUE(unit.State()->InTransaction()) << "the caller's unit stays open";
        EXPECT_EQ(Interfaces.Calls.size(), 0) << "nothing outside before the commit";
        EXPECT_TRUE(exportService->Started.isEmpty());
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM LockedReservations"), 0) << "IgnoreLock writes no lock";
        unit.Commit();
    }
    EXPECT_EQ(exportService->Started.size(), 1) << "the folio's commit starts the export";
    EXPECT_EQ(Interfaces.Calls.size(), 0) << "the room interface waits for AfterCommit";
    EXPECT_EQ(Status(500, 1), rsOutOfHouse);
    EXPECT_EQ(Status(500, 2), rsInhouse) << "the other guest of the room stays";
    EXPECT_EQ(Scalar("SELECT StatusRL FROM ReservationRoomline WHERE LineNumber = 1"), rsOutOfHouse);
    EXPECT_TRUE(
        AboutNow(Text("SELECT DepartureTime FROM Reservations WHERE ReferenceNumber = 500 AND GuestNumber = 1")));
    EXPECT_TRUE(AboutNow(Text("SELECT DepartureTime FROM ReservationRoomline WHERE LineNumber = 1")));
    // The room is left dirty, and the change of its clean status is logged once.
    EXPECT_EQ(Scalar("SELECT CleanStatus FROM Rooms WHERE RoomNumber = 101"), csDirty);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CleanStatusLog WHERE FK_RoomNumber = 101 AND CleanStatus = 1"), 1);
    // Room 101 is the parent of 102 and 103. The lines that block the sub-rooms hang on reference
    // -3 and not on the guest's reservation, and there is one for each sub-room.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ReservationRoomline RL INNER JOIN ReservationRoomLineXTab X"
                     " ON X.LineNumber = RL.LineNumber WHERE X.ReferenceNumber = -3 AND RL.RoomNumber IN (102, 103)"),
              2)
        << "the sub-rooms are blocked for the stay";
    // The text "Checkout (Expected " is 19 characters long, so the five characters from position
    // 19 are the hour and minute. They must be about now: the note gives the departure as the
    // check-out set it, not the 00:01 that was booked.
    const QString note = Text("SELECT Note FROM FollowUp WHERE Type = 5");
    EXPECT_TRUE(note.startsWith(QStringLiteral("Checkout (Expected ")) && AboutNow(note.mid(19, 5)))
        << "the stay's end as it now stands: " << note.toStdString();

    frontDesk->AfterCommit(500, 1);
    ASSERT_EQ(Interfaces.Calls.size(), 1);
    EXPECT_EQ(Interfaces.Calls[0].SetInterfaceAction, iaCheckOut);
    EXPECT_EQ(Interfaces.Calls[0].GuestNumber, 1);
    EXPECT_EQ(Interfaces.Calls[0].OldRoomNumber, QStringLiteral("1"));
    ASSERT_EQ(exportService->Started.size(), 1) << "exported once, not again by AfterCommit";
    EXPECT_EQ(exportService->Started[0].ReferenceNumber, 500);
    EXPECT_EQ(exportService->Started[0].GuestNumber, 1);
    // No answer was queued, so the prompter says No and guest 2 is not checked out along with
    // guest 1.
    EXPECT_EQ(
        Prompter.Questions,
        QStringList{QStringLiteral(
            "Other persons are departing from the same room today.\r\rDo you wish to check out the next person now?")})
        << "guest 2 of the room is still in house";
}

// Each case is arranged on top of a common reset, run through a command of its own, and compared
// by code, text, callback and stored status. A refusal must leave the guest's status as it was and
// no lock behind.
TEST_F(CheckOutCommand, CheckOutCommandRefusesWithTheCodeAndTextOfEachFailure)
{
    struct Case {
        const char* Name;
        // May be empty, in which case the fixture's own rows already bring about the refusal.
        std::function<void()> Arrange;
        int Reference;
        int Guest;
        TCheckInOutErrorCode Code;
        QString Message;
    };
    const Case cases[] = {
        {"a head whose guests with rooms are still in house", nullptr, 500, 0, cioecSubResNotCheckedOut,
         QStringLiteral("There are still subreservations with rooms, which have not been checked out yet!")},
        {"a head with a line departing tomorrow",
         [this] {
             // One line leaves on the 6th, a day after the system date, and the other on the 5th.
             // Both belong to the head, guest number 0, so the expected message counts 2 lines
             // without a name list.
             AddLine(3, 201, QStringLiteral("20240103"), QStringLiteral("14:00"), QStringLiteral("20240106"),
                     QStringLiteral("10:00"), 700, 5, 0);
             AddLine(4, 102, QStringLiteral("20240103"), QStringLiteral("14:00"), QStringLiteral("20240105"),
                     QStringLiteral("00:01"), 700, 5, 0);
         },
         700, 0, cioecNamelistNotCreated,
         QStringLiteral("The reservation has 2 lines.\r\rTo be able to check this out, you need to create namelist "
                        "for all lines or delete the ones which are not arriving.")},
        {"a guest with a hall booked until tomorrow",
         [this] {
             // The hall line belongs to the head of 600 and ends on the 6th, while the system date
             // is the 5th, so no hall departs today.
             db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo,"
                     " BookedConferenceRoomTypeNumber, DepartureDate, DepartureTime, TableBooking)"
                     " VALUES (1, 600, 0, 31, '20240106', '17:30', 0)");
         },
         600, 0, cioecHallsNotDepartureToday, QStringLiteral("There are no halls departing today")},
        {"a guest not in house", [this] { db.Exec("UPDATE Reservations SET Status = 1"); }, 500, 1,
         cioecReservationNotInhouse, QStringLiteral("No error message. Error code: 18")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        db.Exec("DELETE FROM ReservationConferenceLine");
        db.Exec("UPDATE Reservations SET Status = 5");
        if (c.Arrange)
            c.Arrange();
        Errors.clear();
        auto command = Command(c.Reference, c.Guest);
        // The head's guest has to be out of house first. Otherwise the head could be refused for a
        // guest still in house, as in the first case, before its halls come into play.
        if (c.Reference == 600)
            db.Exec("UPDATE Reservations SET Status = 6 WHERE ReferenceNumber = 600 AND GuestNumber = 1");
        EXPECT_FALSE(command->Execute());
        EXPECT_EQ(command->ErrorCode(), c.Code);
        // ErrorMessage puts in a general text with the code when the command left none. The guest
        // who is not in house is such a case and yields "No error message. Error code: 18".
        EXPECT_EQ(command->ErrorMessage(), c.Message);
        // OnError gets the message as the command left it: an empty one stays empty.
        const QString told = c.Code == cioecReservationNotInhouse ? QString() : c.Message;
        EXPECT_EQ(Errors, QStringList{QStringLiteral("%1: %2").arg(int(c.Code)).arg(told)});
        EXPECT_EQ(Status(c.Reference, c.Guest), c.Code == cioecReservationNotInhouse ? rsProvisional : rsInhouse)
            << "nothing written";
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM LockedReservations"), 0);
    }
    Errors.clear();
    // A command without a reservation fails as well, but in a different way from the cases above:
    // it has the unknown code and does not run the callback.
    auto none = Command(0, 0);
    EXPECT_FALSE(none->Execute());
    EXPECT_EQ(none->ErrorCode(), cioecUnknown);
    EXPECT_TRUE(Errors.isEmpty()) << "reference 0 calls nothing";
}

// The stored procedure that moves the dates is replaced by one that reports a lock timeout on each
// call. The command is expected to try three times, then give up, roll back and tell the user
// about the lock.
TEST_F(CheckOutCommand, CheckOutCommandThatCannotUpdateTheDatesOfALockedReservationFails)
{
    // The entry is copied, not just pointed to, because the next Register call takes its place in
    // the registry. The copy is what puts the real body back.
    const TStoredProcRegistry::Entry real = *TStoredProcRegistry::Find(QStringLiteral("UpdateArrivalAndDeparture"));
    int tries = 0;
    TStoredProcRegistry::Register(real.Name, real.Params, [&tries](TDbState&, TProcParams&) -> int {
        ++tries;
        throw EDbError(QStringLiteral("Lock request time out period exceeded"), "55P03", 1222);
    });
    auto command = Command(500, 1);
    EXPECT_FALSE(command->Execute());
    // The registry is shared by the whole program, so the real procedure goes back as soon as the
    // command has run; later tests would otherwise get the failing one.
    TStoredProcRegistry::Register(real.Name, real.Params, real.Body);
    EXPECT_EQ(tries, 3);
    EXPECT_EQ(command->ErrorCode(), cioecStatusChangeFailed);
    EXPECT_TRUE(command->ErrorMessage().contains(
        QStringLiteral("It wasn't possible to update dates on reservation as it was locked by another user")))
        << command->ErrorMessage().toStdString();
    EXPECT_EQ(Status(500, 1), rsInhouse) << "the command's own unit was rolled back";
}

// Shows that a late failure undoes the earlier steps too: guest status, line status and log must
// all be as before, and the channel must have heard nothing.
TEST_F(CheckOutCommand, CheckOutCommandWhoseRoomCannotBeMarkedOccupiedFailsAndWritesNothing)
{
    auto channel = std::make_shared<TRecordingChannel>();
    TServiceInstall<TReservationChannel, IReservationChannel> installChannel(channel);
    const TStoredProcRegistry::Entry real = *TStoredProcRegistry::Find(QStringLiteral("SetOutOfOrderRoom"));
    // The replacement returns 0 and reports its failure through the ErrorLevel output instead. The
    // command has to read that output, and the 3 turns up again in its message.
    TStoredProcRegistry::Register(real.Name, real.Params, [](TDbState&, TProcParams& AParams) -> int {
        AParams.ParamByName(QStringLiteral("ErrorLevel")).Value = 3;
        return 0;
    });
    // The line's status is noted beforehand, so the check afterwards does not depend on what the
    // fixture stored there.
    const int lineStatus = Scalar("SELECT StatusRL FROM ReservationRoomline WHERE LineNumber = 1");
    auto command = Command(500, 1);
    const bool done = command->Execute();
    TStoredProcRegistry::Register(real.Name, real.Params, real.Body);
    EXPECT_FALSE(done);
    EXPECT_EQ(command->ErrorCode(), cioecOccupiedFailed);
    EXPECT_EQ(command->ErrorMessage(), QStringLiteral("SP SetOutOfOrder failed with error code 3"));
    EXPECT_EQ(Status(500, 1), rsInhouse) << "the command's own unit was rolled back";
    EXPECT_EQ(Scalar("SELECT StatusRL FROM ReservationRoomline WHERE LineNumber = 1"), lineStatus);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FollowUp"), 0);
    EXPECT_TRUE(channel->Sent.isEmpty());
}

// A guest's hall lines end with the guest's own departure, whatever the hall
// line says; the head's end with their own.
TEST_F(CheckOutCommand, CheckOutCommandOfAGuestWithHallLinesGoesByTheGuestsDeparture)
{
    struct Case {
        const char* Name;
        const char* GuestDeparture;
        const char* HallDeparture;
        bool Done;
    };
    // The two dates are set against each other around the system date, the 5th. If the hall line
    // decided, both results would be the other way round.
    const Case cases[] = {
        {"the guest leaves today, the hall line says tomorrow", "20240105", "20240106", true},
        {"the guest leaves tomorrow, the hall line says today", "20240106", "20240105", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        db.Exec("DELETE FROM ReservationConferenceLine");
        // The first case checks the guest out, so the status has to go back to in house before the
        // second one runs.
        db.Exec("UPDATE Reservations SET Status = 5");
        db.Exec("UPDATE Reservations SET DepartureDate = :d, DepartureTime = '12:00' WHERE ReferenceNumber = 500"
                " AND GuestNumber = 1",
                P({{"d", QString::fromLatin1(c.GuestDeparture)}}));
        db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo,"
                " BookedConferenceRoomTypeNumber, DepartureDate, DepartureTime, TableBooking)"
                " VALUES (1, 500, 1, 31, :d, '17:30', 0)",
                P({{"d", QString::fromLatin1(c.HallDeparture)}}));
        auto command = Command(500, 1);
        EXPECT_EQ(command->Execute(), c.Done) << command->ErrorMessage().toStdString();
        EXPECT_EQ(Status(500, 1), c.Done ? rsOutOfHouse : rsInhouse);
        if (!c.Done) {
            EXPECT_EQ(command->ErrorCode(), cioecHallsNotDepartureToday);
            EXPECT_EQ(command->ErrorMessage(), QStringLiteral("There are no halls departing today"));
        }
    }
}

// The question is asked and answered through CollectAnswers before Execute opens its unit, and
// Execute then acts on that answer. Yes moves the arriving guest to a minute from now, and No ends
// the leaving guest's stay a minute before the arrival. The other cases say Yes but meet an
// obstacle, and then neither reservation may change.
TEST_F(CheckOutCommand, CheckOutCommandMovesABlockingArrivalOnlyWhenTheUserSaidYesBeforeTheUnit)
{
    // Guest 1 of 700 arrives in room 101 an hour ago (at least two minutes after midnight).
    const QTime now = QTime::currentTime();
    if (now < QTime(0, 10))
        GTEST_SKIP() << "too close to midnight for an arrival before now";
    // From 01:05 on, the arrival is an hour back at the same minute: 14:30 gives 13:30. Earlier
    // than that it is fixed at 00:02, so that the minute before it, 00:01, still falls on the same
    // day.
    const QTime arrival = now < QTime(1, 5) ? QTime(0, 2) : QTime(now.hour() - 1, now.minute());
    AddLine(5, 101, QStringLiteral("20240105"), arrival.toString(QStringLiteral("hh:mm")), QStringLiteral("20240107"),
            QStringLiteral("11:00"), 700, 1, 1);
    db.Exec("UPDATE Reservations SET ArrivalDate = '20240105', ArrivalTime = :t WHERE ReferenceNumber = 700",
            P({{"t", arrival.toString(QStringLiteral("hh:mm"))}}));
    // Answer is what the user says. The three flags after it each set up one obstacle: a lock held
    // by another user, a later booking of the room, and a room status that cannot be read.
    struct Case {
        const char* Name;
        int Answer;
        bool HeldElsewhere;
        bool Occupied;
        bool Unreadable;
        bool Result;
        TCheckInOutErrorCode Code;
    };
    const Case cases[] = {
        {"Yes moves the arrival to a minute from now", mrYes, false, false, false, true, cioecSucces},
        {"No ends the stay a minute before that arrival", mrNo, false, false, false, true, cioecSucces},
        {"Yes on a reservation locked elsewhere refuses", mrYes, true, false, false, false,
         cioecOtherReservationLocked},
        {"Yes where the room is taken later in that stay refuses", mrYes, false, true, false, false,
         cioecArrivaltimeNotAvailable},
        {"Yes where the room's bookings cannot be read refuses", mrYes, false, false, true, false,
         cioecDeparturetimeNotAvailable},
    };
    const TStoredProcRegistry::Entry roomStatus = *TStoredProcRegistry::Find(QStringLiteral("GetRoomStatus"));
    const QString question =
        QStringLiteral("Another reservation (Reference: 700, Arrival time today: %1) is set to arrive before now in "
                       "the room\r\rShould Orvanta automatically modify the arrival time on the arriving room ?")
            .arg(arrival.toString(QStringLiteral("HH:mm")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        db.Exec("UPDATE Reservations SET Status = 5 WHERE ReferenceNumber = 500");
        db.Exec("UPDATE ReservationRoomline SET ArrivalTime = :t, DepartureTime = '00:01', StatusRL = NULL"
                " WHERE LineNumber IN (1, 5)",
                P({{"t", QStringLiteral("14:00")}}));
        db.Exec("UPDATE ReservationRoomline SET ArrivalTime = :t WHERE LineNumber = 5",
                P({{"t", arrival.toString(QStringLiteral("hh:mm"))}}));
        // A second lock component with a user number of its own plays the other workplace. It must
        // really get the lock on guest 1 of 700, or the case would prove nothing.
        auto elsewhere = TBaseNativeComponent::Create<TLockNative>();
        elsewhere->UserIDNumber = 377;
        bool doClose = false;
        if (c.HeldElsewhere) {
            ASSERT_TRUE(elsewhere->LockReservation(700, 1, lbfChangeRes, doClose, afcNo));
        }
        db.Exec("DELETE FROM ReservationRoomline WHERE LineNumber = 6");
        // The arriving guest has the room from the 5th to the 7th, and this line takes it from the
        // 6th at 10:00. The two overlap, so the arrival cannot be moved. The line is deleted at
        // the start of each round and does not reach the next case.
        if (c.Occupied)
            AddLine(6, 101, QStringLiteral("20240106"), QStringLiteral("10:00"), QStringLiteral("20240108"),
                    QStringLiteral("11:00"), 800, 1, 1);
        Prompter.Questions.clear();
        auto command = Command(500, 1);
        // The questions are noted in the prompter's list, but the answer comes from the case and
        // not from the prompter. The callback refers to the current case, which is fine because
        // the command lives no longer than the round.
        command->OnQuestion = [&c, this](TBaseNativeComponent*, int, const QString& AMsg, TMsgDlgButtons) {
            Prompter.Questions << AMsg;
            return c.Answer;
        };
        command->CollectAnswers();
        EXPECT_EQ(Prompter.Questions, QStringList{question});
        // The failing procedure goes in only after the answers were collected. The question is
        // thus still asked from real data, and the error hits Execute, after the user has said
        // Yes.
        if (c.Unreadable)
            TStoredProcRegistry::Register(roomStatus.Name, roomStatus.Params, [](TDbState&, TProcParams&) -> int {
                throw EDbError(QStringLiteral("connection reset"), "08006", -1);
            });
        EXPECT_EQ(command->Execute(), c.Result);
        TStoredProcRegistry::Register(roomStatus.Name, roomStatus.Params, roomStatus.Body);
        EXPECT_EQ(command->ErrorCode(), c.Code);
        // The other user's lock has to go before the lock table is counted at the end of the
        // round, or it would be counted as one the command left behind.
        elsewhere->ReleaseAll();
        const QString leftAt = Text("SELECT DepartureTime FROM ReservationRoomline WHERE LineNumber = 1");
        const QString arrivesAt = Text("SELECT ArrivalTime FROM ReservationRoomline WHERE LineNumber = 5");
        // An error that is not a rule of the command is passed on inside the message, after
        // "Unhandled exception: ". Arrival, departure and status must all still have their old
        // values.
        if (c.Code == cioecDeparturetimeNotAvailable) {
            EXPECT_TRUE(command->ErrorMessage().startsWith(QStringLiteral("Unhandled exception: "))
                        && command->ErrorMessage().contains(QStringLiteral("connection reset")))
                << command->ErrorMessage().toStdString();
            EXPECT_EQ(arrivesAt, arrival.toString(QStringLiteral("hh:mm")));
            EXPECT_EQ(leftAt, QStringLiteral("00:01"));
            EXPECT_EQ(Status(500, 1), rsInhouse);
        } else if (c.Code == cioecArrivaltimeNotAvailable) {
            EXPECT_EQ(command->ErrorMessage(), QStringLiteral("The arrival time can not be changed because the period "
                                                              "is occupied by another reservation!"));
            EXPECT_EQ(arrivesAt, arrival.toString(QStringLiteral("hh:mm")));
            EXPECT_EQ(Status(500, 1), rsInhouse);
        } else if (c.Code == cioecOtherReservationLocked) {
            EXPECT_EQ(command->ErrorMessage(), QStringLiteral("The arrival time on reservation 700 can not be changed "
                                                              "because it is already locked."));
            EXPECT_EQ(arrivesAt, arrival.toString(QStringLiteral("hh:mm")));
            EXPECT_EQ(Status(500, 1), rsInhouse);
        } else if (c.Answer == mrYes) {
            EXPECT_TRUE(AboutNow(arrivesAt, 60)) << arrivesAt.toStdString();
            EXPECT_TRUE(AboutNow(leftAt)) << leftAt.toStdString();
        } else {
            // With No the arrival keeps its time and the departure is put before it: an arrival at
            // 13:30 gives a departure at 13:29, although the guest really leaves later.
            EXPECT_EQ(arrivesAt, arrival.toString(QStringLiteral("hh:mm")));
            EXPECT_EQ(leftAt, arrival.addSecs(-60).toString(QStringLiteral("hh:mm")));
        }
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM LockedReservations"), 0) << "every lock let go";
    }
}

TEST_F(CheckOutCommand, CheckOutCommandGivesAGuestLeavingADayEarlyTodayAndTheNewPrice)
{
    TServiceInstall<TRatePricing, IRatePricing> pricing(std::make_shared<TEightyANight>());
    // Both the guest and the room line are booked until the 6th, a day after the system date, so
    // the check-out has to shorten the stay.
    db.Exec("UPDATE Reservations SET DepartureDate = '20240106' WHERE ReferenceNumber = 500 AND GuestNumber = 1");
    db.Exec("UPDATE ReservationRoomline SET DepartureDate = '20240106' WHERE LineNumber = 1");
    auto command = Command(500, 1);
    ASSERT_TRUE(command->Execute()) << command->ErrorMessage().toStdString();
    EXPECT_EQ(Text("SELECT DepartureDate FROM Reservations WHERE ReferenceNumber = 500 AND GuestNumber = 1"),
              QStringLiteral("20240105"));
    // Two nights (the 3rd to the 5th) at 80.
    EXPECT_DOUBLE_EQ(Number("SELECT TotalPrice FROM Reservations WHERE ReferenceNumber = 500 AND GuestNumber = 1"),
                     160);
    // The stored price was 100, so 80 shows that the nightly price was calculated again along with
    // the total.
    EXPECT_DOUBLE_EQ(Number("SELECT Price FROM Reservations WHERE ReferenceNumber = 500 AND GuestNumber = 1"), 80);
}

// Guest 2 is already out of house, so guest 1 is the last of the group to leave. The command
// should then offer to go on with the main reservation, and ask this when its own transaction is
// over. The answer does not change the check-out itself; it decides which action the command hands
// back to its caller.
TEST_F(CheckOutCommand, CheckOutCommandOfTheLastGuestAsksForTheMainReservationAfterTheCommit)
{
    db.Exec("UPDATE Reservations SET Status = 6 WHERE ReferenceNumber = 500 AND GuestNumber = 2");
    for (const int answer : {mrYes, mrNo}) {
        SCOPED_TRACE(answer == mrYes ? "Yes" : "No");
        db.Exec("UPDATE Reservations SET Status = 5 WHERE ReferenceNumber = 500 AND GuestNumber = 1");
        QStringList asked;
        QList<bool> inUnit;
        auto command = Command(500, 1);
        command->OnQuestion = [&](TBaseNativeComponent* ASender, int, const QString& AMsg, TMsgDlgButtons) {
            asked << AMsg;
            // Notes whether a transaction was open at the moment of the question. A command
            // without a connection counts as having none.
            inUnit << (ASender->Connection && ASender->Connection->InTransaction());
            return answer;
        };
        ASSERT_TRUE(command->Execute());
        EXPECT_EQ(asked, QStringList{QStringLiteral("All reservations in the group has been checked out.\r\rDo you "
                                                    "wish to check out the main reservation now?")});
        EXPECT_EQ(inUnit, QList<bool>{false});
        EXPECT_EQ(command->Action(), answer == mrYes ? coaOpenMainRes : coaNoAction);
    }
}

// Both commands use the same recorders. After the refused one they must be empty, so what is found
// at the end comes from the second command alone.
TEST_F(CheckOutCommand, CheckOutCommandThatFailsQueuesNothingForTheChannelOrTheExport)
{
    auto channel = std::make_shared<TRecordingChannel>();
    TServiceInstall<TReservationChannel, IReservationChannel> installChannel(channel);
    auto exportService = std::make_shared<TRecordingExport>();
    TServiceInstall<TRelationManagerExport, IRelationManagerExport> installExport(exportService);
    db.Exec("UPDATE Reservations SET Status = 1 WHERE ReferenceNumber = 500 AND GuestNumber = 1");
    auto failing = Command(500, 1);
    EXPECT_FALSE(failing->Execute());
    EXPECT_TRUE(channel->Sent.isEmpty());
    EXPECT_TRUE(exportService->Started.isEmpty());

    db.Exec("UPDATE Reservations SET Status = 5 WHERE ReferenceNumber = 500 AND GuestNumber = 1");
    auto succeeding = Command(500, 1);
    ASSERT_TRUE(succeeding->Execute());
    // A successful check-out sends two messages in this order: one for the reservation's
    // check-out, then one for the guest's folio.
    EXPECT_EQ(channel->Sent, (QStringList{QStringLiteral("modify %1").arg(int(OtaResActionCheckOut)),
                                          QStringLiteral("person 500/1 %1").arg(int(OtaResActionCheckOutFolio))}));
    EXPECT_EQ(exportService->Started.size(), 1) << "its own unit committed: the export starts";
}

// Through the point the program's registration fills, the check-out of a guest
// the channel has tells the hotel's account that takes check-outs of the
// check-out and of the folio's, as outbox rows of the command's own unit.
TEST_F(CheckOutCommand, CheckOutCommandTellsTheHotelsChannelAccountThroughTheProgramsPoint)
{
    {
        TXStateGuard work(QStringLiteral("CheckOutCommand.Channel"));
        TDatabaseSchema::CreateTables(work.State(), {"CustomerOTA", "OTARequestor", "CustomerOTAAction", "OTAPostMain",
                                                     "OTAPostDelta", "OTAPostHotelResNotif", "OTAPostSendState"});
        work.Commit();
    }
    int hotel = 0;
    // The account is stored under the hotel's customer number, not its hotel number 1, so that
    // number has to be looked up first.
    ASSERT_TRUE(TCustomerFX::GetCustomerNumberFromHotelNumber(1, hotel));
    db.Exec("INSERT INTO OTARequestor (RequestorID, ID, CompanyName) VALUES (2, 'EVO', 'Evolution')");
    db.Exec("INSERT INTO Customer (CustomerNumber, HotelNumber, LastName, CustomerTypeNumber)"
            " VALUES (900, 0, 'Channel Manager', 3)");
    {
        TXStateGuard work(QStringLiteral("CheckOutCommand.Account"));
        TCustomerOTAKeys account;
        account.HotelCustomerNumber = hotel;
        account.CustomerID = 900;
        account.RequestorID = 2;
        account.HotelCode = QStringLiteral("DK-FD");
        TCustomerOTAFX::Save(work.State(), account);
        // The account has to be signed up for each action by itself. With both entered, one
        // check-out is expected to give two outbox rows.
        for (TOTAChannelResAction action : {TOTAChannelResAction::CheckOut, TOTAChannelResAction::CheckOutFolio})
            TCustomerOTAActionFX::Add(work.State(), hotel, 2, 900, OtaATReservation, int(action));
        work.Commit();
    }
    db.Exec("UPDATE CustomerOTA SET HotelResNotifSend = 1");
    // The switch was set with plain SQL, past the class that saves the accounts, so the keys it
    // shares have to be dropped before they are read again.
    TCustomerOTAFX::InvalidateSharedKeys();
    // The channel has guest 1 of 500; guest 2 was never sent.
    db.Exec("UPDATE Reservations SET SendToOTA = 1 WHERE ReferenceNumber = 500 AND GuestNumber = 1");
    RegisterChannel();
    // Reads the outbox in the order the rows were written, one text each of hotel code, action,
    // reservation and guest, such as "DK-FD:" followed by the action number and ":500/1". The join
    // leaves out posts that have no reservation message.
    const auto posted = [&] {
        QStringList rows;
        QSqlQuery q = db.Exec("SELECT OTAPostMain.HotelCode, OTAPostHotelResNotif.Action,"
                              " OTAPostHotelResNotif.ReferenceNumber, OTAPostHotelResNotif.GuestNumber"
                              " FROM OTAPostMain JOIN OTAPostHotelResNotif"
                              " ON OTAPostHotelResNotif.FK_OTAPostMainId = OTAPostMain.Id ORDER BY OTAPostMain.Id");
        while (q.next())
            rows << QStringLiteral("%1:%2:%3/%4")
                        .arg(q.value(0).toString().trimmed())
                        .arg(q.value(1).toInt())
                        .arg(q.value(2).toInt())
                        .arg(q.value(3).toInt());
        return rows;
    };
    const auto frontDesk = TFrontDeskCheckout::Get();
    // This first round is never committed. Its outbox rows belong to the same unit as the
    // check-out and must vanish with it, which also leaves the guest in house for the second
    // round.
    frontDesk->PrepareCheckOut(500, 1);
    {
        TXStateGuard unit(QStringLiteral("CheckOutCommand.RolledBack"));
        ASSERT_TRUE(frontDesk->CheckOutGui(unit.State(), 500, 1, true, true));
    }
    EXPECT_TRUE(posted().isEmpty()) << "a rolled-back check-out tells nobody";
    EXPECT_EQ(Status(500, 1), rsInhouse);
    // The second check-out is prepared anew, since the first one was rolled back.
    frontDesk->PrepareCheckOut(500, 1);
    {
        TXStateGuard unit(QStringLiteral("CheckOutCommand.Folio"));
        ASSERT_TRUE(frontDesk->CheckOutGui(unit.State(), 500, 1, true, true));
        unit.Commit();
    }
    EXPECT_EQ(Status(500, 1), rsOutOfHouse);
    EXPECT_EQ(posted(), (QStringList{QStringLiteral("DK-FD:%1:500/1").arg(int(TOTAChannelResAction::CheckOut)),
                                     QStringLiteral("DK-FD:%1:500/1").arg(int(TOTAChannelResAction::CheckOutFolio))}));
    TOTAOutboxSender::Shutdown();
}

// The zero-balance close's check-out runs in the caller's unit and nobody calls
// AfterCommit: the export still starts once that unit commits, and never after a
// roll-back or for a check-out that was refused. The rolled-back case comes first,
// so a queue that outlived its unit would show in the next one.
TEST_F(CheckOutCommand, CheckOutCommandAfterCommitOfTheCallersUnitExportsOnceAndNothingAfterARollBack)
{
    auto exportService = std::make_shared<TRecordingExport>();
    TServiceInstall<TRelationManagerExport, IRelationManagerExport> installExport(exportService);
    const auto frontDesk = TFrontDeskCheckout::Get();
    // CheckedOut is what the call returns inside the unit, and After is what is stored once the
    // unit has ended. They differ when the unit rolls back: the call succeeds, yet the guest is
    // still in house afterwards and nothing is exported.
    const struct {
        const char* Why;
        TReservationStatus Before;
        bool CheckedOut;
        bool Commit;
        int Exported;
        TReservationStatus After;
    } cases[] = {
        {"the unit rolls back", rsInhouse, true, false, 0, rsInhouse},
        {"a refused check-out in a unit that commits", rsProvisional, false, true, 0, rsProvisional},
        {"the unit commits", rsInhouse, true, true, 1, rsOutOfHouse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec(QStringLiteral("UPDATE Reservations SET Status = %1 WHERE ReferenceNumber = 500 AND GuestNumber = 1")
                    .arg(int(c.Before)));
        // The recorder is shared by all rounds, so it is emptied to count the exports of this one
        // alone.
        exportService->Started.clear();
        {
            TXStateGuard unit(QStringLiteral("CheckOutCommand.AfterCommit"));
            EXPECT_EQ(frontDesk->CheckOut(unit.State(), 500, 1), c.CheckedOut);
            EXPECT_TRUE(unit.State()->InTransaction()) << "the caller's unit stays open";
            EXPECT_TRUE(exportService->Started.isEmpty()) << "nothing outside before the unit ends";
            if (c.Commit)
                unit.Commit();
        }
        EXPECT_EQ(Status(500, 1), c.After);
        // Stops the test if the count is wrong, because the request is read from the list just
        // below.
        ASSERT_EQ(exportService->Started.size(), c.Exported);
        if (c.Exported) {
            const TRelationManagerRequest& request = exportService->Started[0];
            EXPECT_EQ(request.ReferenceNumber, 500);
            EXPECT_EQ(request.GuestNumber, 1);
            EXPECT_EQ(request.HotelCustomerNumber, Scalar("SELECT COALESCE(FkCustomerHotel, 0) FROM ReservationMain"
                                                          " WHERE ReferenceNumber = 500"));
            EXPECT_TRUE(request.RelationManagerEnable);
            EXPECT_FALSE(request.KVBRelationManagerEnable);
        }
        EXPECT_TRUE(Interfaces.Calls.isEmpty()) << "the room interface is the folio window's and the command's own";
    }
}

TEST_F(CheckOutCommand, CheckOutCommandOfTheFolioShowsItsRefusalOnlyWhenTheCallersUnitHasEnded)
{
    db.Exec("UPDATE Reservations SET Status = 1 WHERE ReferenceNumber = 500 AND GuestNumber = 1");
    const auto frontDesk = TFrontDeskCheckout::Get();
    // The command keeps its refusal to itself while the unit is open, since a box waiting for the
    // user would hold the locked rows for as long as it stands there. Once the block is left, the
    // unit has ended and the box appears. The folio's box has a text of its own for this refusal,
    // where the command by itself has none.
    frontDesk->PrepareCheckOut(500, 1);
    {
        TXStateGuard unit(QStringLiteral("CheckOutCommand.FolioRefused"));
        EXPECT_FALSE(frontDesk->CheckOutGui(unit.State(), 500, 1, true, true));
        EXPECT_TRUE(Prompter.Boxes.isEmpty()) << "no box while the unit holds its rows";
    }
    EXPECT_EQ(Prompter.Boxes, QStringList{QStringLiteral("Reservation is not inhouse")});
    EXPECT_EQ(Status(500, 1), rsProvisional);
}

TEST_F(CheckOutCommand, CheckOutCommandForTheBestWesternChannelTellsOnlyAnEarlyLeaver)
{
    StoreGlobal(hsIsBestWestern, 1);
    THotelSetupTX::CacheClear(true);
    // Guest 1 of 600 in the plain room 301 comes and goes today.
    db.Exec("UPDATE Reservations SET ArrivalDate = '20240105', DepartureDate = '20240105' WHERE ReferenceNumber = 600");
    db.Exec("UPDATE ReservationRoomline SET ArrivalDate = '20240105', DepartureDate = '20240105' WHERE LineNumber = 2");
    struct TCase {
        const char* Name;
        int Reference;
        bool Early;
        QStringList Sent;
    };
    // With this setting a stay that ends as booked sends nothing, whereas other hotels get a
    // check-out and a folio message. An early leaver gives one message for the reservation. Guest
    // 1 of 600 arrives and leaves on the 5th, and the channel is told of a cancellation although
    // the guest is stored as out of house.
    const TCase cases[] = {
        {"a stay that ends as booked", 500, false, {}},
        {"an early leaver", 500, true, {QStringLiteral("modify %1").arg(int(OtaResActionCheckOut))}},
        {"a stay of one day is cancelled at the channel",
         600,
         false,
         {QStringLiteral("cancel hotel 1 600/1 code -1 status %1").arg(int(rsCancelled))}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        db.Exec("UPDATE Reservations SET Status = 5 WHERE ReferenceNumber IN (500, 600)");
        auto channel = std::make_shared<TRecordingChannel>();
        TServiceInstall<TReservationChannel, IReservationChannel> installChannel(channel);
        auto command = Command(c.Reference, 1);
        command->EarlyCheckout = c.Early;
        // Stands in for the early leaver's dialog and accepts it without touching the stay. That
        // is why this guest is still in house after a successful Execute.
        command->OnEarlyCheckout = [](TBaseNativeComponent*, TDbState*, int, int) { return true; };
        ASSERT_TRUE(command->Execute()) << command->ErrorMessage().toStdString();
        EXPECT_EQ(channel->Sent, c.Sent);
        // The early leaver's dialog is the caller's: it ends the stay.
        EXPECT_EQ(Status(c.Reference, 1), c.Early ? rsInhouse : rsOutOfHouse);
    }
}

// The person set a check-out keeps in memory holds, after the stay's dates were
// moved in the database, the guest's room line and the head as stored: nothing
// pending, nothing old written back by a later post.
TEST_F(CheckOutCommand, CheckOutCommandLeavesThePersonSetInMemoryAsTheDatesWereStored)
{
    TServiceInstall<TRatePricing, IRatePricing> pricing(std::make_shared<TEightyANight>());
    // Chooses what happens when the dates are updated: the real procedure, the real procedure
    // after the room line was changed behind the set's back, or a procedure that does nothing and
    // leaves its outputs empty.
    enum TBody { bReal, bServerChangesTheLine, bNoOutputs };
    struct Case {
        const char* Name;
        bool UpdateMainRes;
        TBody Body;
        const char* LineDeparture;
        int LineAdults;
        double LinePrice;
        const char* HeadDeparture;
    };
    // The stay is moved from the 6th at 00:01 to the 5th at 10:30. The line follows when the real
    // procedure runs, and the head follows only if it is asked to. A line price of 90 means the
    // line kept its own price, as the pricing service would give 80. With empty outputs, line and
    // head keep the old departure in memory.
    const Case cases[] = {
        {"a guest leaving a day early, with the head", true, bReal, "20240105 10:30", 2, 90, "20240105 10:30"},
        {"the database's rules change the line's guests and price", true, bServerChangesTheLine, "20240105 10:30", 3,
         95, "20240105 10:30"},
        {"the head left alone", false, bReal, "20240105 10:30", 2, 90, "20240106 00:01"},
        {"empty outputs copy nothing", true, bNoOutputs, "20240106 00:01", 2, 90, "20240106 00:01"},
    };
    const TStoredProcRegistry::Entry real = *TStoredProcRegistry::Find(QStringLiteral("UpdateArrivalAndDeparture"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        db.Exec("UPDATE ReservationRoomline SET DepartureDate = '20240106', DepartureTime = '00:01', Adults = 2,"
                " Children1 = 1, Children2 = 0, Price = 90, TotalPrice = 270, ProductNumber = 7 WHERE LineNumber = 2");
        db.Exec("UPDATE Reservations SET DepartureDate = '20240106', DepartureTime = '00:01', Adults = 4,"
                " Price = 0, TotalPrice = 0 WHERE ReferenceNumber = 600");
        // The line is changed in the same transaction and before the real procedure runs, so that
        // what the procedure hands back already contains the 3 adults and the price of 95.
        TStoredProcRegistry::Register(real.Name, real.Params, [&c, &real](TDbState& AState, TProcParams& AParams) {
            if (c.Body == bNoOutputs)
                return 0;
            if (c.Body == bServerChangesTheLine) {
                TBaseQuery rules(&AState);
                rules.SetCommand(QStringLiteral("UPDATE ReservationRoomline SET Adults = 3, Children2 = 1,"
                                                " Price = 95, TotalPrice = 190 WHERE LineNumber = 2"));
                rules.ExecSQL();
            }
            return real.Body(AState, AParams);
        });
        // The unit is declared before the person set, so the set, which works on the unit's state,
        // is destroyed first.
        TXStateGuard unit(QStringLiteral("CheckOutCommand.Dates"));
        TReservationPerson persons(unit.State());
        TRoomBookingLine& line = persons.RoomLine();
        persons.LookUp(600);
        // The person set and its room line each have their own current row, so both have to be
        // moved to guest 1 before the dates are changed.
        ASSERT_TRUE(persons.GotoGuest(1));
        ASSERT_TRUE(line.GotoGuest(1));
        persons.Edit();
        persons.SetDepartureDate(QDate(2024, 1, 5));
        persons.SetDepartureTime(QTime(10, 30));
        persons.Post();
        // Stores the new dates through the procedure and then brings the rows in memory into line
        // with its outputs. The checks after it look for leftovers: a row still marked as changed
        // would be written by the next ApplyUpdates.
        persons.UpdateArrivalAndDepartureDate(c.UpdateMainRes, unit.State());
        TStoredProcRegistry::Register(real.Name, real.Params, real.Body);

        EXPECT_EQ(persons.GuestNumber(), 1) << "the guest is current again";
        EXPECT_FALSE(persons.UpdatesPending());
        EXPECT_FALSE(line.UpdatesPending());
        ASSERT_TRUE(line.GotoGuest(1));
        const auto stay = [](const QDate& ADate, const QTime& ATime) {
            return ADate.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char(' ')
                   + ATime.toString(QStringLiteral("hh:mm"));
        };
        EXPECT_EQ(stay(line.DepartureDate(), line.DepartureTime()), QString::fromLatin1(c.LineDeparture));
        EXPECT_EQ(stay(line.ArrivalDate(), line.ArrivalTime()), QStringLiteral("20240103 14:00"));
        EXPECT_EQ(line.Adults(), c.LineAdults);
        EXPECT_EQ(line.Price(), TCurrency::FromDouble(c.LinePrice));
        // From here on the person set stands on the head, so the values read and the voucher set
        // further down are the head's.
        ASSERT_TRUE(persons.GotoGuest(0));
        EXPECT_EQ(stay(persons.DepartureDate(), persons.DepartureTime()), QString::fromLatin1(c.HeadDeparture));
        EXPECT_EQ(persons.Adults(), 4);
        // Ten values in the same order as the columns selected further down, so the two texts can
        // be compared as they are. A column added to one has to be added to the other.
        const auto lineInMemory = [&line] {
            return QStringList{line.ArrivalDate().toString(QStringLiteral("yyyyMMdd")),
                               line.ArrivalTime().toString(QStringLiteral("hh:mm")),
                               line.DepartureDate().toString(QStringLiteral("yyyyMMdd")),
                               line.DepartureTime().toString(QStringLiteral("hh:mm")),
                               QString::number(line.Adults()),
                               QString::number(line.Children1()),
                               QString::number(line.Children2()),
                               QString::number(line.Price().ToDouble()),
                               QString::number(line.TotalPrice().ToDouble()),
                               QString::number(line.ProductNumber())}
                .join(QLatin1Char(' '));
        };
        const auto headInMemory = [&persons] {
            return QStringList{persons.ArrivalDate().toString(QStringLiteral("yyyyMMdd")),
                               persons.ArrivalTime().toString(QStringLiteral("hh:mm")),
                               persons.DepartureDate().toString(QStringLiteral("yyyyMMdd")),
                               persons.DepartureTime().toString(QStringLiteral("hh:mm")),
                               QString::number(persons.Adults()),
                               QString::number(persons.Children1()),
                               QString::number(persons.Children2()),
                               QString::number(persons.Price().ToDouble()),
                               QString::number(persons.TotalPrice().ToDouble())}
                .join(QLatin1Char(' '));
        };
        // Both rows are noted before the later edits, since these are the values the tables must
        // hold at the end.
        const QString headBefore = headInMemory();
        const QString lineBefore = lineInMemory();
        // Later changes of the head and of the line must not write old dates back.
        persons.Edit();
        persons.SetVoucher(QStringLiteral("V-1"));
        persons.Post();
        persons.ApplyUpdates();
        // Voucher and pin code are not among the compared columns. If posting them also wrote back
        // an old date, guest count or price, the comparison at the end would fail.
        line.Edit();
        line.SetKeyPinCode(QStringLiteral("1234"));
        line.Post();
        line.ApplyUpdates();
        unit.Commit();

        // The four date and time columns are taken as text and the rest as numbers, which matches
        // the texts built in memory: 90 reads "90" on both sides however the column stores it. The
        // head is read with 9 columns, leaving out the product number, and the line with all 10.
        const auto stored = [this](const char* ATable, const char* AWhere, int AColumns) {
            QSqlQuery q = db.Exec(
                QStringLiteral("SELECT ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, Adults,"
                               " Children1, Children2, Price, TotalPrice, ProductNumber FROM %1"
                               " WHERE %2")
                    .arg(QLatin1String(ATable), QLatin1String(AWhere)));
            QStringList row;
            if (q.next())
                for (int i = 0; i < AColumns; ++i)
                    row << (i < 4 ? q.value(i).toString().trimmed() : QString::number(q.value(i).toDouble()));
            return row.join(QLatin1Char(' '));
        };
        EXPECT_EQ(lineBefore, stored("ReservationRoomline", "LineNumber = 2", 10));
        EXPECT_EQ(headBefore, stored("Reservations", "ReferenceNumber = 600 AND GuestNumber = 0", 9));
    }
}

} // namespace vendrix
