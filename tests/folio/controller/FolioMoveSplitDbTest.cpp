// Moves, deletions, splits and transfers through the folio controller: the
// lines that may not go stay where they are with their code, a split is one unit
// of work whose parts add up to the line, a partial move's reduction cannot be
// deleted without the line it was cut from, and both windows of a move or
// transfer show the result.

#include "FakeCardTerminal.h"
#include "FolioManagerFixture.h"
#include "cashbox/CashBoxFX.h"
#include "core/OrvantaException.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/TransactionMX.h"
#include "folio/store/TransactionFX.h"
#include "session/LoginSMX.h"
#include "core/StringFormat.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace vendrix {

namespace {

constexpr int kCash = 2;
constexpr int kReceivedDeposit = 5;
constexpr int kTransfer = 7;
// The ledger and card wares are inserted by SetUp; the other numbers are used as they come with
// the fixture.
constexpr int kLedger = 11;
constexpr int kCard = 12;

class FolioMoveSplit : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        for (const auto& [ware, payment, name] : std::initializer_list<std::tuple<int, int, const char*>>{
                 {kLedger, int(ptLedger), "Ledger"}, {kCard, int(ptCreditCard), "Card"}})
            db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber,"
                                   " WareName, SortNumber, Arrangement) VALUES (%1, 2, %2, 3000, '%3', %1, 0)")
                        .arg(ware)
                        .arg(payment)
                        .arg(QLatin1String(name)));
        // The fixture numbered its folios itself; the server's numbering of new
        // (split) folios starts after them.
        if (TTestDatabase::UsePostgres())
            db.Exec("SELECT setval(pg_get_serial_sequence('folios', 'folionumber'), (SELECT MAX(FolioNumber) FROM "
                    "Folios))");
        const TTransactionMX& shared = TTransactionMX::Shared();
        // TTransactionMX::Shared() is one object for the whole process, so its previous hook is
        // kept and put back in TearDown. The new hook replaces it and does not call it.
        FBeforeMoveDelete = shared.BeforePostMoveDelete;
        TTransactionMX::Shared().BeforePostMoveDelete = [this](const TSelectedProperties& selection) {
            // The values are copied at each post. The selection is shared and altered between the
            // parts of a split, so reading it after the run would show just its last state.
            Posted.push_back({selection.SenderFolioNumber, selection.SplitTotal});
        };
    }

    void TearDown() override
    {
        // The installed hook holds a pointer to this fixture. It must be gone before the fixture
        // is destroyed, or a later test's posting would write into a dead object.
        TTransactionMX::Shared().BeforePostMoveDelete = FBeforeMoveDelete;
        // An empty Body means that FailPart was not used and the registered procedure is still the
        // real one.
        if (FProcedure.Body)
            TStoredProcRegistry::Register(FProcedure.Name, FProcedure.Params, FProcedure.Body, FProcedure.Atomic);
        TCreditCardDLL::Install(nullptr);
        TFolioManagerTest::TearDown();
    }

    // A controller loaded on the folio of reservation 5 (folio 2: the head, folio
    // 6: guest 1), or on a sales folio; with split information when asked.
    std::unique_ptr<TFolioXX> Controller(int AFolio, bool ASplitInfo = false)
    {
        const bool room = AFolio == 2 || AFolio == 6;
        auto controller = TFolioXX::CreateNew(room ? Item(ftRoom, 5, AFolio == 2 ? 0 : 1, AFolio)
                                                   : Item(ftSales, 0, -1, AFolio));
        EXPECT_TRUE(controller);
        if (!controller)
            return nullptr;
        // Set before LoadData so that the lines are loaded with their split information; setting
        // it afterwards would not affect the load already done.
        controller->FolioMX().XTransactionInfo = ASplitInfo;
        controller->LoadData();
        // Lock probes finish through the event loop, so events are processed until none is
        // pending, in slices of up to 20 ms. Running out of the 15 seconds only ends the wait and
        // is not itself a failure.
        QDeadlineTimer deadline(15000);
        while (controller->FolioMX().PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(controller->FolioMX().FolioId(), AFolio);
        return controller;
    }

    TCurrency Balance(int AFolio)
    {
        TCurrency balance;
        // Reads the stored balance and not a window's content, so it can serve as the measure for
        // what a window shows.
        EXPECT_TRUE(TFolioFX::GetBalance(balance, AFolio));
        return balance;
    }

    // What the folio window shows of a folio adds up to its balance.
    void ExpectContentIsTheBalance(int AFolio)
    {
        SCOPED_TRACE(AFolio);
        // A content object of its own is opened, independent of any controller. This checks the
        // stored lines themselves and does not depend on a window having been refreshed.
        TTransactionFX content;
        content.SelectFolio(false);
        content.Properties().SetFolioNumber(AFolio);
        content.Client().Open();
        EXPECT_EQ(content.Total({}, false, false), Balance(AFolio));
    }

    static TSelectedProperties& Select(std::initializer_list<int> ALines, TTraverseModeTransaction AMode, int ATo = 0)
    {
        TSelectedProperties& selection = TFolioMX::Selection();
        // The selection is a single shared object. Assigning a new one removes modes, pieces and
        // results left by an earlier case; the returned reference stays the same object, so a
        // second Select changes what the first caller holds.
        selection = TSelectedProperties();
        for (int line : ALines)
            selection.Items << QString::number(line);
        selection.TraverseMode = AMode;
        // For a move, SenderFolioNumber carries the destination folio. 0 means that none is given
        // here, as when the destination is taken from the other window. A partial deletion is
        // posted with -1 in the same field.
        selection.SenderFolioNumber = ATo;
        selection.Result = true;
        return selection;
    }

    int LiveLines(int AFolio)
    {
        // Live means shown on the bill and neither moved nor deleted. Rows that a move or deletion
        // leaves behind in the table are not counted.
        return Count(QStringLiteral("FolioNumber = %1 AND ShowOnBillFlag = 1 AND MovedDeleted = 0").arg(AFolio));
    }

    // The reduction line a partial move left in the folio.
    int ReductionLine(int AFolio)
    {
        // A reduction is live, carries the folio the part went to, and has a global number that
        // differs from its original's. The last condition tells it from the line it was cut from.
        // Callers check the result to be above 0 before using it.
        return Scalar(QStringLiteral("SELECT MAX(TransactionNumber) FROM Transactions WHERE FolioNumber = %1"
                                     " AND ShowOnBillFlag = 1 AND MovedDeleted = 0 AND MovedFolioNr > 0"
                                     " AND GlobalTransactionNumber <> OriginalGlobalTransactionNumber")
                          .arg(AFolio));
    }

    // The move and deletion procedure fails on its call number AFailing.
    void FailPart(int AFailing)
    {
        const TStoredProcRegistry::Entry* entry = TStoredProcRegistry::Find(
            QStringLiteral("PostMoveDeleteTransaction"));
        ASSERT_NE(entry, nullptr);
        FProcedure = *entry;
        // The counter is shared because the registered function may be copied, and copies with
        // counters of their own would each start at zero. The real body is captured by value,
        // since the registry entry is about to be replaced.
        auto calls = std::make_shared<int>(0);
        const TStoredProcFunction body = FProcedure.Body;
        TStoredProcRegistry::Register(
            FProcedure.Name, FProcedure.Params,
            [body, calls, AFailing](TDbState& state, TProcParams& params) {
                // Counting starts at 1 and only the matching call fails. FailPart(2) lets the
                // first part through to the real procedure and throws on the second, so there is
                // posted work to roll back.
                if (++*calls == AFailing)
                    throw EOrvantaException(QStringLiteral("Test"), QStringLiteral("FailPart"),
                                            QStringLiteral("the disk is full"));
                return body(state, params);
            },
            FProcedure.Atomic);
    }

    struct TPostedMove {
        int To = 0;
        int SplitTotal = 0;
    };
    std::vector<TPostedMove> Posted;

private:
    std::function<void(const TSelectedProperties&)> FBeforeMoveDelete;
    TStoredProcRegistry::Entry FProcedure;
};

TEST_F(FolioMoveSplit, LinesThatMayNotMoveStayWithTheirCode)
{
    auto terminal = std::make_shared<TFakeCardTerminalState>();
    const struct {
        const char* Why;
        int Payment;
        int To;
        bool Terminal;
        bool PerHotel;
        TResultCodeFolio Code;
    } cases[] = {
        {"a card payment while a terminal-based card system is active", kCard, 3, true, false, rcfNone},
        {"a ledger payment to a folio whose address has no customer", kLedger, 6, false, false, rcfMoveLedger},
        {"to a folio of another hotel with bookkeeping per hotel", kCash, 3, false, true, rcfMoveRozude},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // Puts folio 3 under another hotel customer than folio 2, which is what the last case
        // needs.
        db.Exec("UPDATE Folios SET HotelCustomerNumber = 2 WHERE FolioNumber = 3");
        TCreditCardDLL::Install(c.Terminal ? std::make_shared<TFakeCardTerminal>(terminal) : nullptr);
        auto source = Controller(2);
        // Only the case for folio 6 has an open destination window. For folio 3 the move is given
        // a null manager and has to work from the folio number in the selection.
        auto destination = c.To == 6 ? Controller(6) : nullptr;
        ASSERT_TRUE(source);
        const int beer = Posting(2, 1, 40).Line;
        const int payment = Posting(2, 1, 10, c.Payment).Line;
        source->FolioMX().RefreshTransaction();
        // Clears a code left by loading or refreshing. The card case expects rcfNone, meaning that
        // the payment is kept back without a code, and could not be told from a leftover
        // otherwise.
        source->FolioMX().SetStatusCode(rcfNone);
        const TCurrency before = Balance(2);
        THotelSetupTX::SetSettingBool(hsBookkeepingPerHotel, c.PerHotel, 0);

        TSelectedProperties& selection = Select({beer, payment}, tmMove, c.To);
        source->Traverse(selection, destination ? &destination->FolioMX() : nullptr, source->FolioMX());

        EXPECT_EQ(source->FolioMX().StatusCode(), c.Code);
        EXPECT_FALSE(selection.Items.contains(QString::number(payment)));
        EXPECT_EQ(Count(QStringLiteral("TransactionNumber = %1 AND MovedDeleted = 0").arg(payment)), 1)
            << "the payment stays";
        // The ledger refusal concerns the payment alone, so the sale of 40 still goes and folio 2
        // drops by 40. In the other two cases the sale stays as well and the balance is unchanged.
        const bool beerMoves = c.Code == rcfMoveLedger;
        EXPECT_EQ(Balance(2), beerMoves ? before - TCurrency::FromInt(40) : before)
            << (beerMoves ? "the sale goes alone" : "nothing moves");
        db.Exec("DELETE FROM Transactions");
        db.Exec("DELETE FROM TransactionTransactionXtab");
    }
    THotelSetupTX::SetSettingBool(hsBookkeepingPerHotel, false, 0);
}

TEST_F(FolioMoveSplit, AReceivedDepositOnACancelledReservationIsNotDeletedAndTheRefusalIsShownOnce)
{
    // The reservation is cancelled before the controller loads, so the window knows the status
    // when the deletion is tried.
    db.Exec(QStringLiteral("UPDATE Reservations SET Status = %1 WHERE ReferenceNumber = 5").arg(int(rsCancelled)));
    auto controller = Controller(2);
    ASSERT_TRUE(controller);
    const int deposit = Posting(2, 1, 30, kReceivedDeposit).Line;
    const int second = Posting(2, 1, 20, kReceivedDeposit).Line;
    controller->FolioMX().RefreshTransaction();
    // Whole code sets are collected, one for each report. This separates one message about two
    // lines from two messages, which a collected code alone would not.
    std::vector<TResultCodeFolioSet> shown;
    controller->StatusCodeHandler().OnReport = [&shown](TFolioStatusCodeHandler* handler) {
        shown.push_back(handler->ResultCodeSet);
        return true;
    };
    bool asked = false;
    controller->OnSelectionNumberPad = [&asked](TSelectedProperties*) { asked = true; };

    TSelectedProperties& selection = Select({deposit, second}, tmDelete);
    EXPECT_FALSE(controller->Traverse(selection, nullptr, controller->FolioMX()));

    EXPECT_TRUE(selection.Items.isEmpty());
    EXPECT_FALSE(asked) << "nothing is left to confirm";
    ASSERT_EQ(shown.size(), 1u) << "one message for the whole deletion";
    EXPECT_TRUE(shown[0].Contains(rcfGeneral));
    // The text names the reason once per refused deposit, joined by a carriage return, while the
    // report itself comes once. Two deposits are posted so that this difference can be seen.
    EXPECT_EQ(controller->ErrorMessage, QStringLiteral("Recieved deposit have to be reversed (refund not supported)\r"
                                                       "Recieved deposit have to be reversed (refund not supported)"));
    EXPECT_EQ(LiveLines(2), 2);
    EXPECT_TRUE(Posted.empty());
}

TEST_F(FolioMoveSplit, ADeletionIsPostedWholeOrAsAPartWithSenderFolioMinusOne)
{
    // Pieces 0 deletes the whole line and is posted with sender folio 0. One piece of three is
    // posted with -1 and leaves 120 - 40 = 80.
    const struct {
        const char* Why;
        int Pieces;
        int SenderFolio;
        double Left;
    } cases[] = {
        {"the whole line", 0, 0, 0},
        {"one piece of three", 1, -1, 80},
    };
    auto controller = Controller(1);
    ASSERT_TRUE(controller);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        Posted.clear();
        const int line = Posting(1, 3, 40).Line;
        controller->FolioMX().RefreshTransaction();
        int named = -1;
        // The callback does more than answer: it calls DeleteTransaction itself, so the deletion
        // is posted while Traverse is still waiting for the number pad. A callback that merely set
        // Result would post nothing.
        controller->OnSelectionNumberPad = [&c, &controller, &named](TSelectedProperties* selection) {
            named = selection->SourceFolioNumber;
            selection->Pcs = c.Pieces;
            selection->Result = true;
            controller->FolioMX().DeleteTransaction();
        };
        TSelectedProperties& selection = Select({line}, tmDelete);
        EXPECT_TRUE(controller->Traverse(selection, nullptr, controller->FolioMX()));
        EXPECT_EQ(named, 1) << "the calculator names another folio than the lines'";
        ASSERT_EQ(Posted.size(), 1u);
        EXPECT_EQ(Posted[0].To, c.SenderFolio);
        EXPECT_EQ(Balance(1), TCurrency::FromDouble(c.Left));
        ExpectContentIsTheBalance(1);
        db.Exec("DELETE FROM Transactions");
    }
}

TEST_F(FolioMoveSplit, ADeletedLineGoesWithItsJournalEventOrNotAtAll)
{
    const struct {
        const char* Why;
        bool EventRefused;
        int LiveLinesLeft;
        int Events;
    } cases[] = {
        {"the event is stored: the line goes with it", false, 0, 1},
        {"the event store refuses: the line stays and has no event", true, 1, 0},
    };
    auto controller = Controller(1);
    ASSERT_TRUE(controller);
    // Finds the event by the deleted line's number in its text, so that events of other lines,
    // such as that of the first case, are not counted.
    const auto events = [this](int ALine) {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM Audit_Log_Data WHERE Col_Name = 'Event' AND New_Value ="
                                     " '%1' AND Key2 = 'Line deleted %2' AND Key3 = '1'")
                          .arg(int(cbeLineDeletion))
                          .arg(ALine));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // The trigger refuses only rows whose Col_Name is 'Event'; other audit rows still go in.
        // PostgreSQL needs a separate trigger function, while the other database takes the refusal
        // in the trigger body.
        if (c.EventRefused) {
            if (TTestDatabase::UsePostgres()) {
                db.Exec("CREATE FUNCTION RefuseEvent() RETURNS trigger AS $$ BEGIN IF NEW.Col_Name = 'Event' THEN"
                        " RAISE EXCEPTION 'event refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
                db.Exec("CREATE TRIGGER RefuseEvent BEFORE INSERT ON Audit_Log_Data FOR EACH ROW EXECUTE FUNCTION"
                        " RefuseEvent()");
            } else {
                db.Exec("CREATE TRIGGER RefuseEvent BEFORE INSERT ON Audit_Log_Data WHEN NEW.Col_Name = 'Event'"
                        " BEGIN SELECT RAISE(ABORT, 'event refused'); END");
            }
        }
        const int line = Posting(1, 1, 40).Line;
        controller->FolioMX().RefreshTransaction();
        controller->OnSelectionNumberPad = [&controller](TSelectedProperties* selection) {
            selection->Result = true;
            controller->FolioMX().DeleteTransaction();
        };
        TSelectedProperties& selection = Select({line}, tmDelete);
        EXPECT_EQ(controller->Traverse(selection, nullptr, controller->FolioMX()), !c.EventRefused);
        // With the event refused the line is still live, so deletion and event must share one unit
        // of work. Deleting first and logging afterwards on its own would leave 0 lines and no
        // event.
        EXPECT_EQ(LiveLines(1), c.LiveLinesLeft);
        EXPECT_EQ(events(line), c.Events);
        // The trigger goes before its function, because PostgreSQL will not drop a function that a
        // trigger still uses.
        if (c.EventRefused) {
            db.Exec(TTestDatabase::UsePostgres() ? QStringLiteral("DROP TRIGGER RefuseEvent ON Audit_Log_Data")
                                                 : QStringLiteral("DROP TRIGGER RefuseEvent"));
            if (TTestDatabase::UsePostgres())
                db.Exec("DROP FUNCTION RefuseEvent()");
        }
        db.Exec("DELETE FROM Transactions");
    }
}

TEST_F(FolioMoveSplit, ASplitWithoutSplitCountMakesTwoFoliosOfTheFolioAndMovesTwoThenOne)
{
    auto controller = Controller(2);
    ASSERT_TRUE(controller);
    const int line = Posting(2, 1, 100).Line;
    controller->FolioMX().RefreshTransaction();
    // The number pad confirms without giving a number, so the split falls back to two parts while
    // the controller's SplitTotal stays 0.
    controller->OnSelectionNumberPad = [](TSelectedProperties* selection) { selection->Result = true; };

    TSelectedProperties& selection = Select({line}, tmSplitCalc);
    EXPECT_TRUE(controller->Split(selection)) << controller->ErrorMessage.toStdString();

    EXPECT_EQ(controller->SplitTotal, 0) << "the default was kept";
    ASSERT_EQ(Posted.size(), 2u);
    const int first = Scalar("SELECT MIN(FolioNumber) FROM Folios WHERE FkFolio = 2");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Folios WHERE FkFolio = 2 AND OpenFolio = 1 AND HotelCustomerNumber = 1"), 2);
    // The split total counts down and each part is taken from what is left: 100 / 2 = 50 goes to
    // the first folio, then 50 / 1 = 50 to the second, which empties the source. The numbers first
    // and first + 1 rely on split folios being numbered one after the other.
    EXPECT_EQ(Posted[0].To, first);
    EXPECT_EQ(Posted[0].SplitTotal, 2);
    EXPECT_EQ(Posted[1].To, first + 1);
    EXPECT_EQ(Posted[1].SplitTotal, 1);
    EXPECT_EQ(Balance(first), TCurrency::FromInt(50));
    EXPECT_EQ(Balance(first + 1), TCurrency::FromInt(50));
    EXPECT_EQ(Balance(2), TCurrency());
}

TEST_F(FolioMoveSplit, ALineSplitInThreeLeavesItsPartsOnThreeFoliosAndNothingInTheSource)
{
    auto controller = Controller(2);
    ASSERT_TRUE(controller);
    const int line = Posting(2, 1, 100).Line;
    controller->FolioMX().RefreshTransaction();
    controller->OnSelectionNumberPad = [](TSelectedProperties* selection) {
        // In split mode Pcs is the number of parts, not a number of pieces to move: the line has
        // one piece and is cut in three.
        selection->Pcs = 3;
        selection->Result = true;
    };

    TSelectedProperties& selection = Select({line}, tmSplitCalc);
    EXPECT_TRUE(controller->Split(selection)) << controller->ErrorMessage.toStdString();

    const int first = Scalar("SELECT MIN(FolioNumber) FROM Folios WHERE FkFolio = 2");
    ASSERT_EQ(Scalar("SELECT COUNT(*) FROM Folios WHERE FkFolio = 2"), 3);
    // The last folio takes the rounding difference: 33.33 + 33.33 = 66.66, which leaves 33.34.
    // Three equal parts of 33.33 would lose 0.01 and leave the source line open.
    const double parts[] = {33.33, 33.33, 33.34};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Balance(first + k), TCurrency::FromDouble(parts[k])) << k;
        ExpectContentIsTheBalance(first + k);
    }
    EXPECT_EQ(Balance(2), TCurrency()) << "the source line is closed";
    ExpectContentIsTheBalance(2);
}

TEST_F(FolioMoveSplit, AMoveTheNumberPadTurnsIntoASplitMovesOneShareToTheDestination)
{
    auto controller = Controller(2);
    ASSERT_TRUE(controller);
    const int line = Posting(2, 1, 100).Line;
    controller->FolioMX().RefreshTransaction();
    controller->OnSelectionNumberPad = [](TSelectedProperties* selection) {
        // The mode is changed inside the callback, so Traverse has to look at it again after the
        // number pad and not keep the tmMove it started with.
        selection->TraverseMode = tmSplitCalc;
        selection->SplitTotal = 4;
        selection->Result = true;
    };

    TSelectedProperties& selection = Select({line}, tmMove, 3);
    EXPECT_TRUE(controller->Traverse(selection, nullptr, controller->FolioMX()));

    EXPECT_EQ(controller->SplitTotal, 4);
    // One share is posted, not four: 100 / 4 = 25 goes to folio 3 and 75 stays. Split, in
    // contrast, posts a part for each of its new folios.
    ASSERT_EQ(Posted.size(), 1u);
    EXPECT_EQ(Posted[0].To, 3);
    EXPECT_EQ(Posted[0].SplitTotal, 4);
    EXPECT_EQ(Balance(3), TCurrency::FromInt(25));
    EXPECT_EQ(Balance(2), TCurrency::FromInt(75));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Folios WHERE FkFolio = 2"), 0) << "the destination was given";
}

TEST_F(FolioMoveSplit, ASplitThatFailsOnAPartLeavesNeitherFoliosNorParts)
{
    auto controller = Controller(2);
    ASSERT_TRUE(controller);
    const int line = Posting(2, 1, 100).Line;
    controller->FolioMX().RefreshTransaction();
    controller->OnSelectionNumberPad = [](TSelectedProperties* selection) {
        selection->Pcs = 3;
        selection->Result = true;
    };
    // Counted before the split, so that an unchanged total afterwards shows that no row of any
    // kind was added, including ones the balance would not reveal.
    const int rows = Scalar("SELECT COUNT(*) FROM Transactions");
    // By the time the second part fails, the new folios exist and the first part is posted. All of
    // that has to be undone together.
    FailPart(2);

    TSelectedProperties& selection = Select({line}, tmSplitCalc);
    EXPECT_FALSE(controller->Split(selection));

    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Folios WHERE FkFolio = 2"), 0) << "no empty split folios";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Transactions"), rows) << "the first part went back too";
    EXPECT_EQ(Balance(2), TCurrency::FromInt(100));
    EXPECT_FALSE(controller->ErrorMessage.isEmpty());
}

TEST_F(FolioMoveSplit, AReductionIsDeletedOnlyWithTheLineItWasCutFrom)
{
    // Two pieces of 50 with one moved leave 100 - 50 = 50 in folio 2 and 50 in folio 6. Deleting
    // the reduction alone would bring folio 2 back to 100 while folio 6 keeps its 50, so the moved
    // piece would be charged twice.
    const struct {
        const char* Why;
        bool Refused;
        double Folio2;
        double Folio6;
    } cases[] = {
        {"the reduction alone", true, 50, 50},
        {"the reduction with its line", false, 0, 50},
        {"the part in the destination", false, 50, 0},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.Why);
        const int line = Posting(2, 2, 50).Line;
        MoveDelete(line, 6, 1);
        const int reduction = ReductionLine(2);
        const int part = Scalar("SELECT MAX(TransactionNumber) FROM Transactions WHERE FolioNumber = 6"
                                " AND ShowOnBillFlag = 1 AND MovedDeleted = 0");
        ASSERT_GT(reduction, 0);
        // The controller is opened on the folio that holds the lines to delete, which is folio 6
        // for the part in the destination.
        const int folio = i == 2 ? 6 : 2;
        auto controller = Controller(folio);
        ASSERT_TRUE(controller);
        controller->FolioMX().SetStatusCode(rcfNone);
        TResultCodeFolioSet shown;
        controller->StatusCodeHandler().OnReport = [&shown](TFolioStatusCodeHandler* handler) {
            shown = handler->ResultCodeSet;
            return true;
        };
        controller->OnSelectionNumberPad = [&controller](TSelectedProperties* selection) {
            selection->Result = true;
            controller->FolioMX().DeleteTransaction();
        };
        TSelectedProperties& selection = i == 0 ? Select({reduction}, tmDelete)
                                                : (i == 1 ? Select({line, reduction}, tmDelete)
                                                          : Select({part}, tmDelete));

        EXPECT_EQ(controller->Traverse(selection, nullptr, controller->FolioMX()), !c.Refused);

        EXPECT_EQ(shown.Contains(rcfTransactionInvalidSelection), c.Refused);
        EXPECT_EQ(Balance(2), TCurrency::FromDouble(c.Folio2));
        EXPECT_EQ(Balance(6), TCurrency::FromDouble(c.Folio6));
        // The window is released before its lines are removed from the tables. The link table is
        // emptied too, so that the next case's line and reduction are not mixed with old links.
        controller.reset();
        db.Exec("DELETE FROM Transactions");
        db.Exec("DELETE FROM TransactionTransactionXtab");
    }
}

TEST_F(FolioMoveSplit, AWholeMoveOfAPartlyMovedLineTakesItsReductionAlong)
{
    const int line = Posting(2, 2, 50).Line;
    MoveDelete(line, 6, 1);
    const int reduction = ReductionLine(2);
    ASSERT_GT(reduction, 0);
    // Here the window is loaded with split information, unlike in the other tests, since the link
    // between the line and its reduction is what the move has to follow.
    auto controller = Controller(2, true);
    ASSERT_TRUE(controller);

    TSelectedProperties& selection = Select({line}, tmMove, 3);
    EXPECT_TRUE(controller->Traverse(selection, nullptr, controller->FolioMX()));

    // Only the line was selected; the move adds the reduction. Together they are 100 - 50 = 50,
    // which goes to folio 3. Left behind, the reduction would put folio 2 at -50 and folio 3 at
    // 100.
    EXPECT_TRUE(selection.Items.contains(QString::number(reduction)));
    EXPECT_EQ(Balance(2), TCurrency());
    EXPECT_EQ(LiveLines(2), 0);
    EXPECT_EQ(Balance(3), TCurrency::FromInt(50));
    EXPECT_EQ(Balance(6), TCurrency::FromInt(50));
}

TEST_F(FolioMoveSplit, AMoveBetweenTwoWindowsRefreshesBoth)
{
    auto source = Controller(1);
    auto destination = Controller(3);
    ASSERT_TRUE(source && destination);
    const int beer = Posting(1, 1, 40).Line;
    // A second line that is not selected. The remaining 15 shows that the selection was moved and
    // not the whole folio.
    Posting(1, 1, 15);
    source->FolioMX().RefreshTransaction();
    // No destination folio is given: DoMove takes it from the window it is handed.
    Select({beer}, tmMove);

    source->DoMove(destination.get());

    EXPECT_EQ(Balance(1), TCurrency::FromInt(15));
    EXPECT_EQ(Balance(3), TCurrency::FromInt(40));
    // Both windows' own totals are compared with the stored balances. A window that was not
    // refreshed would still show its total from before the move.
    EXPECT_EQ(source->FolioMX().Transaction().Total({}, false, false), Balance(1));
    EXPECT_EQ(destination->FolioMX().Transaction().Total({}, false, false), Balance(3));
    EXPECT_TRUE(TFolioMX::Selection().Items.isEmpty()) << "the selection is cleared";
}

TEST_F(FolioMoveSplit, AMoveThatFailsLeavesBothFoliosAndSaysWhy)
{
    auto controller = Controller(1);
    ASSERT_TRUE(controller);
    const int beer = Posting(1, 1, 40).Line;
    controller->FolioMX().RefreshTransaction();
    // The very first call fails, so nothing may reach folio 3. The text of the exception has to
    // arrive in ErrorMessage, which is checked at the end.
    FailPart(1);

    TSelectedProperties& selection = Select({beer}, tmMove, 3);
    EXPECT_FALSE(controller->Traverse(selection, nullptr, controller->FolioMX()));

    EXPECT_EQ(Balance(1), TCurrency::FromInt(40));
    EXPECT_EQ(Balance(3), TCurrency());
    EXPECT_TRUE(controller->ErrorMessage.contains(QStringLiteral("the disk is full")));
}

TEST_F(FolioMoveSplit, AMoveToAnAddressWithoutAFolioMakesItsFolioFirst)
{
    // Address 503 belongs to reservation 5, guest 0, but has no folio. This is the state in which
    // the move has to create one before it can post.
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME) VALUES (503, 2, '', "
            "'Firma')");
    db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER, REFERENCENUMBER)"
            " VALUES (503, 2, 0, 5)");
    auto source = Controller(1);
    auto destination = Controller(2);
    ASSERT_TRUE(source && destination);
    const int beer = Posting(1, 1, 40).Line;
    source->FolioMX().RefreshTransaction();
    TPaymentData& entry = destination->FolioMX().PaymentDataFolio();
    entry.AddressType = atCompany;
    entry.GuestNumber = 0;
    Select({beer}, tmMove);

    // Called on the destination's controller with the source's manager, the reverse of the call in
    // the two-window test. The address chosen in the destination's payment data decides the folio,
    // so the line does not go to folio 2 although its window is open.
    destination->DoMove(&source->FolioMX());

    // COALESCE turns the missing folio into 0, so the ASSERT below fails plainly instead of
    // letting the balance be read for no folio.
    const int made = Scalar("SELECT COALESCE(MAX(FolioNumber), 0) FROM Folios WHERE ReservationAddressNumber = 503"
                            " AND ReferenceNumber = 5 AND GuestNumber = 0 AND OpenFolio = 1");
    ASSERT_GT(made, 0) << "the company got its folio";
    EXPECT_EQ(Balance(made), TCurrency::FromInt(40));
    EXPECT_EQ(Balance(1), TCurrency());
    EXPECT_EQ(Balance(2), TCurrency()) << "not the folio the window showed";
}

TEST_F(FolioMoveSplit, ATransferIsPostedAndTheDestinationShowsTheIncomingLine)
{
    auto source = Controller(6);
    auto destination = Controller(2);
    ASSERT_TRUE(source && destination);
    Posting(6, 1, 60);
    source->FolioMX().RefreshTransaction();
    destination->FolioMX().PaymentDataFolio().PaymentType = ptTransfer;
    TPaymentData& entry = source->FolioMX().PaymentDataFolio();
    entry.Ware.WareNumber = kTransfer;
    entry.Ware.Text = QStringLiteral("Transfer");
    // The amount equals the whole balance of folio 6, one piece of 60, so the source must end at
    // zero and the destination at 60.
    entry.QualifyPriceAndPieces(TCurrency::FromInt(60), TCurrency::FromInt(1));

    EXPECT_TRUE(source->DoTransferFinal(destination.get()));

    // The entry's text is replaced during the transfer: the plain "Transfer" becomes a text naming
    // the destination's reference and guest. The reference is formatted here with the program's
    // own function, so the check does not fix its number format.
    EXPECT_EQ(entry.Text,
              QStringLiteral("Transfer to ref. %1, Ada Lund").arg(TString::FormatCompleteNumber(5, 0, false)));
    EXPECT_EQ(Balance(6), TCurrency());
    EXPECT_EQ(Balance(2), TCurrency::FromInt(60));
    EXPECT_EQ(destination->FolioMX().Transaction().Total({}, false, false), TCurrency::FromInt(60))
        << "the destination shows the incoming line";
}

} // namespace

} // namespace vendrix
