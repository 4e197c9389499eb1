// The first step of a sale: the program starts on the sample hotel, its login
// dialog takes the bar and the cashier's PIN, by the mouse (the department list
// and the number pad) or by keys alone, and the till's main window opens for the
// cashier, active and without a word said.

#include "SaleRoadHarness.h"

#include "login/ui/FormLogin.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"

#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QTest>

namespace vendrix {

namespace {

class SaleRoadLogin : public TSaleRoad, public ::testing::WithParamInterface<TSaleRoad::TBy> {};
class SaleRoadKeys : public TSaleRoad {};

} // namespace

TEST_P(SaleRoadLogin, TheCashierLogsInAtTheBarByPinAndTheTillOpensForHim)
{
    ASSERT_TRUE(Start([this](TFormLogin* dialog) { LogIn(dialog, GetParam()); }));
    TLoginSMX* login = GetLoginSMX();
    EXPECT_TRUE(login->SignedIn());
    EXPECT_EQ(login->UserIDNumber(), sample.UserIDNumber);
    EXPECT_EQ(login->PK_Department(), sample.PK_Department);
    EXPECT_TRUE(login->LoginByPin());
    EXPECT_FALSE(GetFormLogin()->isVisible());
    EXPECT_EQ(Till()->FirstLoginCount(), 1) << "the first login's steps ran once, for the cashier";
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    // The cashier's keys go to the till from here on.
    EXPECT_TRUE(QTest::qWaitForWindowActive(Till())) << "the till's window is not the active one";
    EXPECT_TRUE(QFileInfo::exists(Picture(QStringLiteral("2-till"))));
}

// The keys of a sale follow the rights that show their buttons: a cashier
// without the Sales function has neither the button nor F8.
TEST_F(SaleRoadKeys, ACashierWithoutTheSalesFunctionOpensNoSaleByF8)
{
    db.Exec(QStringLiteral("DELETE FROM PersonelAccess WHERE UserIdNumber = %1 AND AreaNumber = %2 AND"
                           " AreaFunctionNumber = 0")
                .arg(sample.UserIDNumber)
                .arg(int(ppVendrix)));
    db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                           " VALUES (%1, %2, 0, %3)")
                .arg(sample.UserIDNumber)
                .arg(int(ppVendrix))
                .arg(int(alNoAccess)));
    TPersonelAccessFX::Shared().Invalidate();
    ASSERT_TRUE(Start([this](TFormLogin* dialog) { LogIn(dialog, byKeys); }));
    ASSERT_TRUE(QTest::qWaitForWindowActive(Till()));
    auto* sales = Till()->findChild<QWidget*>(QStringLiteral("ButtonSales"));
    ASSERT_TRUE(sales);
    EXPECT_FALSE(sales->isVisible());
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused);
    QTest::keySequence(focused, TMainForm::SaleKey(QStringLiteral("ActionSales")));
    QApplication::processEvents();
    EXPECT_TRUE(Till()->MdiArea()->subWindowList().isEmpty()) << "F8 opened a sale the rights forbid";
    Picture(QStringLiteral("2-till-without-sales"));
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, SaleRoadLogin, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
