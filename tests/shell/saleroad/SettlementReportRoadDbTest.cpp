// The settlement of the day on the till: after a sale paid in cash the cashier,
// who has the settlement's right, opens Reports, Settlement..., and Preview shows
// the day's settlement; the main window's Settlement action brings the same window
// back.

#include "SaleRoadPay.h"

#include "reports/engine/ui/PrintPreview.h"
#include "data/sets/DataSet.h"
#include "reports/ui/TSCommonChildForm.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace vendrix {

namespace {

class SettlementReportRoad : public SaleRoadPay {
protected:
    void BeforeTheTillStarts() override
    {
        GrantTheCashierReport(TSettlementReportForm::kRight);
        prompter.Answers = {int(mrNo)};
    }
};

} // namespace

TEST_P(SettlementReportRoad, TheReportsMenuOpensTheSettlementWhosePreviewIsTheDays)
{
    ASSERT_TRUE(SellPayExactlyAndBill());
    prompter.Messages.clear();

    QAction* entry = Till()->findChild<QAction*>(QStringLiteral("aliTSettlementReportForm"));
    ASSERT_TRUE(entry && entry->isEnabled()) << "the Reports menu offers no settlement";
    ChooseMenuItem(entry, GetParam());
    ASSERT_FALSE(HasFatalFailure());
    TSettlementReportForm* form = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (form = ActiveDocument<TSettlementReportForm>()) != nullptr; }, 10000))
        << "Settlement opened no window " << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Vendrix - Settlement"));
    EXPECT_EQ(form->XX().GetFromDate(), THotelSetupTX::SystemDateGet());
    Picture(QStringLiteral("5-settlement"));

    auto* preview = Till()->findChild<QAbstractButton*>(QStringLiteral("bbPreview"));
    ASSERT_TRUE(preview && QTest::qWaitFor([preview] { return preview->isVisible() && preview->isEnabled(); }, 5000));
    Click(preview);
    TrbPrintPreview* shown = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (shown = ActiveDocument<TrbPrintPreview>()) != nullptr; }, 10000))
        << "Preview showed no preview window " << prompter.Messages.join(u'|').toStdString();
    EXPECT_TRUE(shown->windowTitle().contains(QStringLiteral("Settlement on"))) << shown->windowTitle().toStdString();
    // The cashier's own department and the cashier are the settlement's: the cash payment is on it.
    ASSERT_TRUE(form->XX().Lines());
    EXPECT_EQ(form->XX().Lines()->RecordCount(), 1);
    Picture(QStringLiteral("6-settlement-preview"));

    // The main window's own action brings the open settlement back.
    QAction* action = Till()->findChild<QAction*>(QStringLiteral("aliSettlement"));
    ASSERT_TRUE(action);
    action->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ActiveDocument<TSettlementReportForm>() == form; }, 10000));
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, SettlementReportRoad, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
