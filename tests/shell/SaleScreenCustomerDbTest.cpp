// The sale screen's Customer button on a real sales folio, on both engines: it pops
// the customer menu up at the pointer; "Search for customer" shows the customer
// search over the main window, a cancelled search leaves the sale as it was, and
// a chosen customer becomes the sale's address, after which the idle pass reopens
// the sale as an invoice whose customer can be edited. A customer made from the
// search's New on the program's customer card becomes the sale's customer with
// the address saved on the card.

#include "MainActionsFixture.h"
#include "customers/addresses/AddressML.h"
#include "customers/addresses/ReservationAddressFX.h"
#include "diagnostics/ScriptedPrompter.h"
#include "folio/screens/FolioAddressPanel.h"
#include "folio/screens/FolioWindow.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/card/ui/CustomerTypeSelectForm.h"
#include "customers/card/ui/RegisterCardForms.h"
#include "customers/lookup/ui/CustomerSearchForms.h"
#include "customers/lookup/ui/RegisterLookupForms.h"
#include "settings/HotelSetupTX.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace vendrix {

namespace {

constexpr int kCustomer = 300;

class SaleScreenCustomerDb : public TMainActionsTest<TScriptedPrompter> {
protected:
    void SetUp() override
    {
        TMainActionsTest::SetUp();
        // The program's own customer search.
        RegisterLookupForms();
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName,"
                               " MarkAsDeleted) VALUES (%1, 1, 'Hansen', 'Anne', 0)")
                    .arg(kCustomer));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsConvertSale2Invoice, true, 0));
        THotelSetupTX::CacheClear(true);
    }
    void TearDown() override
    {
        THotelSetupTX::SetSettingBool(hsConvertSale2Invoice, false, 0);
        THotelSetupTX::CacheClear(true);
        TMainActionsTest::TearDown();
    }

    // Presses the Customer button with the pointer on it; the popup shown.
    QMenu* PressCustomer()
    {
        auto* button = form->findChild<QToolButton*>(QStringLiteral("dxBarLargeButtonCustomer"));
        if (!button || !button->isVisible() || !button->isEnabled())
            return nullptr;
        QTest::mouseMove(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        return form->PopupMenuCustoemer->isVisible() ? form->PopupMenuCustoemer : nullptr;
    }
    // Picks "Search for customer" by keys; AStep runs on the search once it shows.
    void SearchBy(QMenu* AMenu, std::function<void(TCustomerSearchWithNewForm*)> AStep)
    {
        bool shown = false;
        QTimer::singleShot(0, [&shown, step = std::move(AStep)] {
            auto* search = qobject_cast<TCustomerSearchWithNewForm*>(QApplication::activeModalWidget());
            if (!search)
                return;
            shown = true;
            step(search);
            if (search->isVisible())
                search->close();
        });
        AMenu->setActiveAction(form->MenuItemSearchforcustomer);
        QTest::keyClick(AMenu, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(shown) << "the customer search showed, modal";
    }
    static int AddressLink(TFolioCommonForm* AWindow)
    {
        TDataSet& address = AWindow->FolioXX()->AddressML().Address().ActiveDataset();
        return address.Active() && !address.IsEmpty() ? address.FieldByName(QStringLiteral("LINK")).toInt() : 0;
    }
};

} // namespace

TEST_F(SaleScreenCustomerDb, TheCustomerMenuPictureAtThePointerAndASearchThatGivesTheSaleItsCustomerAsAnInvoice)
{
    TFolioCommonForm* sale = OpenSale();
    ASSERT_NE(sale, nullptr);
    const int folio = sale->FolioXX()->FolioMX().FolioId();
    form->ActionUpdateIdlePass();
    ASSERT_TRUE(form->MenuItemSearchforcustomer->isEnabled());
    EXPECT_FALSE(form->MenuItemEditCustomer->isEnabled()) << "no customer yet";

    QMenu* menu = PressCustomer();
    ASSERT_NE(menu, nullptr) << "the Customer button pops the customer menu up";
    EXPECT_EQ(menu->objectName(), QStringLiteral("PopupMenuCustoemer"));
    EXPECT_LE((menu->pos() - QCursor::pos()).manhattanLength(), 2) << "at the pointer";
    QStringList items;
    for (QAction* item : menu->actions())
        items << item->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("Search for customer"), QStringLiteral("EditCustomer")}));
    QDir().mkpath(QStringLiteral("pictures"));
    EXPECT_TRUE(menu->grab().save(QStringLiteral("pictures/SaleScreenCustomerMenu.png")));

    // Cancelled: the sale stays a sale of nobody.
    SearchBy(menu, [](TCustomerSearchWithNewForm* search) { search->CloseButton()->click(); });
    EXPECT_EQ(AddressLink(sale), 0);
    form->ActionUpdateIdlePass();
    EXPECT_EQ(form->ActiveFolioForm(), sale);

    // Chosen: the customer is the sale's address, and the sale goes on as its invoice.
    menu = PressCustomer();
    ASSERT_NE(menu, nullptr);
    SearchBy(menu, [](TCustomerSearchWithNewForm* search) {
        // A customer number names one customer: chosen without the grid.
        search->Field(sfCustomerNo)->setText(QString::number(kCustomer));
        search->OKButton()->click();
    });
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationAddress WHERE LINK = %1").arg(kCustomer)), 1);
    form->ActionUpdateIdlePass();
    QApplication::processEvents();
    TFolioCommonForm* invoice = LockProbed(form->ActiveFolioForm());
    ASSERT_NE(invoice, nullptr);
    EXPECT_EQ(invoice->FolioXX()->FolioMX().FolioType(), ftInvoice);
    EXPECT_EQ(invoice->FolioXX()->FolioMX().FolioId(), folio);
    EXPECT_EQ(AddressLink(invoice), kCustomer);
    form->ActionUpdateIdlePass();
    EXPECT_TRUE(form->MenuItemEditCustomer->isEnabled()) << "the invoice's customer can be edited";

    // The invoice opened anew stands in the classic window, whose address panel
    // offers the edit too.
    form->MdiArea()->closeAllSubWindows();
    QApplication::processEvents();
    form->FolioCX().OpenFolioParam(QStringLiteral("test"), ftInvoice, 0, 0, folio, 0, 0, false, false);
    QApplication::processEvents();
    auto* classic = qobject_cast<TMDIfolio*>(LockProbed(form->ActiveFolioForm()));
    ASSERT_NE(classic, nullptr);
    form->ActionUpdateIdlePass();
    EXPECT_TRUE(form->MenuItemEditCustomer->isEnabled());
    EXPECT_TRUE(classic->AddressPanel()->LabelEdit->isEnabled());
}

TEST_F(SaleScreenCustomerDb, ACustomerMadeOnTheCardFromTheSearchsNewIsTheSalesCustomerWithTheSavedAddress)
{
    // The program's customer card makes the search's new customers.
    RegisterCardForms();
    if (Scalar(QStringLiteral("SELECT COUNT(*) FROM Countries WHERE CountryNumber = 45")) == 0)
        db.Exec("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, CountryGroupNumber, MarkAsDeleted)"
                " VALUES (45, 'DK', 'Denmark', 0, 0)");
    TFolioCommonForm* sale = OpenSale();
    ASSERT_NE(sale, nullptr);
    form->ActionUpdateIdlePass();
    QMenu* menu = PressCustomer();
    ASSERT_NE(menu, nullptr);
    QStringList seen;
    SearchBy(menu, [this, &seen](TCustomerSearchWithNewForm* search) {
        QTest::keyClicks(search->GuestLastName(), QStringLiteral("Lund"));
        // Each window the New button opens is answered as a person would: the
        // kind of customer kept, then the card filled in and saved.
        auto answer = std::make_shared<std::function<void()>>();
        *answer = [this, &seen, answer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* kind = qobject_cast<TCustomerTypeSelectForm*>(modal)) {
                seen << QStringLiteral("kind");
                QTest::mouseClick(kind->btnOk, Qt::LeftButton);
            } else if (auto* card = qobject_cast<TKunde*>(modal)) {
                seen << QStringLiteral("card:") + card->edtLastName->text();
                QTest::keyClicks(card->EditAddress1, QStringLiteral("Strandvej 1"));
                card->cbxCountry->setCurrentIndex(card->cbxCountry->findData(45));
                // The first salesman of the list (the blank entry before him).
                card->cbxSalesman->setCurrentIndex(1);
                QTest::mouseClick(card->ButtonSaveAndFinish, Qt::LeftButton);
                if (card->isVisible()) {
                    seen << QStringLiteral("still open:") + prompter.Messages.value(prompter.Messages.size() - 1);
                    card->close();
                }
                return;
            }
            if (seen.size() < 10)
                QTimer::singleShot(50, *answer);
        };
        QTimer::singleShot(50, *answer);
        search->NewButton()->click();
    });
    EXPECT_EQ(seen.join(QLatin1Char(' ')), QStringLiteral("kind card:Lund")) << "the kind, then the card with the name";
    const int number = Scalar(QStringLiteral(
        "SELECT MAX(CustomerNumber) FROM Customer WHERE LastName = 'Lund' AND Address1 = 'Strandvej 1'"));
    ASSERT_GT(number, 0) << "the card saved the customer with the address";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationAddress WHERE LINK = %1 AND LASTNAME = 'Lund'"
                                    " AND ADDRESS1 = 'Strandvej 1'")
                         .arg(number)),
              1)
        << "the sale's address is the saved customer's";
    form->ActionUpdateIdlePass();
    QApplication::processEvents();
    TFolioCommonForm* invoice = LockProbed(form->ActiveFolioForm());
    ASSERT_NE(invoice, nullptr);
    EXPECT_EQ(AddressLink(invoice), number);
}

} // namespace vendrix
