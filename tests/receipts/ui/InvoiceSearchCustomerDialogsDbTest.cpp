// The customer search a new invoice asks, as the program installs it, and its new
// customer dialog, offscreen on the engine under test: what each way out of the
// search answers, and a new customer written once with a number of its series.

#include "core/Dialog.h"
#include "numbers/IdentityFX.h"
#include "receipts/ui/CustomerCreate.h"
#include "receipts/ui/CustomerSearchForm.h"
#include "receipts/ui/InvoiceCX.h"
#include "receipts/ui/RegisterReceiptsForms.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>

namespace vendrix {

namespace {

// Finds the first visible top-level window of class T, or null. The visibility check matters
// because Qt also lists top-level windows that exist but are not shown.
template <class T>
T* Shown()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<T*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// Runs AStep on the window of class T once it is shown modally.
template <class T>
void WhenShown(std::function<void(T*)> AStep)
{
    // A timer of 0 fires only once an event loop runs, here that of the modal dialog. WhenShown
    // must therefore be called before the call that opens the dialog, as that call does not return
    // until the dialog ends. The step is moved into the lambda because it runs after this function
    // has returned.
    QTimer::singleShot(0, [step = std::move(AStep)] {
        T* window = Shown<T>();
        ASSERT_NE(window, nullptr);
        step(window);
        // A step that failed half-way must not leave the modal loop waiting.
        if (window->isVisible())
            window->close();
    });
}

// The row of a customer in the search's grid; -1 when not listed.
int RowOf(TCustomerSearchForm* AForm, int ACustomerNumber)
{
    // The grid has no model until a search has been carried out, which counts as not listed.
    QAbstractItemModel* model = AForm->Grid()->model();
    if (!model)
        return -1;
    // The column is looked up by its caption, so the helper does not depend on where the customer
    // number stands in the grid.
    for (int column = 0; column < model->columnCount(); ++column) {
        if (model->headerData(column, Qt::Horizontal).toString() != QLatin1String("Customer no."))
            continue;
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, column).data().toInt() == ACustomerNumber)
                return row;
    }
    return -1;
}

class InvoiceSearchCustomerDialogs : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        THotelSetupTX::CacheClear(true);
        // The program's own customer search, not a stand-in another test left.
        RegisterReceiptsForms();
        // Three last names begin with "Hans" and one does not. Number 302 has another customer
        // type and no first name, so it drops out as soon as a first name is searched for.
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, MarkAsDeleted) VALUES"
                " (300, 1, 'Hansen', 'Anne', 0), (301, 1, 'Hanssen', 'Bo', 0), (302, 2, 'Hansa Trading', NULL, 0),"
                " (303, 1, 'Olsen', 'Ida', 0)");
        // Sets the customer number series to 5000, far above the rows 300 to 303, so numbers drawn
        // for new customers cannot meet the ones inserted here.
        TIdentityFX::CreateOrUpdateIdentity(idtCustomer, 5000, -1, nullptr);
    }
    void TearDown() override
    {
        THotelSetupTX::CacheClear(true);
        TChainDatabaseTest::TearDown();
    }
    // Counts all rows of the table, so the tests compare it with a count taken earlier instead of
    // a fixed number.
    int Customers() { return Scalar(QStringLiteral("SELECT COUNT(*) FROM Customer")); }
};

} // namespace

TEST_F(InvoiceSearchCustomerDialogs, EachWayOutOfTheSearchAnswersItsChoice)
{
    struct Case {
        const char* Why;
        std::function<void(TCustomerSearchForm*)> Step;
        TInvoiceCustomerChoice Expected;
    };
    // Builds a step that searches for "hans", selects the customer's row and presses OK. A house
    // of 0 leaves the owner invoice box alone. The inner lambda copies both numbers, as it runs
    // long after choose has returned.
    const auto choose = [](int customer, int house) {
        return [customer, house](TCustomerSearchForm* form) {
            form->eLastName()->setText(QStringLiteral("hans"));
            EXPECT_TRUE(form->Search());
            const int row = RowOf(form, customer);
            // A missing row ends the step here. WhenShown then closes the window, so Pick still
            // returns and the test does not hang.
            ASSERT_GE(row, 0) << customer;
            form->Grid()->selectRow(row);
            if (house > 0) {
                form->cbOwnerInvoice()->setChecked(true);
                form->eOwnerHouse()->setValue(house);
            }
            form->btnOK()->click();
        };
    };
    const std::vector<Case> cases = {
        {"a customer of the list", choose(301, 0), {mrOk, 301, false, 0}},
        {"a customer's owner house", choose(300, 12), {mrOk, 300, true, 12}},
        {"the cancel button: an invoice of nobody",
         [](TCustomerSearchForm* form) {
             EXPECT_EQ(form->ButtonCancelSearch()->text(), "&No cust.");
             form->ButtonCancelSearch()->click();
         },
         {mrAbort, 0, false, 0}},
        {"closed: no invoice", [](TCustomerSearchForm* form) { form->close(); }, {mrCancel, 0, false, 0}},
        {"OK without a row chooses nothing",
         [](TCustomerSearchForm* form) {
             // OK with no row selected must leave the window open, so the cancel result expected
             // here comes from the close that follows.
             form->btnOK()->click();
             EXPECT_TRUE(form->isVisible());
             form->close();
         },
         {mrCancel, 0, false, 0}},
    };
    for (const Case& c : cases) {
        // Queued first, because Pick blocks until the step has ended the window.
        WhenShown<TCustomerSearchForm>(c.Step);
        const TInvoiceCustomerChoice got = TInvoiceCustomerSearch::Get()->Pick(QStringLiteral("&No cust."));
        EXPECT_EQ(got.ModalResult, c.Expected.ModalResult) << c.Why;
        EXPECT_EQ(got.CustomerNumber, c.Expected.CustomerNumber) << c.Why;
        EXPECT_EQ(got.OwnerInvoice, c.Expected.OwnerInvoice) << c.Why;
        EXPECT_EQ(got.OwnerHouse, c.Expected.OwnerHouse) << c.Why;
    }
}

TEST_F(InvoiceSearchCustomerDialogs, TheSearchListsNamesByTheirBeginningAndNeverTheWholeRegister)
{
    TCustomerSearchForm form;
    EXPECT_FALSE(form.Search()) << "nothing typed";
    // A refused search does not even give the grid an empty model.
    EXPECT_EQ(form.Grid()->model(), nullptr);
    // Capitals find Hansen, Hanssen and Hansa Trading, so case does not matter, while Olsen stays
    // out.
    form.eLastName()->setText(QStringLiteral("HANS"));
    EXPECT_TRUE(form.Search());
    for (int customer : {300, 301, 302})
        EXPECT_GE(RowOf(&form, customer), 0) << customer;
    EXPECT_LT(RowOf(&form, 303), 0);
    // Both fields must match: of the three names beginning with "Hans" only Bo Hanssen, 301, has a
    // first name beginning with "b".
    form.eFirstName()->setText(QStringLiteral("b"));
    EXPECT_TRUE(form.Search());
    EXPECT_EQ(form.Grid()->model()->rowCount(), 1);
    EXPECT_GE(RowOf(&form, 301), 0);
}

// Nests two modal windows. The step for the create dialog is queued inside the search's step, just
// before the click that opens it, so it runs in the inner dialog's loop.
TEST_F(InvoiceSearchCustomerDialogs, ANewCustomerIsWrittenOnceAndChosen)
{
    const int before = Customers();
    WhenShown<TCustomerSearchForm>([](TCustomerSearchForm* form) {
        form->eLastName()->setText(QStringLiteral("Berg"));
        form->eFirstName()->setText(QStringLiteral("Eva"));
        WhenShown<TCustomerCreateForm>([](TCustomerCreateForm* create) {
            EXPECT_EQ(create->eLastName()->text(), "Berg") << "the typed name is taken over";
            EXPECT_EQ(create->eFirstName()->text(), "Eva");
            create->btnSave()->click();
        });
        form->btnNewCustomer()->click();
    });
    const TInvoiceCustomerChoice got = TInvoiceCustomerSearch::Get()->Pick(QStringLiteral("&No cust."));
    // Nobody pressed OK in the search: saving the new customer is enough to end it with that
    // customer chosen.
    EXPECT_EQ(got.ModalResult, mrOk);
    ASSERT_GT(got.CustomerNumber, 303);
    EXPECT_EQ(Customers(), before + 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Customer WHERE CustomerNumber = %1 AND LastName = 'Berg'"
                                    " AND FirstName = 'Eva' AND CustomerTypeNumber = %2")
                         .arg(got.CustomerNumber)
                         .arg(int(ctGuest))),
              1);

    // Cancelled, or without a name, nothing is written and the search goes on.
    WhenShown<TCustomerSearchForm>([](TCustomerSearchForm* form) {
        WhenShown<TCustomerCreateForm>([](TCustomerCreateForm* create) {
            // Blanks alone do not count as a name. The disabled button and the refusal by Save()
            // are checked separately, as Save() can also be called without the button.
            create->eLastName()->setText(QStringLiteral("   "));
            EXPECT_FALSE(create->btnSave()->isEnabled());
            EXPECT_FALSE(create->Save());
            create->close();
        });
        form->btnNewCustomer()->click();
        // Giving up the new customer leads back to the search, which is then left through its own
        // cancel button and so answers mrAbort.
        EXPECT_TRUE(form->isVisible());
        form->ButtonCancelSearch()->click();
    });
    EXPECT_EQ(TInvoiceCustomerSearch::Get()->Pick(QStringLiteral("&No cust.")).ModalResult, mrAbort);
    EXPECT_EQ(Customers(), before + 1);

    // A company keeps no first name; each customer gets a number of its own.
    const int company = TCustomerCreate::Insert(ctCompany, QStringLiteral("Acme"), QStringLiteral("Bo"), QString());
    EXPECT_GT(company, got.CustomerNumber);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Customer WHERE CustomerNumber = %1 AND LastName = 'Acme'"
                                    " AND COALESCE(FirstName, '') = '' AND CustomerTypeNumber = %2")
                         .arg(company)
                         .arg(int(ctCompany))),
              1);
}

} // namespace vendrix
