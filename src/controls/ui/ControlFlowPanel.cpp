/*
 * Realign does every layout: it has CalcGrid count the grid, finds the first child of the current
 * page and hands out cells in the flow direction, moving the remaining children out of sight.
 * Resizing, layout requests and SetPage call it directly, while added or removed children only
 * post a request. FPage is clamped whenever the page count is worked out.
 */
#include "controls/ui/ControlFlowPanel.h"

#include <QCoreApplication>
#include <QEvent>
#include <cmath>

namespace vendrix {

namespace {
// Rounding as the layout has always done it: halves to the even number.
int RoundEven(double AValue)
{
    return int(std::nearbyint(AValue));
}
} // namespace

TControlFlowPanel::TControlFlowPanel(QWidget* AOwner) : QFrame(AOwner)
{
    setFrameShape(QFrame::NoFrame);
}

QList<QWidget*> TControlFlowPanel::Children() const
{
    return findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

int TControlFlowPanel::VisibleCount() const
{
    int count = 0;
    // isHidden asks for the child's own state; isVisible would be false for all of them while the
    // panel is off screen.
    for (const QWidget* w : Children())
        count += w->isHidden() ? 0 : 1;
    return count;
}

void TControlFlowPanel::CalcGrid()
{
    const int visible = VisibleCount();
    const QRect client = contentsRect();
    if (AutoSize) {
        FColumns = 1;
        FRows = visible;
    } else {
        // A client area of 300 x 200 with cells of 75 x 32 gives 4 columns and, from 6.25, 6 rows;
        // 30 visible children then need (30 + 23) / 24 = 2 pages.
        FColumns = ApproxWidth > 0 ? RoundEven(double(client.width()) / ApproxWidth) : 0;
        FRows = ApproxHeight > 0 ? RoundEven(double(client.height()) / ApproxHeight) : 0;
    }
    // AutoSize without visible children, or a side of at most half a cell, gives 0; one cell keeps
    // the divisions in Realign valid.
    if (FColumns <= 0 || FRows <= 0) {
        FColumns = 1;
        FRows = 1;
        FPageCount = 1;
    } else {
        const int cells = FColumns * FRows;
        FPageCount = qMax(1, (visible + cells - 1) / cells);
    }
    FPage = qBound(0, FPage, FPageCount - 1);
}

void TControlFlowPanel::SetPage(int AValue)
{
    FPage = qBound(0, AValue, FPageCount - 1);
    Realign();
}

void TControlFlowPanel::Realign()
{
    // Stops one layout from starting inside another, so each way out below must clear the flag.
    if (FAligning)
        return;
    FAligning = true;
    CalcGrid();
    const QList<QWidget*> children = Children();
    if (children.isEmpty() || ApproxWidth <= 0 || ApproxHeight <= 0) {
        FAligning = false;
        return;
    }
    const QRect client = contentsRect();
    const int L = client.left(), T = client.top(), R = client.left() + client.width(),
              B = client.top() + client.height();
    const double cellW = qMax(1.0, double(client.width()) / FColumns);
    const double cellH = qMax(1.0, double(client.height()) / FRows);
    const int cw = RoundEven(cellW), ch = RoundEven(cellH);
    const int cells = FColumns * FRows;
    const int visible = VisibleCount();
    // With 24 cells and 30 visible children, page 1 would start at 24 and leave 18 cells empty, so
    // it starts at 6.
    int start = cells * FPage;
    // The last page always shows a full grid.
    if (visible >= cells && start + cells > visible)
        start = visible - cells;

    const bool rightLeft = FlowStyle == fsRightLeftTopBottom || FlowStyle == fsRightLeftBottomTop
                           || FlowStyle == fsTopBottomRightLeft || FlowStyle == fsBottomTopRightLeft;
    const bool bottomTop = FlowStyle == fsLeftRightBottomTop || FlowStyle == fsRightLeftBottomTop
                           || FlowStyle == fsBottomTopLeftRight || FlowStyle == fsBottomTopRightLeft;
    // Rests on the order of the enum: the styles that fill column by column come last.
    const bool byColumns = FlowStyle >= fsTopBottomLeftRight;
    int x = rightLeft ? R - cw : L;
    int y = bottomTop ? B - ch : T;
    int placed = 0;
    for (int index = 0; index < children.size(); ++index) {
        QWidget* w = children.at(index);
        if (index < start || placed >= cells || w->isHidden()) {
            // Moved away rather than hidden, as a hidden child would drop out of VisibleCount and
            // change the pages.
            w->move(-w->width(), -w->height());
            continue;
        }
        const int col = RoundEven(x / cellW);
        const int row = RoundEven(y / cellH);
        // The far edge comes from the exact cell size, so rounding does not add up: 100 pixels in
        // 3 columns put x at 0, 34 and 68, with widths 34, 34 and 33.
        const int width = RoundEven(cellW * (col + 1)) + 1 - x;
        const int height = RoundEven(cellH * (row + 1)) + 1 - y;
        w->setGeometry(x, y, width, height);
        ++placed;
        // The end of a row or column is its last cell in the direction of the flow.
        const bool endOfRow = rightLeft ? col % FColumns == 0 : (col + 1) % FColumns == 0;
        const bool endOfColumn = bottomTop ? row % FRows == 0 : (row + 1) % FRows == 0;
        if (!byColumns) {
            if (endOfRow) {
                x = rightLeft ? R - width : L;
                y = bottomTop ? y - height : y + height;
            } else {
                x = rightLeft ? x - width : x + width;
            }
        } else {
            if (endOfColumn) {
                x = rightLeft ? x - width : x + width;
                y = bottomTop ? B - height : T;
            } else {
                y = bottomTop ? y - height : y + height;
            }
        }
    }
    // Cleared before OnAlign so that the handler can call Realign or SetPage; one that does so
    // every time would never end.
    FAligning = false;
    if (OnAlign)
        OnAlign();
}

void TControlFlowPanel::ClearControls()
{
    // Children() returns a separate list, so widgets leaving the panel do not disturb the loop.
    qDeleteAll(Children());
    FPage = 0;
    FPageCount = 1;
}

void TControlFlowPanel::resizeEvent(QResizeEvent* AEvent)
{
    QFrame::resizeEvent(AEvent);
    Realign();
}

bool TControlFlowPanel::event(QEvent* AEvent)
{
    const bool result = QFrame::event(AEvent);
    switch (AEvent->type()) {
    case QEvent::LayoutRequest:
        Realign();
        break;
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
        // The child is not whole yet (or no more): lay out once events run.
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
        break;
    default:
        break;
    }
    return result;
}

} // namespace vendrix
