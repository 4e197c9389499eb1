/*
 * Builds an empty, non-editable table to which callers then give their own columns and rows; the
 * parent passed in owns it and deletes it with itself.
 */
#include "devices/ui/DeviceGrids.h"

#include <QHeaderView>
#include <QTableWidget>

namespace vendrix {

QTableWidget* ReadOnlyGrid(QWidget* AParent, const QString& AName)
{
    auto* grid = new QTableWidget(0, 0, AParent);
    grid->setObjectName(AName);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

} // namespace vendrix
