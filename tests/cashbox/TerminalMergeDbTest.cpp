// Terminal rows that repeat a name are merged into the first: the cash box links and
// output rules, whose areas add their merge steps when they register, go along.

#include "data/PoolFixture.h"
#include "schema/DatabaseSchema.h"
#include "session/TerminalFX.h"

namespace vendrix {

namespace {

class TerminalMerge : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TXStateGuard work(QStringLiteral("TerminalMerge.SetUp"));
        TDatabaseSchema::CreateTables(work.State(), {"Terminals", "CashboxTerminalXTab", "PrinterSetupXTab"});
        TTerminalFX::MakeNamesUnique(*work.State(), {});
        work.Commit();
    }

    QStringList Rows(const QString& ASql)
    {
        QStringList rows;
        QSqlQuery q = db.Exec(ASql);
        while (q.next())
            rows << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
        return rows;
    }
};

} // namespace

TEST_F(TerminalMerge, RowsRepeatingANameAreMergedIntoTheFirstWithWhatRefersToThem)
{
    // Rows from before the unique name: 1, 2 and 3 are one terminal.
    db.Exec("DROP INDEX UX_Terminals_Name");
    db.Exec("INSERT INTO Terminals (TerminalNumber, Name, LastLoginInfo) VALUES (1, 'TILL-1', 'first'),"
            " (2, ' till-1 ', 'second'), (3, 'Till-1', NULL), (4, 'OTHER', NULL)");
    // Box 10 is linked to the first row already, box 20 only to a repeated one.
    db.Exec("INSERT INTO CashBoxTerminalXTab (FkCashBox, FkTerminal) VALUES (10, 1), (10, 2), (20, 3), (30, 4)");
    db.Exec("INSERT INTO PrinterSetupXTab (PrinterTypeNumber, TerminalNumber) VALUES (5, 2), (6, 4)");
    int merged = 0;
    {
        TXStateGuard work(QStringLiteral("Terminals.Merge"));
        merged = TTerminalFX::MakeNamesUnique(*work.State(), {});
        work.Commit();
    }
    EXPECT_EQ(merged, 2);
    EXPECT_EQ(Rows("SELECT TerminalNumber, LastLoginInfo FROM Terminals ORDER BY TerminalNumber"),
              QStringList({"1:first", "4:"}));
    EXPECT_EQ(Rows("SELECT FkCashBox, FkTerminal FROM CashBoxTerminalXTab ORDER BY FkCashBox"),
              QStringList({"10:1", "20:1", "30:4"}));
    EXPECT_EQ(Rows("SELECT PrinterTypeNumber, TerminalNumber FROM PrinterSetupXTab ORDER BY PrinterTypeNumber"),
              QStringList({"5:1", "6:4"}));
    // The database keeps it so: another row under the name is not added.
    {
        TXStateGuard work(QStringLiteral("Terminals.Again"));
        EXPECT_EQ(TTerminalFX::ConnectTerminal(work.State(), QStringLiteral("till-1"), false), 0);
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Terminals"), 2);
    // Writing the last login touches the one row.
    {
        TXStateGuard work(QStringLiteral("Terminals.Login"));
        TTerminalFX::SetLastLoginInfo(work.State(), QStringLiteral(" TILL-1"), QStringLiteral("third"));
        work.Commit();
    }
    EXPECT_EQ(Rows("SELECT TerminalNumber, LastLoginInfo FROM Terminals ORDER BY TerminalNumber"),
              QStringList({"1:third", "4:"}));
}

} // namespace vendrix
