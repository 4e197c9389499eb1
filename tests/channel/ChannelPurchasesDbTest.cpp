// The purchase message of a bill to the channel accounts that collect purchases,
// on both engines: one outbox posting per account, delivered by the outbox
// sender to vendrix-channelsim, whose OTA_PurchaseItemRQ of the bill passes the
// OpenTravel 2011B schema and holds the bill's lines; without such an account
// nothing is written.

#include "ChannelSimulator.h"
#include "OtaSchema.h"
#include "OutboxFixture.h"
#include "channel/link/OTAOrvantaDirectWS.h"
#include "channel/link/OTAPurchaseItemUpdate.h"

namespace vendrix {

namespace {

class ChannelPurchases : public TOutboxTest {
protected:
    void SetUp() override
    {
        TOutboxTest::SetUp();
        TXStateGuard work(QStringLiteral("ChannelPurchases.SetUp"));
        TDatabaseSchema::CreateTables(work.State(), {"Invoice", "InvoiceTransactionXTab", "Transactions"});
        work.Commit();
        // Bill 5001 of two lines.
        db.Exec("INSERT INTO Invoice (PkInvoice, BillNumber, ReceiptNumber, CreatedDate, FkCustomerHotel, FkDepartment,"
                " FkStaff, ReceiptType) VALUES (31, 5001, 5001, '2024-05-02 09:00:00', 10, 1, 1, 0)");
        for (const auto& [number, ware, pieces, price, day] :
             {std::tuple{1, 12, 2, "75.5", "2024-05-01 10:00:00"}, {2, 40, 1, "19.95", "2024-05-02 08:30:00"}})
            db.Exec(QStringLiteral("INSERT INTO Transactions (TransactionNumber, AccountNumber, CurrencyNumber,"
                                   " DateStamp, Debit, FK_DepartmentNumber, FolioNumber, GlobalTransactionNumber,"
                                   " MovedDeleted, OriginalGlobalTransactionNumber, Payment, Pieces, PriceOverwrite,"
                                   " RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber,"
                                   " WareNumber) VALUES (%1, 1, 208, '%5', 1, 1, 900, %1, 0, %1, 0, %3, %4, '%5', 1,"
                                   " '', 1, %2)")
                        .arg(number)
                        .arg(ware)
                        .arg(pieces)
                        .arg(QLatin1String(price), QLatin1String(day)));
        db.Exec("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) VALUES (31, 1), (31, 2)");
    }
};

} // namespace

TEST_F(ChannelPurchases, ABillGoesOnceToEachAccountThatCollectsPurchasesAndItsDocumentPassesTheSchema)
{
    TOTAPurchaseItemUpdate none;
    EXPECT_EQ(none.AccountCount(), 0);
    EXPECT_TRUE(none.PostOTASchema(ftSales, 900, 31, 0));
    EXPECT_EQ(Count(QStringLiteral("OTAPostMain")), 0);

    TChannelSimulator sim(QStringLiteral("http://vendrix-chain.net/channel"), db.ConnectionString());
    OdenseAt(sim);
    db.Exec("UPDATE CustomerOTA SET PurchaseItemSend = 1 WHERE HotelCode = 'DK-ODE'");
    TCustomerOTAFX::InvalidateSharedKeys();
    TOTAPurchaseItemUpdate update;
    ASSERT_EQ(update.AccountCount(), 1);
    EXPECT_TRUE(update.PostOTASchema(ftSales, 900, 31, 0));
    ASSERT_EQ(update.Postings().size(), 1);
    const QList<TChannelSimulator::TRequest> calls = sim.Journal();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].Operation, QStringLiteral("OTA_PurchaseItem"));
    const QString& xml = calls[0].Document;
    EXPECT_EQ(OtaMessageErrors(QStringLiteral("OTA_PurchaseItemRQ"), xml).toStdString(), "");
    EXPECT_TRUE(xml.contains(QLatin1String("TransactionIdentifier=\"5001\"")));
    // The lines as the test wrote them: pieces × price.
    EXPECT_TRUE(xml.contains(QLatin1String(
        "<Product ProductID=\"12\" ProductQuantity=\"2\" Amount=\"151.00\" ProductIssueDate=\"2024-05-01\"/>"
        "<Product ProductID=\"40\" ProductQuantity=\"1\" Amount=\"19.95\" ProductIssueDate=\"2024-05-02\"/>")))
        << xml.toStdString();
}

} // namespace vendrix
