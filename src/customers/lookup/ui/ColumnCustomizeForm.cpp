/*
 * Builds a tick list from the header texts of a grid's columns and writes each tick straight back
 * to the grid. There is no apply step, so closing the window neither saves nor undoes anything.
 * The grid pointer is used at every tick, so the grid must outlive the window, and its model must
 * be set before the window is built.
 */
#include "customers/lookup/ui/ColumnCustomizeForm.h"

#include "core/ui/TitleFit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace vendrix {

TColumnCustomizeForm::TColumnCustomizeForm(QTableView* AGrid, const QList<int>& AColumns, QWidget* AParent)
    : QDialog(AParent), FGrid(AGrid)
{
    setObjectName(QStringLiteral("ColumnCustomizeForm"));
    setWindowTitle(tr("Customize columns"));
    FitTitle(this);
    auto* hint = new QLabel(tr("Tick the columns to show:"), this);
    FColumns = new QListWidget(this);
    FColumns->setObjectName(QStringLiteral("lbColumns"));
    hint->setBuddy(FColumns);
    for (const int column : AColumns) {
        auto* item = new QListWidgetItem(AGrid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                                         FColumns);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(AGrid->isColumnHidden(column) ? Qt::Unchecked : Qt::Checked);
        // The row carries its grid column, because the two differ when only some columns are
        // offered: with columns 0 and 3, unticking row 1 hides column 3.
        item->setData(Qt::UserRole, column);
    }
    // Connected after the list is filled, so setting the initial ticks does not write to the grid.
    connect(FColumns, &QListWidget::itemChanged, this, [this](QListWidgetItem* AItem) {
        FGrid->setColumnHidden(AItem->data(Qt::UserRole).toInt(), AItem->checkState() != Qt::Checked);
    });
    if (FColumns->count() > 0)
        FColumns->setCurrentRow(0);

    FShowAll = new QPushButton(tr("Show &all"), this);
    FShowAll->setObjectName(QStringLiteral("btnShowAll"));
    // Keeps Enter on Close even while this button has the focus.
    FShowAll->setAutoDefault(false);
    // Ticking the items is enough: the itemChanged handler above shows the columns.
    connect(FShowAll, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < FColumns->count(); ++i)
            FColumns->item(i)->setCheckState(Qt::Checked);
    });
    FClose = new QPushButton(tr("&Close"), this);
    FClose->setObjectName(QStringLiteral("btnClose"));
    FClose->setDefault(true);
    connect(FClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FShowAll);
    buttons->addStretch();
    buttons->addWidget(FClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(FColumns, 1);
    layout->addLayout(buttons);
    resize(300, 420);
}

} // namespace vendrix
