// The rule of a drawer opening without a sale, which the Open Tray action and the
// cash desk windows share.

#include "cashbox/drawer/DrawerOpening.h"

#include <gtest/gtest.h>

namespace vendrix {

TEST(CashDrawerOpening, TheDrawerOpensWithoutASaleOnlyForASignedInUserWithTheRightWhereTheRulesAllow)
{
    EXPECT_EQ(TillFunctionOpenTray, 25);
    for (int bits = 0; bits < 8; ++bits) {
        const bool signedIn = bits & 1, canNoSale = bits & 2, right = bits & 4;
        EXPECT_EQ(OpenTrayAllowed(signedIn, canNoSale, right), bits == 7) << bits;
    }
}

} // namespace vendrix
