// The follow-up of invoices sent on account on the sample hotel's till, where the
// hotel has the follow-up enabled: the cashier chooses Action, Accounts
// Receivable, and the window lists the hotel's invoices due today with an open
// balance (none on a new hotel); Close ends it.

#include "SaleRoadPay.h"

#include "reports/DebtorAccountingXX.h"
#include "reports/ui/DebtorAccountingForm.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>

namespace vendrix {

namespace {

class AccountReceivableRoad : public SaleRoadPay {
protected:
    void BeforeTheTillStarts() override
    {
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsEnableAccountsReceivable, QStringLiteral("1"), 0));
        // The login asks whether the cashier registers the cash change: not now.
        prompter.Answers = {int(mrNo)};
    }

    TDebtorAccounting* Active() const
    {
        QMdiSubWindow* sub = Till()->MdiArea() ? Till()->MdiArea()->activeSubWindow() : nullptr;
        return sub ? qobject_cast<TDebtorAccounting*>(sub->widget()) : nullptr;
    }
};

} // namespace

TEST_P(AccountReceivableRoad, TheActionMenuOpensTheFollowUpOfTheDayAndCloseEndsIt)
{
    auto* entry = Till()->findChild<QAction*>(QStringLiteral("aliAccountsReceivable"));
    ASSERT_TRUE(entry && QTest::qWaitFor([entry] { return entry->isVisible() && entry->isEnabled(); }, 5000))
        << "the Action menu offers no Accounts Receivable";
    ChooseMenuItem(entry, GetParam());
    ASSERT_FALSE(HasFatalFailure());
    TDebtorAccounting* form = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (form = Active()) != nullptr; }, 10000))
        << "Accounts Receivable opened no window " << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Account Receivable"));
    TDebtorAccountingXX* xx = form->DebtorAccountingXX();
    ASSERT_TRUE(xx);
    EXPECT_EQ(xx->FromDate.date(), THotelSetupTX::SystemDateGet());
    EXPECT_EQ(xx->HotelCustomerNumber, QString::number(GetLoginSMX()->HotelCustomerNumber()));
    EXPECT_TRUE(xx->Due);
    EXPECT_EQ(xx->ShowDateType, dsmDate);
    EXPECT_EQ(form->Invoices()->model()->rowCount(), 0);
    Picture(QStringLiteral("5-account-receivable"));
    // Again: the open window comes to the front, no second one.
    ChooseMenuItem(entry, GetParam());
    EXPECT_EQ(Active(), form);
    int shown = 0;
    for (QMdiSubWindow* sub : Till()->MdiArea()->subWindowList())
        shown += qobject_cast<TDebtorAccounting*>(sub->widget()) != nullptr;
    EXPECT_EQ(shown, 1);

    QPointer<TDebtorAccounting> alive(form);
    Click(form->bbClose);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 5000)) << "Close left the window open";
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, AccountReceivableRoad, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
