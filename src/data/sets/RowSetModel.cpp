/*
 * Shows a row set to Qt's views as a flat table and writes their edits back through it. A column
 * number leads through FColumns to a visible field, and a row number is the row set's record
 * number, so reading a cell moves the record position for a moment. Changes made elsewhere arrive
 * through an observer, which is set up for a TBasicClient; with another row set Reload has to be
 * called. FSetting silences that observer during setData, while FShownBeforeInsert and FHiddenRow
 * let a posted row be announced as an insertion instead of a reset.
 */
#include "data/sets/RowSetModel.h"

#include <utility>

namespace vendrix {

TRowSetModel::TRowSetModel(TRowSet* ARows, QObject* AParent) : QAbstractTableModel(AParent), FRows(ARows)
{
    Columns();
    if (auto* client = dynamic_cast<TBasicClient*>(ARows)) {
        // Rows added, removed or reloaded outside the model show at once.
        FObserver = client->EventSubject().CreateAttached(TqxUpdateNotifyEvent([this](TqxObserver*, int msg, void*) {
            // setData announces its own change; a Reload here would reset the views in the middle
            // of it.
            if (FSetting)
                return;
            if (msg == reBeforePost) {
                FShownBeforeInsert = FRows->State() == dsInsert ? FRows->RecordCount() : -1;
                return;
            }
            // A new row that is shown arrives alone: the rows around it keep
            // their order, so the views take in that row instead of every row.
            // The row set holds it already; the model hides it until the views
            // were told it comes.
            const int shownBefore = msg == reAfterPost ? std::exchange(FShownBeforeInsert, -1) : -1;
            // With 5 rows shown before and the new one at position 2, the count is now 6 and the
            // views are told of row 2 alone. When the count did not grow by one, Reload runs below
            // instead.
            if (shownBefore >= 0 && FRows->RecordCount() == shownBefore + 1 && FRows->RecNo() >= 0) {
                const int row = FRows->RecNo();
                // Qt expects the old row count while beginInsertRows runs and the new one by
                // endInsertRows. Until then rowCount leaves the hidden row out and data steps over
                // it: with row 2 hidden, model row 2 reads record 3.
                FHiddenRow = row;
                beginInsertRows(QModelIndex(), row, row);
                FHiddenRow = -1;
                endInsertRows();
                return;
            }
            if (msg == reAfterOpen || msg == reAfterClose || msg == reAfterDelete || msg == reAfterPost
                || msg == reAfterRefresh || msg == reAfterCancel)
                Reload();
        }));
    }
}

TRowSetModel::~TRowSetModel() = default;

void TRowSetModel::Columns()
{
    FColumns.clear();
    if (!FRows->Active())
        return;
    for (int f = 0; f < FRows->FieldCount(); ++f)
        if (FRows->FieldDefs(f).Visible)
            FColumns << f;
}

void TRowSetModel::Reload()
{
    beginResetModel();
    Columns();
    endResetModel();
}

int TRowSetModel::rowCount(const QModelIndex& AParent) const
{
    return AParent.isValid() || !FRows->Active() ? 0 : FRows->RecordCount() - (FHiddenRow >= 0 ? 1 : 0);
}

int TRowSetModel::columnCount(const QModelIndex& AParent) const
{
    return AParent.isValid() ? 0 : static_cast<int>(FColumns.size());
}

QVariant TRowSetModel::data(const QModelIndex& AIndex, int ARole) const
{
    if (!AIndex.isValid() || (ARole != Qt::DisplayRole && ARole != Qt::EditRole) || AIndex.row() >= rowCount())
        return QVariant();
    // The record position is the row set's own and shared with its other users, so it is put back
    // after the read.
    const int keep = FRows->RecNo();
    FRows->SetRecNo(FHiddenRow >= 0 && AIndex.row() >= FHiddenRow ? AIndex.row() + 1 : AIndex.row());
    const QVariant value = FRows->FieldValue(FColumns.at(AIndex.column()));
    FRows->SetRecNo(keep);
    return value;
}

bool TRowSetModel::setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole)
{
    if (!AIndex.isValid() || ARole != Qt::EditRole || !(flags(AIndex) & Qt::ItemIsEditable))
        return false;
    FSetting = true;
    // Clears the flag also when Edit or Post throws; left set, it would make the observer ignore
    // later changes.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{FSetting};
    FRows->SetRecNo(AIndex.row());
    FRows->Edit();
    FRows->SetFieldValue(FColumns.at(AIndex.column()), AValue);
    FRows->Post();
    emit dataChanged(AIndex, AIndex, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant TRowSetModel::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const
{
    if (ARole != Qt::DisplayRole)
        return QVariant();
    if (AOrientation != Qt::Horizontal)
        return ASection + 1;
    if (ASection >= FColumns.size())
        return QVariant();
    if (const auto caption = FCaptions.constFind(ASection); caption != FCaptions.constEnd())
        return *caption;
    const TFieldDef& field = FRows->FieldDefs(FColumns.at(ASection));
    return field.DisplayLabel.isEmpty() ? field.Name : field.DisplayLabel;
}

bool TRowSetModel::setHeaderData(int ASection, Qt::Orientation AOrientation, const QVariant& AValue, int ARole)
{
    if (AOrientation != Qt::Horizontal || (ARole != Qt::EditRole && ARole != Qt::DisplayRole) || ASection < 0
        || ASection >= FColumns.size())
        return false;
    FCaptions.insert(ASection, AValue.toString());
    emit headerDataChanged(AOrientation, ASection, ASection);
    return true;
}

Qt::ItemFlags TRowSetModel::flags(const QModelIndex& AIndex) const
{
    if (!AIndex.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // setData asks these flags as well, so a read-only field refuses a value set by code and not
    // just by a view's editor.
    if (!FRows->ReadOnly && !FRows->FieldDefs(FColumns.at(AIndex.column())).ReadOnly)
        f |= Qt::ItemIsEditable;
    return f;
}

} // namespace vendrix
