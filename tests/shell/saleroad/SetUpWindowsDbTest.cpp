// The set-up windows of the till's Setup menu, as the hotel's staff use them on
// the sample hotel: opened from the main window's menu by the mouse or by keys,
// a new row typed in, and saved, so that the database holds what the window shows.

#include "SaleRoadSale.h"

#include "dialogs/cxGridDBTableViewCL.h"
#include "products/ui/ProductOnlinePriorityForm.h"
#include "session/output/ui/OutputRuleClientForm.h"
#include "wares/ui/DepartmentSetupForm.h"

#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

namespace vendrix {

namespace {

// A cashier whom the hotel's staff gave the hotel set-up right and the
// management's products, on the till whose menus offer the output rules, the
// departments and the products' online priority.
class SetUpWindows : public SaleRoadSale {
protected:
    void BeforeTheTillStarts() override
    {
        GrantTheCashierHotelSetUp();
        constexpr int kProducts = 4;
        db.Exec(QStringLiteral("DELETE FROM PersonelAccess WHERE UserIdNumber = %1 AND AreaNumber = %2"
                               " AND AreaFunctionNumber = %3")
                    .arg(sample.UserIDNumber)
                    .arg(int(ppManagement))
                    .arg(kProducts));
        db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                               " VALUES (%1, %2, %3, %4)")
                    .arg(sample.UserIDNumber)
                    .arg(int(ppManagement))
                    .arg(kProducts)
                    .arg(int(alReadWrite)));
    }

    // Opens the Setup menu's entry of AClassName: its title and entry clicked, or
    // Alt and the title's letter, then the arrows to the entry and Enter.
    void OpenFromSetupMenu(const QString& AClassName)
    {
        auto* bar = Till()->findChild<QMenuBar*>();
        ASSERT_TRUE(bar && bar->isVisible()) << "the till shows no menus";
        QAction* setup = nullptr;
        for (QAction* top : bar->actions())
            if (top->menu() && top->menu()->objectName() == QLatin1String("miSetup"))
                setup = top;
        ASSERT_TRUE(setup) << "the till has no Setup menu";
        QMenu* menu = setup->menu();
        QAction* entry = nullptr;
        for (QAction* action : menu->actions())
            if (action->data().toString() == AClassName)
                entry = action;
        ASSERT_TRUE(entry && entry->isEnabled()) << AClassName.toStdString() << " is not offered";
        if (GetParam() == byMouse) {
            PointAt(bar, bar->actionGeometry(setup).center());
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(setup).center());
            ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000)) << "the menu did not open";
            PointAt(menu, menu->actionGeometry(entry).center());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        } else {
            QWidget* focused = Focused();
            ASSERT_TRUE(focused);
            QTest::keyClick(focused, Qt::Key_S, Qt::AltModifier);
            ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000)) << "Alt+S opened no menu";
            for (int i = 0; i < menu->actions().size() + 1 && menu->activeAction() != entry; ++i)
                QTest::keyClick(menu, Qt::Key_Down);
            ASSERT_EQ(menu->activeAction(), entry) << "the arrows do not reach the entry";
            QTest::keyClick(menu, Qt::Key_Return);
        }
    }

    // New pressed in AGrid's window: a row more, whose name's editor is open and
    // has the keyboard, and ANAme typed into it.
    void NewRowNamed(QAbstractButton* ANew, QTableView* AGrid, const QString& AName)
    {
        const int shown = AGrid->model()->rowCount();
        PressButton(ANew);
        ASSERT_EQ(AGrid->model()->rowCount(), shown + 1) << "New shows no new row";
        QLineEdit* editor = nullptr;
        for (QLineEdit* open : AGrid->viewport()->findChildren<QLineEdit*>())
            if (open->isVisible())
                editor = open;
        ASSERT_TRUE(editor) << "the new row's name is not open for typing";
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            EXPECT_EQ(QApplication::focusWidget(), editor) << "the name's editor has not the keyboard";
        }
        QTest::keyClicks(editor, AName);
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::qWait(50);
    }

    // The names AGrid shows.
    static QStringList Names(QTableView* AGrid)
    {
        const int name = TcxGridDBTableViewCL::ColumnOfField(AGrid, QStringLiteral("Name"));
        QStringList names;
        for (int r = 0; r < AGrid->model()->rowCount(); ++r)
            names << AGrid->model()->index(r, name).data().toString();
        return names;
    }

    // A button of the window pressed: clicked, or given the keyboard and Space.
    void PressButton(QAbstractButton* AButton)
    {
        ASSERT_TRUE(AButton && AButton->isVisible() && AButton->isEnabled());
        if (GetParam() == byMouse) {
            Click(AButton);
        } else {
            AButton->setFocus();
            QTest::keyClick(AButton, Qt::Key_Space);
        }
        QApplication::processEvents();
    }
};

} // namespace

// New in the output rules: the rule is the till's, of a kind its rules have,
// named as typed, and once saved it is in the database and shown in the window.
TEST_P(SetUpWindows, ANewOutputRuleTypedInAndSavedIsStoredForTheTillAndShown)
{
    if (KeysNeedAnXServer())
        GTEST_SKIP() << "the keys' road of a menu needs a real X server (the saleroad run under Xvfb)";
    const int before = Scalar(QStringLiteral("SELECT COUNT(*) FROM PrinterSetupXTab"));
    OpenFromSetupMenu(QStringLiteral("TOutputRuleClientForm"));
    ASSERT_FALSE(HasFatalFailure());
    TOutputRuleClientForm* form = OpenedWindow<TOutputRuleClientForm>("the output rules");
    ASSERT_TRUE(form);
    ASSERT_FALSE(form->EditMode()) << "the rules open to be chosen";
    // The closed menu gives the till back the keyboard, as the desktop does.
    if (!QTest::qWaitForWindowActive(Till(), 1000)) {
        ASSERT_TRUE(Activate(Till()));
    }
    QTableView* grid = form->tvOutputRule;
    ASSERT_EQ(grid->model()->rowCount(), before) << "the sample's rules are the till's";
    EXPECT_FALSE(form->bbInsert->isVisible()) << "New shows only while the rules are edited";

    PressButton(form->sbEdit);
    ASSERT_TRUE(form->EditMode()) << "Edit did not open the rules for editing";

    NewRowNamed(form->bbInsert, grid, QStringLiteral("Kitchen slips"));
    ASSERT_FALSE(HasFatalFailure());
    Picture(QStringLiteral("3-output-rule-new"));

    PressButton(form->bbSave);
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM PrinterSetupXTab R JOIN PrinterTypes T ON"
                                    " T.PkPrinterType = R.PrinterTypeNumber WHERE R.Name = 'Kitchen slips'"
                                    " AND R.TerminalNumber = %1")
                         .arg(sample.TerminalNumber)),
              1)
        << "the saved rule is not the till's";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM PrinterSetupXTab")), before + 1);
    EXPECT_TRUE(Names(grid).contains(QStringLiteral("Kitchen slips"))) << Names(grid).join(u'|').toStdString();
    Picture(QStringLiteral("4-output-rule-saved"));
}

// New in the departments: the department gets the first free character, the
// sort number after the numbered departments and the till's hotel, named as
// typed; once saved it is in the database and shown in the window.
TEST_P(SetUpWindows, ANewDepartmentTypedInAndSavedIsStoredForTheHotelAndShown)
{
    if (KeysNeedAnXServer())
        GTEST_SKIP() << "the keys' road of a menu needs a real X server (the saleroad run under Xvfb)";
    const int before = Scalar(QStringLiteral("SELECT COUNT(*) FROM Departments"));
    // A new department is numbered after the departments that have a character.
    const int numbered = Scalar(QStringLiteral("SELECT COUNT(*) FROM Departments WHERE DepartmentNumber IS NOT NULL"));
    OpenFromSetupMenu(QStringLiteral("TDepartmentSetupForm"));
    ASSERT_FALSE(HasFatalFailure());
    TDepartmentSetupForm* form = OpenedWindow<TDepartmentSetupForm>("the departments");
    ASSERT_TRUE(form);
    QTableView* grid = form->Grid();
    ASSERT_EQ(grid->model()->rowCount(), before);

    NewRowNamed(form->bbInsert, grid, QStringLiteral("Terrace"));
    ASSERT_FALSE(HasFatalFailure());
    PressButton(form->bbSave);
    QApplication::processEvents();
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Departments WHERE Name = 'Terrace' AND HotelNumber = %1"
                                    " AND DepartmentNumber IS NOT NULL AND SortNumber = %2")
                         .arg(sample.HotelNumber)
                         .arg(numbered + 1)),
              1);
    EXPECT_TRUE(Names(grid).contains(QStringLiteral("Terrace"))) << Names(grid).join(u'|').toStdString();
    Picture(QStringLiteral("4-department-saved"));
}

// The products' online priority from the Setup menu: the lists shown, a product
// moved to the high priority and saved, and the window gone.
TEST_P(SetUpWindows, OnlinePriorityAProductMovedToTheHighPriorityIsSavedAtItsPosition)
{
    if (KeysNeedAnXServer())
        GTEST_SKIP() << "the keys' road of a menu needs a real X server (the saleroad run under Xvfb)";
    const int product = 9001;
    db.Exec(QStringLiteral("INSERT INTO Products (ProductNumber, ProductName, DayProduct, FixedPrice, MarkAsDeleted,"
                           " PriceOverWrite, ProductDate, ProductEndDate) VALUES (%1, 'Weekend', 0, 0, 0, 0,"
                           " '20240101', '20991231')")
                .arg(product));
    db.Exec(QStringLiteral("INSERT INTO ProductExtended (FK_ProductNumber, OnlineProductSortNumber) VALUES (%1, 0)")
                .arg(product));
    const int high = Scalar(QStringLiteral("SELECT COUNT(*) FROM ProductExtended E INNER JOIN Products P ON"
                                           " P.ProductNumber = E.FK_ProductNumber WHERE E.OnlineProductSortNumber > 0"
                                           " AND COALESCE(P.MarkAsDeleted, 0) = 0"));
    OpenFromSetupMenu(QStringLiteral("TformProductOnlinePriority"));
    ASSERT_FALSE(HasFatalFailure());
    TformProductOnlinePriority* form = OpenedWindow<TformProductOnlinePriority>("the online priority");
    ASSERT_TRUE(form);
    QTableWidget* standard = form->cxGrid1();
    int row = -1;
    for (int r = 0; r < standard->rowCount(); ++r)
        if (standard->item(r, 2)->text() == QString::number(product))
            row = r;
    ASSERT_GE(row, 0) << "the product is not in the default list";
    Picture(QStringLiteral("5-online-priority"));
    const QRect cell = standard->visualRect(standard->model()->index(row, 0));
    QTest::mouseClick(standard->viewport(), Qt::LeftButton, {}, cell.center());
    PressButton(form->cxButtonAdd());
    ASSERT_EQ(form->cxGrid2()->rowCount(), high + 1);
    PressButton(form->bbSaveClose());
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT OnlineProductSortNumber FROM ProductExtended WHERE FK_ProductNumber = %1")
                         .arg(product)),
              high + 1);
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, SetUpWindows, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
