#pragma once
// A table model over a row set, so grids show and edit its rows: one column per
// visible field, one row per shown row. Edits go through the row set (Edit,
// field, Post) and so keep its change log.

#include "data/sets/BasicClient.h"

#include <QAbstractTableModel>
#include <QHash>
#include <memory>

namespace vendrix {

class TRowSetModel : public QAbstractTableModel {
public:
    explicit TRowSetModel(TRowSet* ARows, QObject* AParent = nullptr);
    ~TRowSetModel() override;

    int rowCount(const QModelIndex& AParent = QModelIndex()) const override;
    int columnCount(const QModelIndex& AParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& AIndex, int ARole = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole = Qt::EditRole) override;
    QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole = Qt::DisplayRole) const override;
    // A column's caption in place of its field's label (a language switch reads
    // the captions again).
    bool setHeaderData(int ASection, Qt::Orientation AOrientation, const QVariant& AValue,
                       int ARole = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& AIndex) const override;

    // Shows the row set as it is now (after it was opened, refreshed or filtered).
    void Reload();
    // The row set's field behind a column.
    int FieldOfColumn(int AColumn) const { return FColumns.value(AColumn, -1); }
    // The column showing a field of the row set; -1 when none does.
    int ColumnOfField(int AField) const { return static_cast<int>(FColumns.indexOf(AField)); }
    TRowSet* Rows() const { return FRows; }

private:
    void Columns();
    TRowSet* FRows;
    QList<int> FColumns;
    std::unique_ptr<TqxObserver> FObserver;
    bool FSetting = false;
    QHash<int, QString> FCaptions;
    // The rows shown when a new row is posted; -1 while none is.
    int FShownBeforeInsert = -1;
    // The posted row while the views are told it comes; -1 otherwise.
    int FHiddenRow = -1;
};

} // namespace vendrix
