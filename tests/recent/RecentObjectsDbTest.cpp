// The recently used objects on the engine under test: recording a use, the lists
// each user sees, trimming and the hotel row.

#include "RecentObjectsFixture.h"
#include "recent/RecentlyUsedObjectTX.h"

namespace vendrix {

namespace {

// Whether Record records inside a unit of work of its own or outside any (where a
// server records the use in one statement of its own).
bool recordInUnit = true;

// Add takes the time before the user and the status before the object numbers, so the arguments
// are reordered here. Commit is called in both modes; only the guard's last argument decides
// whether a unit of work is opened.
void Record(TRecentlyUsedObjectTypes AKind, int AUser, const QDateTime& AStamp, int AObject, const QString& AText = "x",
            int AObject2 = 0, int AStatus = 0, const QString& AText2 = QString())
{
    TXStateGuard work(QStringLiteral("RecentObjects.Record"), false, recordInUnit);
    TRecentlyUsedObjectFX::Add(work.State(), AKind, AStamp, AUser, AStatus, AObject, AObject2, AText, AText2);
    work.Commit();
}

class RecentObjects : public TRecentObjectsTest {
protected:
    // Runs ACheck with the uses recorded in a unit of work and then outside any.
    void InAndOutsideAUnit(const std::function<void()>& ACheck)
    {
        // Each round starts from an empty table, so a check may count rows from zero. An ASSERT
        // that fails inside ACheck returns from that lambda only, so the other round still runs.
        for (const bool inUnit : {true, false}) {
            SCOPED_TRACE(inUnit ? "recorded in a unit of work" : "recorded outside a unit of work");
            db.Exec("DELETE FROM RecentlyUsedObjects");
            recordInUnit = inUnit;
            ACheck();
        }
        // The flag is shared by every test that calls Record, so it goes back to its default for
        // the next one.
        recordInUnit = true;
    }
};

} // namespace

// ------------------------------------------------------------------ recording

TEST_F(RecentObjects, AUseOnTheSameDayMovesOnlyTheUsersOwnRow)
{
    InAndOutsideAUnit([&] {
        // Two users use the same customer on the same day, the first one twice.
        Record(recentCustomers, 1, At(5, 9), 500, "Hansen");
        Record(recentCustomers, 2, At(5, 10), 500, "Hansen");
        Record(recentCustomers, 1, At(5, 11), 500, "Hansen, Ole");

        // Rows come in the order they were first written. User 1's row is still first although its
        // time, 11 o'clock, is now later than user 2's 10 o'clock: the third use changed the row
        // in place. A row deleted and written anew would be numbered last.
        const QList<TRecentRow> rows = Rows();
        ASSERT_EQ(rows.size(), 2) << "one row per user and object and day";
        EXPECT_EQ(rows[0].User, 1);
        EXPECT_EQ(rows[0].Stamp, At(5, 11));
        EXPECT_EQ(rows[0].Text, "Hansen, Ole");
        EXPECT_EQ(rows[1].User, 2);
        EXPECT_EQ(rows[1].Stamp, At(5, 10));
        EXPECT_EQ(rows[1].Text, "Hansen");
    });
}

TEST_F(RecentObjects, WhatAUseChangesOnAnExistingRowAndOnANewOne)
{
    // One second use of reservation 77 by user 1, made after a first use on the 5th at 9 o'clock
    // with the texts "first" and "first2". Rows is the number of rows afterwards; the Stored texts
    // are those of the last row.
    struct Case {
        const char* Rule;
        QDateTime Second;
        int Object2;
        QString Text;
        QString Text2;
        int Rows;
        QString StoredText;
        QString StoredText2;
    };
    const QString longText = QString(150, QLatin1Char('a'));
    // The two texts have different limits: 150 characters of the first are cut to 102, and 60 of
    // the second to 50. A new row starts with its own texts, so the next day's row has an empty
    // second text and does not inherit "first2".
    const Case cases[] = {
        {"the next day adds a row", At(6, 8), 0, "b", "", 2, "b", ""},
        {"an empty text keeps the stored one", At(5, 18), 0, "", "", 1, "first", "first2"},
        {"a long text keeps its first 102 characters", At(5, 18), 0, longText, QString(60, QLatin1Char('z')), 1,
         longText.left(102), QString(50, QLatin1Char('z'))},
        {"a use with a second number adds a row", At(5, 18), 3, "c", "", 2, "c", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Rule);
        InAndOutsideAUnit([&] {
            Record(recentReservations, 1, At(5, 9), 77, "first", 0, 0, "first2");
            Record(recentReservations, 1, c.Second, 77, c.Text, c.Object2, 0, c.Text2);
            const QList<TRecentRow> rows = Rows();
            ASSERT_EQ(rows.size(), c.Rows);
            // The last row is the one the second use touched in either outcome: the single row
            // that was changed, or the one just added with the highest number.
            EXPECT_EQ(rows.last().Stamp, c.Second);
            EXPECT_EQ(rows.last().Text, c.StoredText);
            EXPECT_EQ(rows.last().Text2, c.StoredText2);
            EXPECT_EQ(rows.last().Object2, c.Object2);
        });
    }
}

TEST_F(RecentObjects, AUseWithoutObjectNumberIsRefusedAndTheFacadeHandsItsWorkBack)
{
    // The object number follows the text in the facade's argument list, and 0 counts as none
    // given. FAIL leaves the test at once if nothing is thrown, so the second half runs only after
    // the refusal.
    try {
        TRecentlyUsedObjectTX::Add(recentFolio, 1, At(5, 9), "Folio", 0, "", 0);
        FAIL() << "no error";
    } catch (const EOrvantaException& e) {
        EXPECT_EQ(e.Message(), "TRecentlyUsedObjectFX.Add: No ObjectNumber specified which is a requirement!");
    }
    // The facade's unit of work went back: the next use is recorded and committed.
    TRecentlyUsedObjectTX::Add(recentFolio, 1, At(5, 9), "Folio 12", 12, "", 0);
    ASSERT_EQ(Rows().size(), 1);
    EXPECT_EQ(Rows()[0].Text, "Folio 12");
    EXPECT_EQ(Rows()[0].Status, 0);
}

// The statements of a use are kept prepared: when the engine refuses one later
// (here its table is gone), the use raises the engine's error naming them, and
// once the table is back the next use is recorded.
TEST_F(RecentObjects, AUseTheDatabaseRefusesRaisesItsErrorAndTheNextIsRecorded)
{
    InAndOutsideAUnit([&] {
        // Both kinds of use are tried because a second number makes a use add a row of its own.
        // The rows of the first pass stay for the second, so the count is compared with the one
        // taken just before: 1 becomes 2, then 3 becomes 4.
        for (const int second : {0, 7}) {
            SCOPED_TRACE(second ? "with a second number" : "without a second number");
            Record(recentCustomers, 1, At(5, 9), 500, "Hansen", second);
            const int before = int(Rows().size());
            // Renaming keeps the stored rows, so the table comes back with its contents and the
            // count taken before still holds.
            db.Exec("ALTER TABLE RecentlyUsedObjects RENAME TO RecentlyUsedObjectsAway");
            try {
                Record(recentCustomers, 1, At(5, 10), 501, "Jensen", second);
                // ADD_FAILURE lets the code go on, where FAIL would return from the lambda with
                // the table still renamed and spoil the following round.
                ADD_FAILURE() << "the use was reported recorded";
            } catch (const EDbError& e) {
                EXPECT_TRUE(e.Message().contains("RecentlyUsedObjects")) << e.what();
            }
            db.Exec("ALTER TABLE RecentlyUsedObjectsAway RENAME TO RecentlyUsedObjects");
            Record(recentCustomers, 1, At(5, 11), 502, "Olsen", second);
            // Only the use of object 502 may have been added; one more row than that would mean
            // that the refused use of 501 was written after all.
            EXPECT_EQ(int(Rows().size()), before + 1);
        }
    });
}

TEST_F(RecentObjects, UsesRecordedInOneUnitOfWorkFindEachOther)
{
    // Both uses go through the same state and the first is not committed when the second looks for
    // a row of the day. It has to see the uncommitted row and move it from 9 to 10 o'clock, or two
    // rows would result.
    TXStateGuard work(QStringLiteral("RecentObjects.OneUnit"));
    TRecentlyUsedObjectFX::Add(work.State(), recentProducts, At(5, 9), 1, 0, 40, 0, "Spa", "");
    TRecentlyUsedObjectFX::Add(work.State(), recentProducts, At(5, 10), 1, 0, 40, 0, "Spa", "");
    work.Commit();
    ASSERT_EQ(Rows().size(), 1);
    EXPECT_EQ(Rows()[0].Stamp, At(5, 10));
}

// Uses recorded together change and add the rows each would alone, in their
// order and with their one time; on a server the uses of distinct objects
// without a second number are one statement (the rows the uses wrote carry one
// transaction and command number).
TEST_F(RecentObjects, UsesRecordedTogetherChangeAndAddTheRowsEachWouldAlone)
{
    // A row present before the uses, written at 9 o'clock on the given day of the month. The uses
    // themselves are made on the 5th at 14:30, so Day 5 means a row they may change and Day 4 one
    // they must leave.
    struct TStored {
        TRecentlyUsedObjectTypes Kind;
        int User;
        int Object;
        const char* Text;
        int Day;
    };
    struct TWant {
        TRecentlyUsedObjectTypes Kind;
        int User;
        int Object;
        int Object2;
        const char* Text;
        const char* Text2;
        QDateTime Stamp;
    };
    struct Case {
        const char* Rule;
        std::vector<TStored> Before;
        std::vector<TRecentUse> Uses;
        std::vector<TWant> After; // every row, oldest first
        int Statements;           // that wrote the rows the uses wrote, on a server
    };
    const QDateTime now = At(5, 14, 30);
    const QString longText = QString(150, QLatin1Char('a'));
    // The expected rows hold bare character pointers, so the shortened text needs a named array
    // that outlives the cases. A temporary would be gone before the comparison.
    const QByteArray cut = longText.left(TRecentlyUsedObjectFX::ObjectStringSize).toUtf8();
    // In the third case the invoice use has an empty text, so user 1's invoice row keeps "kept"
    // and takes the new time. The folio row is from the 4th, so the folio use adds a fourth row
    // with the long text cut. In the fourth case the use with a second number is a statement apart
    // from the folio's, which makes 2. The last case leaves a single row, which carries the mark
    // of one statement only.
    const Case cases[] = {
        {"no rows of the day: each use adds one, in order",
         {},
         {{recentFolio, 12, "Sales 12", 0, ""}, {RecentInvoice, 12, "12 / 500", 0, "b"}},
         {{recentFolio, 1, 12, 0, "Sales 12", "", now}, {RecentInvoice, 1, 12, 0, "12 / 500", "b", now}},
         1},
        {"the user's rows of the day take the new time and texts",
         {{recentFolio, 1, 12, "old", 5}, {RecentInvoice, 1, 12, "old", 5}},
         {{recentFolio, 12, "Sales 12", 0, ""}, {RecentInvoice, 12, "12 / 500", 0, ""}},
         {{recentFolio, 1, 12, 0, "Sales 12", "", now}, {RecentInvoice, 1, 12, 0, "12 / 500", "", now}},
         1},
        {"an earlier day's row and another user's stay, an empty text keeps the stored one",
         {{recentFolio, 1, 12, "yesterday", 4}, {RecentInvoice, 2, 12, "hers", 5}, {RecentInvoice, 1, 12, "kept", 5}},
         {{RecentInvoice, 12, "", 0, ""}, {recentFolio, 12, longText, 0, ""}},
         {{recentFolio, 1, 12, 0, "yesterday", "", At(4, 9)},
          {RecentInvoice, 2, 12, 0, "hers", "", At(5, 9)},
          {RecentInvoice, 1, 12, 0, "kept", "", now},
          {recentFolio, 1, 12, 0, cut.constData(), "", now}},
         1},
        {"a use with a second number adds a row",
         {{recentReservations, 1, 77, "77/1", 5}},
         {{recentFolio, 12, "Sales 12", 0, ""}, {recentReservations, 77, "77/1", 1, "Olsen"}},
         {{recentReservations, 1, 77, 0, "77/1", "", At(5, 9)},
          {recentFolio, 1, 12, 0, "Sales 12", "", now},
          {recentReservations, 1, 77, 1, "77/1", "Olsen", now}},
         2},
        {"the same object twice: the last use's text",
         {},
         {{recentFolio, 12, "a", 0, ""}, {recentFolio, 12, "b", 0, ""}},
         {{recentFolio, 1, 12, 0, "b", "", now}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Rule);
        InAndOutsideAUnit([&] {
            for (const TStored& row : c.Before)
                Store(row.Kind, row.User, row.Object, QString::fromUtf8(row.Text), 0, At(row.Day, 9));
            {
                TXStateGuard work(QStringLiteral("RecentObjects.Together"), false, recordInUnit);
                // The time and the user are passed once for the whole list, so all rows written
                // here share one stamp. The statement count below relies on that to find them.
                TRecentlyUsedObjectFX::AddAll(work.State(), now, 1, c.Uses);
                work.Commit();
            }
            const QList<TRecentRow> rows = Rows();
            // The sizes must agree before the loop indexes both lists side by side.
            ASSERT_EQ(rows.size(), qsizetype(c.After.size()));
            for (size_t i = 0; i < c.After.size(); ++i) {
                SCOPED_TRACE(i);
                const TWant& want = c.After[i];
                EXPECT_EQ(rows[qsizetype(i)].Kind, int(want.Kind));
                EXPECT_EQ(rows[qsizetype(i)].User, want.User);
                EXPECT_EQ(rows[qsizetype(i)].Object, want.Object);
                EXPECT_EQ(rows[qsizetype(i)].Object2, want.Object2);
                EXPECT_EQ(rows[qsizetype(i)].Text, QString::fromUtf8(want.Text));
                EXPECT_EQ(rows[qsizetype(i)].Text2, QString::fromUtf8(want.Text2));
                EXPECT_EQ(rows[qsizetype(i)].Stamp, want.Stamp);
                EXPECT_EQ(rows[qsizetype(i)].Status, 0);
            }
            // xmin and cmin are system columns of PostgreSQL, so the count is taken there only.
            // Statements of one transaction share xmin and differ in cmin; statements in separate
            // transactions differ in xmin, so the pair tells them apart in both rounds. Rows
            // stored beforehand are stamped 9:00 and drop out of the condition on the time.
            if (TTestDatabase::UsePostgres()) {
                // The transaction and its command that wrote each row the uses wrote.
                QSqlQuery commands = db.Exec(
                    QStringLiteral("SELECT COUNT(DISTINCT CAST(xmin AS TEXT) || '/' || CAST(cmin AS TEXT))"
                                   " FROM RecentlyUsedObjects WHERE DateTimeStamp = '%1'")
                        .arg(now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
                ASSERT_TRUE(commands.next());
                EXPECT_EQ(commands.value(0).toInt(), c.Statements);
            }
        });
    }
}

TEST_F(RecentObjects, TextsAreStoredAsTheyAreNeverReadAsStatement)
{
    // The quote would end a literal if the text were pasted into a statement, and the DELETE
    // behind it would empty the table. The row "other" is stored first to reveal that: two rows
    // must remain, the second with the text unchanged.
    const QString hostile = QStringLiteral("O'Brien'); DELETE FROM RecentlyUsedObjects; --");
    Store(recentCustomers, 1, 9, "other");
    Record(recentCustomers, 1, At(5, 9), 10, hostile, 0, 0, "2'");
    ASSERT_EQ(Rows().size(), 2);
    EXPECT_EQ(Rows()[1].Text, hostile);

    TXStateGuard work(QStringLiteral("RecentObjects.Hostile"));
    // The same text now serves as the condition of a clean-up. It must match just the row that
    // holds it and leave the other row of the same kind.
    EXPECT_TRUE(TRecentlyUsedObjectFX::CleanUp(work.State(), hostile, recentCustomers));
    work.Commit();
    ASSERT_EQ(Rows().size(), 1);
    EXPECT_EQ(Rows()[0].Text, "other");
}

TEST_F(RecentObjects, UpdateRewritesEveryRowOfTheObjectAndKeepsOwnersAndTimes)
{
    // The four rows start with status 1 so that the change to 0 is visible. The last two each
    // differ from the target in one thing, the object number or the kind.
    Store(recentFolio, 1, 12, "Folio 12", 1, At(1, 9));
    Store(recentFolio, 2, 12, "Folio 12", 1, At(2, 9));
    Store(recentFolio, 1, 13, "Folio 13", 1, At(3, 9));
    Store(RecentInvoice, 1, 12, "12", 1, At(3, 9));

    TXStateGuard work(QStringLiteral("RecentObjects.Update"));
    // The time and user 3 passed here belong to none of the stored rows. Finding the old owners
    // and times afterwards shows that neither argument was written; only the status and the text
    // change.
    TRecentlyUsedObjectFX::Update(work.State(), recentFolio, At(9, 9), 3, 0, 12, "Folio 12 closed");
    work.Commit();

    const QList<TRecentRow> rows = Rows();
    ASSERT_EQ(rows.size(), 4);
    for (int i : {0, 1}) {
        EXPECT_EQ(rows[i].Status, 0);
        EXPECT_EQ(rows[i].Text, "Folio 12 closed");
    }
    EXPECT_EQ(rows[0].User, 1);
    EXPECT_EQ(rows[0].Stamp, At(1, 9));
    EXPECT_EQ(rows[1].User, 2);
    EXPECT_EQ(rows[1].Stamp, At(2, 9));
    EXPECT_EQ(rows[2].Status, 1) << "another folio";
    EXPECT_EQ(rows[3].Status, 1) << "another kind";
}

// ---------------------------------------------------------------------- lists

TEST_F(RecentObjects, EachListShowsTheUsersNewestTwentyWithTheirObjectsColumns)
{
    // Open chooses the list's query for user 1 and AddObject writes the object that the query
    // joins. A Limit of 0 stands for a list that is not cut. Expected is compared only there,
    // because a cut list must end before it reaches object 100.
    struct Case {
        TRecentlyUsedObjectTypes Kind;
        std::function<void(TRecentlyUsedObjectFX&)> Open;
        std::function<void(TRecentObjectsTest&, int)> AddObject;
        QString Column;   // a column of the joined table
        QString Expected; // its value for object 100
        int Limit;
    };
    // Adds object n named "Name n".
    auto exec = [this](const char* sql) {
        // The inner function keeps the pointer to the statement, which is fine for the string
        // literals passed below since they live as long as the program. It writes through this
        // fixture's connection and does not use the fixture it is handed.
        return [this, sql](TRecentObjectsTest&, int n) {
            db.Exec(QString::fromLatin1(sql), P({{"n", n}, {"t", QStringLiteral("Name %1").arg(n)}}));
        };
    };
    const Case cases[] = {
        {recentReservations, [](TRecentlyUsedObjectFX& q) { q.OpenReservations(1); },
         exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, GroupName) VALUES (:n, 1, 4, :t)"),
         "GroupName", "Name 100", 20},
        {recentProducts, [](TRecentlyUsedObjectFX& q) { q.OpenProducts(1); },
         exec("INSERT INTO Products (ProductNumber, Description, MarkAsDeleted, DayProduct, FixedPrice, PriceOverWrite)"
              " VALUES (:n, :t, 0, 0, 0, 0)"),
         "Description", "Name 100", 20},
        {RecentPackets, [](TRecentlyUsedObjectFX& q) { q.OpenPackets(1); },
         exec("INSERT INTO Packet (PacketNumber, Description) VALUES (:n, :t)"), "Description", "Name 100", 20},
        {RecentAllotments, [](TRecentlyUsedObjectFX& q) { q.OpenAllotments(1); },
         exec("INSERT INTO Allotments (AllotmentNumber, Description, ReleaseDays) VALUES (:n, :t, 3)"), "ReleaseDays",
         "3", 20},
        {RecentYieldFilters, [](TRecentlyUsedObjectFX& q) { q.OpenYieldFilters(1); },
         exec("INSERT INTO Yield (YieldNumber, FilterTypeNumber, FilterName, FilterType) VALUES (:n, 2, :t, 1)"),
         "FilterTypeNumber", "2", 20},
        {RecentPersonel, [](TRecentlyUsedObjectFX& q) { q.OpenStaff(1, false); },
         exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash)"
              " VALUES (:n, :t, 'A', :t, '')"),
         "LastName", "Name 100", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TSystemConstants::RecentlyUsedObjectTypeCaption(c.Kind).toStdString());
        // Objects 100..124 of user 1, then object 200 whose object is gone, and
        // rows of the same kind of another user and of another kind of the user.
        for (int n = 100; n < 125; ++n) {
            c.AddObject(*this, n);
            Store(c.Kind, 1, n, QString::number(n), 0, At(1, 9), c.Kind == recentReservations ? 1 : 0);
        }
        // This is the user's newest row of the kind, yet it has no object to join. It must not use
        // up one of the twenty places: the list has to run from 124 down to 105, not stop at 106.
        Store(c.Kind, 1, 200, "gone");
        Store(c.Kind, 2, 101, "other user", 0, At(1, 9), c.Kind == recentReservations ? 1 : 0);
        Store(recentFolio, 1, 101, "other kind");

        TRecentlyUsedObjectFX list;
        c.Open(list);
        list.Open();
        QStringList expected;
        // Objects were stored in ascending order, so the newest first means counting down. With a
        // limit of 20 this gives 124 to 105, without one all 25 down to 100.
        for (int n = 124; n >= 100 && (c.Limit == 0 || expected.size() < c.Limit); --n)
            expected << QString::number(n);
        EXPECT_EQ(Column(list, "ObjectString"), expected);
        list.First();
        // Object 100 is the oldest one with a joined row. The uncut list stops on it, ready for
        // its column to be compared, while a cut list runs to its end without finding it.
        while (!list.Eof() && list.GetAsInteger("ObjectNumber") != 100)
            list.Next();
        if (c.Limit == 0)
            EXPECT_EQ(list.GetAsString(c.Column), c.Expected);
        else
            EXPECT_TRUE(list.Eof()) << "the oldest fell out of the newest " << c.Limit;
        list.First();
        EXPECT_FALSE(list.GetAsString(c.Column).isEmpty()) << "the joined column is there";
        list.Close();
        // The next case counts its own rows only. The joined objects may stay, because each kind
        // has its own table and the numbers from 100 on do not collide.
        db.Exec("DELETE FROM RecentlyUsedObjects");
    }
}

TEST_F(RecentObjects, StaffOfUsersGoneAppearOnlyWhenDeletedAreIncluded)
{
    AddUser(5, "Jensen");
    Store(RecentPersonel, 1, 5, "Jensen");
    Store(RecentPersonel, 1, 6, "Gone");
    TRecentlyUsedObjectFX list;
    list.OpenStaff(1, false);
    list.Open();
    EXPECT_EQ(Column(list, "ObjectString"), QStringList{"Jensen"});
    EXPECT_EQ(Column(list, "LastName"), QStringList{"Jensen"});
    // The same list is given the wider query and opened again without a Close in between, and it
    // must show the new result. User 6 has no staff row and was stored last, so "Gone" comes
    // first.
    list.OpenStaff(1, true);
    list.Open();
    EXPECT_EQ(Column(list, "ObjectString"), (QStringList{"Gone", "Jensen"}));
}

TEST_F(RecentObjects, CustomersListLeavesOutDeletedCustomersAndFiltersByType)
{
    db.Exec("INSERT INTO Customer (CustomerNumber, LASTNAME, CustomerTypeNumber) VALUES (1, 'Guest', 1)");
    db.Exec("INSERT INTO Customer (CustomerNumber, LASTNAME, CustomerTypeNumber) VALUES (2, 'Firm', 2)");
    // The second text repeats the customer's type. Customer 3 has no row in the Customer table, so
    // for it the second text is the only place here where a type is given.
    Store(recentCustomers, 1, 1, "Guest", 0, At(1, 9), 0, "1");
    Store(recentCustomers, 1, 2, "Firm", 0, At(1, 9), 0, "2");
    Store(recentCustomers, 1, 3, "Deleted", 0, At(1, 9), 0, "1");
    Store(recentCustomers, 2, 1, "Other user", 0, At(1, 9), 0, "1");

    struct Case {
        bool IncludeDeleted;
        int Type;
        QStringList Expected;
    };
    // Type 9 belongs to none of the customers and lets both types through, while 1 and 2 narrow
    // the list. The expected order is newest first, so "Firm" stands before "Guest".
    const Case cases[] = {
        {false, 9, {"Firm", "Guest"}}, {true, 9, {"Deleted", "Firm", "Guest"}},
        {false, 1, {"Guest"}},         {true, 1, {"Deleted", "Guest"}},
        {false, 2, {"Firm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.IncludeDeleted << " " << c.Type);
        TRecentlyUsedObjectFX list;
        list.OpenCustomers(1, c.IncludeDeleted, c.Type);
        list.Open();
        EXPECT_EQ(Column(list, "ObjectString"), c.Expected);
    }
}

TEST_F(RecentObjects, DuplicateRemovalKeepsTheNewestUseOfEachObject)
{
    // The same reservation on two days, then another, then one without number.
    Record(recentReservations, 1, At(5, 9), 30, "30/1");
    Record(recentReservations, 1, At(6, 9), 31, "31/1");
    Record(recentReservations, 1, At(7, 9), 30, "30/1 new");
    // Two rows with object number 0 count as uses of the same object, so one of them has to go
    // from the list as well.
    Store(recentReservations, 1, 0, "no number");
    Store(recentReservations, 1, 0, "no number");
    ASSERT_EQ(Rows().size(), 5);

    TRecentlyUsedObjectFX list;
    list.OpenBetweenTypes(recentReservations, recentReservations, 1);
    // The order is set after the query is chosen and before it is opened. With the highest number
    // first, the newer "30/1 new" is met before "30/1" and is the one that stays.
    list.SetOrderBySQL("ORDER BY RecentlyUsedObjectNumber DESC");
    list.Open();
    list.DeleteDublicateObjects();
    // The removal leaves the list on its first row, so a caller can read on from there without
    // calling First.
    EXPECT_EQ(list.RecNo(), 0);
    EXPECT_EQ(Column(list, "ObjectString"), (QStringList{"no number", "30/1 new", "31/1"}));
    EXPECT_EQ(Rows().size(), 5) << "nothing is written";

    // The second form hides, from the current row on, the rows of a kind and text.
    list.Close();
    // Opening again brings back all five rows, since the removal touched only the loaded list.
    // Next then steps onto the second "no number" row: only that one is hidden, and the first,
    // lying before the current row, stays. "30/1" is also back, as this form does not compare
    // object numbers.
    list.Open();
    list.Next();
    list.DeleteDublicateObjects(recentReservations, "no number");
    list.First();
    EXPECT_EQ(Column(list, "ObjectString"), (QStringList{"no number", "30/1 new", "31/1", "30/1"}));
}

TEST_F(RecentObjects, ListsBetweenKindsAndOfInvoicesShowOnlyTheUsersRows)
{
    Store(RecentReservationFind, 1, 1, "find");
    Store(RecentReservationCopy, 1, 2, "copy");
    Store(RecentReservationCheckin, 1, 3, "checkin");
    Store(recentFolio, 1, 4, "folio");
    Store(RecentReservationCopy, 2, 5, "other user");
    TRecentlyUsedObjectFX list;
    // Both ends of the range belong to it: the kinds find and copy are listed, checkin and folio
    // are not.
    list.OpenBetweenTypes(RecentReservationFind, RecentReservationCopy, 1);
    list.Open();
    QStringList texts = Column(list, "ObjectString");
    // Sorted so that the check rests on which rows are listed and not on their order.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"copy", "find"}));

    // Invoices: the newest row per text among the user's last 100 of the kind,
    // for folios that still exist.
    db.Exec("DELETE FROM RecentlyUsedObjects");
    for (int folio : {1, 2})
        db.Exec("INSERT INTO Folios (FolioNumber) VALUES (:n)", P({{"n", folio}}));
    // The text "1 / 7" is written twice, as the first and third row, around "2". The list shows it
    // once and ahead of "2", because its newest row counts; the number compared below proves that
    // the later row was taken. Folio 3 was not inserted, so its row is left out.
    Store(RecentInvoice, 1, 1, "1 / 7");
    Store(RecentInvoice, 1, 2, "2");
    Store(RecentInvoice, 1, 1, "1 / 7");
    Store(RecentInvoice, 1, 3, "3 gone");
    Store(RecentInvoice, 2, 2, "other user");
    list.SelectInvoice(RecentInvoice, 1);
    list.Open();
    EXPECT_EQ(Column(list, "ObjectString"), (QStringList{"1 / 7", "2"}));
    EXPECT_EQ(Column(list, "RecentlyUsedObjectNumber")[0].toInt(), Rows("ObjectString = '1 / 7'").last().Number);

    // Only the last 100 rows of the kind count.
    for (int i = 0; i < 100; ++i)
        Store(RecentInvoice, 1, 2, "2");
    list.Close();
    list.Open();
    EXPECT_EQ(Column(list, "ObjectString"), QStringList{"2"});
}

// ------------------------------------------------------------------- clean-up

TEST_F(RecentObjects, CleanUpKeepsTwentyPerKindAndUserAndEveryOpenFolio)
{
    // The three users need staff rows, because the clean-up of all kinds drops rows of users it
    // does not find. User 9 below is left without one on purpose.
    for (int user : {1, 2, 3})
        AddUser(user);
    // 30 customers and 30 folios per user, the oldest 5 folios still open; rows of
    // a user gone, and staff rows naming a user gone.
    for (int user : {1, 2, 3})
        for (int n = 1; n <= 30; ++n) {
            Store(recentCustomers, user, n);
            // Status 1 marks a folio as open. The open ones are the five oldest, outside the
            // newest 20, so they survive only by the rule for open folios: 20 and 5 make 25.
            Store(recentFolio, user, n, QString(), n <= 5 ? 1 : 0);
        }
    Store(recentCustomers, 9, 1);
    Store(recentFolio, 9, 1, QString(), 1);
    // Both rows belong to user 1, who exists; the difference is the person they name. User 2 has a
    // staff row, user 8 has none, so only the row naming user 2 stays.
    Store(RecentPersonel, 1, 2);
    Store(RecentPersonel, 1, 8);

    TXStateGuard work(QStringLiteral("RecentObjects.CleanUp"));
    EXPECT_TRUE(TRecentlyUsedObjectFX::CleanUp(work.State(), QString(), recentAll));
    work.Commit();

    for (int user : {1, 2, 3}) {
        SCOPED_TRACE(user);
        // The conditions name the kinds by their stored numbers, so these queries have to follow
        // if the enumeration is ever renumbered.
        const QList<TRecentRow> customers = Rows(
            QStringLiteral("ObjectTypeNumber = 3 AND UserIDNumber = %1").arg(user));
        ASSERT_EQ(customers.size(), 20);
        EXPECT_EQ(customers.first().Object, 11) << "the newest 20 stay";
        const QList<TRecentRow> folios = Rows(QStringLiteral("ObjectTypeNumber = 20 AND UserIDNumber = %1").arg(user));
        EXPECT_EQ(folios.size(), 25) << "20 newest and the 5 open ones";
    }
    EXPECT_EQ(Rows("UserIDNumber = 9").size(), 1) << "of a user gone only the open folio stays";
    EXPECT_EQ(Rows("UserIDNumber = 9")[0].Status, 1);
    EXPECT_EQ(Rows("ObjectTypeNumber = 13").size(), 1);
    EXPECT_EQ(Rows("ObjectTypeNumber = 13")[0].Object, 2);
}

TEST_F(RecentObjects, CleanUpOfOneKindTrimsPerUserOrDropsOneText)
{
    // Each user gets 15 invoices, of which number 1 is open. No staff rows are added here, and the
    // rows stay all the same: the clean-up of a single kind does not drop them for a missing user.
    for (int user : {1, 2})
        for (int n = 1; n <= 15; ++n)
            Store(RecentInvoice, user, n, n % 2 ? "odd" : "even", n == 1 ? 1 : 0);
    Store(recentCustomers, 1, 1, "odd");

    TXStateGuard work(QStringLiteral("RecentObjects.CleanUpKind"));
    EXPECT_TRUE(TRecentlyUsedObjectFX::CleanUp(work.State(), QString(), RecentInvoice));
    // The test reads through its own connection, so it still counts 2 times 15 invoices and the
    // one customer until the commit.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RecentlyUsedObjects"), 31) << "not yet committed";
    work.Commit();
    // Numbers 6 to 15 are the ten newest and number 1 stays because it is open, which makes 11 for
    // each user.
    for (int user : {1, 2})
        EXPECT_EQ(Rows(QStringLiteral("ObjectTypeNumber = 14 AND UserIDNumber = %1").arg(user)).size(), 11)
            << "10 newest and the open one";

    TXStateGuard again(QStringLiteral("RecentObjects.CleanUpText"));
    EXPECT_TRUE(TRecentlyUsedObjectFX::CleanUp(again.State(), "odd", RecentInvoice));
    again.Commit();
    // Of the rows left per user, the odd numbers 7 to 15 are dropped by their text and number 1
    // stays as open. Two open invoices and the customer's row make 3. The even numbers 6 to 14 are
    // untouched, five for each of the two users.
    EXPECT_EQ(Rows("ObjectString = 'odd'").size(), 3) << "the open rows and the other kind stay";
    EXPECT_EQ(Rows("ObjectString = 'even'").size(), 10);
}

TEST_F(RecentObjects, AFailedCleanUpAnswersFalseAndTheUnitOfWorkGoesOn)
{
    AddUser(1);
    Store(recentCustomers, 1, 1);
    Store(recentCustomers, 7, 1);
    // The clean-up needs the staff table to tell which users are gone, so dropping it makes the
    // clean-up fail partway into a unit of work that is already open.
    db.Exec("DROP TABLE Personel");

    TXStateGuard work(QStringLiteral("RecentObjects.FailedCleanUp"));
    EXPECT_FALSE(TRecentlyUsedObjectFX::CleanUp(work.State(), QString(), recentAll));
    // After a failed statement PostgreSQL refuses further ones in the transaction until it is
    // rolled back, at least to a savepoint. This use therefore shows that the failure was
    // contained. The 3 rows are the two stored ones, including that of user 7 who has no staff
    // row, and the one added here.
    TRecentlyUsedObjectFX::Add(work.State(), recentProducts, At(5, 9), 1, 0, 40, 0, "Spa", "");
    work.Commit();
    EXPECT_EQ(Rows().size(), 3);
}

// ----------------------------------------------------------------------- hotel

TEST_F(RecentObjects, EachUserKeepsOneHotelRow)
{
    // A user without a hotel row gets -1. In the write calls below the hotel comes first and the
    // user second.
    EXPECT_EQ(TRecentlyUsedObjectFX::GetRecentlyUsedHotel(1), -1);
    TRecentlyUsedObjectFX::WriteRecentlyUsedHotel(3, 1);
    TRecentlyUsedObjectFX::WriteRecentlyUsedHotel(4, 2);
    EXPECT_EQ(TRecentlyUsedObjectFX::GetRecentlyUsedHotel(1), 3);
    EXPECT_EQ(TRecentlyUsedObjectFX::GetRecentlyUsedHotel(2), 4);

    // The time is moved far back so that a rewrite cannot go unnoticed: two writes made within the
    // same moment could otherwise carry equal stamps.
    db.Exec("UPDATE RecentlyUsedObjects SET DateTimeStamp = '2020-01-01 00:00:00.000' WHERE UserIDNumber = 1");
    const QDateTime before = Rows("UserIDNumber = 1")[0].Stamp;
    TRecentlyUsedObjectFX::WriteRecentlyUsedHotel(3, 1);
    EXPECT_EQ(Rows("UserIDNumber = 1")[0].Stamp, before) << "the same hotel changes nothing";

    // Another hotel replaces the number in the user's row and renews its time. The count of one
    // shows that no second row is added, and user 2's hotel is left as it was.
    TRecentlyUsedObjectFX::WriteRecentlyUsedHotel(5, 1);
    ASSERT_EQ(Rows("UserIDNumber = 1").size(), 1);
    EXPECT_EQ(TRecentlyUsedObjectFX::GetRecentlyUsedHotel(1), 5);
    EXPECT_GT(Rows("UserIDNumber = 1")[0].Stamp, before);
    EXPECT_EQ(TRecentlyUsedObjectFX::GetRecentlyUsedHotel(2), 4);

    // A row that exists but has no object number answers like a missing row, with -1 and not with
    // 0.
    db.Exec("UPDATE RecentlyUsedObjects SET ObjectNumber = NULL WHERE UserIDNumber = 2");
    EXPECT_EQ(TRecentlyUsedObjectFX::GetRecentlyUsedHotel(2), -1);
}

} // namespace vendrix
