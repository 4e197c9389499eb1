// The facts that hang on a posting line, on a database made by the schema code:
// links between two lines and the folio at the other end, outside identifiers
// under a line's external-reference root, and the report of deletion notes.

#include "data/PoolFixture.h"
#include "data/XState.h"
#include "folio/TransactionDeleteNoteFX.h"
#include "folio/TransactionExternalRefXtabFX.h"
#include "folio/TransactionXtabFX.h"
#include "schema/DatabaseSchema.h"

#include <QDateTime>
#include <functional>

namespace vendrix {

namespace {

// Each test starts on tables the schema code has brought up to date, posts rows through Line and
// then hangs links, identifiers or notes on them by line number. The classes under test read those
// rows back, so the numbers given to Line are the keys that tie a test's inserts to its checks.
class TransactionLinks : public TPoolTest {
protected:
    void SetUp() override
    {
        // The base goes first, because the schema update works on the database it sets up.
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
    }

    // A shown sale line of hotel 1 with its own number.
    void Line(int ANumber, int AFolio, int AUser = 1, int ADepartment = 1, int APieces = 1)
    {
        TSqlParams p;
        p.Set(QStringLiteral("n"), ANumber);
        p.Set(QStringLiteral("f"), AFolio);
        p.Set(QStringLiteral("u"), AUser);
        p.Set(QStringLiteral("d"), ADepartment);
        p.Set(QStringLiteral("p"), APieces);
        // The stamp is fixed at noon on 1 March 2026. The note report below asks for 5 to 7 March
        // and still finds its lines, which shows that it filters on the date of the note and not
        // on that of the line.
        p.Set(QStringLiteral("t"), QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
        // One number fills TransactionNumber, GlobalTransactionNumber and
        // OriginalGlobalTransactionNumber, so a line is its own original. MovedDeleted 0 and
        // ShowOnBillFlag 1 make it a shown line. A test must give each of its lines a different
        // number.
        db.Exec(QStringLiteral(
                    "INSERT INTO Transactions (TransactionNumber, FolioNumber, AccountNumber, CurrencyNumber, DateStamp,"
                    " Debit, FK_DepartmentNumber, GlobalTransactionNumber, OriginalGlobalTransactionNumber,"
                    " MovedDeleted, Payment, Pieces, PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag,"
                    " TextOverwrite, UserIDNumber, WareNumber, HotelCustomerNumber) VALUES (:n, :f, 1000, 0, :t, 1,"
                    " :d, :n, :n, 0, 0, :p, 10, :t, 1, 'Line', :u, 1, 1)"),
                p);
    }
};

TEST_F(TransactionLinks, ALineFindsTheFolioAtTheOtherEndOfItsLinkFromEitherEnd)
{
    Line(1, 10);
    Line(2, 20);
    Line(3, 10);
    Line(4, 30);
    Line(5, 40);
    Line(6, 50);
    db.Exec("INSERT INTO TransactionTransactionXtab (FK_TransactionNumber1, FK_TransactionNumber2, RelationType)"
            " VALUES (1, 2, 1)");
    // Here the line of folio 10 stands in the second column and the relation type differs, so
    // neither the direction nor the type may shut the link out.
    db.Exec("INSERT INTO TransactionTransactionXtab (FK_TransactionNumber1, FK_TransactionNumber2, RelationType)"
            " VALUES (4, 3, 2)");
    db.Exec("INSERT INTO TransactionTransactionXtab (FK_TransactionNumber1, FK_TransactionNumber2, RelationType)"
            " VALUES (5, 6, 1)");
    TTransactionXtabFX links;
    // The folio is chosen before Open, since it decides which links are loaded.
    links.SelectFolio(10);
    links.Open();
    EXPECT_EQ(links.RecordCount(), 2) << "the link of folios 40 and 50 does not touch folio 10";
    const struct {
        const char* Why;
        int Line;
        int Folio;
        bool Found;
        int Linked;
    } cases[] = {
        {"the first end", 1, 10, true, 20},
        {"the second end", 3, 10, true, 30},
        {"a line of the other folio", 2, 10, false, 0},
        {"a line without link", 9, 10, false, 0},
    };
    // All cases run on one open query, so the order counts: the third follows a hit that gave
    // folio 30, and its expected 0 proves that a miss clears the folio found before.
    for (const auto& c : cases) {
        EXPECT_EQ(links.LocateLinkedFolio(c.Line, c.Folio), c.Found) << c.Why;
        // GetLinkedFolio takes no line. It answers for the LocateLinkedFolio call just made, so
        // the two must stay in this order.
        EXPECT_EQ(links.GetLinkedFolio(), c.Linked) << c.Why;
    }
}

TEST_F(TransactionLinks, AnOutsideIdentifierIsAddedOnceAndTheLastOneTakesTheLinkAndRootAlong)
{
    Line(1, 10);
    Line(2, 10);
    TTransactionExternalRefXtabMX refs;
    // Every step gets its own unit of work and commits it, because the checks between the steps
    // are given no state and have to see the finished result.
    const auto inWork = [&](const std::function<void(TDbState*)>& AStep) {
        TXStateGuard unit(QStringLiteral("TransactionLinks.Refs"));
        AStep(unit.State());
        unit.Commit();
    };
    inWork([&](TDbState* s) { refs.Add(s, 1, efgTransactionId, QStringLiteral("B-1"), etqKVBBonusId, 5); });
    // The same qualifier again with another value: the call goes through without an error, but B-1
    // is kept and B-2 is dropped.
    inWork([&](TDbState* s) { refs.Add(s, 1, efgTransactionId, QStringLiteral("B-2"), etqKVBBonusId, 5); });
    EXPECT_EQ(refs.GetExternalRefID(1, etqKVBBonusId), QStringLiteral("B-1")) << "a qualifier the line has stays";
    // A second qualifier is stored beside the first under the root the line already has, so the
    // count of link rows stays at 1.
    inWork([&](TDbState* s) { refs.Add(s, 1, efgTransactionId, QStringLiteral("M-1"), etqMirenfoldBonusId, 5); });
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TransactionExternalRefXTab"), 1) << "one root per line";
    // This static form takes a line alone and gives the number of its root, while the form with a
    // qualifier gives the identifier's text. The number is kept here because the link row that
    // leads to it is gone by the time it is checked again.
    const int root = TTransactionExternalRefXtabFX::GetExternalRefID(1);
    EXPECT_GT(root, 0);
    EXPECT_EQ(Scalar("SELECT FK_UserId FROM TransactionExternalRefXTab"), 5);
    EXPECT_TRUE(refs.Exists(1, etqMirenfoldBonusId));
    EXPECT_EQ(TTransactionExternalRefXtabFX::GetExternalRefID(2), -1);
    EXPECT_EQ(refs.GetExternalRefID(2, etqKVBBonusId), QString());
    EXPECT_FALSE(refs.Exists(2, etqKVBBonusId));

    inWork([&](TDbState* s) { refs.Remove(s, 1, etqKVBBonusId); });
    EXPECT_FALSE(refs.Exists(1, etqKVBBonusId));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TransactionExternalRefXTab"), 1) << "another identifier is left";
    // With the last identifier gone, the link row and the root have to go too. Removing the first
    // one above left both in place.
    inWork([&](TDbState* s) { refs.Remove(s, 1, etqMirenfoldBonusId); });
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TransactionExternalRefXTab"), 0);
    // The root is asked for by its number first; the count of the whole table then catches nodes
    // left below it.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ExternalReference WHERE ID = %1").arg(root)), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ExternalReference"), 0) << "no node of the tree is left";
}

TEST_F(TransactionLinks, TheNoteReportTakesWholeDaysAndItsListsAsWholeNumbers)
{
    db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
            " UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (71, 'ANNA', '', 'Anna', '', 3, 1, 1, 0)");
    db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
            " UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (72, 'BO', '', 'Bo', '', 3, 1, 1, 0)");
    db.Exec("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber, MarkAsDeleted)"
            " VALUES (61, 'Q', 'Bar', 1, 1, 0)");
    // Reason 11 comes before 12 by number and by text alike, so the order by reason is the same
    // whichever of the two is the sort key.
    db.Exec("INSERT INTO CancellationCodes (Number, CancellationCodeType, Text) VALUES (11, 1, 'Broken')");
    db.Exec("INSERT INTO CancellationCodes (Number, CancellationCodeType, Text) VALUES (12, 1, 'Mistake')");
    // Line, user, when the note was written.
    const struct {
        int Line;
        int User;
        QDateTime When;
    } notes[] = {
        {1, 71, QDateTime(QDate(2026, 3, 4), QTime(23, 59, 59))}, // the day before
        {2, 71, QDateTime(QDate(2026, 3, 5), QTime(0, 0))},       // the from-date
        {3, 72, QDateTime(QDate(2026, 3, 7), QTime(23, 59, 30))}, // the to-date
        {4, 71, QDateTime(QDate(2026, 3, 8), QTime(0, 0))},       // the day after
    };
    for (const auto& n : notes)
        Line(n.Line, 10, n.User, 61, 2);
    {
        TXStateGuard unit(QStringLiteral("TransactionLinks.Notes"));
        for (const auto& n : notes) {
            TTransactionDeleteNoteFX::Add(unit.State(), n.Line, n.Line == 3 ? 11 : 12, QStringLiteral("n%1").arg(n.Line),
                                          n.When);
        }
        unit.Commit();
    }
    // An empty user list means no limit: the first two cases find notes of users 71 and 72. A
    // piece that is not a whole number leaves the report empty instead of widening it to everyone.
    const struct {
        const char* Why;
        QString Users;
        QString Hotels;
        TSortMode Sort;
        QStringList Expected; // notes in report order
    } cases[] = {
        {"both days included, by reason", QString(), QStringLiteral("1"), smReason, {"n3", "n2"}},
        {"by date", QString(), QStringLiteral("1"), smDeleteDate, {"n2", "n3"}},
        {"one user", QStringLiteral("72"), QStringLiteral("1, 2"), smUser, {"n3"}},
        {"a list piece that is no number", QStringLiteral("72) OR (1=1"), QStringLiteral("1"), smUser, {}},
        {"another hotel", QString(), QStringLiteral("1002"), smReason, {}},
    };
    for (const auto& c : cases) {
        TTransactionDeleteNoteFX report;
        // Bare dates cover whole days: 7 March 23:59:30 is in, 8 March 00:00 is out.
        report.SelectForTransactionDeleteNoteReport(QDate(2026, 3, 5), QDate(2026, 3, 7), false, c.Sort, c.Users,
                                                    c.Hotels);
        report.Open();
        QStringList got;
        for (report.First(); !report.Eof(); report.Next())
            got << report.FieldByName(QStringLiteral("Note")).toString();
        EXPECT_EQ(got, c.Expected) << c.Why;
        // Cases that expect nothing have no row to read, so the column checks are left out for
        // them.
        if (!got.isEmpty()) {
            report.First();
            // The lines were posted with 2 pieces, and the report gives -2.
            EXPECT_EQ(report.FieldByName(QStringLiteral("Pieces")).toInt(), -2) << "the pieces with their sign turned";
            EXPECT_EQ(report.FieldByName(QStringLiteral("DepartmentName")).toString(), QStringLiteral("Bar"));
        }
    }
}

} // namespace

} // namespace vendrix
