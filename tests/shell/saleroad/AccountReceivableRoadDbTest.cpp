// The follow-up of invoices sent on account on the sample hotel's till, where the
// hotel has the follow-up enabled: the cashier chooses Action, Accounts
// Receivable, and the window lists the hotel's invoices due today with an open
// balance (none on a new hotel); Close ends it. The accounts receivable report
// from the Reports menu refuses a customer number range typed backwards, naming
// the field, and tells that nothing is due once it is cleared.

#include "SaleRoadPay.h"

#include "reports/DebtorAccountingXX.h"
#include "reports/ui/AccountsReceivableReportForm.h"
#include "reports/ui/DebtorAccountingForm.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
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

    template <typename TWindow = TDebtorAccounting>
    TWindow* Active() const
    {
        QMdiSubWindow* sub = Till()->MdiArea() ? Till()->MdiArea()->activeSubWindow() : nullptr;
        return sub ? qobject_cast<TWindow*>(sub->widget()) : nullptr;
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

TEST_P(AccountReceivableRoad, TheReportRefusesARangeTypedBackwardsAndTellsThatNothingIsDue)
{
    auto* entry = Till()->findChild<QAction*>(QStringLiteral("aliTAcccountsReceivableReportForm"));
    ASSERT_TRUE(entry && QTest::qWaitFor([entry] { return entry->isEnabled(); }, 5000))
        << "the Reports menu offers no accounts receivable report";
    ChooseMenuItem(entry, GetParam());
    ASSERT_FALSE(HasFatalFailure());
    TAcccountsReceivableReportForm* form = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (form = Active<TAcccountsReceivableReportForm>()) != nullptr; }, 10000))
        << "Accounts Receivable... opened no window " << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Acccounts Receivable Report"));
    if (!form->eCustomerNumber->isVisible())
        Click(form->MenuButton_Filters);
    ASSERT_TRUE(QTest::qWaitFor([form] { return form->eCustomerNumber->isVisible(); }, 5000));
    Click(form->eCustomerNumber);
    QTest::keyClicks(form->eCustomerNumber, QStringLiteral("3-1"));
    EXPECT_EQ(form->eCustomerNumber->text(), QStringLiteral("3-1"));
    Picture(QStringLiteral("5-accounts-receivable-report"));

    auto* preview = Till()->findChild<QAbstractButton*>(QStringLiteral("bbPreview"));
    ASSERT_TRUE(preview && QTest::qWaitFor([preview] { return preview->isVisible() && preview->isEnabled(); }, 5000));
    struct Step {
        const char* Why;
        QString Told;
    };
    const Step steps[] = {
        {"a range typed backwards",
         QStringLiteral(
             "\"Customer number\" is not a valid list of numbers (n, n, n-m). Correct it or clear the field.")},
        {"cleared: no invoice on account yet", QStringLiteral("No items meet selected criteria")},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Why);
        prompter.Messages.clear();
        Click(preview);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !prompter.Messages.isEmpty(); }, 10000));
        EXPECT_EQ(prompter.Messages, QStringList{step.Told});
        EXPECT_EQ(Active<TAcccountsReceivableReportForm>(), form) << "a preview opened";
        // Cleared by keys: everything selected, then Delete.
        Click(form->eCustomerNumber);
        QTest::keyClick(form->eCustomerNumber, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form->eCustomerNumber, Qt::Key_Delete);
        EXPECT_TRUE(form->eCustomerNumber->text().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, AccountReceivableRoad, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
