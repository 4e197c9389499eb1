// The customer search a new invoice asks, as the program installs it, and the
// quick new customer the search makes while the customer card is not there,
// offscreen on the engine under test: what each way out of the search answers,
// and a new customer written once with a number of its series.

#include "LookupFixture.h"
#include "core/ui/FormRegistry.h"
#include "forms/TForm.h"
#include "customers/lookup/CustomerSearchXX.h"
#include "customers/lookup/ui/CustomerCreateForm.h"
#include "customers/lookup/ui/CustomerSearchForms.h"
#include "customers/lookup/ui/CustomerSearchResultForm.h"
#include "customers/lookup/ui/RegisterLookupForms.h"
#include "customers/lookup/ui/SearchForLinksForm.h"
#include "forms/PictureChecks.h"
#include "numbers/IdentityFX.h"
#include "receipts/InvoiceSearchHooks.h"
#include "recent/RecentlyUsedObjectTX.h"
#include "session/SystemConstants.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>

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

// Staff on a keyboard reach the last used customers by Tab and open the row under
// the cursor with Return, as a double click opens it; a name typed that finds
// nobody is not searched for by that Return.
TEST_F(CustomerSearchDialogWindows, TabReachesTheLastUsedCustomersAndReturnOpensTheRowUnderTheCursor)
{
    const int user = GetLoginSMX()->UserIDNumber();
    const QDateTime now = QDateTime::currentDateTime();
    TRecentlyUsedObjectTX::Add(recentCustomers, user, now.addSecs(-30), QStringLiteral("Unwanted Uwe"), 40, "1", 0);
    TRecentlyUsedObjectTX::Add(recentCustomers, user, now.addSecs(-20), QStringLiteral("Ærø Søren"), 12, "1", 0);
    TRecentlyUsedObjectTX::Add(recentCustomers, user, now.addSecs(-10), QStringLiteral("Hansen Bo"), 11, "1", 0);
    struct Case {
        const char* Why;
        int Downs;
        int Customer;
    };
    const Case cases[] = {
        {"the first row, the customer used last", 0, 11},
        {"a row further down", 1, 12},
        {"a customer not wanted: the search stays open", 2, 0},
    };
    for (const Case& c : cases) {
        Prompter.Messages.clear();
        TCustomerSearchForm form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.GuestLastName()->setText(QStringLiteral("Nobody"));
        QTableWidget* list = form.StringGrid1();
        for (int tab = 0; tab < 40 && QApplication::focusWidget() != list && QApplication::focusWidget(); ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), list) << c.Why << ": Tab never reaches the last used customers";
        for (int down = 0; down < c.Downs; ++down)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_TRUE(form.lblSearchStatus()->text().isEmpty()) << c.Why << ": Return searched for the name";
        if (c.Customer) {
            EXPECT_FALSE(form.isVisible()) << c.Why;
            EXPECT_EQ(form.ModalResult(), mrOk) << c.Why;
            EXPECT_EQ(form.CustomerNumberSelected(), c.Customer) << c.Why;
        } else {
            EXPECT_TRUE(form.isVisible()) << c.Why;
            ASSERT_EQ(Prompter.Messages.size(), 1) << c.Why;
            EXPECT_TRUE(Prompter.Messages[0].endsWith(QStringLiteral("Broke the lamp"))) << c.Why;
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

// The grid with its layout hooks at hand.
class TLayoutGrid : public TBaseCustomerSearchResultForm {
public:
    using TBaseCustomerSearchResultForm::ReadProperties;
    using TBaseCustomerSearchResultForm::SaveProperties;
    using TBaseCustomerSearchResultForm::TBaseCustomerSearchResultForm;
};

// Layout files the grid left in the temporary folder.
QStringList LeftLayoutFiles()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("cxGrid-*.ini*")}, QDir::Files);
}

} // namespace

// Each customer type shows its own small picture in the type column; a number
// that is no customer type shows none.
TEST_F(CustomerSearchGridWindow, TheTypeColumnShowsEachTypesPicture)
{
    struct Case {
        int Type;
        int Picture; // -1: none
    } const cases[] = {{ctGuest, 0},         {ctCompany, 1},     {ctAgency, 2},     {ctAgent, 3},
                       {ctContactPerson, 4}, {ctCompanyCorp, 5}, {ctAgencyCorp, 6}, {ctSalesChannel, 7},
                       {ctDummy, -1},        {ctNotDefined, -1}, {99, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        EXPECT_EQ(TBaseCustomerSearchResultForm::TypePictureIndex(c.Type), c.Picture);
        EXPECT_EQ(TBaseCustomerSearchResultForm::TypePicture(c.Type).isNull(), c.Picture < 0);
    }
    TCustomerSearchXX search;
    search.SetText(sfAll, QStringLiteral("K"));
    search.Search([](TCustomerSearchResultXX& AGrid) {
        TBaseCustomerSearchResultForm form(nullptr, QStringLiteral("CustomerSearchResult"), AGrid);
        form.Fill();
        EXPECT_GE(form.Grid()->rowCount(), 2);
        for (int row = 0; row < form.Grid()->rowCount(); ++row) {
            const QPixmap shown = qvariant_cast<QPixmap>(form.Grid()->item(row, 2)->data(Qt::DecorationRole));
            EXPECT_EQ(shown.toImage(), TBaseCustomerSearchResultForm::TypePicture(ctContactPerson).toImage());
        }
        return int(mrCancel);
    });
}

// A cell too narrow for its text hints the whole text; a cell it fits, an empty
// cell, the picture column and the space below the rows hint nothing.
TEST_F(CustomerSearchGridWindow, ACellTooNarrowForItsTextHintsTheWholeText)
{
    TCustomerSearchXX search;
    search.SetText(sfGuestLastName, QStringLiteral("Hansen"));
    search.Search([](TCustomerSearchResultXX& AGrid) {
        TBaseCustomerSearchResultForm form(nullptr, QStringLiteral("CustomerSearchResult"), AGrid);
        form.Fill();
        form.show();
        QTableWidget* grid = form.Grid();
        const int anna = grid->item(0, 1)->text().contains(QStringLiteral("Anna")) ? 0 : 1;
        const QString address = grid->item(anna, 3)->text();
        EXPECT_FALSE(address.isEmpty());
        // The cell as drawn is the column less its grid line.
        const int line = grid->columnWidth(3) - grid->visualItemRect(grid->item(anna, 3)).width();
        const int fits = grid->fontMetrics().horizontalAdvance(address) + 5 + line;
        struct Case {
            const char* Why;
            int Row;
            int Column;
            int Width;
            QString Hint;
        } const cases[] = {
            {"too narrow", anna, 3, 40, address},
            {"one pixel short of the margin", anna, 3, fits - 1, address},
            {"fits with the margin", anna, 3, fits, QString()},
            {"wide", anna, 3, fits + 100, QString()},
            {"an empty cell", anna, 0, 10, QString()},
            {"the picture column", anna, 2, 5, QString()},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Why);
            grid->setColumnWidth(c.Column, c.Width);
            const QRect cell = grid->visualItemRect(grid->item(c.Row, c.Column));
            EXPECT_EQ(form.HintAt(cell.center()), c.Hint);
        }
        const QRect last = grid->visualItemRect(grid->item(grid->rowCount() - 1, 1));
        EXPECT_EQ(form.HintAt(QPoint(last.center().x(), last.bottom() + 30)), QString()) << "below the rows";
        // The mouse resting on the narrow cell shows the hint.
        grid->setColumnWidth(3, 40);
        const QPoint at = grid->visualItemRect(grid->item(anna, 3)).center();
        QHelpEvent rest(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &rest);
        EXPECT_EQ(QToolTip::text(), address);
        QToolTip::hideText();
        return int(mrCancel);
    });
}

// The layout goes through a temporary file into the user's store and back: the
// widths and hidden columns come back, old stored layouts still read, no file is
// left behind, and the columns the search decides stay as the search set them.
TEST_F(CustomerSearchGridWindow, TheLayoutComesBackThroughTheStoreAndLeavesNoFile)
{
    const QStringList before = LeftLayoutFiles();
    TCustomerSearchResultXX xx;
    TIniText store;
    {
        TLayoutGrid form(nullptr, QStringLiteral("CustomerSearchResult"), xx);
        form.Fill();
        form.Grid()->setColumnWidth(1, 222);
        form.Grid()->setColumnHidden(3, true);
        form.Grid()->setColumnHidden(16, false); // the link column, shown by a links search
        form.SaveProperties(store, QStringLiteral("Grid"));
    }
    EXPECT_EQ(LeftLayoutFiles(), before);
    const QString section = QStringLiteral("Grid\\cxGrid");
    EXPECT_EQ(store.ReadInteger(section, QStringLiteral("Width1"), 0), 222);
    EXPECT_EQ(store.ReadInteger(section, QStringLiteral("Hidden3"), -1), 1);
    {
        TLayoutGrid form(nullptr, QStringLiteral("CustomerSearchResult"), xx);
        form.Fill();
        form.ReadProperties(store, QStringLiteral("Grid"));
        EXPECT_EQ(form.Grid()->columnWidth(1), 222);
        EXPECT_TRUE(form.Grid()->isColumnHidden(3));
        EXPECT_FALSE(form.Grid()->isColumnHidden(4));
        EXPECT_TRUE(form.Grid()->isColumnHidden(16)) << "a search without links hides the link column";
    }
    // A layout stored by line: the widths and hidden columns it names, the rest
    // as the grid has them.
    TIniText old;
    old.WriteInteger(section, QStringLiteral("Width5"), 150);
    old.WriteBool(section, QStringLiteral("Hidden0"), true);
    old.WriteString(section, QStringLiteral("Width6"), QStringLiteral("77\n[Other]\nWidth7=300"));
    TLayoutGrid form(nullptr, QStringLiteral("CustomerSearchResult"), xx);
    form.Fill();
    const int width7 = form.Grid()->columnWidth(7);
    form.ReadProperties(old, QStringLiteral("Grid"));
    EXPECT_EQ(form.Grid()->columnWidth(5), 150);
    EXPECT_TRUE(form.Grid()->isColumnHidden(0));
    EXPECT_FALSE(form.Grid()->isColumnHidden(1));
    EXPECT_EQ(form.Grid()->columnWidth(7), width7) << "a stored value never adds lines of its own";
    EXPECT_EQ(LeftLayoutFiles(), before);
}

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

namespace {

// A main window that counts how often a search readied it.
class TSearchingMainWindow : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void PrepareForSearch() { ++Prepared; }
    int Prepared = 0;
};

} // namespace

// A found customer readies the main window before his choice is used; nothing
// found leaves it as it is.
TEST_F(CustomerSearchDialogWindows, AFoundCustomerReadiesTheMainWindow)
{
    TSearchingMainWindow main;
    QWidget* previous = TTForm::MainWindow();
    TTForm::SetMainWindow(&main);
    struct Case {
        const char* Number;
        int Prepared;
        int ModalResult;
    } const cases[] = {{"11", 1, mrOk}, {"987654", 0, mrNone}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Number);
        main.Prepared = 0;
        TCustomerSearchWithNewForm form;
        form.show();
        form.Field(sfCustomerNo)->setText(QString::fromLatin1(c.Number));
        form.OKButton()->click();
        EXPECT_EQ(main.Prepared, c.Prepared);
        EXPECT_EQ(form.ModalResult(), c.ModalResult);
    }
    TTForm::SetMainWindow(previous);
}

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

// On the smallest screen the program is made for (1024 x 768), the search asked for
// a new invoice fits the screen, cuts no text and leaves each field room for a
// phone number.
TEST_F(CustomerSearchDialogWindows, OnTheSmallestScreenEveryFieldHasRoomForAPhoneNumber)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1024, 768));
    WhenShown<TCustomerSearchForm>([](TCustomerSearchForm* form) {
        EXPECT_EQ(PictureChecks::CutOffTexts(form).join(u'|').toStdString(), "");
        const int phone = form->fontMetrics().horizontalAdvance(QStringLiteral("+45 12 34 56 78"));
        for (QLineEdit* edit : form->findChildren<QLineEdit*>())
            if (edit->isVisible()) {
                EXPECT_GE(edit->width(), phone) << edit->objectName().toStdString();
            }
        form->close();
    });
    (void)TInvoiceCustomerSearch::Get()->Pick(QStringLiteral("&No cust."));
}

} // namespace vendrix

#include "CustomerSearchDialogWindowsDbTest.moc"
