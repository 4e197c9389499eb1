// The folio window's line grid and selection over lines the test lays out: the
// selection rule of marked and printed lines, the group texts, the zoom, the
// selection record the window hands to the folio actions, the ledger and
// deposit questions, the real deletion's list, the select-all variants and the
// unprinted ledger payment dialog.

#include "FolioManagerFixture.h"
#include "ScriptedPrompter.h"
#include "folio/screens/FolioWindow.h"
#include "folio/screens/InvoiceNotPrinted.h"

#include "core/FormatSettings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QHeaderView>
#include <QPushButton>

namespace vendrix {

namespace {

struct TLine {
    int Transaction;
    int Group; // WaregroupSortNumber
    double Total;
    int Pieces;
    int Payment = ptNotDefined;
    int Invoice = 0;
    int Printed = 0;
    int Mark = 0;
    int Global = 0;
    int Product = 0;
};

class FolioWindowSelection : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        Window = std::make_unique<TMDIfolio>();
    }
    void TearDown() override
    {
        Window.reset();
        TFolioManagerTest::TearDown();
    }

    void Lay(std::initializer_list<TLine> ALines)
    {
        Lines.SetFields({{QStringLiteral("TransactionNumber"), ftInteger},
                         {QStringLiteral("GlobalTransactionNumber"), ftInteger},
                         {QStringLiteral("TransText"), ftString, 40},
                         {QStringLiteral("TotalPrice"), ftFloat},
                         {QStringLiteral("Pieces"), ftInteger},
                         {QStringLiteral("PaymentTypeNumber"), ftInteger},
                         {QStringLiteral("FkInvoice"), ftInteger},
                         {QStringLiteral("TransPrinted"), ftInteger},
                         {QStringLiteral("Mark"), ftInteger},
                         {QStringLiteral("HotelCustomerNumber"), ftInteger},
                         {QStringLiteral("ProductWareLinkNumber"), ftInteger},
                         {QStringLiteral("WaregroupSortNumber"), ftInteger},
                         {QStringLiteral("TransDate"), ftDateTime}});
        for (const TLine& line : ALines)
            Lines.LoadRow({line.Transaction, line.Global, QStringLiteral("Line %1").arg(line.Transaction), line.Total,
                           line.Pieces, line.Payment, line.Invoice, line.Printed, line.Mark, 1, line.Product,
                           line.Group, QDateTime(QDate(2026, 5, 17), QTime(12, 0))});
        Window->BindLines(Lines, false);
    }

    TFolioLineGroupModel& Model() { return *Window->dxDBGrid->LineModel(); }
    QModelIndex Line(int ATransaction)
    {
        for (const QModelIndex& line : Model().AllLines())
            if (Model().Value(line, QStringLiteral("TransactionNumber")).toInt() == ATransaction)
                return line;
        return {};
    }
    void Select(std::initializer_list<int> ATransactions)
    {
        Window->dxDBGrid->clearSelection();
        for (int transaction : ATransactions)
            Window->dxDBGrid->selectionModel()->select(Line(transaction),
                                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    bool Selected(int ATransaction)
    {
        const QModelIndex line = Line(ATransaction);
        return Window->dxDBGrid->selectionModel()->isRowSelected(line.row(), line.parent());
    }

    TRowSet Lines;
    std::unique_ptr<TMDIfolio> Window;
};

TEST_F(FolioWindowSelection, MarkedAndPrintedLinesCannotBeSelected)
{
    const struct {
        int Printed, Mark;
        bool Selectable;
    } cases[] = {{0, 0, true}, {1, 0, false}, {0, 1, false}, {0, 2, false}, {0, 3, false}, {2, 0, true}, {0, 4, true}};
    for (const auto& c : cases)
        EXPECT_EQ(TFolioLineGrid::CanLineBeSelected(c.Printed, c.Mark), c.Selectable)
            << "printed " << c.Printed << ", mark " << c.Mark;

    Lay({{1, 1, 10, 1}, {2, 1, 20, 1, ptNotDefined, 0, 0, 2}, {3, 1, 30, 1}});
    Model().SetGroupField(QStringLiteral("WaregroupSortNumber"));
    Window->dxDBGrid->selectionModel()->select(Model().GroupIndex(0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_TRUE(Selected(1));
    EXPECT_FALSE(Selected(2)) << "the red-crossed line";
    EXPECT_TRUE(Selected(3));
}

TEST_F(FolioWindowSelection, CellPicturesAndGroupTextsFollowTheirColumns)
{
    TFolioLineDelegate delegate;
    const struct {
        const char* Caption;
        const char* Text;
        const QPixmap* Picture;
    } cases[] = {{"Mark", "1", &delegate.CheckMark},
                 {"Mark", "2", &delegate.CheckCrossRed},
                 {"Mark", "3", &delegate.ImageCCTransaction},
                 {"Mark", "0", nullptr},
                 {"Printed", "1", &delegate.ImageTransPrinter},
                 {"Printed", "2", &delegate.ImageKitchenPrinter},
                 {"Printed", "0", nullptr},
                 {"Text", "1", nullptr}};
    for (const auto& c : cases) {
        const QPixmap picture = delegate.Picture(TFolioLineDelegate::tr(c.Caption), QString::fromLatin1(c.Text));
        if (c.Picture)
            EXPECT_EQ(picture.cacheKey(), c.Picture->cacheKey()) << c.Caption << " " << c.Text;
        else
            EXPECT_TRUE(picture.isNull()) << c.Caption << " " << c.Text;
    }

    Lay({{1, 1, 12.3456, 2}, {2, 2, 12.5, 1}});
    Model().SetPriceDecimals(2);
    Model().SetGroupField(QStringLiteral("WaregroupSortNumber"));
    EXPECT_TRUE(Model().GroupText(0).endsWith(QLatin1String(". Total : ") + QLocale().toString(12.346, 'f', 3)
                                              + QLatin1String(". Pieces : 2")))
        << Model().GroupText(0).toStdString();
    EXPECT_TRUE(Model().GroupText(1).contains(QLatin1String(". Total : ") + QLocale().toString(12.5, 'f', 2)));
    Model().SetGroupField(QStringLiteral("TotalPrice"));
    EXPECT_FALSE(Model().GroupText(0).contains(QLatin1String(". Total : ")));
    Model().SetGroupField(QStringLiteral("Pieces"));
    EXPECT_FALSE(Model().GroupText(0).contains(QLatin1String(". Pieces : ")));
    Model().SetGroupField(QStringLiteral("TransDate"));
    EXPECT_TRUE(Model().GroupText(0).contains(QStringLiteral(" : 17") + TFormatSettings::Current().DateSeparator
                                              + QStringLiteral("05")))
        << Model().GroupText(0).toStdString();
}

TEST_F(FolioWindowSelection, ZoomScalesTheFontAndTheShownColumns)
{
    Lay({{1, 1, 10, 1}});
    TFolioLineGrid& grid = *Window->dxDBGrid;
    const int text = Model().ColumnOfField(QStringLiteral("TransText"));
    const int mark = Model().ColumnOfField(QStringLiteral("Mark"));
    grid.Zoom(100);
    EXPECT_EQ(grid.font().pointSize(), 10);
    EXPECT_EQ(grid.columnWidth(text), 150);
    const int markWidth = grid.columnWidth(mark);
    EXPECT_GE(markWidth, grid.header()->fontMetrics().horizontalAdvance(TMDIfolio::tr("Mark")))
        << "a caption is never cut off";
    grid.Zoom(150);
    EXPECT_EQ(grid.font().pointSize(), 15);
    EXPECT_EQ(grid.columnWidth(text), 225);
    EXPECT_EQ(grid.columnWidth(mark), int(1.5 * markWidth));
    EXPECT_TRUE(grid.isColumnHidden(Model().ColumnOfField(QStringLiteral("FkInvoice"))));
}

TEST_F(FolioWindowSelection, TheSelectionRecordTakesTheLowestPriceAndEqualPieces)
{
    const struct {
        const char* Why;
        std::initializer_list<TLine> Lines;
        std::initializer_list<int> Selected;
        double Price;
        int Pcs;
        bool EqualPieces;
        int Items;
    } cases[] = {
        {"the lower of two prices", {{1, 1, 100, 2}, {2, 1, 40, 2}}, {1, 2}, 40, 2, true, 2},
        {"a positive price meets a negative one", {{1, 1, 100, 1}, {2, 1, -40, 1}}, {1, 2}, 0, 1, true, 2},
        {"pieces differ", {{1, 1, 100, 2}, {2, 1, 40, 3}}, {1, 2}, 40, 0, false, 2},
        {"a billed line is left out", {{1, 1, 100, 2}, {2, 1, 40, 3, ptNotDefined, 7}}, {1, 2}, 100, 2, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        Lay(c.Lines);
        Select(c.Selected);
        const TSelectedProperties& selection = Window->GetSelectedProperties(Window->dxDBGrid, tmMove);
        EXPECT_EQ(selection.Price, TCurrency::FromDouble(c.Price));
        EXPECT_EQ(selection.Pcs, c.Pcs);
        EXPECT_EQ(selection.EqualPieces, c.EqualPieces);
        EXPECT_EQ(selection.Items.size(), c.Items);
        EXPECT_EQ(selection.TraverseMode, tmMove);
    }

    // A group row ends the walk with no price and unequal pieces.
    Lay({{1, 1, 100, 2}, {2, 1, 40, 2}});
    Model().SetGroupField(QStringLiteral("WaregroupSortNumber"));
    Window->dxDBGrid->clearSelection();
    Window->dxDBGrid->selectionModel()->select(Model().GroupIndex(0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const TSelectedProperties& group = Window->GetSelectedProperties(Window.get(), tmMove);
    EXPECT_FALSE(group.EqualPieces);
    EXPECT_EQ(group.Pcs, 0);
    EXPECT_EQ(group.Price, TCurrency());
}

TEST_F(FolioWindowSelection, LedgerAndDepositQuestionsWalkTheSelectedRows)
{
    Lay({{1, 1, 100, 1},
         {2, 2, -50, 1, ptVoucher},
         {3, 2, -50, 1, ptLedger},
         {4, 3, -20, 1, ptReceivedDeposit},
         {5, 3, 20, 1}});
    Select({1, 2});
    EXPECT_TRUE(Window->LedgerVoucherSelected(Window->dxDBGrid)) << "a voucher beside a sale";
    EXPECT_FALSE(Window->ReceiveDepositSelected(Window->dxDBGrid));
    Select({1, 4});
    EXPECT_TRUE(Window->ReceiveDepositSelected(Window->dxDBGrid));

    Model().SetGroupField(QStringLiteral("WaregroupSortNumber"));
    const auto selectGroup = [this](int AGroup) {
        Window->dxDBGrid->clearSelection();
        Window->dxDBGrid->selectionModel()->select(Model().GroupIndex(AGroup),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    selectGroup(1);
    EXPECT_TRUE(Window->LedgerVoucherSelected(Window->dxDBGrid)) << "every line of the group is a ledger payment";
    selectGroup(2);
    EXPECT_FALSE(Window->LedgerVoucherSelected(Window->dxDBGrid)) << "a deposit and a sale";
}

TEST_F(FolioWindowSelection, RealDeletionListsEveryBillOnceAndEachLineByItsKind)
{
    Lay({{1, 1, 10, 1, ptNotDefined, 9, 1, 0, 100},
         {2, 1, 10, 1, ptNotDefined, 9, 1, 0, 101},
         {3, 1, 10, 1, ptNotDefined, 0, 0, 0, 0, 55},
         {4, 1, 10, 1}});
    const TSelectedProperties& selection = Window->GetSelectedProperties(Window->dxDBGrid, tmRealDelete);
    EXPECT_EQ(selection.Items,
              QStringList({QStringLiteral("PkInvoice=9"), QStringLiteral("Global=100"), QStringLiteral("Global=101"),
                           QStringLiteral("Product=55"), QStringLiteral("Trans=4")}));
    EXPECT_EQ(selection.SenderFolioNumber, 1) << "the hotel of the last line";
    TSelectedProperties other;
    other.TraverseMode = tmMove;
    EXPECT_THROW(Window->TraverseSelection(Window->dxDBGrid, other), std::logic_error);
}

TEST_F(FolioWindowSelection, SelectAllVariantsAndCtrlA)
{
    Lay({{1, 1, 10, 1}, {2, 2, -10, 1, ptCash}, {3, 1, 10, 1, ptNotDefined, 0, 1}});
    Window->SetSelectAllExceptPaymentsGridNotes(true);
    EXPECT_TRUE(Selected(1));
    EXPECT_FALSE(Selected(2)) << "a payment";
    EXPECT_FALSE(Selected(3)) << "printed";
    EXPECT_TRUE(Window->SelectAllExceptPaymentsGridNotes());
    Window->SetSelectAllGridNotes(false);
    EXPECT_EQ(Window->SelectedCount(), 0);

    QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(Window.get(), &ctrlA);
    EXPECT_TRUE(Selected(1));
    EXPECT_TRUE(Selected(2));
    EXPECT_FALSE(Selected(3));
}

TEST_F(FolioWindowSelection, WithoutASelectionTheFolioManagerGetsAllLinesOnlyWhenTheHotelSaysSo)
{
    Lay({{1, 1, 10, 1}, {2, 1, 20, 1}});
    Window->dxDBGrid->clearSelection();
    QStringList& items = TFolioMX::Selection().Items;
    items = QStringList{QStringLiteral("kept")};
    THotelSetupTX::SetSettingBool(hsNoneSelectedDoAll, false, 0);
    Window->AssignSelection();
    EXPECT_EQ(items, QStringList{QStringLiteral("kept")}) << "left as it was";
    THotelSetupTX::SetSettingBool(hsNoneSelectedDoAll, true, 0);
    Window->AssignSelection();
    EXPECT_EQ(items, QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(Window->SelectedCount(), 2) << "every line is selected";
}

TEST_F(FolioWindowSelection, TheUnprintedLedgerDialogAnswersItsButtons)
{
    TScriptedPrompts prompts;
    TfrmInvoiceNotPrinted dialog;
    EXPECT_EQ(dialog.Result(), TfrmInvoiceNotPrinted::cbNo);
    dialog.SetFolioNumber(17);
    EXPECT_EQ(dialog.DisplayText(), QStringLiteral("Some ledger/voucher at folio 17 has not been printed?"));
    EXPECT_TRUE(dialog.butReAll->isHidden()) << "no button before the set is given";

    dialog.SetDisplayButtons({TfrmInvoiceNotPrinted::cbRemoveAll, TfrmInvoiceNotPrinted::cbCancel});
    EXPECT_FALSE(dialog.butReAll->isHidden());
    EXPECT_TRUE(dialog.butRePayment->isHidden());
    dialog.SetDefaultButton(TfrmInvoiceNotPrinted::cbRemovePayment);
    EXPECT_EQ(prompts.Messages, QStringList{QStringLiteral("DefaultButton is not visible. Please select another")});
    EXPECT_EQ(dialog.DefaultButton(), TfrmInvoiceNotPrinted::cbNo);

    dialog.close();
    EXPECT_EQ(dialog.Result(), TfrmInvoiceNotPrinted::cbNo) << "closed without a button";
    dialog.butCancel->click();
    EXPECT_EQ(dialog.Result(), TfrmInvoiceNotPrinted::cbCancel);
}

} // namespace

} // namespace vendrix
