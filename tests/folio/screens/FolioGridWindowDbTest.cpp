// The grid folio window on a sales folio of the engine under test: its folio
// levels before and after a split, the hidden Hotel column of a single hotel,
// the tabs of closed split folios during a check-out, lines dragged onto a level
// tab, and the side-order tiles of a posted ware.

#include "FolioManagerFixture.h"
#include "controls/ui/RCADigital.h"
#include "folio/controller/FolioXX.h"
#include "folio/screens/FolioBaseForm.h"
#include "folio/store/FolioFX.h"
#include "schema/TypeNoNameFX.h"
#include "wares/WareFX.h"
#include "wares/WareML.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

namespace vendrix {

// FolioGridWindowPrompter.cpp: messages answered with OK while on.
void AnswerGridWindowMessages(bool AValue);
QStringList GridWindowMessages();

namespace {
constexpr int kSide = 11;
constexpr int kSideToo = 12;

// Posting takes folio, pieces and price, so Posting(1, 2, 50) adds a line of 100 to folio 1. Each
// case posts first and then opens a window with SalesWindow(), which loads what is stored by then.
class FolioGridWindow : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        AnswerGridWindowMessages(true);
        // PostgreSQL leaves a serial sequence where it is when a row comes with an explicit
        // number. setval moves it to the highest FolioNumber, so the next folio drawn from it gets
        // MAX + 1 and no duplicate key. The folios must be there first, hence the place after the
        // base SetUp.
        if (TTestDatabase::UsePostgres())
            db.Exec("SELECT setval(pg_get_serial_sequence('folios', 'folionumber'), (SELECT MAX(FolioNumber) FROM "
                    "Folios))");
    }

    // The sales window on folio 1, its controller wired as the folio controller does.
    std::unique_ptr<TFolioSaleTableForm> SalesWindow()
    {
        // EXPECT and a null return replace ASSERT, which GoogleTest allows only in functions
        // returning void. Callers must check the window before they use it.
        auto controller = TFolioXX::CreateNew(Item(ftSales, 0, -1, 1));
        EXPECT_TRUE(controller);
        if (!controller)
            return nullptr;
        controller->FolioMX().XTransactionInfo = true;
        controller->LoadData();
        QDeadlineTimer deadline(15000);
        // Lock probes finish through the event loop, so events are pumped until none is pending.
        // After 15 seconds the helper goes on without failing the case.
        while (controller->FolioMX().PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        auto window = std::make_unique<TFolioSaleTableForm>();
        window->SetXX(controller.release());
        // The calculator's answer: two bills for a split, else the lines whole.
        window->FolioXX()->OnSelectionNumberPad = [](TSelectedProperties* selection) {
            const bool split = selection->TraverseMode == tmSplitCalc;
            // For tmSplitCalc the answer is 2 and Price stays as it was passed in; for every other
            // mode it is 0 pieces and a zero price. Result is set in both, as if the user had
            // confirmed.
            selection->Pcs = split ? 2 : 0;
            if (!split)
                selection->Price = TCurrency();
            selection->Result = true;
        };
        return window;
    }

    static void SelectRow(QTableView* AView, int ARow)
    {
        AView->selectionModel()->select(AView->model()->index(ARow, 0),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    void TearDown() override
    {
        AnswerGridWindowMessages(false);
        TFolioManagerTest::TearDown();
    }

    // Reads the database and not the window, so a case sees what was stored and not merely what is
    // displayed.
    int LinesOn(int AFolio)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND ShowOnBillFlag = 1"
                                     " AND MovedDeleted = 0")
                          .arg(AFolio));
    }

    // A line of its own on folio 1 after the split, shown by the window: the
    // split's lines carry their shares with them.
    int FreshLineRow(TFolioBaseForm& AWindow)
    {
        Posting(1, 1, 30);
        AWindow.RefreshTransactions();
        QAbstractItemModel* lines = AWindow.gtvTransaction->model();
        // The column is found by its caption because its position depends on the layout. The first
        // row showing 30 wins, so callers must keep other totals of 30 off folio 1; they post 50
        // and 20. The row number holds until the lines are read again, and -1 means no such line
        // is shown.
        for (int c = 0; c < lines->columnCount(); ++c)
            if (lines->headerData(c, Qt::Horizontal).toString() == QLatin1String("Total"))
                for (int r = 0; r < lines->rowCount(); ++r)
                    if (lines->index(r, c).data().toDouble() == 30)
                        return r;
        return -1;
    }

    // A level's tag is its folio number, while LevelTag, LevelVisible and the drag methods take
    // the tab's position. This maps the one to the other; -1 means the folio has no tab.
    int LevelOf(TFolioBaseForm& AWindow, int AFolio)
    {
        for (int i = 0; i < AWindow.LevelCount(); ++i)
            if (AWindow.LevelTag(i) == AFolio)
                return i;
        return -1;
    }
};
} // namespace

TEST_F(FolioGridWindow, ASalesFolioHasOneLevelUntilItsOneSplitShowsATabPerFolio)
{
    Posting(1, 2, 50);
    Posting(1, 1, 30);
    auto window = SalesWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->LevelCount(), 1);
    EXPECT_FALSE(window->LevelTabsVisible());
    // 2 pieces at 50 and 1 piece at 30: 2 x 50 + 30 = 130.
    EXPECT_EQ(window->GetBalance(), TCurrency::FromInt(130));
    EXPECT_TRUE(window->HotelColumnRemoved()) << "the fixture's database holds one hotel";

    window->gtvTransaction->selectAll();
    ASSERT_TRUE(window->Split());
    EXPECT_TRUE(window->LevelTabsVisible());
    ASSERT_GE(window->LevelCount(), 2);
    // Split moves the window to the new folio, and three places must agree on it: the active tab,
    // the shared selection's sender folio and the folio the manager holds.
    EXPECT_NE(window->ActiveLevelTag(), 0);
    EXPECT_EQ(window->ActiveLevelTag(), TFolioMX::Selection().SenderFolioNumber) << "the new folio's level is active";
    EXPECT_EQ(window->FolioXX()->FolioMX().FolioId(), window->ActiveLevelTag());
    EXPECT_DOUBLE_EQ(window->rdBalance->FloatValue(), window->GetBalance().ToDouble())
        << "the display shows the active folio's balance";
    const int levels = window->LevelCount();

    // The second split must be refused without touching the tabs. The messages are searched with
    // contains because the list has been filling since SetUp.
    EXPECT_FALSE(window->Split());
    EXPECT_TRUE(GridWindowMessages().contains(QStringLiteral("Split is only possible once.")));
    EXPECT_EQ(window->LevelCount(), levels);
}

TEST_F(FolioGridWindow, TheLinesShowTheLayoutsColumnsWithTheirCaptionsAndTheAmountsFitTheWindow)
{
    Posting(1, 2, 50);
    auto window = SalesWindow();
    ASSERT_TRUE(window);
    // The folio window's size beside the sale screen's panels of a 1366 pixel wide till.
    window->resize(740, 500);
    window->show();
    QTableView* lines = window->gtvTransaction;
    // Walks the header by visual position and maps each to its logical column, leaving out hidden
    // sections. The list thus covers the order on screen too, and a column that merely moved fails
    // the comparison.
    const auto shown = [lines] {
        QStringList captions;
        const QHeaderView* header = lines->horizontalHeader();
        for (int visual = 0; visual < header->count(); ++visual)
            if (const int c = header->logicalIndex(visual); !header->isSectionHidden(c))
                captions << lines->model()->headerData(c, Qt::Horizontal).toString();
        return captions;
    };
    // The layout's columns the lines carry: a single hotel's folio has no Hotel
    // column, and the keys behind the lines are no column either.
    const QStringList layout{QStringLiteral("State"), QStringLiteral("Note"),  QStringLiteral("Date"),
                             QStringLiteral("Pcs"),   QStringLiteral("Grp"),   QStringLiteral("No"),
                             QStringLiteral("Text"),  QStringLiteral("Price"), QStringLiteral("Total"),
                             QStringLiteral("Bill"),  QStringLiteral("UserID")};
    EXPECT_EQ(shown(), layout);
    // A column fits when its left edge in the viewport plus its width is at most the viewport's
    // width. A missing caption leaves column at -1 and stops the case before anything is measured.
    for (const char* amount : {"Price", "Total"}) {
        int column = -1;
        for (int c = 0; c < lines->model()->columnCount(); ++c)
            if (lines->model()->headerData(c, Qt::Horizontal).toString() == QLatin1String(amount))
                column = c;
        ASSERT_GE(column, 0) << amount;
        EXPECT_LE(lines->columnViewportPosition(column) + lines->columnWidth(column), lines->viewport()->width())
            << amount << " is cut off at the window's right edge";
    }
    // The lines read anew (a posting, the deleted lines' switch) keep the layout.
    window->sbDeleted->setChecked(true);
    window->RefreshTransactions();
    EXPECT_EQ(shown(), layout) << "a refresh brought the fields back";
}

TEST_F(FolioGridWindow, DuringACheckoutTheTabsOfClosedSplitFoliosHide)
{
    Posting(1, 2, 50);
    auto window = SalesWindow();
    ASSERT_TRUE(window);
    window->gtvTransaction->selectAll();
    ASSERT_TRUE(window->Split());
    ASSERT_GE(window->LevelCount(), 2);
    const int closed = window->LevelTag(window->LevelCount() - 1);
    ASSERT_NE(closed, 1);
    // The UPDATE bypasses the manager, so RefreshSplit has to follow for the manager to learn that
    // the folio is closed.
    db.Exec(QStringLiteral("UPDATE Folios SET OpenFolio = 0 WHERE FolioNumber = %1").arg(closed));
    TFolioMX& manager = window->FolioXX()->FolioMX();
    manager.Folio().RefreshSplit(1, false);

    // DoFolioAfterScroll decides anew which tabs show. It runs twice on the same data with only
    // the ongoing action changed, so the hidden tab is due to faCheckout and not to the closed
    // folio alone.
    window->DoFolioAfterScroll();
    EXPECT_TRUE(window->LevelVisible(window->LevelCount() - 1)) << "outside a check-out every folio shows";
    manager.SetFolioActionOngoing(faCheckout);
    window->DoFolioAfterScroll();
    EXPECT_FALSE(window->LevelVisible(window->LevelCount() - 1));
    EXPECT_TRUE(window->LevelVisible(LevelOf(*window, 1)));
    manager.SetFolioActionOngoing(faNone);
}

TEST_F(FolioGridWindow, LinesDraggedOntoAnotherLevelMoveToItsFolioAndNeverOntoTheirOwnView)
{
    Posting(1, 1, 50);
    Posting(1, 1, 20);
    auto window = SalesWindow();
    ASSERT_TRUE(window);
    window->gtvTransaction->selectAll();
    ASSERT_TRUE(window->Split());
    // The split has left the new folio active. Folio 1 must be active again, since the lines to be
    // dragged are its own.
    window->ActivateLevel(1);
    ASSERT_EQ(window->ActiveLevelTag(), 1);
    const int target = LevelOf(*window, window->LevelTag(window->LevelCount() - 1));
    const int own = LevelOf(*window, 1);
    const int before = LinesOn(window->LevelTag(target));

    // The window is the source of the drag in each call. The active folio's own tab refuses,
    // another folio's tab accepts, and both pairings of the line views refuse.
    EXPECT_FALSE(window->LevelDragOver(own, *window));
    EXPECT_TRUE(window->LevelDragOver(target, *window));
    EXPECT_FALSE(window->ViewDragOver(*window, window->gtvTransaction, window->gtvTransaction));
    EXPECT_FALSE(window->ViewDragOver(*window, window->gtvTransactionSplit, window->gtvTransaction));

    // The fresh line lands on folio 1, so the count taken for the target stays valid. It is
    // selected only now because FreshLineRow reads the lines anew.
    const int fresh = FreshLineRow(*window);
    ASSERT_GE(fresh, 0) << "folio 1 shows no line of 30";
    SelectRow(window->gtvTransaction, fresh);
    window->LevelDragDrop(target, *window);
    EXPECT_EQ(LinesOn(window->LevelTag(target)), before + 1);
}

TEST_F(FolioGridWindow, TheMouseDropsLinesOnALevelTabAndNotOnTheirOwnView)
{
    Posting(1, 1, 50);
    Posting(1, 1, 20);
    auto window = SalesWindow();
    ASSERT_TRUE(window);
    window->show();
    window->gtvTransaction->selectAll();
    ASSERT_TRUE(window->Split());
    window->ActivateLevel(1);
    // tabRect gives a usable position only for a tab bar that is laid out, so the bar is shown and
    // pending events are handled first.
    window->FolioLevels->show();
    QCoreApplication::processEvents();
    const int target = LevelOf(*window, window->LevelTag(window->LevelCount() - 1));
    const int before = LinesOn(window->LevelTag(target));
    const int fresh = FreshLineRow(*window);
    ASSERT_GE(fresh, 0) << "folio 1 shows no line of 30";
    SelectRow(window->gtvTransaction, fresh);

    // Over the line view of the same window: refused, nothing moves.
    {
        // Drag and drop events only point to their mime data, so the object has to outlive both
        // events. The accepted drop below starts with data of its own.
        std::unique_ptr<QMimeData> data(window->LinesDragData());
        // Item views receive drag events on their viewport, not on the view widget itself.
        QWidget* view = window->gtvTransaction->viewport();
        QDragEnterEvent enter(view->rect().center(), Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(view, &enter);
        EXPECT_FALSE(enter.isAccepted());
        QDropEvent drop(QPointF(view->rect().center()), Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(view, &drop);
        EXPECT_FALSE(drop.isAccepted());
        EXPECT_EQ(LinesOn(window->LevelTag(target)), before);
    }
    // On the other folio's tab: taken, the line moves there.
    std::unique_ptr<QMimeData> data(window->LinesDragData());
    const QPoint tab = window->FolioLevels->tabRect(target).center();
    QDragEnterEvent enter(tab, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(window->FolioLevels, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(tab), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(window->FolioLevels, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(LinesOn(window->LevelTag(target)), before + 1);
}

// ---- Side orders ---------------------------------------------------------------------------

class FolioGridWindowSideorders : public FolioGridWindow {
protected:
    void SetUp() override
    {
        FolioGridWindow::SetUp();
        db.Exec("UPDATE Ware SET Price = 40 WHERE WareNumber = 1");
        for (const auto& [ware, name, price] :
             std::initializer_list<std::tuple<int, const char*, int>>{{kSide, "Fries", 15}, {kSideToo, "Salad", 12}})
            db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber,"
                                   " WareName, SortNumber, Arrangement, Price) VALUES (%1, 1, 0, 2000, '%2', %1, 0,"
                                   " %3)")
                        .arg(ware)
                        .arg(QLatin1String(name))
                        .arg(price));
        for (int ware : {1, kSide, kSideToo})
            db.Exec(
                QStringLiteral("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (%1, 21, 1)")
                    .arg(ware));
        // The database hands out the keys, so each is read back as the highest one right after its
        // INSERT. FK_NoName is 1 for Sides and 0 for Sauce; Sides comes back as Kind 1 and is the
        // group OK waits for.
        db.Exec("INSERT INTO TypeNoName (Name, Number, Type_FK, FK_NoName) VALUES ('Sides', 1, 3, 1)");
        Sides = Scalar("SELECT MAX(Type_PK) FROM TypeNoName");
        db.Exec("INSERT INTO TypeNoName (Name, Number, Type_FK, FK_NoName) VALUES ('Sauce', 2, 3, 0)");
        Sauce = Scalar("SELECT MAX(Type_PK) FROM TypeNoName");
        // Fries hang on ware 1 twice, under Sides and under Sauce, so a ware number alone does not
        // name a tile. Price 0 falls back to the ware's 15, while Salad's 9 overrides its 12. The
        // sort numbers keep the two Sides links next to each other.
        for (const auto& [item, relation, price, sort] : std::initializer_list<std::tuple<int, int, int, int>>{
                 {kSide, Sides, 0, 1}, {kSideToo, Sides, 9, 2}, {kSide, Sauce, 0, 3}})
            db.Exec(QStringLiteral("INSERT INTO WareXTab (FkWareItem, FkWareMain, FkWareRelation, Pieces, Price,"
                                   " SortNumber) VALUES (%1, 1, %2, 1, %3, %4)")
                        .arg(item)
                        .arg(relation)
                        .arg(price)
                        .arg(sort));
    }

    // The window after the main ware was posted, its side orders shown.
    std::unique_ptr<TFolioSaleTableForm> WindowWithSideorders()
    {
        auto window = SalesWindow();
        if (!window)
            return nullptr;
        TWareML& wares = window->FolioXX()->WareML();
        // No main ware is posted here: the ware list is pointed at ware 1 and the main line gets a
        // fixed key. This has to be done before PopulateSideorder, which builds the tiles and
        // leaves faSideorder as the ongoing action.
        wares.Setup4Sideorder(1);
        EXPECT_TRUE(wares.RefreshData());
        wares.MainTransactionPk = 99;
        // The main window's department wares.
        window->FolioXX()->FolioMX().DepartmentWareList = wares.WareDep();
        window->PopulateSideorder();
        return window;
    }

    int Sides = 0;
    int Sauce = 0;
};

TEST_F(FolioGridWindowSideorders, TheTilesAreGroupedByConsecutiveRelationsWithTheirPrices)
{
    auto window = WindowWithSideorders();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->FolioXX()->FolioMX().FolioActionOngoing(), faSideorder);
    const QList<TSideorderGroup>& groups = window->SideorderGroups();
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].Caption, QStringLiteral("Sides"));
    EXPECT_EQ(groups[0].Kind, 1);
    ASSERT_EQ(groups[0].Tiles.size(), 2);
    EXPECT_EQ(groups[0].Tiles[0].Text, QStringLiteral("Fries"));
    EXPECT_EQ(groups[0].Tiles[0].Price, TCurrency::FromInt(15)) << "a link price of 0 takes the ware's price";
    EXPECT_EQ(groups[0].Tiles[0].PriceText, QStringLiteral("Price: 15.00"));
    EXPECT_EQ(groups[0].Tiles[1].Price, TCurrency::FromInt(9)) << "the link's own price";
    EXPECT_EQ(groups[1].Caption, QStringLiteral("Sauce"));
    // isVisibleTo tells whether the panel would show if the window did. The window is not shown in
    // this case, so isVisible would be false.
    EXPECT_TRUE(window->PanelSideorders->isVisibleTo(window.get()));
    EXPECT_NE(window->TileCtrlSideorderList->findChild<QPushButton*>(QStringLiteral("SideorderOk")), nullptr);
}

TEST_F(FolioGridWindowSideorders, ATilePostsTheSideOrderAtTheWaresPriceAndOkWaitsForRequiredGroups)
{
    auto window = WindowWithSideorders();
    ASSERT_TRUE(window);
    TFolioStatusCodeHandler* handler = window->FolioXX()->StatusCodeHandlerAssigned()
                                           ? &window->FolioXX()->StatusCodeHandler()
                                           : nullptr;
    ASSERT_NE(handler, nullptr);
    handler->SetCollectMode(true);
    // Nothing is picked yet, so OK is refused; in collect mode the reason can be read from
    // ResultCodeSet.
    EXPECT_FALSE(window->SideorderOkClick());
    EXPECT_TRUE(handler->ResultCodeSet.Contains(rcfSideorderOngoing));
    EXPECT_TRUE(window->PanelSideorders->isVisibleTo(window.get())) << "the tiles stay";

    // This tile is Fries under Sauce, whose link price of 0 makes the line post at 15.
    const int sauceTile = window->SideorderGroups()[1].Tiles[0].Tag;
    window->SideorderTileClick(sauceTile);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 1 AND WareNumber = %1"
                                    " AND PriceOverwrite = 15")
                         .arg(kSide)),
              1);
    // The click has ended the faSideorder action, yet OK still refuses: what counts is the open
    // group, not the ongoing action.
    EXPECT_EQ(window->FolioXX()->FolioMX().FolioActionOngoing(), faNone);
    EXPECT_FALSE(window->SideorderOkClick()) << "a pick of another group leaves Sides open";

    // Salad belongs to Sides, the group still open, so OK now succeeds, hides the panel and takes
    // its height to 0.
    window->SideorderTileClick(window->SideorderGroups()[0].Tiles[1].Tag);
    EXPECT_TRUE(window->SideorderOkClick());
    EXPECT_FALSE(window->PanelSideorders->isVisibleTo(window.get()));
    EXPECT_EQ(window->FTileControlHeight, 0);
    handler->SetCollectMode(false);
}

} // namespace vendrix
