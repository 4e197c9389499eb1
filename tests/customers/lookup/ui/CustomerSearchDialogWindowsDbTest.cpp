// The customer search a new invoice asks, as the program installs it, and the
// quick new customer the search makes while the customer card is not there,
// offscreen on the engine under test: what each way out of the search answers,
// and a new customer written once with a number of its series.

#include "LookupFixture.h"
#include "core/ui/FormRegistry.h"
#include "customers/lookup/CustomerSearchXX.h"
#include "customers/lookup/ui/CustomerCreateForm.h"
#include "customers/lookup/ui/CustomerSearchForms.h"
#include "customers/lookup/ui/CustomerSearchResultForm.h"
#include "customers/lookup/ui/RegisterLookupForms.h"
#include "customers/lookup/ui/SearchForLinksForm.h"
#include "numbers/IdentityFX.h"
#include "receipts/InvoiceSearchHooks.h"
#include "recent/RecentlyUsedObjectTX.h"
#include "session/SystemConstants.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace vendrix {

namespace {

template <class T>
T* Shown()
{
    return qobject_cast<T*>(QApplication::activeModalWidget());
}

// Runs AStep on the window of class T once it is shown modally.
template <class T>
void WhenShown(std::function<void(T*)> AStep)
{
    QTimer::singleShot(0, [step = std::move(AStep)] {
        T* window = Shown<T>();
        ASSERT_NE(window, nullptr);
        step(window);
        // A step that failed half-way must not leave the modal loop waiting.
        if (window->isVisible())
            window->close();
    });
}

// The row of a customer in the result grid; -1 when not listed.
int RowOf(TBaseCustomerSearchResultForm* AForm, int ACustomerNumber)
{
    for (int row = 0; row < AForm->Grid()->rowCount(); ++row)
        if (AForm->Grid()->item(row, 15)->text().toInt() == ACustomerNumber)
            return row;
    return -1;
}

class CustomerSearchDialogWindows : public TLookupTest {
protected:
    void SetUp() override
    {
        TLookupTest::SetUp();
        // The program's own customer search, not a stand-in another test left.
        RegisterLookupForms();
        TIdentityFX::CreateOrUpdateIdentity(idtCustomer, 5000, -1, nullptr);
    }
    int Customers() { return Scalar(QStringLiteral("SELECT COUNT(*) FROM Customer")); }
};

} // namespace

TEST_F(CustomerSearchDialogWindows, EachWayOutOfTheSearchAnswersItsChoice)
{
    struct Case {
        const char* Why;
        std::function<void(TCustomerSearchForm*)> Step;
        TInvoiceCustomerChoice Expected;
    };
    const auto choose = [](int customer, bool owner) {
        return [customer, owner](TCustomerSearchForm* form) {
            form->Field(sfGuestLastName)->setText(QStringLiteral("ro"));
            form->cbOwnerInvoice()->setChecked(owner);
            WhenShown<TCustomerSearchResultForm>([customer](TCustomerSearchResultForm* grid) {
                const int row = RowOf(grid, customer);
                ASSERT_GE(row, 0) << customer;
                grid->Grid()->selectRow(row);
                grid->btnOK()->click();
            });
            form->OKButton()->click();
        };
    };
    Add(31, ctGuest, "Rosen", "Rosa", "");
    const std::vector<Case> cases = {
        {"a customer of the list", choose(31, false), {mrOk, 31, false, 0}},
        {"a customer's owner house", choose(30, true), {mrOk, 30, true, 7}},
        {"the cancel button: an invoice of nobody",
         [](TCustomerSearchForm* form) {
             EXPECT_EQ(form->ButtonCancelSearch()->text(), "&No cust.");
             form->ButtonCancelSearch()->click();
         },
         {mrAbort, 0, false, 0}},
        {"closed: no invoice", [](TCustomerSearchForm* form) { form->close(); }, {mrCancel, 0, false, 0}},
        {"a search without criteria searches nothing",
         [](TCustomerSearchForm* form) {
             EXPECT_FALSE(form->OKButton()->isEnabled());
             form->OKButton()->click();
             EXPECT_TRUE(form->isVisible());
             form->close();
         },
         {mrCancel, 0, false, 0}},
        {"nothing found keeps the search open",
         [](TCustomerSearchForm* form) {
             form->GuestLastName()->setText(QStringLiteral("Nobody"));
             form->OKButton()->click();
             EXPECT_TRUE(form->isVisible());
             EXPECT_EQ(form->lblSearchStatus()->text(), QStringLiteral("Customer not found"));
             form->close();
         },
         {mrCancel, 0, false, 0}},
    };
    for (const Case& c : cases) {
        WhenShown<TCustomerSearchForm>(c.Step);
        const TInvoiceCustomerChoice got = TInvoiceCustomerSearch::Get()->Pick(QStringLiteral("&No cust."));
        EXPECT_EQ(got.ModalResult, c.Expected.ModalResult) << c.Why;
        EXPECT_EQ(got.CustomerNumber, c.Expected.CustomerNumber) << c.Why;
        EXPECT_EQ(got.OwnerInvoice, c.Expected.OwnerInvoice) << c.Why;
        EXPECT_EQ(got.OwnerHouse, c.Expected.OwnerHouse) << c.Why;
    }
}

TEST_F(CustomerSearchDialogWindows, TheSearchListsNamesByTheirBeginningAndNeverTheWholeRegister)
{
    TCustomerSearchXX search;
    EXPECT_FALSE(search.AnyCriterion()) << "nothing typed";
    search.SetText(sfAll, QStringLiteral("HANS"));
    const auto listed = [&search] {
        QList<int> numbers;
        search.Search([&numbers](TCustomerSearchResultXX& AGrid) {
            for (const TCustomerSearchRow& row : AGrid.Rows())
                numbers << row.CustomerNumber.toInt();
            return int(mrCancel);
        });
        return numbers;
    };
    EXPECT_EQ(listed(), (QList<int>{10, 11}));
    search.SetText(sfGuestLastName, QStringLiteral("hans"));
    search.SetText(sfGuestFirstName, QStringLiteral("b"));
    EXPECT_EQ(listed(), (QList<int>{11}));
}

TEST_F(CustomerSearchDialogWindows, ANewCustomerIsWrittenOnceAndChosen)
{
    const int before = Customers();
    WhenShown<TCustomerSearchForm>([](TCustomerSearchForm* form) {
        form->GuestLastName()->setText(QStringLiteral("Berg"));
        form->Field(sfGuestFirstName)->setText(QStringLiteral("Eva"));
        WhenShown<TCustomerCreateForm>([](TCustomerCreateForm* create) {
            EXPECT_EQ(create->eLastName()->text(), "Berg") << "the typed name is taken over";
            EXPECT_EQ(create->eFirstName()->text(), "Eva");
            create->btnSave()->click();
        });
        form->NewButton()->click();
    });
    const TInvoiceCustomerChoice got = TInvoiceCustomerSearch::Get()->Pick(QStringLiteral("&No cust."));
    EXPECT_EQ(got.ModalResult, mrYes);
    ASSERT_GE(got.CustomerNumber, 5000);
    EXPECT_EQ(Customers(), before + 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Customer WHERE CustomerNumber = %1 AND LastName = 'Berg'"
                                    " AND FirstName = 'Eva' AND CustomerTypeNumber = %2")
                         .arg(got.CustomerNumber)
                         .arg(int(ctGuest))),
              1);

    // Cancelled, or without a name, nothing is written and the search closes
    // without a customer.
    WhenShown<TCustomerSearchForm>([](TCustomerSearchForm* form) {
        form->GuestLastName()->setText(QStringLiteral("Berg"));
        WhenShown<TCustomerCreateForm>([](TCustomerCreateForm* create) {
            create->eLastName()->setText(QStringLiteral("   "));
            EXPECT_FALSE(create->btnSave()->isEnabled());
            EXPECT_FALSE(create->Save());
            create->close();
        });
        form->NewButton()->click();
    });
    const TInvoiceCustomerChoice cancelled = TInvoiceCustomerSearch::Get()->Pick(QStringLiteral("&No cust."));
    EXPECT_EQ(cancelled.ModalResult, mrCancel);
    EXPECT_EQ(cancelled.CustomerNumber, 0);
    EXPECT_EQ(Customers(), before + 1);

    // A company keeps no first name; each customer gets a number of its own.
    const int company = TCustomerCreateForm::Insert(ctCompany, QStringLiteral("Acme"), QStringLiteral("Bo"), QString());
    EXPECT_GT(company, got.CustomerNumber);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Customer WHERE CustomerNumber = %1 AND LastName = 'Acme'"
                                    " AND COALESCE(FirstName, '') = '' AND CustomerTypeNumber = %2")
                         .arg(company)
                         .arg(int(ctCompany))),
              1);
}

TEST_F(CustomerSearchDialogWindows, EnterWithNothingTypedPicksTheLastUsedUnlessHeIsNotWanted)
{
    const int user = GetLoginSMX()->UserIDNumber();
    const QDateTime now = QDateTime::currentDateTime();
    TRecentlyUsedObjectTX::Add(recentCustomers, user, now.addSecs(-20), QStringLiteral("Unwanted Uwe"), 40, "1", 0);
    TRecentlyUsedObjectTX::Add(recentCustomers, user, now.addSecs(-10), QStringLiteral("Hansen Bo"), 11, "1", 0);
    for (const int customer : {11, 40}) {
        TCustomerSearchForm form;
        form.show();
        const auto& used = form.XX().LastUsed();
        ASSERT_EQ(used.size(), 2u);
        const int row = used[0].CustomerNumber == customer ? 0 : 1;
        form.XX().SetLastUsedIndex(row);
        QTest::keyClick(form.GuestLastName(), Qt::Key_Return);
        if (customer == 11) {
            EXPECT_FALSE(form.isVisible());
            EXPECT_EQ(form.ModalResult(), mrOk);
            EXPECT_EQ(form.CustomerNumberSelected(), 11);
        } else {
            EXPECT_TRUE(form.isVisible()) << "not wanted: the dialog stays open";
            ASSERT_EQ(Prompter.Messages.size(), 1);
            EXPECT_TRUE(Prompter.Messages[0].endsWith(QStringLiteral("Broke the lamp")));
        }
    }
}

TEST_F(CustomerSearchDialogWindows, AHostelCardSwipeFillsTheBonusCardAndSearches)
{
    class TFakeTemplates : public ICardTemplates {
    public:
        TCardTypeSet SuggestCardType(const QString& ACard, int) override
        {
            return ACard.startsWith(QLatin1Char('H')) ? TCardTypeSet{ctRidizavudReward} : TCardTypeSet{ctBonus};
        }
        int SuggestPK_CardTemplate(const QString&, int, TCardType) override { return 0; }
        int GetTemplate(const QString&, int, TCardType, bool, TCardTypeSet&, QHash<QString, QString>&) override
        {
            return 0;
        }
    };
    const TServiceInstall<TCardTemplates, ICardTemplates> templates(std::make_shared<TFakeTemplates>());
    THotelSetupTX::SetSettingBool(hsIsRidIzavud, true, Hotel());
    TCustomerSearchForm form;
    form.show();
    EXPECT_FALSE(form.OnCardReadFinish(QStringLiteral("B1234567890123456789"))) << "no hostel card";
    EXPECT_TRUE(form.Field(sfBonusCard)->text().isEmpty());
    EXPECT_TRUE(form.OnCardReadFinish(QStringLiteral("H1234567ABCDEFGHIJKZ")));
    EXPECT_EQ(form.Field(sfBonusCard)->text(), QStringLiteral("ABCDEFGHIJK"));
    EXPECT_EQ(form.SwipeCardType(), ctRidizavudReward);
    EXPECT_EQ(form.lblSearchStatus()->text(), QStringLiteral("Customer not found")) << "the search ran";
}

TEST_F(CustomerSearchDialogWindows, TheLinksSearchGreysTheKindsAfterAnIATANumberAndResetsWithoutHits)
{
    TSearchForLinksForm form;
    form.SetCustomerType(ctContactPerson);
    form.UpdateGUI();
    form.show();
    EXPECT_EQ(form.cbSearchType()->count(), 6);
    form.Field(lfIATA)->setText(QStringLiteral("99"));
    EXPECT_FALSE(form.cbSearchType()->isEnabled());
    form.cbSearchType()->setCurrentIndex(2);
    form.btnSearchClick();
    EXPECT_EQ(Prompter.Messages, QStringList{QStringLiteral("Customer not found")});
    EXPECT_EQ(form.cbSearchType()->currentIndex(), 0) << "the first entry again";
    form.close();
}

} // namespace vendrix

namespace vendrix {

namespace {

using CustomerSearchGridWindow = CustomerSearchDialogWindows;

} // namespace

// The grid's pop-up menu lists the columns in its order, ticked while shown; an
// item hides or shows its column, and the ticks follow the grid.
TEST_F(CustomerSearchGridWindow, TheColumnChooserHidesAndShowsItsColumns)
{
    TCustomerSearchResultXX xx;
    TBaseCustomerSearchResultForm form(nullptr, QStringLiteral("CustomerSearchResult"), xx);
    form.Fill();
    QMenu* menu = form.ColumnChooser();
    QStringList texts;
    for (QAction* action : menu->actions()) {
        texts << action->text();
        EXPECT_TRUE(action->isChecked()) << action->text().toStdString();
    }
    EXPECT_EQ(texts,
              (QStringList{"Title", "Name", "Address", "Country", "Zipcode", "City", "Phone", "Mobile", "Email",
                           "Homepage", "SE no.", "IATA no.", "EAN no.", "Customer type", "Customer no.", "Card no."}));
    struct Case {
        int Item;
        int Column;
    } const cases[] = {{8, 9}, {13, 2}, {15, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Item);
        QAction* action = menu->actions().at(c.Item);
        action->trigger();
        EXPECT_TRUE(form.Grid()->isColumnHidden(c.Column));
        EXPECT_FALSE(form.ColumnChooser()->actions().at(c.Item)->isChecked());
        action->trigger();
        EXPECT_FALSE(form.Grid()->isColumnHidden(c.Column));
    }
    form.Grid()->setColumnHidden(0, true);
    EXPECT_FALSE(form.ColumnChooser()->actions().at(0)->isChecked()) << "the ticks follow the grid";
}

} // namespace vendrix

namespace vendrix {

// What a click on a mail or home-page cell opens: only "mailto:" and web
// addresses ("http://" unless stored with "https://"), the cell's own prefix
// dropped first.
TEST(CustomerSearchGridLinks, AMailOrHomePageCellOpensOnlyItsOwnKindOfAddress)
{
    struct Case {
        bool Mail;
        const char* Cell;
        const char* Url;
    } const cases[] = {
        {true, "anna@example.com", "mailto:anna@example.com"},
        {true, " MAILTO:anna@example.com ", "mailto:anna@example.com"},
        {false, "www.example.com", "http://www.example.com"},
        {false, "http://www.example.com/a", "http://www.example.com/a"},
        {true, "", ""},
        {false, "   ", ""},
        {false, "https://www.example.com", "https://www.example.com"},
        {false, "file:///etc/passwd", ""},
        {false, "a b", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Cell);
        EXPECT_EQ(CustomerSearchLink(c.Mail, QString::fromLatin1(c.Cell)).toString(), QString::fromLatin1(c.Url));
    }
}

// A click on a mail cell with an address opens it; on an empty one nothing.
TEST_F(CustomerSearchGridWindow, AClickOnAMailCellOpensItsAddress)
{
    QList<QUrl> opened;
    TCustomerSearchXX search;
    search.SetText(sfAll, QStringLiteral("HANS"));
    search.Search([&](TCustomerSearchResultXX& AGrid) {
        TBaseCustomerSearchResultForm form(nullptr, QStringLiteral("CustomerSearchResult"), AGrid);
        form.OpenLink = [&opened](const QUrl& AUrl) { opened << AUrl; };
        form.Fill();
        form.show();
        QTableWidget* grid = form.Grid();
        EXPECT_GE(grid->rowCount(), 2);
        grid->item(0, 9)->setText(QStringLiteral("anna@example.com"));
        grid->item(1, 9)->setText(QString());
        for (int row : {0, 1}) {
            const QRect cell = grid->visualItemRect(grid->item(row, 9));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        }
        return int(mrCancel);
    });
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("mailto:anna@example.com"))});
}

} // namespace vendrix
