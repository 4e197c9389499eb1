// The card's categories page as a person meets it: a mark set by keys, a new
// category made through the category dialog (the mark survives it), and the
// card's Save storing the marks at their places in the list.

#include "core/ui/FormRegistry.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/ui/CardCategoriesPage.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/card/ui/RegisterCardForms.h"
#include "customers/ui/RegisterCustomersForms.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"
#include "support/CustomerCardSignIn.h"
#include "support/RecordingPrompter.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

namespace vendrix {

namespace {

// Drives the customer card with key presses and mouse clicks against a test database, then reads
// the link table to see what was stored. The fixture seeds one customer and two categories, and
// the test opens the card on that customer, changes marks on the categories page and compares the
// database before and after Save. The base set-up comes first because the seeding needs its
// database, and the forms are registered before the card is created by its name.
class CardCategoriesWindow : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        TDialog::SetPrompter(&Prompter);
        RegisterCardForms();
        RegisterCustomersForms();
        SignInWithGuestCardAccess(db, alReadWrite);
        WithDenmark(db);
        // With groups off the page must keep its new-group button disabled, which the test checks.
        THotelSetupTX::SetSetting(hsCategoryGroupsCustomer, QStringLiteral("0"), 0);
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, CountryNumber,"
                " MarkAsDeleted) VALUES (500, 1, 'Berg', 'Anna', 45, 0)");
        db.Exec("UPDATE Customer SET SalesmanNumber = (SELECT MIN(UserIDNumber) FROM Personel)"
                " WHERE CustomerNumber = 500");
        // Links go before categories, so no link is left pointing at a deleted category, and the
        // list then holds exactly the two rows added below.
        db.Exec("DELETE FROM CategoryXTabCustomer");
        db.Exec("DELETE FROM Category");
        db.Exec("INSERT INTO Category (CategoryNumber, Text, Description, SortNumber, MarkAsDeleted) VALUES"
                " (11, 'Golf', 'Plays golf', 0, 0), (12, 'Tennis', '', 0, 0)");
    }
    void TearDown() override
    {
        TLockedCustomersFX::Unlock(500);
        // The prompter is a member of this fixture, so the dialogs must let go of it before the
        // fixture is destroyed.
        TDialog::SetPrompter(nullptr);
        TChainDatabaseTest::TearDown();
    }
    // Gives one "text:sort number" entry per stored link of customer 500, in sort order; with no
    // links the list is empty.
    QStringList Links()
    {
        QStringList links;
        QSqlQuery q = db.Exec("SELECT C.Text, X.SortNumber FROM CategoryXTabCustomer X"
                              " JOIN Category C ON C.CategoryNumber = X.CategoryNumber"
                              " WHERE X.CustomerNumber = 500 ORDER BY X.SortNumber");
        while (q.next())
            links << QStringLiteral("%1:%2").arg(q.value(0).toString()).arg(q.value(1).toInt());
        return links;
    }
    TRecordingPrompter Prompter;
};

} // namespace

TEST_F(CardCategoriesWindow, AMarkSetByKeysSurvivesANewCategoryAndTheSaveStoresIt)
{
    std::unique_ptr<TKunde> card(qobject_cast<TKunde*>(TFormRegistry::Create(QStringLiteral("TKunde"))));
    ASSERT_NE(card, nullptr);
    card->SetNewCustomer(false);
    card->SetCustomerNumber(500);
    card->SetAccessLevel(alReadWrite);
    card->show();
    QApplication::processEvents();
    QTest::keyClick(static_cast<QWidget*>(card->pcCustomer), Qt::Key_T, Qt::AltModifier);
    ASSERT_EQ(card->ActivePage(), ctbCategories);
    TCardCategoriesPage& page = card->CategoriesPage();
    QListWidget* list = page.lstvwCategory;
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->toolTip(), "Plays golf");
    EXPECT_FALSE(page.btbNewGroup->isEnabled()) << "groups are off";
    EXPECT_FALSE(card->XX().SomethingChange());

    // Tennis marked with the space bar.
    list->setFocus();
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    EXPECT_TRUE(card->XX().SomethingChange());

    QString title;
    // Queued before the click because the dialog is modal: the click returns only once the dialog
    // has closed, so the typing has to run inside the dialog's own event loop. A failed assertion
    // in here leaves only the lambda, and the title then stays empty.
    QTimer::singleShot(0, [&title] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
            if (edit->isVisible()) {
                QTest::keyClicks(edit, QStringLiteral("Archery"));
                break;
            }
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("OK"))
                QTest::mouseClick(button, Qt::LeftButton);
    });
    QTest::mouseClick(page.btbNewCategory, Qt::LeftButton);
    EXPECT_FALSE(title.isEmpty());
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), "Archery") << "a new entry closes its level";
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked) << "the unsaved mark stays";
    // The category exists by now, but the mark still lives on the page alone until Save.
    EXPECT_TRUE(Links().isEmpty());

    QTest::mouseClick(card->ButtonSave, Qt::LeftButton);
    // Tennis is at row 1 and is stored with sort number 1; Golf and Archery are unmarked and get
    // no link.
    EXPECT_EQ(Links(), (QStringList{"Tennis:1"}));
}

} // namespace vendrix
