// Parts of lines on both engines: splits that add up to the line, partial moves
// and deletions by pieces or amount, the numbers a partial move may use, the
// columns a moved line keeps, and the reduction line a partial move reports while
// another writer posts.

#include "PostingFixture.h"

#include <QSqlQuery>
#include <atomic>
#include <thread>

namespace vendrix {

namespace {

// Adds two helpers to the fixture: one reads the shown lines of the destination folios as a single
// text, so that a case can state its result in one string, the other calls the move/delete
// procedure with its parameters in one string.
class PostingParts : public TPostingTest {
protected:
    // The destination's shown lines of the parts, as "amount/pieces" in order.
    QString PartsIn(const QList<int>& AFolios)
    {
        QStringList out;
        for (int folio : AFolios) {
            // The filter is the shown flag alone, so a line marked as moved or deleted would
            // appear too. The order by line number keeps the text the same on both engines.
            QSqlQuery q = db.Exec(QStringLiteral("SELECT PriceOverwrite, Pieces FROM Transactions WHERE FolioNumber = %1"
                                                 " AND ShowOnBillFlag = 1 ORDER BY TransactionNumber").arg(folio));
            while (q.next())
                out << TCurrency::VarToCurrencyDef(q.value(0), {}).ToString() + QLatin1Char('/') + q.value(1).toString();
        }
        return out.join(QLatin1Char(' '));
    }

    QStringList MoveDelete(const QString& AValues)
    {
        // The semicolon parts the parameters, which leaves the comma free for a list of line
        // numbers.
        return Call(QStringLiteral("PostMoveDeleteTransaction"), AValues.split(QLatin1Char(';')));
    }
};

} // namespace

// Splits one line three ways by three calls, with 3, 2 and 1 parts still to come. Each call takes
// its share of what is left, not of the original amount, so the last one takes the remainder and
// no rounding difference stays in folio 1.
TEST_F(PostingParts, SplitsInDecreasingCountsAddUpToTheLineExactly)
{
    struct Case {
        const char* Why;
        int Pieces;
        const char* Price;
        const char* Parts; // the parts in folios 2, 3 and 4
        const char* Rest;  // the balance of folio 1 afterwards
    };
    // Shares are cut down to whole cents: 100 / 3 gives 33.33, then 66.67 / 2 = 33.335 gives 33.33
    // and the last part is 33.34. Four pieces go 4 / 3 = 1, 3 / 2 = 1, then 2. The 0.0201 goes
    // 0.00, 0.01 and 0.0101, so just the last part can hold a fraction of a cent. A single piece
    // still shows as 1 in each part, and a negative line keeps its sign in the pieces.
    const std::vector<Case> cases = {
        {"an amount that does not divide", 1, "100", "33.3300/1 33.3300/1 33.3400/1", "0.0000"},
        {"pieces that divide", 3, "10", "10.0000/1 10.0000/1 10.0000/1", "0.0000"},
        {"pieces that do not divide", 4, "2.5", "3.3300/1 3.3300/1 3.3400/2", "0.0000"},
        {"a negative line", -3, "7", "7.0000/-1 7.0000/-1 7.0000/-1", "0.0000"},
        {"a fraction of a cent", 1, "0.0201", "0.0000/1 0.0100/1 0.0101/1", "0.0000"},
    };
    // The third part goes to folio 4, which has to be created first; with another number the cases
    // could not work, so the test stops here.
    ASSERT_EQ(NewFolio(), 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // Starting empty lets each case post under number 100 again and find its line as the
        // lowest one.
        db.Exec("DELETE FROM Transactions");
        Post({"FolioNumber=1", "WareNumber=1", QStringLiteral("Pieces=%1").arg(c.Pieces),
              QStringLiteral("Price=%1").arg(QLatin1String(c.Price)), "GlobalTransactionNumber=100"});
        // Looked up and not assumed to be 1, since line numbers need not start again after a
        // DELETE.
        const int line = Scalar("SELECT MIN(TransactionNumber) FROM Transactions");
        // The count falls as the folio rises: 3 goes to folio 2, 2 to folio 3 and 1 to folio 4.
        // The order matters, because a count of 1 takes all that is left.
        for (int n = 3; n >= 1; --n)
            MoveDelete(QStringLiteral("ATransactionNumberStr=%1;AUserIdNumber=2;AMovedFolioNumber=%2;ASplitCount=%3")
                           .arg(line)
                           .arg(5 - n)
                           .arg(n));
        EXPECT_EQ(PartsIn({2, 3, 4}), QLatin1String(c.Parts));
        EXPECT_EQ(ShownBalance(1).ToString(), QLatin1String(c.Rest)) << "nothing of the line stays behind";
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Transactions WHERE OriginalGlobalTransactionNumber <> 100"), 0)
            << "every part keeps the original posting's number";
        // A split links the source line to each of its three parts, here with relation type 3.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TransactionTransactionXtab WHERE RelationType = 3"
                         " AND FK_TransactionNumber1 = " + QString::number(line)),
                  3);
        // The links are counted for this case alone, so they are cleared along with the lines.
        db.Exec("DELETE FROM TransactionTransactionXtab");
    }
}

// Takes parts off one sale of 30 by pieces, by amount or by both, checks what stays and what
// arrives, and then checks that requests that cannot be met write nothing.
TEST_F(PostingParts, PartialMovesAndDeletionsTakeThePartAskedFor)
{
    struct Case {
        const char* Why;
        const char* Values;  // of the move/delete call, for line 1 (a sale of 3 x 10)
        const char* Source;  // balance of folio 1 afterwards
        const char* Moved;   // shown lines of folio 3
    };
    // Pieces alone use the line's own price: 1 x 10 leaves 20. An amount alone is taken as a whole
    // and moves as one piece, as 30.0000/1 shows. With both, the amount is the price of a piece: 2
    // x 4 = 8 moves and 22 stays. A destination of 0 or -1 deletes the part.
    const std::vector<Case> cases = {
        {"one piece deleted", "AMovedFolioNumber=-1;AReductionPcs=1", "20.0000", ""},
        {"an amount deleted", "AMovedFolioNumber=0;AReductionPrice=2.5", "27.5000", ""},
        {"two pieces moved", "AMovedFolioNumber=3;AReductionPcs=2", "10.0000", "20.0000/2"},
        {"two pieces at a price moved", "AMovedFolioNumber=3;AReductionPcs=2;AReductionPrice=4", "22.0000", "8.0000/2"},
        {"all that remains moved", "AMovedFolioNumber=3;AReductionPrice=30", "0.0000", "30.0000/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("DELETE FROM Transactions");
        db.Exec("DELETE FROM TransactionTransactionXtab");
        Post({"FolioNumber=1", "WareNumber=1", "Pieces=3", "Price=10", "GlobalTransactionNumber=100"});
        const int line = Scalar("SELECT MIN(TransactionNumber) FROM Transactions");
        MoveDelete(QStringLiteral("ATransactionNumberStr=%1;AUserIdNumber=2;").arg(line) + QLatin1String(c.Values));
        EXPECT_EQ(ShownBalance(1).ToString(), QLatin1String(c.Source));
        EXPECT_EQ(PartsIn({3}), QLatin1String(c.Moved));
        // This holds even when the part is all that remains: the sale stays live and a reduction
        // posting brings the balance to 0.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Transactions WHERE MovedDeleted = 1"), 0) << "parts mark nothing";
        // A link joins the source line to the line in the destination, so a deleted part has none.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TransactionTransactionXtab"), QString(c.Moved).isEmpty() ? 0 : 1);
    }

    // More than remains, nothing at all, and a part of a transfer are refused and
    // write nothing.
    db.Exec("DELETE FROM Transactions");
    Post({"FolioNumber=1", "WareNumber=1", "Pieces=3", "Price=10", "GlobalTransactionNumber=100"});
    // A transfer from folio 1 to folio 2, the line that may not be moved in part.
    Post({"FolioNumber=1", "WareNumber=7", "Payment=5", "Pieces=1", "Price=5", "TransferToFolioNumber=2",
          "GlobalTransactionNumber=101"});
    const int rows = Rows();
    const int sale = Scalar("SELECT MIN(TransactionNumber) FROM Transactions");
    const int transfer = Scalar("SELECT MIN(TransactionNumber) FROM Transactions WHERE Payment = 5");
    struct Refused {
        const char* Why;
        int Line;
        const char* Values;
    };
    // The sale has 3 pieces and 30 in all. 30.0001 is over by the smallest step of the currency,
    // so the limit is compared exactly and without tolerance.
    for (const Refused& r : std::vector<Refused>{{"more pieces than remain", sale, "AMovedFolioNumber=3;AReductionPcs=4"},
                                                 {"more than remains", sale, "AMovedFolioNumber=3;AReductionPrice=30.0001"},
                                                 {"a part of a transfer", transfer, "AMovedFolioNumber=3;AReductionPcs=1"},
                                                 {"a split without destination", sale, "AMovedFolioNumber=0;ASplitCount=2"}}) {
        EXPECT_THROW(MoveDelete(QStringLiteral("ATransactionNumberStr=%1;AUserIdNumber=2;").arg(r.Line)
                                + QLatin1String(r.Values)),
                     EDbError)
            << r.Why;
        EXPECT_EQ(Rows(), rows) << r.Why;
    }
}

// First the refusals, over two sales whose numbers are taken, then a move with free numbers whose
// two reported lines are looked up in the table.
TEST_F(PostingParts, APartialMoveRefusesNumbersInUseAndReportsItsReductionLine)
{
    Post({"FolioNumber=1", "WareNumber=1", "Pieces=3", "Price=10", "GlobalTransactionNumber=7"});
    Post({"FolioNumber=2", "WareNumber=1", "Pieces=1", "Price=10", "GlobalTransactionNumber=21"});
    const int rows = Rows();
    // A partial move needs the given number and the next one. 20 is free but 21 is taken in folio
    // 2, 21 is taken itself, and 7 is taken in the source. None of them is used in the
    // destination, so the check covers other folios too, unlike that of a plain posting.
    for (const char* first : {"FirstGlobaltransactionNumber=20", "FirstGlobaltransactionNumber=21",
                              "FirstGlobaltransactionNumber=7"}) {
        // The refusal must not depend on whether the call names the line it takes the part from; 0
        // names none.
        for (const char* line : {"MovedTransactionNumber=1", "MovedTransactionNumber=0"}) {
            EXPECT_THROW(Post({"FolioNumber=1", "WareNumber=1", "Pieces=-1", "Price=10", "MovedFolioNumber=3", line,
                               QLatin1String(first)}),
                         EDbError)
                << first << " " << line;
            EXPECT_EQ(Rows(), rows) << first << " " << line;
        }
    }
    // A part of line 1: the reduction and the new line are reported and linked.
    const QStringList out = Post({"FolioNumber=1", "WareNumber=1", "Pieces=-1", "Price=10", "MovedFolioNumber=3",
                                  "MovedTransactionNumber=1", "FirstGlobaltransactionNumber=30"});
    const int reduction = Output(out, QStringLiteral("TransNrReductionOnAdd"));
    const int added = Output(out, QStringLiteral("TransNrShowOnBillOnAdd"));
    // Packs number and folio into one value that Scalar can return: posting 30 in folio 1 gives
    // 301, and below, posting 31 in folio 3 gives 313.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT GlobalTransactionNumber * 10 + FolioNumber FROM Transactions"
                                    " WHERE ShowOnBillFlag = 1 AND TransactionNumber = %1").arg(reduction)),
              301);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT GlobalTransactionNumber * 10 + FolioNumber FROM Transactions"
                                    " WHERE ShowOnBillFlag = 1 AND TransactionNumber = %1").arg(added)),
              313);
    // The link runs from the original line to the new one and does not name the reduction line.
    EXPECT_EQ(Links(), QStringLiteral("1>%1:2").arg(added));
    EXPECT_EQ(ShownBalance(1).ToString(), QStringLiteral("20.0000"));
}

// Runs the five ways of moving a line and checks that its descriptive columns reach the
// destination and also stand on the lines that remain in the source.
TEST_F(PostingParts, MovedLinesKeepServiceDayProductAndRate)
{
    struct Case {
        const char* Why;
        const char* Procedure;
        const char* Values;
        int Folio; // where the moved line lands
    };
    // %1 is replaced by the line number before the text is split into parameters. The whole move
    // goes on under number 100, while the partial move gets a new number.
    const std::vector<Case> cases = {
        {"whole move", "Postering", "FolioNumber=1;MovedFolioNumber=3;MovedTransactionNumber=%1;GlobalTransactionNumber=100", 3},
        {"partial move", "Postering",
         "FolioNumber=1;Pieces=-1;Price=10;MovedFolioNumber=3;MovedTransactionNumber=%1;FirstGlobaltransactionNumber=500", 3},
        {"whole move by list", "PostMoveDeleteTransaction", "ATransactionNumberStr=%1;AUserIdNumber=2;AMovedFolioNumber=4", 4},
        {"part by list", "PostMoveDeleteTransaction",
         "ATransactionNumberStr=%1;AUserIdNumber=2;AMovedFolioNumber=4;AReductionPcs=1", 4},
        {"split part", "PostMoveDeleteTransaction", "ATransactionNumberStr=%1;AUserIdNumber=2;AMovedFolioNumber=2;ASplitCount=3", 2},
    };
    ASSERT_EQ(NewFolio(), 4);
    // The %1 here is the folio. The day is tested as a half-open range, so a time part in the
    // column does no harm, and 746.5 is exact in binary, so the equality also holds for a
    // floating-point column.
    const QString kept = QStringLiteral(
        "SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND OriginalDate >= '2026-05-10'"
        " AND OriginalDate < '2026-05-11'"
        " AND ProductNumber = 41 AND PackageNumber = 42 AND ProductWareLinkNumber = 43"
        " AND FK_ArrangementLineNumber = 44 AND CurrencyNumber = 45 AND ExchangeRateOverwrite = 746.5");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("DELETE FROM Transactions");
        Post({"FolioNumber=1", "WareNumber=1", "Pieces=3", "Price=10", "GlobalTransactionNumber=100"});
        // Set on all lines of the sale, hidden ones included. The values differ from column to
        // column, so a move that mixed two columns up would be noticed.
        db.Exec("UPDATE Transactions SET OriginalDate = '2026-05-10 00:00:00', ProductNumber = 41, PackageNumber = 42,"
                " ProductWareLinkNumber = 43, FK_ArrangementLineNumber = 44, CurrencyNumber = 45,"
                " ExchangeRateOverwrite = 746.5");
        const int line = Scalar("SELECT MIN(TransactionNumber) FROM Transactions");
        Call(QLatin1String(c.Procedure), QString::fromLatin1(c.Values).arg(line).split(QLatin1Char(';')));
        EXPECT_EQ(Scalar(kept.arg(c.Folio)), 3) << "the three lines in the destination";
        // Compared with the folio's own row count, as a whole move and a partial move need not
        // leave the same number of rows behind.
        EXPECT_EQ(Scalar(kept.arg(1)), Scalar("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 1"))
            << "and every line left in the source";
    }
}

// Moves 60 pieces one at a time while a second thread posts sales in folio 2. A reduction line
// guessed from the newest number, or from the one below the destination line, could then belong to
// the other writer.
TEST_F(PostingParts, PartialMovesReportTheirOwnReductionLineWhileAnotherWriterPosts)
{
    constexpr int moves = 60;
    Post({"FolioNumber=1", "WareNumber=1", QStringLiteral("Pieces=%1").arg(moves), "Price=1",
          "GlobalTransactionNumber=1"});
    // Both variables are shared by the two threads, hence atomic.
    std::atomic<bool> stop = false;
    std::atomic<int> posted = 0;
    std::thread other([&] {
        // The numbers start far above the 1000 to 1119 used by the moves, so the writers do not
        // collide. The try block is the loop body: a failed posting ends one pass, and the next
        // pass goes on with a new number. An exception that left the thread function would end the
        // process.
        for (int gtn = 100000; !stop; ++gtn) try {
            // A unit of work for each sale, committed before it is counted.
            TXStateGuard work(QStringLiteral("PostingTest.Other"));
            TExtStoredProc proc(QStringLiteral("Postering"), work.State());
            proc.ParamByName(QStringLiteral("FolioNumber")).Value = 2;
            proc.ParamByName(QStringLiteral("WareNumber")).Value = 1;
            proc.ParamByName(QStringLiteral("Pieces")).Value = 1;
            proc.ParamByName(QStringLiteral("GlobalTransactionNumber")).Value = gtn;
            proc.SetParamAsCurrency(QStringLiteral("Price"), TCurrency::FromInt(1));
            proc.ExecProc();
            work.Commit();
            ++posted;
        } catch (const std::exception&) {
            // A busy engine turns this writer away now and then; it posts again.
        }
    });
    QList<int> reductions;
    for (int i = 0; i < moves; ++i) {
        // Each move takes two numbers, so they advance by 2: move 0 uses 1000 and 1001, move 59
        // uses 1118 and 1119.
        const QStringList out = Post({"FolioNumber=1", "WareNumber=1", "Pieces=-1", "Price=1", "MovedFolioNumber=3",
                                      "MovedTransactionNumber=1",
                                      QStringLiteral("FirstGlobaltransactionNumber=%1").arg(1000 + 2 * i)});
        reductions << Output(out, QStringLiteral("TransNrReductionOnAdd"));
    }
    // The flag has to be set before the join, which would otherwise wait for ever.
    stop = true;
    other.join();
    // Without a posting by the other thread there was no competition, and the checks below would
    // prove nothing.
    EXPECT_GT(posted.load(), 0) << "the other writer posted meanwhile";
    // The reported line must be the shown line in the source that names folio 3 as destination and
    // has the first number of its own move.
    for (int i = 0; i < moves; ++i)
        EXPECT_EQ(Scalar(QStringLiteral("SELECT GlobalTransactionNumber FROM Transactions WHERE TransactionNumber = %1"
                                        " AND ShowOnBillFlag = 1 AND FolioNumber = 1 AND MovedFolioNr = 3")
                             .arg(reductions[i])),
                  1000 + 2 * i)
            << "move " << i;
    // All 60 pieces at 1 have left.
    EXPECT_EQ(ShownBalance(1).ToString(), QStringLiteral("0.0000"));
}

} // namespace vendrix
