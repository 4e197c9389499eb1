// The invoice search's folio work through the folio client: a chosen result opens
// its folio in a window of the main window's controller, a refused one opens
// nothing, a search from a folio gets its new invoice folio made, and the
// folio's lines move or its balance goes to the chosen invoice (nothing when the
// invoice could not be made or another till holds it).

#include "FakeFolioClientHost.h"
#include "FolioManagerFixture.h"
#include "MessageRecorder.h"
#include "core/platform/SessionFiles.h"
#include "folio/LeasePeer.h"
#include "folio/client/FolioCX.h"
#include "folio/controller/FolioXX.h"
#include "receipts/InvoiceSearchHooks.h"
#include "receipts/InvoiceViewXX.h"
#include "wares/PaymentData.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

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

constexpr int kInvoiceFolio = 4;
constexpr int kTransferWare = 7;

// The sales folio 1 the search was started from, with a beer of 40 and a bread
// of 15 on it; this till is a session of its own, as the till holding a folio is.
class InvoiceSearchTransferDb : public InvoiceSearchFolioDb {
protected:
    void SetUp() override
    {
        InvoiceSearchFolioDb::SetUp();
        TLeaseService::SetTimes({});
        TSessionInfo info;
        info.ApplicationName = QStringLiteral("folio_client_db_tests");
        info.UserID = QStringLiteral("U301");
        info.WindowsUser = QStringLiteral("u301");
        info.GUID = TSessionFiles::NewGuid();
        info.PID = QCoreApplication::applicationPid();
        info.Started = QDateTime::currentDateTime();
        ASSERT_TRUE(FSession.Create(info, true));
        Beer = Posting(1, 1, 40).Line;
        Posting(1, 1, 15);
        Source = TFolioXX::CreateNew(Item(ftSales, 0, -1, 1));
        ASSERT_TRUE(Source);
        Source->LoadData();
        QDeadlineTimer deadline(15000);
        while (Source->FolioMX().PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(Source->FolioMX().FolioId(), 1);
    }
    void TearDown() override
    {
        Source.reset();
        FSession.Remove();
        InvoiceSearchFolioDb::TearDown();
    }
    TCurrency Balance(int AFolio)
    {
        TCurrency balance;
        EXPECT_TRUE(TFolioFX::GetBalance(balance, AFolio));
        return balance;
    }
    // The beer chosen for a move, or the payment entry of 15 for a transfer.
    void Prepare(bool AMoveLines)
    {
        TSelectedProperties& selection = TFolioMX::Selection();
        selection = TSelectedProperties();
        if (AMoveLines) {
            selection.Items << QString::number(Beer);
            selection.TraverseMode = tmMove;
            selection.Result = true;
            return;
        }
        TPaymentData& entry = Source->FolioMX().PaymentDataFolio();
        entry.Clear();
        entry.Ware.WareNumber = kTransferWare;
        entry.Total = TCurrency::FromInt(15);
    }

    TSessionFile FSession;
    std::unique_ptr<TFolioXX> Source;
    int Beer = 0;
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

TEST_F(InvoiceSearchTransferDb, InvoiceSearchFromAFolioMovesTheChosenLinesOrTransfersTheBalance)
{
    struct Case {
        const char* Why;
        bool MoveLines;
        int SourceAfter;
        int InvoiceAfter;
    };
    const Case cases[] = {
        {"move: the beer goes to the invoice", true, 15, 40},
        {"transfer: a payment of 15 to the invoice, its charge there", false, 0, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        Prepare(c.MoveLines);
        TInvoiceFolioTransfer::Get()->MoveOrTransfer(&Source->FolioMX(), kInvoiceFolio, c.MoveLines);
        EXPECT_EQ(Balance(1), TCurrency::FromInt(c.SourceAfter));
        EXPECT_EQ(Balance(kInvoiceFolio), TCurrency::FromInt(c.InvoiceAfter));
        EXPECT_EQ(Host->Count(), 0) << "the invoice is not shown";
    }
}

TEST_F(InvoiceSearchTransferDb, InvoiceSearchARefusedTransferMovesNothing)
{
    // A new invoice folio that could not be made answers 0, -1 or -2: nothing goes.
    for (const int refused : {0, -1, -2})
        for (const bool move : {true, false}) {
            Prepare(move);
            TInvoiceFolioTransfer::Get()->MoveOrTransfer(&Source->FolioMX(), refused, move);
        }
    EXPECT_EQ(Balance(1), TCurrency::FromInt(55));
    EXPECT_EQ(Count("FolioNumber = 1 AND ShowOnBillFlag = 1 AND MovedDeleted = 0"), 2);

    // Another till holds the invoice: neither the lines nor the balance go.
    TPeer other(db.ConnectionString(), QStringLiteral("ANNA"), QStringLiteral("BAR1"));
    ASSERT_EQ(other.Ask(QStringLiteral("lock %1").arg(kInvoiceFolio)), QStringLiteral("locked"));
    Prepare(false);
    TInvoiceFolioTransfer::Get()->MoveOrTransfer(&Source->FolioMX(), kInvoiceFolio, false);
    EXPECT_EQ(Source->FolioMX().StatusCode(), rcfFolioLocked);
    Source->FolioMX().SetStatusCode(rcfNone);
    Prepare(true);
    TInvoiceFolioTransfer::Get()->MoveOrTransfer(&Source->FolioMX(), kInvoiceFolio, true);
    EXPECT_EQ(Source->FolioMX().StatusCode(), rcfFolioLocked) << "the move says why too";
    EXPECT_EQ(Balance(1), TCurrency::FromInt(55));
    EXPECT_EQ(Balance(kInvoiceFolio), TCurrency());
    EXPECT_EQ(Count(QStringLiteral("FolioNumber = %1").arg(kInvoiceFolio)), 0) << "no line reached the invoice";
}

// The open-invoices list over the same till: a folio window closing on folio 1
// has its row's balance read again, but only while the list shows balances.
TEST_F(InvoiceSearchTransferDb, InvoiceListAClosedFolioWindowRefreshesOnlyAShownBalance)
{
    TInvoiceViewXX view;
    view.StatusText = QStringLiteral("I");
    view.DateMode = TInvoiceViewXX::dmAll;
    view.ShowStartDate = view.ShowEndDate = QDate(2026, 5, 18).startOfDay();
    const auto shown = [&view] {
        TInvoiceViewRow row;
        for (int index = 1; view.Row(index, row); ++index)
            if (row.FolioNumber == 1)
                return view.Rows().FieldByName(QStringLiteral("Balance"));
        return QVariant(QStringLiteral("no row"));
    };
    view.BalanceUpdate = true;
    ASSERT_TRUE(view.LoadData());
    ASSERT_EQ(TCurrency::VarToCurrencyDef(shown(), {}), TCurrency::FromInt(55));
    Posting(1, 1, 10);
    view.UpdateSaldo(1);
    EXPECT_EQ(TCurrency::VarToCurrencyDef(shown(), {}), TCurrency::FromInt(65));

    view.BalanceUpdate = false;
    ASSERT_TRUE(view.LoadData());
    Posting(1, 1, 5);
    view.UpdateSaldo(1);
    EXPECT_TRUE(shown().isNull()) << "no balances shown: none read";
}

} // namespace vendrix
