// The arrangement line store on both engines: the kinds of lines, the
// arrangement day's order, notes, the one-line reads and changes, deletions that
// take every link along, the totals the ware update recounts and the procedures
// the program registers for the lines.

#include "ArrangementFixture.h"
#include "conference/arrangements/ArrangementDay.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/arrangements/ArrangementLineLogFX.h"
#include "conference/arrangements/ArrangementLinesDepDeletedFX.h"
#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

using ArrangementStore = TArrangementTest;

TEST_F(ArrangementStore, TellsExtrasFromPacketLinesAndRoomBoundFromFree)
{
    struct Case {
        const char* Name;
        int Line;
        bool Extra;
        bool OnSubReservation;
        int Guest;
    };
    // What makes an extra is the packet item, NULL or 0, not whether the line is bound to the
    // room. Only the free extra counts as placed on a sub-reservation, and of its two persons the
    // first one is reported.
    const Case cases[] = {
        {"room-bound packet line", Packet, false, false, 0},
        {"free packet line", FreePacket, false, false, 0},
        {"extra with packet item NULL, room-bound", RoomExtra, true, false, 0},
        {"extra with packet item 0, free, first person 1", FreeExtra, true, true, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TArrangementLineFX::IsArrangementLineExtra(c.Line), c.Extra) << c.Name;
        // Starting at -1 shows that the method writes the guest number in every case, also the 0
        // it gives together with false.
        int guest = -1;
        EXPECT_EQ(TArrangementLineFX::ManualLinePlacedOnSubReservation(c.Line, guest), c.OnSubReservation) << c.Name;
        EXPECT_EQ(guest, c.Guest) << c.Name;
    }
    // An unknown line number answers false instead of throwing.
    EXPECT_FALSE(TArrangementLineFX::IsArrangementLineExtra(99999));
    // The room-bound packet line has no charge department; free lines are not looked at.
    EXPECT_TRUE(TArrangementLineFX::MissingChargeDepartmentsExist(kReference));
    // A department of 0 counts as missing, the same as NULL.
    db.Exec(QStringLiteral("UPDATE ArrangementLines SET FK_PacketChargeDepartment = 0 WHERE ArrangementLineNumber = %1")
                .arg(Packet));
    EXPECT_TRUE(TArrangementLineFX::MissingChargeDepartmentsExist(kReference));
    // Both room-bound lines need a department before the answer turns false. FreePacket and
    // FreeExtra are left as they are.
    db.Exec(QStringLiteral("UPDATE ArrangementLines SET FK_PacketChargeDepartment = 5 WHERE ArrangementLineNumber IN"
                           " (%1, %2)")
                .arg(Packet)
                .arg(RoomExtra));
    EXPECT_FALSE(TArrangementLineFX::MissingChargeDepartmentsExist(kReference));
}

TEST_F(ArrangementStore, OrdersTheDayFromItsStartAtSixInSqlAndInCpp)
{
    const QString dayStart = QStringLiteral("06:00");
    struct Case {
        const char* Date;
        const char* Time;
    };
    // The expected order: a time before 06:00 belongs to the night after its date.
    const Case ordered[] = {{"20240105", "06:00"},
                            {"20240105", "23:00"},
                            {"20240105", "02:30"},
                            {"20240106", "07:00"},
                            {"20240106", "05:59"}};
    // The lines are added in the expected order. 06:00 itself already belongs to the new day,
    // while 02:30 on the 5th falls between 23:00 on the 5th and 07:00 on the 6th, and 05:59 on the
    // 6th closes that day.
    QList<int> expected;
    for (const Case& c : ordered)
        expected << AddLine({QString::fromLatin1(c.Date), QString::fromLatin1(c.Time), 50, 1.0, 1, 0});
    // Each neighbouring pair must rise strictly, which also rules out equal order values for two
    // different moments.
    for (int i = 1; i < int(std::size(ordered)); ++i)
        EXPECT_LT(ArrangementDateTimeOrder(QString::fromLatin1(ordered[i - 1].Date),
                                           QString::fromLatin1(ordered[i - 1].Time), dayStart),
                  ArrangementDateTimeOrder(QString::fromLatin1(ordered[i].Date), QString::fromLatin1(ordered[i].Time),
                                           dayStart))
            << ordered[i].Date << " " << ordered[i].Time;
    TBaseQuery q;
    // ORDER BY 2, 1 sorts by position: first the date and time order, then the line number to
    // settle ties. The two order expressions need the alias prefix "A." to fit this query.
    q.SetCommand(QStringLiteral("SELECT ArrangementLineNumber, %1, %2 FROM ArrangementLines A"
                                " WHERE A.Date IN ('20240105', '20240106') ORDER BY 2, 1")
                     .arg(TArrangementLineFX::DateTimeOrderSQL(QStringLiteral("A.")),
                          TArrangementLineFX::OrderColSQL(QStringLiteral("A."))));
    // The text above names no parameter itself. DayStart comes in with the order expressions and
    // has to be set before Open.
    q.CommandParams().Set(QStringLiteral("DayStart"), dayStart);
    q.Open();
    QList<int> got;
    for (; !q.Eof(); q.Next()) {
        got << q.FieldValue(0).toInt();
        // The row number picks the expected entry, so the query may return no more rows than the
        // list has. The date filter sees to that, as the fixture's own lines start on the 10th.
        const int row = int(got.size()) - 1;
        // The SQL expression and the C++ function must give the same number, not just the same
        // order, so a change to one has to be made in the other.
        EXPECT_EQ(q.FieldValue(1).toLongLong(),
                  ArrangementDateTimeOrder(QString::fromLatin1(ordered[row].Date),
                                           QString::fromLatin1(ordered[row].Time), dayStart));
        EXPECT_EQ(q.FieldValue(2).toInt(), ArrangementOrderCol(QString::fromLatin1(ordered[row].Time), dayStart));
    }
    EXPECT_EQ(got, expected);
    // Time only: 02:30 counts as 02:30 plus 23:59 and comes after 23:00.
    EXPECT_EQ(ArrangementOrderCol(QStringLiteral("02:30"), dayStart), 2 * 60 + 30 + 23 * 60 + 59);
    EXPECT_GT(ArrangementOrderCol(QStringLiteral("02:30"), dayStart),
              ArrangementOrderCol(QStringLiteral("23:00"), dayStart));
    // An empty time gives 0 and is not moved to the night, although it lies before the day's
    // start.
    EXPECT_EQ(ArrangementOrderCol(QString(), dayStart), 0);
}

TEST_F(ArrangementStore, NotesAreReadAsStoredOrWithoutBlanks)
{
    struct Case {
        const char* Name;
        QVariant Note;
        const char* Stored;
        const char* Trimmed;
        bool Exists;
    };
    // Three readers see the same column differently: GetArrangementLineNote keeps the blanks,
    // NoteGet trims them, and ExistsArrangementLineNote is true only when something remains after
    // trimming.
    const Case cases[] = {
        {"three blanks", QStringLiteral("   "), "   ", "", false},
        {"NULL", QVariant(), "", "", false},
        {"text with blanks", QStringLiteral("  no nuts "), "  no nuts ", "no nuts", true},
    };
    for (const Case& c : cases) {
        // The note is bound as a parameter, so the same statement can write NULL as well as text
        // with its blanks intact.
        db.Exec(QStringLiteral("UPDATE ArrangementLines SET Note = :n WHERE ArrangementLineNumber = %1").arg(Packet),
                P({{"n", c.Note}}));
        EXPECT_EQ(TArrangementLineFX::GetArrangementLineNote(Packet), QString::fromLatin1(c.Stored)) << c.Name;
        EXPECT_EQ(TArrangementLineFX::NoteGet(Packet), QString::fromLatin1(c.Trimmed)) << c.Name;
        EXPECT_EQ(TArrangementLineFX::ExistsArrangementLineNote(Packet), c.Exists) << c.Name;
    }
    // An unknown line reads as an empty note. QString compares null and empty as equal, so this
    // does not tell the two apart.
    EXPECT_EQ(TArrangementLineFX::NoteGet(99999), QString());
    InUnit([&](TDbState* state) {
        TArrangementLineFX::SaveArrangementLineNote(state, FreePacket, QStringLiteral("late"));
    });
    EXPECT_EQ(TArrangementLineFX::NoteGet(FreePacket), QStringLiteral("late"));
}

TEST_F(ArrangementStore, ReadsAndClearsOneLinesValues)
{
    // HallNumber and FK_HallNumber get different values, 4 and 6, so a getter that reads the wrong
    // column is noticed. The blanks around Bar are there for the info string, which trims them.
    db.Exec(QStringLiteral("UPDATE ArrangementLines SET HallNumber = 4, FK_HallNumber = 6, FK_ExDepartment = 2,"
                           " FK_PacketChargeDepartment = 1, IsArrLineMoved = 1, PlaceText = ' Bar ' WHERE"
                           " ArrangementLineNumber = %1")
                .arg(Packet));
    InUnit([&](TDbState* state) {
        EXPECT_TRUE(TArrangementLineFX::Exists(state, Packet));
        EXPECT_FALSE(TArrangementLineFX::Exists(state, 99999));
        EXPECT_EQ(TArrangementLineFX::GetPieces(Packet), 2);
        EXPECT_EQ(TArrangementLineFX::GetPacketItemNumber(state, Packet), 5);
        EXPECT_EQ(TArrangementLineFX::GetArrangementLineHallNumber(state, Packet), 4);
        // The staff number is the value stored in FK_HallNumber, not in HallNumber.
        EXPECT_EQ(TArrangementLineFX::GetArrangementLineStaffNumber(state, Packet), 6);
        EXPECT_TRUE(TArrangementLineFX::IsArrLineMoved(state, Packet));
        EXPECT_EQ(TArrangementLineFX::GetArrangementlineInfoString(state, Packet),
                  QStringLiteral("%1, 20240110, 5, 07:30, Ware, Bar").arg(Packet));
        EXPECT_TRUE(TArrangementLineFX::ArrangementLineExistsHallNumber(state, Packet));
        EXPECT_FALSE(TArrangementLineFX::ArrangementLineExistsHallNumber(state, FreePacket));
        // In spite of its name this call is checked on the HallNumber column, which must be NULL
        // afterwards. That is also what makes ArrangementLineExistsHallNumber answer false below.
        TArrangementLineFX::ClearFK_HallNumber(state, Packet);
        TArrangementLineFX::ClearFK_ExDepartment(state, Packet);
        TArrangementLineFX::ClearFK_ChargeDepartment(state, Packet);
        // Guest 0 is the head, to whom the packet line belongs.
        TArrangementLineFX::ResetArrLinesMoved(state, kReference, 0);
        EXPECT_FALSE(TArrangementLineFX::ArrangementLineExistsHallNumber(state, Packet));
    });
    // One count covers all four changes: it is 1 only if each column was cleared. The three
    // numbers must be NULL, not 0, while the moved flag goes back to 0.
    EXPECT_EQ(Count(QStringLiteral("ArrangementLines WHERE HallNumber IS NULL AND FK_ExDepartment IS NULL"
                                   " AND FK_PacketChargeDepartment IS NULL AND IsArrLineMoved = 0"
                                   " AND ArrangementLineNumber = %1")
                        .arg(Packet)),
              1);
}

TEST_F(ArrangementStore, DeletingLinesLeavesNoLinkPointingAtThem)
{
    InUnit([&](TDbState* state) { TArrangementLineFX::DeleteArrangementLine(state, RoomExtra); });
    EXPECT_EQ(Count(QStringLiteral("ArrangementLines WHERE ArrangementLineNumber = %1").arg(RoomExtra)), 0);
    EXPECT_EQ(LinksOf(RoomExtra), 0);
    // The other extra keeps its links to two persons and one department, so the deletion went by
    // line number and not by person.
    EXPECT_EQ(LinksOf(FreeExtra), 3);
}

TEST_F(ArrangementStore, DeleteAllExtrasTakesThePersonsRoomBoundExtrasWithAllTheirLinks)
{
    struct Case {
        const char* Name;
        int Guest;
        QList<int> Gone;
    };
    // The state before the deletion makes the later counts independent of how many lines the
    // fixture creates.
    const QList<int> before = Ints(QStringLiteral("SELECT ArrangementLineNumber FROM ArrangementLines"));
    // Person 1 has a room-bound extra (with a department and a hall link) and a free one.
    InUnit([&](TDbState* state) { TArrangementLineFX::DeleteAllExtras(state, kReference, 1); });
    EXPECT_EQ(Count(QStringLiteral("ArrangementLines WHERE ArrangementLineNumber = %1").arg(RoomExtra)), 0);
    EXPECT_EQ(LinksOf(RoomExtra), 0);
    // Exactly one line is gone: the free extra of the same person stays, although it is an extra
    // too.
    EXPECT_EQ(Count(QStringLiteral("ArrangementLines")), int(before.size()) - 1);
    EXPECT_EQ(LinksOf(FreeExtra), 3);
    // The head's packet lines are no extras.
    InUnit([&](TDbState* state) { TArrangementLineFX::DeleteAllExtras(state, kReference, 0); });
    // Guest 0 means the head alone here. If it stood for the whole reservation, the free extra
    // would be at risk and the count would drop again.
    EXPECT_EQ(Count(QStringLiteral("ArrangementLines")), int(before.size()) - 1);
}

TEST_F(ArrangementStore, TheWareUpdateRecountsTotalsOfTodayAndLater)
{
    // Four pieces at 10.00 would recount to 40.00. The line is dated one day before the update
    // date, so its total must stay at 0.
    const int earlier = AddLine({"20240109", "08:00", 50, 10.0, 4, 5});
    // With every total at 0, an amount found later can only come from the recount.
    db.Exec("UPDATE ArrangementLines SET TotalPrice = 0");
    // The date given is included: the packet line of the 10th is recounted.
    InUnit([&](TDbState* state) { TArrangementLineFX::SetLastUpdateDate(state, 50, QDate(2024, 1, 10)); });
    // Recount from what the fixture wrote: 2 x 10.00 on the 10th.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CAST(TotalPrice * 100 AS INTEGER) FROM ArrangementLines"
                                    " WHERE ArrangementLineNumber = %1")
                         .arg(Packet)),
              2 * 1000);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CAST(TotalPrice * 100 AS INTEGER) FROM ArrangementLines"
                                    " WHERE ArrangementLineNumber = %1")
                         .arg(earlier)),
              0);
    // A failing update leaves the caller's unit usable and asks for the recount.
    db.Exec("DROP VIEW TArrangementExtraView");
    db.Exec("DROP VIEW TArrangementLinesView");
    // Without the table under its usual name the recount is bound to fail, which is the situation
    // the next unit needs.
    db.Exec("ALTER TABLE ArrangementLines RENAME TO ArrangementLinesAway");
    InUnit([&](TDbState* state) {
        // The error must not reach the caller. It is turned into the setting hsMISTotalCalcNeeded,
        // read at the end.
        EXPECT_NO_THROW(TArrangementLineFX::SetLastUpdateDate(state, 50, QDate(2024, 1, 10)));
        // A further call on the same state shows that the failed update did not spoil the unit for
        // the work after it.
        TArrangementLinesDepDeletedFX::ClearDeletedDeps(state, kReference);
    });
    // The cache is emptied first, so that the setting is not answered from a value kept from
    // before the failure.
    THotelSetupTX::CacheClear(true);
    EXPECT_TRUE(THotelSetupTX::SettingBool(hsMISTotalCalcNeeded, 0));
}

TEST_F(ArrangementStore, ARecreationIsNeededForAPacketItemTwiceOnADay)
{
    // This method accepts a null state, here and in the second call.
    EXPECT_FALSE(TArrangementLineFX::ArrangementRecreateNeeded(nullptr, kReference));
    // The fixture's packet line already has item 5 on the 10th. The second one differs in time and
    // person, and still the repeated item on that day is enough.
    Person(AddLine({"20240110", "08:00", 50, 10.0, 1, 5}), 2);
    EXPECT_TRUE(TArrangementLineFX::ArrangementRecreateNeeded(nullptr, kReference));
}

TEST_F(ArrangementStore, TheStatusProcedureTellsWhichLinesAPersonHas)
{
    struct Case {
        int Guest;
        TArrangementStatus Status;
    };
    // Person 2 already shares FreeExtra, so a line with packet item 7 gives that person both
    // kinds. Guest 5 has no lines at all.
    const int mixed = AddLine({"20240112", "09:00", 50, 10.0, 1, 7});
    Person(mixed, 2);
    const Case cases[] = {{0, asOnlyPacket}, {1, asOnlyExtra}, {2, asBoth}, {5, asNoArr}};
    for (const Case& c : cases)
        EXPECT_EQ(TArrangementLineFX::Status(kReference, c.Guest), c.Status) << c.Guest;
}

TEST_F(ArrangementStore, ExtrasAreCopiedToListedWeekDaysWithinTheStayOnce)
{
    // 12 January 2024 is a Friday; the stay ends on Saturday the 13th.
    InUnit([&](TDbState* state) {
        // The list of days may be written with commas or without. The second call names the same
        // days again and must not add a second copy.
        TArrangementLineFX::CopyArrangementToWeekDays(state, kReference, FreeExtra,
                                                      QDateTime(QDate(2024, 1, 12), QTime()), QStringLiteral("6,7"));
        TArrangementLineFX::CopyArrangementToWeekDays(state, kReference, FreeExtra,
                                                      QDateTime(QDate(2024, 1, 12), QTime()), QStringLiteral("67"));
    });
    // Only the 13th is read, because it is the one day after the source line's date that still
    // lies in the stay.
    const QList<int> copies = Ints(
        QStringLiteral("SELECT ArrangementLineNumber FROM ArrangementLines WHERE Date = '20240113'"));
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(LinksOf(copies[0]), 3); // both persons and the department
    // The copy carries its own total: 3 pieces at 8.00 make 2400 cents. Casting to whole cents
    // keeps the comparison free of decimal formats.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CAST(TotalPrice * 100 AS INTEGER) FROM ArrangementLines"
                                    " WHERE ArrangementLineNumber = %1")
                         .arg(copies[0])),
              3 * 800);
    // An empty list, a day outside 1 to 7 and letters are refused. In "1,8" the valid 1 does not
    // save the list.
    for (const char* bad : {"", "1,8", "Mon"})
        EXPECT_THROW(InUnit([&](TDbState* state) {
                         TArrangementLineFX::CopyArrangementToWeekDays(state, kReference, FreeExtra, QDateTime(),
                                                                       QString::fromLatin1(bad));
                     }),
                     Exception)
            << bad;
}

TEST_F(ArrangementStore, ExtrasOfADayAreCopiedToTheSameDayOfLaterMonths)
{
    // The fixture's stay ends in January, so without a later departure there would be no month to
    // copy to. Moving it for person 2, one of the two sharing the extra, is enough.
    db.Exec("UPDATE Reservations SET DepartureDate = '20240420' WHERE GuestNumber = 2");
    InUnit([&](TDbState* state) {
        TArrangementLineFX::CopyArrangementToMonths(state, kReference, 0, QDateTime(QDate(2024, 1, 12), QTime(9, 0)));
    });
    // Copies stop at the departure on 20 April: the 12th of February, March and April fit, the
    // 12th of May does not. The extra has two persons but gives one copy a month, not one for
    // each.
    EXPECT_EQ(Ints(QStringLiteral("SELECT CAST(Date AS INTEGER) FROM ArrangementLines WHERE WareNumber = 52"
                                  " AND Date > '20240112' ORDER BY Date")),
              (QList<int>{20240212, 20240312, 20240412}));
}

TEST_F(ArrangementStore, MissingChargeDepartmentsAreFilledOnRoomBoundLinesOnly)
{
    // The department comes after the reservation number and the state comes last. The first two
    // are plain numbers, so swapping them would still compile.
    InUnit([&](TDbState* state) { TArrangementLineFX::UpdateMissingPCDepartments(kReference, 5, state); });
    EXPECT_EQ(
        Ints(QStringLiteral("SELECT ArrangementLineNumber FROM ArrangementLines WHERE FK_PacketChargeDepartment = 5"
                            " ORDER BY ArrangementLineNumber")),
        (QList<int>{Packet, RoomExtra}));
}

TEST_F(ArrangementStore, TheEnvironmentFeeIsOneExtraANightReplacingTheFormerOnes)
{
    // The save call is given no ware number, so the fee's ware has to be in the table before it
    // runs.
    db.Exec("INSERT INTO Ware (WareNumber, WareName, WareGroupNumber, SortNumber, Payment, Arrangement, Price, Type)"
            " VALUES (60, 'Environment fee', 5, 9, 0, 0, 1.5, 24)");
    db.Exec("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (60, 2, 1)");
    // Saves the fee in a unit of its own and then reads the pieces by date, so each call shows the
    // state after one more save.
    const auto fee = [&] {
        InUnit([&](TDbState* state) { TArrangementLineFX::SaveEnvironmentFeeToArrangementLine(state, kReference); });
        return Ints(QStringLiteral("SELECT Pieces FROM ArrangementLines WHERE WareNumber = 60 ORDER BY Date"));
    };
    EXPECT_TRUE(fee().isEmpty()) << "only with hsCalcEnvironmentFeeViaArrangementLine";
    THotelSetupTX::SetSettingBool(hsCalcEnvironmentFeeViaArrangementLine, true, 0);
    EXPECT_EQ(fee(), (QList<int>{2, 2, 2})); // the head's two persons, three nights
    // Saving again leaves three lines, not six, because the former fee lines are replaced.
    EXPECT_EQ(fee(), (QList<int>{2, 2, 2}));
    // Charged per room, the fee drops from two pieces a night to one, whatever the number of
    // persons.
    THotelSetupTX::SetSettingInt(hsEnvironmentFeePerRoom, 1, 0);
    EXPECT_EQ(fee(), (QList<int>{1, 1, 1}));
    // Three nights with one piece at 1.50 make 450 cents.
    EXPECT_EQ(Scalar("SELECT CAST(SUM(TotalPrice) * 100 AS INTEGER) FROM ArrangementLines WHERE WareNumber = 60"),
              3 * 150);
    // The department stored on each line is the one linked to the ware above.
    EXPECT_EQ(Count(QStringLiteral("ArrangementLines WHERE WareNumber = 60 AND FK_ExDepartment = 2")), 3);
    // Every fee line is linked to the head, guest 0.
    EXPECT_EQ(Count(QStringLiteral("ArrangementReservationsXtab X INNER JOIN ArrangementLines A ON"
                                   " A.ArrangementLineNumber = X.ArrangementLineNumber WHERE A.WareNumber = 60"
                                   " AND X.ReferenceNumber = 100 AND X.GuestNumber = 0")),
              3);
}

TEST_F(ArrangementStore, ClearingTheGenerationRecordKeepsOnlyRecreationAllowed)
{
    TGenerateArrangementParams params;
    // Each field gets a value other than the one expected after Clear, so a field that Clear
    // forgets is noticed.
    params.Old_ProductNumber = 3;
    params.New_Enddate = QDateTime(QDate(2024, 1, 1), QTime(10, 0));
    params.StartProduct = true;
    params.RecreateArrangement = false;
    params.DisCountPercent = TCurrency::FromDouble(5.0);
    params.ArrangementResult = uarRecreateCalled;
    params.Clear();
    EXPECT_EQ(params.Old_ProductNumber, 0);
    EXPECT_FALSE(params.New_Enddate.isValid());
    EXPECT_FALSE(params.StartProduct);
    // This flag goes to true on clearing, unlike StartProduct, which goes to false.
    EXPECT_TRUE(params.RecreateArrangement);
    EXPECT_EQ(params.DisCountPercent, TCurrency());
    EXPECT_EQ(params.ArrangementResult, uarRecreateNotCalledShouldNotBeCalled);
}

TEST_F(ArrangementStore, FindOnClosedRowsAnswersFalse)
{
    // Neither set is opened before Find. The answer must be false, not an exception.
    TArrangementLineFX lines;
    EXPECT_FALSE(lines.Find(3, 1));
    TArrangementLineLogFX log;
    EXPECT_FALSE(log.Find(3, 1, QStringLiteral("20240110"), QStringLiteral("07:30"), TCurrency::FromDouble(10.0)));
}

TEST_F(ArrangementStore, APersonsPaxIsTheLinesPiecesOrOnASharedLineItsOwnHeadsAtMostThePieces)
{
    // A fourth person of four adults shares a line of two pieces with guest 1.
    AddPerson(3, 4);
    // Two pieces for person 1 and a group of four adults: the heads exceed the pieces, so the
    // limit takes effect.
    const int shared = AddLine({"20240112", "12:00", 51, 25.0, 2, 0});
    Person(shared, 1);
    Person(shared, 3);
    // Here the head shares the line with person 1, which tests that the head is not treated like
    // the other persons on a shared line.
    const int withHead = AddLine({"20240112", "13:00", 51, 25.0, 3, 0});
    Person(withHead, 0);
    Person(withHead, 1);
    struct Case {
        const char* Why;
        int Line;
        int Guest;
        int Pax;
    };
    // On FreeExtra, with 3 pieces, persons 1 and 2 each count their one head and not the 3. On the
    // line shared with person 3 the four heads are cut to the 2 pieces. The head gets the full 3
    // of withHead.
    const Case cases[] = {
        {"the head counts the line's pieces", Packet, 0, 2},
        {"on a shared line too", withHead, 0, 3},
        {"a line of one person counts its pieces", RoomExtra, 1, 1},
        {"a person on a shared line counts its own heads", FreeExtra, 1, 1},
        {"whatever its guest number", FreeExtra, 2, 1},
        {"but never more than the line's pieces", shared, 3, 2},
    };
    // GetArrPax is a function in the database, so it is called through a plain SELECT and has to
    // exist on both engines.
    for (const Case& c : cases)
        EXPECT_EQ(Scalar(QStringLiteral("SELECT GetArrPax(%1, %2, %3, 0)").arg(c.Line).arg(kReference).arg(c.Guest)),
                  c.Pax)
            << c.Why;
}

} // namespace

} // namespace vendrix
