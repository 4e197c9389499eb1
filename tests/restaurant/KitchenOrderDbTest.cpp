// The kitchen order of a table folio through the folio controller and the main
// window's receipt controller, on the recording spooler (KitchenOrderFixture.h).
// Closing the folio prints one job per printer with its lines, marks them, and a
// second close prints nothing.

#include "KitchenOrderFixture.h"
#include "core/platform/CupsPrintSpooler.h"
#include "data/StatePool.h"
#include "robustness/PrintServers.h"
#include "receipts/output/BillReportItem.h"
#include "receipts/output/KitchenOrderLayout.h"
#include "support/GoldenFile.h"

#include <QElapsedTimer>

namespace vendrix {

namespace {

// Gives the suite its name and adds nothing to TKitchenOrderTest. Googletest builds a new object
// for each TEST_F, so no test sees another's Controller or recorded jobs.
class KitchenOrder : public TKitchenOrderTest {};

// A case-sensitive search for part of a line. An empty list gives false, so an EXPECT_FALSE on a
// printer's lines would also pass if that printer got no job; the job counts are checked first for
// that reason.
bool HasText(const QStringList& ALines, const QString& AText)
{
    return std::any_of(ALines.begin(), ALines.end(), [&](const QString& ALine) { return ALine.contains(AText); });
}

} // namespace

TEST_F(KitchenOrder, ClosingPrintsOneJobPerPrinterWithItsLinesAndMarksThemAndAgainPrintsNothing)
{
    Sell(kSoup);
    Sell(kSteak);
    Sell(kCake);
    EXPECT_TRUE(Close()) << "printed at once, the close goes on: " << Controller->ErrorMessage.toStdString();
    // These two stop the test on failure because Spooler.Jobs[0] and Spooler.Jobs[1] are read
    // further down: one job for each of the two printers means that both indexes exist.
    ASSERT_EQ(Jobs(QStringLiteral("kitchen1")), 1);
    ASSERT_EQ(Jobs(QStringLiteral("bar1")), 1);
    // WarePrinterXtab decides which printer gets which ware: ware 21 goes to printer 31
    // (kitchen1), ware 22 to printer 32 (bar1). The pairs of checks prove that a line reaches its
    // own printer and not the other one as well.
    EXPECT_TRUE(HasText(JobLines(QStringLiteral("kitchen1")), QStringLiteral("Soup")));
    EXPECT_FALSE(HasText(JobLines(QStringLiteral("kitchen1")), QStringLiteral("Steak")));
    EXPECT_TRUE(HasText(JobLines(QStringLiteral("bar1")), QStringLiteral("Steak")));
    EXPECT_FALSE(HasText(Spooler.Jobs[0].Lines + Spooler.Jobs[1].Lines, QStringLiteral("Cake")))
        << "a ware without kitchen printer never goes to the kitchen";
    EXPECT_TRUE(HasText(JobLines(QStringLiteral("kitchen1")), QStringLiteral("12"))) << "the table is on the order";
    // Three wares were sold but only two links count as printed, since the cake has no row in
    // WarePrinterXtab.
    EXPECT_EQ(Printed(), 2);
    // One statement covers both printers: the number of jobs follows the printers, the number of
    // statements does not.
    EXPECT_EQ(Statements(), 1);
    EXPECT_FALSE(Scalar("SELECT COUNT(*) FROM KitchenStatement WHERE Printed IS NULL") > 0);

    // The recorder keeps its jobs until they are cleared, so without this the two from the first
    // close would still be there.
    Spooler.Jobs.clear();
    EXPECT_TRUE(Close());
    EXPECT_TRUE(Spooler.Jobs.empty()) << "nothing new, nothing printed";
    EXPECT_EQ(Statements(), 1);
}

TEST_F(KitchenOrder, AChosenLinePrintsAgainAndNewWithChangedLinesMakeANewStatement)
{
    // Sell returns the transaction number, which is what SelectedList takes and what the link
    // table is searched by below.
    const int soup = Sell(kSoup);
    ASSERT_TRUE(Close());
    Spooler.Jobs.clear();

    // The waiter chooses the soup again: it prints again on its statement.
    TKitchenMX& kitchen = Kitchen();
    // After the first close the soup's link is no longer pending, so it is this choice that brings
    // the line back into the order.
    kitchen.SelectedList = {soup};
    kitchen.ActionKi = faKitchen;
    // Either outcome is accepted: KitchenBegin returns true, or the action has been set back to
    // faNone. What was printed and stored is checked by the counts that follow.
    EXPECT_TRUE(Controller->KitchenBegin() || kitchen.ActionKi == faNone);
    EXPECT_EQ(Jobs(QStringLiteral("kitchen1")), 1);
    EXPECT_EQ(Statements(), 1) << "a changed line alone keeps its statement";
    EXPECT_EQ(Printed(), 1);

    // A chosen printed line with a new one: the new line gets a statement of its own.
    Spooler.Jobs.clear();
    const int steak = Sell(kSteak);
    kitchen.SelectedList = {soup};
    // The same steps as in Close(), written out; the handler set by Kitchen() at the top of the
    // test is still in place.
    Controller->FolioMX().SetFolioAction(faClose);
    TResultCodeFolioSet codes;
    EXPECT_TRUE(Controller->CloseXX(nullptr, codes));
    EXPECT_EQ(Statements(), 2);
    // Each subquery reads the statement linked to one transaction. Counting two statements would
    // not show which line sits on which, so the numbers themselves are compared.
    EXPECT_NE(Scalar(QStringLiteral("SELECT KitchenStatementNumber FROM TransactionKitchenStatementXTab"
                                    " WHERE TransactionNumber = %1")
                         .arg(steak)),
              Scalar(QStringLiteral("SELECT KitchenStatementNumber FROM TransactionKitchenStatementXTab"
                                    " WHERE TransactionNumber = %1")
                         .arg(soup)));
    // Soup and steak, one link each: the soup printed for the third time still counts once.
    EXPECT_EQ(Printed(), 2);
}

TEST_F(KitchenOrder, BilledLinesAndLinesBeforeTheCutOffAreLeftOut)
{
    // Three lines on folio 8, each with its own fate: the first is dated back, the second is put
    // on an invoice and the third is left as it was sold.
    const int old = Sell(kSoup);
    const int billed = Sell(kSoup);
    const int fresh = Sell(kSteak);
    // The business date is 1 March, the day starts at 07:00: a line of 27 February
    // is gone, one of 28 February still shows until 1 March 07:00.
    db.Exec(QStringLiteral("UPDATE Transactions SET DateStamp = '2026-02-27 12:00:00' WHERE TransactionNumber = %1")
                .arg(old));
    // Invoice 900 exists only so that the link row below can tie the second soup to it; that link
    // is what makes the line a billed one.
    db.Exec("INSERT INTO Invoice (PkInvoice, CreatedDate, FkCustomerHotel, FkDepartment, FkStaff, ReceiptNumber,"
            " ReceiptType) VALUES (900, '2026-03-01 10:00:00', 1, 21, 301, 900, 1)");
    db.Exec(
        QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) VALUES (900, %1)").arg(billed));
    // The content is loaded directly, without controller or printer, so the result shows the
    // selection of lines alone.
    TKitchenStatementContentFX content;
    TRowSet rows;
    // Folio 8 at noon on 1 March, five hours after the day start. By the rule tested below that
    // moment has its cut-off at 1 March 00:00, well after the line of 27 February.
    content.LoadContent(rows, 8, QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
    QList<int> lines;
    for (rows.First(); !rows.Eof(); rows.Next())
        lines << rows.FieldByName(QStringLiteral("TransactionNr")).toInt();
    // Comparing whole lists checks both ways: the steak must be there and neither soup may be.
    EXPECT_EQ(lines, QList<int>{fresh});

    // The cut-off by the day start with minutes.
    struct TCase {
        QDateTime When;
        QString DayStart;
        QDateTime Expected;
    };
    // The day start itself still belongs to the day before: 07:00 gives 1 March, 07:01 gives 2
    // March. The 07:30 pair shows that minutes count, since 07:29 and 07:31 share the hour and yet
    // fall on different days. A QDateTime made with an empty QTime() stands at midnight.
    const TCase cases[] = {
        {QDateTime(QDate(2026, 3, 2), QTime(7, 0)), QStringLiteral("07:00"), QDateTime(QDate(2026, 3, 1), QTime())},
        {QDateTime(QDate(2026, 3, 2), QTime(7, 1)), QStringLiteral("07:00"), QDateTime(QDate(2026, 3, 2), QTime())},
        {QDateTime(QDate(2026, 3, 2), QTime(7, 29)), QStringLiteral("07:30"), QDateTime(QDate(2026, 3, 1), QTime())},
        {QDateTime(QDate(2026, 3, 2), QTime(7, 31)), QStringLiteral("07:30"), QDateTime(QDate(2026, 3, 2), QTime())},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(KitchenCutOff(c.When, c.DayStart), c.Expected) << c.When.toString().toStdString();
}

TEST_F(KitchenOrder, CallNotesNarrowTheOrderToTheirWaresAndToggle)
{
    Sell(kSoup);
    Sell(kSteak);
    TKitchenMX& kitchen = Kitchen();
    // Kitchen() has just set this handler; it is taken off before the receipt controller assigns
    // its events to the kitchen manager.
    kitchen.OnKitchenBegin = {};
    Receipt.AssignKitchenEvents(kitchen);
    TFolioMX& manager = Controller->FolioMX();
    ASSERT_TRUE(kitchen.Initialize(manager.Transaction(), 8, QDateTime(QDate(2026, 3, 1), QTime(12, 0))));
    // Calls add up from here on, so the order of these steps matters. Note 3 is the soup's
    // FkKitchenNote, which leaves one record of the two.
    kitchen.PrepareCall(3, QStringLiteral("Starter"));
    EXPECT_EQ(kitchen.StatementContentAll().RecordCount(), 1) << "only the starter's wares";
    kitchen.PrepareCall(5, QStringLiteral("Main"));
    EXPECT_EQ(kitchen.StatementContentAll().RecordCount(), 2) << "FkKitchenNote=3 or FkKitchenNote=5";
    // The second press of 5 takes the steak out again but leaves call 3 in force, so the count
    // goes 1, 2, 1.
    kitchen.PrepareCall(5, QStringLiteral("Main"));
    EXPECT_EQ(kitchen.StatementContentAll().RecordCount(), 1) << "pressed twice, the call goes again";
    // The wares sold carry the notes 3 and 5, so 7 matches neither and is kept apart in
    // PlainNoteNumber instead of narrowing the content.
    kitchen.PrepareCall(7, QStringLiteral("No salt"));
    EXPECT_EQ(kitchen.PlainNoteNumber, 7) << "a note no ware uses is a plain note";

    // The order of the starter only: the steak stays for the next.
    kitchen.Note = QStringLiteral("Window seat");
    kitchen.ActionKi = faKitchen;
    // KitchenEnd is called directly, on the content as the calls have left it: only the soup under
    // call 3.
    Controller->KitchenEnd();
    EXPECT_EQ(Jobs(QStringLiteral("kitchen1")), 1);
    EXPECT_EQ(Jobs(QStringLiteral("bar1")), 0);
    EXPECT_TRUE(HasText(JobLines(QStringLiteral("kitchen1")), QStringLiteral("Starter")));
    EXPECT_TRUE(HasText(JobLines(QStringLiteral("kitchen1")), QStringLiteral("Window seat")));
    // Two lines were sold and one is printed; the steak's link does not count as printed.
    EXPECT_EQ(Printed(), 1);
    // The statement stores the call that is still on, 3, and neither the call that was taken back
    // (5) nor the plain note (7).
    EXPECT_EQ(Scalar("SELECT KitchenNoteNumber FROM KitchenStatement WHERE FolioNumber = 8"), 3);
}

TEST_F(KitchenOrder, ARefusedPrinterKeepsItsLinesNamesItselfAndStopsTheClose)
{
    Sell(kSoup);
    Sell(kSteak);
    Spooler.FailWith = QStringLiteral("paper out");
    // With two wares there are two jobs, kitchen1's first, so failing from the second lets the
    // soup through and refuses the steak.
    Spooler.FailFromJob = 2; // the bar's job
    std::vector<TResultCodeFolio> codes;
    // Collects the status code at the moment of each report, as the folio manager may hold another
    // one by the time Close() returns.
    Controller->StatusCodeHandler().OnReport = [&](TFolioStatusCodeHandler*) {
        codes.push_back(Controller->FolioMX().StatusCode());
        return true;
    };
    EXPECT_FALSE(Close()) << "the close waits for the user";
    EXPECT_EQ(Printed(), 1) << "only the soup, whose printer took it";
    ASSERT_FALSE(codes.empty());
    // Only the last report is compared, so other codes may come before it.
    EXPECT_EQ(codes.back(), rcfPrintDevice);
    EXPECT_TRUE(Controller->ErrorMessage.contains(QStringLiteral("bar1")));

    // An empty FailWith makes the spooler accept jobs again, and clearing the jobs lets the counts
    // below cover the second close alone.
    Spooler.FailWith.clear();
    Spooler.Jobs.clear();
    EXPECT_TRUE(Close());
    EXPECT_EQ(Jobs(QStringLiteral("bar1")), 1) << "the kept line goes with the next order";
    // The soup was marked when its printer took it, so the retry sends the steak only and nothing
    // is cooked twice.
    EXPECT_EQ(Jobs(QStringLiteral("kitchen1")), 0);
    EXPECT_EQ(Printed(), 2);
}

// A print server that takes the connection and never answers: the close comes
// back within the print time-out, with the lines kept for the next order.
TEST_F(KitchenOrder, APrintServerThatNeverAnswersKeepsTheLinesAndStopsTheCloseInTime)
{
    Sell(kSoup);
    std::vector<TResultCodeFolio> codes;
    Controller->StatusCodeHandler().OnReport = [&](TFolioStatusCodeHandler*) {
        codes.push_back(Controller->FolioMX().StatusCode());
        return true;
    };
    TSilentServer server;
    // A port of 0 would mean that there is no server to connect to, and the test would measure
    // something else.
    ASSERT_NE(server.Port(), 0);
    // The CUPS library takes its server from this variable, so the real spooler talks to the
    // silent server on this machine.
    qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(server.Port()));
    SetPrintTimeOut(300);
    TCupsPrintSpooler cups;
    // Replaces the recording spooler with one that lives on this test's stack, so it has to be
    // taken out again before the function ends.
    SetPrintSpooler(&cups);
    QElapsedTimer clock;
    clock.start();
    // The result and the time are only stored here and checked after the clean-up. A failed ASSERT
    // returns at once, and if one stood in between, later tests would inherit a pointer to a
    // destroyed spooler, the short time-out and the server variable.
    const bool closed = Close();
    const qint64 took = clock.elapsed();
    SetPrintSpooler(&Spooler);
    SetPrintTimeOut(-1);
    qunsetenv("CUPS_SERVER");
    EXPECT_FALSE(closed) << "the close waits for the user";
    // QElapsedTimer counts in milliseconds, so the limit is five seconds for the whole close,
    // which may make several calls that each run into the time-out.
    EXPECT_LT(took, 5000) << "each call to the server gives up after its time-out";
    EXPECT_EQ(Printed(), 0);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), rcfPrintDevice);
    // This close goes through the recording spooler again, which is why its job can be counted.
    EXPECT_TRUE(Close()) << "the kept line prints once the printer answers";
    EXPECT_EQ(Jobs(QStringLiteral("kitchen1")), 1);
    EXPECT_EQ(Printed(), 1);
}

// Kitchen with no kitchen printer set up: the order asked for by itself tells the
// user so, once no unit of work is open, and keeps its lines for a printer to come;
// a close waiting for an order goes on without the message.
TEST_F(KitchenOrder, AnOrderWithoutAKitchenPrinterSaysSoOutsideAnyUnitOfWorkAndACloseGoesOn)
{
    // Only the setup rows go. The fixture's KitchenOutput would still answer for printers 31 and
    // 32, so what follows comes from the missing setup.
    db.Exec("DELETE FROM PrinterSetupXTab");
    // The shared printer set was opened in SetUp and still holds the old rows; closing and opening
    // it reads the emptied table.
    TPrinterFX::SharedKitchen().Close();
    TPrinterFX::SharedKitchen().Open();
    Sell(kSoup);
    struct TReport {
        TResultCodeFolio Code;
        QString Message;
        bool InUnit;
    };
    std::vector<TReport> reports;
    Controller->StatusCodeHandler().OnReport = [&](TFolioStatusCodeHandler*) {
        // Message and transaction state are read inside the callback because both may have changed
        // once KitchenBegin returns. InUnit is true when this thread has a writer with an open
        // transaction.
        reports.push_back({Controller->FolioMX().StatusCode(), Controller->ErrorMessage,
                           GetStateCollection()->ThreadWriterInTransaction() != nullptr});
        return true;
    };
    // The top bar's Kitchen, as the main window asks for the order.
    TKitchenMX& kitchen = Kitchen();
    kitchen.ActionKi = faKitchen;
    Controller->KitchenBegin();
    EXPECT_TRUE(Spooler.Jobs.empty());
    const auto told = std::find_if(reports.begin(), reports.end(),
                                   [](const TReport& AReport) { return AReport.Code == rcfGeneral; });
    // Has to stop the test, since told is dereferenced in the next checks. They also have to come
    // before reports.clear(), which makes the iterator invalid.
    ASSERT_NE(told, reports.end()) << "the user is told";
    EXPECT_EQ(told->Message.toStdString(), "No kitchen printer is set up: the order was not sent to the kitchen.");
    EXPECT_FALSE(told->InUnit) << "no box while a unit of work is open";
    EXPECT_EQ(Printed(), 0) << "the lines wait for a kitchen printer";
    EXPECT_EQ(kitchen.ActionKi, faNone);

    // From here only the reports of the close count. The soup is still waiting, so the close meets
    // two unprinted lines.
    reports.clear();
    Sell(kSteak);
    EXPECT_TRUE(Close()) << "a close does not wait for a kitchen that cannot print";
    EXPECT_TRUE(std::none_of(reports.begin(), reports.end(),
                             [](const TReport& AReport) { return AReport.Code == rcfGeneral; }));
}

TEST_F(KitchenOrder, PendingKitchenChangesMakeTheFolioModifiedAndDiscardDropsThem)
{
    Sell(kSoup);
    TKitchenMX& kitchen = Kitchen();
    // Without the handler the test can look at the pending changes themselves and not at a printed
    // order.
    kitchen.OnKitchenBegin = {};
    // Saving first gives a clean start: the sold soup alone would otherwise be a possible reason
    // for GetModified() to return true.
    ASSERT_TRUE(Controller->SaveData(true));
    EXPECT_FALSE(Controller->GetModified());
    // Nothing is sold or edited between the two GetModified() checks, so the change from false to
    // true comes from this call.
    ASSERT_TRUE(kitchen.Initialize(Controller->FolioMX().Transaction(), 8, QDateTime(QDate(2026, 3, 1), QTime(12, 0))));
    EXPECT_TRUE(Controller->GetModified()) << "the new line waits for its statement";
    EXPECT_TRUE(Controller->ValidateData());
    Controller->DiscardData();
    EXPECT_FALSE(Controller->GetModified());
    // The pending statement never reached the database; discarding it leaves no row behind.
    EXPECT_EQ(Statements(), 0);
}

TEST_F(KitchenOrder, AnOnlineOrderOfTheReservationPrintsItsFoliosItemsAForeignOneDoesNotBelong)
{
    TKitchenMX& kitchen = Kitchen();
    // Kitchen() wires OnKitchenBegin only, and the online order prints through this second event.
    kitchen.OnPrint2Kitchen = [this](TKitchenPrinting* ASender) { Receipt.DoPrint2Kitchen(ASender); };
    // Order 44 of reservation 5/1 was posted on folio 8: a soup for the kitchen,
    // a steak for the bar, a cake no printer makes, and a soup moved away again.
    const int soup = Sell(kSoup);
    Sell(kSteak);
    Sell(kCake);
    // Sell returns the highest number for the ware, so this is the second soup and the first one
    // stays as it was.
    const int moved = Sell(kSoup);
    db.Exec(QStringLiteral("UPDATE Transactions SET MovedDeleted = 1 WHERE TransactionNumber = %1").arg(moved));
    ASSERT_GT(soup, 0);
    // Order 44 points to folio 8 with the lines above; order 46 belongs to the same reservation
    // but points to folio 999, for which this test makes no lines.
    db.Exec("INSERT INTO OnlineReservationOrder (ReservationOrderId, ReferenceNumber, GuestNumber, FolioNumber)"
            " VALUES (44, 5, 1, 8), (46, 5, 1, 999)");
    // The arguments are reference, guest, folio and order id. Order 44 exists, but under 5/1, so
    // asking for it under 7/0 has to fail.
    kitchen.OrderPrint(7, 0, 8, 44);
    EXPECT_EQ(kitchen.ResultCodeFolio, rcfKitchen) << "not the reservation's order";
    EXPECT_TRUE(kitchen.StatusMsg.startsWith(QStringLiteral("Order id 44 does not exist on Reservation ")))
        << kitchen.StatusMsg.toStdString();
    EXPECT_EQ(Spooler.Jobs.size(), 0u);

    kitchen.OrderPrint(5, 1, 8, 44);
    // The code is rcfNone again after the refusal above, so a result does not stick to the manager
    // from one call to the next.
    EXPECT_EQ(kitchen.ResultCodeFolio, rcfNone) << kitchen.StatusMsg.toStdString();
    EXPECT_EQ(Jobs(QStringLiteral("kitchen1")), 1);
    EXPECT_EQ(Jobs(QStringLiteral("bar1")), 1);
    // Two soups were sold on the folio; exactly one line shows that the row with MovedDeleted = 1
    // was skipped.
    EXPECT_EQ(JobLines(QStringLiteral("kitchen1")).filter(QStringLiteral("Soup")).size(), 1)
        << "the moved soup is no item of the order: " << JobLines(QStringLiteral("kitchen1")).join(u'|').toStdString();

    kitchen.OrderPrint(5, 1, 8, 45);
    EXPECT_EQ(kitchen.ResultCodeFolio, rcfKitchen) << "an order id the reservation does not have";
    kitchen.OrderPrint(5, 1, 999, 46);
    EXPECT_EQ(kitchen.ResultCodeFolio, rcfKitchenPrinterHandler) << "an order without kitchen items";
    EXPECT_EQ(kitchen.StatusMsg.toStdString(),
              "Order id 46 content have no kitchen relation. Cause: undefined Ware kitchen relation.");
    db.Exec("DELETE FROM PrinterSetupXTab");
    TPrinterFX::SharedKitchen().Close();
    TPrinterFX::SharedKitchen().Open();
    // The same call that printed above, now with no kitchen printer set up.
    kitchen.OrderPrint(5, 1, 8, 44);
    EXPECT_EQ(kitchen.ResultCodeFolio, rcfKitchenPrinter);
    EXPECT_EQ(kitchen.StatusMsg.toStdString(), "Kitchen printer not setup / defined");
}

// A plain TEST: the rows are built by hand, so neither database nor folio is needed.
TEST(KitchenOrderLayout, TheOrderOfOnePrinterGivesTheGoldenTextAndEscPos)
{
    TRowSet rows({{QStringLiteral("KitchenStatementNumber"), ftInteger},
                  {QStringLiteral("StatementNote"), ftString, 400},
                  {QStringLiteral("Note"), ftString, 400},
                  {QStringLiteral("TextOverwrite"), ftString, 150},
                  {QStringLiteral("Pieces"), ftInteger},
                  {QStringLiteral("UserCode"), ftString, 50},
                  {QStringLiteral("TableNumber"), ftInteger},
                  {QStringLiteral("ChairNumber"), ftInteger},
                  {QStringLiteral("RoomNumber"), ftInteger}});
    // The values follow the column order above. Both rows belong to statement 17, and its note
    // holds a line break. The second row has no note of its own and a text of 54 characters, which
    // gives the layout a long name to deal with.
    rows.LoadRow({17, QStringLiteral("Birthday at the window\nServe together"), QStringLiteral("No salt"),
                  QStringLiteral("Tomato soup"), 2, QStringLiteral("ANNA"), 12, 2, 0});
    rows.LoadRow({17, QStringLiteral("Birthday at the window\nServe together"), QString(),
                  QStringLiteral("Grilled salmon with a long side of seasonal vegetables"), 1, QStringLiteral("ANNA"),
                  12, 2, 0});
    // The time is passed in and not read from the clock, so the text is the same on each run and
    // can be compared with a stored file.
    const QStringList lines = KitchenOrderLines(rows, 32, {QStringLiteral("Starter")},
                                                QDateTime(QDate(2026, 3, 1), QTime(19, 5)));
    const TGoldenCase golden(QStringLiteral("restaurant"), QString());
    EXPECT_TRUE(golden.Matches((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(),
                               QStringLiteral("kitchen-order.txt")));
    const QByteArray escPos = TBillReportItem::EscPos(lines, 1252, false);
    // Writes 16 bytes per row so that a difference points to a place in the file; 40 bytes would
    // give rows of 16, 16 and 8, as mid() stops at the end.
    QByteArray hex;
    for (int i = 0; i < escPos.size(); i += 16)
        hex += escPos.mid(i, 16).toHex(' ') + '\n';
    EXPECT_TRUE(golden.Matches(hex, QStringLiteral("kitchen-order.escpos.hex")));
}

} // namespace vendrix
