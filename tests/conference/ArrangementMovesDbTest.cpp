// Arrangement lines that follow their booking, the halls and departments of a
// reservation's lines and the working set of a regeneration, on both engines.

#include "ArrangementFixture.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/arrangements/ArrangementReservationXTabFX.h"
#include "conference/arrangements/ArrangementUtilsMX.h"
#include "data/DbError.h"
#include "data/sets/BasicClient.h"
#include "schema/defs/ErrorLogDef.h"
#include "settings/HotelSetupTX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Checks how arrangement lines react when their booking changes: which day they move to, which
// hall and department they keep, and what a regeneration takes over from the old rows. A test
// writes its starting rows with plain SQL, calls the static methods of TArrangementUtilsMX, mostly
// inside InUnit, which hands over the database state, and then reads single columns back. The stay
// must be in the reservation and its room line before Move runs. A moved line carries the mark
// IsArrLineMoved, so moving it again needs Reset first.
class TArrangementLinesTest : public TArrangementTest {
protected:
    // Gives an invalid QVariant when the line does not exist. Converted, that reads as 0, false or
    // an empty text, just like a NULL column, so a test that must tell a deleted line from an
    // empty column has to count rows instead.
    QVariant Column(int ALine, const char* AColumn)
    {
        // A column name cannot be a bound parameter, so it is put into the statement text and must
        // be a literal of the test. The line number is bound.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT %1 FROM ArrangementLines WHERE ArrangementLineNumber = :l")
                                  .arg(QLatin1String(AColumn)),
                              P({{"l", ALine}}));
        return q.next() ? q.value(0) : QVariant();
    }
    QString DateOf(int ALine) { return Column(ALine, "Date").toString(); }

    // The reservation's rows and room line now hold the stay (the caller writes
    // them before it moves the lines).
    void Stay(const QString& AArrival, const QString& ADeparture)
    {
        db.Exec("UPDATE Reservations SET ArrivalDate = :a, DepartureDate = :d WHERE ReferenceNumber = 100",
                P({{"a", AArrival}, {"d", ADeparture}}));
        db.Exec("UPDATE ReservationRoomline SET ArrivalDate = :a, DepartureDate = :d WHERE LINENUMBER = 7000",
                P({{"a", AArrival}, {"d", ADeparture}}));
    }

    // Midnight of a day of January 2024. Days outside 1 to 31 give an invalid date, so every stay
    // in these tests has to fit into that month.
    static QDateTime Day(int ADay) { return QDate(2024, 1, ADay).startOfDay(); }

    // The four days are days of January. The old stay reaches the method through these parameters
    // only, because the rows already hold the new one when this is called.
    void Move(int AGuest, int AOldStart, int AOldEnd, int ANewStart, int ANewEnd, bool* AContinue = nullptr)
    {
        InUnit([&](TDbState* AState) {
            TGenerateArrangementParams params;
            params.State = AState;
            params.Referencenumber = kReference;
            params.GuestNumber = AGuest;
            params.Linenumber = kRoomLine;
            params.Old_StartDate = Day(AOldStart);
            params.Old_EndDate = Day(AOldEnd);
            params.New_StartDate = Day(ANewStart);
            params.New_Enddate = Day(ANewEnd);
            // Starts as false, so a true that comes back in AContinue was set by
            // MoveArrangementLines and not by this helper.
            bool doContinue = false;
            TArrangementUtilsMX::MoveArrangementLines(params, doContinue);
            if (AContinue)
                *AContinue = doContinue;
        });
    }

    // Takes the moved marks off the lines of one person. Without it a later Move passes over lines
    // that an earlier one has marked.
    void Reset(int AGuest)
    {
        InUnit([&](TDbState* AState) { TArrangementUtilsMX::ResetArrLinesMoved(AState, kReference, AGuest); });
    }
};

using ArrangementMoves = TArrangementLinesTest;

// Both ends must shift by the same number of days. From 10-13 to 12-15 is +2 at each end, so a
// line of the 11th goes to the 13th; from 10-13 to 12-13 is +2 and 0, so it stays on the 11th.
// From 10-16 to 12-14 a line of the 15th lies past the new departure and lands on the 14th.
TEST_F(ArrangementMoves, APacketLineFollowsAStayThatMovedWholeAndOnlyThen)
{
    struct Case {
        const char* Name;
        int OldEnd;
        int NewStart;
        int NewEnd;
        // Must have two digits, since it is joined to 202401 without padding: 9 would give
        // 2024019, which is no date.
        int LineDay;
        bool SecondPeriod;
        QString Date;
    };
    const Case cases[] = {
        {"two days later", 13, 12, 15, 11, false, QStringLiteral("20240113")},
        {"two days earlier", 13, 8, 11, 11, false, QStringLiteral("20240109")},
        {"shortened at the start", 13, 12, 13, 11, false, QStringLiteral("20240111")},
        {"two days off each end, clamped into the stay", 16, 12, 14, 15, false, QStringLiteral("20240114")},
        {"its booking lines of two periods", 13, 12, 15, 11, true, QStringLiteral("20240111")},
    };
    for (const Case& c : cases) {
        // A packet line of the head's room line.
        const int line = AddLine({QStringLiteral("202401%1").arg(c.LineDay), "07:30", 50, 10.0, 2, 5});
        Person(line, 0);
        RoomLink(line, kRoomLine, 5);
        if (c.SecondPeriod) {
            db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms)"
                    " VALUES (7001, '20240110', '20240112', 1)");
            RoomLink(line, 7001, 5);
        }
        // Padded to two digits because one case starts on the 8th: 8 becomes 08 and the date
        // 20240108.
        Stay(QStringLiteral("202401%1").arg(c.NewStart, 2, 10, QLatin1Char('0')),
             QStringLiteral("202401%1").arg(c.NewEnd, 2, 10, QLatin1Char('0')));
        bool doContinue = false;
        Move(0, 10, c.OldEnd, c.NewStart, c.NewEnd, &doContinue);
        EXPECT_TRUE(doContinue) << c.Name;
        EXPECT_EQ(DateOf(line), c.Date) << c.Name;
        // Reset for the next case: the line and its links go, the stay comes back.
        Reset(0);
        InUnit([&](TDbState* AState) { TArrangementLineFX::DeleteArrangementLine(AState, line); });
        // Runs after each case, also where no second room line was added; it then deletes nothing.
        db.Exec("DELETE FROM ReservationRoomline WHERE LINENUMBER = 7001");
        Stay(QStringLiteral("20240110"), QStringLiteral("20240113"));
    }
}

// Records of deleted lines are kept by day, packet item and time. They have to shift along with
// the lines, from the 12th to the 14th here, or a regeneration would look for them under a day on
// which they no longer lie.
TEST_F(ArrangementMoves, TheDeletedRecordsOfTheBookingLineMoveByTheSameDays)
{
    db.Exec("INSERT INTO ArrangementLinesDeleted (LineNumber, ReferenceNumber, GuestNumber, Date, PacketItemNumber,"
            " PacketItemTime, LastUpdDateStamp) VALUES (7000, 100, 0, '20240112', 5, '07:30', '2024-01-05 10:00:00')");
    db.Exec("INSERT INTO ArrangementLinesDepDeleted (LineNumber, ReferenceNumber, GuestNumber, Date, PacketItemNumber,"
            " PacketItemTime, FK_DepartmentNumber) VALUES (7000, 100, 0, '20240112', 5, '07:30', 1)");
    Stay(QStringLiteral("20240112"), QStringLiteral("20240115"));
    Move(0, 10, 13, 12, 15);
    // The count runs over the whole table, which holds the one record written above, so 1 means
    // that this record was moved and not copied to another day as well.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ArrangementLinesDeleted WHERE Date = '20240114'")), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ArrangementLinesDepDeleted WHERE Date = '20240114'")), 1);
}

// Each person of a booking is moved by a call of its own, so a shared line comes up three times.
// Without the mark it would go from the 11th to the 13th, the 15th and the 17th.
TEST_F(ArrangementMoves, ALineThreePersonsShareMovesOnceUntilTheirMarksAreReset)
{
    const int line = AddLine({"20240111", "07:30", 50, 10.0, 3, 5});
    for (int guest : {0, 1, 2})
        Person(line, guest);
    RoomLink(line, kRoomLine, 5);
    // The stay in the rows reaches to the 17th, which leaves room for both moves of this test: the
    // first ends on the 13th, the second on the 15th.
    Stay(QStringLiteral("20240112"), QStringLiteral("20240117"));
    for (int guest : {0, 1, 2})
        Move(guest, 10, 13, 12, 15);
    EXPECT_EQ(DateOf(line), QStringLiteral("20240113"));
    for (int guest : {0, 1, 2})
        Reset(guest);
    EXPECT_FALSE(Column(line, "IsArrLineMoved").toBool());
    // One person's move is enough to shift the shared line again: 12-15 to 14-17 is +2, so the
    // 13th becomes the 15th.
    Move(1, 12, 15, 14, 17);
    EXPECT_EQ(DateOf(line), QStringLiteral("20240115"));
}

// MoveExtras gets no dates, just the state and the reference number, and so has to take the stay
// from the booking's rows. With a departure on the 13th the extra of the 16th is pulled back to
// the 13th, while the one of the 12th keeps its day.
TEST_F(ArrangementMoves, TheHeadsExtrasAreShiftedAndClampedIntoTheStay)
{
    // Three days after the head's last departure, and one inside the stay.
    const int late = AddLine({"20240116", "12:00", 52, 8.0, 1, 0});
    Person(late, 0);
    const int inside = AddLine({"20240112", "12:00", 52, 8.0, 1, 0});
    Person(inside, 0);
    InUnit([&](TDbState* AState) {
        TGenerateArrangementParams params;
        params.State = AState;
        params.Referencenumber = kReference;
        TArrangementUtilsMX::MoveExtras(params);
    });
    EXPECT_EQ(DateOf(late), QStringLiteral("20240113"));
    EXPECT_EQ(DateOf(inside), QStringLiteral("20240112"));
}

TEST_F(ArrangementMoves, ResettingTheMarksWaitsOnLockConflictsAndNeverRaises)
{
    db.CreateTable(OrvantaDef().ErrorLog()); // where the failures are reported
    // Taken before the first Install below, so that the replacements can hand over to the real
    // statement. Fetched inside them, it would be the replacement itself and call itself without
    // end.
    const auto realStatement = TArrangementUtilsMX::ResetStatement.Get();
    QList<int> waits;
    // Records the length of each wait instead of sleeping, which keeps the test fast and lets it
    // compare the waits one by one.
    TArrangementUtilsMX::LockWait.Install([&](int AMilliseconds) { waits << AMilliseconds; });
    struct Case {
        const char* Name;
        QList<EDbError> Failures;
        QList<int> Waits;
        int Attempts;
        bool Reset;
    };
    // The third error has the wording of a lock timeout but other codes than the first two. It
    // proves that a lock conflict is recognised by its codes and not by its text.
    const EDbError lock(QStringLiteral("canceling statement due to lock timeout"), QStringLiteral("55P03"), 1222);
    const EDbError busy(QStringLiteral("database is locked"), QStringLiteral("5"), 1222);
    const EDbError other(QStringLiteral("Lock request time out period exceeded"), QStringLiteral("42P01"), 0);
    // A lock conflict is followed by a wait of 500 ms and another attempt, up to five attempts.
    // The fifth failure is not followed by a wait, hence four waits for five conflicts. Any other
    // error is tried again at once, which gives two attempts and no wait in the second case.
    const Case cases[] = {
        {"two lock conflicts, then it goes through", {lock, busy}, {500, 500}, 3, true},
        {"an error that is no lock conflict, even by its text", {other}, {}, 2, true},
        {"five lock conflicts", {lock, lock, lock, lock, lock}, {500, 500, 500, 500}, 5, false},
    };
    for (const Case& c : cases) {
        waits.clear();
        // Marks all lines anew before each case, so that a cleared mark on Packet can only come
        // from this case's reset.
        db.Exec("UPDATE ArrangementLines SET IsArrLineMoved = 1");
        int attempts = 0;
        TArrangementUtilsMX::ResetStatement.Install([&](TDbState* AState, int AReference, int AGuest) {
            // The counter goes up before the throw, so attempts - 1 is the index of the current
            // call: the first call compares 0 and throws Failures.at(0). Once the list is used up,
            // the real statement runs.
            if (attempts++ < c.Failures.size())
                throw c.Failures.at(attempts - 1);
            realStatement(AState, AReference, AGuest);
        });
        EXPECT_NO_THROW(Reset(0)) << c.Name;
        EXPECT_EQ(waits, c.Waits) << c.Name;
        EXPECT_EQ(attempts, c.Attempts) << c.Name;
        // After five conflicts the method gives up without an exception and the marks stay, so a
        // caller cannot learn from an exception that the reset did not happen.
        EXPECT_EQ(Column(Packet, "IsArrLineMoved").toBool(), !c.Reset) << c.Name;
    }
}

using ArrangementRefs = TArrangementLinesTest;

TEST_F(ArrangementRefs, ThePlenumHallGoesOnThePersonsLinesWithoutAHallOfTheirOwn)
{
    THotelSetupTX::SetSettingBool(hsHallAddPlenumHallToArr, true, 0);
    // Person 1's lines: the room-bound extra without a hall, the shared extra in
    // hall 7 chosen by hand, one in an older plenum hall 30; person 2 has one
    // without a hall.
    db.Exec("UPDATE ArrangementLines SET HallNumber = 7 WHERE ArrangementLineNumber = :l", P({{"l", FreeExtra}}));
    const int older = AddLine({"20240112", "10:00", 52, 8.0, 1, 0});
    Person(older, 1);
    db.Exec("UPDATE ArrangementLines SET HallNumber = 30, IsHallnumberPlenum = 1 WHERE ArrangementLineNumber = :l",
            P({{"l", older}}));
    const int other = AddLine({"20240112", "10:00", 52, 8.0, 1, 0});
    Person(other, 2);
    // Adds a hall line for the 11th with the plenum mark. It belongs to the head, guest 0, yet the
    // hall is meant for the lines of person 1 too.
    const auto plenumLine = [&](int ALine, int AHall) {
        db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo,"
                " ConferenceRoomNumber, Plenum, ArrivalDate, DepartureDate) VALUES (:l, 100, 0, :h, 1, '20240111',"
                " '20240111')",
                P({{"l", ALine}, {"h", AHall}}));
    };
    const auto update = [&] {
        InUnit([&](TDbState* AState) { TArrangementUtilsMX::UpdateArrLinesWithPlenumHall(AState, kReference, 1); });
    };
    // Gives hall and plenum mark in a fixed order: RoomExtra, FreeExtra, older, other. A NULL hall
    // reads as 0 here, so {0, false} stands for a line without a hall.
    const auto halls = [&] {
        QList<std::pair<int, bool>> found;
        for (int line : {RoomExtra, FreeExtra, older, other})
            found << std::pair{Column(line, "HallNumber").toInt(), Column(line, "IsHallnumberPlenum").toBool()};
        return found;
    };
    // With two plenum halls there is no telling which one a line should get, so the update has to
    // leave all lines as they are, including the older hall 30.
    const QList<std::pair<int, bool>> before = halls();
    plenumLine(9001, 20);
    plenumLine(9002, 21);
    update();
    EXPECT_EQ(halls(), before) << "two plenum halls";
    db.Exec("DELETE FROM ReservationConferenceLine WHERE ReservationConfLineNumber = 9002");
    update();
    // The empty hall becomes 20, the 7 set by hand stays because it has no plenum mark, the marked
    // 30 is replaced by 20, and person 2's line is untouched as the call names person 1.
    EXPECT_EQ(halls(), (QList<std::pair<int, bool>>{{20, true}, {7, false}, {20, true}, {0, false}}));

    // Only the halls that came from the plenum mark go again.
    InUnit([&](TDbState* AState) { TArrangementUtilsMX::RemovePlenumHallFromArrLines(AState, 20, kReference, 1); });
    // The line that once had hall 30 ends without a hall: the replaced number is kept nowhere, so
    // removing the plenum hall cannot bring it back.
    EXPECT_EQ(halls(), (QList<std::pair<int, bool>>{{0, false}, {7, false}, {0, false}, {0, false}}));
}

TEST_F(ArrangementRefs, AHallLeavingTheBookingLeavesItsExtras)
{
    for (int line : {Packet, FreePacket, FreeExtra})
        db.Exec("UPDATE ArrangementLines SET HallNumber = 7 WHERE ArrangementLineNumber = :l", P({{"l", line}}));
    InUnit([&](TDbState* AState) { TArrangementUtilsMX::RemoveArrLinesHallRef(AState, kReference, 7); });
    // Tested for NULL and not through toInt, which would also read a stored 0 as no hall.
    EXPECT_TRUE(Column(Packet, "HallNumber").isNull());
    EXPECT_TRUE(Column(FreePacket, "HallNumber").isNull());
    EXPECT_EQ(Column(FreeExtra, "HallNumber").toInt(), 7);
}

TEST_F(ArrangementRefs, DepartmentsMissingOrOfAnotherHotelAreInvalid)
{
    struct Case {
        const char* Name;
        QVariant ExDepartment; // of both extras
        QVariant ExtraWare;    // of the room-bound extra
        QVariant ChargeDepartment;
        bool Mixed;
        bool InvalidEx;
        bool InvalidCharge;
    };
    // Department 9 belongs to another hotel and is valid only while mixed resources are enabled. A
    // missing department stays invalid under that setting, so the setting widens the choice of
    // departments but does not make one optional.
    const Case cases[] = {
        {"none given", QVariant(), 52, QVariant(), false, true, true},
        {"none given, mixed resources", QVariant(), 52, QVariant(), true, true, true},
        {"of the hotel", 1, 52, 2, false, false, false},
        {"of another hotel", 9, 52, 9, false, true, true},
        {"of another hotel, mixed resources", 9, 52, 9, true, false, false},
    };
    for (const Case& c : cases) {
        THotelSetupTX::SetSettingBool(hsBookMixedResourcesEnabled, c.Mixed, 0);
        // Extras are stored with a packet item number of NULL or 0, and COALESCE catches both. The
        // update below needs no such step, because NULL > 0 is not true and leaves those lines
        // out.
        db.Exec("UPDATE ArrangementLines SET FK_ExDepartment = :d WHERE COALESCE(PacketItemNumber, 0) = 0",
                P({{"d", c.ExDepartment}}));
        db.Exec("UPDATE ArrangementLines SET FK_PacketChargeDepartment = :d WHERE PacketItemNumber > 0",
                P({{"d", c.ChargeDepartment}}));
        InUnit([&](TDbState* AState) {
            EXPECT_EQ(TArrangementUtilsMX::HasInvalidExDepartments(kReference, AState), c.InvalidEx) << c.Name;
            EXPECT_EQ(TArrangementUtilsMX::HasInvalidPacketChargeDepartements(kReference, AState), c.InvalidCharge)
                << c.Name;
        });
    }
    // An extra without a ware needs no selling department.
    db.Exec("UPDATE ArrangementLines SET FK_ExDepartment = NULL, WareNumber = NULL"
            " WHERE COALESCE(PacketItemNumber, 0) = 0");
    // Called without a state, so the check also has to work outside a unit.
    EXPECT_FALSE(TArrangementUtilsMX::HasInvalidExDepartments(kReference));

    // Fills both columns on all lines first, so the count of 0 at the end comes from the two
    // removals and not from columns that were empty before.
    db.Exec("UPDATE ArrangementLines SET FK_ExDepartment = 1, FK_PacketChargeDepartment = 2");
    InUnit([&](TDbState* AState) {
        TArrangementUtilsMX::RemoveExDepartments(AState, kReference);
        TArrangementUtilsMX::RemovePacketChargeDepartments(AState, kReference);
    });
    EXPECT_EQ(Count(QStringLiteral("ArrangementLines WHERE FK_ExDepartment IS NOT NULL"
                                   " OR FK_PacketChargeDepartment IS NOT NULL")),
              0);
}

class ArrangementWorkingSet : public TArrangementLinesTest {
protected:
    // The regenerated line is the head's packet line of 10 January, generated
    // with 10 pieces; its old row carries the user's change of APiecesDiff.
    TArrangementUpdateArrLineParam Params(TDbState* AState, TBasicClient& AOld)
    {
        TArrangementUpdateArrLineParam params;
        params.State = AState;
        params.ArrangementLinenumber = Packet;
        // Just the address is kept, so the old rows must stay alive and positioned on the line's
        // old row until UpdateArrangementLine has returned.
        params.cdsDataset = &AOld;
        params.ArrangementLineParams.State = AState;
        params.ArrangementLineParams.ReferenceNumber = kReference;
        // Day, packet item and time match the record of deleted pieces that the test below writes.
        // With another day or time its 3 pieces would have nothing to match.
        params.ArrangementLineParams.Date = QStringLiteral("20240110");
        params.ArrangementLineParams.PacketItemNumber = 5;
        params.ArrangementLineParams.PacketItemTime = QStringLiteral("07:30");
        return params;
    }
};

// The persons of a line are the rooms times adults and children, added up over its links: 2 x (2 +
// 1) = 6 for the room line, and 1 x 6 more for the hall line, which makes 12. An extra without
// such links has 0.
TEST_F(ArrangementWorkingSet, ALinesPersonsAreThoseOfItsRoomAndHallLines)
{
    db.Exec("UPDATE ReservationRoomline SET NumberOfRooms = 2, Adults = 2, Children1 = 1 WHERE LINENUMBER = 7000");
    const auto persons = [&] {
        int count = 0;
        InUnit([&](TDbState* AState) { count = TArrangementUtilsMX::GetPiecesForArrangementLine(AState, Packet); });
        return count;
    };
    EXPECT_EQ(persons(), 6);
    db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo, NumberOfRooms,"
            " Adults, ArrivalDate, DepartureDate) VALUES (9001, 100, 0, 1, 6, '20240110', '20240110')");
    RoomLink(Packet, 9001, 5);
    EXPECT_EQ(persons(), 12);
    EXPECT_EQ(TArrangementUtilsMX::GetPiecesForArrangementLine(nullptr, FreeExtra), 0);
}

TEST_F(ArrangementWorkingSet, TheUsersPiecesAreCarriedAndNeverGoBelowNone)
{
    struct Case {
        const char* Name;
        int Diff;
        int Deleted;
        bool Force;
        int Pieces;
        bool Removed;
    };
    // Worked out from the 10 generated pieces: 10 - 2 - 3 = 5 and 10 - 2 = 8. By force both the
    // difference and the deleted pieces are ignored, which leaves 10. 10 - 20 would be -10, is
    // held at 0, and the line is then removed.
    const Case cases[] = {
        {"the user's difference less the deleted pieces", -2, 3, false, 5, false},
        {"the user's difference alone", -2, 0, false, 8, false},
        {"recreated by force", -2, 3, true, 10, false},
        {"below none", -20, 0, false, 0, true},
    };
    for (const Case& c : cases) {
        // A record left by the case before would take its pieces off this case's line as well.
        db.Exec("DELETE FROM ArrangementLinesDeleted");
        // As generated; the old row (below) says what the user had changed.
        db.Exec(
            "UPDATE ArrangementLines SET Pieces = 10, Note = 'generated', PlaceText = 'Hall', IsPiecesUserModified = 1,"
            " PiecesModifiedDiff = :d WHERE ArrangementLineNumber = :l",
            P({{"d", c.Diff}, {"l", Packet}}));
        if (c.Deleted > 0)
            db.Exec("INSERT INTO ArrangementLinesDeleted (LineNumber, ReferenceNumber, GuestNumber, Date,"
                    " PacketItemNumber, PacketItemTime, Pieces, WareNumber, LastUpdDateStamp) VALUES (7000, 100, 0,"
                    " '20240110', 5, '07:30', :p, 50, '2024-01-05 10:00:00')",
                    P({{"p", c.Deleted}}));
        InUnit([&](TDbState* AState) {
            TArrangementReservationXTabFX old(AState);
            old.SelectArrLinesForRefno(kReference, false, true);
            old.Client().Open();
            // A failed ASSERT leaves just the lambda, so the checks after InUnit still run and may
            // report further failures.
            ASSERT_TRUE(old.Client().Locate(QStringLiteral("ArrangementLineNumber"), {Packet}));
            // The old row's empty note empties the line's; its empty place text leaves the line's.
            old.Client().Edit();
            old.Client().SetFieldByName(QStringLiteral("Note"), QString());
            old.Client().SetFieldByName(QStringLiteral("PlaceText"), QString());
            old.Client().Post();
            TArrangementUpdateArrLineParam params = Params(AState, old.Client());
            params.ForceRecreate = c.Force;
            TArrangementUtilsMX::UpdateArrangementLine(params);
            EXPECT_EQ(params.PrevArrLineNumber, Packet) << c.Name;
            EXPECT_EQ(params.OriginalPieces, 10) << c.Name;
            TGenerateArrangementParams generation;
            generation.State = AState;
            generation.Referencenumber = kReference;
            TRowSet lines;
            // Read after the update, since DeleteZeroPiecesLines goes by the pieces in these rows.
            // Rows read earlier would still show the generated 10.
            TArrangementUtilsMX::GetNewArrLinesForReservationDataset(generation, false, true, &lines);
            TArrangementUtilsMX::DeleteZeroPiecesLines(generation, lines);
        });
        EXPECT_EQ(Count(QStringLiteral("ArrangementLines WHERE ArrangementLineNumber = %1").arg(Packet)),
                  c.Removed ? 0 : 1)
            << c.Name;
        // The line is gone for good, so no case can follow this one; a new case belongs above it
        // in the table.
        if (c.Removed) {
            EXPECT_EQ(LinksOf(Packet), 0) << c.Name;
            break;
        }
        EXPECT_EQ(Column(Packet, "Pieces").toInt(), c.Pieces) << c.Name;
        EXPECT_EQ(Column(Packet, "Note").toString(), QString()) << c.Name;
        EXPECT_EQ(Column(Packet, "PlaceText").toString(), QStringLiteral("Hall")) << c.Name;
    }
}

TEST_F(ArrangementWorkingSet, OnlyTheMarkedRowsAreWrittenAndTheRowsAreLeftUnfiltered)
{
    InUnit([&](TDbState* AState) {
        TGenerateArrangementParams generation;
        generation.State = AState;
        generation.Referencenumber = kReference;
        TArrangementUtilsMX::GetNewArrLinesForReservationDataset(generation, true, true, nullptr);
        TRowSet lines;
        TArrangementUtilsMX::GetNewArrLinesForReservationDataset(generation, false, true, &lines);
        ASSERT_EQ(lines.RecordCount(), 4);
        // Changes the pieces in the row set only. None of the rows gets the Modified mark, so the
        // first UpdateModifiedArrLines must write nothing.
        for (lines.First(); !lines.Eof(); lines.Next()) {
            lines.Edit();
            lines.SetFieldByName(QStringLiteral("Pieces"), 9);
            lines.Post();
        }
        TArrangementUtilsMX::UpdateModifiedArrLines(generation, lines);
        EXPECT_EQ(lines.RecordCount(), 4);
        ASSERT_TRUE(lines.Locate(QStringLiteral("ArrangementLineNumber"), {FreeExtra}));
        lines.Edit();
        lines.SetFieldByName(QStringLiteral("Modified"), true);
        lines.Post();
        TArrangementUtilsMX::UpdateModifiedArrLines(generation, lines);
        // The caller goes on using the same row set, so a filter on the marked rows must not
        // remain: it would hide the other three lines.
        EXPECT_FALSE(lines.Filtered());
        EXPECT_EQ(lines.RecordCount(), 4);
    });
    EXPECT_EQ(Count(QStringLiteral("ArrangementLines WHERE Pieces = 9")), 1);
    EXPECT_EQ(Column(FreeExtra, "Pieces").toInt(), 9);
    // The total is recounted when the line is written: 9 pieces at 8.00 make 72.00, although the
    // test set the pieces alone.
    EXPECT_EQ(Column(FreeExtra, "TotalPrice").toDouble(), 72.0);
}

} // namespace

} // namespace vendrix
