// The card's "Courses" page as a person meets it: the registered course form placed
// in the page on its first showing, over the customer's courses, and a price typed
// there written by the card's own save.

#include "conference/halls/CardInstructorHallsService.h"
#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/CardInstructorHalls.h"
#include "customers/card/ui/CardCoursesPage.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/card/ui/RegisterCardForms.h"
#include "customers/ui/CustomerEventsForms.h"
#include "customers/ui/RegisterCustomersForms.h"
#include "data/sets/RowSetModel.h"
#include "dialogs/cxGridDBTableViewCL.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"
#include "support/CustomerCardSignIn.h"
#include "support/RecordingPrompter.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace vendrix {

namespace {

// Drives the real customer card through its "Courses" page against a database: rows are put in
// with SQL, a card is created from the form registry, the page is shown, something is edited and
// the card's update button is clicked. Results are then read back with SQL rather than from the
// form, so the whole path from cell to table is covered. The prompter, the login, the installed
// halls and the lock on a customer outlive a single card, so whatever sets them has to put them
// back. The suites below share this fixture through aliases and thus start from the same customer
// 500 and course 7.
class CoursesScreenOnTheCard : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        TDialog::SetPrompter(&Prompter);
        RegisterCardForms();
        RegisterCustomersForms();
        SignInWithGuestCardAccess(db, alReadWrite);
        THotelSetupTX::SetSettingBool(hsEventsShowProductsCategoriesOnCustomer, true, 0);
        // The fixture's single course, and no price row goes with it. That is why the first test
        // can expect exactly one grid row with an empty price.
        db.Exec("INSERT INTO Products (ProductNumber, ProductName, Description, MarkAsDeleted, DayProduct, FixedPrice,"
                " PriceOverWrite, UseMaxPax) VALUES (7, 'First aid', 'Two days', 0, 0, 0, 0, 1)");
        WithDenmark(db);
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, CountryNumber,"
                " SalesmanNumber, MarkAsDeleted) VALUES (500, 1, 'Berg', 'Eva', 45, 310, 0)");
    }
    void TearDown() override
    {
        // The customer number is the one the tests open, so the lock is released here whichever
        // way the test ended.
        TLockedCustomersFX::Unlock(500);
        GetLoginSMX()->Logout();
        TPersonelAccessFX::Shared().Invalidate();
        // TDialog holds a bare pointer to a member of this fixture, so it is cleared before the
        // fixture is destroyed and the pointer would dangle.
        TDialog::SetPrompter(nullptr);
        TChainDatabaseTest::TearDown();
    }
    TRecordingPrompter Prompter;
};

} // namespace

TEST_F(CoursesScreenOnTheCard, APriceTypedOnTheCoursesPageIsWrittenByTheCardsSave)
{
    // qobject_cast gives null when the registry returns nothing or a form of another class, and
    // the assertion then ends the test before the first dereference.
    std::unique_ptr<TKunde> card(qobject_cast<TKunde*>(TFormRegistry::Create(QStringLiteral("TKunde"))));
    ASSERT_NE(card, nullptr);
    card->SetNewCustomer(false);
    card->SetCustomerNumber(500);
    card->SetAccessLevel(alReadWrite);
    card->show();
    // Runs the events queued by show(), so that the check below sees a card that has finished
    // opening and not one that is still about to read.
    QApplication::processEvents();
    EXPECT_EQ(card->CoursesPage().XX(), nullptr) << "nothing is read before the page is shown";
    card->ShowPage(ctbEvents);
    QApplication::processEvents();

    // findChild searches all descendants of the tab page, so the test does not depend on how deep
    // the form is nested. It gives null if showing the page placed no form there.
    auto* form = card->pcCustomer->widget(ctbEvents)->findChild<TCustomerEventsForm*>();
    ASSERT_NE(form, nullptr);
    // Both must hold the same object, not equal copies: a price typed in the form's grid is then
    // in the controller that the card's page owns.
    EXPECT_EQ(form->XX(), card->CoursesPage().XX()) << "the page's controller";
    EXPECT_TRUE(form->isVisible());
    TRowSetModel* rows = form->dsCustomerEvents();
    ASSERT_EQ(rows->rowCount(), 1);
    // The column is looked up by field name, so reordering the grid's columns does not break the
    // test.
    const int price = TcxGridDBTableViewCL::ColumnOfField(form->grdCustomerEvents, QStringLiteral("ProductPrice"));
    EXPECT_TRUE(rows->index(0, price).data().toString().isEmpty()) << "no own price yet";
    ASSERT_TRUE(rows->setData(rows->index(0, price), QStringLiteral("120"), Qt::EditRole));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CustomerProductPrice")), 0) << "nothing before the save";

    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    EXPECT_TRUE(Prompter.Messages.isEmpty()) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    QSqlQuery q = db.Exec(
        "SELECT FK_ProductNumber, ProductPrice FROM CustomerProductPrice WHERE FK_CustomerNumber = 500");
    // One row with 7 and 120, then no further row: the save wrote the typed price once and nothing
    // else for this customer.
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 7);
    EXPECT_EQ(q.value(1).toDouble(), 120.0);
    EXPECT_FALSE(q.next());
    card->close();
}

using CardHostedTabs = CoursesScreenOnTheCard;

TEST_F(CardHostedTabs, AnEmptiedHallFieldUnbindsTheInstructorsHallAtTheSave)
{
    db.Exec("INSERT INTO ConferenceRooms (ConferenceRoomNumber, Number, Name, HotelNumber, MarkAsDeleted)"
            " VALUES (40, 40, 'Dojo', 0, 0)");
    // Runs the query anew at each call, so the same lambda serves before and after the save.
    const auto bound = [this] {
        return Scalar("SELECT COUNT(*) FROM CustomerConferenceRoomXtab WHERE FK_CustomerNumber = 500");
    };
    // In the last case the field first shows "Dojo" and is then cleared; the count is still 1
    // before the click and 0 after it. The first case guards the opposite: a hidden panel has no
    // text to offer, and that must not be taken for an emptied field.
    const struct {
        const char* Case;
        bool HallsArea;
        bool Empty;
        bool Shown;
        int Bound; // after the save
    } cases[] = {
        {"no halls area: the panel is hidden, the binding stays", false, false, false, 1},
        {"the field left as it is", true, false, true, 1},
        {"the field emptied", true, true, true, 0},
    };
    for (const auto& c : cases) {
        // A round may end with the binding kept or removed, so each one starts by restoring
        // exactly one row.
        db.Exec("DELETE FROM CustomerConferenceRoomXtab");
        db.Exec("INSERT INTO CustomerConferenceRoomXtab (FK_ConferenceRoomNumber, FK_CustomerNumber) VALUES (40, 500)");
        // The installed halls are shared by all cards, so each round sets or clears them
        // explicitly before its card is created.
        if (c.HallsArea)
            InstallCardInstructorHalls();
        else
            TCardInstructorHalls::Install(nullptr);
        std::unique_ptr<TKunde> card(qobject_cast<TKunde*>(TFormRegistry::Create(QStringLiteral("TKunde"))));
        ASSERT_NE(card, nullptr);
        card->SetNewCustomer(false);
        card->SetCustomerNumber(500);
        card->SetAccessLevel(alReadWrite);
        card->show();
        QApplication::processEvents();
        card->ShowPage(ctbEvents);
        QApplication::processEvents();
        TCardCoursesPage& page = card->CoursesPage();
        EXPECT_EQ(page.pnlEventsInstructorHall->isVisible(), c.Shown) << c.Case;
        if (c.Shown) {
            EXPECT_EQ(page.cbeEventsInstructorHall->text(), "Dojo") << c.Case;
        }
        if (c.Empty)
            page.cbeEventsInstructorHall->clear();
        EXPECT_EQ(bound(), 1) << c.Case << ": nothing before the save";
        QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
        EXPECT_EQ(bound(), c.Bound) << c.Case;
        card->close();
    }
    // The last case leaves the halls installed; they are removed so that later tests do not
    // inherit them.
    TCardInstructorHalls::Install(nullptr);
}

using CardMultiEditCourses = CoursesScreenOnTheCard;

TEST_F(CardMultiEditCourses, APriceChangedOnTheBaseCustomerReachesEverySelectedCustomerButNotItsPasses)
{
    db.Exec("INSERT INTO Products (ProductNumber, ProductName, Description, MarkAsDeleted, DayProduct, FixedPrice,"
            " PriceOverWrite, UseMaxPax) VALUES (8, 'Climbing', 'One day', 0, 0, 0, 0, 1)");
    for (int number : {501, 502})
        db.Exec(
            QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName,"
                           " CountryNumber, SalesmanNumber, MarkAsDeleted) VALUES (%1, 1, 'Dahl', 'Ole', 45, 310, 0)")
                .arg(number));
    // 501 holds its own prices of both courses; the base customer has passed course 7.
    db.Exec("INSERT INTO CustomerProductPrice (FK_CustomerNumber, FK_ProductNumber, ProductPrice)"
            " VALUES (501, 7, 80), (501, 8, 60), (500, 8, 50)");
    // Only the base customer has a passed row, so any such row found for another customer after
    // the save must have been copied.
    db.Exec("INSERT INTO CustomerProductPassed (FK_CustomerNumber, FK_ProductNumber, IsProductPassed)"
            " VALUES (500, 7, 1)");
    std::unique_ptr<TKunde> card(qobject_cast<TKunde*>(TFormRegistry::Create(QStringLiteral("TKunde"))));
    ASSERT_NE(card, nullptr);
    card->SetNewCustomer(false);
    card->SetCustomerNumber(500);
    card->SetAccessLevel(alReadWrite);
    // The base customer 500 is itself part of the selection. The selection and the flag are both
    // set before show(), so the card opens as a multiple edit.
    card->XX().SetArrayOfCustomers({500, 501, 502}, {});
    card->XX().MultiSelect = true;
    card->show();
    QApplication::processEvents();
    card->ShowPage(ctbEvents);
    QApplication::processEvents();
    auto* form = card->pcCustomer->widget(ctbEvents)->findChild<TCustomerEventsForm*>();
    ASSERT_NE(form, nullptr);
    TRowSetModel* rows = form->dsCustomerEvents();
    // Two rows for the two courses: the grid lists the base customer's courses once, not once per
    // selected customer.
    ASSERT_EQ(rows->rowCount(), 2);
    const int price = TcxGridDBTableViewCL::ColumnOfField(form->grdCustomerEvents, QStringLiteral("ProductPrice"));
    const int name = TcxGridDBTableViewCL::ColumnOfField(form->grdCustomerEvents, QStringLiteral("ProductName"));
    // Stays -1 if no row bears the name, which the assertion below catches before it is used as an
    // index. No row order is assumed.
    int row7 = -1;
    for (int r = 0; r < rows->rowCount(); ++r)
        if (rows->index(r, name).data().toString() == QLatin1String("First aid"))
            row7 = r;
    ASSERT_GE(row7, 0);
    ASSERT_TRUE(rows->setData(rows->index(row7, price), QStringLiteral("120"), Qt::EditRole));
    // Takes over just for the click, since this save asks a question. It is a local object, so the
    // fixture's prompter is put back before it goes out of scope.
    TScriptedPrompter yes;
    TDialog::SetPrompter(&yes);
    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    QApplication::processEvents();
    TDialog::SetPrompter(&Prompter);
    EXPECT_EQ(yes.Messages, QStringList{"Change settings for the selected customers?"});
    // Only the changed price travels. For course 7, 501 goes from 80 to 120 and 502 gains 120; for
    // course 8, 501 keeps 60 although the base customer has 50, and 502 still has no row.
    const struct {
        int Customer;
        int Product;
        double Price; // -1: no own price
    } cases[] = {
        {500, 7, 120}, {500, 8, 50}, {501, 7, 120}, {501, 8, 60}, {502, 7, 120}, {502, 8, -1},
    };
    for (const auto& c : cases) {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT ProductPrice FROM CustomerProductPrice WHERE FK_CustomerNumber = %1"
                           " AND FK_ProductNumber = %2")
                .arg(c.Customer)
                .arg(c.Product));
        // A missing row becomes -1, while a row with a null price would read as 0, so the two
        // cannot be confused.
        EXPECT_EQ(q.next() ? q.value(0).toDouble() : -1.0, c.Price) << c.Customer << "/" << c.Product;
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerProductPassed WHERE FK_CustomerNumber <> 500"), 0)
        << "passes are not copied";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerProductPassed WHERE FK_CustomerNumber = 500"), 1);
    // TearDown releases customer 500 only, so the other two selected customers are unlocked here.
    for (int number : {501, 502})
        TLockedCustomersFX::Unlock(number);
}

} // namespace vendrix
