// The debtor report on the sample hotel's till: the cashier sells two wares on a
// sales folio and leaves it open, presses "Debtor" on the report bar, and Preview
// lists the folio with what it owes, recounted here from its lines.

#include "SaleRoadPay.h"

#include "data/sets/DataSet.h"
#include "reports/engine/ui/PrintPreview.h"
#include "reports/ui/DebtorReportForm.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSqlQuery>

namespace vendrix {

namespace {

// The same debt is worked out twice and the two results are compared: Owed() adds up the folio's
// lines straight from the database, and the test then finds that folio among the rows behind the
// report. Folio number and amount are taken before Debtor is pressed, so the expected figure owes
// nothing to the report. Active() tells when a press has brought up the window it should, first
// the report's form and then its preview.
class DebtorReportRoad : public SaleRoadPay {
protected:
    void BeforeTheTillStarts() override
    {
        // The login asks whether the cashier registers the cash change: not now.
        prompter.Answers = {int(mrNo)};
    }

    // Null while there is no MDI area, no active child or a child of another type, so a wait can
    // poll it until the expected window comes to the front.
    template <typename TWindow>
    TWindow* Active() const
    {
        QMdiSubWindow* sub = Till()->MdiArea() ? Till()->MdiArea()->activeSubWindow() : nullptr;
        return sub ? qobject_cast<TWindow*>(sub->widget()) : nullptr;
    }

    // What the folio's shown lines add up to, signed by their side and account.
    TCurrency Owed(int AFolio)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT T.PriceOverwrite, T.Debit, A.AccountType FROM Transactions T"
                                             " INNER JOIN Accounts A ON A.AccountNumber = T.AccountNumber"
                                             " WHERE T.FolioNumber = %1 AND T.ShowOnBillFlag = 1"
                                             " AND COALESCE(T.MovedDeleted, 0) = 0")
                                  .arg(AFolio));
        TCurrency owed;
        while (q.next()) {
            TCurrency price = TCurrency::FromDouble(q.value(0).toDouble());
            // The two sign changes are independent and cancel each other: a price of 100 with
            // Debit 0 on an account of type 9 counts as +100, with Debit 1 on the same account as
            // -100.
            if (q.value(1).toInt() == 0)
                price = -price;
            if (q.value(2).toInt() == 4 || q.value(2).toInt() == 9)
                price = -price;
            owed += price;
        }
        return owed;
    }
};

} // namespace

TEST_P(DebtorReportRoad, AnOpenSaleIsListedWithWhatItOwes)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    SellTwoWares(folio);
    ASSERT_FALSE(HasFatalFailure());
    const int number = folio->FolioXX()->FolioMX().FolioId();
    const TCurrency owed = Owed(number);
    // A sale that owed nothing would prove little, as an empty Total also reads as zero.
    ASSERT_NE(owed, TCurrency());

    auto* debtor = Till()->findChild<QAbstractButton*>(QStringLiteral("tsDebtor"));
    ASSERT_TRUE(debtor && QTest::qWaitFor([debtor] { return debtor->isVisible() && debtor->isEnabled(); }, 5000))
        << "the report bar shows no Debtor button";
    Click(debtor);
    TDebtorReportForm* form = nullptr;
    // The pointer is kept from inside the wait, because once the preview is the active window
    // Active() no longer finds this form, and its rows are read further down.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (form = Active<TDebtorReportForm>()) != nullptr; }, 10000))
        << "Debtor opened no window " << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Debtor"));
    Picture(QStringLiteral("5-debtor"));

    auto* preview = Till()->findChild<QAbstractButton*>(QStringLiteral("bbPreview"));
    ASSERT_TRUE(preview && QTest::qWaitFor([preview] { return preview->isVisible() && preview->isEnabled(); }, 5000));
    Click(preview);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Active<TrbPrintPreview>() != nullptr; }, 20000))
        << "Preview showed no preview window " << prompter.Messages.join(u'|').toStdString();
    Picture(QStringLiteral("6-debtor-preview"));
    TDataSet* rows = form->XX().Rows();
    ASSERT_TRUE(rows);
    bool listed = false;
    // The loop does not stop at the first match: if the folio were listed twice, each row would
    // have to show the full amount.
    for (rows->First(); !rows->Eof(); rows->Next())
        if (rows->FieldByName(QStringLiteral("FolioNumber")).toInt() == number) {
            listed = true;
            EXPECT_EQ(TCurrency::FromDouble(rows->FieldByName(QStringLiteral("Total")).toDouble()).ToString(),
                      owed.ToString());
        }
    EXPECT_TRUE(listed) << "the open sale is not listed";
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, DebtorReportRoad, ::testing::Values(TSaleRoad::byMouse),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>&) { return "ByMouse"; });

} // namespace vendrix
