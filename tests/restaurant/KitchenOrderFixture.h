/*
 * Builds a sellable, printable table folio and offers short calls to drive and inspect it. SetUp
 * writes the rows first, then opens the data sets that read them, and last creates the folio
 * controller, so data changed later by a test must be reopened to be seen. Sell and Close act
 * through Controller, whose kitchen manager passes the order to Receipt, and the jobs end up in
 * Spooler. Jobs, JobLines and HasLine read those recorded jobs, while Printed and Statements read
 * the database, so a test can compare what was sent with what was marked.
 */
#pragma once
// Table 12's folio 8 on the restaurant's fixture day, with soup (call note 3,
// kitchen printer 31 "kitchen1"), steak (call note 5, printer 32 "bar1") and cake
// (no kitchen printer) for sale, the kitchen notes Starter, Main and the line note
// "No salt", and the main window's receipt controller printing on the recording
// spooler. The order prints at once (hsKitchenShowDlg off) unless a test asks for
// the kitchen window.

#include "RestaurantFixture.h"
#include "data/DbState.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/VendrixDataModule.h"
#include "folio/store/TransactionFX.h"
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
#include "support/RecordingPrintSpooler.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>

namespace vendrix {

// These numbers are repeated as literals in the SQL below. Note that 21 is also the department's
// number there: in WareDepartmentsXtab it means the department, in WarePrinterXtab the soup.
constexpr int kSoup = 21;
constexpr int kSteak = 22;
constexpr int kCake = 23;
constexpr int kKitchen = 31;
constexpr int kBar = 32;

class TKitchenOrderTest : public TRestaurantTest {
protected:
    void SetUp() override
    {
        TRestaurantTest::SetUp();
        AddHall(12, 12, 3, 1, 0);
        db.Exec("UPDATE ReservationConferenceLine SET ConferenceRoomNumber = 12 WHERE ReservationConfLineNumber = 70");
        for (const auto& [ware, name, note] : std::initializer_list<std::tuple<int, const char*, int>>{
                 {kSoup, "Soup", 3}, {kSteak, "Steak", 5}, {kCake, "Cake", 0}}) {
            // arg() fills the lowest marker wherever it occurs, so %1 sets both the number and the
            // sort order. For the soup the values become (21, 1, 0, 2000, 'Soup', 21, 0, 10, 3).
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
            // An existing table is emptied and a missing one created, so the inserts below start
            // from no rows. Case is ignored because PostgreSQL reports unquoted names in lower
            // case.
            if (db.Db().tables().contains(def->TableName, Qt::CaseInsensitive))
                db.Exec(QStringLiteral("DELETE FROM ") + def->TableName);
            else
                db.CreateTable(*def);
        }
        // The setup rows below refer to this type by its key 7, not by its type number 4.
        db.Exec("INSERT INTO PrinterTypes (PkPrinterType, PrinterTypeNumber, Name) VALUES (7, 4, 'Kitchen')");
        db.Exec("INSERT INTO Printers (PrinterNumber, Name, FullPath) VALUES (31, 'Kitchen', 'kitchen1'),"
                " (32, 'Bar', 'bar1')");
        db.Exec("INSERT INTO PrinterSetupXTab (PrinterNumber, PrinterTypeNumber, TerminalNumber) VALUES"
                " (31, 7, 1), (32, 7, 1)");
        db.Exec("INSERT INTO WarePrinterXtab (PrinterNumber, WareNumber) VALUES (31, 21), (32, 22)");
        // The printer set is shared by the whole process and may hold rows read earlier, so it is
        // read again now that the new ones are in.
        TPrinterFX::SharedKitchen().Close();
        TPrinterFX::SharedKitchen().Open();
        TVendrixDataModule::Shared().WareCountGroupByKitchenNote().Client().Close();
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsKitchenShowDlg, false, 0));
        RegisterRestaurant();
        Wares = std::make_unique<TWareFX>();
        Wares->SelectByVendrixDepartment();
        // The department is a parameter of the query, so it has to be set before Open(); it
        // matches the department given to each ware above.
        Wares->SetAsInteger(QStringLiteral("FkDepartment"), 21);
        Wares->Client().Open();
        // Stands in for the lookup of an output device. The names must equal those given to
        // Spooler, and any other number gets no printer.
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
        // The lock probes finish through the event loop, so events are processed until none is
        // pending or 15 seconds are over. Running out of time is not reported here; Editable()
        // below has the last word.
        QDeadlineTimer deadline(15000);
        while (Controller->FolioMX().PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The window reloads once the folio's lock is settled.
        ASSERT_TRUE(Controller->RefreshData());
        ASSERT_TRUE(Controller->Editable());
        TFolioMX& manager = Controller->FolioMX();
        // A plain pointer to the object that Wares owns, so Wares has to outlive the controller.
        manager.DepartmentWareList = Wares.get();
        // Answers in place of the user: one piece at 10, with the name of the ware the data set
        // stands on. The tests look for that name in the printed lines.
        manager.OnNumberPad = [](TWareTransaction* ACharge) {
            ACharge->Pieces = 1;
            ACharge->Price = TCurrency::FromDouble(10);
            ACharge
                ->WareTextOverwrite = ACharge->Ware->ActiveDataset().FieldByName(QStringLiteral("WareName")).toString();
        };
    }

    void TearDown() override
    {
        // The controller goes first because its folio manager points into Wares.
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
        // Owner and handler are set anew on each call. A test that takes the handler off must do
        // so after Kitchen(), and Close() puts it back because it calls Kitchen() too.
        kitchen->Owner = Controller.get();
        kitchen->OnKitchenBegin = [this](TKitchenPrinting* ASender) { Receipt.DoKitchenBegin(ASender); };
        return *kitchen;
    }

    int Sell(int AWare)
    {
        TFolioMX& manager = Controller->FolioMX();
        manager.CreateWare(AWare, true);
        // The highest number is the line just sold, even when the folio already has the same ware:
        // two soups give two different results.
        return Scalar(QStringLiteral("SELECT MAX(TransactionNumber) FROM Transactions WHERE FolioNumber = 8"
                                     " AND ShowOnBillFlag = 1 AND WareNumber = %1")
                          .arg(AWare));
    }

    // Asks the close as the folio window does; true when the window may close.
    bool Close()
    {
        Kitchen();
        // The action has to be set before CloseXX, which is not told in any other way that a close
        // is meant.
        Controller->FolioMX().SetFolioAction(faClose);
        TResultCodeFolioSet codes;
        return Controller->CloseXX(nullptr, codes);
    }

    // The recorded jobs' printer and text lines.
    QStringList JobLines(const QString& APrinter) const
    {
        // Lines of several jobs for one printer are joined in the order they were recorded; a
        // printer without jobs gives an empty list.
        QStringList lines;
        for (const auto& job : Spooler.Jobs)
            if (job.Printer == APrinter)
                lines << job.Lines;
        return lines;
    }
    bool HasLine(const QString& APrinter, const QString& AText) const
    {
        const QStringList lines = JobLines(APrinter);
        return std::any_of(lines.begin(), lines.end(), [&](const QString& ALine) { return ALine.contains(AText); });
    }
    int Jobs(const QString& APrinter) const
    {
        return int(std::count_if(Spooler.Jobs.begin(), Spooler.Jobs.end(),
                                 [&](const auto& AJob) { return AJob.Printer == APrinter; }));
    }
    // The folio's lines whose link is printed.
    int Printed() { return Scalar("SELECT COUNT(*) FROM TransactionKitchenStatementXTab WHERE Changed = 0"); }
    int Statements() { return Scalar("SELECT COUNT(*) FROM KitchenStatement WHERE FolioNumber = 8"); }

    // Knows exactly the two printers that KitchenOutput hands out.
    TRecordingPrintSpooler Spooler{{QStringLiteral("kitchen1"), QStringLiteral("bar1")}};
    TReceiptWCX Receipt;
    std::unique_ptr<TWareFX> Wares;
    std::unique_ptr<TFolioXX> Controller;
};

} // namespace vendrix
