// The turnover grids on the till: after a sale paid in cash the cashier, who has
// the turnover's right, opens Reports, Turnover per hour, and Preview shows the
// day's grid; Turnover per Time Interval is offered only when the hotel has time
// intervals, and Turnover per month opens the year's grid.

#include "SaleRoadPay.h"

#include "reports/engine/ui/PrintPreview.h"
#include "reports/ui/TSCommonChildForm.h"
#include "reports/ui/TurnoverGridForms.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace vendrix {

namespace {

// Drives the turnover reports from the till's menus, with the hotel prepared before the till
// starts. The base fixture's hook grants the cashier the report's right and, when the flag is set,
// stores two time intervals; the derived fixture differs only in that flag. Each test then finds a
// menu action by its object name, chooses it by the mouse or by keys as the parameter says, and
// waits for a document window of the expected class to become active. The checks read the report's
// own data object behind that window, for its dates, type and rows.
class TurnoverGridRoad : public SaleRoadPay {
protected:
    void BeforeTheTillStarts() override
    {
        GrantTheCashierReport(TTurnoverReportForm::kRight);
        // The two rows meet without a gap or an overlap at whole seconds: 11:59:59 ends the first
        // and 12:00:00 starts the second.
        if (WithIntervals)
            db.Exec("INSERT INTO TimeInterval (FromTime, ToTime, SortNumber) VALUES ('00:00:00', '11:59:59', 1),"
                    " ('12:00:00', '23:59:59', 2)");
        prompter.Answers = {int(mrNo)};
    }

    // Null when the till has no action of that name, so callers assert the result before they use
    // it.
    QAction* Entry(const char* AName) const { return Till()->findChild<QAction*>(QLatin1String(AName)); }

    bool WithIntervals = false;
};

class TurnoverIntervalRoad : public TurnoverGridRoad {
protected:
    // Set in the constructor because the hook reads the flag before the test body runs; setting it
    // in the body would be too late for the rows to be stored.
    TurnoverIntervalRoad() { WithIntervals = true; }
};

} // namespace

TEST_P(TurnoverGridRoad, TheReportsMenuOpensTheHourGridWhosePreviewIsTheDays)
{
    ASSERT_TRUE(SellPayExactlyAndBill());
    // Emptied after the sale, so that the messages printed by a later failure come from the report
    // steps alone.
    prompter.Messages.clear();
    QAction* intervals = Entry("aliTurnoverPerTimeInterval");
    ASSERT_TRUE(intervals);
    EXPECT_FALSE(intervals->isEnabled()) << "a hotel without time intervals has no grid of them";

    QAction* entry = Entry("aliTurnoverPerHour");
    ASSERT_TRUE(entry && entry->isEnabled()) << "the Reports menu offers no turnover per hour";
    ChooseMenuItem(entry, GetParam());
    ASSERT_FALSE(HasFatalFailure());
    TTurnoverPerHourFrm* form = nullptr;
    // The lambda assigns the window as it polls, so the pointer is already set when the wait
    // succeeds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (form = ActiveDocument<TTurnoverPerHourFrm>()) != nullptr; }, 10000))
        << "Turnover per hour opened no window " << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Turnover - Hour"));
    EXPECT_EQ(form->XX().GetFromDate(), THotelSetupTX::SystemDateGet());
    Picture(QStringLiteral("5-turnover-hour"));

    // Searched from the till, not from the report's window, and waited for until it is both
    // visible and enabled.
    auto* preview = Till()->findChild<QAbstractButton*>(QStringLiteral("bbPreview"));
    ASSERT_TRUE(preview && QTest::qWaitFor([preview] { return preview->isVisible() && preview->isEnabled(); }, 5000));
    Click(preview);
    TrbPrintPreview* shown = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (shown = ActiveDocument<TrbPrintPreview>()) != nullptr; }, 10000))
        << "Preview showed no preview window " << prompter.Messages.join(u'|').toStdString();
    // The row count comes from the report form's data, not from the preview window; the null check
    // must precede it.
    ASSERT_TRUE(form->XX().Turnover());
    EXPECT_GT(form->XX().Turnover()->RecordCount(), 0) << "the day's sale is on the grid";
    Picture(QStringLiteral("6-turnover-hour-preview"));
}

TEST_P(TurnoverIntervalRoad, TimeIntervalsOfferTheirGridAndTheMonthGridOpensTheYear)
{
    QAction* intervals = Entry("aliTurnoverPerTimeInterval");
    ASSERT_TRUE(intervals && QTest::qWaitFor([intervals] { return intervals->isEnabled(); }, 5000));
    ChooseMenuItem(intervals, GetParam());
    ASSERT_FALSE(HasFatalFailure());
    TTurnoverPerTimeIntervalFrm* form = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (form = ActiveDocument<TTurnoverPerTimeIntervalFrm>()) != nullptr; }, 10000));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Turnover - Time Interval"));
    EXPECT_EQ(form->XX().ReportType(), srtTurnoverPerTimeInterval);

    QAction* months = Entry("aliTurnoverPerMonth");
    ASSERT_TRUE(months && months->isEnabled());
    // The interval window has not been closed here; the wait below asks for the month window's
    // class, so the earlier one cannot satisfy it.
    ChooseMenuItem(months, GetParam());
    ASSERT_FALSE(HasFatalFailure());
    TTurnoverPerMonth* year = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (year = ActiveDocument<TTurnoverPerMonth>()) != nullptr; }, 10000));
    EXPECT_EQ(year->windowTitle(), QStringLiteral("Turnover - Month"));
    const QDate today = THotelSetupTX::SystemDateGet();
    // The range is the whole calendar year of the hotel's system date: a date of 15 March 2024
    // gives 1 January 2024 to 31 December 2024.
    EXPECT_EQ(year->XX().GetFromDate(), QDate(today.year(), 1, 1));
    EXPECT_EQ(year->XX().GetToDate(), QDate(today.year(), 12, 31));
    Picture(QStringLiteral("5-turnover-month"));
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, TurnoverGridRoad, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });
// With one parameter value a constant name is enough; a second value would need a name of its own,
// since names in a suite must differ.
INSTANTIATE_TEST_SUITE_P(SaleRoad, TurnoverIntervalRoad, ::testing::Values(TSaleRoad::byMouse),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>&) { return "ByMouse"; });

} // namespace vendrix
