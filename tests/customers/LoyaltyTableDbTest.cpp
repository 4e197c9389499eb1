// The loyalty data table on a database made by the schema code: a new row and an
// updated row (creation date, status and points kept), the company code winning
// over a membership number, the tier "GCCI" stored as "BASE" and the tier of a
// missing row.

#include "CustomerDbFixture.h"
#include "customers/loyalty/BestWesternFX.h"
#include "data/XState.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

// Stores loyalty rows through TBestWesternFX::StoreCustLoyalty and reads them back with plain SQL,
// so that the checks do not lean on the code that wrote them; the tier alone is read through
// GetBWRTier. Store commits its own unit of work before it returns, which lets the reads that
// follow see the row. The id runs through a whole test: -1 asks for a new row, an existing one for
// an update, and the returned id picks the row to check.
class LoyaltyTableDb : public TCustomerDbTest {
protected:
    int Store(int AID, const char* AProgram, const char* AMember, const char* ALevel, const char* ACompany)
    {
        TXStateGuard work(QStringLiteral("LoyaltyTableDb.Store"));
        const int id = TBestWesternFX::StoreCustLoyalty(work.State(), AID, QString::fromUtf8(AProgram),
                                                        QString::fromUtf8(AMember), QString::fromUtf8(ALevel),
                                                        QString::fromUtf8(ACompany));
        work.Commit();
        return id;
    }
    // Gives the first column of the first row, or an invalid QVariant when nothing matches;
    // through Text that turns into an empty string, and a NULL column does the same.
    QVariant Value(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0) : QVariant();
    }
    QString Text(const QString& ASql) { return Value(ASql).toString(); }
};

} // namespace

TEST_F(LoyaltyTableDb, NewRowsAndUpdatesKeepWhatTheyShould)
{
    // Two seconds of slack, so a column that keeps less than milliseconds cannot put the stored
    // date before the start of the test.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    // The second case has both numbers: "C-77" wins over "100200300", and the lower-case "gcci"
    // shows that this tier is matched without regard to letter case. With an empty company the
    // member number is stored.
    const struct {
        const char* Member;
        const char* Level;
        const char* Company;
        const char* CustomerID;
        const char* Tier;
    } cases[] = {{"100200300", "GOLD", "", "100200300", "GOLD"},
                 {"100200300", "gcci", "C-77", "C-77", "BASE"},
                 {"", "GCCI", "C-78", "C-78", "BASE"},
                 {"555", "", "", "555", ""}};
    for (const auto& c : cases) {
        const int id = Store(-1, "BWR", c.Member, c.Level, c.Company);
        ASSERT_GT(id, 0);
        const QString row = QStringLiteral(" FROM BestWestern WHERE BWR_ID = %1").arg(id);
        EXPECT_EQ(Text(QStringLiteral("SELECT BWR_CustomerID") + row), QString::fromUtf8(c.CustomerID)) << c.Member;
        EXPECT_EQ(TBestWesternFX::GetBWRTier(id), QString::fromUtf8(c.Tier)) << c.Member;
        EXPECT_EQ(Text(QStringLiteral("SELECT BWR_Program") + row), QStringLiteral("BWR"));
        EXPECT_EQ(Text(QStringLiteral("SELECT BWR_Status") + row).toInt(), 0);
        EXPECT_EQ(Text(QStringLiteral("SELECT BWR_Points") + row).toInt(), 0);
        EXPECT_GE(Value(QStringLiteral("SELECT BWR_CreationDate") + row).toDateTime(), before);
        EXPECT_GE(Value(QStringLiteral("SELECT BWR_UpdateDate") + row).toDateTime(), before);
    }
}

TEST_F(LoyaltyTableDb, AnUpdateKeepsCreationStatusAndPoints)
{
    const QDateTime created(QDate(2020, 5, 1), QTime(9, 30));
    // One named parameter fills both date columns, so they start out equal and a later difference
    // comes from the update.
    TSqlParams params;
    params.Set(QStringLiteral("pCreated"), created);
    db.Exec(QStringLiteral("INSERT INTO BestWestern (BWR_ID, BWR_CustomerID, BWR_Program, BWR_Tier, BWR_Status, "
                           "BWR_Points, BWR_CreationDate, BWR_UpdateDate) VALUES (5, 'OLD', 'P0', 'BLUE', 3, 4200, "
                           ":pCreated, :pCreated)"),
            params);
    db.Exec(QStringLiteral("INSERT INTO BestWestern (BWR_ID, BWR_CustomerID, BWR_Tier, BWR_Status, BWR_Points) "
                           "VALUES (6, 'OTHER', 'GOLD', 1, 10)"));
    // With member and company both empty the stored "OLD" stays, while program and tier are
    // written over.
    EXPECT_EQ(Store(5, "BWR", "", "GCCI", ""), 5);
    const QString row = QStringLiteral(" FROM BestWestern WHERE BWR_ID = 5");
    EXPECT_EQ(Text(QStringLiteral("SELECT BWR_CustomerID") + row), QStringLiteral("OLD"));
    EXPECT_EQ(Text(QStringLiteral("SELECT BWR_Program") + row), QStringLiteral("BWR"));
    EXPECT_EQ(TBestWesternFX::GetBWRTier(5), QStringLiteral("BASE"));
    EXPECT_EQ(Text(QStringLiteral("SELECT BWR_Status") + row).toInt(), 3);
    EXPECT_EQ(Text(QStringLiteral("SELECT BWR_Points") + row).toInt(), 4200);
    EXPECT_EQ(Value(QStringLiteral("SELECT BWR_CreationDate") + row).toDateTime(), created);
    EXPECT_GT(Value(QStringLiteral("SELECT BWR_UpdateDate") + row).toDateTime(), created);
    // Now both numbers are given, and the company code replaces "OLD", not the member number 900.
    EXPECT_EQ(Store(5, "BWR", "900", "GOLD", "C-1"), 5);
    EXPECT_EQ(Text(QStringLiteral("SELECT BWR_CustomerID") + row), QStringLiteral("C-1"));
    // The other row is untouched.
    EXPECT_EQ(Text(QStringLiteral("SELECT BWR_CustomerID FROM BestWestern WHERE BWR_ID = 6")), QStringLiteral("OTHER"));
    EXPECT_EQ(TBestWesternFX::GetBWRTier(6), QStringLiteral("GOLD"));
}

TEST_F(LoyaltyTableDb, TheTierOfAMissingRowIsEmpty)
{
    for (const int id : {0, -1, 987654})
        EXPECT_EQ(TBestWesternFX::GetBWRTier(id), QString()) << id;
}

} // namespace vendrix
