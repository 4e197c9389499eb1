/*
 * Shows two product lists side by side and lets the user move products between them and reorder
 * the high-priority one. The form keeps no list data itself: a button handler passes focused row
 * numbers to FController, gets back the row where the product now stands, and refills both grids
 * with that row focused. A negative result leaves the grids as they are. Row numbers double as
 * list positions, so the grids must show the lists in the controller's order. CanEdit must be set
 * before Load.
 */
#include "products/ui/ProductOnlinePriorityForm.h"

#include "core/Dialog.h"
#include "dialogs/cxGridDBTableViewCL.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vendrix {

namespace {

QTableWidget* MakeGrid(QWidget* AParent, const QString& AName)
{
    auto* grid = new QTableWidget(AParent);
    grid->setObjectName(AName);
    grid->setColumnCount(3);
    grid->setHorizontalHeaderLabels({TformProductOnlinePriority::tr("Name"),
                                     TformProductOnlinePriority::tr("Description"),
                                     TformProductOnlinePriority::tr("Number")});
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sorting stays off because a row number is passed to the controller as a list position; in a
    // sorted grid it would point at another product.
    grid->setSortingEnabled(false);
    grid->verticalHeader()->hide();
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The name and the number keep their widths; the description takes the rest.
    grid->setColumnWidth(0, 140);
    grid->setColumnWidth(2, 70);
    // In a viewport 400 pixels wide the description gets 400 - 140 - 70 = 190 pixels, so the three
    // columns fill the grid without a horizontal scroll bar.
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    TcxGridDBTableViewCL::SetupCurrentProgramPartStyleSheet(grid);
    return grid;
}

QPushButton* MakeButton(QWidget* AParent, const QString& AName, QStyle::StandardPixmap AIcon, const QString& AHint)
{
    auto* button = new QPushButton(AParent);
    button->setObjectName(AName);
    button->setIcon(AParent->style()->standardIcon(AIcon));
    button->setToolTip(AHint);
    button->setFixedSize(36, 30);
    return button;
}

void FillRows(QTableWidget* AGrid, const QList<TProductOnlinePriorityXX::TListItem>& AItems)
{
    AGrid->clearSelection();
    // Surplus rows of a longer earlier list are dropped here; in the rows that stay, setItem
    // deletes the item it replaces.
    AGrid->setRowCount(static_cast<int>(AItems.size()));
    for (int row = 0; row < AItems.size(); ++row) {
        const TProductOnlinePriorityXX::TListItem& item = AItems.at(row);
        AGrid->setItem(row, 0, new QTableWidgetItem(item.ProductName));
        AGrid->setItem(row, 1, new QTableWidgetItem(item.Description));
        auto* number = new QTableWidgetItem(QString::number(item.ProductNumber));
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        AGrid->setItem(row, 2, number);
    }
}

} // namespace

TformProductOnlinePriority::TformProductOnlinePriority(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("formProductOnlinePriority"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Product Online Priority"));
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QGridLayout;
    auto* label1 = new QLabel(tr("Default priority"), this);
    label1->setObjectName(QStringLiteral("cxLabel1"));
    auto* label2 = new QLabel(tr("High priority"), this);
    label2->setObjectName(QStringLiteral("cxLabel2"));
    FDefault = MakeGrid(this, QStringLiteral("cxGrid1"));
    FHigh = MakeGrid(this, QStringLiteral("cxGrid2"));
    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    FAdd = MakeButton(this, QStringLiteral("cxButtonAdd"), QStyle::SP_ArrowRight, tr("Move to high priority"));
    FRemove = MakeButton(this, QStringLiteral("cxButtonRemove"), QStyle::SP_ArrowLeft, tr("Move to default priority"));
    FUp = MakeButton(this, QStringLiteral("cxButtonUp"), QStyle::SP_ArrowUp, tr("Move up"));
    FDown = MakeButton(this, QStringLiteral("cxButtonDown"), QStyle::SP_ArrowDown, tr("Move down"));
    for (QPushButton* button : {FAdd, FRemove, FUp, FDown})
        moves->addWidget(button);
    moves->addStretch(1);
    lists->addWidget(label1, 0, 0);
    lists->addWidget(label2, 0, 2);
    lists->addWidget(FDefault, 1, 0);
    lists->addLayout(moves, 1, 1);
    lists->addWidget(FHigh, 1, 2);
    layout->addLayout(lists, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    FSaveClose = new QPushButton(tr("S&ave/Close"), this);
    FSaveClose->setObjectName(QStringLiteral("bbSaveClose"));
    FClose = new QPushButton(tr("&Close"), this);
    FClose->setObjectName(QStringLiteral("bbClose"));
    bottom->addWidget(FSaveClose);
    bottom->addWidget(FClose);
    layout->addLayout(bottom);
    connect(FAdd, &QPushButton::clicked, this, [this] { bbAddClick(); });
    connect(FRemove, &QPushButton::clicked, this, [this] { bbRemoveClick(); });
    connect(FUp, &QPushButton::clicked, this, [this] { bbUpClick(); });
    connect(FDown, &QPushButton::clicked, this, [this] { bbDownClick(); });
    connect(FSaveClose, &QPushButton::clicked, this, [this] { bbSaveCloseClick(); });
    connect(FClose, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    setMinimumSize(700, 420);
    resize(900, 460);
}

int TformProductOnlinePriority::ShowDialog(QWidget* AOwner)
{
    TformProductOnlinePriority dialog(AOwner);
    // CanEdit comes first because Load copies it to the buttons; a later change would not show on
    // them until the next Load.
    dialog.Controller().CanEdit = TProductOnlinePriorityXX::UserMayEdit();
    dialog.Load();
    return dialog.ShowModal();
}

void TformProductOnlinePriority::Load()
{
    FController.Load();
    // FClose is left out on purpose of this list, so a user without edit rights can still leave by
    // it.
    for (QPushButton* button : {FAdd, FRemove, FUp, FDown, FSaveClose})
        button->setEnabled(FController.CanEdit);
    Fill();
}

void TformProductOnlinePriority::Fill(QTableWidget* AGrid, int AFocused)
{
    FillRows(FDefault, FController.DefaultList());
    FillRows(FHigh, FController.HighList());
    // Clearing the selection does not clear the current index, so it is reset in both grids;
    // otherwise an old row could stay current beside the new one.
    for (QTableWidget* grid : {FDefault, FHigh})
        grid->setCurrentIndex(QModelIndex());
    // The default arguments, no grid and -1, leave both grids without a focused row; after a move,
    // the grid now holding the product gets it.
    if (AGrid && AFocused >= 0) {
        AGrid->selectRow(AFocused);
        AGrid->setCurrentCell(AFocused, 0);
        AGrid->setFocus();
    }
}

int TformProductOnlinePriority::FocusedRow(QTableWidget* AGrid)
{
    // A row counts as focused when it is both current and selected, since a row can stay current
    // after being deselected. Otherwise the answer is -1, for example in an empty grid.
    const QModelIndex current = AGrid->currentIndex();
    return current.isValid() && AGrid->selectionModel()->isRowSelected(current.row(), QModelIndex()) ? current.row()
                                                                                                     : -1;
}

void TformProductOnlinePriority::bbAddClick()
{
    // Both rows are passed because each grid keeps its own selection. The returned row is a
    // position in the high-priority list, so the refill focuses FHigh.
    const int row = FController.Add(FocusedRow(FDefault), FocusedRow(FHigh));
    if (row >= 0)
        Fill(FHigh, row);
}

void TformProductOnlinePriority::bbRemoveClick()
{
    // The row goes in as a high-priority position and comes back as a position in the default
    // list.
    const int row = FController.Remove(FocusedRow(FHigh));
    if (row >= 0)
        Fill(FDefault, row);
}

void TformProductOnlinePriority::bbUpClick()
{
    // Focus moves to the grid before the attempt, so it leaves the button even when the controller
    // returns a negative row and Fill is not called.
    FHigh->setFocus();
    const int row = FController.Up(FocusedRow(FHigh));
    if (row >= 0)
        Fill(FHigh, row);
}

void TformProductOnlinePriority::bbDownClick()
{
    FHigh->setFocus();
    const int row = FController.Down(FocusedRow(FHigh));
    if (row >= 0)
        Fill(FHigh, row);
}

void TformProductOnlinePriority::bbSaveCloseClick()
{
    QString error;
    // A failed save keeps the window open; with an empty error text no message box appears.
    if (!FController.Save(error)) {
        if (!error.isEmpty())
            TDialog::MessageDLGCenter(this, error, mtError, TMsgDlgButtons{mbOK});
        return;
    }
    SetModalResult(mrOk);
    close();
}

void TformProductOnlinePriority::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        SetModalResult(mrCancel);
        close();
        return;
    }
    TFormOrvanta::keyPressEvent(AEvent);
}

} // namespace vendrix
