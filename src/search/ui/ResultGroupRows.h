#pragma once
// The result grid's grouping: a flat table over the result rows with a heading
// row before each group's rows. Without a grouping the rows are shown as they
// are; with one every row goes under the heading of its group's text (the groups
// in the order of their texts, the rows in the result's order), and a group's
// rows are shown only while it is open. Groups start closed and a group open
// before the rows were read again stays open.

#include <QAbstractProxyModel>
#include <QList>
#include <QSet>
#include <functional>

namespace vendrix {

class TResultGroupRows : public QAbstractProxyModel {
    Q_OBJECT
public:
    explicit TResultGroupRows(QAbstractItemModel* ASource, QObject* AParent = nullptr);

    // The group of a result row, and the caption before a heading's text; no
    // function: not grouped.
    void SetGrouping(std::function<QString(int ARecord)> AGroupOf, const QString& ACaption);
    bool Grouped() const { return bool(FGroupOf); }

    bool IsHeading(int ARow) const;
    // The result row shown in a grid row; -1 for a heading.
    int RecordOf(int ARow) const;
    // The grid row of a result row; -1 while its group is closed.
    int RowOf(int ARecord) const;
    // A heading's result rows, in order.
    QList<int> RecordsOf(int AHeading) const;
    // The heading row of a result row's group; -1 when not grouped.
    int HeadingOf(int ARecord) const;
    QList<int> Headings() const;
    bool IsOpen(int AHeading) const;
    // Opens or closes a heading's group.
    void Toggle(int AHeading);

    QModelIndex index(int ARow, int AColumn, const QModelIndex& AParent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex&) const override { return {}; }
    int rowCount(const QModelIndex& AParent = QModelIndex()) const override;
    int columnCount(const QModelIndex& AParent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex& AProxy) const override;
    QModelIndex mapFromSource(const QModelIndex& ASource) const override;
    QVariant data(const QModelIndex& AIndex, int ARole = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& AIndex) const override;
    QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole = Qt::DisplayRole) const override;

private:
    struct TGroup {
        QString Text;
        QList<int> Records;
    };
    // A grid row: its group and its result row (-1: the group's heading).
    struct TLine {
        int Group;
        int Record;
    };
    void Rebuild();
    void Relayout();

    std::function<QString(int)> FGroupOf;
    QString FCaption;
    QList<TGroup> FGroups;
    QSet<QString> FOpen;
    QList<TLine> FLines;
    QList<int> FRowOfRecord;
};

} // namespace vendrix
