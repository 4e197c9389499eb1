// The category set-up as the Setup menu opens it: the tree in its lists, editing
// only for a user who may change the guests' customer card, and a close that
// writes the order only for that user.

#include "core/Dialog.h"
#include "core/Passwords.h"
#include "core/ui/FormRegistry.h"
#include "customers/ui/CategoryForms.h"
#include "customers/ui/RegisterCustomersForms.h"
#include "data/sets/BaseQuery.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "support/ChainDatabase.h"
#include "support/CustomerCardSignIn.h"
#include "support/RecordingPrompter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QSqlQuery>
#include <memory>

namespace vendrix {

namespace {

// Gives each test one category, one group and the registered forms, with messages going to a
// recording prompter instead of a window that would wait for a user.
class CategoryDialogsForm : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the inserts below need its database.
        TChainDatabaseTest::SetUp();
        TDialog::SetPrompter(&prompter);
        db.Exec("INSERT INTO Category (CategoryNumber, Text, Description, SortNumber, MarkAsDeleted)"
                " VALUES (10, 'Golf', 'On the course', 0, 0)");
        db.Exec("INSERT INTO CategoryGroup (GroupNumber, GText, GDescription, SortNumber, Type, MarkAsDeleted)"
                " VALUES (1, 'Sports', '', 0, 1, 0)");
        RegisterCustomersForms();
    }
    void TearDown() override
    {
        // The prompter is a member of this fixture while TDialog holds a plain pointer to it, so
        // the pointer is cleared before the member is destroyed.
        TDialog::SetPrompter(nullptr);
        // The access rights live in a shared object that outlasts the test; without this the next
        // test could see the rights of this one's user.
        TPersonelAccessFX::Shared().Invalidate();
        TChainDatabaseTest::TearDown();
    }
    void SignIn(int AAccess) { SignInWithGuestCardAccess(db, AAccess); }
    TRecordingPrompter prompter;
};

} // namespace

// Checks the menu entry, then opens the form by its registered class name once per access level.
// The same close must write the order for the one user and run no statement for the other.
TEST_F(CategoryDialogsForm, TheSetupMenuOpensTheSetUpWhichEditsAndWritesOnlyWithReadWriteAccess)
{
    // Starts as false, so a form that is not on the menu at all fails just like one with the wrong
    // caption or place.
    bool onMenu = false;
    for (const TFormRegistry::TEntry& entry : TFormRegistry::MenuEntries())
        if (entry.ClassName == QLatin1String("TfrmCategorySetup"))
            onMenu = QLatin1String(entry.Caption) == QLatin1String("Categories...")
                     && QLatin1String(entry.MenuPlace) == QLatin1String("&Setup");
    EXPECT_TRUE(onMenu);

    const struct {
        const char* Why;
        int Access; // -1: no rights row
        bool Edits;
    } cases[] = {
        {"read and write", int(alReadWrite), true},
        {"read only", int(alReadOnly), false},
    };
    for (const auto& c : cases) {
        // Removes the user and rights the previous case signed in with, so SignIn can create them
        // again, and the order rows, so the count below starts from 0.
        db.Exec("DELETE FROM PersonelAccess");
        db.Exec("DELETE FROM PersonelDepartmentsXtab");
        db.Exec("DELETE FROM Personel WHERE UserIDNumber = 310");
        db.Exec("DELETE FROM CategoryXTabCustomer");
        SignIn(c.Access);
        std::unique_ptr<QWidget> widget(TFormRegistry::Create(QStringLiteral("TfrmCategorySetup")));
        auto* form = qobject_cast<TfrmCategorySetup*>(widget.get());
        ASSERT_NE(form, nullptr) << c.Why;
        // Asserted, not expected, because item(0) of an empty list is null and the next lines use
        // it.
        ASSERT_EQ(form->lvCategories->count(), 1) << c.Why;
        EXPECT_EQ(form->lvCategories->item(0)->text(), QStringLiteral("Golf"));
        EXPECT_EQ(form->lvCategories->item(0)->toolTip(), QStringLiteral("On the course"));
        EXPECT_EQ(form->lvGroups->count(), 1);
        EXPECT_EQ(form->btnNewCategory->isEnabled(), c.Edits) << c.Why;
        // The edit button depends on a selected category as well as on the right, so a row is
        // selected before it is checked.
        form->lvCategories->item(0)->setSelected(true);
        EXPECT_EQ(form->btnEdit->isEnabled(), c.Edits) << c.Why;
        // Taken right before the close, so loading the form does not count.
        const quint64 before = TBaseQuery::StatementsRun();
        form->close();
        if (!c.Edits) {
            EXPECT_EQ(TBaseQuery::StatementsRun(), before) << c.Why;
        }
        // The order is stored under customer number -1. With one category in the list, a close
        // that writes leaves exactly one row.
        QSqlQuery q = db.Exec("SELECT COUNT(*) FROM CategoryXTabCustomer WHERE CustomerNumber = -1");
        EXPECT_EQ(q.next() ? q.value(0).toInt() : -1, c.Edits ? 1 : 0) << c.Why;
        GetLoginSMX()->Logout();
    }
}

// Level, mode and discount flag decide which of the four pages shows and whether the point of sale
// does. The combo needs both a discount group and a non-empty list: the second and third cases
// each take one of the two away.
TEST_F(CategoryDialogsForm, TheCategoryDialogShowsOnePageItsColumnsLengthsAndAPointOfSaleOnlyWhenOneApplies)
{
    const QList<QPair<int, QString>> points{{2, QStringLiteral("Bar")}, {5, QStringLiteral("Shop")}};
    const struct {
        const char* Why;
        int Level;
        TCategoryDialogMode Mode;
        bool Discount;
        QList<QPair<int, QString>> Points;
        int Page;
        bool ShowsPoint;
    } cases[] = {
        {"a category of a discount group", 0, cdmModify, true, points, 3, true},
        {"no point of sale listed", 0, cdmModify, true, {}, 3, false},
        {"not a discount group", 0, cdmModify, false, points, 3, false},
        {"a new group", 1, cdmNewCategoryGroup, false, points, 1, false},
    };
    for (const auto& c : cases) {
        TfrmCategoryMaintenance dialog;
        auto* xx = new TCategoryMaintenanceXX(c.Level, c.Mode);
        xx->ShowsPointOfSale = c.Discount;
        // Point 5 is the second in the list, so "Shop" cannot be preselected merely by being
        // first.
        xx->PointOfSale = 5;
        dialog.SetXX(xx, c.Points);
        // isVisible is true only once the window itself is shown, so the checks on the combo need
        // this.
        dialog.show();
        EXPECT_EQ(dialog.pcPages->currentIndex(), c.Page) << c.Why;
        EXPECT_EQ(dialog.cbPointOfSale->isVisible(), c.ShowsPoint) << c.Why;
        EXPECT_EQ(dialog.edName[c.Page]->maxLength(), 100) << c.Why;
        EXPECT_EQ(dialog.edDescription[c.Page]->maxLength(), 100) << c.Why;
        if (c.ShowsPoint) {
            EXPECT_EQ(dialog.cbPointOfSale->currentText(), QStringLiteral("Shop")) << "the current one preselected";
        }
        for (int page = 0; page < 4; ++page)
            EXPECT_EQ(dialog.pcPages->isTabVisible(page), page == c.Page) << c.Why;
    }
}

// A name of three spaces is not empty as a string, so the dialog has to disregard blanks when it
// checks. The refusal gives one message and leaves the modal result other than mrOk.
TEST_F(CategoryDialogsForm, ABlankNameIsRefusedWithAMessageAndTheDialogStaysOpen)
{
    TfrmCategoryMaintenance dialog;
    dialog.SetXX(new TCategoryMaintenanceXX(0, cdmNewCategory));
    // Shown without a modal loop, so the click below returns to the test.
    dialog.show();
    dialog.edName[0]->setText(QStringLiteral("   "));
    dialog.btnOk->click();
    EXPECT_EQ(prompter.Messages.size(), 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.ModalResult(), int(mrOk));
}

} // namespace vendrix
