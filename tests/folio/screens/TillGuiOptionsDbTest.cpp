// The screen settings page on both engines: a user without stored settings sees
// the defaults, the toggles go into the module, the column order follows its
// toggle, and only the payment-bar and calendar switches reach the terminal row.

#include "controls/ui/SlideToggle.h"
#include "data/PoolFixture.h"
#include "folio/screens/VendrixGuiModule.h"
#include "folio/screens/VendrixGuiOptionsForm.h"
#include "schema/DatabaseSchema.h"
#include "session/TerminalFX.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QSlider>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

using V = TVendrix;

// Brings the schema up to date and adds one terminal, TILL1, with the tablet switch off and the
// other two on. The module starts fresh for each test and is shared by the forms within it.
class TillGuiOptions : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        db.Exec("INSERT INTO Terminals (Name, IsTablet, PaymentBarVisible, CalendarVisible) VALUES ('TILL1', 0, 1, 1)");
        // The row was inserted by plain SQL, so the shared terminal list has to be read again to
        // know it.
        TTerminalFX::Shared().Refresh();
    }
    // The terminal's three switches as stored.
    QString Row()
    {
        // One digit for each switch, in the order tablet, payment bar, calendar: the new row reads
        // 011. A missing row gives an empty string, which matches none of the expected values.
        QSqlQuery q = db.Exec(
            "SELECT IsTablet, PaymentBarVisible, CalendarVisible FROM Terminals WHERE Name = 'TILL1'");
        return q.next()
                   ? QStringLiteral("%1%2%3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt())
                   : QString();
    }
    TVendrixGuiModule module;
};

} // namespace

TEST_F(TillGuiOptions, OnlyThePaymentBarAndCalendarSwitchesAreWrittenToTheTerminal)
{
    // The arguments follow the same order. Against the stored 011 only the tablet switch differs,
    // so nothing is written and the result is false. The next call turns the payment bar off,
    // which is a change that counts.
    EXPECT_FALSE(TFormGuiOptionsVendrix::SaveTerminalOptions(QStringLiteral("TILL1"), true, true, true));
    EXPECT_EQ(Row(), QStringLiteral("011")) << "a changed tablet switch alone is not written";
    EXPECT_TRUE(TFormGuiOptionsVendrix::SaveTerminalOptions(QStringLiteral("TILL1"), false, false, true));
    EXPECT_EQ(Row(), QStringLiteral("001"));
    EXPECT_FALSE(TTerminalFX::Shared().IsPaymentBarVisible(QStringLiteral("TILL1"))) << "the list is read again";
}

TEST_F(TillGuiOptions, ThePageShowsTheDefaultsAndPutsItsTogglesIntoTheModule)
{
    // A height other than the default, so that the 44 below can only come from the page loading
    // the defaults over it.
    module.SetWareBtnHeight(60);
    TFormGuiOptionsVendrix form(nullptr, &module);
    // Nobody is signed in: no stored settings, the defaults.
    EXPECT_EQ(form.tbWareHeight->value(), 44);
    EXPECT_EQ(form.tbWareWidth->value(), 100);
    EXPECT_EQ(form.tbFolioContentZoom->value(), 100);
    const QList<TSlideToggle*> top = TFormOrvanta_LW10::SlideToggles(form.lgTopBar);
    ASSERT_EQ(top.size(), V::TopBarCount);
    for (const TSlideToggle* toggle : top)
        EXPECT_TRUE(toggle->Checked()) << toggle->Caption().toStdString();

    for (TSlideToggle* toggle : TFormOrvanta_LW10::SlideToggles(form.lgRightOther))
        toggle->SetChecked(false);
    // The toggles stand in the order of the module's enum, so its values serve as indexes.
    top.at(V::btbBowling)->SetChecked(false);
    int fired = 0;
    // Set after the toggles were changed, so the count covers Save and what follows.
    module.OnGUIChange = [&fired](QObject*) { ++fired; };
    form.Save();
    EXPECT_TRUE(module.RightOtherBarSet().IsEmpty());
    EXPECT_FALSE(module.TopBarSet().Contains(V::btbBowling));
    EXPECT_TRUE(module.TopBarSet().Contains(V::btbSales));
    EXPECT_EQ(fired, 0) << "saving holds the change event";

    // A track bar changes the module at once.
    form.tbWareWidth->setValue(120);
    EXPECT_EQ(module.WareBtnWidth(), 120);
    EXPECT_EQ(fired, 1);
}

TEST_F(TillGuiOptions, TheColumnOrderToggleKeepsOrClearsTheFolioGridsLayout)
{
    QStandardItemModel model(1, 3);
    QTableView view;
    view.setModel(&model);
    // Moves the first column to the end, so that the grid has an order of its own to keep.
    view.horizontalHeader()->moveSection(0, 2);
    TFormGuiOptionsVendrix form(nullptr, &module);
    // The page reads the column layout from this view when it saves.
    form.FolioGtvTransaction = &view;
    TSlideToggle* order = TFormOrvanta_LW10::SlideToggles(form.lgOtherIn).value(0);
    ASSERT_TRUE(order);
    EXPECT_FALSE(order->Checked());
    order->SetChecked(true);
    form.Save();
    EXPECT_FALSE(module.FolioTransactionView().isEmpty());
    form.Load();
    EXPECT_TRUE(order->Checked());
    // With the toggle off, saving empties the stored layout and does not leave the old one behind.
    order->SetChecked(false);
    form.Save();
    EXPECT_TRUE(module.FolioTransactionView().isEmpty());
}

} // namespace vendrix
