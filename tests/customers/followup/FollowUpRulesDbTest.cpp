// The automatic follow-ups of a new reservation: the group tiers, the tentative
// tiers, the name-list to-do and the to-dos of the rules with their status list
// and their hall-type and segment filter.

#include "FollowUpRulesFixture.h"

namespace vendrix {

namespace {

using FollowUpRules = TFollowUpRulesTest;

// The expected days below are worked from these two dates: lead times count back from 1 September,
// tentative delays count on from 10 June, and a day that would fall before 10 June becomes 10
// June.
const QDate kArrival(2026, 9, 1);
const QDate kSystem(2026, 6, 10);

// "note@yyyy-MM-dd" of the guest's follow-ups of the type.
QStringList NotesAndDays(TTestDatabase& ADb, int AType, int AGuest = 1)
{
    // Ordering by number makes the joined list comparable as one string, and a follow-up made
    // twice shows up twice. The reservation is fixed at 100, so rows of another reservation have
    // to be counted straight from the table.
    QSqlQuery q = ADb.Exec(QStringLiteral("SELECT F.Note, F.Date FROM FollowUp F JOIN ReservationFollowUpXTab X"
                                          " ON X.FollowUpNumber = F.FollowUpNumber WHERE X.ReferenceNumber = 100"
                                          " AND X.GuestNumber = %1 AND F.Type = %2 ORDER BY F.FollowUpNumber")
                               .arg(AGuest)
                               .arg(AType));
    QStringList out;
    while (q.next())
        out << q.value(0).toString() + u'@' + q.value(1).toDateTime().date().toString(Qt::ISODate);
    return out;
}

// 60 rooms reach all three minimums, yet only the first tier's note is expected, dated 1 September
// less 30 days, which is 2 August. 25 rooms fall to the second tier (less 20 days, 12 August) and
// 12 rooms to the third (less 10 days, 22 August). For the arrival on 20 June, 30 days back would
// be 21 May, so the system date of 10 June stands instead.
TEST_F(FollowUpRules, GroupTiersTakeTheBiggestGroupFirstAndNeverADayBeforeTheSystemDate)
{
    Set(hsMinRoomsGroupBooking1, 50);
    Set(hsMinRoomsGroupBooking2, 20);
    Set(hsMinRoomsGroupBooking3, 10);
    Set(hsDaysBeforeArrivalGroupBooking1, 30);
    Set(hsDaysBeforeArrivalGroupBooking2, 20);
    Set(hsDaysBeforeArrivalGroupBooking3, 10);
    Set(hsFollowUpMessageGroups, QStringLiteral("Big group"));
    Set(hsFollowUpMessageGroups1, QStringLiteral("Middle group"));
    Set(hsFollowUpMessageGroups2, QStringLiteral("Small group"));
    const struct {
        int Rooms;
        QDate Arrival;
        const char* Expected;
    } cases[] = {
        {60, kArrival, "Big group@2026-08-02"},           {25, kArrival, "Middle group@2026-08-12"},
        {12, kArrival, "Small group@2026-08-22"},         {5, kArrival, ""},
        {60, QDate(2026, 6, 20), "Big group@2026-06-10"},
    };
    for (const auto& c : cases) {
        // Each case needs empty tables: the first and the last expect the same message, and a
        // message already in a note keeps a second one from being made.
        db.Exec("DELETE FROM ReservationFollowUpXTab");
        db.Exec("DELETE FROM FollowUp");
        InWork([&](TDbState* AState) {
            EXPECT_TRUE(TFollowUpMX::CheckAndMakeFollowup(AState, 100, 1, c.Rooms, c.Arrival, c.Arrival.addDays(3),
                                                          kSystem, rsConfirmed, atGuest, 1));
        });
        EXPECT_EQ(NotesAndDays(db, futGroups).join(u','), QLatin1String(c.Expected)) << c.Rooms << " rooms";
    }
    // The last pass leaves its single row behind, so this count over the whole table checks the
    // columns that NotesAndDays does not read.
    EXPECT_EQ(Rows(QStringLiteral("FollowUp"), QStringLiteral("Type = 10 AND State = 1 AND SubType = 2"
                                                              " AND Shownname = 1 AND CreatedBy = 11")),
              1);
}

TEST_F(FollowUpRules, NoSecondGroupToDoUntilTheMessageChanges)
{
    Set(hsMinRoomsGroupBooking1, 50);
    Set(hsMinRoomsGroupBooking2, 20);
    Set(hsMinRoomsGroupBooking3, 10);
    Set(hsFollowUpMessageGroups, QStringLiteral("Big group"));
    // Each run is a unit of work of its own with the same arguments, so the message setting is all
    // that differs between the second run and the third.
    const auto run = [&] {
        InWork([&](TDbState* AState) {
            TFollowUpMX::CheckAndMakeFollowup(AState, 100, 1, 60, kArrival, kArrival, kSystem, rsConfirmed, atGuest, 1);
        });
    };
    run();
    run();
    EXPECT_EQ(NotesAndDays(db, futGroups).size(), 1) << "the message is in a note already";
    // The old note is the beginning of the new message. The expected second row shows that the
    // whole new message is looked for in the notes, not an old note in the message.
    Set(hsFollowUpMessageGroups, QStringLiteral("Big group, call the organiser"));
    run();
    EXPECT_EQ(NotesAndDays(db, futGroups).size(), 2) << "a changed message makes one";
}

// The minimums rise from tier 1 to tier 3 here, the reverse of the group tiers, and the highest
// tier reached is the one that counts: 12 rooms meet tiers 1 and 2 but get only "Chase 2". The
// days run from the system date: 10 June plus 7 is 17 June, plus 3 is 13 June, and minus 2 would
// be 8 June, which is raised to 10 June.
TEST_F(FollowUpRules, TentativeTiersReplaceOneAnotherAndAPastReminderTakesTheSystemDate)
{
    Set(hsMinRoomsTentativBooking1, 5);
    Set(hsMinRoomsTentativBooking2, 10);
    Set(hsMinRoomsTentativBooking3, 20);
    Set(hsDaysAfterCreateTentativBooking1, 7);
    Set(hsDaysAfterCreateTentativBooking2, 3);
    Set(hsDaysAfterCreateTentativBooking3, -2);
    Set(hsFollowUpMessageTentative, QStringLiteral("Chase 1"));
    Set(hsFollowUpMessageTentative1, QStringLiteral("Chase 2"));
    Set(hsFollowUpMessageTentative2, QStringLiteral("Chase 3"));
    const struct {
        int Rooms;
        TReservationStatus Status;
        const char* Expected;
    } cases[] = {
        {6, rsTentative, "Chase 1@2026-06-17"},
        {12, rsTentative, "Chase 2@2026-06-13"},
        {25, rsTentative, "Chase 3@2026-06-10"},
        {3, rsTentative, ""},
        {25, rsConfirmed, ""},
    };
    for (const auto& c : cases) {
        db.Exec("DELETE FROM ReservationFollowUpXTab");
        db.Exec("DELETE FROM FollowUp");
        InWork([&](TDbState* AState) {
            TFollowUpMX::CheckAndMakeFollowup(AState, 100, 1, c.Rooms, kArrival, kArrival, kSystem, c.Status, atGuest,
                                              1);
        });
        EXPECT_EQ(NotesAndDays(db, futTentative).join(u','), QLatin1String(c.Expected))
            << c.Rooms << " rooms, status " << c.Status;
    }
}

TEST_F(FollowUpRules, OneNameListToDoPerReservation)
{
    Set(hsEnableNamelistTODO, 1);
    // With the limit at 5, the 8 rooms of reservation 100 make a group and the 4 rooms of
    // reservation 200 do not.
    Set(hsDefineGroupsInt, 5);
    Set(hsNameListBeforeArrival, 14);
    Set(hsFollowUpNameListText, QStringLiteral("Ask for the name list"));
    Set(hsFollowUpDefaultDepartmentsGroups, QStringLiteral("3"));
    // User 12 belongs to department 3, the one named in the setting above, and that is how the
    // to-do comes to be linked to this user.
    db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash) VALUES (12, 'B', 'Bo', "
            "'Berg', 'x')");
    db.Exec("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (12, 3)");
    db.Exec("INSERT INTO Departments (PK_Department, Name) VALUES (3, 'Sales')");
    InWork([&](TDbState* AState) {
        // Both guests belong to reservation 100, so the second call has to find the to-do made for
        // the first guest and add none.
        for (const int guest : {1, 2})
            TFollowUpMX::CheckAndMakeFollowup(AState, 100, guest, 8, kArrival, kArrival, kSystem, rsConfirmed, atGuest,
                                              1);
        TFollowUpMX::CheckAndMakeFollowup(AState, 200, 0, 4, kArrival, kArrival, kSystem, rsConfirmed, atGuest, 1);
    });
    // 14 days before 1 September is 18 August.
    EXPECT_EQ(NotesAndDays(db, futNameList).join(u','), QStringLiteral("Ask for the name list@2026-08-18"));
    EXPECT_EQ(Rows(QStringLiteral("FollowUp"), QStringLiteral("Type = 14")), 1) << "4 rooms are no group";
    EXPECT_EQ(Rows(QStringLiteral("PersonalFollowUpXTab"), QStringLiteral("UserIDNumber = 12")), 1);
}

TEST_F(FollowUpRules, TheStatusListAndTheHallAndSegmentFilterChooseTheRules)
{
    // rsConfirmed is in the status lists of rules 1 and 2, rsProvisional only in that of rule 2,
    // and rsNoShow in neither. Rule 1 has no hall or segment list and so applies without a hall
    // line.
    Rule(1, {.Status = QStringLiteral("0,9"), .Text = QStringLiteral("Confirmed only"), .Day = 5, .ComparedTo = 1});
    Rule(2, {.Status = QStringLiteral("0,1"),
             .Text = QStringLiteral("Hall and segment"),
             .Halls = QStringLiteral("3"),
             .Segments = QStringLiteral("7,8")});
    Rule(3, {.Status = QStringLiteral("0"), .Text = QStringLiteral("Deposit"), .Amount = 100});
    // Rule has just written 0 here for rule 3, so this line must follow it. The offset is the one
    // Rule uses: two blocks of 15 past rule 1's setting.
    Set(static_cast<TSetting>(int(hsDeposit1DepositType) + 2 * 15), 1);
    Rule(4, {.Status = QStringLiteral("0"), .Type = furtChange, .Text = QStringLiteral("On a change only")});
    const struct {
        TReservationStatus Status;
        int HallType; // 0: no hall line
        int Segment;
        const char* Expected;
    } cases[] = {
        {rsConfirmed, 3, 7, "Confirmed only,Hall and segment"},
        {rsConfirmed, 0, 7, "Confirmed only"},
        {rsConfirmed, 3, 2, "Confirmed only"},
        {rsProvisional, 3, 8, "Hall and segment"},
        {rsNoShow, 3, 7, ""},
    };
    for (const auto& c : cases) {
        db.Exec("DELETE FROM ReservationFollowUpXTab");
        db.Exec("DELETE FROM FollowUp");
        // A hall line left from the first case would let rule 2 match in the second, which is
        // meant to have none.
        db.Exec("DELETE FROM ReservationConferenceLine");
        db.Exec(QStringLiteral("UPDATE Reservations SET MARKETSEGMENT = %1").arg(c.Segment));
        if (c.HallType > 0)
            db.Exec(QStringLiteral("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber,"
                                   " GuestNo, BookedConferenceRoomTypeNumber) VALUES (1, 100, 1, %1)")
                        .arg(c.HallType));
        InWork([&](TDbState* AState) {
            TFollowUpMX::CheckAndMakeFollowup(AState, 100, 1, 1, kArrival, kArrival.addDays(4), kSystem, c.Status,
                                              atCompany, 1);
        });
        QStringList notes;
        QSqlQuery q = db.Exec("SELECT Note FROM FollowUp ORDER BY RuleNumber");
        while (q.next())
            notes << q.value(0).toString();
        EXPECT_EQ(notes.join(u','), QLatin1String(c.Expected))
            << "status " << c.Status << " hall " << c.HallType << " segment " << c.Segment;
    }
    // The hall line and the segment of the last case stay in place, hall type 3 and segment 7, so
    // rule 2's filter is still met in the run below.
    db.Exec("DELETE FROM ReservationFollowUpXTab");
    db.Exec("DELETE FROM FollowUp");
    InWork([&](TDbState* AState) {
        TFollowUpMX::CheckAndMakeFollowup(AState, 100, 1, 1, kArrival, kArrival, kSystem, rsProvisional, atCompany, 1);
    });
    EXPECT_EQ(Rows(QStringLiteral("FollowUp"), QStringLiteral("RuleNumber = 2 AND Type = 9 AND Shownname = 2"
                                                              " AND State = 1 AND DepositAmount = 0")),
              1)
        << "a provisional booking's rule to-do, shown with the company";
    EXPECT_EQ(Rows(QStringLiteral("FollowUp"), QStringLiteral("RuleNumber = 1")), 0);
}

} // namespace

} // namespace vendrix
