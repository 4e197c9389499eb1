// A workstation that was never set up gets its row in Terminals at its first
// login, so the output rules made for it apply (before, no rule ever did).

#include "OutputRulesFixture.h"

#include "core/Passwords.h"
#include "data/SqlParams.h"
#include "session/TerminalFX.h"

namespace vendrix {

namespace {

class LoginSecurityTerminal : public TOutputRulesTest {};

TEST_F(LoginSecurityTerminal, TheFirstLoginRegistersTheWorkstationAndItsOutputRuleApplies)
{
    const int department = Scalar("SELECT MIN(PK_Department) FROM Departments WHERE HotelNumber = 1");
    TSqlParams params;
    params.Set(QStringLiteral("h"), TString::MakePasswordHash(QStringLiteral("Secret-1")));
    db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
            " UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (300, 'NEWCLERK', 'New', 'Clerk', :h, 4, 1, 1, 0)",
            params);
    db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (300, %1)")
                .arg(department));
    // A fresh installation: no terminal has a row.
    db.Exec("DELETE FROM Terminals");
    TTerminalFX::Shared().Refresh();

    TLoginSMX login;
    login.SetTerminal("TILL-NEW");
    ASSERT_EQ(login.Login(afExecVendrix, "NEWCLERK", "Secret-1", department, Hotel), erNone);
    const int terminal = Scalar("SELECT TerminalNumber FROM Terminals WHERE Name = 'TILL-NEW'");
    ASSERT_GT(terminal, 0) << "registered at the login";

    Rule(terminal, 14, 1, 1, -1, 10); // its sales on the receipt printer
    auto rules = Manager("TILL-NEW");
    EXPECT_TRUE(rules->SetupOutputKind(dtSale, pdPrinter, Hotel));
    EXPECT_EQ(rules->OutputRuleCurrent().PrinterName(), "Receipt");
}

} // namespace

} // namespace vendrix
