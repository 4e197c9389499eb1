// The invoice search's folio work through the folio client: a chosen result opens
// its folio in a window of the main window's controller, a refused one opens
// nothing, and a search from a folio gets its new invoice folio made.

#include "FakeFolioClientHost.h"
#include "FolioManagerFixture.h"
#include "MessageRecorder.h"
#include "folio/client/FolioCX.h"
#include "receipts/InvoiceSearchHooks.h"

namespace vendrix {

namespace {

class InvoiceSearchFolioDb : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        Host = std::make_shared<TFakeFolioClientHost>();
        Client = std::make_unique<TFolioCX>(Host);
        Client->ServeInvoiceSearch();
    }
    void TearDown() override
    {
        Client.reset();
        Host.reset();
        TFolioManagerTest::TearDown();
    }
    static TFolioItem Chosen(TFolioType AType, int AReference, int AFolio)
    {
        TFolioItem item;
        item.Clear();
        item.CallFunction = QStringLiteral("TInvoiceCX.Open_");
        item.FolioType = AType;
        item.ReferenceNumber = AReference;
        item.FolioNumber = AFolio;
        return item;
    }

    TMessageRecorder Prompter;
    std::shared_ptr<TFakeFolioClientHost> Host;
    std::unique_ptr<TFolioCX> Client;
};

} // namespace

TEST_F(InvoiceSearchFolioDb, InvoiceSearchAChosenResultOpensItsFolioAndARefusedOneNothing)
{
    TInvoiceFolioOpen::Get()->Open(Chosen(ftInvoice, 0, 4));
    ASSERT_EQ(Host->Count(), 1) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Host->FolioXXOf(Host->MdiChildren().first())->FolioMX().FolioItem().FolioNumber, 4);

    // A reservation the user may not open says why and opens no window.
    Prompter.Messages.clear();
    TInvoiceFolioOpen::Get()->Open(Chosen(ftRoom, 999, 0));
    EXPECT_EQ(Host->Count(), 1);
    EXPECT_FALSE(Prompter.Messages.isEmpty());

    // Once the main window's controller is gone the search opens nothing.
    Client.reset();
    TInvoiceFolioOpen::Get()->Open(Chosen(ftInvoice, 0, 1));
    EXPECT_EQ(Host->Count(), 1);
}

TEST_F(InvoiceSearchFolioDb, InvoiceSearchFromAFolioGetsANewInvoiceFolioMade)
{
    const auto folios = [this] {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT COUNT(*) FROM Folios"));
        return q.next() ? q.value(0).toInt() : -1;
    };
    // The fixture numbered its folios itself; the server's numbering starts after them.
    if (TTestDatabase::UsePostgres())
        db.Exec("SELECT setval(pg_get_serial_sequence('folios', 'folionumber'), (SELECT MAX(FolioNumber) FROM "
                "Folios))");
    const int before = folios();
    const int made = TInvoiceFolioTransfer::Get()->NewInvoiceFolio(0);
    EXPECT_GT(made, 0);
    EXPECT_EQ(folios(), before + 1);
    QSqlQuery row = db.Exec(QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = %1").arg(made));
    EXPECT_TRUE(row.next() && row.value(0).toInt() == 1) << "the number is the new folio's";
    EXPECT_EQ(Host->Count(), 0) << "the new folio is not shown";
}

} // namespace vendrix
