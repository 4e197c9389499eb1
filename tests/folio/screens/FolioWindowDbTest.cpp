// The classic folio window on the folio manager's till, offscreen in a document
// area: a sold, paid and billed sale and a room folio as the window shows them,
// the line selection over billed lines, the bill of the focused line, a folio held
// by a till in another process, lines dragged between two windows, the stacking
// of the windows and the caption's balance part.

#include "FolioManagerFixture.h"
#include "ScriptedPrompter.h"
#include "controls/ui/RCADigital.h"
#include "dialogs/cxGridDBTableViewCL.h"
#include "folio/LeasePeer.h"
#include "folio/controller/FolioXX.h"
#include "folio/screens/FolioWindow.h"
#include "forms/TForm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace vendrix {

namespace {

// Ware numbers passed to Posting: beer adds to a folio's balance, cash takes from it.
constexpr int kBeer = 1;
constexpr int kCash = 2;

// Opens real folio windows in a document area, each on its own loaded controller, and drives them
// by calling their handlers and grid selection directly. SellPayAndBill fills the sale that most
// tests start from, and has to run before Open, which loads the lines.
class FolioWindowDb : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        Main = std::make_unique<QWidget>();
        Area = new QMdiArea(Main.get());
        // Without frame and scroll bars the viewport is exactly the 900 by 600 set below, which
        // the stacking test relies on for its heights.
        Area->setFrameShape(QFrame::NoFrame);
        Area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Main->resize(900, 600);
        Area->setGeometry(0, 0, 900, 600);
        Main->show();
        TTForm::SetMainWindow(Main.get());
    }

    void TearDown() override
    {
        // The windows are deleted while the main widget and the fixture's database still exist,
        // since they hold controllers that work on that database.
        for (QMdiSubWindow* sub : Area->subWindowList())
            delete sub;
        TTForm::SetMainWindow(nullptr);
        Main.reset();
        TFolioManagerTest::TearDown();
    }

    // A sale folio 1 of three beer lines (2, 1 and 3 pieces at 40, the first on
    // bill 1) and a cash payment of 50.
    void SellPayAndBill()
    {
        // The beer comes to 2 x 40 + 1 x 40 + 3 x 40 = 240, and less the 50 in cash that leaves
        // 190. Only two line numbers are kept: the billed line and one that is still free to be
        // selected and moved.
        Billed = Posting(1, 2, 40, kBeer).Line;
        Loose = Posting(1, 1, 40, kBeer).Line;
        Posting(1, 3, 40, kBeer);
        Posting(1, 1, 50, kCash);
        Bill(1, {Billed});
    }

    // Pumps events until every lock probe of the manager has answered, for at most 15 seconds. The
    // check at the end reports a probe that never answered instead of letting a later expectation
    // fail for no clear reason.
    static void AwaitProbes(TFolioMX& AManager)
    {
        QDeadlineTimer deadline(15000);
        while (AManager.PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(AManager.PendingLockProbes(), 0);
    }

    // The window on a loaded controller of the item, shown in the document area.
    TMDIfolio* Open(const TFolioItem& AItem)
    {
        auto controller = TFolioXX::CreateNew(AItem);
        EXPECT_TRUE(controller);
        if (!controller)
            return nullptr;
        controller->LoadData();
        // Until the lock probe answers, the folio counts as held by somebody else.
        AwaitProbes(controller->FolioMX());
        // The number pad confirms whole lines.
        controller->OnSelectionNumberPad = [](TSelectedProperties* selection) {
            selection->Pcs = 0;
            selection->Price = TCurrency();
            selection->Result = true;
        };
        auto* window = new TMDIfolio();
        // The controller is no longer owned here after release; it is reached through
        // window->FolioXX().
        window->SetXX(controller.release());
        window->DoZoomLines(window);
        Area->addSubWindow(window)->show();
        return window;
    }

    // Searches all lines, grouped or not, for the transaction number. An invalid index means the
    // line is not in this window, which the drop test uses to show that it has left. Look it up
    // again after a regrouping or a move, as a QModelIndex is not meant to outlive a change of its
    // model.
    static QModelIndex LineOf(TMDIfolio& AWindow, int ATransaction)
    {
        TFolioLineGroupModel* model = AWindow.dxDBGrid->LineModel();
        for (const QModelIndex& line : model->AllLines())
            if (model->Value(line, QStringLiteral("TransactionNumber")).toInt() == ATransaction)
                return line;
        return {};
    }

    // The parent is passed along because a grouped line's row counts within its group, so the row
    // alone could mean lines of several groups.
    static bool Selected(TMDIfolio& AWindow, const QModelIndex& ALine)
    {
        return AWindow.dxDBGrid->selectionModel()->isRowSelected(ALine.row(), ALine.parent());
    }

    std::unique_ptr<QWidget> Main;
    QMdiArea* Area = nullptr;
    // Zero until SellPayAndBill has filled them with the numbers Posting gave.
    int Billed = 0;
    int Loose = 0;
};

TEST_F(FolioWindowDb, ASoldPaidAndBilledSaleShowsItsGroupedLinesSumsBalanceAndCaption)
{
    SellPayAndBill();
    TMDIfolio* window = Open(Item(ftSales, 0, -1, 1));
    ASSERT_TRUE(window);
    TFolioMX& manager = window->FolioXX()->FolioMX();

    ASSERT_GE(window->TabControl->count(), 1);
    EXPECT_EQ(window->TabControl->tabData(window->TabControl->currentIndex()).toInt(), 1) << "the folio's own tab";
    TFolioLineGroupModel* model = window->dxDBGrid->LineModel();
    // Three beer lines and the payment; the payment is a line of the folio like the others.
    EXPECT_EQ(model->AllLines().size(), 4);

    // Grouped by ware group: the beer lines and the payment.
    model->SetGroupField(QStringLiteral("WaregroupSortNumber"));
    ASSERT_EQ(model->GroupCount(), 2);
    const QModelIndex beer = model->GroupIndex(0);
    // The count covers the beer lines only; the footer checked below is not among them.
    EXPECT_EQ(beer.data(TcxGridDBTableViewCL::GroupChildCountRole).toInt(), 3);
    // 80 + 40 + 120 in money, and 2 + 1 + 3 pieces below. The billed line counts in both sums.
    EXPECT_EQ(model->GroupSum(0, QStringLiteral("TotalPrice")), TCurrency::FromInt(240));
    EXPECT_EQ(model->GroupSum(0, QStringLiteral("Pieces")), TCurrency::FromInt(6));
    const QString text = beer.data().toString();
    EXPECT_TRUE(text.contains(QLatin1String(". Total : ")) && text.contains(QLatin1String(". Pieces : 6")))
        << text.toStdString();
    // The group's footer row carries its sums.
    const QModelIndex footer = model->index(3, model->ColumnOfField(QStringLiteral("Pieces")), beer);
    // The beer lines take rows 0 to 2 of their group, so the footer is the row after them, row 3.
    EXPECT_TRUE(footer.data(TFolioLineGroupModel::FooterRole).toBool());
    EXPECT_EQ(footer.data().toString(), QStringLiteral("6"));

    // The billed line carries the printed picture.
    const QModelIndex billed = LineOf(*window, Billed);
    ASSERT_TRUE(billed.isValid());
    EXPECT_EQ(model->Value(billed, QStringLiteral("TransPrinted")).toInt(), 1);
    // The delegate must have a picture for the value 1 found in the line above; a null one would
    // leave the printed mark blank.
    EXPECT_FALSE(
        window->dxDBGrid->Delegate()->Picture(TFolioLineDelegate::tr("Printed"), QStringLiteral("1")).isNull());
    EXPECT_TRUE(window->ActiveFolioPrintedBills());

    // 240 sold less 50 paid.
    EXPECT_EQ(window->Balance(), TCurrency::FromInt(190));
    // The display holds a floating point number, so it is turned into a currency before it is
    // compared.
    EXPECT_EQ(TCurrency::FromDouble(window->rdBalance->FloatValue()), TCurrency::FromInt(190));
    EXPECT_EQ(window->windowTitle(), manager.GetFormCaption());
    EXPECT_EQ(window->RoomnumberLabel->text(), QStringLiteral("NA")) << "a sale has no room";
    EXPECT_TRUE(window->RoomnumberLabel->isHidden());
}

TEST_F(FolioWindowDb, ARoomFolioShowsItsRoomAndTheGuestsFolios)
{
    // The folio starts without other lines here, so these 900 are the whole balance checked at the
    // end.
    Posting(6, 1, 900, 9);
    TMDIfolio* window = Open(Item(ftRoom, 5, 1, 0));
    ASSERT_TRUE(window);
    // The item names only reservation 5 and guest 1 and leaves the folio at 0; the controller has
    // to find folio 6 itself.
    EXPECT_EQ(window->FolioXX()->FolioMX().FolioId(), 6);
    EXPECT_EQ(window->RoomnumberLabel->text(), QStringLiteral("101"));
    EXPECT_FALSE(window->RoomnumberLabel->isHidden());
    // The guest can have several folios and the order of the tabs is not fixed here, so they are
    // all searched.
    bool own = false;
    for (int tab = 0; tab < window->TabControl->count(); ++tab)
        own = own || window->TabControl->tabData(tab).toInt() == 6;
    EXPECT_TRUE(own);
    EXPECT_EQ(window->Balance(), TCurrency::FromInt(900));
}

TEST_F(FolioWindowDb, ABilledLineCannotBeSelectedAndItsGroupSelectsTheOthers)
{
    SellPayAndBill();
    TMDIfolio* window = Open(Item(ftSales, 0, -1, 1));
    ASSERT_TRUE(window);
    TFolioLineGroupModel* model = window->dxDBGrid->LineModel();
    QItemSelectionModel* selection = window->dxDBGrid->selectionModel();
    // Starts from an empty selection, so that lines selected when the window opened cannot affect
    // the result.
    window->dxDBGrid->clearSelection();

    const QModelIndex billed = LineOf(*window, Billed);
    selection->select(billed, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_FALSE(Selected(*window, billed)) << "a line on a bill";

    model->SetGroupField(QStringLiteral("WaregroupSortNumber"));
    window->dxDBGrid->clearSelection();
    // Selecting the group's row stands for selecting its lines. Of the three beer lines the one on
    // bill 1 is left out, so two remain.
    selection->select(model->GroupIndex(0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    int selected = 0;
    for (const QModelIndex& line : model->LinesOf(model->GroupIndex(0)))
        selected += Selected(*window, line) ? 1 : 0;
    EXPECT_EQ(selected, 2) << "the two unbilled beer lines";
    EXPECT_FALSE(Selected(*window, LineOf(*window, Billed)));

    // The folio manager gets the unbilled lines only.
    TFolioMX::Selection().Items.clear();
    // The selection is static and shared between windows. It was emptied just before, so what it
    // holds after this call came from this window.
    window->AssignSelection();
    EXPECT_FALSE(TFolioMX::Selection().Items.contains(QString::number(Billed)));
    EXPECT_TRUE(TFolioMX::Selection().Items.contains(QString::number(Loose)));
}

TEST_F(FolioWindowDb, TheFocusedLinesBillIsTheSelectedBill)
{
    SellPayAndBill();
    TMDIfolio* window = Open(Item(ftSales, 0, -1, 1));
    ASSERT_TRUE(window);
    int invoice = 0;
    QDate date;
    // The bill follows the focused line and not the selection, which is why a billed line can be
    // used here although it cannot be selected.
    window->dxDBGrid->setCurrentIndex(LineOf(*window, Billed));
    EXPECT_TRUE(window->SelectedBill(invoice, date));
    EXPECT_EQ(invoice, 1);
    EXPECT_EQ(date, QDate(2026, 5, 17));
    EXPECT_EQ(window->BillDateSelected(), QDate(2026, 5, 17));
    window->dxDBGrid->setCurrentIndex(LineOf(*window, Loose));
    EXPECT_FALSE(window->SelectedBill(invoice, date));
    // The invoice still held 1 from the first call, so 0 shows that a line without a bill also
    // resets the output.
    EXPECT_EQ(invoice, 0);
}

TEST_F(FolioWindowDb, AFolioAnotherTillHoldsIsReadOnlyAndRefusesDroppedLines)
{
    SellPayAndBill();
    // The peer works on the same database under a user and till of its own, so its lock is a
    // foreign one to the windows opened here.
    TPeer other(db.ConnectionString(), QStringLiteral("ANNA"), QStringLiteral("BAR1"));
    // The answer is awaited before any window opens, so the lock is surely in place when the
    // windows probe for it.
    ASSERT_EQ(other.Ask(QStringLiteral("lock 4")), QStringLiteral("locked"));

    TMDIfolio* sale = Open(Item(ftSales, 0, -1, 1));
    TMDIfolio* held = Open(Item(ftInvoice, 0, -1, 4));
    ASSERT_TRUE(sale && held);
    AwaitProbes(held->FolioXX()->FolioMX());
    held->UpdateFolioState();
    EXPECT_FALSE(held->cxLabelReadOnlyFolio->isHidden());
    EXPECT_TRUE(held->cxLabelReadOnlyFolio->text().startsWith(QLatin1String("READ ONLY    READ ONLY")))
        << held->cxLabelReadOnlyFolio->text().toStdString();
    TResultCodeFolio code = rcfNone;
    // Having folio 4 open here does not make it ours: the peer's lock still counts, and the code
    // tells why. Folio 1 below is held by this process's own window and so is not locked by
    // another.
    EXPECT_TRUE(TFolioCommonForm::IsLockedByOther(TMDIfolio::staticMetaObject, 4, code))
        << "shown here read only, it is still the other till's";
    EXPECT_EQ(code, rcfFolioLocked);
    code = rcfNone;
    EXPECT_FALSE(TFolioCommonForm::IsLockedByOther(TMDIfolio::staticMetaObject, 1, code)) << "held by this window";

    // Created after the windows are open, so the one message counted below comes from the drop.
    TScriptedPrompts prompts;
    sale->dxDBGrid->clearSelection();
    // An unbilled line, which the next test shows can be moved. Only the read only target can be
    // the reason why nothing moves here.
    sale->dxDBGrid->selectionModel()->select(LineOf(*sale, Loose),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    held->GridDragDrop(held->dxDBGrid, sale->dxDBGrid);
    EXPECT_EQ(Count(QStringLiteral("FolioNumber = 4 AND MovedDeleted = 0")), 0) << "nothing moved";
    ASSERT_EQ(prompts.Messages.size(), 1);
    EXPECT_EQ(prompts.Messages.first(), QStringLiteral("Action not allowed while folio is read only"));
    EXPECT_EQ(prompts.InsideTransaction, 0);
}

TEST_F(FolioWindowDb, LinesDroppedFromAnotherWindowMoveAndBothWindowsShowIt)
{
    SellPayAndBill();
    TMDIfolio* sale = Open(Item(ftSales, 0, -1, 1));
    TMDIfolio* invoice = Open(Item(ftInvoice, 0, -1, 4));
    ASSERT_TRUE(sale && invoice);
    // Whether a line is selected right after opening is left open: either the drag is allowed or
    // there is nothing to drag.
    EXPECT_TRUE(invoice->GridDragOver(sale->dxDBGrid) || sale->dxDBGrid->SelectedRows().isEmpty());

    sale->dxDBGrid->clearSelection();
    EXPECT_FALSE(invoice->GridDragOver(sale->dxDBGrid)) << "nothing selected, nothing to drag";
    sale->dxDBGrid->selectionModel()->select(LineOf(*sale, Loose),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_TRUE(invoice->GridDragOver(sale->dxDBGrid));
    EXPECT_FALSE(sale->GridDragOver(sale->dxDBGrid)) << "not onto its own grid";
    EXPECT_FALSE(sale->TabDragOver(sale->dxDBGrid, sale->TabControl->currentIndex()))
        << "not onto the tab of the folio they come from";
    EXPECT_FALSE(invoice->TabDragOver(sale->dxDBGrid, -1)) << "only over a tab";
    // Called on the receiving window, with its own grid first and the grid the lines come from
    // second.
    invoice->GridDragDrop(invoice->dxDBGrid, sale->dxDBGrid);

    // Of the four lines one has gone. Its 40 move with it, so the invoice goes from 0 to 40 and
    // the sale from 190 to 150.
    EXPECT_EQ(sale->dxDBGrid->LineModel()->AllLines().size(), 3);
    EXPECT_FALSE(LineOf(*sale, Loose).isValid());
    EXPECT_EQ(invoice->dxDBGrid->LineModel()->AllLines().size(), 1);
    EXPECT_EQ(invoice->Balance(), TCurrency::FromInt(40));
    EXPECT_EQ(sale->Balance(), TCurrency::FromInt(150));
}

TEST_F(FolioWindowDb, ThreeFolioWindowsShareTheDocumentAreaAndTheBalanceIsInTheCaptionOnce)
{
    TMDIfolio* windows[] = {Open(Item(ftSales, 0, -1, 1)), Open(Item(ftInvoice, 0, -1, 4)),
                            Open(Item(ftTable, 0, -1, 8))};
    for (TMDIfolio* window : windows)
        ASSERT_TRUE(window);
    // A window of another kind in the same area, placed off the stacking pattern so that any move
    // of it would show.
    QMdiSubWindow* otherSub = Area->addSubWindow(new QLabel(QStringLiteral("Other")));
    otherSub->setGeometry(10, 20, 200, 100);
    otherSub->show();
    // The heights below rest on this: 600 shared by three windows gives 200 each, at 0, 200 and
    // 400.
    ASSERT_EQ(Area->viewport()->height(), 600);

    TMDIfolio::PlaceForms();
    for (int i = 0; i < 3; ++i) {
        // The frame is measured and not the form inside it, because the frame is what takes up
        // room in the area.
        const QWidget* frame = TTForm::FrameOf(windows[i]);
        EXPECT_EQ(frame->height(), 200) << i;
        EXPECT_EQ(frame->y(), i * 200) << i;
        EXPECT_EQ(frame->width(), 900) << i;
    }
    EXPECT_EQ(otherSub->geometry(), QRect(10, 20, 200, 100)) << "a window of another class stays";

    TMDIfolio& window = *windows[0];
    // Brings the title back to its plain form, so the text kept next has no balance part yet.
    window.SetFormCaption();
    const QString caption = window.windowTitle();
    // A value with one decimal, which must come out as 12.50. The balance is then added twice, and
    // the second call must leave the title as it is.
    window.rdBalance->SetFloatValue(12.5);
    window.AddSaldoWithoutCreditCardFeeToCaption();
    window.AddSaldoWithoutCreditCardFeeToCaption();
    EXPECT_EQ(window.windowTitle(), caption + QStringLiteral(" (Balance : 12.50)"));
}

} // namespace

} // namespace vendrix
