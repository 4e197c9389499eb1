#pragma once
// The rows list's grouping: a two-level model over the list's flat rows. Without
// a grouping column it shows the rows as they are; grouped by a column it shows
// one group row per shown value of that column (in the order of the values), the
// rows of that value below it in the list's own order. A group row's text is
// "<column caption>: <value> (<number of rows>)" in every column; the grid draws
// it once across the row from the first column shown, after the group's mark.

#include <QAbstractProxyModel>
#include <QList>
#include <QTreeView>
#include <QVariant>

namespace vendrix {

class TMultiPurposeGroupModel : public QAbstractProxyModel {
    Q_OBJECT
public:
    explicit TMultiPurposeGroupModel(QAbstractItemModel* ASource, QObject* AParent = nullptr);

    // The column the rows are grouped by; -1: not grouped.
    void SetGroupColumn(int AColumn);
    int GroupColumn() const { return FGroupColumn; }
    bool Grouped() const { return FGroupColumn >= 0; }

    int GroupCount() const { return int(FGroups.size()); }
    bool IsGroup(const QModelIndex& AIndex) const;
    // The list's row behind an index; -1 for a group row.
    int RecordOf(const QModelIndex& AIndex) const;
    // The list's rows of a group row, in order.
    QList<int> RecordsOf(const QModelIndex& AGroup) const;
    // The index of a list row (a child of its group when grouped).
    QModelIndex IndexOfRecord(int ARecord, int AColumn) const;
    // The shown value of a group row's column.
    QString GroupValue(int AGroup) const;

    QModelIndex index(int ARow, int AColumn, const QModelIndex& AParent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& AChild) const override;
    int rowCount(const QModelIndex& AParent = QModelIndex()) const override;
    int columnCount(const QModelIndex& AParent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& AParent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex& AProxy) const override;
    QModelIndex mapFromSource(const QModelIndex& ASource) const override;
    QVariant data(const QModelIndex& AIndex, int ARole = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& AIndex) const override;
    // The list's captions, read and set whatever rows there are.
    QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole = Qt::DisplayRole) const override;
    bool setHeaderData(int ASection, Qt::Orientation AOrientation, const QVariant& AValue,
                       int ARole = Qt::EditRole) override;

private:
    struct TGroup {
        QString Text;
        QVariant Value;
        QList<int> Records;
    };
    void Regroup();
    void SourceChanged(const QModelIndex& ATopLeft, const QModelIndex& ABottomRight, const QList<int>& ARoles);

    int FGroupColumn = -1;
    QList<TGroup> FGroups;
    // Per list row: its group and its place in it.
    QList<QPair<int, int>> FPlaces;
};

// The list's grid: group rows drawn across the grid.
class TMultiPurposeGridView : public QTreeView {
    Q_OBJECT
public:
    using QTreeView::QTreeView;

protected:
    void drawRow(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override;
};

} // namespace vendrix
