// The AND/OR/NOT panel of the search forms: its reading, its errors and who sees it.

#include "core/OrvantaException.h"
#include "dialogs/BooleanPanel.h"

#include <QButtonGroup>
#include <QToolButton>
#include <gtest/gtest.h>

namespace vendrix {

// Exercises the panel without a database or a login. The first test sets and reads the function
// through the buttons, then forces the two states that raise an exception. The second checks the
// visibility rule as a plain function of group and hotel count, then counts the change callbacks.
TEST(BooleanPanel, ReadsTheButtonDownOrOrWhenHiddenAndRaisesWithNoneDown)
{
    QWidget form;
    TBooleanPanel panel(&form);
    form.show();
    EXPECT_EQ(panel.BooleanFunction(), bfOR);
    for (TBooleanFunction f : {bfAND, bfNOT, bfOR}) {
        panel.SetBooleanFunction(f);
        EXPECT_EQ(panel.BooleanFunction(), f);
    }
    panel.SetBooleanFunction(bfNOT);
    // NOT is still the button down here, so the answer OR comes from the panel being hidden and
    // not from the buttons.
    panel.hide();
    EXPECT_EQ(panel.BooleanFunction(), bfOR) << "a hidden panel answers OR";
    // Shown again because a hidden panel would answer OR and never reach the error below.
    panel.show();

    // An exclusive group does not let its checked button be unchecked, so exclusivity goes off
    // first.
    panel.sbNot->group()->setExclusive(false);
    panel.sbNot->setChecked(false);
    try {
        panel.BooleanFunction();
        FAIL() << "no button down must raise";
    } catch (const EOrvantaException& e) {
        EXPECT_STREQ(e.what(), "TBooleanPanel.GetBooleanFunction: No button down!?");
    }
    try {
        panel.SetBooleanFunction(TBooleanFunction(7));
        FAIL() << "an unknown value must raise";
    } catch (const EOrvantaException& e) {
        EXPECT_STREQ(e.what(), "TBooleanPanel.SetBooleanFunction: Specified boolean function value not supported!");
    }
}

TEST(BooleanPanel, OnlySupervisorsAndPowerUsersOfAChainSeeItAndEveryButtonRaisesTheChange)
{
    struct TCase {
        TUserGroup group;
        int hotels;
        bool shown;
    };
    // Two hotels are enough for a chain and one is not, even for a supervisor; an ordinary user is
    // refused even with 5.
    for (const TCase& c : {TCase{ugLumivert, 2, true}, TCase{ugSupervisor, 3, true}, TCase{ugPowerUser, 2, true},
                           TCase{ugUser, 5, false}, TCase{ugNone, 5, false}, TCase{ugSupervisor, 1, false}})
        EXPECT_EQ(TBooleanPanel::ShownFor(c.group, c.hotels), c.shown) << c.group << " " << c.hotels;

    QWidget form;
    TBooleanPanel panel(&form);
    form.show();
    int changes = 0;
    panel.SetOnChange([&](TBooleanPanel*) { ++changes; });
    EXPECT_TRUE(panel.isVisible()) << "nobody signed in: the panel stays as it is";
    panel.sbAnd->click();
    panel.sbNot->click();
    panel.sbOr->click();
    // Three clicks on three different buttons give one callback each.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(panel.BooleanFunction(), bfOR);
}

} // namespace vendrix
