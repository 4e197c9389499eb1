/*
 * Limits repainting after row changes by remembering, between two layouts, the topmost row that
 * changed. The row handlers report to Changed, and doItemsLayout consumes the note and invalidates
 * only the strip below that row. FWhole overrides the note whenever rows may have moved in another
 * way.
 */
#include "folio/screens/FolioGridView.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>
#include <utility>

namespace vendrix {

void TFolioGridView::setModel(QAbstractItemModel* AModel)
{
    // Cuts the old model off, so its later signals cannot set FWhole for the new one.
    if (model())
        disconnect(model(), nullptr, this, nullptr);
    QTableView::setModel(AModel);
    FWhole = true;
    if (!AModel)
        return;
    const auto whole = [this] { FWhole = true; };
    connect(AModel, &QAbstractItemModel::layoutChanged, this, whole);
    connect(AModel, &QAbstractItemModel::modelReset, this, whole);
    connect(AModel, &QAbstractItemModel::columnsInserted, this, whole);
    connect(AModel, &QAbstractItemModel::columnsRemoved, this, whole);
    connect(AModel, &QAbstractItemModel::rowsMoved, this, whole);
}

void TFolioGridView::doItemsLayout()
{
    // Both notes are taken and reset before any return, so each layout starts a fresh record.
    const std::optional<int> from = std::exchange(FChangedFrom, std::nullopt);
    const bool whole = std::exchange(FWhole, false);
    QWidget* port = viewport();
    if (whole || !from || !model() || !port->updatesEnabled()) {
        QTableView::doItemsLayout();
        return;
    }
    // The layout asks for the whole grid; the rows above the change are drawn
    // as they were, unless the grid scrolled or took another size meanwhile.
    const int down = verticalScrollBar()->value();
    const int across = horizontalScrollBar()->value();
    const QSize size = port->size();
    // The attribute is set directly because setUpdatesEnabled(true) would itself schedule a
    // repaint of the whole viewport.
    port->setAttribute(Qt::WA_UpdatesDisabled, true);
    QTableView::doItemsLayout();
    port->setAttribute(Qt::WA_UpdatesDisabled, false);
    if (verticalScrollBar()->value() != down || horizontalScrollBar()->value() != across || port->size() != size) {
        port->update();
        return;
    }
    const QHeaderView* rows = verticalHeader();
    // With rows of 20 pixels and no scrolling, a change at row 3 repaints from 60 down. If the
    // last rows were removed, the strip starts where the remaining rows end.
    const int top = std::max(0, *from < rows->count() ? rows->sectionViewportPosition(*from)
                                                      : rows->length() - rows->offset());
    if (top < port->height())
        port->update(QRect(0, top, port->width(), port->height() - top));
}

void TFolioGridView::rowsInserted(const QModelIndex& AParent, int AStart, int AEnd)
{
    Changed(AParent, AStart);
    QTableView::rowsInserted(AParent, AStart, AEnd);
}

void TFolioGridView::rowsAboutToBeRemoved(const QModelIndex& AParent, int AStart, int AEnd)
{
    Changed(AParent, AStart);
    QTableView::rowsAboutToBeRemoved(AParent, AStart, AEnd);
}

void TFolioGridView::Changed(const QModelIndex& AParent, int AStart)
{
    // Inserts at row 7 and then row 3 leave 3, which covers both.
    if (AParent.isValid())
        FWhole = true;
    else
        FChangedFrom = std::min(FChangedFrom.value_or(AStart), AStart);
}

} // namespace vendrix
