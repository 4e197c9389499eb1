// The customer log on both engines: each event's rows, texts and order, and that
// a log row shares the fate of the caller's unit of work.

#include "customers/log/UniversalLogMX.h"
#include "customers/CustomerDbFixture.h"
#include "data/DbState.h"

#include <QRegularExpression>
#include <functional>

namespace vendrix {

namespace {

// The columns that differ from event to event. Date, time and user are checked separately, as the
// date and time depend on when the test runs.
struct TLogRow {
    int SubType;
    QString Description;
    QString Text;
    int Link;
    // Lets whole vectors be compared, so a wrong order or an extra row fails as well as a wrong
    // text.
    bool operator==(const TLogRow&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it to print rows when a comparison
// fails.
void PrintTo(const TLogRow& AR, std::ostream* AOs)
{
    *AOs << AR.SubType << " '" << AR.Description.toStdString() << "' '" << AR.Text.toStdString() << "' " << AR.Link;
}

class UniversalLog : public TCustomerDbTest {
protected:
    // Sorted by the row number, so the result follows the order in which the rows were written.
    std::vector<TLogRow> Rows()
    {
        std::vector<TLogRow> rows;
        QSqlQuery q = db.Exec("SELECT SubType, Description, AText, Link FROM UniversalLog ORDER BY Number");
        while (q.next())
            rows.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toInt()});
        return rows;
    }
};

} // namespace

TEST_F(UniversalLog, EachEventWritesItsRowsInOrder)
{
    using Write = std::function<void(TDbState*)>;
    const QString u = QStringLiteral("Clerk");
    // Link is the customer whose log gets the row, and the text names the other side. Linking 7
    // Base to 8 Target writes subtype 5 for customer 8 with "to customer 7 Base", then subtype 4
    // for customer 7 with "to customer 8 Target". Unlinking goes the other way round, customer 7
    // first, with subtype 6 on both. Linking 7 to itself still gives two rows.
    const struct {
        const char* Case;
        Write Event;
        std::vector<TLogRow> Expected;
    } cases[] = {
        {"created",
         [&](TDbState* s) { TUniversalLogMX::Basics(s, u, "Reception", 7, true); },
         {{1, "Customer created", "Customer created by Reception", 7}}},
        {"altered",
         [&](TDbState* s) { TUniversalLogMX::Basics(s, u, "Reception", 7, false); },
         {{2, "Customer altered", "Customer altered by Reception", 7}}},
        {"deleted",
         [&](TDbState* s) { TUniversalLogMX::CustomerDeleted(s, u, 7); },
         {{3, "Customer marked as deleted", "Customer has been marked as deleted", 7}}},
        {"restored",
         [&](TDbState* s) { TUniversalLogMX::CustomerRestored(s, u, 7); },
         {{15, "Customer restored", "Customer has been restored", 7}}},
        {"linked",
         [&](TDbState* s) { TUniversalLogMX::CustomerLinked(s, u, 7, 8, "Base", "Target"); },
         {{5, "Customer linked", "to customer 7 Base", 8}, {4, "Customer linked", "to customer 8 Target", 7}}},
        {"unlinked",
         [&](TDbState* s) { TUniversalLogMX::CustomerUnlinked(s, u, 7, 8, "Base", "Target"); },
         {{6, "Customer unlinked", "from customer 8 Target", 7}, {6, "Customer unlinked", "from customer 7 Base", 8}}},
        {"contact person linked",
         [&](TDbState* s) { TUniversalLogMX::ContactPersonLinked(s, u, 7, 8, "Base", "Target"); },
         {{11, "Customer linked", "to contact person 7 Base", 8},
          {10, "Contact person linked", "to customer 8 Target", 7}}},
        {"contact person unlinked",
         [&](TDbState* s) { TUniversalLogMX::ContactPersonUnlinked(s, u, 7, 8, "Base", "Target"); },
         {{13, "Customer unlinked", "from contact person 8 Target", 7},
          {12, "Contact person unlinked", "from customer 7 Base", 8}}},
        {"linked to itself",
         [&](TDbState* s) { TUniversalLogMX::CustomerLinked(s, u, 7, 7, "Same", "Same"); },
         {{5, "Customer linked", "to customer 7 Same", 7}, {4, "Customer linked", "to customer 7 Same", 7}}},
        {"turnover",
         [&](TDbState* s) { TUniversalLogMX::TurnoverTransferred(s, u, 7, 8); },
         {{2, "Turnover transferred to customer # 8", "Customer has been altered", 7},
          {2, "Turnover transferred from customer # 7", "Customer has been altered", 8}}},
        {"GDPR mail",
         [&](TDbState* s) { TUniversalLogMX::GDPRMailSend(s, u, "a@example.com", 7); },
         {{16, "GDPR mail sent", "GDPR mail sent to a@example.com", 7}}},
        {"GDPR link",
         [&](TDbState* s) { TUniversalLogMX::GDPRLinkActivated(s, u, 7, "Opened"); },
         {{17, "GDPR link activated", "Opened", 7}}},
        {"GDPR consent",
         [&](TDbState* s) { TUniversalLogMX::GDPRConsent(s, u, 7, "Newsletter"); },
         {{18, "GDPR consent", "Newsletter", 7}}},
        {"GDPR rejection",
         [&](TDbState* s) { TUniversalLogMX::GDPRRejection(s, u, 7, "Newsletter"); },
         {{19, "GDPR rejection", "Newsletter", 7}}},
    };
    for (const auto& c : cases) {
        // Clears the rows of the case before, so the comparison covers one event alone.
        db.Exec("DELETE FROM UniversalLog");
        TXStateGuard work(QStringLiteral("UniversalLog.Event"));
        c.Event(work.State());
        // Rows reads through the fixture's database object rather than this unit, so the event is
        // committed first.
        work.Commit();
        EXPECT_EQ(Rows(), c.Expected) << c.Case;
    }

    // The table was emptied before each case, so this finds the single row of the last one, the
    // GDPR rejection.
    QSqlQuery stamp = db.Exec("SELECT DateStamp, Time, UserId FROM UniversalLog");
    ASSERT_TRUE(stamp.next());
    EXPECT_EQ(stamp.value(0).toString(), THotelSetupTX::SystemDateGet().toString(QStringLiteral("yyyyMMdd")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(stamp.value(1).toString()).hasMatch());
    EXPECT_EQ(stamp.value(2).toString(), "Clerk");
}

// The unit ends without a commit, which must undo both an event that writes two rows and a row
// saved directly.
TEST_F(UniversalLog, ARolledBackLogRowLeavesNothing)
{
    {
        TXStateGuard work(QStringLiteral("UniversalLog.RolledBack"));
        TUniversalLogMX::CustomerLinked(work.State(), "Clerk", 7, 8, "Base", "Target");
        TUniversalLogMX::SaveLog(work.State(), "20260101", "10:00", "Clerk", "Own", "Text", 2, 7);
    }
    EXPECT_TRUE(Rows().empty());
}

TEST_F(UniversalLog, ABatchWritesItsStatesRowsTogetherInTheOrderWritten)
{
    // Counts about the most rows one statement takes; a batch of another state,
    // opened inside, takes none of them.
    for (const int count : {1, TUniversalLogFX::MaxRowsPerInsert, TUniversalLogFX::MaxRowsPerInsert + 1, 35}) {
        SCOPED_TRACE(count);
        db.Exec("DELETE FROM UniversalLog");
        std::vector<TLogRow> expected;
        {
            TXStateGuard work(QStringLiteral("UniversalLog.Batch"));
            // A second unit beside the first, so that there are two states whose batches could be
            // confused.
            TXStateGuard other(QStringLiteral("UniversalLog.Other"), false, false);
            // Declared after the units, the batches are destroyed before them.
            TUniversalLogMX::TBatch batch(work.State());
            // Opened last, this would be the one to collect the rows if batches were chosen by
            // nesting instead of by state.
            TUniversalLogMX::TBatch otherBatch(other.State());
            for (int i = 0; i < count; ++i) {
                const QString text = QStringLiteral("Row %1").arg(i);
                // The remainder keeps the subtype between 0 and 19 while text and link keep
                // counting: row 25 has subtype 5 and link 25. A lost or swapped row therefore
                // shows up in the comparison.
                TUniversalLogMX::SaveLog(work.State(), "20260101", "10:00", "Clerk", text, text, i % 20, i);
                expected.push_back({i % 20, text, text, i});
            }
            // An event's rows must join the waiting ones behind those saved directly, not overtake
            // them.
            TUniversalLogMX::CustomerLinked(work.State(), "Clerk", 7, 8, "Base", "Target");
            expected.push_back({5, "Customer linked", "to customer 7 Base", 8});
            expected.push_back({4, "Customer linked", "to customer 8 Target", 7});
            // Asks on the unit's own connection, where rows already inserted would be visible
            // before the commit. Zero thus means they have not been sent yet.
            QSqlQuery inUnit(work.State()->Database());
            ASSERT_TRUE(inUnit.exec(QStringLiteral("SELECT COUNT(*) FROM UniversalLog")) && inUnit.next());
            EXPECT_EQ(inUnit.value(0).toInt(), 0) << "the batch's rows wait";
            // Ends the open result before the batch sends its inserts over the same connection.
            inUnit.finish();
            // Written first and expected to add nothing. Had it taken rows, they would be absent
            // from the first unit or come out in another place.
            otherBatch.Write();
            batch.Write();
            batch.Write(); // nothing is written twice
            work.Commit();
        }
        EXPECT_EQ(Rows(), expected);
    }

    // Rows of a batch that was never written go with it.
    db.Exec("DELETE FROM UniversalLog");
    {
        TXStateGuard work(QStringLiteral("UniversalLog.Batch"));
        // The batch goes out of scope unwritten, and so must the row for customer 7 that it holds.
        TUniversalLogMX::TBatch batch(work.State());
        TUniversalLogMX::CustomerRestored(work.State(), "Clerk", 7);
    }
    // A unit of the same name with no batch, so its row must be written directly. If the earlier
    // batch were still registered, this row could be held back or customer 7's row could appear.
    TXStateGuard after(QStringLiteral("UniversalLog.Batch"));
    TUniversalLogMX::CustomerRestored(after.State(), "Clerk", 8);
    after.Commit();
    EXPECT_EQ(Rows(), (std::vector<TLogRow>{{15, "Customer restored", "Customer has been restored", 8}}));

    // The read-only state writes no log row.
    EXPECT_THROW(TUniversalLogMX::CustomerRestored(TXState::GetDefaultState(), "Clerk", 9), Exception);
    // The row for customer 8 is still the only one, so the refused call left nothing behind.
    EXPECT_EQ(Rows().size(), 1u);
}

} // namespace vendrix
