// The card's order book page as a person meets it: nothing read before the page
// is shown, then the ten years with the customer's sums, averages and rounding,
// and the detail view, the registered order book frame, with the selected year's
// rows.

#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/ui/CardOrderBookPage.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/card/ui/RegisterCardForms.h"
#include "customers/lookup/ui/CustomerSearchForms.h"
#include "customers/lookup/ui/RegisterLookupForms.h"
#include "customers/card/ui/RichEditViewForm.h"
#include "frontdesk/ui/RegisterFrontdeskForms.h"
#include "frontdesk/ui/ResStatusFilterSelectForm.h"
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
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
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
    void AddSegmentRow(const QString& ADay, int ASegment, const char* ARooms, int ANights = 0)
    {
        db.Exec(QStringLiteral("INSERT INTO CustomerOrdreBook (CustomerNumber, ContactpersonCustomerNumber,"
                               " HotelCustomerNumber, DateForValue, ReservationStatus, SegmentNumber, Correction,"
                               " ReadOnly, TurnOverRooms, NumberOfNightRooms, ReferenceNumber)"
                               " VALUES (500, 0, 1, '%1', 0, %2, 0, 0, %3, %4, 77)")
                    .arg(ADay)
                    .arg(ASegment)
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

    // A double click on last year drills it down to its months.
    grid->setCurrentCell(6, 0);
    DoubleClick(grid->viewport(), grid->visualItemRect(grid->item(6, 1)).center());
    QApplication::processEvents();
    EXPECT_EQ(page.ComboBoxOrderBookView->currentData().toInt(), TCardOrderBookPage::obvMonth);
    ASSERT_NE(page.PageControlOrderBookPerMonth, nullptr);
    EXPECT_TRUE(page.PageControlOrderBookPerMonth->isVisible());
    QTableWidget* months = page.OrdreBookMonthArrayOfStringGrids.at(0);
    EXPECT_EQ(months->horizontalHeaderItem(0)->text(), QString::number(Year - 1));
    EXPECT_EQ(RowTexts(months, 2, {1, 17}), (QStringList{"2", "2"})) << "March: three times 0.50";
    EXPECT_EQ(RowTexts(months, 12, {1, 17}), (QStringList{"2", "2"})) << "the total row";
    EXPECT_EQ(RowTexts(months, 3, {1, 17}), (QStringList{"0", "0"}));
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

namespace vendrix {

using CardOrderBookViews = CardOrderBookPage;

TEST_F(CardOrderBookViews, SegmentsGetPagesAndTheMonthViewDrillsAYearDown)
{
    db.Exec("INSERT INTO Segments (Number, Text) VALUES (3, 'Leisure')");
    db.Exec("INSERT INTO Segments (Number, Text) VALUES (4, 'Business')");
    const QString y = QString::number(Year);
    const QString last = QString::number(Year - 1);
    AddSegmentRow(last + "0601", 4, "50.00");
    AddSegmentRow(y + "0301", 3, "100.00", 1);
    AddSegmentRow(y + "0510", 3, "300.00", 2);
    AddSegmentRow(y + "0511", 0, "7.00");
    AddSegmentRow(y + "0512", 9, "11.00"); // a segment no longer listed

    std::unique_ptr<TKunde> card = OpenCard();
    TCardOrderBookPage& page = card->OrderBookPage();
    card->ShowPage(ctbOrderBook);
    QApplication::processEvents();
    // Pages in the order the years meet their segments; the unlisted one hidden.
    QTabWidget* pages = page.PageControlOrdreBook;
    ASSERT_EQ(pages->count(), 4);
    EXPECT_EQ(page.ArrayOfSegmentNumber, (QList<int>{4, 3, 9}));
    const struct {
        int Page;
        const char* Caption;
        bool Visible;
        const char* Grid;
        const char* ThisYear; // rooms turnover in the current year's row
        const char* LastYear;
    } years[] = {
        {0, "Total all segments", true, "XStringGridTotalOrdreBook", "418", "50"},
        {1, "Business", true, "StringGridSegmentYear00000004", "0", "50"},
        {2, "Leisure", true, "StringGridSegmentYear00000003", "400", "0"},
        {3, "", false, "StringGridSegmentYear00000009", "11", "0"},
    };
    for (const auto& c : years) {
        SCOPED_TRACE(c.Page);
        EXPECT_EQ(pages->tabText(c.Page), QLatin1String(c.Caption));
        EXPECT_EQ(pages->isTabVisible(c.Page), c.Visible);
        auto* grid = pages->widget(c.Page)->findChild<QTableWidget*>();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->objectName(), QLatin1String(c.Grid));
        EXPECT_EQ(grid->columnCount(), 18);
        EXPECT_EQ(grid->currentRow(), 7);
        EXPECT_EQ(grid->item(7, 0)->text(), y);
        EXPECT_EQ(grid->item(7, 1)->text(), QLatin1String(c.ThisYear));
        EXPECT_EQ(grid->item(6, 1)->text(), QLatin1String(c.LastYear));
    }
    EXPECT_EQ(page.XStringGridTotalOrdreBook->item(7, 2)->text(), "139") << "418 over 3 nights";
    EXPECT_FALSE(page.FHeaderPanels->Panel(6)->isVisible()) << "no bonus panel without the bonus column";

    // The month view of the total grid's current year: every segment of the year.
    page.ComboBoxOrderBookView->setCurrentIndex(page.ComboBoxOrderBookView->findData(TCardOrderBookPage::obvMonth));
    QApplication::processEvents();
    ASSERT_NE(page.PageControlOrderBookPerMonth, nullptr);
    QTabWidget* months = page.PageControlOrderBookPerMonth;
    ASSERT_EQ(months->count(), 3);
    EXPECT_EQ(months->tabText(0), "Total all segments");
    EXPECT_EQ(months->tabText(1), "Leisure");
    EXPECT_FALSE(months->isTabVisible(2));
    QTableWidget* all = page.OrdreBookMonthArrayOfStringGrids.at(0);
    EXPECT_EQ(all->objectName(), "StringGridSegmentMonthTotal");
    EXPECT_EQ(all->rowCount(), 13);
    EXPECT_EQ(all->item(12, 0)->text(), "Total");
    EXPECT_EQ(all->horizontalHeaderItem(0)->text(), y);
    const struct {
        int Grid;
        int Row;
        QStringList Texts; // turnover, average, nights, total
    } cells[] = {
        {0, 2, {"100", "100", "1", "100"}}, {0, 4, {"318", "159", "2", "318"}},  {0, 12, {"418", "139", "3", "418"}},
        {1, 4, {"300", "150", "2", "300"}}, {1, 12, {"400", "133", "3", "400"}}, {2, 4, {"11", "0", "0", "11"}},
        {0, 5, {"0", "0", "0", "0"}},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(QStringLiteral("grid %1 row %2").arg(c.Grid).arg(c.Row).toStdString());
        EXPECT_EQ(RowTexts(page.OrdreBookMonthArrayOfStringGrids.at(size_t(c.Grid)), c.Row, {1, 2, 3, 17}), c.Texts);
    }

    // Back to the years, then a segment page's double click drills its segment alone.
    page.ComboBoxOrderBookView->setCurrentIndex(page.ComboBoxOrderBookView->findData(TCardOrderBookPage::obvYear));
    QApplication::processEvents();
    EXPECT_EQ(page.PageControlOrderBookPerMonth, nullptr);
    pages->setCurrentIndex(2);
    auto* leisure = pages->widget(2)->findChild<QTableWidget*>();
    leisure->setCurrentCell(7, 1);
    DoubleClick(leisure->viewport(), leisure->visualItemRect(leisure->item(7, 1)).center());
    QApplication::processEvents();
    ASSERT_NE(page.PageControlOrderBookPerMonth, nullptr);
    EXPECT_EQ(page.PageControlOrderBookPerMonth->count(), 2);
    EXPECT_EQ(RowTexts(page.OrdreBookMonthArrayOfStringGrids.at(0), 12, {1}), QStringList{"400"});

    // A year of zeros is not drilled down.
    page.ComboBoxOrderBookView->setCurrentIndex(page.ComboBoxOrderBookView->findData(TCardOrderBookPage::obvYear));
    pages->setCurrentIndex(0);
    page.XStringGridTotalOrdreBook->setCurrentCell(9, 1);
    page.ComboBoxOrderBookViewChange(page.XStringGridTotalOrdreBook);
    EXPECT_EQ(Prompter.Messages, QStringList{"Period contains only zero-values - values will not be specified."});
    EXPECT_EQ(page.PageControlOrderBookPerMonth, nullptr);
    EXPECT_EQ(page.ComboBoxOrderBookView->currentData().toInt(), TCardOrderBookPage::obvYear);

    // The month view open, another hotel chosen: the same year and segment read again.
    page.XStringGridTotalOrdreBook->setCurrentCell(7, 1);
    page.ComboBoxOrderBookViewChange(page.XStringGridTotalOrdreBook);
    ASSERT_NE(page.PageControlOrderBookPerMonth, nullptr);
    AddSegmentRow(y + "0515", 3, "100.00", 1);
    emit card->cxHotelComboBox->activated(card->cxHotelComboBox->currentIndex());
    QApplication::processEvents();
    ASSERT_NE(page.PageControlOrderBookPerMonth, nullptr);
    QTableWidget* again = page.OrdreBookMonthArrayOfStringGrids.at(0);
    EXPECT_EQ(again->horizontalHeaderItem(0)->text(), y);
    EXPECT_EQ(RowTexts(again, 12, {1, 2, 3}), (QStringList{"518", "130", "4"}));
    EXPECT_EQ(page.XStringGridTotalOrdreBook->item(7, 1)->text(), "518");
}

TEST_F(CardOrderBookViews, ACustomerWithoutRowsShowsZerosAndDrillsNothing)
{
    std::unique_ptr<TKunde> card = OpenCard();
    TCardOrderBookPage& page = card->OrderBookPage();
    card->ShowPage(ctbOrderBook);
    QApplication::processEvents();
    EXPECT_EQ(page.PageControlOrdreBook->count(), 1);
    for (int r = 0; r < 10; ++r)
        for (int c = 1; c < 18; ++c)
            ASSERT_EQ(page.XStringGridTotalOrdreBook->item(r, c)->text(), "0") << r << "/" << c;
    page.ComboBoxOrderBookViewChange(page.XStringGridTotalOrdreBook);
    EXPECT_EQ(page.PageControlOrderBookPerMonth, nullptr);
    EXPECT_TRUE(Prompter.Messages.isEmpty());
}

TEST_F(CardOrderBookViews, TheHeaderPanelsFollowTheColumnsAsTheGridScrolls)
{
    AddSegmentRow(QString::number(Year) + "0301", 0, "10.00", 1);
    std::unique_ptr<TKunde> card = OpenCard();
    TCardOrderBookPage& page = card->OrderBookPage();
    card->ShowPage(ctbOrderBook);
    QApplication::processEvents();
    QTableWidget* grid = page.XStringGridTotalOrdreBook;
    TOrderBookHeaderPanels* panels = page.FHeaderPanels;
    const auto span = [grid](int AFirst, int ALast) {
        int width = 0;
        for (int c = AFirst; c <= ALast; ++c)
            width += grid->columnWidth(c);
        return width;
    };
    EXPECT_EQ(panels->Panel(0)->text(), "Rooms");
    EXPECT_EQ(panels->Panel(0)->width(), span(1, 7));
    EXPECT_EQ(panels->Panel(0)->geometry().right() + 1, panels->Panel(1)->x()) << "each right of the one before";
    // Columns widened by the user: the grid no longer shows them all.
    for (int c = 1; c <= 16; ++c)
        grid->setColumnWidth(c, 120);
    QApplication::processEvents();
    EXPECT_EQ(panels->Panel(0)->x(),
              grid->viewport()->mapTo(panels->Strip()->parentWidget(), QPoint(grid->columnViewportPosition(1), 0)).x()
                  - panels->Strip()->x())
        << "over column 1";
    ASSERT_GE(grid->horizontalScrollBar()->maximum(), 9) << "the grid must be narrower than its columns";
    // Scrolled by whole columns: the rooms group wholly out, day meetings from column 9.
    grid->horizontalScrollBar()->setValue(9);
    QApplication::processEvents();
    EXPECT_FALSE(panels->Panel(0)->isVisible());
    EXPECT_EQ(panels->Panel(0)->width(), 0);
    EXPECT_EQ(panels->Panel(1)->width(), span(9, 11));
    EXPECT_EQ(panels->Panel(1)->x(), panels->Panel(0)->x());
}

TEST_F(CardOrderBookViews, TheFilterDialogSetsTheStatusesTheViewsRead)
{
    RegisterFrontdeskForms();
    AddRow(Year, "0301", 0, 2, "600.00");
    AddRow(Year, "0303", 3, 5, "999.00"); // waiting list
    std::unique_ptr<TKunde> card = OpenCard();
    TCardOrderBookPage& page = card->OrderBookPage();
    card->ShowPage(ctbOrderBook);
    QApplication::processEvents();
    ASSERT_EQ(page.XStringGridTotalOrdreBook->item(7, 1)->text(), "600");
    const struct {
        const char* Case;
        bool Ok;
        const char* Rooms;
    } cases[] = {{"the waiting list ticked, Close", false, "600"}, {"the waiting list ticked, OK", true, "1599"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TResStatusFilterSelectForm*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Filter Orderbook");
            EXPECT_TRUE(page.cxBtnOrdrebookFilter->isDown());
            QListWidget* list = dialog->RzCheckList1();
            EXPECT_EQ(list->item(4)->checkState(), Qt::Unchecked) << "not by default";
            EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
            const QRect box = list->visualItemRect(list->item(4));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
            if (list->item(4)->checkState() != Qt::Checked)
                list->item(4)->setCheckState(Qt::Checked);
            QTest::mouseClick(c.Ok ? dialog->bbOK() : dialog->bbClose(), Qt::LeftButton);
        });
        QTest::mouseClick(page.cxBtnOrdrebookFilter, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(page.cxBtnOrdrebookFilter->isDown());
        EXPECT_EQ(page.XStringGridTotalOrdreBook->item(7, 1)->text(), QLatin1String(c.Rooms));
    }
    EXPECT_EQ(page.FOrderBookReservationStatusFilter & (1u << 4), 1u << 4);
}

TEST(CardOrderBookFigures, AveragesKeepFourDecimalsRoundedHalfToEven)
{
    const struct {
        const char* Turnover;
        int Count;
        qint64 Units; // ten-thousandths
    } cases[] = {
        {"1000.00", 3, 3333333},                 // 333.3333, shown 333
        {"69.999", 20, 35000},                   // 3.49995: the half goes to the even 3.5000 (shown 4)
        {"69.997", 20, 34998},                   // 3.49985: to the even 3.4998
        {"2.00", 3, 6667},       {"5.00", 0, 0}, // no nights: no average
        {"-1.00", 3, -3333},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Turnover);
        const TCurrency average = TCardOrderBookPage::AverageHalfEven(
            TCurrency::VarToCurrencyDef(QString::fromLatin1(c.Turnover), TCurrency()), TCurrency::FromInt(c.Count));
        EXPECT_EQ(average.Units(), c.Units);
    }
    EXPECT_EQ(TCurrency::FromUnits(35000).Round(0, rmHalfEven).Units() / TCurrency::Scale, 4);
}

TEST(CardOrderBookHelp, TheHelpFileIsNamedByATwoLetterCodeOnly)
{
    const struct {
        const char* Code;
        const char* File;
    } cases[] = {
        {"DA", "/opt/app/HelpDocs/DA/OrderBookDefinitions.rtf"},
        {"tr", "/opt/app/HelpDocs/tr/OrderBookDefinitions.rtf"},
        {"", ""},
        {"D", ""},
        {"DAN", ""},
        {"..", ""},
        {"D/", ""},
        {"../../etc", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCardOrderBookPage::HelpFileName(QStringLiteral("/opt/app"), QLatin1String(c.Code)),
                  QLatin1String(c.File))
            << c.Code;
}

TEST_F(CardOrderBookViews, TheHelpViewerShowsTheTextOfItsFile)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("OrderBookDefinitions.rtf");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("{\\rtf1\\ansi {\\b Turnover} is every sale.\\par}");
    out.close();
    TRichEditViewForm viewer;
    viewer.SetFileName(file);
    EXPECT_TRUE(viewer.RichEdit()->toPlainText().contains("Turnover is every sale."))
        << viewer.RichEdit()->toPlainText().toStdString();
    EXPECT_FALSE(viewer.RichEdit()->toPlainText().contains("rtf1"));
    viewer.SetFileName(folder.filePath("missing.rtf"));
    EXPECT_TRUE(viewer.RichEdit()->toPlainText().startsWith("The file "));
}

TEST_F(CardOrderBookViews, TheHelpButtonShowsTheFileOfTheUsersLanguageInOneViewer)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("HelpDocs/DA"));
    QFile out(folder.filePath("HelpDocs/DA/OrderBookDefinitions.rtf"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("{\\rtf1 Stay: one arrival.\\par}");
    out.close();
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    struct TBack {
        QString Folder;
        ~TBack() { QDir::setCurrent(Folder); }
    } back{before};
    const auto viewers = [] {
        int count = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            count += qobject_cast<TRichEditViewForm*>(top) && top->isVisible() ? 1 : 0;
        return count;
    };
    std::unique_ptr<TKunde> card = OpenCard();
    TCardOrderBookPage& page = card->OrderBookPage();
    card->ShowPage(ctbOrderBook);
    QApplication::processEvents();
    // A user without a preferred language: nothing opens.
    QTest::mouseClick(page.cxBtnOrderbookHelp, Qt::LeftButton);
    EXPECT_EQ(viewers(), 0);
    db.Exec("UPDATE Personel SET LanguageIDPrefered = 6 WHERE UserIDNumber = 310");
    GetLoginSMX()->Logout();
    QSqlQuery q = db.Exec("SELECT MIN(PK_Department) FROM Departments");
    ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, "DESK", "Secret-1", q.next() ? q.value(0).toInt() : 0, 1), erNone);
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(page.cxBtnOrderbookHelp, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(viewers(), 1) << "one viewer, used again";
    }
    TRichEditViewForm* viewer = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<TRichEditViewForm*>(top))
            viewer = found;
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->FileName().endsWith("HelpDocs/DA/OrderBookDefinitions.rtf"));
    EXPECT_TRUE(viewer->RichEdit()->toPlainText().contains("Stay: one arrival."));
    viewer->close();
    QApplication::processEvents();
}

TEST_F(CardOrderBookViews, WithBothBonusSettingsThePointsColumnAndItsPanelShow)
{
    const struct {
        bool System;
        bool Cards;
        int Columns;
    } cases[] = {{false, false, 18}, {true, false, 18}, {false, true, 18}, {true, true, 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Columns);
        THotelSetupTX::SetSettingBool(hsBonusSystemEnabled, c.System, 0);
        THotelSetupTX::SetSettingBool(hsUseBonusCardSystem, c.Cards, 0);
        std::unique_ptr<TKunde> card = OpenCard();
        TCardOrderBookPage& page = card->OrderBookPage();
        card->ShowPage(ctbOrderBook);
        QApplication::processEvents();
        QTableWidget* grid = page.XStringGridTotalOrdreBook;
        ASSERT_EQ(grid->columnCount(), c.Columns);
        // The last columns scrolled into sight.
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        QApplication::processEvents();
        EXPECT_TRUE(page.FHeaderPanels->Panel(5)->isVisible());
        EXPECT_EQ(page.FHeaderPanels->Panel(6)->isVisible(), c.Columns == 19);
        if (c.Columns == 19) {
            EXPECT_EQ(grid->horizontalHeaderItem(18)->text(), "Points");
            EXPECT_EQ(grid->item(7, 18)->foreground().color(), QColor(Qt::red));
            EXPECT_EQ(page.FHeaderPanels->Panel(6)->text(), "Bonus");
        }
        card->close();
        TLockedCustomersFX::Unlock(500);
    }
}

TEST_F(CardOrderBookViews, AReadOnlyCardShowsTheOrderBookAndRebuildsNone)
{
    AddRow(Year, "0301", 0, 2, "600.00");
    std::unique_ptr<TKunde> card(qobject_cast<TKunde*>(TFormRegistry::Create(QStringLiteral("TKunde"))));
    card->SetNewCustomer(false);
    card->SetCustomerNumber(500);
    card->SetAccessLevel(alReadOnly);
    card->show();
    QApplication::processEvents();
    TCardOrderBookPage& page = card->OrderBookPage();
    card->ShowPage(ctbOrderBook);
    QApplication::processEvents();
    ASSERT_TRUE(card->XX().ReadOnly());
    EXPECT_TRUE(page.XStringGridTotalOrdreBook->isEnabled());
    EXPECT_TRUE(page.ComboBoxOrderBookView->isEnabled());
    EXPECT_EQ(page.XStringGridTotalOrdreBook->item(7, 1)->text(), "600");
    EXPECT_FALSE(page.cxBtnUpdateOrderBook->isEnabled());
    page.UpdateOrderBook(QDate());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerOrdreBook WHERE CustomerNumber = 500"), 1)
        << "the rebuild would have removed the row entered by hand";
}

} // namespace vendrix
