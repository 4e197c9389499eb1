// A booking's packet lines made and made anew, on both engines, through the
// reservations' arrangement service the conference area installs: the lines of a
// 3-night stay of room line 7000 (10 to 13 January 2024) with arrival, stay and
// departure packets, a recreation when the persons change, the users' changes
// kept, a failure leaving the lines as they were, and a held recreation lease.
//
// Product 30: arrival packet 1 (item 11: ware 52 at 18:00), stay packet 2 (item
// 21: ware 50 at 07:30, 12.50, department 5; item 22: ware 51 at 19:00 with the
// ware's service department 2), departure packet 3 (item 31: ware 50 at 07:30,
// department 5). Product 31: every part packet 4 (item 41: ware 50 at 10:00).

#include "ArrangementFixture.h"
#include "WareRuleWarnings.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "data/sets/DataSet.h"
#include "core/Log.h"
#include "core/FormatSettings.h"
#include "conference/arrangements/ArrangementUtilsMX.h"
#include "conference/procedures/ArrangementGenerationProcedures.h"
#include "data/sets/StoredProc.h"
#include "reservations/ReservationArrangements.h"
#include "reservations/ReservationTL.h"
#include "schema/defs/PacketDef.h"
#include "schema/defs/PacketItem_NewDef.h"
#include "schema/defs/PacketItem_NewDepartmentXTabDef.h"
#include "schema/defs/ProductPricePacketDef.h"
#include "schema/defs/RecurringPatternDef.h"
#include "schema/defs/RecurringPatternSpecifiedDef.h"
#include "schema/defs/RecurringPatternWareXTabDef.h"
#include "schema/defs/RecurringRuleDef.h"
#include "schema/defs/WareLinkGroupDef.h"
#include "session/LeaseService.h"
#include "session/LeaseTables.h"
#include "settings/HotelSetupTX.h"
#include "support/RecordingLog.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// A stay of one room line whose lines are run through the service and then read back as text.
// Generate and MoreAdults do the running, Lines reads the tables, and Expected gives what they
// should hold, so a test compares two lists in one format. Reference, room line and dates must
// agree between the tables and FirstBooking.
class ArrangementGeneration : public TArrangementTest {
protected:
    // The base fixture has to come first, because the deletes and the update below work on rows it
    // has put in.
    void SetUp() override
    {
        TArrangementTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Packet(), &c.PacketItem_New(), &c.PacketItem_NewDepartmentXTab(), &c.ProductPricePacket(),
                 &c.RecurringPatternWareXTab()})
            db.CreateTable(*def);
        // FollowUp and ReservationFollowUpXTab hold the reservation's log, which a forced
        // recreation writes the old lines' notes to and a test below reads back.
        CreateLeaseTables({QStringLiteral("FollowUp"), QStringLiteral("ReservationFollowUpXTab"),
                           QStringLiteral("FollowupRoomsXtab"), QStringLiteral("ReservationsExt")});
        TLeaseService::SetTimes({});
        // The fixture's own lines are not this test's.
        for (const char* table : {"ArrangementReservationsXtab", "ArrangementRoomXtab", "ArrangementLineDepartmentXTab",
                                  "ArrangementReservationConferenceLineXtab", "ArrangementLines"})
            db.Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        // The row must match FirstBooking: 2 adults, product 30, 14:00 and 10:00. A recreation is
        // handed only a reservation number, so it has to take persons, product and dates from the
        // tables, while the service also gets them as parameters.
        db.Exec("UPDATE ReservationRoomline SET Adults = 2, ProductNumber = 30, ArrivalTime = '14:00',"
                " DepartureTime = '10:00' WHERE LINENUMBER = 7000");
        // Packet types 0, 1 and 2 are arrival, stay and departure. Packet 4 is entered under the
        // three types, so product 31 gives its one item on each day from 10 to 13 January, 4
        // lines. The first element names std::tuple and the others take their type from it.
        for (const auto& [packet, product, type] :
             {std::tuple{1, 30, 0}, {2, 30, 1}, {3, 30, 2}, {4, 31, 0}, {4, 31, 1}, {4, 31, 2}})
            db.Exec("INSERT INTO ProductPricePacket (FK_PacketNumber, FK_ProductNumber, PacketType, StartDate, EndDate)"
                    " VALUES (:p, :r, :t, :s, :e)",
                    P({{"p", packet}, {"r", product}, {"t", type}, {"s", Day(2024, 1, 1)}, {"e", Day(2024, 12, 31)}}));
        // A null price means no overwrite, and such an item's line shows 10 in Expected, where
        // item 21 shows its own 12.5. Department 0 means the item has none of its own.
        for (const auto& [item, packet, ware, time, price, department] : {std::tuple{11, 1, 52, "18:00", QVariant(), 0},
                                                                          {21, 2, 50, "07:30", QVariant(12.5), 5},
                                                                          {22, 2, 51, "19:00", QVariant(), 0},
                                                                          {31, 3, 50, "07:30", QVariant(), 5},
                                                                          {41, 4, 50, "10:00", QVariant(), 0}}) {
            db.Exec("INSERT INTO PacketItem_New (PacketItemNumber, PacketNumber, WareNumber, Time, PriceOverwrite,"
                    " SortNumber) VALUES (:i, :p, :w, :t, :v, :i)",
                    P({{"i", item}, {"p", packet}, {"w", ware}, {"t", QString::fromLatin1(time)}, {"v", price}}));
            // Items 11, 22 and 41 get no row here. Item 11 therefore ends without a department,
            // while item 22 falls back on the one of its ware.
            if (department > 0)
                db.Exec("INSERT INTO PacketItem_NewDepartmentXTab (PacketItemNumber, FK_Department, Type)"
                        " VALUES (:i, :d, 0)",
                        P({{"i", item}, {"d", department}}));
        }
        // This row is where the d2 of the dinner lines in Expected comes from, as item 22 names no
        // department itself.
        db.Exec("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (51, 2, 2)");
    }

    void TearDown() override
    {
        // The wait hook is static and outlives the test. The held lease test installs a lambda
        // that refers to one of its local variables, so the hook must be emptied before another
        // test can call it.
        TArrangementUtilsMX::RecreationWait.Install({});
        TArrangementTest::TearDown();
    }

    static QVariant Day(int AYear, int AMonth, int ADay) { return QDateTime(QDate(AYear, AMonth, ADay), QTime(0, 0)); }

    // The change of room line 7000 from nothing to product 30 for 2 adults.
    TGenerateArrangementParams FirstBooking(TDbState* AState)
    {
        // Old and new values are equal here except for the product, whose old number stays at its
        // default of 0. A test then sets just the values it wants to differ. With an old product
        // of 0 the call counts as a first booking, so tests that need a recreation set it to 30.
        TGenerateArrangementParams p;
        p.State = AState;
        p.Referencenumber = kReference;
        p.Linenumber = kRoomLine;
        p.HotelNumber = 1;
        p.WhichDay = 1;
        p.New_ProductNumber = 30;
        p.Old_NumberOfPersons = p.New_NumberOfpersons = 2;
        p.Old_Pieces = p.New_Pieces = 1;
        p.Old_StartDate = p.New_StartDate = QDateTime(QDate(2024, 1, 10), QTime(14, 0));
        p.Old_EndDate = p.New_Enddate = QDateTime(QDate(2024, 1, 13), QTime(10, 0));
        // The reservation's own arrival and departure are copies of the line's dates. A test that
        // moves a line date has to move the matching one of these too.
        p.MainResArrival = p.New_StartDate;
        p.MainResDeparture = p.New_Enddate;
        return p;
    }

    TGenerateArrangementParams Generate(TGenerateArrangementParams AParams = {})
    {
        // AParams is the function's own copy. The service writes its result and error text into
        // it, and they reach the test through the return value.
        InUnit([&](TDbState* AState) {
            // A null State is the sign that no parameters were given, and the whole record is then
            // replaced by the first booking. A caller with parameters of its own must set a State,
            // or they are lost here.
            if (!AParams.State)
                AParams = FirstBooking(AState);
            AParams.State = AState;
            TReservationArrangements::Get()->GenerateArrangement(AParams);
        });
        return AParams;
    }

    // Date, item, ware, time, pieces, price, the links (person guest 0, room line
    // 7000 with the item) and the departments, one text per line in order.
    QStringList Lines()
    {
        // An empty note leaves two blanks between price and p, as in "18:00 x2 10  p1 r1 d-".
        // Expected has to keep that second blank.
        QStringList rows;
        // The links are counted in subqueries, not joined, so a line gives one row however many
        // links it has. A doubled link then shows as p2 or r2 and a lost one as p0 or r0. Of
        // several departments the lowest is shown.
        QSqlQuery q = db.Exec(
            "SELECT A.Date, A.PacketItemNumber, A.WareNumber, A.Time, A.Pieces, A.Price, A.Note,"
            " (SELECT COUNT(*) FROM ArrangementReservationsXtab X WHERE X.ArrangementLineNumber ="
            " A.ArrangementLineNumber AND X.ReferenceNumber = 100 AND X.GuestNumber = 0),"
            " (SELECT COUNT(*) FROM ArrangementRoomXtab R WHERE R.ArrangementLineNumber = A.ArrangementLineNumber"
            " AND R.Linenumber = 7000 AND R.PacketItemNumber = A.PacketItemNumber),"
            " (SELECT MIN(D.FK_DepartmentNumber) FROM ArrangementLineDepartmentXTab D"
            " WHERE D.FK_ArrangementLineNumber = A.ArrangementLineNumber)"
            " FROM ArrangementLines A ORDER BY A.Date, A.Time, A.PacketItemNumber");
        // The price goes in as a number in an arg call of its own, since the calls with several
        // arguments take strings only. That prints 10 and 12.5 without trailing zeros.
        while (q.next())
            rows << QStringLiteral("%1 %2 w%3 %4 x%5 %6 %7 p%8 r%9 d%10")
                        .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                             q.value(4).toString())
                        .arg(q.value(5).toDouble())
                        .arg(q.value(6).toString(), q.value(7).toString(), q.value(8).toString(),
                             q.value(9).isNull() ? QStringLiteral("-") : q.value(9).toString());
        return rows;
    }

    // What the stay should hold with APieces each: the test's own count.
    static QStringList Expected(int APieces, const QString& ABreakfast11 = QStringLiteral("07:30"),
                                const QString& ANote11 = QString())
    {
        // Tests change this list by index, so the order matters: 0 is the arrival item, 1 and 2
        // are breakfast and dinner of 11 January, 3 and 4 the same for 12 January, 5 the departure
        // breakfast. Stay items appear on the two days between arrival and departure, which makes
        // 1 + 2 x 2 + 1 = 6 lines.
        const QString x = QString::number(APieces);
        return {QStringLiteral("20240110 11 w52 18:00 x%1 10  p1 r1 d-").arg(x),
                QStringLiteral("20240111 21 w50 %2 x%1 12.5 %3 p1 r1 d5").arg(x, ABreakfast11, ANote11),
                QStringLiteral("20240111 22 w51 19:00 x%1 10  p1 r1 d2").arg(x),
                QStringLiteral("20240112 21 w50 07:30 x%1 12.5  p1 r1 d5").arg(x),
                QStringLiteral("20240112 22 w51 19:00 x%1 10  p1 r1 d2").arg(x),
                QStringLiteral("20240113 31 w50 07:30 x%1 10  p1 r1 d5").arg(x)};
    }

    QString Text(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }

    // Joined into one text, two lists that differ are printed by gtest as a line by line
    // difference.
    static std::string J(const QStringList& ALines) { return ALines.join(QLatin1Char('\n')).toStdString(); }

    // Room line 7000 from 2 to 3 adults, recreated.
    TGenerateArrangementParams MoreAdults()
    {
        // The row and the parameters both have to say 3. The old product of 30 set below keeps
        // this from passing as a first booking, so going from 2 to 3 adults meets the condition
        // for a recreation.
        db.Exec("UPDATE ReservationRoomline SET Adults = 3 WHERE LINENUMBER = 7000");
        TGenerateArrangementParams more = FirstBooking(nullptr);
        more.Old_ProductNumber = 30;
        more.New_NumberOfpersons = 3;
        InUnit([&](TDbState* AState) {
            more.State = AState;
            TReservationArrangements::Get()->GenerateArrangement(more);
        });
        EXPECT_EQ(more.ArrangementResult, uarRecreateCalled);
        EXPECT_TRUE(more.ErrorText.isEmpty()) << more.ErrorText.toStdString();
        return more;
    }

    int LineOf(const char* ADate, int AItem)
    {
        return Scalar(QStringLiteral("SELECT ArrangementLineNumber FROM ArrangementLines WHERE Date = '%1'"
                                     " AND PacketItemNumber = %2")
                          .arg(QLatin1String(ADate))
                          .arg(AItem));
    }
};

TEST_F(ArrangementGeneration, AStayGetsOneLineAPacketItemAndDayWithAllLinks)
{
    // A first booking makes its lines without a recreation, so the result says that none was
    // called and none is due, although six lines are new.
    const TGenerateArrangementParams done = Generate();
    EXPECT_EQ(done.ArrangementResult, uarRecreateNotCalledShouldNotBeCalled);
    EXPECT_TRUE(done.ErrorText.isEmpty()) << done.ErrorText.toStdString();
    EXPECT_EQ(J(Lines()), J(Expected(2)));

    // Run again unchanged: the lines that still apply are kept, none doubled.
    const int kept = LineOf("20240111", 21);
    // The parameters are the same again, with an old product of 0, so this goes the way of a first
    // booking over lines that are already there.
    Generate();
    EXPECT_EQ(J(Lines()), J(Expected(2)));
    // Equal text alone would also fit lines that were deleted and inserted again. The unchanged
    // line number shows that the line itself was kept.
    EXPECT_EQ(LineOf("20240111", 21), kept);

    // The departure moves a day on: 12 January's departure breakfast replaces the
    // stay packet's lines, and 13 January's goes.
    TGenerateArrangementParams shorter = FirstBooking(nullptr);
    shorter.State = reinterpret_cast<TDbState*>(1); // filled by Generate
    // Old_EndDate stays at 13 January. A changed end alone does not ask for a recreation, so the
    // generation itself has to clear away what no longer fits the stay.
    shorter.New_Enddate = QDateTime(QDate(2024, 1, 12), QTime(10, 0));
    shorter.MainResDeparture = shorter.New_Enddate;
    InUnit([&](TDbState* AState) {
        shorter.State = AState;
        TReservationArrangements::Get()->GenerateArrangement(shorter);
    });
    // Of the six lines the first three stay. The two stay items of 12 January and the departure
    // item of 13 January go, and one departure item on 12 January comes in, which leaves four.
    EXPECT_EQ(J(Lines()), J((QStringList{Expected(2).at(0), Expected(2).at(1), Expected(2).at(2),
                                         QStringLiteral("20240112 31 w50 07:30 x2 10  p1 r1 d5")})));
}

TEST_F(ArrangementGeneration, TheRecreateConditionIsTestedInItsOrder)
{
    struct Case {
        const char* Name;
        // Changes one or more values in a booking that is otherwise the same before and after, so
        // the outcome can be put down to that change.
        std::function<void(TGenerateArrangementParams&)> Change;
        bool Recreate;
    };
    // A first product gives false although old and new product differ, so a zero old product is
    // not taken as a change. Moving the start by an hour, 14:00 to 15:00, asks for a recreation,
    // while moving the end by a whole day does not.
    const Case cases[] = {
        {"nothing changed", [](TGenerateArrangementParams&) {}, false},
        {"another product", [](TGenerateArrangementParams& p) { p.Old_ProductNumber = 31; }, true},
        {"a first product", [](TGenerateArrangementParams& p) { p.Old_ProductNumber = 0; }, false},
        {"product -3", [](TGenerateArrangementParams& p) { p.New_ProductNumber = -3; }, true},
        {"adults", [](TGenerateArrangementParams& p) { p.New_NumberOfpersons = 3; }, true},
        {"children from 0", [](TGenerateArrangementParams& p) { p.New_NumberOfChildren2 = 1; }, true},
        {"rooms", [](TGenerateArrangementParams& p) { p.New_Pieces = 2; }, true},
        {"start time", [](TGenerateArrangementParams& p) { p.New_StartDate = p.New_StartDate.addSecs(3600); }, true},
        {"end alone", [](TGenerateArrangementParams& p) { p.New_Enddate = p.New_Enddate.addDays(1); }, false},
    };
    for (const Case& c : cases) {
        // A fresh record for each case keeps one case's change out of the next. With the old
        // product set to 30, the case without a change is neutral.
        TGenerateArrangementParams p = FirstBooking(nullptr);
        p.Old_ProductNumber = 30;
        c.Change(p);
        EXPECT_EQ(TArrangementUtilsMX::CheckForRecreateCondition(p), c.Recreate) << c.Name;
    }
    // Set after the loop, because with it on even unchanged parameters give true, and the cases
    // that expect false would fail.
    THotelSetupTX::SetSetting(hsArrAdjustPacketLinesFromBookingTime, QStringLiteral("1"), 0);
    TGenerateArrangementParams p = FirstBooking(nullptr);
    p.Old_ProductNumber = 30;
    EXPECT_TRUE(TArrangementUtilsMX::CheckForRecreateCondition(p)) << "the setting decides the rest";
}

TEST_F(ArrangementGeneration, AnArrivalBeforeTheDayStartBelongsToTheDayBefore)
{
    // With the day starting at 06:00, an arrival at 01:30 on 10 January belongs to 9 January. One
    // at 06:00 sharp already belongs to 10 January, so the limit itself is part of the new day.
    THotelSetupTX::SetSetting(hsArr24HoursStarts, QStringLiteral("06:00"), 0);
    for (const auto& [time, first] : {std::pair{QTime(1, 30), "20240109"}, {QTime(6, 0), "20240110"}}) {
        // The second round must begin without lines. The query below takes the earliest date, so a
        // line of 9 January left from the first round would hide the right one of 10 January.
        db.Exec("DELETE FROM ArrangementRoomXtab");
        db.Exec("DELETE FROM ArrangementReservationsXtab");
        db.Exec("DELETE FROM ArrangementLineDepartmentXTab");
        db.Exec("DELETE FROM ArrangementLines");
        TGenerateArrangementParams p = FirstBooking(nullptr);
        p.State = nullptr;
        TGenerateArrangementParams done;
        InUnit([&](TDbState* AState) {
            p = FirstBooking(AState);
            // Old and new start are moved together, so the hour is no change of the booking, and
            // the reservation's arrival follows.
            p.Old_StartDate = p.New_StartDate = QDateTime(QDate(2024, 1, 10), time);
            p.MainResArrival = p.New_StartDate;
            TReservationArrangements::Get()->GenerateArrangement(p);
        });
        // Item 11 is in the arrival packet, so its line marks the day taken as the first. The date
        // is kept as text of the form 20240109 and is compared here as a number.
        EXPECT_EQ(Scalar("SELECT MIN(Date) FROM ArrangementLines WHERE PacketItemNumber = 11"),
                  QString::fromLatin1(first).toInt())
            << time.toString().toStdString();
    }
}

TEST_F(ArrangementGeneration, MoreAdultsRecreateTheLinesAndKeepTheUsersChanges)
{
    Generate();
    // A user made the breakfast of 11 January later with a note, and deleted the
    // dinner of 12 January.
    const int breakfast = LineOf("20240111", 21);
    // The values alone would not do: IsUserModified marks the line as changed by a user, which is
    // what tells its time and note from those of the packet.
    db.Exec("UPDATE ArrangementLines SET Time = '08:00', Note = 'Late', IsUserModified = 1"
            " WHERE ArrangementLineNumber = :l",
            P({{"l", breakfast}}));
    const int dinner = LineOf("20240112", 22);
    InUnit([&](TDbState* AState) {
        // The deletion is logged before the line goes, because the call gets nothing but the line
        // number and must still find the line's date and item. Without that record a recreation
        // has no reason to leave the dinner out.
        TArrangementUtilsMX::LogUserDeletedArrangementLine(AState, dinner);
        TArrangementLineFX::DeleteArrangementLine(AState, dinner);
    });

    // One more breakfast on 12 January, three fewer on 13 January.
    db.Exec("UPDATE ArrangementLines SET IsPiecesUserModified = 1, PiecesModifiedDiff = 1, Pieces = 3"
            " WHERE Date = '20240112' AND PacketItemNumber = 21");
    // Pieces and PiecesModifiedDiff are set together, as a user's change would leave them. The
    // recreation works from the difference: 3 adults and -3 give 0, and a line with no pieces is
    // dropped.
    db.Exec("UPDATE ArrangementLines SET IsPiecesUserModified = 1, PiecesModifiedDiff = -3, Pieces = 0"
            " WHERE Date = '20240113' AND PacketItemNumber = 31");
    TGenerateArrangementParams more = MoreAdults();
    // The dinner stays deleted, the breakfast of 12 January has 3 + 1, and the one
    // of 13 January, left with none, goes.
    QStringList expected = Expected(3, QStringLiteral("08:00"), QStringLiteral("Late"));
    // Index 3 is the breakfast of 12 January. The removals that follow run from the back, 5 before
    // 4, so that the first does not shift the index of the second.
    expected[3].replace(QStringLiteral(" x3 "), QStringLiteral(" x4 "));
    expected.removeAt(5);
    expected.removeAt(4);
    EXPECT_EQ(J(Lines()), J(expected));

    // Forced, the deletion and the pieces differences are forgotten: the dinner
    // comes back, every line has the persons; the time stays.
    InUnit([&](TDbState* AState) { TArrangementUtilsMX::RecreateArrangement(AState, kReference, 0, false, true); });
    // Before the forced run four lines stood, the six less the dinner of 12 January and the
    // breakfast of 13 January. That is why the log text checked next has four entries, though six
    // lines stand afterwards.
    EXPECT_EQ(J(Lines()), J(Expected(3, QStringLiteral("08:00"), QStringLiteral("Late"))));
    // The reservation's log keeps the old lines' notes.
    EXPECT_EQ(Text(QStringLiteral("SELECT F.Note FROM FollowUp F INNER JOIN ReservationFollowUpXTab X"
                                  " ON X.FollowUpNumber = F.FollowUpNumber WHERE X.ReferenceNumber = 100")),
              QStringLiteral("Notes from Arrangement lines before recreation (with Force recreate): \r\n"
                             "Date: 20240110 Time: 18:00 WareNo: 52 Note: \r\n"
                             "Date: 20240111 Time: 08:00 WareNo: 50 Note: Late\r\n"
                             "Date: 20240111 Time: 19:00 WareNo: 51 Note: \r\n"
                             "Date: 20240112 Time: 07:30 WareNo: 50 Note: "));

    // Without recreation allowed the caller is told that one is due.
    more.RecreateArrangement = false;
    // The record still says 2 adults before and 3 now, so a recreation is still due. The result is
    // first set to a value other than the expected one, so the check proves that the call wrote
    // it.
    more.ArrangementResult = uarRecreateNotCalledShouldNotBeCalled;
    InUnit([&](TDbState* AState) {
        more.State = AState;
        TReservationArrangements::Get()->GenerateArrangement(more);
    });
    EXPECT_EQ(more.ArrangementResult, uarRecreateNotCalledShouldBeCalled);
}

TEST_F(ArrangementGeneration, AFailingGeneratorLeavesTheLinesAndHandsBackTheText)
{
    Generate();
    // Taken as text before the failure, including the link counts, so lost links would show as
    // well as lost lines.
    const QStringList before = Lines();
    // A generator that deletes the lines and then fails.
    TStoredProcRegistry::Register(QStringLiteral("RecreateArrangement"),
                                  {{QStringLiteral("Refno"), ftInteger, ptInput, {}},
                                   {QStringLiteral("AHotelNumber"), ftInteger, ptInput, {}},
                                   {QStringLiteral("ACustomerNumber"), ftInteger, ptInput, {}}},
                                  [](TDbState& AState, TProcParams&) -> int {
                                      // This delete succeeds before the next statement fails on a
                                      // table that does not exist. If it were not undone, the
                                      // lines would read r0 instead of r1 in the comparison below.
                                      AState.Execute(QStringLiteral("DELETE FROM ArrangementRoomXtab"));
                                      AState.Execute(QStringLiteral("SELECT * FROM NoSuchTable"));
                                      return 0;
                                  });
    TGenerateArrangementParams more = FirstBooking(nullptr);
    more.Old_ProductNumber = 30;
    more.New_NumberOfpersons = 3;
    InUnit([&](TDbState* AState) {
        more.State = AState;
        // The call has to come back with a result instead of passing the failure on, and the open
        // unit must still be usable. The update that follows checks both.
        TReservationArrangements::Get()->GenerateArrangement(more);
        // The caller's unit goes on.
        AState->Execute(QStringLiteral("UPDATE ReservationRoomline SET Adults = 3 WHERE LINENUMBER = 7000"));
    });
    // The registry is shared by the whole program, so the real generator is registered again under
    // the same name before anything else recreates lines.
    RegisterArrangementGenerationProcedures();
    // A recreation was due and did not take place, which the caller sees from this value together
    // with the error text.
    EXPECT_EQ(more.ArrangementResult, uarRecreateNotCalledShouldBeCalled);
    EXPECT_TRUE(more.ErrorText.contains(QStringLiteral("reservation 100"))) << more.ErrorText.toStdString();
    EXPECT_EQ(J(Lines()), J(before));
    // A 3 here shows that undoing the generator's work left the caller's own change in place, so
    // the unit went on and was kept.
    EXPECT_EQ(Scalar("SELECT Adults FROM ReservationRoomline WHERE LINENUMBER = 7000"), 3);
}

TEST_F(ArrangementGeneration, AHeldRecreationLeaseIsReported)
{
    Generate();
    const QStringList before = Lines();
    int waits = 0;
    // Counts the calls of the wait, which shows how often the recreation tries again while the
    // lease is held.
    TArrangementUtilsMX::RecreationWait.Install([&](int) { ++waits; });
    // The lease is kept under the reservation number as text. It must be the key the recreation
    // asks for, or the two would not meet and the lines would be made anew.
    TLease held(TArrangementUtilsMX::RecreationLeaseKind(), QStringLiteral("100"));
    ASSERT_TRUE(held.Take());
    // With 3 adults in the table, a recreation that went through in spite of the lease would
    // change x2 to x3 in the lines.
    db.Exec("UPDATE ReservationRoomline SET Adults = 3 WHERE LINENUMBER = 7000");
    // Without a unit of its own open the recreation asks for the lease.
    TDbState* state = TXState::Get(QStringLiteral("ArrangementGeneration.Held"), nullptr, false);
    // The lease stays taken during this call, so it runs out of tries and has to report that
    // instead of touching the lines.
    const TGenerateArrangementParams done = TArrangementUtilsMX::RecreateArrangement(state, kReference, 0, false,
                                                                                     false);
    TXState::Drop(state, false);
    // Five waits and then it gives up, so a lease that is held for long does not keep the caller
    // waiting without end.
    EXPECT_EQ(waits, 5);
    EXPECT_EQ(done.ArrangementResult, uarRecreateNotCalledShouldBeCalled);
    EXPECT_FALSE(done.ErrorText.isEmpty());
    EXPECT_EQ(J(Lines()), J(before));
    held.Release();
}

TEST_F(ArrangementGeneration, ASchemeHallLineRecreatesOnItsSchemeDaysAndGuestsGetTheRoomLines)
{
    // The hall line has product 31, whose packet 4 applies on arrival, stay and departure days.
    // The days without a line are therefore due to the scheme alone: every other day from 10
    // January gives 10 and 12 January.
    db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo, ArrivalDate,"
            " ArrivalTime, DepartureDate, DepartureTime, Adults, ProductNumber, SchemePattern) VALUES (8100, 100, 0,"
            " '20240110', '09:00', '20240113', '17:00', 4, 31, :s)",
            P({{"s", int(spOtherDay)}}));
    InUnit([&](TDbState* AState) { TArrangementUtilsMX::RecreateArrangement(AState, kReference, 0, false, false); });
    // Two lines of 4 persons on the expected days. The count after it has no condition on date or
    // pieces, so together they show that no line was made for 11 or 13 January.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ArrangementLines A INNER JOIN ArrangementRoomXtab R"
                     " ON R.ArrangementLineNumber = A.ArrangementLineNumber WHERE R.Linenumber = 8100"
                     " AND A.Pieces = 4 AND A.Date IN ('20240110', '20240112')"),
              2);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ArrangementRoomXtab WHERE Linenumber = 8100"), 2);
    // Nothing was generated before in this test, so the one recreation has made the lines of both
    // booking lines of the reservation.
    EXPECT_EQ(Lines().size(), 8) << "the room line's six and the hall line's two";

    db.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (7000, 100, 1)");
    // Linked twice on purpose: the second run finds the links of the first and must not add them
    // again.
    for (int run = 0; run < 2; ++run)
        InUnit([&](TDbState* AState) {
            TReservationArrangements::Get()->LinkArrangementLinesToGuests(AState, kReference);
        });
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ArrangementReservationsXtab WHERE GuestNumber = 1"), 6)
        << "each room-line line once";
}

// The restore in passes (hsEnableNewArrLineProcessing on): the same stay, its
// old lines found again by their packet identity.
class ArrangementRecreationInPasses : public ArrangementGeneration {
protected:
    void SetUp() override
    {
        ArrangementGeneration::SetUp();
        // From here the inherited helpers run unchanged, and just the way the users' changes are
        // brought back differs.
        THotelSetupTX::SetSettingBool(hsEnableNewArrLineProcessing, true, 0);
    }
    void TearDown() override
    {
        // The setting is switched off again before the base fixture is taken down, so later tests
        // go back to the line by line restore.
        THotelSetupTX::SetSettingBool(hsEnableNewArrLineProcessing, false, 0);
        ArrangementGeneration::TearDown();
    }

    QString HallsOf(const char* ADate, int AItem)
    {
        // Hall and hall line come as one text such as "12/345". Nulls are read as 0, since joining
        // a null would make the whole text null.
        return Text(QStringLiteral("SELECT COALESCE(HallNumber, 0) || '/' || COALESCE(FK_HallLineNumber, 0)"
                                   " FROM ArrangementLines WHERE Date = '%1' AND PacketItemNumber = %2")
                        .arg(QLatin1String(ADate))
                        .arg(AItem));
    }
};

TEST_F(ArrangementRecreationInPasses, TheUsersChangesSurviveAndForcingKeepsOnlyTheValues)
{
    Generate();
    // The breakfast of 11 January later, with a note and a hall; one breakfast
    // more on 12 January; the dinner of 12 January deleted; department 5 taken
    // off the breakfast of 13 January.
    db.Exec("UPDATE ArrangementLines SET Time = '08:00', Note = 'Late', HallNumber = 12, FK_HallLineNumber = 345,"
            " IsUserModified = 1 WHERE ArrangementLineNumber = :l",
            P({{"l", LineOf("20240111", 21)}}));
    // 2 persons and a difference of 1 make 3 pieces. For 3 adults the same difference has to give
    // 4.
    db.Exec("UPDATE ArrangementLines SET IsUserModified = 1, IsPiecesUserModified = 1, PiecesModifiedDiff = 1,"
            " Pieces = 3 WHERE ArrangementLineNumber = :l",
            P({{"l", LineOf("20240112", 21)}}));
    const int dinner = LineOf("20240112", 22);
    const int lastBreakfast = LineOf("20240113", 31);
    InUnit([&](TDbState* AState) {
        TArrangementUtilsMX::LogUserDeletedArrangementLine(AState, dinner);
        TArrangementLineFX::DeleteArrangementLine(AState, dinner);
        // The department is logged by line and number before its row is deleted. Without the
        // record the recreation would give department 5 back, as the forced run further down does.
        TArrangementUtilsMX::LogUserDeletedArrangementLineDepartment(AState, kReference, 0, lastBreakfast, 5);
        AState->Execute(QStringLiteral("DELETE FROM ArrangementLineDepartmentXTab WHERE FK_ArrangementLineNumber = %1")
                            .arg(lastBreakfast));
    });

    MoreAdults();
    // The dinner at index 4 is removed last, after index 5 has been changed, so the indexes still
    // point to the days meant.
    QStringList expected = Expected(3, QStringLiteral("08:00"), QStringLiteral("Late"));
    expected[3].replace(QStringLiteral(" x3 "), QStringLiteral(" x4 "));
    expected[5].replace(QStringLiteral(" d5"), QStringLiteral(" d-"));
    expected.removeAt(4);
    EXPECT_EQ(J(Lines()), J(expected));
    EXPECT_EQ(HallsOf("20240111", 21), QStringLiteral("12/345")) << "the line's own successor takes its halls";
    // The new line carries the flag and the difference as well as the 4 pieces, so that a later
    // recreation can apply the difference once more.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ArrangementLines WHERE IsPiecesUserModified = 1 AND PiecesModifiedDiff = 1"),
              1);

    // Forced: the deletions and the difference are forgotten, the values stay.
    InUnit([&](TDbState* AState) { TArrangementUtilsMX::RecreateArrangement(AState, kReference, 0, false, true); });
    // The dinner is back, the breakfast of 12 January has 3 again and the last breakfast has its
    // department. Time and note of 11 January are values, not deletions or differences, and stay.
    EXPECT_EQ(J(Lines()), J(Expected(3, QStringLiteral("08:00"), QStringLiteral("Late"))));
    EXPECT_EQ(HallsOf("20240111", 21), QStringLiteral("12/345"));
}

TEST_F(ArrangementRecreationInPasses, ALineLeftWithoutPiecesGoesAndAnotherProductsLinesTakeNothing)
{
    Generate();
    // 2 persons and -2 leave 0 pieces. This is the lowest count at which the line has to go when
    // the persons do not change.
    db.Exec("UPDATE ArrangementLines SET IsUserModified = 1, IsPiecesUserModified = 1, PiecesModifiedDiff = -2,"
            " Pieces = 0 WHERE ArrangementLineNumber = :l",
            P({{"l", LineOf("20240113", 31)}}));
    // Recreated for 2 adults still: the user's -2 leaves the last breakfast with none.
    InUnit([&](TDbState* AState) { TArrangementUtilsMX::RecreateArrangement(AState, kReference, 0, false, false); });
    QStringList expected = Expected(2);
    expected.removeLast();
    EXPECT_EQ(J(Lines()), J(expected));

    // Product 31's packet item (ware 50 at 10:00) is none of product 30's: the
    // late breakfast's time stays its own.
    db.Exec("UPDATE ArrangementLines SET Time = '09:15', IsUserModified = 1 WHERE ArrangementLineNumber = :l",
            P({{"l", LineOf("20240111", 21)}}));
    // With product 31 the stay is made from item 41, also of ware 50. A match by ware alone would
    // carry the 09:15 over, so this shows that the packet item decides.
    db.Exec("UPDATE ReservationRoomline SET ProductNumber = 31 WHERE LINENUMBER = 7000");
    InUnit([&](TDbState* AState) { TArrangementUtilsMX::RecreateArrangement(AState, kReference, 0, false, false); });
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ArrangementLines WHERE Time = '09:15'"), 0);
    // Four lines, one for each day from 10 to 13 January, with the packet's own time.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ArrangementLines WHERE PacketItemNumber = 41 AND Time = '10:00'"), 4);
}

TEST_F(ArrangementRecreationInPasses, ADeletedLunchOfALineWithTwoBookingLinesLosesOnlyThatLink)
{
    Generate();
    // Room line 7001 of one adult shares the dinner of 11 January; the user
    // deleted that dinner on room line 7000.
    db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms, Adults)"
            " VALUES (7001, '20240110', '20240113', 1, 1)");
    const int dinner = LineOf("20240111", 22);
    db.Exec("INSERT INTO ArrangementLinesDeleted (LineNumber, ReferenceNumber, GuestNumber, Date, PacketItemNumber,"
            " PacketItemTime, PacketItemWarenumber, PacketItemPrice, Pieces, WareNumber, LastUpdDateStamp)"
            " SELECT 7000, 100, 0, Date, PacketItemNumber, PacketItemTime, PacketItemWareNumber, PacketItemPrice, 2,"
            " WareNumber, '2024-01-05 10:00:00' FROM ArrangementLines WHERE ArrangementLineNumber = :l",
            P({{"l", dinner}}));
    // A recreation of this reservation's own generator does not know room line
    // 7001: the restore is run on the lines as they are, the dinner linked to both.
    db.Exec("INSERT INTO ArrangementRoomXtab (ArrangementLineNumber, Linenumber, PacketItemNumber,"
            " PlusProductLineNumber) VALUES (:l, 7001, 22, 1)",
            P({{"l", dinner}}));
    InUnit([&](TDbState* AState) {
        TGenerateArrangementParams params;
        params.State = AState;
        params.Referencenumber = kReference;
        TRowSet lines;
        TRowSet rooms;
        TRowSet departments;
        // The snapshots are filled as lines, rooms, departments but handed to the restore as
        // rooms, departments, lines. The three have the same type, so the compiler does not notice
        // when two are swapped.
        TArrangementUtilsMX::TakeRecreateSnapshots(params, lines, rooms, departments);
        TArrangementUtilsMX::RestoreUserChangesInPasses(params, rooms, departments, lines, false);
    });
    // No recreation ran in between, so the dinner still has the number read at the start of the
    // test.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ArrangementRoomXtab WHERE ArrangementLineNumber = %1"
                                    " AND Linenumber = 7000")
                         .arg(dinner)),
              0);
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT Pieces FROM ArrangementLines WHERE ArrangementLineNumber = %1").arg(dinner)), 1)
        << "the persons of room line 7001";
    EXPECT_EQ(Lines().size(), 6) << "nothing else deleted";
}

using ArrangementRecreationHelpers = ArrangementGeneration;

// The alias uses the same fixture class under another suite name, so these tests are listed and
// can be filtered apart from the others.
TEST_F(ArrangementRecreationHelpers, DepartmentsAndDeletionsFollowTheirSettingsAndTheNameList)
{
    struct Case {
        bool Charge;
        bool Extra;
        // 1 when the department is still on the lines after the call, 0 when it has been taken
        // off. ExtraLeft reads the same way.
        int ChargeLeft;
        int ExtraLeft;
    };
    Generate();
    // The four combinations show that each setting clears its own column and leaves the other
    // alone.
    for (const Case& c : {Case{false, false, 1, 1}, {true, false, 0, 1}, {false, true, 1, 0}, {true, true, 0, 0}}) {
        // Both columns are filled anew for every case, as the case before may have cleared them.
        db.Exec("UPDATE ArrangementLines SET FK_PacketChargeDepartment = 2, FK_ExDepartment = 5");
        THotelSetupTX::SetSettingBool(hsChargePacketDepartmentEnabled, c.Charge, 0);
        THotelSetupTX::SetSettingBool(hsForceExtraDepartmentOnArrangement, c.Extra, 0);
        InUnit([&](TDbState* AState) { TArrangementUtilsMX::RemoveArrangementLineDepartments(AState, kReference); });
        const std::string name = std::to_string(c.Charge) + "/" + std::to_string(c.Extra);
        // What counts is whether a line still carries the department, not how many do, so the
        // count is turned into a yes or no.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ArrangementLines WHERE FK_PacketChargeDepartment = 2") > 0,
                  c.ChargeLeft == 1)
            << name;
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ArrangementLines WHERE FK_ExDepartment = 5") > 0, c.ExtraLeft == 1)
            << name;
    }
    // Both settings go off again before the second part, which is about the name list and not
    // about departments.
    THotelSetupTX::SetSettingBool(hsChargePacketDepartmentEnabled, false, 0);
    THotelSetupTX::SetSettingBool(hsForceExtraDepartmentOnArrangement, false, 0);

    // The head's deletion on room line 7000 goes over to person 2 of that line.
    db.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (7000, 100, 2)");
    // The deletion is stored under guest 0, while the table of room line guests just got guest 2
    // for the same line.
    db.Exec("INSERT INTO ArrangementLinesDeleted (LineNumber, ReferenceNumber, GuestNumber, Date, PacketItemNumber,"
            " PacketItemTime, Pieces, WareNumber, LastUpdDateStamp) VALUES (7000, 100, 0, '20240111', 22, '19:00', 2,"
            " 51, '2024-01-05 10:00:00')");
    InUnit(
        [&](TDbState* AState) { TArrangementUtilsMX::UpdateDeletedArrangementLinesForNamelist(AState, kReference); });
    // The guest number changes from 0 to 2, while line and date stay as they were.
    EXPECT_EQ(Text("SELECT GuestNumber || '/' || LineNumber || '/' || Date FROM ArrangementLinesDeleted"),
              QStringLiteral("2/7000/20240111"));
}

// The ware rules over the lines a recreation made anew: the dinner is wine (52)
// from 19:00 to 21:00, sold twice a day on 11 and 12 January. Reservation 100
// books it for 2 persons; reservation 200 (room line 7100) for 1, then for 2.
class ArrangementRecreationWareRules : public ArrangementGeneration {
protected:
    static constexpr int kSecond = 200;

    void SetUp() override
    {
        ArrangementGeneration::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.RecurringPattern(), &c.RecurringPatternSpecified(), &c.RecurringRule(), &c.WareLinkGroup()})
            db.CreateTable(*def);
        // The dinner shares ware 52 with the arrival item, but that one falls on 10 January,
        // outside the pattern's dates, so it does not use up what is for sale. The end at 21:00
        // gives the dinner the time span that the warnings name.
        db.Exec("UPDATE PacketItem_New SET WareNumber = 52, DepartureTime = '21:00' WHERE PacketItemNumber = 22");
        // The pattern covers nearly the whole day, so the dinners from 19:00 to 21:00 lie within
        // it, and 2 are for sale on each of the two dates.
        SaveDailyWarePattern(QStringLiteral("Wine"), QStringLiteral("00:00"), QStringLiteral("23:59"),
                             QDate(2024, 1, 11), QDate(2024, 1, 12), {rtNumberForSale, QStringLiteral("2"), 0});
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER) VALUES (200, 0, 1)");
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms, Adults,"
                " ProductNumber, ArrivalTime, DepartureTime) VALUES (7100, '20240110', '20240113', 1, 1, 30, '14:00',"
                " '10:00')");
        db.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (7100, 200, 0)");
    }
    void TearDown() override
    {
        // The test ends with the restore in passes switched on, so it is switched off here
        // whichever way the test is left.
        THotelSetupTX::SetSettingBool(hsEnableNewArrLineProcessing, false, 0);
        ArrangementGeneration::TearDown();
    }

    // Reservation 200's room line from AOld persons (0: its first booking) to ANew.
    TGenerateArrangementParams SecondBooking(int AOld, int ANew)
    {
        db.Exec("UPDATE ReservationRoomline SET Adults = :n WHERE LINENUMBER = 7100", P({{"n", ANew}}));
        TGenerateArrangementParams p = FirstBooking(nullptr);
        p.Referencenumber = kSecond;
        p.Linenumber = 7100;
        // With no persons before, the old product is 0 and the old count is set to the new one, so
        // nothing looks changed: a first booking. SecondBooking(1, 2) gives old product 30 and 1
        // to 2 persons, which is a recreation.
        p.Old_ProductNumber = AOld > 0 ? 30 : 0;
        p.Old_NumberOfPersons = AOld > 0 ? AOld : ANew;
        p.New_NumberOfpersons = ANew;
        InUnit([&](TDbState* AState) {
            p.State = AState;
            TReservationArrangements::Get()->GenerateArrangement(p);
        });
        EXPECT_TRUE(p.ErrorText.isEmpty()) << p.ErrorText.toStdString();
        return p;
    }

    QString Recreated(int AReference)
    {
        // The text is carried out of the unit in this variable, because the callback itself hands
        // nothing back.
        QString text;
        InUnit([&](TDbState* AState) {
            text = TArrangementUtilsMX::RecreateArrangement(AState, AReference, 0, false, false).WareRuleText;
        });
        return text;
    }

    // The warning of a line of APieces on ADay with nothing free.
    static QString NothingFree(int ADay, int APieces)
    {
        // The times must be those of the dinner item, 19:00 to 21:00, as they are part of the
        // warning's text.
        return NothingFreeWarning(QStringLiteral("Wine"), QDate(2024, 1, ADay), QTime(19, 0), QTime(21, 0), APieces);
    }
};

TEST_F(ArrangementRecreationWareRules, TheFailingLinesAreToldWhicheverWayTheChangesAreRestored)
{
    // One warning for each of the two dates, in date order. The count in it is that of the line
    // being tested, not of what is already sold.
    const QString one = NothingFree(11, 1) + QStringLiteral("\r\n") + NothingFree(12, 1);
    const QString two = NothingFree(11, 2) + QStringLiteral("\r\n") + NothingFree(12, 2);
    for (const bool inPasses : {false, true}) {
        THotelSetupTX::SetSettingBool(hsEnableNewArrLineProcessing, inPasses, 0);
        // The second way starts without the lines of the first. Lines left over would count as
        // sold and change the warnings.
        for (const char* table : {"ArrangementReservationsXtab", "ArrangementRoomXtab", "ArrangementLineDepartmentXTab",
                                  "ArrangementLines"})
            db.Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        const std::string way = inPasses ? "in passes" : "line by line";
        Generate();
        // This comes before the warnings are tested: if the lines were not marked as having a
        // rule, the empty texts below would prove nothing.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ArrangementLines WHERE WareNumber = 52 AND WareHasRule = 1"
                         " AND DepartureTime = '21:00'"),
                  2)
            << way << ": the dinners are of a ware with a rule";
        // The reservation's own 2 must not be counted against it. Added to themselves they would
        // make 4 of 2 and give a warning.
        EXPECT_EQ(Recreated(kReference), QString()) << way << ": 2 of 2, within the rule";

        // 2 are sold and 1 more makes 3 of 2, yet no text comes back, because the text belongs to
        // a recreation.
        EXPECT_EQ(SecondBooking(0, 1).WareRuleText, QString()) << way << ": a first booking is not recreated";
        // The booking is the same as a moment ago, but now it is recreated. The first reservation
        // holds both wines, so there is nothing left for even 1 person.
        EXPECT_EQ(Recreated(kSecond), one) << way << ": nothing free is refused, even for one";
        const TGenerateArrangementParams more = SecondBooking(1, 2);
        EXPECT_EQ(more.ArrangementResult, uarRecreateCalled) << way;
        EXPECT_EQ(more.WareRuleText, two) << way << ": over the rule, the two lines' texts joined";
        // 2 persons on 2 days make 4, so the lines are written in full although the rule is
        // broken.
        EXPECT_EQ(Scalar("SELECT SUM(Pieces) FROM ArrangementLines A INNER JOIN ArrangementReservationsXtab X"
                         " ON X.ArrangementLineNumber = A.ArrangementLineNumber WHERE X.ReferenceNumber = 200"
                         " AND A.PacketItemNumber = 22"),
                  4)
            << way << ": the warning does not stop the booking";
    }
}

TEST_F(ArrangementGeneration, TheLineLogTellsTheGenerationsRecordBeforeTheWork)
{
    THotelSetupTX::SetSettingBool(hsEnableArrangementLineLogging, true, 0);
    TRecordingLog log;
    // The log is a local object, so the former one is kept and put back before the test ends.
    // Otherwise the global pointer would outlive what it points to.
    TAbstractLogBase* previous = GetGlobalLog();
    SetGlobalLog(&log);
    TGenerateArrangementParams p = FirstBooking(nullptr);
    // An invalid date has to appear as an empty text after its name, as "MainResArrival: ," in the
    // entry.
    p.MainResArrival = QDateTime();
    p.StartProduct = true;
    // No recreation is allowed, yet the entry must be there, as the record is logged before the
    // work and does not depend on its outcome.
    p.RecreateArrangement = false;
    p.DisCountPercent = TCurrency::FromDouble(12.5);
    p.RoomTypeNumber = 4;
    InUnit([&](TDbState* AState) {
        p.State = AState;
        TReservationArrangements::Get()->GenerateArrangement(p);
    });
    SetGlobalLog(previous);
    THotelSetupTX::SetSettingBool(hsEnableArrangementLineLogging, false, 0);
    QString entry;
    // Other entries may be posted as well. The one wanted is found by its first word, and entry
    // stays empty if there is none, which fails the comparison.
    for (size_t i = 0; i < log.Posted.size(); ++i) {
        const QString text = log.Lines(i).StringList.join(QStringLiteral("\n"));
        if (text.startsWith(QStringLiteral("Calling")))
            entry = text;
    }
    // The expected dates are written in the current short date format, so the test does not depend
    // on one country's way of writing them.
    const QString day = TFormatSettings::Current().ShortDateFormat;
    // Old and new dates are equal, so one text serves several places: %1 for both starts, %2 for
    // both ends and the reservation's departure.
    const QString start = QDate(2024, 1, 10).toString(day);
    const QString end = QDate(2024, 1, 13).toString(day);
    // The log keeps an entry's lines apart.
    EXPECT_EQ(entry.trimmed().toStdString(),
              QStringLiteral("Calling GenerateArrangementFromNameList with these parameters: \r\n"
                             "Old_ProductNumber: 0, New_ProductNumber: 30, WhichDay: 1, Old_StartDate: %1,"
                             " New_StartDate: %1, Old_EndDate: %2, New_EndDate: %2, MainResArrival: ,"
                             " MainResDeparture: %2, Referencenumber: 100, GuestNumber: 0, Old_NumberOfPersons: 2,"
                             " New_NumberOfpersons: 2, Old_NumberOfChildren1: 0, New_NumberOfChildren1: 0,"
                             " Old_NumberOfChildren2: 0, New_NumberOfChildren2: 0, Old_Pieces: 1, New_Pieces: 1,"
                             " StartProduct: -1, oldStarProduct: 0, FromNamelist: 0, FirstPersonPays: 0,"
                             " Linenumber: 7000, AHotelNumber: 1, DisCountPercent: %3RoomTypeNumber: 4\r\n")
                  .arg(start, end, TCurrency::FromDouble(12.5).ToString())
                  .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                  .trimmed()
                  .toStdString());
}

} // namespace

} // namespace vendrix
