// The workstation list: trimmed names, the defaults of missing values, the key-card
// encoder number and the suite-wide night-audit signal.

#include "data/PoolFixture.h"
#include "schema/DatabaseSchema.h"
#include "session/TerminalFX.h"
#include "support/AtOnce.h"

#include <vector>

namespace vendrix {

namespace {

// Exercises the workstation list against a real database, from lookups and edits to close requests
// and simultaneous registration. The shared list answers from rows it has read, so tests that
// change the table by plain SQL call Refresh before asking it. Methods that write take the state
// of a unit of work, which the caller commits before the result is checked through the fixture's
// own connection. Names are compared without regard to case or surrounding blanks throughout.
class Terminals : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TXStateGuard work(QStringLiteral("Terminals.SetUp"));
        TDatabaseSchema::CreateTables(work.State(), {"Terminals", "CashboxTerminalXTab"});
        TTerminalFX::MakeNamesUnique(*work.State(), {});
        work.Commit();
    }
};

TEST_F(Terminals, LookupsDefaultsAndTheNightAuditSignal)
{
    // The blanks around the name, the NULL and the encoder number stored as text are deliberate:
    // the checks below depend on each of them.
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
    // A workstation without a row gets the same defaults as one with missing values: no tablet,
    // but a payment bar.
    EXPECT_TRUE(t.IsPaymentBarVisible("NOWHERE"));
    // An encoder number that is not numeric, here A1, gives -1 just as an unknown name does, while
    // '7' gives 7.
    EXPECT_EQ(TTerminalFX::GetKeyPuncherFromName("TILL-2"), -1);
    EXPECT_EQ(TTerminalFX::GetKeyPuncherFromName("NOWHERE"), -1);
    EXPECT_EQ(TTerminalFX::GetKeyPuncherFromName("  TILL-1 "), 7);

    EXPECT_FALSE(TTerminalFX::IsNightAuditRunning());
    {
        TXStateGuard work(QStringLiteral("Terminals.Audit"));
        EXPECT_TRUE(TTerminalFX::SetNightAuditRunning(work.State(), "TILL-2", true));
        // AUDIT-PC has no row yet; the count of 2 below shows that setting the signal adds one.
        EXPECT_TRUE(TTerminalFX::SetNightAuditRunning(work.State(), "AUDIT-PC", true));
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Terminals WHERE NightAuditRunning > 0"), 2);
    EXPECT_TRUE(TTerminalFX::IsNightAuditRunning());
    {
        TXStateGuard work(QStringLiteral("Terminals.Audit"));
        // An empty name clears the signal for every workstation, including the two set above.
        EXPECT_TRUE(TTerminalFX::SetNightAuditRunning(work.State(), QString(), false));
        work.Commit();
    }
    EXPECT_FALSE(TTerminalFX::IsNightAuditRunning());

    TTerminalFX::RegisterTerminal("NEW-PC");
    EXPECT_TRUE(TTerminalFX::Shared().FindName("NEW-PC"));
    // Registering a known name again must leave its single row alone.
    TTerminalFX::RegisterTerminal("NEW-PC");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Terminals WHERE Name = 'NEW-PC'"), 1);
}

TEST_F(Terminals, SwitchesAreWrittenOnlyWhereTheUserChangedThem)
{
    db.Exec("INSERT INTO Terminals (Name, IsTablet, PaymentBarVisible, CalendarVisible, NightAuditRunning)"
            " VALUES (' TILL-1', 0, 1, NULL, 0)");
    struct TCase {
        const char* What;
        bool Tablet[2], PaymentBar[2], Calendar[2]; // new, old
        bool Written;
        const char* After; // IsTablet, PaymentBarVisible, CalendarVisible; "-" for NULL
    };
    // The cases run in order on one row, so each After builds on the one before. The calendar
    // stays NULL through the first two because its new and old values agree, and becomes 0 only
    // when the third case changes it.
    const TCase cases[] = {
        {"nothing changed", {true, true}, {false, false}, {true, true}, false, "0 1 -"},
        {"tablet switched on", {true, false}, {true, true}, {false, false}, true, "1 1 -"},
        // Another workstation switched the payment bar off meanwhile; this one only
        // changes the calendar and keeps that.
        {"calendar switched off", {true, true}, {true, true}, {false, true}, true, "1 0 0"},
        {"everything back", {false, true}, {true, false}, {true, false}, true, "0 1 1"},
    };
    for (const TCase& c : cases) {
        // Here the old value passed in is out of date: the caller still believes the payment bar
        // is on while the row says 0. As its new and old values are equal, the switch is not
        // written and the 0 survives, giving "1 0 0".
        if (QString(c.What) == "calendar switched off")
            db.Exec("UPDATE Terminals SET PaymentBarVisible = 0");
        TXStateGuard work(QStringLiteral("Terminals.Switches"));
        EXPECT_EQ(TTerminalFX::UpdateTerminalProperties(work.State(), "till-1", c.Tablet[0], c.Tablet[1],
                                                        c.PaymentBar[0], c.PaymentBar[1], c.Calendar[0], c.Calendar[1]),
                  c.Written)
            << c.What;
        work.Commit();
        QSqlQuery q = db.Exec("SELECT IsTablet, PaymentBarVisible, CalendarVisible FROM Terminals");
        ASSERT_TRUE(q.next());
        QStringList after;
        for (int i = 0; i < 3; ++i)
            after << (q.value(i).isNull() ? QStringLiteral("-") : QString::number(q.value(i).toInt()));
        EXPECT_EQ(after.join(' '), c.After) << c.What;
    }
    TXStateGuard work(QStringLiteral("Terminals.Switches"));
    // An unknown name gives false and not an error, even though the tablet switch differs.
    EXPECT_FALSE(TTerminalFX::UpdateTerminalProperties(work.State(), "NOWHERE", true, false, true, true, true, true));
}

TEST_F(Terminals, CloseRequestsRegistrationAndTheRowsToEdit)
{
    db.Exec("INSERT INTO Terminals (Name, NightAuditRunning, TerminateOnce) VALUES ('TILL-1', 0, 1)");
    db.Exec("INSERT INTO Terminals (Name, NightAuditRunning, TerminateAll, TerminateMessage) VALUES"
            " ('TILL-2', 0, 1, 'Update at 22:00')");
    const int till2 = Scalar("SELECT TerminalNumber FROM Terminals WHERE Name = 'TILL-2'");
    // Two cash boxes for TILL-2 and none for TILL-1, to tell a count of 2 from a count of 0 in the
    // rows to edit.
    db.Exec(
        QStringLiteral("INSERT INTO CashboxTerminalXTab (FkCashBox, FkTerminal) VALUES (1, %1), (2, %1)").arg(till2));
    TTerminalFX& t = TTerminalFX::Shared();
    t.Refresh();
    // Finding a request also makes its row the current one. TILL-1, which has only a close-once
    // request, is passed over.
    ASSERT_TRUE(t.GotoTerminateAll());
    EXPECT_EQ(t.Current()->Name, "TILL-2");

    // A known terminal with a close-once request has it answered (every row).
    TTerminalFX::RegisterTerminal("TILL-1");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Terminals WHERE TerminateOnce = 1"), 0);
    {
        TXStateGuard work(QStringLiteral("Terminals.Connect"));
        EXPECT_EQ(TTerminalFX::ConnectTerminal(work.State(), "TILL-3", false), 1);
        work.Commit();
    }
    // The signal must be stored as 0, since a NULL would not match this condition.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Terminals WHERE Name = 'TILL-3' AND NightAuditRunning = 0"), 1);

    const QList<QVariantMap> rows = TTerminalFX::Select4Edit();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].value("Name").toString(), "TILL-2");
    EXPECT_EQ(rows[1].value("TerminateMessage").toString(), "Update at 22:00");
    EXPECT_EQ(rows[1].value("CashboxCount").toInt(), 2);
    // A terminal without cash boxes is still listed, with a count of 0.
    EXPECT_EQ(rows[0].value("CashboxCount").toInt(), 0);

    db.Exec("UPDATE Terminals SET TerminateAll = 0");
    // The flag was cleared behind the list's back, so it has to be read again before it is asked.
    t.Refresh();
    EXPECT_FALSE(t.GotoTerminateAll());
}

} // namespace

TEST_F(Terminals, TillsRegisteringOneNewNameAtOnceShareOneRow)
{
    // Each till adds the name it starts under and notes its login, as a login does,
    // each in a unit of work of its own on a connection of its own.
    constexpr int kTills = 8;
    // Each till writes only its own element and the size never changes, so the threads need no
    // lock here. The -1 marks a till that never got its key.
    std::vector<int> keys(kTills, -1);
    const QStringList failures = RunAtOnce(kTills, [&](int i) {
        TXStateGuard work(QStringLiteral("Terminals.Rush"));
        // Odd tills use RUSH-PC and even ones a lower-case name with a leading blank, so the
        // rivals must agree on one row despite the different spelling.
        TTerminalFX::ConnectTerminal(work.State(), i % 2 ? QStringLiteral("RUSH-PC") : QStringLiteral(" rush-pc"),
                                     false);
        // Looked up within the same unit of work, before the commit, so each till must already see
        // the shared row, whoever added it.
        keys[i] = TTerminalFX::TerminalNumberOfName(work.State(), QStringLiteral("RUSH-PC"));
        TTerminalFX::SetLastLoginInfo(work.State(), QStringLiteral("rush-pc"),
                                      QStringLiteral("LastUserName=U%1").arg(i));
        work.Commit();
    });
    ASSERT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Terminals"), 1);
    const int row = Scalar("SELECT TerminalNumber FROM Terminals");
    for (int i = 0; i < kTills; ++i)
        EXPECT_EQ(keys[i], row) << "till " << i;
    // Which till commits last is not fixed, so only the start of the login note is checked.
    EXPECT_TRUE(TTerminalFX::LastLoginInfo(QStringLiteral("RUSH-PC")).startsWith(QLatin1String("LastUserName=U")));
    TTerminalFX::RegisterTerminal(QStringLiteral("Rush-PC "));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Terminals"), 1);
}

} // namespace vendrix
