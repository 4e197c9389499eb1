// The arrangement tickets as the program prints them through "session/output:
// arrangement tickets", on both engines: the clerk's workstation's ticket rule
// names the printer, each ticket goes there and is logged; a workstation
// without a row in Terminals has every ticket refused with "Terminal not found"
// and none logged. A window's request opens the ticket dialog when the setting
// asks for it, whose "Print" prints them; a direct connection refuses the screen
// and a printer the workstation lacks, and a window's request shows the
// refusals.

#include "OutputRulesFixture.h"

#include "core/Dialog.h"
#include "core/Passwords.h"
#include "data/DbState.h"
#include "data/DbUser.h"
#include "data/XState.h"
#include "devices/RegisterDevices.h"
#include "devices/tickets/TicketReport.h"
#include "devices/tickets/TicketXX.h"
#include "devices/ui/RegisterDevicesForms.h"
#include "devices/ui/TicketForm.h"
#include "session/TerminalFX.h"
#include "session/output/PrintCX.h"
#include "settings/HotelSetupTX.h"
#include "support/RecordingPrompter.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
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

    // The ticket dialogs shown.
    static QList<TTicketForm*> Dialogs()
    {
        QList<TTicketForm*> found;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TTicketForm*>(window); form && form->isVisible())
                found << form;
        return found;
    }
    static QStringList Column(const QTableWidget* AGrid, int AColumn)
    {
        QStringList texts;
        for (int row = 0; row < AGrid->rowCount(); ++row)
            texts << AGrid->item(row, AColumn)->text();
        return texts;
    }
    static QStringList Captions(const QTableWidget* AGrid)
    {
        QStringList captions;
        for (int column = 0; column < AGrid->columnCount(); ++column)
            captions << AGrid->horizontalHeaderItem(column)->text();
        return captions;
    }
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

// A window's request with the dialog asked for shows the guest's lines with the
// log rows of each and the print jobs under those; a second request while it is
// open adds nothing; "Print" prints the tickets and closes it, and the new jobs
// show under the line's log row. A request without a window prints at once.
TEST_F(ArrangementTicketsRules, AWindowsRequestShowsTheTicketDialogWhosePrintPrintsThem)
{
    RegisterDevicesForms();
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsShowTicketPrintDialog, QStringLiteral("1"), 0));
    db.Exec("INSERT INTO ArrangementLineLog (ArrangementLineLogPk, ArrangementLineFk, DateStamp, Pcs, Text)"
            " VALUES (50, 1, '2026-05-20 10:00:00', 1, 'Booked'), (51, 2, '2026-05-21 11:00:00', 2, 'Booked')");
    db.Exec("INSERT INTO TicketLog (TicketLogPk, ArrangementLineLogFk, Comment, DateStamp, GuestNumber, Pcs,"
            " ReferenceNumber, StaffFk) VALUES (1, 50, 'Concert', '2026-05-22 09:00:00', 1, 1, 900, 7)");
    SignInAt(QStringLiteral("TILL-1"));
    QObject caller;
    EXPECT_TRUE(TPrintCX::PrintTicket(&caller, 900, {}, 1));
    EXPECT_TRUE(spooler.Jobs.empty());
    ASSERT_EQ(Dialogs().size(), 1);
    QPointer<TTicketForm> form = Dialogs().first();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ticket"));
    EXPECT_EQ(Captions(form->grdTicket),
              (QStringList{"Arrival", "Departure", "WGS", "WS", "Name", "Note", "Template", "Pcs"}));
    EXPECT_EQ(Column(form->grdTicket, 0), (QStringList{"2026-06-01 20:00", "2026-06-02 20:00"}));
    EXPECT_EQ(Column(form->grdTicket, 7), (QStringList{"1", "2"}));
    EXPECT_EQ(Column(form->grdLogArrangement, 2), QStringList{"Booked"});
    EXPECT_EQ(Column(form->grdLogPrintJob, 3), QStringList{"Concert"});
    form->grdTicket->selectRow(1);
    EXPECT_EQ(Column(form->grdLogArrangement, 1), QStringList{"2"});
    EXPECT_TRUE(Column(form->grdLogPrintJob, 0).isEmpty());
    EXPECT_TRUE(form->bbInsert->isHidden() && form->bbDelete->isHidden() && form->bbSave->isHidden()
                && form->bbSaveClose->isHidden());
    EXPECT_TRUE(form->pmTicket->actions().contains(form->aliTicketPrint));
    EXPECT_EQ(form->bbEdit->text(), QStringLiteral("Print"));

    // One dialog at a time.
    EXPECT_TRUE(TPrintCX::PrintTicket(&caller, 900, {}, 1));
    EXPECT_EQ(Dialogs().size(), 1);

    QTest::mouseClick(form->bbEdit, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, 5000)) << "the dialog stays open";
    ASSERT_EQ(spooler.Jobs.size(), 2u);
    EXPECT_EQ(Logged(), 2);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TicketLog WHERE ArrangementLineLogFk = 50"), 2);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TicketLog WHERE ArrangementLineLogFk = 51"), 1);
    // Both tickets of the template printed through its one pooled report.
    TTicketReportItem* item = GetTicketReportCollection().Get(QStringLiteral("Ticket"));
    EXPECT_GE(item->Prints(), 2);
    EXPECT_TRUE(item->DeviceId.isEmpty());
    GetTicketReportCollection().Return(item);

    // Without a window the tickets print at once; a guest without ticket lines
    // gets no dialog.
    EXPECT_TRUE(TPrintCX::PrintTicket(nullptr, 900, {}, 1));
    EXPECT_EQ(spooler.Jobs.size(), 4u);
    EXPECT_TRUE(TPrintCX::PrintTicket(&caller, 900, {}, 2));
    EXPECT_TRUE(Dialogs().isEmpty());

    // Its buttons: Close prints nothing, the lines' pop-up Print prints them.
    for (const bool print : {false, true}) {
        EXPECT_TRUE(TPrintCX::PrintTicket(&caller, 900, {}, 1));
        ASSERT_EQ(Dialogs().size(), 1);
        form = Dialogs().first();
        QStringList shown;
        for (QPushButton* button : form->findChildren<QPushButton*>())
            if (button->isVisibleTo(form))
                shown << button->text();
        EXPECT_EQ(shown, (QStringList{"Print", "&Close"}));
        if (print)
            form->pmTicket->actions().first()->trigger();
        else
            QTest::mouseClick(form->bbClose, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, 5000)) << "the dialog stays open";
        EXPECT_EQ(spooler.Jobs.size(), print ? 6u : 4u);
    }
    EXPECT_EQ(Logged(), 6);
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsShowTicketPrintDialog, QStringLiteral("0"), 0));
}

// On a direct connection the screen is no printer and a printer this
// workstation lacks (kept from an earlier ticket) refuses the ticket, naming it
// and both terminals; on another connection "SCREEN" goes to the spooler like
// any name.
TEST_F(ArrangementTicketsRules, ADirectConnectionRefusesTheScreenAndAPrinterTheWorkstationLacks)
{
    db.Exec("INSERT INTO Printers (PrinterNumber, Name, FullPath, EscapeCode) VALUES (8, 'Screen', 'SCREEN', NULL)");
    SignInAt(QStringLiteral("TILL-2"));
    TDbUser* user = TXState::GetDefaultState()->DbUser;
    ASSERT_NE(user, nullptr);
    const struct {
        int Printer;
        QString Kept;
        bool Direct;
        QString Refusal;
    } cases[] = {
        {8,
         {},
         true,
         "Ticket \"Concert\" of 2026-06-01 20:00 is not printed: Print ticket require Template and Printer in "
         "Terminal setup are specified ('Ticket', '[empty]', 'TILL-2')"},
        {5, "Cellar", true,
         "Ticket \"Concert\" of 2026-06-01 20:00 is not printed: Printer set up on Terminal not accessible on "
         "process Host ('Cellar', 'TILL-2', 'TILL-2').\nInstall the printer on host."},
        {8, {}, false, "The printer does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Printer);
        db.Exec("DELETE FROM PrinterSetupXTab WHERE TerminalNumber = 2");
        Rule(2, 19, 1, c.Printer, -1, 0);
        TOutputRuleClientMX::Init(QStringLiteral("TILL-2"));
        user->SetValue(QStringLiteral("Direct"), c.Direct ? QStringLiteral("1") : QStringLiteral("0"));
        TTicketXX tickets;
        tickets.PrinterName = c.Kept;
        tickets.TicketML().ReferenceNumber = 900;
        tickets.TicketML().GuestNumber = 1;
        ASSERT_TRUE(tickets.TicketML().RefreshData());
        const QList<TTicketOutcome> outcomes = tickets.PrintTickets();
        ASSERT_EQ(outcomes.size(), 2);
        EXPECT_EQ(outcomes[0].Refusal.toStdString(), c.Refusal.toStdString());
        EXPECT_FALSE(outcomes[1].Printed);
    }

    // A window's request shows the refusals over the window, one per ticket.
    user->SetValue(QStringLiteral("Direct"), QStringLiteral("1"));
    TRecordingPrompter prompter;
    TDialog::SetPrompter(&prompter);
    QObject caller;
    EXPECT_TRUE(TPrintCX::PrintTicket(&caller, 900, {}, 1));
    TDialog::SetPrompter(nullptr);
    ASSERT_EQ(prompter.Messages.size(), 1);
    EXPECT_EQ(prompter.Messages.first().count(QStringLiteral("is not printed")), 2)
        << prompter.Messages.first().toStdString();
    EXPECT_TRUE(prompter.Messages.first().contains(QStringLiteral("\"Concert\" of 2026-06-02 20:00")));

    user->RemoveValue(QStringLiteral("Direct"));
    EXPECT_TRUE(spooler.Jobs.empty());
    EXPECT_EQ(Logged(), 0);
}

} // namespace vendrix
