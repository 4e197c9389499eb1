/*
 * Adds a zoom button handler to the child window and carries each zoom change on to the table
 * views found below it. The grids are looked up anew at each call, so one added later follows at
 * the next change.
 */
#include "forms/FormSearchBasic.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

namespace vendrix {

TFormSearchBasic::TFormSearchBasic(QWidget* AOwner) : TFormChild(AOwner)
{
    setWindowTitle(tr("Search"));
    connect(bbZoom, &QPushButton::clicked, this, [this] { SetZoomed(!Zoomed()); });
}

void TFormSearchBasic::SetZoomed(bool AValue)
{
    TFormChild::SetZoomed(AValue);
    const int points = AValue ? 18 : 9;
    const int rowHeight = AValue ? 36 : 18;
    for (QTableView* grid : findChildren<QTableView*>()) {
        grid->setUpdatesEnabled(false);
        // A grid without columns keeps its fonts.
        if (grid->model() && grid->model()->columnCount() > 0) {
            QFont font = grid->font();
            font.setPointSize(points);
            grid->setFont(font);
            QFont header = grid->horizontalHeader()->font();
            header.setPointSize(points);
            grid->horizontalHeader()->setFont(header);
        }
        // Lowered before the row height is set, because a larger minimum section size would keep
        // rows above the 18 pixels.
        grid->verticalHeader()->setMinimumSectionSize(1);
        grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        grid->verticalHeader()->setDefaultSectionSize(rowHeight);
        grid->setUpdatesEnabled(true);
    }
}

} // namespace vendrix
