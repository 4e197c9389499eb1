#pragma once
// A table model over a row set, so grids show and edit its rows: one column per
// visible field, one row per shown row. Edits go through the row set (Edit,
// field, Post) and so keep its change log.

#include "data/sets/BasicClient.h"

#include <QAbstractTableModel>
#include <memory>

namespace vendrix {

class TRowSetModel : public QAbstractTableModel {
public:
    explicit TRowSetModel(TRowSet* rows, QObject* parent = nullptr);
    ~TRowSetModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Shows the row set as it is now (after it was opened, refreshed or filtered).
    void Reload();
    // The row set's field behind a column.
    int FieldOfColumn(int column) const { return FColumns.value(column, -1); }
    // The column showing a field of the row set; -1 when none does.
    int ColumnOfField(int field) const { return static_cast<int>(FColumns.indexOf(field)); }
    TRowSet* Rows() const { return FRows; }

private:
    void Columns();
    TRowSet* FRows;
    QList<int> FColumns;
    std::unique_ptr<TqxObserver> FObserver;
    bool FSetting = false;
};

} // namespace vendrix
