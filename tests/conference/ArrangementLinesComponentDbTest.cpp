// The reservation model's line list of one person, on both engines: loading
// once, the properties while closed and while editing, the currency step, and
// the bulk operations in the database (manual lines outside the stay, a day's
// copy and its notes, extras copied to other persons).

#include "ArrangementFixture.h"
#include "conference/arrangements/ArrangementLines.h"
#include "data/XState.h"
#include "reservations/model/ReservationPerson.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationNotesDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Works on TArrangementLines itself: a test opens a person's list, moves and edits in it, and
// checks the outcome on the list or, for what was written, by SQL in the database.
class ArrangementLinesComponent : public TArrangementTest {
protected:
    QString Text(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }

    // The head's lines, open.
    std::unique_ptr<TArrangementLines> Head(TDbState* AState = nullptr)
    {
        // Reference and guest select the lines and are therefore set before Open(). The caller
        // owns the returned list.
        auto lines = std::make_unique<TArrangementLines>(AState);
        lines->ReferenceNumber = kReference;
        lines->GuestNumber = 0;
        lines->Open();
        return lines;
    }
};

TEST_F(ArrangementLinesComponent, OpensOnceWithTheStateAndDayItWasGiven)
{
    TArrangementLines lines;
    lines.ReferenceNumber = kReference;
    lines.SetDate(QDate(2024, 1, 11));
    EXPECT_EQ(lines.Date(), QDate(2024, 1, 11));
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_FALSE(lines.GotoScreenLine(FreePacket));
    lines.Open();
    EXPECT_EQ(lines.Count(), 2);
    TDbState* state = TXState::Get(QStringLiteral("ArrangementLinesComponent.State"), nullptr, true);
    TDbState* before = lines.XState();
    // An open list keeps the state it already has; the call is passed over without an error.
    lines.SetXState(state);
    EXPECT_EQ(lines.XState(), before);
    // A new day while open changes nothing until the lines are opened again.
    lines.Edit();
    lines.Cancel();
    lines.SetDate(QDate(2024, 1, 10));
    // Open() on an open list does not load again, so the count stays at the 2 lines of 11 January.
    // It takes Close() and then Open() to bring in the 10th with its 1 line.
    lines.Open();
    EXPECT_EQ(lines.Count(), 2);
    lines.Close();
    lines.Open();
    EXPECT_EQ(lines.Count(), 1);
    EXPECT_FALSE(lines.GotoScreenLine(0));
    EXPECT_TRUE(lines.GotoScreenLine(Packet));
    EXPECT_EQ(lines.LineNumber(), Packet);
    TXState::Drop(state, false);
}

TEST_F(ArrangementLinesComponent, PropertiesWhileClosedAndWhileEditing)
{
    TArrangementLines closed;
    // A closed list remembers the price it is given but not the priority, which reads 0
    // afterwards.
    closed.SetPrice(TCurrency::FromDouble(12.5));
    closed.SetPriority(2);
    EXPECT_EQ(closed.Price(), TCurrency::FromDouble(12.5));
    EXPECT_EQ(closed.Priority(), 0);
    EXPECT_EQ(closed.ExDepartment(), QString());

    auto lines = Head();
    ASSERT_TRUE(lines->Find(FreePacket));
    lines->SetPrice(TCurrency::FromDouble(30));
    EXPECT_EQ(lines->Price(), TCurrency::FromDouble(25)) << "a row not in edit keeps its price";
    lines->Edit();
    lines->SetPrice(TCurrency::FromDouble(30));
    EXPECT_EQ(lines->Price(), TCurrency::FromDouble(30));
    struct Case {
        int Priority;
        int Stored;
    };
    // The accepted range ends at 3: both 4 and -1 are stored as 0. Setting 2 before each case
    // makes this visible, because a value that was merely ignored would leave 2 behind.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{3, 3}, Case{4, 0}, Case{-1, 0}}) {
        lines->SetPriority(2);
        lines->SetPriority(c.Priority);
        EXPECT_EQ(lines->Priority(), c.Stored) << c.Priority;
    }
    lines->SetDepartureTime(QTime(21, 0));
    EXPECT_EQ(lines->DepartureTime(), QTime(21, 0));
    // An invalid QTime is the way to clear the time again.
    lines->SetDepartureTime(QTime());
    EXPECT_FALSE(lines->DepartureTime().isValid());
    lines->SetNote(QString());
    EXPECT_EQ(lines->Note(), QString());
    lines->Post();
    EXPECT_TRUE(lines->Modified());
    // Post() puts the row edit into the list and marks the list as modified, but the loaded values
    // are still kept. CancelUpdates() can therefore bring back the 25.00.
    lines->CancelUpdates();
    EXPECT_EQ(lines->Price(), TCurrency::FromDouble(25));
    // This update goes past the list, straight to the table, so the list has to be closed and
    // opened before it can show department 9.
    db.Exec("UPDATE ArrangementLines SET FK_ExDepartment = 9 WHERE ArrangementLineNumber = :l", P({{"l", FreePacket}}));
    lines->Close();
    lines->Open();
    ASSERT_TRUE(lines->Find(FreePacket));
    EXPECT_EQ(lines->ExDepartment(), QStringLiteral("9"));
}

TEST_F(ArrangementLinesComponent, TheCurrencyStepConvertsExtrasOnly)
{
    auto lines = Head();
    // Rate 1 to rate 2: an amount in the old currency is half as much in the new.
    lines->UpdatePricesWithNewCurrencyRate(TCurrency::FromDouble(1), TCurrency::FromDouble(2));
    ASSERT_TRUE(lines->Find(FreeExtra));
    // The first converted price becomes the yardstick for the other extra. The test asks for a
    // change from 8.00 and for equal treatment of both, without fixing the new amount.
    const TCurrency converted = lines->Price();
    EXPECT_NE(converted, TCurrency::FromDouble(8));
    EXPECT_EQ(lines->TotalPrice(), TCurrency::FromDouble(24)) << "the total is not converted";
    ASSERT_TRUE(lines->Find(RoomExtra));
    EXPECT_EQ(lines->Price(), converted) << "an extra without packet item (NULL) converts alike";
    ASSERT_TRUE(lines->Find(Packet));
    EXPECT_EQ(lines->Price(), TCurrency::FromDouble(10));
    ASSERT_TRUE(lines->Find(FreePacket));
    EXPECT_EQ(lines->Price(), TCurrency::FromDouble(25));
}

TEST_F(ArrangementLinesComponent, TheLastIdentityIsTheNewLinesNumberWhileOpen)
{
    TArrangementLines closed;
    EXPECT_EQ(closed.GetLastIdentity(), 0);
    TXStateGuard work(QStringLiteral("ArrangementLinesComponent.Identity"));
    auto lines = Head(work.State());
    lines->Insert();
    lines->SetDate(QDate(2024, 1, 11));
    lines->SetTime(QTime(20, 0));
    lines->SetWareNumber(51);
    lines->SetPieces(1);
    lines->SetPrice(TCurrency::FromDouble(5));
    lines->ApplyUpdates();
    // Taken while the list is open, since the value is 0 after Close() and the query at the end
    // still needs the number.
    const int identity = lines->GetLastIdentity();
    EXPECT_GT(identity, FreePacket);
    EXPECT_EQ(lines->LineNumber(), identity);
    lines->Close();
    EXPECT_EQ(lines->GetLastIdentity(), 0) << "closed";
    // The insert was made in the guard's state, so it is committed before the row is read back
    // through db.
    work.Commit();
    EXPECT_EQ(Text(QStringLiteral("SELECT Time FROM ArrangementLines WHERE ArrangementLineNumber = %1").arg(identity))
                  .trimmed(),
              QStringLiteral("20:00"));
}

TEST_F(ArrangementLinesComponent, ManualLinesOutsideTheStayGoWithAllTheirLinks)
{
    // The line gets a person, a department and a hall link, so the deletion has several kinds of
    // link to clear along with the line.
    const auto manual = [&](const char* ADay) {
        const int line = AddLine({ADay, "12:00", 52, 8.0, 1, QVariant()});
        Person(line, 1);
        Department(line, 1);
        HallLink(line, 8000);
        return line;
    };
    const int dayBefore = manual("20240109");
    const int arrivalDay = manual("20240110");
    const int afterStay = manual("20240114");
    // It lies on the same day as dayBefore, so by its date it would go; the room link is what
    // keeps it.
    const int roomBound = AddLine({"20240109", "12:00", 52, 8.0, 1, QVariant()});
    Person(roomBound, 1);
    RoomLink(roomBound, kRoomLine, 0);
    InUnit([&](TDbState* AState) {
        TArrangementLines lines(AState);
        // The two dates bound the days that are kept. The 9th and the 14th fall outside 10 to 13
        // January, while the 10th lies on the edge and stays.
        EXPECT_TRUE(lines.ClearManualLines(QDate(2024, 1, 10), QDate(2024, 1, 13), kReference));
    });
    struct Case {
        const char* Name;
        int Line;
        bool Kept;
    };
    const Case cases[] = {
        {"the day before arrival", dayBefore, false},
        {"after the stay", afterStay, false},
        {"the arrival day", arrivalDay, true},
        {"a room-bound line", roomBound, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Count(QStringLiteral("ArrangementLines WHERE ArrangementLineNumber = %1").arg(c.Line)),
                  c.Kept ? 1 : 0)
            << c.Name;
        if (!c.Kept) {
            EXPECT_EQ(LinksOf(c.Line), 0) << c.Name;
        }
    }
}

TEST_F(ArrangementLinesComponent, ADayAndItsNotesAreCopied)
{
    db.Exec("UPDATE ArrangementLines SET Note = 'Window table' WHERE ArrangementLineNumber = :l",
            P({{"l", FreePacket}}));
    struct Case {
        const char* Name;
        bool Keep;
        int LinesOn14;
    };
    // 11 January holds the dinner (the head's) and the room-bound extra.
    const Case cases[] = {{"replacing", false, 2}, {"keeping", true, 4}, {"replacing again", false, 2}};
    for (const Case& c : cases) {
        InUnit([&](TDbState* AState) {
            auto lines = Head(AState);
            lines->CopyArrangementDay(kReference, QDate(2024, 1, 11), QDate(2024, 1, 14), c.Keep);
        });
        EXPECT_EQ(Count(QStringLiteral("ArrangementLines WHERE Date = '20240114'")), c.LinesOn14) << c.Name;
    }
    // The copy has a new line number that the test cannot know beforehand, so it is looked up by
    // day and by the dinner's ware, 51.
    const int copy = Scalar(QStringLiteral("SELECT MIN(ArrangementLineNumber) FROM ArrangementLines"
                                           " WHERE Date = '20240114' AND WareNumber = 51"));
    EXPECT_EQ(Count(QStringLiteral("ArrangementReservationsXtab WHERE ArrangementLineNumber = %1").arg(copy)), 1);
    // Clears notes that the day copy may have brought along, so the text found below has to come
    // from CopyArrangementDayNotes().
    db.Exec("UPDATE ArrangementLines SET Note = NULL WHERE Date = '20240114'");
    // A second note on the source day shows that notes are matched line by line: the dinner's copy
    // must get 'Window table' and not this text.
    db.Exec("UPDATE ArrangementLines SET Note = 'Extra bread' WHERE ArrangementLineNumber = :l", P({{"l", RoomExtra}}));
    InUnit([&](TDbState* AState) {
        auto lines = Head(AState);
        lines->CopyArrangementDayNotes(kReference, QDate(2024, 1, 11), QDate(2024, 1, 14));
        // The source line comes first and the target second. The two lie on different days, 11 and
        // 10 January.
        lines->CopyArrangementLineNotes(RoomExtra, Packet);
    });
    EXPECT_EQ(Text(QStringLiteral("SELECT Note FROM ArrangementLines WHERE ArrangementLineNumber = %1").arg(copy)),
              QStringLiteral("Window table"));
    EXPECT_EQ(Text(QStringLiteral("SELECT Note FROM ArrangementLines WHERE ArrangementLineNumber = %1").arg(Packet)),
              QStringLiteral("Extra bread"));
}

TEST_F(ArrangementLinesComponent, ExtrasAreCopiedToTheOtherPersons)
{
    const int before = Count(QStringLiteral("ArrangementLines"));
    struct Case {
        const char* Name;
        QList<int> To;
        bool Copied;
        int NewLines;
    };
    // Person 1's free extra is the shared wine; the room-bound one stays.
    const Case cases[] = {
        {"no one", {}, false, 0},
        {"only the source person", {1}, false, 0},
        {"the source and another", {1, 0}, true, 1},
    };
    for (const Case& c : cases) {
        const int now = Count(QStringLiteral("ArrangementLines"));
        InUnit([&](TDbState* AState) {
            EXPECT_EQ(TArrangementLines::CopyExtras(AState, kReference, 1, c.To), c.Copied) << c.Name;
        });
        EXPECT_EQ(Count(QStringLiteral("ArrangementLines")), now + c.NewLines) << c.Name;
    }
    // The head's copy carries the full 3 x 8.00 = 24.00 of the shared line, not one person's part
    // of it.
    EXPECT_EQ(Count(QStringLiteral("ArrangementLines A INNER JOIN ArrangementReservationsXtab X"
                                   " ON X.ArrangementLineNumber = A.ArrangementLineNumber WHERE X.GuestNumber = 0"
                                   " AND A.WareNumber = 52 AND A.TotalPrice = 24")),
              1);
    EXPECT_EQ(Count(QStringLiteral("ArrangementLines")), before + 1);
}

} // namespace

// Approaches the lines from the reservation side: TReservationPerson hands out a list for the
// current person and passes its own cancel, currency change and close on to it.
TEST_F(ArrangementLinesComponent, TheReservationPersonsLinesFollowThePersonItsCancelAndItsClose)
{
    // The person set reads its addresses with it.
    db.CreateTable(OrvantaDef().ReservationAddress());
    db.CreateTable(OrvantaDef().ReservationAddressXTab());
    db.CreateTable(OrvantaDef().ReservationNotes());
    // The maker RegisterConference() installs.
    TReservationPerson persons;
    persons.SetSearchReferenceNumber(kReference);
    persons.Open();
    ASSERT_TRUE(persons.GotoGuest(0));
    // ArrangementLines() returns a pointer to a base type. The cast checks that the installed
    // maker really produced a TArrangementLines and gives null if it did not.
    auto* head = dynamic_cast<TArrangementLines*>(persons.ArrangementLines());
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->Active());
    EXPECT_EQ(head->ReferenceNumber, kReference);
    EXPECT_EQ(head->GuestNumber, 0);
    const int headLines = head->Count();
    // An independent list of the same lines, used as the reference for the count here and for the
    // converted price further down.
    auto own = Head();
    EXPECT_EQ(headLines, own->Count()) << "the head sees every line of the reservation";
    EXPECT_EQ(persons.ArrangementLines(), head) << "made once for the person";

    // The person's Cancel drops the lines' pending row edit.
    ASSERT_TRUE(head->Find(FreeExtra));
    const TCurrency price = head->Price();
    head->Edit();
    head->SetPrice(TCurrency::FromDouble(99));
    persons.Cancel();
    EXPECT_EQ(head->Price(), price);

    // A new currency rate converts the lines once, with the head's row.
    persons.UpdatePricesWithNewCurrencyRate(TCurrency::FromDouble(1), TCurrency::FromDouble(2));
    ASSERT_TRUE(head->Find(FreeExtra));
    // This list is converted exactly once. Had the persons passed the step on twice, the head's
    // price would have been converted again and would differ.
    own->UpdatePricesWithNewCurrencyRate(TCurrency::FromDouble(1), TCurrency::FromDouble(2));
    ASSERT_TRUE(own->Find(FreeExtra));
    EXPECT_EQ(head->Price(), own->Price());

    // Another person gets lines of its own; closing the persons closes them.
    ASSERT_TRUE(persons.GotoGuest(1));
    TBaseReservation* person1 = persons.ArrangementLines();
    ASSERT_NE(person1, nullptr);
    EXPECT_EQ(dynamic_cast<TArrangementLines*>(person1)->GuestNumber, 1);
    // The list object outlives this call, so the pointer taken before it can still be asked
    // whether the list is active.
    persons.Close();
    EXPECT_FALSE(person1->Active());
}

} // namespace vendrix
