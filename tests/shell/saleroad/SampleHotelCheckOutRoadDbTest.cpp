// A guest leaving today checked out from the till on the whole sample hotel:
// Emma Nilsen in 108 has two nights on her room folio. "Rooms" on the top bar
// lists her; her folio opened from her row, paid in cash, its bill approved (the
// hotel asks for the approval of room bills) and checked out, or her row
// selected and checked out with a payment from the list: either way she leaves
// the house with a valid bill of her nights.

#include "SaleRoadPay.h"

#include "core/Currency.h"
#include "data/XState.h"
#include "frontdesk/ui/MultiPurposeForm.h"
#include "settings/HotelSetupTX.h"

#include <QAbstractItemModel>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTreeView>

namespace vendrix {

namespace {

class SampleHotelCheckOutRoad : public SaleRoadPay {
protected:
    void BeforeTheTillStarts() override
    {
        ASSERT_TRUE(exports.isValid());
        hotel = TSampleHotel::WriteHotel(sample, exports.path());
        stays = TSampleHotel::WriteStays(sample, hotel);
        ASSERT_GT(stays.DepartingFolio, 0);
        // The login asks whether the cashier registers the cash change: not now.
        prompter.Answers = {int(mrNo)};
    }

    TformMultiPurposeVendrix* OpenRooms() { return OpenFromTopBar<TformMultiPurposeVendrix>("ButtonRooms", "Rooms"); }

    // Emma's row of the list: its index on her last name.
    static QModelIndex EmmasRow(TformMultiPurposeVendrix* AList)
    {
        QAbstractItemModel* model = AList->Grid()->model();
        const int column = AList->ColumnOf(QStringLiteral("LastName"));
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, column).data().toString() == QLatin1String("Nilsen"))
                return model->index(row, column);
        return {};
    }

    // A recount of her folio's lines on the debtor accounts, charges less
    // payments, in whole pieces.
    TCurrency DebtorLines(const char* AKind)
    {
        QSqlQuery lines = db.Exec(QStringLiteral("SELECT T.Pieces, T.PriceOverwrite, T.Debit FROM Transactions T"
                                                 " INNER JOIN Accounts A ON A.AccountNumber = T.AccountNumber"
                                                 " WHERE T.FolioNumber = %1 AND A.AccountType = 5 AND %2"
                                                 " AND T.MovedDeleted = 0")
                                      .arg(stays.DepartingFolio)
                                      .arg(QLatin1String(AKind)));
        TCurrency total;
        while (lines.next())
            total += TCurrency::VarToCurrencyDef(lines.value(1), {}) * lines.value(0).toInt();
        return total;
    }
    // The sum of the bill's charge lines, as the store links them to it.
    TCurrency BillCharges(int APkInvoice)
    {
        QSqlQuery lines = db.Exec(QStringLiteral("SELECT T.Pieces, T.PriceOverwrite FROM Transactions T"
                                                 " INNER JOIN InvoiceTransactionXTab X ON X.FkTransaction ="
                                                 " T.TransactionNumber WHERE X.FkInvoice = %1 AND T.Payment = 0"
                                                 " AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0")
                                      .arg(APkInvoice));
        TCurrency total;
        while (lines.next())
            total += TCurrency::VarToCurrencyDef(lines.value(1), {}) * lines.value(0).toInt();
        return total;
    }

    // She is out of house with a valid bill of her two nights.
    void ExpectEmmaCheckedOut()
    {
        const int bill = NewestBill(stays.DepartingFolio);
        EXPECT_TRUE(IsValidBill(bill)) << "no valid bill: " << prompter.Messages.join(u'|').toStdString();
        const TCurrency nights = DebtorLines("T.Payment = 0");
        EXPECT_EQ(nights, stays.NightPrice * 2);
        EXPECT_EQ(BillCharges(bill), nights);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Reservations WHERE ReferenceNumber = %1"
                                        " AND GuestNumber > 0 AND Status <> %2")
                             .arg(stays.Departing)
                             .arg(int(rsOutOfHouse))),
                  0)
            << "she is still in house";
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = %1 AND OpenFolio <> 0")
                             .arg(stays.DepartingFolio)),
                  0)
            << "her folio is still open";
    }

    QTemporaryDir exports;
    TSampleHotel::THotelWritten hotel;
    TSampleHotel::TStaysWritten stays;
};

} // namespace

// Her row opens her room folio with her two nights; cash of what is due writes
// her bill, Yes approves it, and Checkout checks her out.
TEST_P(SampleHotelCheckOutRoad, HerFolioPaidInCashIsCheckedOutWithABillOfHerNights)
{
    QPointer<TformMultiPurposeVendrix> list = OpenRooms();
    ASSERT_TRUE(list);
    const QModelIndex row = EmmasRow(list);
    ASSERT_TRUE(row.isValid()) << "Emma is not in the list of today's departures";
    TFolioCommonForm* folio = OpenRow(list->Grid(), row);
    ASSERT_TRUE(folio);
    ASSERT_EQ(folio->FolioXX()->FolioMX().FolioId(), stays.DepartingFolio);
    EXPECT_EQ(StoredBalance(folio), stays.NightPrice * 2);
    QPointer<QMdiSubWindow> sub = Till()->MdiArea()->activeSubWindow();

    PayExactlyInCash(folio);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(AnswerApproval(bacYes).startsWith(QStringLiteral("Presented Bill number is ")));
    ASSERT_FALSE(HasFatalFailure());

    Press("ButtonCheckOut", "ActionCheckout");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sub || !sub->isVisible(); }))
        << "the checked-out folio stayed open: " << prompter.Messages.join(u'|').toStdString();
    ExpectEmmaCheckedOut();
    EXPECT_EQ(DebtorLines("T.Payment <> 0"), stays.NightPrice * 2) << "the cash on her debtor account";
    EXPECT_EQ(Bills().size(), 1);
}

// Her row selected in the list, Checkout and Yes to "Balance with payment?":
// the cash button of the payment column pays her nights and checks her out.
TEST_P(SampleHotelCheckOutRoad, HerRowCheckedOutWithACashPaymentFromTheList)
{
    QPointer<TformMultiPurposeVendrix> list = OpenRooms();
    ASSERT_TRUE(list);
    const QModelIndex row = EmmasRow(list);
    ASSERT_TRUE(row.isValid()) << "Emma is not in the list of today's departures";
    QTreeView* grid = list->Grid();
    grid->scrollTo(row);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(row).center());
    ASSERT_EQ(list->GetSelectedFolioItemArray().size(), 1u);
    EXPECT_EQ(list->GetSelectedFolioItemArray().front().FolioNumber, stays.DepartingFolio);

    CheckOutWithAPayment();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return PaymentButton(sample.CashWareNumber)->isEnabled(); }, 5000))
        << "the cash button stays disabled";
    PressPayment(sample.CashWareNumber);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] { return IsValidBill(NewestBill(stays.DepartingFolio)); }, 10000))
        << "the batch wrote no bill: " << prompter.Messages.join(u'|').toStdString();
    ExpectEmmaCheckedOut();
    EXPECT_EQ(DebtorLines("T.Payment <> 0"), stays.NightPrice * 2) << "the cash on her debtor account";
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, SampleHotelCheckOutRoad, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
