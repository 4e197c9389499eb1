// The folio window's line selection: which rows may be selected (the grid's
// rule), the select-all variants, the selection handed to the folio manager and
// to the controller's traversal, the bill of the focused line, and the drag and
// drop of lines between folio windows and onto the folio tabs.

#include "cashbox/cards/CreditCardMX.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioWindow.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QSet>
#include <stdexcept>

namespace vendrix {

namespace {

// The grids alive now, so a drag's grid is looked up rather than trusted.
QSet<TFolioLineGrid*>& LiveGrids()
{
    // Function-local, so the set is built on first use and no grid can register before it exists.
    static QSet<TFolioLineGrid*> grids;
    return grids;
}

// A row without a payment type reads as 0, because toInt turns a missing value into 0.
TPaymentType PaymentOf(const TFolioLineGroupModel* AModel, const QModelIndex& ALine)
{
    return static_cast<TPaymentType>(AModel->Value(ALine, QStringLiteral("PaymentTypeNumber")).toInt());
}

} // namespace

// ---- The grid of the window ------------------------------------------------------------------

TFolioWindowGrid::TFolioWindowGrid(TMDIfolio* AOwner) : TFolioLineGrid(AOwner), FOwner(AOwner)
{
    LiveGrids().insert(this);
    // The pointer is captured up front and used only as a key. When destroyed fires, the grid's
    // own parts are already gone, so the handler must not call into it.
    connect(this, &QObject::destroyed, [grid = static_cast<TFolioLineGrid*>(this)] { LiveGrids().remove(grid); });
}

// The payload is the grid's address as decimal text. It is compared with the live grids before
// anyone dereferences it, so a grid closed during the drag yields null. Text that is no number
// parses to 0, which is never in the set either.
TFolioLineGrid* TFolioWindowGrid::DraggedGrid(const QMimeData* AData)
{
    if (!AData || !AData->hasFormat(QLatin1String(MimeType)))
        return nullptr;
    auto* grid = reinterpret_cast<TFolioLineGrid*>(AData->data(QLatin1String(MimeType)).toULongLong());
    return LiveGrids().contains(grid) ? grid : nullptr;
}

void TFolioWindowGrid::startDrag(Qt::DropActions ASupportedActions)
{
    // The offered actions are ignored: a line drag is a move, and without selected rows no drag
    // starts.
    Q_UNUSED(ASupportedActions)
    if (SelectedRows().isEmpty())
        return;
    auto* data = new QMimeData();
    // The cast to TFolioLineGrid* matters: the number must equal the pointer kept in LiveGrids,
    // which is stored as that base type. DraggedGrid reads it back as the same type.
    data->setData(QLatin1String(MimeType), QByteArray::number(quintptr(static_cast<TFolioLineGrid*>(this))));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // exec blocks until the drag ends, so the target's dropEvent has already run when it returns.
    drag->exec(Qt::MoveAction);
}

void TFolioWindowGrid::dragEnterEvent(QDragEnterEvent* AEvent)
{
    // Entering and moving ask the same question, since the answer depends on the source grid and
    // its selection and not on the position within this grid.
    if (FOwner->GridDragOver(DraggedGrid(AEvent->mimeData())))
        AEvent->acceptProposedAction();
    else
        AEvent->ignore();
}

void TFolioWindowGrid::dragMoveEvent(QDragMoveEvent* AEvent)
{
    if (FOwner->GridDragOver(DraggedGrid(AEvent->mimeData())))
        AEvent->acceptProposedAction();
    else
        AEvent->ignore();
}

void TFolioWindowGrid::dropEvent(QDropEvent* AEvent)
{
    // The source is looked up and tested again at the drop, because its grid or its selection may
    // have changed since the last move event.
    TFolioLineGrid* source = DraggedGrid(AEvent->mimeData());
    if (!FOwner->GridDragOver(source)) {
        AEvent->ignore();
        return;
    }
    AEvent->acceptProposedAction();
    FOwner->GridDragDrop(this, source);
}

void TFolioWindowGrid::mousePressEvent(QMouseEvent* AEvent)
{
    TFolioLineGrid::mousePressEvent(AEvent);
}

// ---- The tabs ---------------------------------------------------------------------------------

TFolioTabBar::TFolioTabBar(TMDIfolio* AOwner) : QTabBar(AOwner), FOwner(AOwner)
{
    // Without this Qt delivers no drag events to the tab bar, and the handlers below would not
    // run.
    setAcceptDrops(true);
}

void TFolioTabBar::dragEnterEvent(QDragEnterEvent* AEvent)
{
    // Accepts any live grid without looking at the tab. Refusing here would stop the move events
    // that follow, and it is there that the tab under the cursor is judged.
    AEvent->setAccepted(TFolioWindowGrid::DraggedGrid(AEvent->mimeData()) != nullptr);
}

void TFolioTabBar::dragMoveEvent(QDragMoveEvent* AEvent)
{
    // tabAt gives -1 beside the tabs, which TabDragOver refuses.
    const int tab = tabAt(AEvent->position().toPoint());
    AEvent->setAccepted(FOwner->TabDragOver(TFolioWindowGrid::DraggedGrid(AEvent->mimeData()), tab));
}

void TFolioTabBar::dropEvent(QDropEvent* AEvent)
{
    const int tab = tabAt(AEvent->position().toPoint());
    TFolioLineGrid* source = TFolioWindowGrid::DraggedGrid(AEvent->mimeData());
    if (!FOwner->TabDragOver(source, tab)) {
        AEvent->ignore();
        return;
    }
    AEvent->acceptProposedAction();
    FOwner->GridDragDrop(this, source, tab);
}

void TFolioTabBar::mouseReleaseEvent(QMouseEvent* AEvent)
{
    // The base class finishes its own release handling first, so the folio id is read afterwards.
    QTabBar::mouseReleaseEvent(AEvent);
    // Ctrl+click puts the current folio id on the clipboard.
    if (AEvent->button() != Qt::LeftButton || AEvent->modifiers() != Qt::ControlModifier || !FOwner->FolioXX())
        return;
    const QString id = QString::number(FOwner->FolioXX()->FolioMX().FolioId());
    // The clipboard is written only when its text differs, so a repeated click on the same folio
    // does not announce a change to other programs.
    if (QClipboard* clipboard = QApplication::clipboard(); clipboard && clipboard->text() != id)
        clipboard->setText(id);
}

// ---- Selection -----------------------------------------------------------------------------------

TFolioLineGrid* TMDIfolio::GridOf(QObject* ASource)
{
    // Resolves in order: a grid stands for itself, a folio window for its grid, and anything else,
    // null included, for this window's grid.
    if (auto* grid = qobject_cast<TFolioLineGrid*>(ASource))
        return grid;
    if (auto* window = qobject_cast<TMDIfolio*>(ASource))
        return window->dxDBGrid;
    return dxDBGrid;
}

TFolioCommonForm* TMDIfolio::OwnerOf(QObject* AGrid)
{
    // Climbs the parent chain starting with the object itself and returns the nearest folio form.
    // A null start skips the loop and gives null.
    for (QObject* object = AGrid; object; object = object->parent())
        if (auto* form = qobject_cast<TFolioCommonForm*>(object))
            return form;
    return nullptr;
}

bool TMDIfolio::WalkNode(const QModelIndex& ANode, TTraverseModeTransaction AMode)
{
    TFolioLineGroupModel* model = dxDBGrid->LineModel();
    // A group answers true only if each of its lines does, and the walk stops at the first false.
    // A group with a ledger and a cash line is therefore no ledger group, and an empty group
    // answers false. The two selecting modes return true for every line, so they reach the whole
    // group.
    if (model->IsGroup(ANode)) {
        bool result = false;
        for (const QModelIndex& line : model->LinesOf(ANode)) {
            result = WalkNode(line, AMode);
            if (!result)
                break;
        }
        return result;
    }
    QItemSelectionModel* selection = dxDBGrid->selectionModel();
    // The range runs from the first to the last column, so that the whole row changes state and
    // not just one cell.
    const auto rowOf = [&](const QModelIndex& AIndex) {
        return QItemSelection(AIndex.siblingAtColumn(0), AIndex.siblingAtColumn(model->columnCount() - 1));
    };
    switch (AMode) {
    case tmSelectAllUnChecked:
        dxDBGrid->setCurrentIndex(ANode);
        selection->select(rowOf(ANode), QItemSelectionModel::Select);
        return true;
    case tmUnselectAll:
        dxDBGrid->setCurrentIndex(ANode);
        selection->select(rowOf(ANode), QItemSelectionModel::Deselect);
        return true;
    // The two query modes only inspect the payment type and leave selection and focus alone.
    case tmSelectedLedgerVoucher: {
        const TPaymentType type = PaymentOf(model, ANode);
        return type == ptLedger || type == ptVoucher || type == ptCreditor;
    }
    case tmSelectedReceiveDeposit:
        return PaymentOf(model, ANode) == ptReceivedDeposit;
    default:
        return true;
    }
}

bool TMDIfolio::WalkSelected(TFolioLineGrid* AGrid, TTraverseModeTransaction AMode)
{
    // The window is derived from the grid, because WalkNode works on its own window's grid and
    // model. A grid that belongs to no TMDIfolio answers false.
    auto* window = qobject_cast<TMDIfolio*>(OwnerOf(AGrid));
    if (!window)
        return false;
    const QList<QModelIndex> rows = AGrid->SelectedRows();
    for (const QModelIndex& row : rows) {
        // A line whose group row is also selected is skipped, since walking the group already
        // covers it.
        const QModelIndex group = AGrid->GroupOf(row);
        if (group.isValid() && rows.contains(group.siblingAtColumn(0)))
            continue;
        // One matching node settles the answer, so the remaining rows are not read.
        if (window->WalkNode(row, AMode))
            return true;
    }
    return false;
}

bool TMDIfolio::LedgerVoucherSelected(TFolioLineGrid* ATheGrid)
{
    // A null grid means this window's own.
    return WalkSelected(ATheGrid ? ATheGrid : dxDBGrid, tmSelectedLedgerVoucher);
}

bool TMDIfolio::ReceiveDepositSelected(TFolioLineGrid* ATheGrid)
{
    return WalkSelected(ATheGrid ? ATheGrid : dxDBGrid, tmSelectedReceiveDeposit);
}

void TMDIfolio::SetSelectAllGridNotes(bool AValue)
{
    TabControl->setFocus();
    if (AValue)
        dxDBGrid->selectAll();
    else
        dxDBGrid->clearSelection();
    TFolioCommonForm::SetSelectAllGridNotes(AValue);
}

void TMDIfolio::SetSelectAllExceptPaymentsGridNotes(bool AValue)
{
    TabControl->setFocus();
    TFolioLineGroupModel* model = dxDBGrid->LineModel();
    QItemSelection select;
    QItemSelection unselect;
    for (const QModelIndex& line : model->AllLines()) {
        const QItemSelection row(line, line.siblingAtColumn(model->columnCount() - 1));
        // Only lines with ptNotDefined count as non-payments. With AValue false every line goes to
        // the deselect set, so the same loop also undoes the selection.
        if (PaymentOf(model, line) != ptNotDefined || !AValue)
            unselect.merge(row, QItemSelectionModel::Select);
        else
            select.merge(row, QItemSelectionModel::Select);
    }
    // Both sets are collected first and applied in two calls, which keeps the selection signals to
    // a few instead of one per line. No line is in both sets.
    dxDBGrid->selectionModel()->select(unselect, QItemSelectionModel::Deselect);
    dxDBGrid->selectionModel()->select(select, QItemSelectionModel::Select);
    TFolioCommonForm::SetSelectAllExceptPaymentsGridNotes(AValue);
}

void TMDIfolio::keyPressEvent(QKeyEvent* AEvent)
{
    TFolioCommonForm::keyPressEvent(AEvent);
    if (AEvent->modifiers() == Qt::ControlModifier && AEvent->key() == Qt::Key_A) {
        // WalkNode moves the current index to each line it visits, so the focused one is
        // remembered here.
        const QModelIndex focused = dxDBGrid->currentIndex();
        for (const QModelIndex& line : dxDBGrid->LineModel()->AllLines())
            WalkNode(line, tmSelectAllUnChecked);
        // NoUpdate puts the focus back without touching the selection just made.
        dxDBGrid->selectionModel()->setCurrentIndex(focused, QItemSelectionModel::NoUpdate);
    }
}

void TMDIfolio::mousePressEvent(QMouseEvent* AEvent)
{
    TFolioCommonForm::mousePressEvent(AEvent);
    // A click beside the grid while it has the focus clears the selection.
    if (dxDBGrid->hasFocus() || QApplication::focusWidget() == dxDBGrid) {
        const QModelIndex focused = dxDBGrid->currentIndex();
        for (const QModelIndex& line : dxDBGrid->LineModel()->AllLines())
            WalkNode(line, tmUnselectAll);
        // As with select-all, the walk has moved the current index. It is restored without
        // selecting the row again.
        dxDBGrid->selectionModel()->setCurrentIndex(focused, QItemSelectionModel::NoUpdate);
    }
}

int TMDIfolio::GetSelectedCount()
{
    // Counts rows, so a selected group adds one and not the number of its lines.
    return static_cast<int>(dxDBGrid->SelectedRows().size());
}

void TMDIfolio::AssignSelection()
{
    TFolioLineGroupModel* model = dxDBGrid->LineModel();
    if (!model)
        return;
    // With nothing selected this setting decides: off, the method leaves and the manager's
    // selection keeps its earlier items; on, all lines are selected and handed over.
    const bool doAll = THotelSetupTX::SettingBool(hsNoneSelectedDoAll, 0);
    if (dxDBGrid->SelectedRows().isEmpty() && !doAll)
        return;
    // Items is a reference into the manager's selection, so clearing and filling it here changes
    // what the manager sees at once.
    QStringList& items = TFolioMX::Selection().Items;
    items.clear();
    if (dxDBGrid->SelectedRows().isEmpty())
        dxDBGrid->selectAll();
    // Group rows are passed over because the list holds transaction numbers of single lines.
    for (const QModelIndex& row : dxDBGrid->SelectedRows())
        if (!model->IsGroup(row))
            items << QString::number(model->Value(row, QStringLiteral("TransactionNumber")).toInt());
}

bool TMDIfolio::GetSelectedBill(int& AFkInvoice, QDate& ABillDate)
{
    // Both results are reset first, so callers such as GetBillDateSelected may ignore the return
    // value and still get an invalid date when there is no bill.
    AFkInvoice = 0;
    ABillDate = {};
    TFolioLineGroupModel* model = dxDBGrid->LineModel();
    // The bill is that of the focused row, whether or not it is selected.
    const QModelIndex focused = dxDBGrid->currentIndex();
    if (!model || !focused.isValid())
        return false;
    AFkInvoice = model->Value(focused, QStringLiteral("FkInvoice")).toInt();
    if (AFkInvoice < 1)
        return false;
    // True can come back with an invalid date: a group row or a null BillDate still has its
    // invoice number. A date-time value is used directly and anything else is parsed as ISO text,
    // so "2024-03-05T14:30:00" gives 5 March 2024.
    const QVariant date = model->Value(focused, QStringLiteral("BillDate"));
    if (!model->IsGroup(focused) && !date.isNull())
        ABillDate = date.typeId() == QMetaType::QDateTime ? date.toDateTime().date()
                                                          : QDateTime::fromString(date.toString(), Qt::ISODate).date();
    return true;
}

QDate TMDIfolio::GetBillDateSelected()
{
    int invoice = 0;
    QDate date;
    GetSelectedBill(invoice, date);
    return date;
}

bool TMDIfolio::GetActiveFolioPrintedBills()
{
    // The flag is only ever raised here, when a line has TransPrinted 1. A value that was already
    // true is returned as it stands, even for a grid without lines.
    TFolioLineGroupModel* model = dxDBGrid->LineModel();
    if (model)
        for (const QModelIndex& line : model->AllLines())
            if (model->Value(line, QStringLiteral("TransPrinted")).toInt() == 1)
                FActiveFolioPrintedBills = true;
    return FActiveFolioPrintedBills;
}

void TMDIfolio::FocusNewestLine()
{
    TFolioLineGroupModel* model = dxDBGrid->LineModel();
    if (!model)
        return;
    // Cleared before the lines are checked, so an empty folio ends up with no selection.
    dxDBGrid->clearSelection();
    const QList<QModelIndex> lines = model->AllLines();
    if (lines.isEmpty())
        return;
    // The newest line is at the top in descending order and at the bottom otherwise.
    const QModelIndex newest = LinesDescendingOrder() ? lines.first() : lines.last();
    // The focus must move before GetSelectedBill is asked, because that reads the current row.
    // NoUpdate leaves the line unselected until the bill is known.
    dxDBGrid->selectionModel()->setCurrentIndex(newest, QItemSelectionModel::NoUpdate);
    int invoice = 0;
    QDate date;
    // A line already on a bill is focused but not selected.
    if (!GetSelectedBill(invoice, date))
        dxDBGrid->selectionModel()->select(QItemSelection(newest, newest.siblingAtColumn(model->columnCount() - 1)),
                                           QItemSelectionModel::Select);
}

// ---- The selection record and the traversals ------------------------------------------------------------

TSelectedProperties& TMDIfolio::GetSelectedProperties(QObject* ASource, TTraverseModeTransaction ATraverseMode)
{
    // The base class supplies the record, and everything below writes into that same object
    // through the reference. With no model or no owning folio window it is returned as the base
    // left it.
    TSelectedProperties& selection = TFolioCommonForm::GetSelectedProperties(ASource, ATraverseMode);
    TFolioLineGrid* grid = GridOf(ASource);
    auto* owner = qobject_cast<TMDIfolio*>(OwnerOf(grid));
    TFolioLineGroupModel* model = grid->LineModel();
    if (!model || !owner)
        return selection;
    const QList<QModelIndex> rows = grid->SelectedRows();
    // The basic mode wants transaction numbers only, billed lines included, and does no price or
    // piece work.
    if (ATraverseMode == tmBasic) {
        for (const QModelIndex& row : rows)
            if (!model->IsGroup(row))
                selection.Items << QString::number(model->Value(row, QStringLiteral("TransactionNumber")).toInt());
        return selection;
    }
    // Deletion covers all lines of the grid, not the selected rows. The call throws unless the
    // record's TraverseMode is tmRealDelete, so the base class must have stored the mode by now.
    if (ATraverseMode == tmRealDelete) {
        owner->TraverseSelection(grid, selection);
        return selection;
    }
    selection.EqualPieces = true;
    selection.Pcs = 0;
    selection.Price = {};
    bool first = true;
    bool priced = false;
    for (const QModelIndex& row : rows) {
        // A group row has no single price or piece count, so both are zeroed and the walk ends
        // there.
        if (model->IsGroup(row)) {
            selection.EqualPieces = false;
            selection.Pcs = 0;
            selection.Price = {};
            break;
        }
        // A single row gives its own text, while several rows share the general one. This comes
        // before the invoice test, so billed rows influence the text too.
        selection.Text = first ? model->Value(row, QStringLiteral("TransText")).toString() : tr(" Reduction");
        first = false;
        // Lines on an invoice are left out of the price, the pieces, the count and the items.
        if (model->Value(row, QStringLiteral("FkInvoice")).toInt() != 0)
            continue;
        const TCurrency price = TCurrency::VarToCurrencyDef(model->Value(row, QStringLiteral("TotalPrice")), {});
        const int pieces = model->Value(row, QStringLiteral("Pieces")).toInt();
        // The first unbilled line sets the starting values that later lines are compared with.
        if (!priced) {
            selection.Price = price;
            selection.Pcs = pieces;
            priced = true;
        } else {
            // Keeps the lowest price but does not cross from positive to negative. Prices 100 and
            // 40 give 40, while 100 and -20 give 0, and from 0 it no longer moves. A start of -20
            // followed by -50 gives -50.
            if (selection.Price != TCurrency() && price < selection.Price)
                selection.Price = selection.Price > TCurrency() && price < TCurrency() ? TCurrency() : price;
            // Equal counts are kept: 2 and 2 stay 2. With 2 and 3 the count becomes 0 and
            // EqualPieces false, and the 0 keeps later lines from setting it again.
            if (selection.Pcs != 0 && selection.Pcs != pieces) {
                selection.EqualPieces = false;
                selection.Pcs = 0;
            }
        }
        const TPaymentType type = PaymentOf(model, row);
        if (type == ptLedger || type == ptVoucher || type == ptReceivedDeposit || type == ptCreditor)
            selection.PaymentTypeSet.Include(type);
        ++selection.ReductionCount;
        selection.Items << QString::number(model->Value(row, QStringLiteral("TransactionNumber")).toInt());
    }
    return selection;
}

void TMDIfolio::TraverseSelection(QObject* ASource, TSelectedProperties& ATransactionInfo)
{
    auto* grid = qobject_cast<TFolioLineGrid*>(ASource);
    // Misuse is a programming error, so it throws instead of returning an empty list that would
    // look like nothing to delete.
    if (!grid || ATransactionInfo.TraverseMode != tmRealDelete)
        throw std::logic_error("TMDIfolio.TraverseSelection is only implemented on TdxDbGrid and by selected "
                               "functions. Look into callstack to trace the caller!");
    TFolioLineGroupModel* model = grid->LineModel();
    ATransactionInfo.Items.clear();
    QSet<int> invoices;
    for (const QModelIndex& line : model->AllLines()) {
        const QVariant hotel = model->Value(line, QStringLiteral("HotelCustomerNumber"));
        ATransactionInfo.SenderFolioNumber = hotel.isNull() ? -1 : hotel.toInt();
        const int invoice = model->Value(line, QStringLiteral("FkInvoice")).toInt();
        // Several lines can share an invoice, so each invoice is listed once. Its lines still add
        // their own entries below.
        if (invoice > 0 && !invoices.contains(invoice)) {
            invoices.insert(invoice);
            ATransactionInfo.Items << QStringLiteral("PkInvoice=%1").arg(invoice);
        }
        // One key per line, the widest first: product, then global transaction, then the single
        // transaction. A line with invoice 12 and product 5 yields "PkInvoice=12" and "Product=5",
        // and its transaction number is not listed.
        const int product = model->Value(line, QStringLiteral("ProductWareLinkNumber")).toInt();
        if (product >= 1) {
            ATransactionInfo.Items << QStringLiteral("Product=%1").arg(product);
            continue;
        }
        const int global = model->Value(line, QStringLiteral("GlobalTransactionNumber")).toInt();
        if (global != 0)
            ATransactionInfo.Items << QStringLiteral("Global=%1").arg(global);
        else
            ATransactionInfo.Items
                << QStringLiteral("Trans=%1").arg(model->Value(line, QStringLiteral("TransactionNumber")).toInt());
    }
}

void TMDIfolio::TraverseSelection(QObject* ASourceGrid, TTraverseModeTransaction ATraverseMode,
                                  TSelectedProperties& ATransactionInfo, TFolioMX* ASenderFolioMX,
                                  int ASenderFolioNumber)
{
    Q_UNUSED(ATraverseMode)
    auto* grid = qobject_cast<TFolioLineGrid*>(ASourceGrid);
    TFolioXX* controller = FolioXX();
    if (!grid || !controller)
        return;
    // The list starts as the full selection. The checks below can only empty it, not remove single
    // lines.
    TranNoList = ATransactionInfo.Items;
    // Without a folio manager the destination is known only by number, which is stored and then
    // used as destinationFolio.
    if (!ASenderFolioMX)
        FSenderFolioNumber = ASenderFolioNumber;
    TFolioMX* destination = ASenderFolioMX;
    const int destinationFolio = destination ? destination->FolioId() : FSenderFolioNumber;
    TFolioLineGroupModel* model = grid->LineModel();
    const QList<QModelIndex> rows = grid->SelectedRows();
    for (const QModelIndex& row : rows) {
        // As in WalkSelected, a line is not examined twice when its group is selected as well.
        const QModelIndex group = grid->GroupOf(row);
        if (group.isValid() && rows.contains(group.siblingAtColumn(0)))
            continue;
        const QList<QModelIndex> lines = model->IsGroup(row) ? model->LinesOf(row) : QList<QModelIndex>{row};
        for (const QModelIndex& line : lines) {
            const TPaymentType type = PaymentOf(model, line);
            const QVariant hotel = model->Value(line, QStringLiteral("HotelCustomerNumber"));
            // Lines that may move need nothing further. A null hotel number is passed as -1.
            if (controller->CanMoveTran(0, type, hotel.isNull() ? -1 : hotel.toInt(), destination, destinationFolio))
                continue;
            const int loginHotel = GetLoginSMX() ? GetLoginSMX()->HotelCustomerNumber() : 0;
            // A refused credit card line empties the whole list when cards are active for the
            // login's hotel and run through a terminal. Other refused lines leave the list alone.
            if (type == ptCreditCard && TCreditCardMX::Active(loginHotel) && TCreditCardMX::TerminalBased())
                TranNoList.clear();
            break;
        }
    }
}

// ---- Drag and drop ---------------------------------------------------------------------------------------------

bool TMDIfolio::GridDragOver(QObject* ASource)
{
    auto* grid = qobject_cast<TFolioLineGrid*>(ASource);
    // A grid cannot be dropped on itself, and a source without selected rows has nothing to move.
    return grid && grid != dxDBGrid && !grid->SelectedRows().isEmpty();
}

bool TMDIfolio::TabDragOver(QObject* ASource, int ATab)
{
    auto* grid = qobject_cast<TFolioLineGrid*>(ASource);
    // OwnerOf accepts null, so the grid can be tested together with the rest below.
    TFolioCommonForm* window = OwnerOf(grid);
    if (ATab < 0 || ATab >= TabControl->count() || !grid || !window || !window->FolioXX()
        || grid->SelectedRows().isEmpty())
        return false;
    // Each tab's data holds its folio id. Dropping on the tab of the folio the lines come from is
    // refused: lines of folio 15 may go to the tab with 16 but not to the one with 15.
    return TabControl->tabData(ATab).toInt() != window->FolioXX()->FolioMX().FolioId();
}

void TMDIfolio::GridDragDrop(QObject* ASender, QObject* ASource, int ATab)
{
    TFolioCommonForm* sourceWindow = OwnerOf(ASource);
    // Both the source window and this one need a controller, otherwise nothing is moved.
    if (!sourceWindow || !sourceWindow->FolioXX() || !FolioXX())
        return;
    int destination = 0;
    // On a grid the destination is the folio of the window owning it, on the tab bar the folio id
    // of the tab hit. It remains 0 when neither yields a folio.
    if (qobject_cast<TFolioLineGrid*>(ASender)) {
        TFolioCommonForm* owner = OwnerOf(ASender);
        destination = owner && owner->FolioXX() ? owner->FolioXX()->FolioMX().FolioId() : 0;
    } else if (ASender == TabControl) {
        TabControl->setProperty("Tag", ATab >= 0 ? TabControl->tabData(ATab).toInt() : 0);
        destination = TabControl->property("Tag").toInt();
    }
    // The source window gathers its own lines. In tmMove mode this leaves out those already on an
    // invoice.
    TSelectedProperties& selection = sourceWindow->GetSelectedProperties(ASource, tmMove);
    // For a drop this field carries the folio the lines go to. The folio they come from is passed
    // on as the manager in the next call.
    selection.SenderFolioNumber = destination;
    DropSelection(selection, sourceWindow->FolioXX()->FolioMX());
}

} // namespace vendrix
