// The posting model on both engines: each kind of posting writes exactly the rows
// of its golden file when the procedure is called through TExtStoredProc, every
// posting balances, and a refused posting leaves no row.

#include "PostingFixture.h"
#include "data/DbState.h"
#include "folio/store/TransactionFX.h"
#include "support/GoldenFile.h"

#include <QSet>

namespace vendrix {

namespace {

// Adds nothing to the fixture. GoogleTest wants one fixture class for all tests of a suite, so the
// plain tests need a type apart from the parameterised one below.
class PostingModel : public TPostingTest {};

// The parameter is the name of a golden case under "folio". The string literals it points to live
// as long as the process, so a plain pointer is enough.
class PostingModelGolden : public TPostingTest, public ::testing::WithParamInterface<const char*> {};

} // namespace

// Plays the input of one case, compares the rendered result with its golden text, then queries the
// rows it left for rules that hold whatever the kind of posting. The rules catch a golden text
// that was recorded with unbalanced rows.
TEST_P(PostingModelGolden, WritesTheRowsOfItsKindAndEveryPostingBalances)
{
    const TGoldenCase golden(QStringLiteral("folio"), QString::fromLatin1(GetParam()));
    QString out = RunInput(QString::fromUtf8(golden.Read(QStringLiteral("input.txt"))));
    out += Render();
    // An expectation and not an assertion, so the balance checks below still run when the text
    // differs.
    EXPECT_TRUE(golden.Matches(out.toUtf8()));

    // Every posting balances and has at most one live shown line in each folio.
    QSqlQuery postings = db.Exec(
        QStringLiteral("SELECT DISTINCT GlobalTransactionNumber, FolioNumber FROM Transactions"));
    // The pair is the unit checked, because one posting number can have lines in two folios, as a
    // transfer does. A debit in one folio that is offset only in the other would fail here.
    while (postings.next()) {
        const int gtn = postings.value(0).toInt(), folio = postings.value(1).toInt();
        const TTransactionFX::TPostingSums sums = TTransactionFX::PostingSums(*TXState::GetDefaultState(), gtn, folio);
        EXPECT_EQ(sums.Debit, sums.Credit) << "posting " << gtn << " balances in folio " << folio;
        // Zero is allowed as well: a posting whose shown line has been moved or deleted has no
        // live one left.
        EXPECT_LE(sums.LiveShown, 1) << "posting " << gtn << " in folio " << folio;
    }
    // Per folio the debtor lines add up to the balance CalcTotal gives from the
    // shown lines that are neither moved nor deleted.
    QSqlQuery folios = db.Exec(QStringLiteral("SELECT DISTINCT FolioNumber FROM Transactions"));
    while (folios.next()) {
        const int folio = folios.value(0).toInt();
        // Unlike the shown balance, this query does not leave out marked rows. The two sums can
        // agree only if the rows that reverse a moved or deleted posting cancel its marked rows
        // exactly.
        QSqlQuery debtor = db.Exec(QStringLiteral("SELECT Debit, PriceOverwrite FROM Transactions T JOIN Accounts A"
                                                  " ON A.AccountNumber = T.AccountNumber WHERE A.AccountType = 5"
                                                  " AND T.FolioNumber = %1")
                                       .arg(folio));
        TCurrency sum;
        while (debtor.next()) {
            const TCurrency amount = TCurrency::VarToCurrencyDef(debtor.value(1), {});
            // The stored amount takes its sign from the Debit column: a debit of 10 and a credit
            // of 4 add up to 6.
            sum += debtor.value(0).toInt() ? amount : -amount;
        }
        EXPECT_EQ(ShownBalance(folio).ToString(), sum.ToString()) << "folio " << folio;
    }
    // A moved posting has 4 or more marked rows with a moved folio number in its
    // folio; a deleted one has none.
    QSqlQuery marked = db.Exec(
        QStringLiteral("SELECT GlobalTransactionNumber, FolioNumber, SUM(CASE WHEN MovedFolioNr > 0 THEN 1 ELSE 0 END)"
                       " FROM Transactions WHERE MovedDeleted = 1 GROUP BY GlobalTransactionNumber, FolioNumber"));
    // The CASE turns a NULL folio number into 0, so the sum counts the rows that name a
    // destination. A sale without VAT has two rows and its reversal two more, which makes the
    // least count of 4; a sale with VAT gives 6. A count of 1 to 3 means a posting was marked in
    // part.
    while (marked.next()) {
        const int moved = marked.value(2).toInt();
        EXPECT_TRUE(moved == 0 || moved >= 4) << "posting " << marked.value(0).toInt() << " in folio "
                                              << marked.value(1).toInt() << " has " << moved << " moved rows";
    }
}

// A golden case runs only if its name is listed here, so a new kind needs an entry besides its
// input and expected text.
INSTANTIATE_TEST_SUITE_P(Kinds, PostingModelGolden,
                         ::testing::Values("sale", "sale_no_vat", "payment", "transfer", "deposit_checkin",
                                           "deposit_wanted", "deposit_received", "deposit_cancel", "discount",
                                           "correction", "move_whole", "move_partial", "deletion", "folio_zero",
                                           "split_three", "delete_part", "move_part_pmd", "transfer_link", "cash_desk",
                                           "deposit_import", "payment_currency", "transfer_company"));

// The cases share one database and rely on starting without rows. A case that leaves a row fails
// its own count and those of the cases after it.
TEST_F(PostingModel, RefusedPostingsRaiseAndLeaveNoRow)
{
    // Why is the text printed on failure; Values are the "name=value" parameters handed to Post.
    struct Case {
        const char* Why;
        QStringList Values;
    };
    // A parameter that is not listed stays unset, which is how the folio 0 cases are made: they
    // give no FolioNumber at all.
    const std::vector<Case> cases = {
        {"unknown ware", {"FolioNumber=1", "WareNumber=99", "Pieces=1", "Price=10", "GlobalTransactionNumber=1"}},
        {"missing folio", {"FolioNumber=42", "WareNumber=1", "Pieces=1", "Price=10", "GlobalTransactionNumber=1"}},
        {"folio 0 without a reservation", {"WareNumber=1", "Pieces=1", "Price=10", "GlobalTransactionNumber=1"}},
        {"folio 0 of a guest without folio or address number",
         {"PostOnReferenceNumber=777", "WareNumber=1", "Pieces=1", "Price=10", "GlobalTransactionNumber=1"}},
        {"no global transaction number", {"FolioNumber=1", "WareNumber=1", "Pieces=1", "Price=10"}},
        {"transfer to the same folio",
         {"FolioNumber=1", "WareNumber=7", "Payment=5", "Pieces=1", "Price=10", "TransferToFolioNumber=1",
          "GlobalTransactionNumber=1"}},
        {"correction of an unknown line",
         {"FolioNumber=1", "WareNumber=1", "Pieces=-1", "Price=10", "Correction=1", "MovedTransactionNumber=5"}},
        {"move to a missing folio",
         {"FolioNumber=1", "WareNumber=1", "MovedFolioNumber=42", "MovedTransactionNumber=1"}},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(Post(c.Values), EDbError) << c.Why;
        EXPECT_EQ(Rows(), 0) << c.Why;
    }
}

// The refused call may undo no more than its own work. If it rolled back the whole unit, posting
// 10 would be lost, and if it left the unit unusable, the commit after it would fail.
TEST_F(PostingModel, AFailedPostingInsideAUnitOfWorkKeepsTheCallersEarlierPosting)
{
    TXStateGuard work(QStringLiteral("PostingTest.Two"));
    // Both procedures take the guard's state, which puts them in the same unit of work.
    TExtStoredProc first(QStringLiteral("Postering"), work.State());
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, int>>{
             {"FolioNumber", 1}, {"WareNumber", 1}, {"Pieces", 1}, {"GlobalTransactionNumber", 10}})
        first.ParamByName(QLatin1String(name)).Value = value;
    // The price goes in as a currency value, apart from the integers set in the loop.
    first.SetParamAsCurrency(QStringLiteral("Price"), TCurrency::FromInt(10));
    first.ExecProc();
    TExtStoredProc second(QStringLiteral("Postering"), work.State());
    second.ParamByName(QStringLiteral("FolioNumber")).Value = 1;
    // Ware 99 does not exist, the same reason for refusal as in the first case of the test above.
    second.ParamByName(QStringLiteral("WareNumber")).Value = 99;
    second.ParamByName(QStringLiteral("GlobalTransactionNumber")).Value = 11;
    EXPECT_THROW(second.ExecProc(), EDbError);
    // The exception has been caught by now, so the decision to keep the first posting lies with
    // the caller.
    work.Commit();
    // Three rows are the shown line, the net and the VAT of the first sale. The total below is 3
    // too, so nothing of posting 11 remains.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE GlobalTransactionNumber = 10")), 3);
    EXPECT_EQ(Rows(), 3);
}

TEST_F(PostingModel, SalesOfOneUnitOfWorkReadTheWareAndTheLedgerOnceAndTheNextUnitReadsThemAgain)
{
    // Posts one sale and returns how many statements ExecProc ran. The counter is read after the
    // parameters are set, so that just the call itself is measured.
    const auto sale = [](TDbState* AState, int AGTN) {
        TExtStoredProc proc(QStringLiteral("Postering"), AState);
        for (const auto& [name, value] : std::initializer_list<std::pair<const char*, int>>{
                 {"FolioNumber", 1}, {"WareNumber", 1}, {"Pieces", 1}, {"GlobalTransactionNumber", AGTN}})
            proc.ParamByName(QLatin1String(name)).Value = value;
        proc.SetParamAsCurrency(QStringLiteral("Price"), TCurrency::FromInt(10));
        const quint64 before = TBaseQuery::StatementsRun();
        proc.ExecProc();
        return TBaseQuery::StatementsRun() - before;
    };
    {
        // What a first call reads once for the process is not what this test counts.
        TXStateGuard work(QStringLiteral("PostingTest.First"));
        sale(work.State(), 19);
        work.Commit();
    }
    // Declared outside the block because the next unit of work is compared with it too.
    quint64 read = 0;
    {
        TXStateGuard work(QStringLiteral("PostingTest.Unit"));
        // The first sale reads the ware, its account, the debtor account and the
        // folio in one statement.
        read = sale(work.State(), 20);
        // The next one reads the folio alone: the rest comes from memory, so a
        // change of the ledger within the unit is not seen.
        work.State()->Execute(QStringLiteral("UPDATE Accounts SET VATValueNumber = 0 WHERE AccountNumber = 2000"));
        // The equal count also shows that the changed account was not read: a fresh read would
        // find no VAT slot and write one line fewer, which is what the next unit does.
        EXPECT_EQ(sale(work.State(), 21), read) << "one read before the lines, as the first";
        work.Commit();
    }
    // The next unit of work reads them again and sees what changed.
    TXStateGuard work(QStringLiteral("PostingTest.Next"));
    // The read costs one statement as before, while the sale now writes two lines and not three,
    // hence one statement less.
    EXPECT_EQ(sale(work.State(), 22), read - 1) << "one read again, and one line less: no VAT";
    work.Commit();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE GlobalTransactionNumber = 21")), 3)
        << "the VAT slot as the unit read it first";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE GlobalTransactionNumber = 22")), 2)
        << "no VAT line once the account has no VAT slot";
}

// Posts small and awkward amounts and compares the two hidden lines with the split worked out by
// hand, where net and VAT must add up to the gross again.
TEST_F(PostingModel, VATSplitLosesNoTenThousandth)
{
    // gross, expected net at 25 %: the net is rounded once, VAT takes the rest.
    struct Case {
        const char* Price;
        int Pieces;
        const char* Net;
        const char* VAT;
    };
    // At 25 % the net is 0.8 of the gross, rounded to four decimals. 33.3333 gives 26.66664, so
    // 26.6666, and leaves 6.6667 as VAT; 0.0001 gives 0.00008, rounds up to 0.0001 and leaves no
    // VAT. With -1 piece the expected amounts stay positive, since the direction is held in the
    // Debit column, which is not read here.
    const std::vector<Case> cases = {
        {"0.0001", 1, "0.0001", "0.0000"},  {"0.0003", 1, "0.0002", "0.0001"},   {"10.0000", 3, "24.0000", "6.0000"},
        {"0.0005", -1, "0.0004", "0.0001"}, {"33.3333", 1, "26.6666", "6.6667"},
    };
    // A new number for each case, because a second plain posting under a number with live lines in
    // the folio is refused, and because the query below finds the lines by it.
    int gtn = 100;
    for (const Case& c : cases) {
        Post({"FolioNumber=1", "WareNumber=1", QStringLiteral("Pieces=%1").arg(c.Pieces),
              QStringLiteral("Price=%1").arg(QLatin1String(c.Price)),
              QStringLiteral("GlobalTransactionNumber=%1").arg(gtn)});
        QSqlQuery q = db.Exec(QStringLiteral("SELECT AccountNumber, PriceOverwrite FROM Transactions WHERE"
                                             " GlobalTransactionNumber = %1 AND ShowOnBillFlag = 0")
                                  .arg(gtn));
        // Starting at zero makes a VAT line that was not written equal to one of 0.0000.
        QString net = QStringLiteral("0.0000"), vat = QStringLiteral("0.0000");
        // The query has no order, so the account tells the lines apart: 2000 is the net, the other
        // one the VAT.
        while (q.next())
            (q.value(0).toInt() == 2000 ? net : vat) = TCurrency::VarToCurrencyDef(q.value(1), {}).ToString();
        EXPECT_EQ(net, QLatin1String(c.Net)) << c.Price;
        EXPECT_EQ(vat, QLatin1String(c.VAT)) << c.Price;
        ++gtn;
    }
}

// One piece of three goes from folio 1 to folio 3. The call is given one number, 20, and uses two:
// 20 for the reduction in the source and 21 for the new posting in the destination.
TEST_F(PostingModel, PartialMoveWritesTwoPostingsAndReturnsTheDestinationLine)
{
    Post({"FolioNumber=1", "WareNumber=1", "Pieces=3", "Price=10", "GlobalTransactionNumber=7"});
    const QStringList out = Post({"FolioNumber=1", "WareNumber=1", "Pieces=-1", "Price=10", "MovedFolioNumber=3",
                                  "FirstGlobaltransactionNumber=20", "ProductWareLinkNumber=4"});
    EXPECT_EQ(Scalar("SELECT COUNT(DISTINCT GlobalTransactionNumber) FROM Transactions WHERE GlobalTransactionNumber"
                     " IN (20, 21)"),
              2);
    // The output is a list of "name=value" texts. first() needs a match, as taking it from an
    // empty list is undefined.
    const int shown = out.filter(QStringLiteral("TransNrShowOnBillOnAdd=")).first().section('=', 1).toInt();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT FolioNumber FROM Transactions WHERE TransactionNumber = %1").arg(shown)),
              3);
    // The two shown lines take consecutive numbers, so no hidden line of the reduction may be
    // written between them.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT GlobalTransactionNumber FROM Transactions WHERE TransactionNumber = %1"
                                    " AND ShowOnBillFlag = 1")
                         .arg(shown - 1)),
              20)
        << "the reduction's shown line is the number one below";
}

TEST_F(PostingModel, TransactionListIsWholeNumbersOnly)
{
    Post({"FolioNumber=1", "WareNumber=1", "Pieces=1", "Price=10", "GlobalTransactionNumber=7"});
    for (const char* list : {"1,x", "1;2", "1 OR 1=1", "1.5", "", "1,,2", "-1"}) {
        EXPECT_THROW(Call(QStringLiteral("PostMoveDeleteTransaction"),
                          {QStringLiteral("ATransactionNumberStr=") + QLatin1String(list), "AUserIdNumber=1"}),
                     EDbError)
            << list;
        EXPECT_EQ(Rows(), 3) << list;
    }
    Call(QStringLiteral("PostMoveDeleteTransaction"), {"ATransactionNumberStr= 1 , 2", "AUserIdNumber=1"});
    EXPECT_EQ(Rows(), 6) << "two lines of one posting delete it once";
}

TEST_F(PostingModel, ACorrectionReversesOnePostingAndAGTNHasOneShownLinePerFolio)
{
    Post({"FolioNumber=1", "WareNumber=1", "Pieces=1", "Price=10", "GlobalTransactionNumber=7"});
    Post({"FolioNumber=1", "WareNumber=8", "Pieces=2", "Price=15", "GlobalTransactionNumber=8"});
    // A second plain posting, or a correction without a line, under a GTN with live
    // lines in the folio is refused; in another folio it is a posting of its own.
    const int rows = Rows();
    // The first is a payment under the number of the beer sale, the second a correction that does
    // not name the line it corrects.
    for (const QStringList& values :
         {QStringList{"FolioNumber=1", "WareNumber=2", "Payment=3", "Pieces=1", "Price=5", "GlobalTransactionNumber=7"},
          QStringList{"FolioNumber=1", "WareNumber=1", "Pieces=-1", "Price=10", "Correction=1",
                      "GlobalTransactionNumber=8"}}) {
        EXPECT_THROW(Post(values), EDbError) << values.join(';').toStdString();
        EXPECT_EQ(Rows(), rows);
    }
    Post({"FolioNumber=3", "WareNumber=1", "Pieces=1", "Price=10", "GlobalTransactionNumber=7"});
    // 1 x 10 and 2 x 15 make 40; the sale just posted in folio 3 does not count here.
    EXPECT_EQ(ShownBalance(1).ToString(), QStringLiteral("40.0000"));

    // Correcting the second sale leaves the first as it was.
    Post({"FolioNumber=1", "WareNumber=8", "Pieces=-2", "Price=15", "Correction=1", "MovedTransactionNumber=4",
          "GlobalTransactionNumber=8"});
    // 40 less the corrected 30. The correction may use number 8 again because it names the line it
    // reverses.
    EXPECT_EQ(ShownBalance(1).ToString(), QStringLiteral("10.0000"));
    // Three live lines in each of the two folios, so the correction of posting 8 marked none of
    // posting 7.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Transactions WHERE GlobalTransactionNumber = 7 AND MovedDeleted = 0"), 6)
        << "the first sale in folios 1 and 3";
}

} // namespace vendrix
