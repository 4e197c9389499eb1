/*
 * Presents a flat list either unchanged or as a two-level tree whose top rows are groups of equal
 * text in one column. Regroup builds two tables that mirror each other: the source rows of each
 * group, and for each source row its group and place. The index mapping reads both, so they have
 * to be rebuilt together between beginResetModel and endResetModel whenever the source or the
 * group column changes. Columns map one to one in both modes. The grid view at the end asks the
 * model which rows are groups and paints those as a single band across the columns.
 */
#include "frontdesk/ui/MultiPurposeGroupModel.h"

#include <QHash>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QPainter>

#include <algorithm>

namespace vendrix {

// Internal ids: 0 for a top row (a group row, or a list row when not grouped),
// group + 1 for a list row under its group.

TMultiPurposeGroupModel::TMultiPurposeGroupModel(QAbstractItemModel* ASource, QObject* AParent)
    : QAbstractProxyModel(AParent)
{
    QAbstractProxyModel::setSourceModel(ASource);
    // Structural changes of the source become a full reset, because one inserted row can add a
    // group, shift the others and change places in both tables. Views lose their selection and
    // expanded state on a reset.
    const auto begin = [this] { beginResetModel(); };
    const auto end = [this] {
        Regroup();
        endResetModel();
    };
    connect(ASource, &QAbstractItemModel::modelAboutToBeReset, this, begin);
    connect(ASource, &QAbstractItemModel::modelReset, this, end);
    connect(ASource, &QAbstractItemModel::layoutAboutToBeChanged, this, begin);
    connect(ASource, &QAbstractItemModel::layoutChanged, this, end);
    connect(ASource, &QAbstractItemModel::rowsAboutToBeInserted, this, begin);
    connect(ASource, &QAbstractItemModel::rowsInserted, this, end);
    connect(ASource, &QAbstractItemModel::rowsAboutToBeRemoved, this, begin);
    connect(ASource, &QAbstractItemModel::rowsRemoved, this, end);
    connect(ASource, &QAbstractItemModel::columnsAboutToBeInserted, this, begin);
    connect(ASource, &QAbstractItemModel::columnsInserted, this, end);
    connect(ASource, &QAbstractItemModel::columnsAboutToBeRemoved, this, begin);
    connect(ASource, &QAbstractItemModel::columnsRemoved, this, end);
    // Value changes go through SourceChanged, which resets only when the grouped column is
    // touched.
    connect(ASource, &QAbstractItemModel::dataChanged, this, &TMultiPurposeGroupModel::SourceChanged);
    connect(ASource, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    Regroup();
}

void TMultiPurposeGroupModel::SetGroupColumn(int AColumn)
{
    // A column outside the source means not grouped: with 5 columns, both 5 and -3 become -1.
    if (AColumn < 0 || AColumn >= sourceModel()->columnCount())
        AColumn = -1;
    // Returning here spares the view a reset when nothing changes.
    if (AColumn == FGroupColumn)
        return;
    beginResetModel();
    FGroupColumn = AColumn;
    Regroup();
    endResetModel();
}

// Rebuilds both tables from the source as it is now. It announces nothing itself, so callers wrap
// it in a model reset; the constructor can call it bare because no view is attached yet.
void TMultiPurposeGroupModel::Regroup()
{
    FGroups.clear();
    FPlaces.clear();
    QAbstractItemModel* source = sourceModel();
    // The source may have lost the grouped column; the list then falls back to ungrouped, with
    // both tables left empty.
    if (FGroupColumn >= source->columnCount())
        FGroupColumn = -1;
    if (FGroupColumn < 0)
        return;
    const int rows = source->rowCount();
    QHash<QString, int> byText;
    for (int row = 0; row < rows; ++row) {
        const QModelIndex at = source->index(row, FGroupColumn);
        const QString text = at.data(Qt::DisplayRole).toString();
        // Rows are grouped by the text they show, so different values displayed alike share a
        // group. The value of the first such row stands for the group when sorting.
        auto found = byText.constFind(text);
        if (found == byText.constEnd()) {
            found = byText.insert(text, int(FGroups.size()));
            FGroups.append({text, at.data(Qt::EditRole), {}});
        }
        FGroups[*found].Records.append(row);
    }
    // The groups in the order of their values (numbers and dates as such), an
    // empty value first.
    std::stable_sort(FGroups.begin(), FGroups.end(), [](const TGroup& A, const TGroup& B) {
        if (A.Value.isNull() != B.Value.isNull())
            return A.Value.isNull();
        const QPartialOrdering order = QVariant::compare(A.Value, B.Value);
        if (order == QPartialOrdering::Less)
            return true;
        // Equal values keep the order in which they were first met, as the sort is stable. Values
        // that cannot be compared fall through to their texts.
        if (order == QPartialOrdering::Greater || order == QPartialOrdering::Equivalent)
            return false;
        return A.Text.localeAwareCompare(B.Text) < 0;
    });
    // Filled after the sort, since sorting changes the group numbers. Rows with the texts B, A, B
    // give group 0 (A) with row 1 and group 1 (B) with rows 0 and 2, so the places are {1,0},
    // {0,0}, {1,1}.
    FPlaces.resize(rows);
    for (int group = 0; group < FGroups.size(); ++group)
        for (int place = 0; place < FGroups[group].Records.size(); ++place)
            FPlaces[FGroups[group].Records[place]] = {group, place};
}

void TMultiPurposeGroupModel::SourceChanged(const QModelIndex& ATopLeft, const QModelIndex& ABottomRight,
                                            const QList<int>& ARoles)
{
    if (Grouped() && ATopLeft.column() <= FGroupColumn && FGroupColumn <= ABottomRight.column()) {
        // A changed value may move its row to another group.
        beginResetModel();
        Regroup();
        endResetModel();
        return;
    }
    // Announced row by row, since neighbouring source rows may lie under different groups and the
    // two corners of a dataChanged range must share one parent.
    for (int row = ATopLeft.row(); row <= ABottomRight.row(); ++row)
        emit dataChanged(mapFromSource(sourceModel()->index(row, ATopLeft.column())),
                         mapFromSource(sourceModel()->index(row, ABottomRight.column())), ARoles);
}

bool TMultiPurposeGroupModel::IsGroup(const QModelIndex& AIndex) const
{
    // The Grouped test is needed because the rows of an ungrouped list also carry the id 0.
    return Grouped() && AIndex.isValid() && AIndex.model() == this && AIndex.internalId() == 0;
}

int TMultiPurposeGroupModel::RecordOf(const QModelIndex& AIndex) const
{
    // A group row maps to no source index, which is how it ends up as -1.
    const QModelIndex source = mapToSource(AIndex);
    return source.isValid() ? source.row() : -1;
}

QList<int> TMultiPurposeGroupModel::RecordsOf(const QModelIndex& AGroup) const
{
    return IsGroup(AGroup) && AGroup.row() < FGroups.size() ? FGroups[AGroup.row()].Records : QList<int>();
}

QModelIndex TMultiPurposeGroupModel::IndexOfRecord(int ARecord, int AColumn) const
{
    return mapFromSource(sourceModel()->index(ARecord, AColumn));
}

QString TMultiPurposeGroupModel::GroupValue(int AGroup) const
{
    return AGroup >= 0 && AGroup < FGroups.size() ? FGroups[AGroup].Text : QString();
}

QModelIndex TMultiPurposeGroupModel::index(int ARow, int AColumn, const QModelIndex& AParent) const
{
    if (ARow < 0 || AColumn < 0 || AColumn >= columnCount() || ARow >= rowCount(AParent))
        return {};
    if (!AParent.isValid())
        return createIndex(ARow, AColumn, quintptr(0));
    // A child stores its parent's row plus one: the rows under group 0 get id 1, and parent()
    // subtracts it again.
    return createIndex(ARow, AColumn, quintptr(AParent.row() + 1));
}

QModelIndex TMultiPurposeGroupModel::parent(const QModelIndex& AChild) const
{
    if (!AChild.isValid() || AChild.internalId() == 0)
        return {};
    return createIndex(int(AChild.internalId()) - 1, 0, quintptr(0));
}

int TMultiPurposeGroupModel::rowCount(const QModelIndex& AParent) const
{
    if (!AParent.isValid())
        return Grouped() ? int(FGroups.size()) : sourceModel()->rowCount();
    // Children hang on column 0 alone, as tree views expect, and list rows have none.
    if (IsGroup(AParent) && AParent.column() == 0 && AParent.row() < FGroups.size())
        return int(FGroups[AParent.row()].Records.size());
    return 0;
}

int TMultiPurposeGroupModel::columnCount(const QModelIndex&) const
{
    return sourceModel()->columnCount();
}

bool TMultiPurposeGroupModel::hasChildren(const QModelIndex& AParent) const
{
    return rowCount(AParent) > 0;
}

QModelIndex TMultiPurposeGroupModel::mapToSource(const QModelIndex& AProxy) const
{
    if (!AProxy.isValid() || AProxy.model() != this)
        return {};
    if (!Grouped())
        return sourceModel()->index(AProxy.row(), AProxy.column());
    // A group row has id 0 and so gives -1 here, which the next check turns into an invalid index.
    const int group = int(AProxy.internalId()) - 1;
    if (group < 0 || group >= FGroups.size() || AProxy.row() >= FGroups[group].Records.size())
        return {};
    return sourceModel()->index(FGroups[group].Records[AProxy.row()], AProxy.column());
}

QModelIndex TMultiPurposeGroupModel::mapFromSource(const QModelIndex& ASource) const
{
    if (!ASource.isValid())
        return {};
    if (!Grouped())
        return createIndex(ASource.row(), ASource.column(), quintptr(0));
    // A source row added since the last Regroup has no place yet.
    if (ASource.row() >= FPlaces.size())
        return {};
    const auto [group, place] = FPlaces[ASource.row()];
    return createIndex(place, ASource.column(), quintptr(group + 1));
}

QVariant TMultiPurposeGroupModel::data(const QModelIndex& AIndex, int ARole) const
{
    // List rows take the base class's route, which reads the source through mapToSource.
    if (!IsGroup(AIndex))
        return QAbstractProxyModel::data(AIndex, ARole);
    if (ARole != Qt::DisplayRole && ARole != Qt::ToolTipRole)
        return {};
    const TGroup& group = FGroups[AIndex.row()];
    // A group of three rows with the text A under the caption Status reads "Status: A (3)", the
    // same in every column.
    return QStringLiteral("%1: %2 (%3)")
        .arg(sourceModel()->headerData(FGroupColumn, Qt::Horizontal).toString(), group.Text)
        .arg(group.Records.size());
}

Qt::ItemFlags TMultiPurposeGroupModel::flags(const QModelIndex& AIndex) const
{
    // Group rows can be selected, so a selection may contain them; RecordsOf turns one into its
    // list rows.
    if (IsGroup(AIndex))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return QAbstractProxyModel::flags(AIndex);
}

QVariant TMultiPurposeGroupModel::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const
{
    if (AOrientation == Qt::Horizontal)
        return sourceModel()->headerData(ASection, AOrientation, ARole);
    return {};
}

bool TMultiPurposeGroupModel::setHeaderData(int ASection, Qt::Orientation AOrientation, const QVariant& AValue,
                                            int ARole)
{
    if (AOrientation != Qt::Horizontal)
        return false;
    // An identity proxy below cannot map a column of an empty list: its own source keeps the caption.
    for (QAbstractItemModel* model = sourceModel(); model;) {
        // Stops at the first model that accepts the caption. The walk goes down through identity
        // proxies only, as they keep the column numbers; at any other model that refuses, the
        // result is false.
        if (model->setHeaderData(ASection, AOrientation, AValue, ARole))
            return true;
        auto* proxy = qobject_cast<QIdentityProxyModel*>(model);
        model = proxy ? proxy->sourceModel() : nullptr;
    }
    return false;
}

// Draws list rows as usual and a group row as one band, with its branch mark and bold text.
void TMultiPurposeGridView::drawRow(QPainter* APainter, const QStyleOptionViewItem& AOption,
                                    const QModelIndex& AIndex) const
{
    const auto* groups = qobject_cast<const TMultiPurposeGroupModel*>(model());
    if (!groups || !groups->IsGroup(AIndex)) {
        QTreeView::drawRow(APainter, AOption, AIndex);
        return;
    }
    // From the first column shown (where the view puts the tree's marks) to the end.
    int left = AOption.rect.left();
    for (int visual = 0; visual < header()->count(); ++visual)
        if (const int column = header()->logicalIndex(visual); !header()->isSectionHidden(column)) {
            // Sections are walked in visual order, so a moved or hidden first column still gives
            // the right start. With every column hidden the row's own left edge stays.
            left = header()->sectionViewportPosition(column);
            break;
        }
    // The band reaches at least the viewport's edge: with left 20, a row ending at 299 and a
    // viewport of 400, it is 380 wide.
    const QRect row(left, AOption.rect.top(), qMax(AOption.rect.right(), viewport()->width()) - left,
                    AOption.rect.height());
    const bool selected = selectionModel() && selectionModel()->isSelected(AIndex.siblingAtColumn(0));
    APainter->save();
    APainter->fillRect(row, selected ? palette().highlight() : palette().alternateBase());
    // Drawn after the fill, which would otherwise cover the expand mark.
    drawBranches(APainter, QRect(left, row.top(), indentation(), row.height()), AIndex.siblingAtColumn(0));
    QFont bold = font();
    bold.setBold(true);
    APainter->setFont(bold);
    APainter->setPen(selected ? palette().color(QPalette::HighlightedText) : palette().color(QPalette::Text));
    APainter->drawText(row.adjusted(indentation() + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       AIndex.siblingAtColumn(0).data().toString());
    APainter->restore();
}

} // namespace vendrix
