// The arrangement tickets as the program prints them through "session/output:
// arrangement tickets", on both engines: the clerk's workstation's ticket rule
// names the printer, each ticket goes there and is logged; a workstation
// without a row in Terminals has every ticket refused with "Terminal not found"
// and none logged.

#include "OutputRulesFixture.h"

#include "core/Passwords.h"
#include "devices/RegisterDevices.h"
#include "session/TerminalFX.h"
#include "session/output/PrintCX.h"
#include "settings/HotelSetupTX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class ArrangementTicketsRules : public TOutputRulesTest {
protected:
    void SetUp() override
    {
        TOutputRulesTest::SetUp();
        RegisterDevices();
        // Ticket kind 19 prints each line on its template "Ticket".
        db.Exec("INSERT INTO PrinterTypes (PkPrinterType, PrinterTypeNumber, Name, CashNoOfCopies,"
                " LedgerVoucherNoOfCopies) VALUES (19, 19, 'Ticket', 0, 0)");
        db.Exec("INSERT INTO Templates (TemplateNumber, Name, TemplateGroup, Active) VALUES (20, 'Ticket', 2, 1)");
        db.Exec("INSERT INTO PrinterTypeTemplateXtab (PrinterTypeNumber, FkCustomerHotel, TemplateNumber)"
                " VALUES (19, 1, 20)");
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, FkCustomerHotel, HotelNumber)"
                " VALUES (900, 0, 1, 1)");
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, SortNumber, Payment) VALUES (901, 3, 0)");
        db.Exec("INSERT INTO Ware (WareNumber, WareName, WareGroupNumber, SortNumber, Payment, Arrangement,"
                " BookTimeInMinutesOnExport, OutputKindFk) VALUES (901, 'Concert', 901, 2, 0, 1, 0, 19)");
        for (const int line : {1, 2}) {
            db.Exec(QStringLiteral("INSERT INTO ArrangementLines (ArrangementLineNumber, WareNumber, WareText, Date,"
                                   " Time, DepartureTime, Pieces) VALUES (%1, 901, 'Concert', '2026060%1', '20:00',"
                                   " '22:00', %1)")
                        .arg(line));
            db.Exec(QStringLiteral("INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, ReferenceNumber,"
                                   " GuestNumber, PlusProductLineNumber) VALUES (%1, 900, 1, 0)")
                        .arg(line));
        }
        // TILL-1's tickets go to the front desk's printer.
        Rule(1, 19, 1, 5, -1, 0);
    }
    void TearDown() override
    {
        GetLoginSMX()->Logout(false, false);
        TOutputRulesTest::TearDown();
    }

    void SignInAt(const QString& ATerminal)
    {
        const int department = Scalar("SELECT MIN(PK_Department) FROM Departments WHERE HotelNumber = 1");
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted)"
                               " VALUES (300, 'CLERK', 'F', 'Clerk', '%1', 4, 1, 1, 0)")
                    .arg(TString::MakePasswordHash(QStringLiteral("Secret-1"))));
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (300, %1)")
                    .arg(department));
        TTerminalFX::Shared().Refresh();
        GetLoginSMX()->SetTerminal(ATerminal);
        ASSERT_EQ(
            GetLoginSMX()->Login(afExecVendrix, QStringLiteral("CLERK"), QStringLiteral("Secret-1"), department, Hotel),
            erNone);
        // The workstation's rules, as the program's start readies them.
        TOutputRuleClientMX::Init(ATerminal);
    }
    int Logged() { return Scalar("SELECT COUNT(*) FROM TicketLog WHERE ReferenceNumber = 900 AND StaffFk = 300"); }
};

} // namespace

TEST_F(ArrangementTicketsRules, TheWorkstationsTicketRuleNamesThePrinter)
{
    SignInAt(QStringLiteral("TILL-1"));
    EXPECT_TRUE(TPrintCX::PrintTicket(nullptr, 900, {}, 1));
    ASSERT_EQ(spooler.Jobs.size(), 2u);
    for (const auto& job : spooler.Jobs)
        EXPECT_EQ(job.Printer, QStringLiteral("Front Desk (Session 3)"));
    EXPECT_EQ(Logged(), 2);

    // From the second day on: one ticket more.
    EXPECT_TRUE(TPrintCX::PrintTicket(nullptr, 900, QDateTime(QDate(2026, 6, 2), QTime(0, 0)), 1));
    EXPECT_EQ(spooler.Jobs.size(), 3u);
    EXPECT_EQ(Logged(), 3);
}

TEST_F(ArrangementTicketsRules, AWorkstationWithoutATerminalRowPrintsNoTicket)
{
    db.Exec("DELETE FROM Terminals");
    SignInAt(QStringLiteral("TILL-9"));
    // The login registers the workstation; without it the rules know no terminal.
    db.Exec("DELETE FROM Terminals");
    TTerminalFX::Shared().Refresh();
    EXPECT_TRUE(TPrintCX::PrintTicket(nullptr, 900, {}, 1));
    EXPECT_TRUE(spooler.Jobs.empty());
    EXPECT_EQ(Logged(), 0);
}

} // namespace vendrix
