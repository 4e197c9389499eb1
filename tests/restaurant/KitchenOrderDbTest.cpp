// The kitchen order of a table folio through the folio controller and the main
// window's receipt controller, on the recording spooler: table 12's folio 8
// sells soup (call note 3, kitchen printer 31), steak (call note 5, printer 32)
// and cake (no kitchen printer). Closing the folio prints one job per printer
// with its lines, marks them, and a second close prints nothing.

#include "RestaurantFixture.h"
#include "data/DbState.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/VendrixDataModule.h"
#include "folio/store/TransactionFX.h"
#include "receipts/output/BillReportItem.h"
#include "receipts/output/KitchenOrderLayout.h"
#include "receipts/output/ReceiptWCX.h"
#include "restaurant/KitchenMX.h"
#include "restaurant/KitchenStatementFX.h"
#include "restaurant/RegisterRestaurant.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/PrinterSetupXTabDef.h"
#include "schema/defs/PrinterTypesDef.h"
#include "schema/defs/PrintersDef.h"
#include "session/output/PrinterFX.h"
#include "settings/HotelSetupTX.h"
#include "support/GoldenFile.h"
#include "support/RecordingPrintSpooler.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>

namespace vendrix {

namespace {

constexpr int kSoup = 21;
constexpr int kSteak = 22;
constexpr int kCake = 23;
constexpr int kKitchen = 31;
constexpr int kBar = 32;

class KitchenOrder : public TRestaurantTest {
protected:
    void SetUp() override
    {
        TRestaurantTest::SetUp();
        AddHall(12, 12, 3, 1, 0);
        db.Exec("UPDATE ReservationConferenceLine SET ConferenceRoomNumber = 12 WHERE ReservationConfLineNumber = 70");
        for (const auto& [ware, name, note] : std::initializer_list<std::tuple<int, const char*, int>>{
                 {kSoup, "Soup", 3}, {kSteak, "Steak", 5}, {kCake, "Cake", 0}}) {
            db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber,"
                                   " WareName, SortNumber, Arrangement, Price, FkKitchenNote)"
                                   " VALUES (%1, 1, 0, 2000, '%2', %1, 0, 10, %3)")
                        .arg(ware)
                        .arg(QLatin1String(name))
                        .arg(note));
            db.Exec(
                QStringLiteral("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (%1, 21, 1)")
                    .arg(ware));
        }
        db.Exec("INSERT INTO KitchenNote (KitchenNoteNumber, Text, SortNumber, Type, Init) VALUES"
                " (3, 'Starter', 1, 1, 'S'), (5, 'Main', 2, 1, 'M'), (7, 'No salt', 3, 2, 'N')");
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &OrvantaDef().Printers(), &OrvantaDef().PrinterSetupXTab(), &OrvantaDef().PrinterTypes()}) {
            if (db.Db().tables().contains(def->TableName, Qt::CaseInsensitive))
                db.Exec(QStringLiteral("DELETE FROM ") + def->TableName);
            else
                db.CreateTable(*def);
        }
        db.Exec("INSERT INTO PrinterTypes (PrinterTypeNumber, Name) VALUES (4, 'Kitchen')");
        db.Exec("INSERT INTO Printers (PrinterNumber, Name, FullPath) VALUES (31, 'Kitchen', 'kitchen1'),"
                " (32, 'Bar', 'bar1')");
        db.Exec("INSERT INTO PrinterSetupXTab (PrinterNumber, PrinterTypeNumber, TerminalNumber) VALUES"
                " (31, 4, 1), (32, 4, 1)");
        db.Exec("INSERT INTO WarePrinterXtab (PrinterNumber, WareNumber) VALUES (31, 21), (32, 22)");
        TPrinterFX::SharedKitchen().Close();
        TPrinterFX::SharedKitchen().Open();
        TVendrixDataModule::Shared().WareCountGroupByKitchenNote().Client().Close();
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsKitchenShowDlg, false, 0));
        RegisterRestaurant();
        Wares = std::make_unique<TWareFX>();
        Wares->SelectByVendrixDepartment();
        Wares->SetAsInteger(QStringLiteral("FkDepartment"), 21);
        Wares->Client().Open();
        Receipt.KitchenOutput = [](int ANumber, int&) -> std::optional<TPrinterRecord> {
            if (ANumber == kKitchen)
                return TPrinterRecord{kKitchen, QStringLiteral("kitchen1"), QString()};
            if (ANumber == kBar)
                return TPrinterRecord{kBar, QStringLiteral("bar1"), QString()};
            return std::nullopt;
        };
        Controller = TFolioXX::CreateNew(Item(ftTable, 0, -1, 8));
        ASSERT_TRUE(Controller);
        Controller->LoadData();
        QDeadlineTimer deadline(15000);
        while (Controller->FolioMX().PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The window reloads once the folio's lock is settled.
        ASSERT_TRUE(Controller->RefreshData());
        ASSERT_TRUE(Controller->Editable());
        TFolioMX& manager = Controller->FolioMX();
        manager.DepartmentWareList = Wares.get();
        manager.OnNumberPad = [](TWareTransaction* ACharge) {
            ACharge->Pieces = 1;
            ACharge->Price = TCurrency::FromDouble(10);
            ACharge->WareTextOverwrite =
                ACharge->Ware->ActiveDataset().FieldByName(QStringLiteral("WareName")).toString();
        };
    }

    void TearDown() override
    {
        Controller.reset();
        Wares.reset();
        TPrinterFX::SharedKitchen().Close();
        TFolioManagerTest::TearDown();
    }

    // The folio's kitchen manager wired to the receipt controller as the main
    // window wires it.
    TKitchenMX& Kitchen()
    {
        auto* kitchen = dynamic_cast<TKitchenMX*>(Controller->KitchenMX());
        EXPECT_NE(kitchen, nullptr);
        kitchen->Owner = Controller.get();
        kitchen->OnKitchenBegin = [this](TKitchenPrinting* ASender) { Receipt.DoKitchenBegin(ASender); };
        return *kitchen;
    }

    int Sell(int AWare)
    {
        TFolioMX& manager = Controller->FolioMX();
        manager.CreateWare(AWare, true);
        return Scalar(QStringLiteral("SELECT MAX(TransactionNumber) FROM Transactions WHERE FolioNumber = 8"
                                     " AND ShowOnBillFlag = 1 AND WareNumber = %1")
                          .arg(AWare));
    }

    // Asks the close as the folio window does; true when the window may close.
    bool Close()
    {
        Kitchen();
        Controller->FolioMX().SetFolioAction(faClose);
        TResultCodeFolioSet codes;
        return Controller->CloseXX(nullptr, codes);
    }

    // The recorded jobs' printer and text lines.
    QStringList JobLines(const QString& APrinter) const
    {
        QStringList lines;
        for (const auto& job : Spooler.Jobs)
            if (job.Printer == APrinter)
                lines << job.Lines;
        return lines;
    }
    int Jobs(const QString& APrinter) const
    {
        return int(std::count_if(Spooler.Jobs.begin(), Spooler.Jobs.end(),
                                 [&](const auto& AJob) { return AJob.Printer == APrinter; }));
    }
    // The folio's lines whose link is printed.
    int Printed() { return Scalar("SELECT COUNT(*) FROM TransactionKitchenStatementXTab WHERE Changed = 0"); }
    int Statements() { return Scalar("SELECT COUNT(*) FROM KitchenStatement WHERE FolioNumber = 8"); }

    TRecordingPrintSpooler Spooler{{QStringLiteral("kitchen1"), QStringLiteral("bar1")}};
    TReceiptWCX Receipt;
    std::unique_ptr<TWareFX> Wares;
    std::unique_ptr<TFolioXX> Controller;
};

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
    ASSERT_EQ(Jobs(QStringLiteral("kitchen1")), 1);
    ASSERT_EQ(Jobs(QStringLiteral("bar1")), 1);
    EXPECT_TRUE(HasText(JobLines(QStringLiteral("kitchen1")), QStringLiteral("Soup")));
    EXPECT_FALSE(HasText(JobLines(QStringLiteral("kitchen1")), QStringLiteral("Steak")));
    EXPECT_TRUE(HasText(JobLines(QStringLiteral("bar1")), QStringLiteral("Steak")));
    EXPECT_FALSE(HasText(Spooler.Jobs[0].Lines + Spooler.Jobs[1].Lines, QStringLiteral("Cake")))
        << "a ware without kitchen printer never goes to the kitchen";
    EXPECT_TRUE(HasText(JobLines(QStringLiteral("kitchen1")), QStringLiteral("12")))
        << "the table is on the order";
    EXPECT_EQ(Printed(), 2);
    EXPECT_EQ(Statements(), 1);
    EXPECT_FALSE(Scalar("SELECT COUNT(*) FROM KitchenStatement WHERE Printed IS NULL") > 0);

    Spooler.Jobs.clear();
    EXPECT_TRUE(Close());
    EXPECT_TRUE(Spooler.Jobs.empty()) << "nothing new, nothing printed";
    EXPECT_EQ(Statements(), 1);
}

TEST_F(KitchenOrder, AChosenLinePrintsAgainAndNewWithChangedLinesMakeANewStatement)
{
    const int soup = Sell(kSoup);
    ASSERT_TRUE(Close());
    Spooler.Jobs.clear();

    // The waiter chooses the soup again: it prints again on its statement.
    TKitchenMX& kitchen = Kitchen();
    kitchen.SelectedList = {soup};
    kitchen.ActionKi = faKitchen;
    EXPECT_TRUE(Controller->KitchenBegin() || kitchen.ActionKi == faNone);
    EXPECT_EQ(Jobs(QStringLiteral("kitchen1")), 1);
    EXPECT_EQ(Statements(), 1) << "a changed line alone keeps its statement";
    EXPECT_EQ(Printed(), 1);

    // A chosen printed line with a new one: the new line gets a statement of its own.
    Spooler.Jobs.clear();
    const int steak = Sell(kSteak);
    kitchen.SelectedList = {soup};
    Controller->FolioMX().SetFolioAction(faClose);
    TResultCodeFolioSet codes;
    EXPECT_TRUE(Controller->CloseXX(nullptr, codes));
    EXPECT_EQ(Statements(), 2);
    EXPECT_NE(Scalar(QStringLiteral("SELECT KitchenStatementNumber FROM TransactionKitchenStatementXTab"
                                    " WHERE TransactionNumber = %1")
                         .arg(steak)),
              Scalar(QStringLiteral("SELECT KitchenStatementNumber FROM TransactionKitchenStatementXTab"
                                    " WHERE TransactionNumber = %1")
                         .arg(soup)));
    EXPECT_EQ(Printed(), 2);
}

TEST_F(KitchenOrder, BilledLinesAndLinesBeforeTheCutOffAreLeftOut)
{
    const int old = Sell(kSoup);
    const int billed = Sell(kSoup);
    const int fresh = Sell(kSteak);
    // The business date is 1 March, the day starts at 07:00: a line of 27 February
    // is gone, one of 28 February still shows until 1 March 07:00.
    db.Exec(QStringLiteral("UPDATE Transactions SET DateStamp = '2026-02-27 12:00:00' WHERE TransactionNumber = %1")
                .arg(old));
    db.Exec("INSERT INTO Invoice (PkInvoice, CreatedDate, FkCustomerHotel, FkDepartment, FkStaff, ReceiptNumber,"
            " ReceiptType) VALUES (900, '2026-03-01 10:00:00', 1, 21, 301, 900, 1)");
    db.Exec(QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) VALUES (900, %1)")
                .arg(billed));
    TKitchenStatementContentFX content;
    TRowSet rows;
    content.LoadContent(rows, 8, QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
    QList<int> lines;
    for (rows.First(); !rows.Eof(); rows.Next())
        lines << rows.FieldByName(QStringLiteral("TransactionNr")).toInt();
    EXPECT_EQ(lines, QList<int>{fresh});

    // The cut-off by the day start with minutes.
    struct TCase {
        QDateTime When;
        QString DayStart;
        QDateTime Expected;
    };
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
    kitchen.OnKitchenBegin = {};
    Receipt.AssignKitchenEvents(kitchen);
    TFolioMX& manager = Controller->FolioMX();
    ASSERT_TRUE(kitchen.Initialize(manager.Transaction(), 8, QDateTime(QDate(2026, 3, 1), QTime(12, 0))));
    kitchen.PrepareCall(3, QStringLiteral("Starter"));
    EXPECT_EQ(kitchen.StatementContentAll().RecordCount(), 1) << "only the starter's wares";
    kitchen.PrepareCall(5, QStringLiteral("Main"));
    EXPECT_EQ(kitchen.StatementContentAll().RecordCount(), 2) << "FkKitchenNote=3 or FkKitchenNote=5";
    kitchen.PrepareCall(5, QStringLiteral("Main"));
    EXPECT_EQ(kitchen.StatementContentAll().RecordCount(), 1) << "pressed twice, the call goes again";
    kitchen.PrepareCall(7, QStringLiteral("No salt"));
    EXPECT_EQ(kitchen.PlainNoteNumber, 7) << "a note no ware uses is a plain note";

    // The order of the starter only: the steak stays for the next.
    kitchen.Note = QStringLiteral("Window seat");
    kitchen.ActionKi = faKitchen;
    Controller->KitchenEnd();
    EXPECT_EQ(Jobs(QStringLiteral("kitchen1")), 1);
    EXPECT_EQ(Jobs(QStringLiteral("bar1")), 0);
    EXPECT_TRUE(HasText(JobLines(QStringLiteral("kitchen1")), QStringLiteral("Starter")));
    EXPECT_TRUE(HasText(JobLines(QStringLiteral("kitchen1")), QStringLiteral("Window seat")));
    EXPECT_EQ(Printed(), 1);
    EXPECT_EQ(Scalar("SELECT KitchenNoteNumber FROM KitchenStatement WHERE FolioNumber = 8"), 3);
}

TEST_F(KitchenOrder, ARefusedPrinterKeepsItsLinesNamesItselfAndStopsTheClose)
{
    Sell(kSoup);
    Sell(kSteak);
    Spooler.FailWith = QStringLiteral("paper out");
    Spooler.FailFromJob = 2; // the bar's job
    std::vector<TResultCodeFolio> codes;
    Controller->StatusCodeHandler().OnReport = [&](TFolioStatusCodeHandler*) {
        codes.push_back(Controller->FolioMX().StatusCode());
        return true;
    };
    EXPECT_FALSE(Close()) << "the close waits for the user";
    EXPECT_EQ(Printed(), 1) << "only the soup, whose printer took it";
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), rcfPrintDevice);
    EXPECT_TRUE(Controller->ErrorMessage.contains(QStringLiteral("bar1")));

    Spooler.FailWith.clear();
    Spooler.Jobs.clear();
    EXPECT_TRUE(Close());
    EXPECT_EQ(Jobs(QStringLiteral("bar1")), 1) << "the kept line goes with the next order";
    EXPECT_EQ(Jobs(QStringLiteral("kitchen1")), 0);
    EXPECT_EQ(Printed(), 2);
}

TEST_F(KitchenOrder, PendingKitchenChangesMakeTheFolioModifiedAndDiscardDropsThem)
{
    Sell(kSoup);
    TKitchenMX& kitchen = Kitchen();
    kitchen.OnKitchenBegin = {};
    ASSERT_TRUE(Controller->SaveData(true));
    EXPECT_FALSE(Controller->GetModified());
    ASSERT_TRUE(kitchen.Initialize(Controller->FolioMX().Transaction(), 8, QDateTime(QDate(2026, 3, 1), QTime(12, 0))));
    EXPECT_TRUE(Controller->GetModified()) << "the new line waits for its statement";
    EXPECT_TRUE(Controller->ValidateData());
    Controller->DiscardData();
    EXPECT_FALSE(Controller->GetModified());
    EXPECT_EQ(Statements(), 0);
}

TEST_F(KitchenOrder, OrderPrintAnswersWithItsCodes)
{
    TKitchenMX& kitchen = Kitchen();
    db.Exec("INSERT INTO OnlineReservationOrder (ReservationOrderId, ReferenceNumber, GuestNumber, FolioNumber)"
            " VALUES (44, 5, 1, 6)");
    kitchen.OrderPrint(7, 0, 8, 44);
    EXPECT_EQ(kitchen.ResultCodeFolio, rcfKitchen) << "not the reservation's order";
    EXPECT_TRUE(kitchen.StatusMsg.startsWith(QStringLiteral("Order id 44 does not exist on Reservation ")))
        << kitchen.StatusMsg.toStdString();
    kitchen.OrderPrint(5, 1, 6, 44);
    EXPECT_EQ(kitchen.ResultCodeFolio, rcfKitchen) << "the order's items are not kept here";
    db.Exec("DELETE FROM PrinterSetupXTab");
    TPrinterFX::SharedKitchen().Close();
    TPrinterFX::SharedKitchen().Open();
    kitchen.OrderPrint(5, 1, 6, 44);
    EXPECT_EQ(kitchen.ResultCodeFolio, rcfKitchenPrinter);
    EXPECT_EQ(kitchen.StatusMsg.toStdString(), "Kitchen printer not setup / defined");
}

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
    rows.LoadRow({17, QStringLiteral("Birthday at the window\nServe together"), QStringLiteral("No salt"),
                  QStringLiteral("Tomato soup"), 2, QStringLiteral("ANNA"), 12, 2, 0});
    rows.LoadRow({17, QStringLiteral("Birthday at the window\nServe together"), QString(),
                  QStringLiteral("Grilled salmon with a long side of seasonal vegetables"), 1, QStringLiteral("ANNA"),
                  12, 2, 0});
    const QStringList lines = KitchenOrderLines(rows, 32, {QStringLiteral("Starter")},
                                                QDateTime(QDate(2026, 3, 1), QTime(19, 5)));
    const TGoldenCase golden(QStringLiteral("restaurant"), QString());
    EXPECT_TRUE(golden.Matches((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(),
                               QStringLiteral("kitchen-order.txt")));
    const QByteArray escPos = TBillReportItem::EscPos(lines, 1252, false);
    QByteArray hex;
    for (int i = 0; i < escPos.size(); i += 16)
        hex += escPos.mid(i, 16).toHex(' ') + '\n';
    EXPECT_TRUE(golden.Matches(hex, QStringLiteral("kitchen-order.escpos.hex")));
}

} // namespace vendrix
