/*
 * Shows a flat source model either row for row or gathered under headings that open and close.
 * Rebuild sorts the source's records into groups, then Relayout turns groups and open state into
 * the shown lines and the reverse table from record to row. The lookups and index mappings read
 * those two tables, so both must be renewed together inside a model reset. A line with record -1
 * is a heading; a record with row -1 is hidden in a closed group.
 */
#include "search/ui/ResultGroupRows.h"

#include <QFont>
#include <QHash>
#include <QPalette>

#include <algorithm>

namespace vendrix {

TResultGroupRows::TResultGroupRows(QAbstractItemModel* ASource, QObject* AParent) : QAbstractProxyModel(AParent)
{
    QAbstractProxyModel::setSourceModel(ASource);
    connect(ASource, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    // The groups are rebuilt before the reset ends, because views ask for rows again as soon as it
    // does.
    connect(ASource, &QAbstractItemModel::modelReset, this, [this] {
        Rebuild();
        endResetModel();
    });
    connect(ASource, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& ATopLeft, const QModelIndex& ABottomRight, const QList<int>& ARoles) {
                // Neighbouring source rows may be far apart or hidden here, so a changed range is
                // passed on row by row.
                for (int row = ATopLeft.row(); row <= ABottomRight.row(); ++row)
                    if (const int shown = RowOf(row); shown >= 0)
                        emit dataChanged(index(shown, ATopLeft.column()), index(shown, ABottomRight.column()), ARoles);
            });
    // Columns are the same on both sides, so header changes need no translation.
    connect(ASource, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    Rebuild();
}

// An empty function turns grouping off. Open groups are forgotten, since their texts belong to the
// former grouping.
void TResultGroupRows::SetGrouping(std::function<QString(int)> AGroupOf, const QString& ACaption)
{
    beginResetModel();
    FGroupOf = std::move(AGroupOf);
    FCaption = ACaption;
    FOpen.clear();
    Rebuild();
    endResetModel();
}

void TResultGroupRows::Rebuild()
{
    FGroups.clear();
    if (FGroupOf) {
        // Maps a text to its group's position before sorting, so it must not be used after the
        // sort below.
        QHash<QString, int> byText;
        const int records = sourceModel()->rowCount();
        for (int record = 0; record < records; ++record) {
            const QString text = FGroupOf(record);
            auto found = byText.constFind(text);
            if (found == byText.constEnd()) {
                found = byText.insert(text, int(FGroups.size()));
                FGroups.append({text, {}});
            }
            FGroups[*found].Records.append(record);
        }
        // Stable, so groups whose texts compare equal in the locale stay in the order they were
        // first met.
        std::stable_sort(FGroups.begin(), FGroups.end(),
                         [](const TGroup& A, const TGroup& B) { return A.Text.localeAwareCompare(B.Text) < 0; });
    }
    Relayout();
}

// With group A holding records 0 and 2, group B holding record 1 and just A open, the lines are A,
// 0, 2, B and the rows by record are 1, -1, 2.
void TResultGroupRows::Relayout()
{
    FLines.clear();
    FRowOfRecord.fill(-1, sourceModel()->rowCount());
    if (!FGroupOf) {
        for (int record = 0; record < FRowOfRecord.size(); ++record) {
            FRowOfRecord[record] = int(FLines.size());
            FLines.append({-1, record});
        }
        return;
    }
    for (int group = 0; group < FGroups.size(); ++group) {
        FLines.append({group, -1});
        if (!FOpen.contains(FGroups[group].Text))
            continue;
        for (const int record : FGroups[group].Records) {
            FRowOfRecord[record] = int(FLines.size());
            FLines.append({group, record});
        }
    }
}

bool TResultGroupRows::IsHeading(int ARow) const
{
    return ARow >= 0 && ARow < FLines.size() && FLines[ARow].Record < 0;
}

int TResultGroupRows::RecordOf(int ARow) const
{
    return ARow >= 0 && ARow < FLines.size() ? FLines[ARow].Record : -1;
}

int TResultGroupRows::RowOf(int ARecord) const
{
    return ARecord >= 0 && ARecord < FRowOfRecord.size() ? FRowOfRecord[ARecord] : -1;
}

QList<int> TResultGroupRows::RecordsOf(int AHeading) const
{
    return IsHeading(AHeading) ? FGroups[FLines[AHeading].Group].Records : QList<int>();
}

// Finds the heading even while its group is closed, which RowOf cannot do for the record itself.
// Searches the groups line by line; -1 without grouping.
int TResultGroupRows::HeadingOf(int ARecord) const
{
    if (!FGroupOf)
        return -1;
    for (int row = 0; row < FLines.size(); ++row)
        if (FLines[row].Record < 0 && FGroups[FLines[row].Group].Records.contains(ARecord))
            return row;
    return -1;
}

QList<int> TResultGroupRows::Headings() const
{
    QList<int> rows;
    for (int row = 0; row < FLines.size(); ++row)
        if (FLines[row].Record < 0)
            rows << row;
    return rows;
}

bool TResultGroupRows::IsOpen(int AHeading) const
{
    return IsHeading(AHeading) && FOpen.contains(FGroups[FLines[AHeading].Group].Text);
}

void TResultGroupRows::Toggle(int AHeading)
{
    if (!IsHeading(AHeading))
        return;
    // This reference stays valid through Relayout, which leaves the groups untouched.
    const QString& text = FGroups[FLines[AHeading].Group].Text;
    beginResetModel();
    // Open state is kept by group text, not by row, so it survives a source reset that moves the
    // groups.
    if (!FOpen.remove(text))
        FOpen.insert(text);
    Relayout();
    endResetModel();
}

QModelIndex TResultGroupRows::index(int ARow, int AColumn, const QModelIndex& AParent) const
{
    if (AParent.isValid() || ARow < 0 || ARow >= FLines.size() || AColumn < 0 || AColumn >= columnCount())
        return {};
    return createIndex(ARow, AColumn);
}

int TResultGroupRows::rowCount(const QModelIndex& AParent) const
{
    return AParent.isValid() ? 0 : int(FLines.size());
}

int TResultGroupRows::columnCount(const QModelIndex& AParent) const
{
    return AParent.isValid() ? 0 : sourceModel()->columnCount();
}

// A heading has no source row and maps to an invalid index, hence the separate handling in data
// and flags.
QModelIndex TResultGroupRows::mapToSource(const QModelIndex& AProxy) const
{
    const int record = AProxy.isValid() ? RecordOf(AProxy.row()) : -1;
    return record < 0 ? QModelIndex() : sourceModel()->index(record, AProxy.column());
}

QModelIndex TResultGroupRows::mapFromSource(const QModelIndex& ASource) const
{
    const int row = ASource.isValid() ? RowOf(ASource.row()) : -1;
    return row < 0 ? QModelIndex() : index(row, ASource.column());
}

QVariant TResultGroupRows::data(const QModelIndex& AIndex, int ARole) const
{
    if (!IsHeading(AIndex.row()))
        return QAbstractProxyModel::data(AIndex, ARole);
    const TGroup& group = FGroups[FLines[AIndex.row()].Group];
    switch (ARole) {
    case Qt::DisplayRole:
        // Every column of a heading gives this same text, for example "▸ Caption: Text (3)" for a
        // closed group of three records.
        return QStringLiteral("%1 %2: %3 (%4)")
            .arg(FOpen.contains(group.Text) ? QStringLiteral("\u25BE") : QStringLiteral("\u25B8"), FCaption, group.Text)
            .arg(group.Records.size());
    case Qt::FontRole: {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    case Qt::BackgroundRole:
        return QPalette().alternateBase();
    default:
        return {};
    }
}

Qt::ItemFlags TResultGroupRows::flags(const QModelIndex& AIndex) const
{
    // Headings can be selected like records, so a caller must check RecordOf for -1 before using a
    // selected row.
    if (IsHeading(AIndex.row()))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return QAbstractProxyModel::flags(AIndex);
}

QVariant TResultGroupRows::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const
{
    return AOrientation == Qt::Horizontal ? sourceModel()->headerData(ASection, AOrientation, ARole) : QVariant();
}

} // namespace vendrix
