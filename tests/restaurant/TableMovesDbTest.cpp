// The tables overview's moves, status changes and batches on the restaurant's
// fixture day: what a drag may drop where, a line moved to another table or day
// with its refusals, the status drops and the cancellation with its questions,
// the undo of a check-in, and the actions over a selection of rows and groups.

#include "FolioTaskFakes.h"
#include "MessageRecorder.h"
#include "RestaurantFixture.h"
#include "core/Dialog.h"
#include "data/sets/DataSet.h"
#include "folio/controller/PreChargeForm.h"
#include "reservations/LockedReservationFX.h"
#include "restaurant/Table.h"
#include "restaurant/TablesXX.h"
#include "settings/HotelSetupTX.h"
#include "types/FollowUpTypes.h"

namespace vendrix {

namespace {

// Runs the overview's action class against a real fixture database: a test books lines, loads the
// list, looks up row indexes, calls one action on XX and then reads back the database, the
// recorded messages and the hooks' output. XX works on the list owned by Tables, and Tables is
// declared before XX so that it is destroyed after it. Rows written with the SQL helpers reach the
// list at the next XX.LoadData(), and a row index holds until the list is loaded again. Several
// tests loop over cases in one database, so each case resets or moves away what the one before it
// left.
class TableOverviewActions : public TRestaurantTest {
protected:
    // Pins the day and the clock to 1 March 2026, 19:30, so results don't depend on when the tests
    // run. The hooks record requests and progress instead of opening forms. They capture the
    // fixture by pointer, which holds because XX is a member of it.
    void SetUp() override
    {
        TRestaurantTest::SetUp();
        Tables = std::make_unique<TTable>();
        XX.SetTableController(Tables.get());
        XX.SetDay(QDate(2026, 3, 1));
        XX.SetStatusText(QStringLiteral("CGPTWIX"));
        XX.Now = [] { return QTime(19, 30); };
        XX.OnShowReservation = [this](const TTableReservationRequest& ARequest) { Requests << ARequest; };
        XX.OnProgressShow = [this](const QString& ACaption) { Progress << QStringLiteral("show ") + ACaption; };
        XX.OnProgressItem = [this](const QString& AItem) { Progress << AItem; };
        XX.OnProgressHide = [this] { Progress << QStringLiteral("hide"); };
    }

    // Scans the loaded list from the top and returns the first match. Chair 0 is the table's own
    // row, and a negative ALine accepts whatever line the row carries. Give the line when a table
    // can show more than one booking. The result is -1 when nothing matches, so a caller that
    // passes it on unchecked hands -1 to the action.
    int RowOf(int ATable, int AChair = 0, int ALine = -1)
    {
        TRowSet& list = Tables->List();
        for (int row = 0; row < list.RecordCount(); ++row)
            if (ListValue(row, "ConferenceRoomNumber").toInt() == ATable
                && ListValue(row, "ChairNumber").toInt() == AChair
                && (ALine < 0 || ListValue(row, "ReservationConfLineNumber").toInt() == ALine))
                return row;
        return -1;
    }
    // The same search in the separate list of lines without a table; its row numbers have nothing
    // to do with those of RowOf.
    int LowerRowOf(int ALine)
    {
        TRowSet& list = Tables->ListNotAllocated();
        for (int row = 0; row < list.RecordCount(); ++row)
            if (list.ValueInRow(row, list.FieldIndex(QStringLiteral("ReservationConfLineNumber"))).toInt() == ALine)
                return row;
        return -1;
    }
    QVariant ListValue(int ARow, const char* AField)
    {
        return Tables->List().ValueInRow(ARow, Tables->List().FieldIndex(QLatin1String(AField)));
    }
    // Writes straight to the table, past the checks and log notes of a real status change. A list
    // that is already loaded keeps the old status until it is loaded again.
    void SetLineStatus(int ALine, int AStatus)
    {
        db.Exec(QStringLiteral("UPDATE ReservationConferenceLine SET TableStatus = %1 WHERE ReservationConfLineNumber "
                               "= %2")
                    .arg(AStatus)
                    .arg(ALine));
    }
    // Guest number 0 marks the head of a reservation; persons have numbers from 1 up. Without that
    // condition the update would change the persons' rows too. It is an UPDATE, so the head row
    // must exist beforehand.
    void SetHeadStatus(int AReference, int AStatus)
    {
        db.Exec(QStringLiteral("UPDATE Reservations SET Status = %1 WHERE ReferenceNumber = %2 AND GuestNumber = 0")
                    .arg(AStatus)
                    .arg(AReference));
    }
    // Reads the stored value and not the list, so a test sees what was really saved. AColumn goes
    // into the SQL as it is and must be a column name.
    int LineInt(int ALine, const char* AColumn)
    {
        return Scalar(QStringLiteral("SELECT %1 FROM ReservationConferenceLine WHERE ReservationConfLineNumber = %2")
                          .arg(QLatin1String(AColumn))
                          .arg(ALine));
    }
    // Trimmed so that blanks around a stored text don't spoil the comparison; dates come back in
    // the form 20260301.
    QString LineText(int ALine, const char* AColumn)
    {
        return Value(QStringLiteral("SELECT %1 FROM ReservationConferenceLine WHERE ReservationConfLineNumber = %2")
                         .arg(QLatin1String(AColumn))
                         .arg(ALine))
            .toString()
            .trimmed();
    }
    int HeadStatus(int AReference)
    {
        return Scalar(QStringLiteral("SELECT Status FROM Reservations WHERE ReferenceNumber = %1 AND GuestNumber = 0")
                          .arg(AReference));
    }
    // A table folio linked to the line, with ALines lines on no bill.
    void AddFolio(int AFolio, int AReference, int ALine, int ATable, int ALines)
    {
        // The folio starts open (OpenFolio 1) and belongs to the reservation's head, guest 0.
        db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber,"
                               " GuestNumber) VALUES (%1, 1, 1, %2, 0)")
                    .arg(AFolio)
                    .arg(AReference));
        // This row ties the folio to one table line; chair 0 means the table itself. The folio
        // alone knows the reservation but not which of its lines it is for.
        db.Exec(QStringLiteral("INSERT INTO FolioRestResTableChairsXTab (FolioNumber, RestaurantReservationNumber,"
                               " TableNumber, ChairNumber) VALUES (%1, %2, %3, 0)")
                    .arg(AFolio)
                    .arg(ALine)
                    .arg(ATable));
        const QVariant when = db.Dialect().DateTimeParam(QDateTime(QDate(2026, 3, 1), QTime(19, 30)));
        // Transaction numbers are derived from the folio, so two folios don't collide: folio 81
        // gets 8100, 8101 and so on, folio 82 starts at 8200. That holds up to 100 lines a folio.
        // With ALines 0 the folio exists but is empty.
        for (int i = 0; i < ALines; ++i)
            db.Exec("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber,"
                    " FolioNumber, GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber, Payment,"
                    " Pieces, PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber,"
                    " WareNumber) VALUES (50, 1, :w, 1, 1, :f, :g, 0, :g, 0, 1, 10, :w, 1, 'x', 1, 1)",
                    P({{"w", when}, {"f", AFolio}, {"g", AFolio * 100 + i}}));
    }
    // Reservations 980 and 981 in house at tables 1 and 2 (lines 40 and 41) with
    // folios 81 and 82 and that many lines on no bill.
    void TwoTablesInHouse(int ALines81, int ALines82)
    {
        AddLine(40, 980, 301, "20260301", "19:00", "20260301", "21:00");
        AddLine(41, 981, 302, "20260301", "19:00", "20260301", "21:00");
        // Line and head each hold a status of their own, so both have to be put in house for the
        // two reservations to be consistent.
        for (int line : {40, 41})
            SetLineStatus(line, rsInhouse);
        SetHeadStatus(980, rsInhouse);
        SetHeadStatus(981, rsInhouse);
        AddFolio(81, 980, 40, 301, ALines81);
        AddFolio(82, 981, 41, 302, ALines82);
    }
    // Joins the texts with a bar, so one comparison covers the wording, number and order of the
    // messages. An empty list gives an empty string, which is how a case says that nothing was
    // shown.
    static std::string Joined(const QStringList& ATexts) { return ATexts.join(QLatin1Char('|')).toStdString(); }

    // Keeps message and question texts in the order they came and gives the answers queued in
    // Answers. Tests that queue none, such as the undo of a check-in, see the action go on as if
    // the question had been agreed to.
    TMessageRecorder Prompter;
    std::unique_ptr<TTable> Tables;
    TTablesXX XX;
    QList<TTableReservationRequest> Requests;
    QStringList Progress;
};

} // namespace

// ---------------------------------------------------------------- moves

TEST_F(TableOverviewActions, TableMovesDragsAreAcceptedByGridTargetAndStatus)
{
    AddLine(40, 980, 301, "20260301", "19:00", "20260301", "21:00");
    AddLine(41, 981, 302, "20260301", "19:00", "20260301", "21:00");
    AddLine(42, 982, 0, "20260301", "19:00", "20260301", "21:00");
    SetLineStatus(41, rsInhouse);
    XX.LoadData();
    const int booked = RowOf(301), inHouse = RowOf(302), free = RowOf(303), chair = RowOf(304, 1);
    const int lower = LowerRowOf(42);
    ASSERT_GE(lower, 0);
    struct TCase {
        const char* What;
        // The grid the drag starts in: 6 goes with rows of the table list, 5 with rows of the
        // lower list, and 0 stands for a drag from neither. Source is an index in that grid's
        // list, so the two must be changed together.
        int Grid;
        int Source;
        int Target; // -1: the lower grid
        bool Accepted;
    };
    const TCase cases[] = {
        {"a booking onto a free table", 6, booked, free, true},
        {"a booking onto a chair", 6, booked, chair, false},
        {"a free table onto a table", 6, free, booked, false},
        {"an unallocated booking onto a table", 5, lower, free, true},
        {"a booking below in house to the lower grid", 6, booked, -1, true},
        {"an in-house booking to the lower grid", 6, inHouse, -1, false},
        {"the lower grid onto itself", 5, lower, -1, false},
        {"no grid", 0, booked, free, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Target -1 picks the question for the lower grid, which needs no target row. RowOf also
        // returns -1 for a table it can't find, so the tables named above must be in the list or
        // their cases would quietly test the other method.
        EXPECT_EQ(c.Target < 0 ? XX.AcceptsUnallocatedDrop(c.Grid, c.Source)
                               : XX.AcceptsTableDrop(c.Grid, c.Source, c.Target),
                  c.Accepted);
    }
}

TEST_F(TableOverviewActions, TableMovesADropMovesTheLineUnlessRefused)
{
    AddLine(40, 980, 301, "20260301", "19:00", "20260301", "21:00");
    AddLine(41, 981, 302, "20260301", "20:00", "20260301", "22:00");
    struct TCase {
        const char* What;
        int Target;
        const char* HotelName; // the target's hotel as the list shows it
        bool Mixed;            // hsBookMixedResourcesEnabled
        bool HoldElsewhere;    // the reservation's lock is held by another piece of work
        const char* Message;
        int Table; // the line's table after
    };
    // The three refusals come first and leave the line on 301. The last case does move it to 303,
    // and the check after the loop picks it up there, so that case has to stay last.
    const TCase cases[] = {
        {"another hotel's table", 303, "Annex", false, false, "Source and destination table must be on the same hotel.",
         301},
        {"a booked table the line overlaps", 302, nullptr, false, false,
         "The table is not available on destination day!", 301},
        {"a reservation somebody holds", 303, nullptr, false, true,
         "The Reservation is blocked by another user.\rPlease try again later.", 301},
        {"another hotel's table with mixed resources", 303, "Annex", true, false, "", 303},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case starts with the line on 301 and with its own value of the setting. The reload
        // then rebuilds the list, which also removes the hotel name an earlier case put into it:
        // the first case writes "Annex" on table 303, and the third uses 303 again and must reach
        // the lock, not the hotel check.
        db.Exec("UPDATE ReservationConferenceLine SET ConferenceRoomNumber = 301 WHERE ReservationConfLineNumber = 40");
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBookMixedResourcesEnabled, c.Mixed, 0));
        XX.LoadData();
        const int target = RowOf(c.Target);
        // Changes the name in the loaded list, where the drop compares the hotels. It has to come
        // after LoadData and before the drop, with nothing reloading in between.
        if (c.HotelName) {
            TRowSet& list = Tables->List();
            list.SetRecNo(target);
            list.Edit();
            list.SetFieldByName(QStringLiteral("HotelName"), QString::fromLatin1(c.HotelName));
            list.Post();
        }
        // Declared inside the loop so that this holder ends with its case; the next case moves the
        // same reservation 980 and would be refused if the lock were still held.
        TReservationLocks other;
        int holder = 0;
        TLockedByFunction function = lbfChangeRes;
        if (c.HoldElsewhere) {
            // The lock must really have been obtained here. Otherwise the drop below could succeed
            // and the case would say nothing about a held reservation.
            ASSERT_EQ(TLockedReservationFX::ReservationInsert(980, 0, lbfChangeRes, &other, holder, function, 1, false),
                      ecUnlocked);
        }
        Prompter.Messages.clear();
        const int loads = XX.LoadCount();
        XX.DropOnTable(6, RowOf(301, 0, 40), target);
        EXPECT_EQ(Joined(Prompter.Messages), std::string(c.Message));
        EXPECT_EQ(LineInt(40, "ConferenceRoomNumber"), c.Table);
        // The expected table tells whether a move was due: 301 means refused and the count stays,
        // 303 means moved and exactly one load is added.
        EXPECT_EQ(XX.LoadCount(), loads + (c.Table != 301 ? 1 : 0)) << "only a move reloads";
    }
    // Taking the table away leaves the line without one; its lock was let go.
    XX.LoadData();
    XX.DropOnUnallocated(6, RowOf(303, 0, 40));
    EXPECT_EQ(LineInt(40, "ConferenceRoomNumber"), 0);
    EXPECT_FALSE(TLockedReservationFX::Exists(980, 0));
}

TEST_F(TableOverviewActions, TableMovesAnotherDayTakesTheTableOfItsNumber)
{
    // The second day has tables with screen numbers 1 and 2 but none with 3. The move goes by
    // screen number, so table 302, shown as 2, has 402 as its counterpart there.
    AddHall(401, 1, 3, 1, 0, QDate(2026, 3, 2));
    AddHall(402, 2, 3, 1, 0, QDate(2026, 3, 2));
    AddLine(40, 980, 301, "20260301", "23:00", "20260302", "01:00");
    AddLine(41, 981, 302, "20260301", "19:00", "20260301", "21:00");
    AddLine(50, 990, 402, "20260302", "18:00", "20260302", "22:00");
    struct TCase {
        const char* What;
        int Line;
        int Reference;
        int Screen;
        QDate Day;
        bool Result;
        const char* Message;
        int Table;
        const char* Arrival;
        const char* Departure;
    };
    const TCase cases[] = {
        {"the same day", 41, 981, 2, QDate(2026, 3, 1), true, "", 302, "20260301", "20260301"},
        {"no such table that day", 41, 981, 3, QDate(2026, 3, 2), false, "The table does not exist on destination day!",
         302, "20260301", "20260301"},
        {"the table is booked then", 41, 981, 2, QDate(2026, 3, 2), false,
         "The table is not available on destination day!", 302, "20260301", "20260301"},
        {"past midnight, it still ends the day after", 40, 980, 1, QDate(2026, 3, 2), true, "", 401, "20260302",
         "20260303"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Prompter.Messages.clear();
        EXPECT_EQ(XX.ChangeArrivalDate(c.Line, c.Reference, c.Screen, c.Day), c.Result);
        EXPECT_EQ(Joined(Prompter.Messages), std::string(c.Message));
        EXPECT_EQ(LineInt(c.Line, "ConferenceRoomNumber"), c.Table);
        EXPECT_EQ(LineText(c.Line, "ArrivalDate"), QLatin1String(c.Arrival));
        EXPECT_EQ(LineText(c.Line, "DepartureDate"), QLatin1String(c.Departure));
    }
}

TEST_F(TableOverviewActions, TableMovesACalendarDropOfTwoRowsMovesBothAndReloadsOnce)
{
    AddHall(401, 1, 3, 1, 0, QDate(2026, 3, 5));
    AddHall(402, 2, 3, 1, 0, QDate(2026, 3, 5));
    AddLine(40, 980, 301, "20260301", "19:00", "20260301", "21:00");
    AddLine(41, 981, 302, "20260301", "19:00", "20260301", "21:00");
    XX.LoadData();
    const int loads = XX.LoadCount();
    // Both row indexes are taken from the same loaded list before the move. A reload between the
    // two rows could leave the second index pointing at another row, so the single reload has to
    // wait until both lines are moved.
    XX.MoveRowsToDay(6, {RowOf(301), RowOf(302)}, QDate(2026, 3, 5));
    EXPECT_EQ(XX.LoadCount(), loads + 1);
    EXPECT_EQ(LineInt(40, "ConferenceRoomNumber"), 401);
    EXPECT_EQ(LineInt(41, "ConferenceRoomNumber"), 402);
    EXPECT_EQ(LineText(41, "ArrivalDate"), QStringLiteral("20260305"));
    EXPECT_TRUE(Prompter.Messages.isEmpty());
}

// ---------------------------------------------------------------- statuses

TEST_F(TableOverviewActions, TableStatusADropChangesTheLineAndTheHeadAsThePartnersAllow)
{
    struct TCase {
        const char* What;
        int Lines;        // table lines of reservation 980 (40, 41)
        // Read only when Lines is above 1; with a single line the 0 has no effect.
        int SecondStatus; // line 41's status
        int Persons;      // person rows besides the head
        int HeadBefore;
        TReservationStatus Dropped;
        QList<int> Answers; // to the questions, in order
        const char* Messages;
        int LineAfter;
        int HeadAfter;
    };
    // The partners decide about the head. A person row or another line that is still confirmed
    // keeps it as it is, a lone line takes it along, and when the other line is already cancelled
    // the user is asked. The message says table 1 because it shows the screen number, not 301.
    const TCase cases[] = {
        {"one line, no persons: the head follows unasked",
         1,
         0,
         0,
         rsTentative,
         rsConfirmed,
         {},
         "",
         rsConfirmed,
         rsConfirmed},
        {"a person keeps the head", 1, 0, 1, rsTentative, rsConfirmed, {}, "", rsConfirmed, rsTentative},
        {"the other line still confirmed keeps the head",
         2,
         rsConfirmed,
         0,
         rsConfirmed,
         rsCancelled,
         {},
         "",
         rsCancelled,
         rsConfirmed},
        {"the second cancellation asks; yes",
         2,
         rsCancelled,
         0,
         rsConfirmed,
         rsCancelled,
         {mrYes},
         "The status on table 1 has been changed.\rDo you also wish to update the status of the mainreservation?",
         rsCancelled,
         rsCancelled},
        {"the second cancellation asks; no",
         2,
         rsCancelled,
         0,
         rsConfirmed,
         rsCancelled,
         {mrNo},
         "The status on table 1 has been changed.\rDo you also wish to update the status of the mainreservation?",
         rsCancelled,
         rsConfirmed},
        {"out of house is only told",
         1,
         0,
         0,
         rsInhouse,
         rsOutOfHouse,
         {},
         "You should open the folio and check it out",
         rsInhouse,
         rsInhouse},
    };
    int reference = 980;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        ++reference;
        const int line = reference * 10;
        AddLine(line, reference, 301, "20260301", "19:00", "20260301", "21:00");
        if (c.Lines > 1) {
            AddLine(line + 1, reference, 302, "20260301", "19:00", "20260301", "21:00");
            SetLineStatus(line + 1, c.SecondStatus);
        }
        for (int guest = 1; guest <= c.Persons; ++guest)
            db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (%1, %2, 0)")
                        .arg(reference)
                        .arg(guest));
        SetHeadStatus(reference, c.HeadBefore);
        // The line starts in house when the head does, at tentative when it is to be confirmed,
        // and at 0 for the cancellations. The tentative start is what the log line "from Tentative
        // to Confirmed" rests on.
        SetLineStatus(line, c.HeadBefore == rsInhouse ? rsInhouse : (c.Dropped == rsConfirmed ? rsTentative : 0));
        XX.LoadData();
        Prompter.Messages.clear();
        // Assigned for every case, also when empty, so that an answer left over from one case
        // can't reach a question of the next.
        Prompter.Answers = c.Answers;
        XX.StatusDrop(6, RowOf(301, 0, line), {}, false, c.Dropped);
        EXPECT_EQ(Joined(Prompter.Messages), std::string(c.Messages));
        EXPECT_EQ(LineInt(line, "TableStatus"), c.LineAfter);
        EXPECT_EQ(HeadStatus(reference), c.HeadAfter);
        // Takes this reservation's lines off their tables. The next case books 301 for the same
        // hours and would otherwise share it with this one.
        db.Exec(
            QStringLiteral("UPDATE ReservationConferenceLine SET ConferenceRoomNumber = 0 WHERE ReferenceNumber = %1")
                .arg(reference));
    }
    // The log tells the line's change and the head's with the status names.
    EXPECT_EQ(Notes(981), (QStringList{"Table 1: Status changed from Tentative to Confirmed",
                                       "Mainres: Status changed from Tentative to Confirmed"}));
}

TEST_F(TableOverviewActions, TableStatusAFreeTableDroppedOnAStatusIsBookedWithItFromTodayOn)
{
    XX.OnOpenFolio = [] {};
    struct TCase {
        const char* What;
        QDate Today;
        TReservationStatus Dropped;
        const char* Message;
        int Requests; // booking forms asked for, new and with the dropped status
    };
    // The overview shows 1 March throughout and only today's date changes. With today at 2 March,
    // the day shown has become the past one.
    const TCase cases[] = {
        {"today, provisional", QDate(2026, 3, 1), rsProvisional, "", 1},
        {"today, waiting list", QDate(2026, 3, 1), rsWaitinglist, "", 1},
        {"a past day", QDate(2026, 3, 2), rsProvisional, "You can not book in the past!", 0},
    };
    const QString lines = QStringLiteral("SELECT COUNT(*) FROM ReservationConferenceLine");
    const int before = Scalar(lines);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Captures the case by value because XX belongs to the fixture and keeps the hook after
        // this local array is gone.
        XX.Today = [c] { return c.Today; };
        XX.LoadData();
        Requests.clear();
        Prompter.Messages.clear();
        // The drop is accepted on a past day as well; the refusal with its message comes from
        // StatusDrop itself.
        ASSERT_TRUE(XX.AcceptsStatusDrop(6, RowOf(303), false, c.Dropped));
        XX.StatusDrop(6, RowOf(303), {}, false, c.Dropped);
        EXPECT_EQ(Joined(Prompter.Messages), std::string(c.Message));
        // Has to stop the test on a wrong count, since the lines below read the first request.
        ASSERT_EQ(Requests.size(), c.Requests);
        if (c.Requests) {
            EXPECT_TRUE(Requests[0].NewRes);
            EXPECT_EQ(Requests[0].Status, c.Dropped);
            EXPECT_EQ(Requests[0].TableNumber, 303);
        }
        EXPECT_EQ(Scalar(lines), before) << "a drop books nothing by itself";
    }
}

TEST_F(TableOverviewActions, TableStatusNoToTheDepositQuestionKeepsTheDepositsAndChargesNothing)
{
    // Both settings are needed by the questions below and are set before any reservation is
    // cancelled.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsDepositAskForCancel, true, 0));
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsIncludeFollowUp, true, 0));
    struct TCase {
        const char* What;
        int Answer; // to the deposit question
        int DepositState;
        const char* Questions;
    };
    // %1 is replaced by the reservation number, so the first case expects "reservation 981".
    // Refusing the deposit question also leaves out the question about the fee, while agreeing
    // leads on to it.
    const TCase cases[] = {
        {"no", mrNo, fusNew, "Do you wish to cancel reservation %1 ?|Do you wish to cancel all Deposit?"},
        {"yes", mrYes, fusCanceledDeposits,
         "Do you wish to cancel reservation %1 ?|Do you wish to cancel all Deposit?|Do you wish to charge "
         "cancellation fee?"},
    };
    int reference = 980;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        ++reference;
        const int line = reference * 10;
        AddLine(line, reference, 301, "20260301", "19:00", "20260301", "21:00");
        const int deposit = reference * 10 + 1;
        db.Exec(QStringLiteral("INSERT INTO FollowUp (FollowUpNumber, Type, State, DepositAmount, Note, Date)"
                               " VALUES (%1, %2, %3, 100, 'Deposit', :d)")
                    .arg(deposit)
                    .arg(int(futDeposit))
                    .arg(int(fusNew)),
                P({{"d", Stamp(QDate(2026, 3, 1), QTime(12, 0))}}));
        // Ties the deposit to the head, guest 0. The cancellation starts from the reservation and
        // finds its deposits through this link.
        db.Exec(QStringLiteral("INSERT INTO ReservationFollowUpXTab (FollowUpNumber, ReferenceNumber, GuestNumber)"
                               " VALUES (%1, %2, 0)")
                    .arg(deposit)
                    .arg(reference));
        XX.LoadData();
        Prompter.Messages.clear();
        // The answers are for the cancellation, the deposits and the fee, in that order. When the
        // deposits are refused the third question isn't asked and its answer is left over, which
        // the next assignment replaces.
        Prompter.Answers = {mrOk, c.Answer, mrNo};
        const int transactions = Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions"));
        XX.CancelReservation(RowOf(301, 0, line));
        EXPECT_EQ(Joined(Prompter.Messages), QString::fromLatin1(c.Questions).arg(reference).toStdString());
        // Refusing the deposit question does not stop the cancellation: the head is cancelled in
        // both cases, and only the deposit's state differs.
        EXPECT_EQ(HeadStatus(reference), int(rsCancelled));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT State FROM FollowUp WHERE FollowUpNumber = %1").arg(deposit)),
                  c.DepositState);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions")), transactions) << "no fee charged";
        db.Exec(
            QStringLiteral("UPDATE ReservationConferenceLine SET ConferenceRoomNumber = 0 WHERE ReferenceNumber = %1")
                .arg(reference));
    }
}

TEST_F(TableOverviewActions, TableStatusUndoOfACheckInIsRefusedWithTransactions)
{
    TwoTablesInHouse(1, 0); // folio 81 has a line, 82 none
    XX.LoadData();
    XX.UndoCheckin(RowOf(304, 1));
    EXPECT_TRUE(Prompter.Messages.isEmpty()) << "a chair is not undone";

    // The question comes before the check for transactions, so both texts are recorded. The line
    // stays in house although the undo was agreed to.
    XX.UndoCheckin(RowOf(301));
    EXPECT_EQ(Joined(Prompter.Messages),
              "Are you sure you wish to undo Checkin on Table 1 ?|Transactions exist. Undo Checkin not possible!");
    EXPECT_EQ(LineInt(40, "TableStatus"), int(rsInhouse));

    Prompter.Messages.clear();
    XX.UndoCheckin(RowOf(302));
    EXPECT_EQ(Joined(Prompter.Messages), "Are you sure you wish to undo Checkin on Table 2 ?");
    EXPECT_EQ(LineInt(41, "TableStatus"), 0);
    EXPECT_EQ(Notes(981), QStringList{"Undo of Checkin on Table 2"});
}

// ---------------------------------------------------------------- batches

TEST_F(TableOverviewActions, TableBatchCheckInReachesEveryRowOfAGroupAndSkipsTheDoneOnes)
{
    AddLine(40, 980, 301, "20260301", "19:00", "20260301", "21:00");
    AddLine(41, 981, 302, "20260301", "19:00", "20260301", "21:00");
    AddLine(42, 982, 303, "20260301", "19:00", "20260301", "21:00");
    SetLineStatus(42, rsInhouse);
    XX.LoadData();
    // The selections below name group 0, so the list must form exactly one group.
    ASSERT_EQ(XX.Groups().size(), 1);

    // One row: no question, no progress of the others.
    XX.CheckInSelected({{0, RowOf(301)}}, false);
    EXPECT_TRUE(Prompter.Messages.isEmpty());
    EXPECT_EQ(LineInt(40, "TableStatus"), int(rsInhouse));
    EXPECT_EQ(LineInt(41, "TableStatus"), 0);

    // The group: asked once; every booked row below in house, the free chair and the in-house row skipped.
    XX.LoadData();
    Progress.clear();
    // A selection is a pair of group and row, and row -1 stands for the whole group. Table 301 is
    // in house since the first part and 303 from the start, so 302 is the one booking left to
    // check in.
    XX.CheckInSelected({{0, -1}}, true);
    EXPECT_EQ(Joined(Prompter.Messages), "Are you sure you wish check in all selected reservations ?");
    EXPECT_EQ(LineInt(41, "TableStatus"), int(rsInhouse));
    EXPECT_EQ(Notes(981), QStringList{"Checkin (Table 2)"});
    EXPECT_EQ(Notes(982), QStringList()) << "already in house";
    EXPECT_EQ(Progress.first(), QStringLiteral("show Checkin tables..."));
    EXPECT_EQ(Progress.last(), QStringLiteral("hide"));
}

TEST_F(TableOverviewActions, TableBatchPreChargeShowsItsFormOnceAndReusesTheChoice)
{
    auto script = std::make_shared<TPreChargeScript>();
    script->PickLeave = coTomorrow;
    script->PickPay = coToday;
    // The forms are installed for the whole program and not for this fixture, so the fake is taken
    // out again right after the call. The script is shared with the test, which reads the recorded
    // runs from it.
    TPreChargeForms::Install(std::make_shared<TFakePreChargeForms>(script));
    AddLine(40, 980, 301, "20260301", "19:00", "20260301", "21:00");
    AddLine(41, 981, 302, "20260301", "19:00", "20260301", "21:00");
    // The second line of reservation 981. Three rows are selected, but they belong to two
    // reservations, hence two runs.
    AddLine(42, 981, 303, "20260301", "19:00", "20260301", "21:00");
    XX.LoadData();
    XX.PrechargeSelectedReservations({{0, RowOf(301)}, {0, RowOf(302)}, {0, RowOf(303)}}, false);
    TPreChargeForms::Install(nullptr);
    EXPECT_EQ(Joined(Prompter.Messages), "Are you sure you wish precharge all selected Tables?");
    EXPECT_EQ(script->Runs,
              (QStringList{QStringLiteral("show 980/0 leave %1 pay %2").arg(int(coTomorrow)).arg(int(coToday)),
                           QStringLiteral("silent 981/0 leave %1 pay %2").arg(int(coTomorrow)).arg(int(coToday))}))
        << "one reservation on two tables is pre-charged once";
    EXPECT_EQ(Notes(980), QStringList{"Precharge."});
    EXPECT_EQ(Notes(981), QStringList{"Precharge."});
}

TEST_F(TableOverviewActions, TableBatchCollectingATableAndAChairGivesTheTable)
{
    XX.LoadData();
    // Accepts the times as offered; returning true without touching the arguments keeps them.
    XX.OnAskTimes = [](QString&, QString&) { return true; };
    XX.MultipleBooking(rsConfirmed, {RowOf(302), RowOf(304, 1)});
    ASSERT_EQ(Requests.size(), 1);
    // Each number is followed by a comma, the last one too. The chair adds nothing to the list,
    // and below, a row picked twice gives its number once.
    EXPECT_EQ(Requests[0].TableNumbers, QStringLiteral("302,"));
    Requests.clear();
    XX.MultipleBooking(rsConfirmed, {RowOf(302), RowOf(303), RowOf(302)});
    ASSERT_EQ(Requests.size(), 1);
    EXPECT_EQ(Requests[0].TableNumbers, QStringLiteral("302,303,"));
}

TEST_F(TableOverviewActions, TableBatchTotalZeroClosesABalancedTablesFolio)
{
    TwoTablesInHouse(0, 1); // folio 81 has nothing left to bill, 82 a line on no bill
    XX.LoadData();
    XX.CheckOutBalanced({{0, RowOf(301)}, {0, RowOf(302)}}, false);
    EXPECT_EQ(Joined(Prompter.Messages), "Are you sure you wish check out all selected balanced reservations?");
    struct TExpect {
        int Folio;
        int Open;
        int Line;
        int LineStatus;
        int Reference;
        int Head;
    };
    // The single question covers the whole selection, then each row is judged by its own folio.
    // Folio 81 has nothing unbilled, so folio, line and head are closed together; folio 82 has one
    // line and all three stay as they were, without a message.
    for (const TExpect& e :
         {TExpect{81, 0, 40, rsOutOfHouse, 980, rsOutOfHouse}, TExpect{82, 1, 41, rsInhouse, 981, rsInhouse}}) {
        SCOPED_TRACE(e.Folio);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT OpenFolio FROM Folios WHERE FolioNumber = %1").arg(e.Folio)), e.Open);
        EXPECT_EQ(LineInt(e.Line, "TableStatus"), e.LineStatus);
        EXPECT_EQ(HeadStatus(e.Reference), e.Head);
    }
}

} // namespace vendrix
