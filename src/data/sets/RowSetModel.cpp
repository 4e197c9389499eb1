#include "data/sets/RowSetModel.h"

namespace vendrix {

TRowSetModel::TRowSetModel(TRowSet* rows, QObject* parent) : QAbstractTableModel(parent), FRows(rows)
{
    Columns();
    if (auto* client = dynamic_cast<TBasicClient*>(rows)) {
        // Rows added, removed or reloaded outside the model show at once.
        FObserver = client->EventSubject().CreateAttached(TqxUpdateNotifyEvent([this](TqxObserver*, int msg, void*) {
            if (FSetting)
                return;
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

int TRowSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !FRows->Active() ? 0 : FRows->RecordCount();
}

int TRowSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(FColumns.size());
}

QVariant TRowSetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole) || index.row() >= rowCount())
        return QVariant();
    const int keep = FRows->RecNo();
    FRows->SetRecNo(index.row());
    const QVariant value = FRows->FieldValue(FColumns.at(index.column()));
    FRows->SetRecNo(keep);
    return value;
}

bool TRowSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    FSetting = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{FSetting};
    FRows->SetRecNo(index.row());
    FRows->Edit();
    FRows->SetFieldValue(FColumns.at(index.column()), value);
    FRows->Post();
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant TRowSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation != Qt::Horizontal)
        return section + 1;
    if (section >= FColumns.size())
        return QVariant();
    const TFieldDef& field = FRows->FieldDefs(FColumns.at(section));
    return field.DisplayLabel.isEmpty() ? field.Name : field.DisplayLabel;
}

Qt::ItemFlags TRowSetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (!FRows->ReadOnly && !FRows->FieldDefs(FColumns.at(index.column())).ReadOnly)
        f |= Qt::ItemIsEditable;
    return f;
}

} // namespace vendrix
