/*
 * Places items from left to right and starts a new row when the next one no longer fits. Arrange
 * does the work both for heightForWidth, which only measures, and for setGeometry, which moves the
 * items, so both follow the same rules. Items that report themselves empty, such as hidden
 * controls, take neither space nor spacing. The layout owns the items in FItems until takeAt hands
 * one over.
 */
#include "controls/ui/FlowLayout.h"

#include <QWidget>

#include <algorithm>

namespace vendrix {

TFlowLayout::TFlowLayout(QWidget* AParent, int AHorizontalSpacing, int AVerticalSpacing)
    : QLayout(AParent), FHorizontalSpacing(AHorizontalSpacing), FVerticalSpacing(AVerticalSpacing)
{
}

TFlowLayout::~TFlowLayout()
{
    // takeAt gives null once the list is empty, which ends the loop. Deleting a layout item does
    // not delete the widget it wraps.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TFlowLayout::addItem(QLayoutItem* AItem)
{
    FItems << AItem;
}

int TFlowLayout::count() const
{
    return int(FItems.size());
}

QLayoutItem* TFlowLayout::itemAt(int AIndex) const
{
    return FItems.value(AIndex);
}

QLayoutItem* TFlowLayout::takeAt(int AIndex)
{
    return AIndex >= 0 && AIndex < FItems.size() ? FItems.takeAt(AIndex) : nullptr;
}

Qt::Orientations TFlowLayout::expandingDirections() const
{
    return {};
}

bool TFlowLayout::hasHeightForWidth() const
{
    return true;
}

int TFlowLayout::heightForWidth(int AWidth) const
{
    return Arrange(QRect(0, 0, AWidth, 0), false);
}

// As narrow as the widest control; as high as one row.
QSize TFlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : FItems)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// Every control on one row.
QSize TFlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : FItems) {
        if (item->isEmpty())
            continue;
        width += (width > 0 ? FHorizontalSpacing : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void TFlowLayout::setGeometry(const QRect& ARect)
{
    QLayout::setGeometry(ARect);
    Arrange(ARect, true);
}

int TFlowLayout::Arrange(const QRect& ARect, bool AApply) const
{
    const QRect area = ARect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem* item : FItems) {
        if (item->isEmpty())
            continue;
        // A control wider than the row gets the row, and the height it then needs.
        QSize size = item->sizeHint().expandedTo(item->minimumSize());
        if (size.width() > area.width()) {
            size.setWidth(std::max(area.width(), item->minimumSize().width()));
            if (item->hasHeightForWidth())
                size.setHeight(item->heightForWidth(size.width()));
        }
        // right() is x + width - 1, hence the + 1. In an area 100 wide with spacing 3, items of
        // 40, 40 and 30 would start at 0, 43 and 86; 86 + 30 exceeds 100, so the third opens a new
        // row. The first item of a row never wraps, so an overwide one leaves no blank row above
        // it.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + FVerticalSpacing;
            rowHeight = 0;
        }
        if (AApply)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + FHorizontalSpacing;
        rowHeight = std::max(rowHeight, size.height());
    }
    const QMargins margins = contentsMargins();
    // y started below the top margin and so includes it already; only the bottom margin is still
    // to be added.
    return y + rowHeight - ARect.y() + margins.bottom();
}

} // namespace vendrix
