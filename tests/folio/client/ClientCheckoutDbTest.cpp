// The folio client controller's batch check-out and bill cancel: a folio the user
// may not check out is refused before anything is read and the batch goes on; a
// bill that may not be cancelled changes nothing after the first question; the
// cancel counters only the payment means a credit note can carry.

#include "FakeFolioClientHost.h"
#include "FolioManagerFixture.h"
#include "MessageRecorder.h"
#include "folio/client/FolioCX.h"
#include "folio/store/TransactionFX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// The bill a test wants selected. It reports a selection only for an Invoice above 0, so a test
// that sets none runs with no bill chosen.
class TBillHost : public TFakeFolioClientHost {
public:
    bool SelectedBill(QObject*, int& APkInvoice, QDate& ABillDate) override
    {
        APkInvoice = Invoice;
        ABillDate = BillDate;
        return Invoice > 0;
    }
    int Invoice = 0;
    QDate BillDate;
};

class ClientCheckoutDb : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        Host = std::make_shared<TBillHost>();
        Client = std::make_unique<TFolioCX>(Host);
    }
    void TearDown() override
    {
        // The client goes before the host it shares, and both go before the base fixture's own
        // clean-up.
        Client.reset();
        Host.reset();
        TFolioManagerTest::TearDown();
    }
    // Returns -1 when the query gives no row, which keeps a missing row apart from a real count of
    // 0.
    int Count(const char* ASql)
    {
        QSqlQuery q = db.Exec(QString::fromLatin1(ASql));
        return q.next() ? q.value(0).toInt() : -1;
    }

    TMessageRecorder Prompter;
    std::shared_ptr<TBillHost> Host;
    std::unique_ptr<TFolioCX> Client;
};

} // namespace

TEST_F(ClientCheckoutDb, ClientCheckoutBatchRefusesAnOwnerHouseFolioWithoutItsRightAndGoesOn)
{
    Deny(32);
    TFolioItem owner = Item(ftSales, 0, -1, 12);
    // The house number is what makes this item an owner house folio; the second item differs in
    // having none, so the denied right must stop the first alone.
    owner.OwnerHouseNumber = 3;
    const TFolioItem sale = Item(ftSales, 0, -1, 1);
    const int before = Count("SELECT COUNT(*) FROM Transactions");
    // The report has one line per item in the order given, so lines[0] belongs to folio 12 and
    // lines[1] to folio 1. No payment entry is passed. For folio 1 the test asks only that it was
    // tried and not refused for the missing right, whatever its outcome.
    const QStringList lines = Client->CheckoutBatch({owner, sale}, nullptr).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Skipped (Folio: 12): Restricted access for checkout of owner house items."));
    EXPECT_FALSE(lines[1].contains(QStringLiteral("Restricted access"))) << lines[1].toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Folios WHERE FolioNumber = 12"), 0) << "the refused folio is not touched";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Transactions"), before);
}

TEST_F(ClientCheckoutDb, ClientCheckoutCancelOfABillPrintedYesterdayWithoutCreditNoteDoesNothing)
{
    // Two conditions together rule the cancel out: no credit note is made in this hotel, and the
    // bill set below is a day old. The confirmation still comes first, so exactly that message is
    // expected at the start.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsCancelBillByCreditNote, false, 0));
    QObject* form = Client->OpenFolioParam(QStringLiteral("test"), ftSales, 0, -1, 1, 0, -1, false, false);
    ASSERT_TRUE(form) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    Host->Invoice = 9;
    Host->BillDate = THotelSetupMX::SystemDate().addDays(-1);
    const int before = Count("SELECT COUNT(*) FROM Transactions");
    // Messages from opening the folio are dropped, so first() is the cancel's own first box.
    Prompter.Messages.clear();
    Client->CancelBill(form);
    ASSERT_FALSE(Prompter.Messages.isEmpty());
    EXPECT_EQ(Prompter.Messages.first(), QStringLiteral("Please confirm the cancellation."));
    for (const QString& message : Prompter.Messages)
        EXPECT_FALSE(message.startsWith(QStringLiteral("You are about to Cancel Bill"))) << "nothing is asked";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Transactions"), before) << "nothing is posted";
}

// Needs no store, as the set is worked out by a static method from its two flags and the fiscal
// types.
TEST(ClientCheckout, ClientCheckoutCancelCountersTheSameMeansLessFiscalOnesOrTheSalesOnly)
{
    // The fiscal types are one set shared by the whole program, so the old value is put back at
    // the end. The loop uses EXPECT and not ASSERT, so a failing case cannot leave the test before
    // that happens.
    const TSetOfPaymentTypes fiscalBefore = FiscalPaymentTypes();
    // Two types are made fiscal so the difference is visible: the credit note's ten types lose
    // ptCash and ptCreditCard and eight remain. Without a credit note the set is ptNotDefined
    // alone, even with the fiscal flag on.
    FiscalPaymentTypes() = {ptCash, ptCreditCard};
    const struct {
        const char* Why;
        bool CreditNote, Fiscal;
        TSetOfPaymentTypes Expected;
    } cases[] = {
        {"credit note",
         true,
         false,
         {ptNotDefined, ptLedger, ptVoucher, ptCash, ptCreditCard, ptCurrency, ptOther, ptTips, ptExpenses,
          ptCreditor}},
        {"credit note of a folio with fiscal payments",
         true,
         true,
         {ptNotDefined, ptLedger, ptVoucher, ptCurrency, ptOther, ptTips, ptExpenses, ptCreditor}},
        {"counter posts of the sales only", false, true, {ptNotDefined}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(TFolioCX::CancelBillPaymentTypes(c.CreditNote, c.Fiscal) == c.Expected) << c.Why;
    FiscalPaymentTypes() = fiscalBefore;
}

} // namespace vendrix
