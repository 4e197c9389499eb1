// The workstation list: trimmed names, the defaults of missing values, the key-card
// encoder number and the suite-wide night-audit signal.

#include "data/PoolFixture.h"
#include "schema/DatabaseSchema.h"
#include "session/Terminals.h"

namespace {

class Terminals : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TXStateGuard work(QStringLiteral("Terminals.SetUp"));
        TDatabaseSchema::CreateTables(work.State(), {"Terminals", "CashboxTerminalXTab"});
        work.Commit();
    }
};

TEST_F(Terminals, LookupsDefaultsAndTheNightAuditSignal)
{
    db.Exec("INSERT INTO Terminals (Name, IsTablet, PaymentBarVisible, CalendarVisible, KeyPuncherNumber,"
            " NightAuditRunning) VALUES ('  TILL-1 ', 1, NULL, 0, '7', 0)");
    db.Exec("INSERT INTO Terminals (Name, KeyPuncherNumber, NightAuditRunning) VALUES ('TILL-2', 'A1', 0)");
    TTerminalFX::Shared().Refresh();
    TTerminalFX& t = TTerminalFX::Shared();
    EXPECT_TRUE(t.FindName("till-1"));
    EXPECT_TRUE(t.IsTablet("TILL-1"));
    EXPECT_TRUE(t.IsPaymentBarVisible("TILL-1")) << "NULL shows the payment bar";
    EXPECT_FALSE(t.IsCalendarVisible("TILL-1"));
    EXPECT_FALSE(t.IsTablet("NOWHERE"));
    EXPECT_TRUE(t.IsPaymentBarVisible("NOWHERE"));
    EXPECT_EQ(TTerminalFX::GetKeyPuncherFromName("TILL-2"), -1);
    EXPECT_EQ(TTerminalFX::GetKeyPuncherFromName("NOWHERE"), -1);
    EXPECT_EQ(TTerminalFX::GetKeyPuncherFromName("  TILL-1 "), 7);

    EXPECT_FALSE(TTerminalFX::IsNightAuditRunning());
    {
        TXStateGuard work(QStringLiteral("Terminals.Audit"));
        EXPECT_TRUE(TTerminalFX::SetNightAuditRunning(work.State(), "TILL-2", true));
        EXPECT_TRUE(TTerminalFX::SetNightAuditRunning(work.State(), "AUDIT-PC", true));
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Terminals WHERE NightAuditRunning > 0"), 2);
    EXPECT_TRUE(TTerminalFX::IsNightAuditRunning());
    {
        TXStateGuard work(QStringLiteral("Terminals.Audit"));
        EXPECT_TRUE(TTerminalFX::SetNightAuditRunning(work.State(), QString(), false));
        work.Commit();
    }
    EXPECT_FALSE(TTerminalFX::IsNightAuditRunning());

    TTerminalFX::RegisterTerminal("NEW-PC");
    EXPECT_TRUE(TTerminalFX::Shared().FindName("NEW-PC"));
    TTerminalFX::RegisterTerminal("NEW-PC");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Terminals WHERE Name = 'NEW-PC'"), 1);
}

} // namespace
