// The card's order book page as a person meets it: nothing read before the page
// is shown, then the ten years with the customer's sums, averages and rounding,
// and the detail view, the registered order book frame, with the selected year's
// rows.

#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "customers/LockedCustomersFX.h"
#include "customers/card/ui/CardOrderBookPage.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/card/ui/RegisterCardForms.h"
#include "customers/lookup/ui/CustomerSearchForms.h"
#include "customers/lookup/ui/RegisterLookupForms.h"
#include "customers/ui/RegisterCustomersForms.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"
#include "support/CustomerCardSignIn.h"
#include "support/MouseDoubleClick.h"
#include "support/RecordingPrompter.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <memory>

namespace vendrix {

namespace {

class CardOrderBookPage : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        TDialog::SetPrompter(&Prompter);
        RegisterCardForms();
        RegisterCustomersForms();
        SignInWithGuestCardAccess(db, alReadWrite);
        WithDenmark(db);
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, CountryNumber,"
                " SalesmanNumber, MarkAsDeleted) VALUES (500, 1, 'Berg', 'Eva', 45, 310, 0)");
        Year = THotelSetupTX::SystemDateGet().year();
    }
    void TearDown() override
    {
        TLockedCustomersFX::Unlock(500);
        GetLoginSMX()->Logout();
        TPersonelAccessFX::Shared().Invalidate();
        TDialog::SetPrompter(nullptr);
        TChainDatabaseTest::TearDown();
    }
    void AddRow(int AYear, const char* ADay, int AStatus, int ANights, const char* ARooms)
    {
        db.Exec(QStringLiteral("INSERT INTO CustomerOrdreBook (CustomerNumber, ContactpersonCustomerNumber,"
                               " HotelCustomerNumber, DateForValue, ReservationStatus, SegmentNumber, Correction,"
                               " ReadOnly, TurnOverRooms, NumberOfNightRooms, ReferenceNumber)"
                               " VALUES (500, 0, 1, '%1%2', %3, 0, 0, 0, %4, %5, 77)")
                    .arg(AYear)
                    .arg(QLatin1String(ADay))
                    .arg(AStatus)
                    .arg(QLatin1String(ARooms))
                    .arg(ANights));
    }
    std::unique_ptr<TKunde> OpenCard()
    {
        std::unique_ptr<TKunde> card(qobject_cast<TKunde*>(TFormRegistry::Create(QStringLiteral("TKunde"))));
        card->SetNewCustomer(false);
        card->SetCustomerNumber(500);
        card->SetAccessLevel(alReadWrite);
        card->show();
        QApplication::processEvents();
        return card;
    }
    TRecordingPrompter Prompter;
    int Year = 0;
};

QStringList RowTexts(QTableWidget* AGrid, int ARow, std::initializer_list<int> AColumns)
{
    QStringList texts;
    for (int column : AColumns)
        texts << (AGrid->item(ARow, column) ? AGrid->item(ARow, column)->text() : QString());
    return texts;
}

} // namespace

TEST_F(CardOrderBookPage, TheYearsShowTheSumsAndTheDetailViewTheSelectedYear)
{
    // This year: 1000.00 over 3 nights, and a waiting-list row left out; last
    // year: 0.50 three times (1.50, shown 2) and a turnover without nights.
    AddRow(Year, "0301", 0, 2, "600.00");
    AddRow(Year, "0302", 1, 1, "400.00");
    AddRow(Year, "0303", 3, 5, "999.00");
    AddRow(Year - 1, "0301", 0, 0, "0.50");
    AddRow(Year - 1, "0302", 0, 0, "0.50");
    AddRow(Year - 1, "0303", 0, 0, "0.50");
    AddRow(Year - 2, "0303", 0, 0, "2.50");

    std::unique_ptr<TKunde> card = OpenCard();
    TCardOrderBookPage& page = card->OrderBookPage();
    EXPECT_EQ(page.OrdreBookValue(), nullptr) << "nothing is read before the page is shown";
    card->ShowPage(ctbOrderBook);
    QApplication::processEvents();
    QTableWidget* grid = page.XStringGridTotalOrdreBook;
    ASSERT_EQ(grid->rowCount(), 10);
    EXPECT_EQ(grid->columnCount(), 18) << "no points column without the bonus settings";
    EXPECT_EQ(grid->item(0, 0)->text(), QString::number(Year - 7));
    EXPECT_EQ(grid->item(9, 0)->text(), QString::number(Year + 2));
    EXPECT_EQ(grid->currentRow(), 7) << "the current year";
    // Year, rooms turnover, average, nights, total turnover.
    struct TCase {
        int Row;
        QStringList Texts;
    };
    const TCase cases[] = {
        {7, {QString::number(Year), "1000", "333", "3", "1000"}},
        {6, {QString::number(Year - 1), "2", "0", "0", "2"}},
        {5, {QString::number(Year - 2), "2", "0", "0", "2"}},
        {8, {QString::number(Year + 1), "0", "0", "0", "0"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Row);
        EXPECT_EQ(RowTexts(grid, c.Row, {0, 1, 2, 3, 17}), c.Texts);
    }

    // The detail view of the selected year: the frame registered by name.
    page.ComboBoxOrderBookView->setCurrentIndex(page.ComboBoxOrderBookView->findData(TCardOrderBookPage::obvDetail));
    QApplication::processEvents();
    QWidget* frame = page.FrameOrdreBook();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    auto* rows = frame->findChild<QTreeWidget*>(QStringLiteral("cxGrid1"));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->topLevelItemCount(), 2) << "the waiting-list row stays out";
    page.ComboBoxOrderBookView->setCurrentIndex(page.ComboBoxOrderBookView->findData(TCardOrderBookPage::obvYear));
    QApplication::processEvents();
    EXPECT_FALSE(frame->isVisible());

    // A double click on last year opens its rows.
    grid->setCurrentCell(6, 0);
    DoubleClick(grid->viewport(), grid->visualItemRect(grid->item(6, 1)).center());
    QApplication::processEvents();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(rows->topLevelItemCount(), 3);
    EXPECT_TRUE(Prompter.Messages.isEmpty()) << Prompter.Messages.join('\n').toStdString();
}

} // namespace vendrix

namespace vendrix {

TEST_F(CardOrderBookPage, UpdOrderbookRebuildsTheCustomersRowsAndShowsTheYearsAgain)
{
    // No billed sales: the rebuild leaves only the row entered by hand.
    AddRow(Year, "0301", 0, 2, "600.00");
    AddRow(Year, "0302", 0, 1, "400.00");
    db.Exec(QStringLiteral("UPDATE CustomerOrdreBook SET ReadOnly = 1 WHERE DateForValue = '%1'")
                .arg(QString::number(Year) + QStringLiteral("0302")));
    THotelSetupTX::SetSetting(hsEnableOrderbookUpdateBackInTime, QStringLiteral("0"), 0);
    std::unique_ptr<TKunde> card = OpenCard();
    THotelSetupTX::SetSetting(hsEnableOrderbookUpdateBackInTime, QStringLiteral("1"), 0);
    TCardOrderBookPage& page = card->OrderBookPage();
    card->ShowPage(ctbOrderBook);
    QApplication::processEvents();
    QTableWidget* grid = page.XStringGridTotalOrdreBook;
    ASSERT_EQ(grid->item(7, 1)->text(), "1000");
    EXPECT_FALSE(page.Fromdate1->isVisible());
    EXPECT_FALSE(page.Fromdate2->isEnabled()) << "without the setting for updates back in time";
    page.UpdateOrderBookPopupMenuPopup();
    EXPECT_TRUE(page.Fromdate2->text().startsWith(QStringLiteral("From one month back (")));
    // The menu by its button, then "Normal".
    QTimer::singleShot(0, [&page] {
        QMenu* menu = page.cxBtnUpdateOrderBook->menu();
        ASSERT_TRUE(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(page.Normal1).center());
    });
    QTest::mouseClick(page.cxBtnUpdateOrderBook, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(grid->item(7, 1)->text(), "400");
    EXPECT_EQ(grid->currentRow(), 7);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerOrdreBook WHERE CustomerNumber = 500"), 1);
}

} // namespace vendrix

namespace vendrix {

using CardOrderBookTurnOver = CardOrderBookPage;

TEST_F(CardOrderBookTurnOver, ADeactivationOffersToMoveTheTurnoverWhichTheSaveMoves)
{
    RegisterLookupForms();
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, CountryNumber,"
            " SalesmanNumber, MarkAsDeleted) VALUES (501, 1, 'Dahl', 'Ole', 45, 310, 0)");
    const QString question = QStringLiteral(
        "You have chosen to deactivate this customer\r\nDo you wish to transfer the involved turnover to another "
        "customer?\r\n\r\nPlease note that this action cannot be reverted");
    enum TSearch { sNone, sClosed, sChosen };
    const struct {
        const char* Case;
        bool Rows;
        int Answer;
        TSearch Search;
        bool Reactivated;
        int MovedRows; // rows of 501 after the save
    } cases[] = {
        {"no order book rows: nothing asked", false, mrYes, sNone, false, 0},
        {"No", true, mrNo, sNone, false, 0},
        {"the search closed", true, mrYes, sClosed, false, 0},
        {"a customer chosen", true, mrYes, sChosen, false, 2},
        {"chosen, then reactivated before the save", true, mrYes, sChosen, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        db.Exec("DELETE FROM CustomerOrdreBook");
        db.Exec("DELETE FROM UniversalLog");
        db.Exec("UPDATE Customer SET MarkAsDeleted = 0");
        if (c.Rows) {
            AddRow(Year, "0301", 0, 2, "600.00");
            AddRow(Year, "0302", 0, 1, "400.00");
        }
        std::unique_ptr<TKunde> card = OpenCard();
        TScriptedPrompter prompts;
        prompts.Answers = {mrYes, c.Answer};
        TDialog::SetPrompter(&prompts);
        if (c.Search != sNone)
            QTimer::singleShot(0, [&] {
                auto* search = qobject_cast<TCustomerSearchForm*>(QApplication::activeModalWidget());
                ASSERT_NE(search, nullptr);
                EXPECT_FALSE(search->findChild<QPushButton*>(QStringLiteral("NewButton"))->isVisible());
                EXPECT_FALSE(search->ButtonCancelSearch()->isVisible()) << "no \"&New res.\"";
                if (c.Search == sClosed) {
                    search->close();
                    return;
                }
                search->Field(sfCustomerNo)->setText(QStringLiteral("501"));
                search->OKButton()->click();
            });
        QTest::mouseClick(card->ButtonMarkRecordAsDeleted, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(prompts.Messages.contains(question), c.Rows);
        EXPECT_EQ(card->OrderBookPage().TurnOverTarget(), c.Search == sChosen ? 501 : 0);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerOrdreBook WHERE CustomerNumber = 501"), 0)
            << "nothing moves before the save";
        if (c.Reactivated)
            QTest::mouseClick(card->ButtonMarkRecordAsDeleted, Qt::LeftButton);
        QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
        QApplication::processEvents();
        TDialog::SetPrompter(&Prompter);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Customer WHERE CustomerNumber = 500 AND MarkAsDeleted = 1"),
                  c.Reactivated ? 0 : 1);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerOrdreBook WHERE CustomerNumber = 501"), c.MovedRows);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerOrdreBook WHERE CustomerNumber = 500"),
                  c.Rows && c.MovedRows == 0 ? 2 : 0);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM UniversalLog WHERE (Link = 500 AND Description = 'Turnover "
                         "transferred to customer # 501') OR (Link = 501 AND Description = 'Turnover transferred "
                         "from customer # 500')"),
                  c.MovedRows ? 2 : 0);
        EXPECT_EQ(card->OrderBookPage().TurnOverTarget(), 0) << "the save used it";
        card->close();
        TLockedCustomersFX::Unlock(500);
    }
}

} // namespace vendrix
