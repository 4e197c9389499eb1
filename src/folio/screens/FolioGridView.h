#pragma once
// The grid of a folio window's lines and contents: a table view that, after rows
// were inserted or removed, repaints the rows from the first changed one down, so
// a posted line redraws that line and not every line shown. Any other layout (a
// reset, a sort, other columns, a scroll or a new size) repaints the whole grid.

#include <QTableView>
#include <optional>

namespace vendrix {

class TFolioGridView : public QTableView {
public:
    using QTableView::QTableView;

    void setModel(QAbstractItemModel* AModel) override;
    void doItemsLayout() override;

protected:
    void rowsInserted(const QModelIndex& AParent, int AStart, int AEnd) override;
    void rowsAboutToBeRemoved(const QModelIndex& AParent, int AStart, int AEnd) override;

private:
    void Changed(const QModelIndex& AParent, int AStart);

    std::optional<int> FChangedFrom; // the first row inserted or removed since the last layout
    bool FWhole = false;             // a change since then that moves every row
};

} // namespace vendrix
