// A reservation head's bill with the room name list switched on prints the
// list the program reads itself: the persons of the reservation, sorted by
// name, in the name-list layout of the bill's template
// (tests/golden/reports/lists/bill_namelist.pdf.txt).

#include "receipts/output/ReceiptOutputFixture.h"
#include "reports/engine/ReportEngineFixture.h"
#include "support/GoldenFile.h"

#include "data/XState.h"
#include "documents/TemplateTL.h"
#include "receipts/ReceiptFX.h"
#include "receipts/output/BillReportItem.h"
#include "schema/DatabaseSchema.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace vendrix {

namespace {

using test::Band;
using test::Data;
using test::Text;

// Wraps bands into a layout. The bill passes the pipeline its data comes from; the name list and
// its sub-report pass an empty name. The bands are taken by value and moved in.
TReportLayout Layout(const QString& AName, const QString& APipeline, std::vector<TReportBand> ABands)
{
    TReportLayout layout;
    layout.Name = AName;
    layout.MainPipeline = APipeline;
    layout.Bands = std::move(ABands);
    return layout;
}

// The name-list bill: a heading and the room list, a name and its room a line.
TReportLayout NamelistLayout()
{
    // The sub-report band has no height of its own; its nested layout has one detail band, which
    // prints NameToPrint and RoomNumber for a row of the list.
    TReportBand rooms;
    rooms.Kind = TBandKind::SubReport;
    rooms.Height = 0;
    rooms.SubReport = std::make_shared<TReportLayout>(
        Layout(QStringLiteral("SubReportRoomNameList"), QString(),
               {Band(TBandKind::Detail, 5,
                     {Data(QStringLiteral("txtName"), 5, 60, QStringLiteral("NameToPrint")),
                      Data(QStringLiteral("txtRoom"), 70, 20, QStringLiteral("RoomNumber"))})}));
    return Layout(
        QStringLiteral("Names"), QString(),
        {Band(TBandKind::Title, 6, {Text(QStringLiteral("lblNames"), 0, 60, QStringLiteral("Guests"))}), rooms});
}

// Adds to the receipt fixture what a head's bill needs for its name list: two stored templates and
// reservation 500 with rooms, persons and addresses.
class NameListBill : public TReceiptOutputTest {
protected:
    void SetUp() override
    {
        TReceiptOutputTest::SetUp();
        SignIn();
        // These tables are created here on the engine other than PostgreSQL, and the work is
        // committed before the first template is inserted below.
        if (!TTestDatabase::UsePostgres()) {
            TXStateGuard work(QStringLiteral("NameListBill.SetUp"));
            TDatabaseSchema::CreateTables(work.State(), {"Templates", "PrinterTypeTemplateXtab", "ReservationNotes",
                                                         "Allotments", "GuestTypes", "ProjectCodes", "MailAddresses"});
            work.Commit();
        }
        const TReportLayout bill = Layout(QStringLiteral("Bill"), QStringLiteral("ppdbplBill"),
                                          {Band(TBandKind::Title, 8,
                                                {Text(QStringLiteral("lblBill"), 0, 30, QStringLiteral("Bill no.")),
                                                 Data(QStringLiteral("txtBill"), 30, 30, QStringLiteral("Bill"))})});
        // The test selects the bill's own layout by this name through SetTemplateNameX, so the two
        // must stay equal. The name list's template is stored under tgReport and rrtNamelistBill
        // instead, and the test never names it.
        Insert(1, QStringLiteral("BillLayout"), 2, 0, bill.ToBlob());
        Insert(3, QStringLiteral("NameListBill"), int(tgReport), rrtNamelistBill, NamelistLayout().ToBlob());
        // Reservation 500 (its head's address is the fixture's "Guest"): the head
        // and Ada Lund in room 101, Bo Dahl in room 102, Cy Aas cancelled.
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER) VALUES (500, 1, 5)");
        db.Exec("INSERT INTO Rooms (RoomNumber, Number) VALUES (1, '101'), (2, '102')");
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, RoomNumber, NumberOfRooms)"
                " VALUES (1, '20260515', '20260517', 1, 1), (2, '20260515', '20260517', 2, 1)");
        // Ada is guest 1 and Bo guest 2, the reverse of their order by last name, so sorting by
        // guest number cannot pass for sorting by name. Status 7 marks the cancelled person, who
        // shares Bo's line.
        const struct {
            int Guest;
            int Line;
            int Status;
            const char* First;
            const char* Last;
        } rows[] = {{0, 1, 5, "", "Guest"}, {1, 1, 5, "Ada", "Lund"}, {2, 2, 5, "Bo", "Dahl"}, {3, 2, 7, "Cy", "Aas"}};
        for (const auto& row : rows) {
            db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, ArrivalDate, DepartureDate,"
                                   " Status, Adults) VALUES (500, %1, '20260515', '20260517', %2, 1)")
                        .arg(row.Guest)
                        .arg(row.Status));
            db.Exec(QStringLiteral("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER)"
                                   " VALUES (500, %1, %2)")
                        .arg(row.Guest)
                        .arg(row.Line));
            // The head gets no address row here because the fixture has already written it as
            // address 1; persons get 500 + guest, so Ada's is 501. The link row below makes the
            // same choice of number.
            if (row.Guest > 0)
                db.Exec(
                    QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME)"
                                   " VALUES (%1, 1, '%2', '%3')")
                        .arg(500 + row.Guest)
                        .arg(QLatin1String(row.First), QLatin1String(row.Last)));
            db.Exec(QStringLiteral("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER,"
                                   " REFERENCENUMBER) VALUES (%1, 1, %2, 500)")
                        .arg(row.Guest > 0 ? 500 + row.Guest : 1)
                        .arg(row.Guest));
        }
    }

    // Binds the values instead of building the text, as the layout is binary. A failing ASSERT
    // leaves this helper but not its caller, so SetUp would go on with the failure recorded.
    void Insert(int ANumber, const QString& AName, int AGroup, int AType, const QByteArray& ABlob)
    {
        QSqlQuery q(db.Db());
        q.prepare(QStringLiteral("INSERT INTO Templates (TemplateNumber, Name, TemplateGroup, TemplateType, Blob)"
                                 " VALUES (?, ?, ?, ?, ?)"));
        q.addBindValue(ANumber);
        q.addBindValue(AName);
        q.addBindValue(AGroup);
        q.addBindValue(AType);
        q.addBindValue(ABlob);
        ASSERT_TRUE(q.exec());
    }
};

} // namespace

TEST_F(NameListBill, AReservationHeadsBillPrintsItsPersonsByName)
{
    // Switched on before InitReceipt, which is where the manager is expected to build the name
    // list checked below.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsNamelistBillRoomEnabled, true, 0));
    // Folio 2 is reservation 500's head's folio: a beer and its cash payment.
    Post({"FolioNumber=2", "WareNumber=1", "Pieces=1", "Price=125", "GlobalTransactionNumber=900"});
    Post({"FolioNumber=2", "WareNumber=2", "Pieces=1", "Price=125", "GlobalTransactionNumber=901", "Payment=3"});
    // The two postings balance, 125 sold and 125 paid, and the receipt is then looked up by folio;
    // 0 would mean that none was stored.
    const int key = StoredReceipt(2);
    ASSERT_NE(key, 0);
    TFolioFX folio;
    // The number is set before Open, as the receipt's key is below, so that each object opens on
    // the row meant.
    folio.Properties().SetFolioNumber(2);
    folio.Open();
    TReceiptFX receipt;
    receipt.Select4Receipt(false);
    receipt.Properties().SetPkInvoice(key);
    receipt.Open();
    TReceiptMX manager;
    manager.Folio = &folio;
    ASSERT_TRUE(manager.InitReceipt(&receipt));
    ASSERT_NE(manager.RoomNamelistCD(), nullptr) << "the head's bill has its name list";
    TBasicClient& bill = manager.BillCD();
    bill.Edit();
    // A fixed time instead of the clock's keeps whatever is derived from Now the same from run to
    // run.
    bill.SetFieldByName(QStringLiteral("Now"), QDateTime(QDate(2026, 5, 17), QTime(12, 30)));
    bill.Post();
    manager.SetTemplateNameX(QStringLiteral("BillLayout"));
    TBillReportItem item(manager);
    QString error;
    const QByteArray pdf = item.Pdf(&error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    // The text is extracted from a file, so the bytes go to a temporary folder that is removed
    // with this object at the end of the test.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("bill.pdf"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(pdf);
    // Closed before the text is read, so that buffered bytes have reached the file.
    out.close();
    const QByteArray text = test::PdfText(file);
    // Bo comes before Ada although his guest number is higher, which shows the order is by the
    // printed name.
    EXPECT_LT(text.indexOf("Dahl, Bo"), text.indexOf("Lund, Ada")) << text.toStdString();
    EXPECT_FALSE(text.contains("Aas")) << "a cancelled person is not on the bill";
    EXPECT_TRUE(TGoldenCase(QStringLiteral("reports"), QStringLiteral("lists"))
                    .Matches(text, QStringLiteral("bill_namelist.pdf.txt")));
}

} // namespace vendrix
