#pragma once
// The folio line grid: one reusable grouped grid over the folio's lines. The
// grouping model sits over the lines' TRowSetModel: without a grouping field it
// lists the lines, with one it shows a group row per value (its text carries the
// date, total and pieces of the group, GroupChildCountRole its number of lines),
// the group's lines and a footer row with the group's sums of the summed columns.
// The view draws the pictures of the "Mark" and "Printed" cells and answers the
// folio window's selection rule: a billed or marked line cannot be selected, and
// a selected group row selects every line of it that can be.
//
// Painting reads the model's values only; the lines' data set is read when the
// model is rebuilt, never while drawing.

#include "core/Currency.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <functional>
#include <vector>

namespace vendrix {

class TRowSet;
class TRowSetModel;

// One column of the grid: its field, caption, designed width (below 0: hidden)
// and whether it can be edited.
struct TFolioLineColumn {
    QString Field;
    QString Caption;
    int Width = 0;
    bool ReadOnly = true;
    bool Summed = false;
};

class TFolioLineGroupModel : public QAbstractItemModel {
    Q_OBJECT
public:
    // The line row of the data set behind an index (-1 on group and footer rows).
    static constexpr int RecordRole = Qt::UserRole + 200;
    static constexpr int FooterRole = Qt::UserRole + 201;
    static constexpr int FieldRole = Qt::UserRole + 202;

    explicit TFolioLineGroupModel(TRowSetModel* ASource, QObject* AParent = nullptr);

    void SetColumns(const QList<TFolioLineColumn>& AColumns);
    const QList<TFolioLineColumn>& Columns() const { return FColumns; }
    int ColumnOfField(const QString& AField) const;
    // The field the lines are grouped by; empty: not grouped.
    void SetGroupField(const QString& AField);
    QString GroupField() const { return FGroupField; }
    bool Grouped() const { return !FGroupField.isEmpty(); }
    // The decimals of the folio's prices (raised for a value that needs more).
    void SetPriceDecimals(int AValue) { FPriceDecimals = AValue; }
    // Reads the lines again.
    void Rebuild();

    int GroupCount() const { return static_cast<int>(FGroups.size()); }
    QModelIndex GroupIndex(int AGroup) const { return index(AGroup, 0); }
    bool IsGroup(const QModelIndex& AIndex) const;
    bool IsFooter(const QModelIndex& AIndex) const;
    // The line indexes of a group row (its footer left out).
    QList<QModelIndex> LinesOf(const QModelIndex& AGroup) const;
    // Every line index in display order.
    QList<QModelIndex> AllLines() const;
    // A line's value of a field (null on group and footer rows and for a field the lines lack).
    QVariant Value(const QModelIndex& AIndex, const QString& AField) const;
    // The sum of a summed field over a group's lines, or over every line.
    TCurrency GroupSum(int AGroup, const QString& AField) const;
    TCurrency Sum(const QString& AField) const;
    TRowSet* Rows() const;
    // The group row's text: its value, the day and month of a date group, the
    // group's total and pieces (each left out when the group is by that field).
    QString GroupText(int AGroup) const;

    QModelIndex index(int ARow, int AColumn, const QModelIndex& AParent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& AChild) const override;
    int rowCount(const QModelIndex& AParent = QModelIndex()) const override;
    int columnCount(const QModelIndex& AParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& AIndex, int ARole = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole = Qt::EditRole) override;
    QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole = Qt::DisplayRole) const override;
    // A column's caption again (a language switch).
    bool setHeaderData(int ASection, Qt::Orientation AOrientation, const QVariant& AValue,
                       int ARole = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& AIndex) const override;

private:
    struct TGroup {
        QVariant Value;
        std::vector<int> Lines; // data set rows
    };
    int LineRowOf(const QModelIndex& AIndex) const;
    int FieldOf(const QString& AField) const;
    QString DisplayText(int ALine, const TFolioLineColumn& AColumn) const;

    TRowSetModel* FSource;
    QList<TFolioLineColumn> FColumns;
    QString FGroupField;
    int FPriceDecimals = 2;
    std::vector<int> FLines;     // ungrouped: the data set rows in order
    std::vector<TGroup> FGroups; // grouped
    // Values of every line and column, read once per rebuild so painting never
    // reads the data set.
    std::vector<std::vector<QVariant>> FValues;
    QHash<QString, int> FFieldNames; // lower-case name to field
};

// Draws the cell pictures and greys the "Note", "No" and "Grp" texts.
class TFolioLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TFolioLineDelegate(QObject* AParent = nullptr);
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override;
    // The picture of a "Mark" ("1" check, "2" red cross, "3" card) or "Printed"
    // ("1" printer, "2" kitchen printer) cell; null for anything else.
    QPixmap Picture(const QString& ACaption, const QString& AText) const;
    // Set when a "Printed" cell with "1" was drawn.
    std::function<void()> OnPrintedBillDrawn;

    QPixmap CheckMark, CheckCrossRed, ImageCCTransaction, ImageTransPrinter, ImageKitchenPrinter;
};

class TFolioLineGrid : public QTreeView {
    Q_OBJECT
public:
    explicit TFolioLineGrid(QWidget* AParent = nullptr);

    TFolioLineGroupModel* LineModel() const { return FModel; }
    void SetLineModel(TFolioLineGroupModel* AModel);
    TFolioLineDelegate* Delegate() const { return FDelegate; }
    // The rule for one row: a line that is billed (TransPrinted 1) or marked
    // (Mark 1, 2 or 3) cannot be selected; group rows can; footers never.
    static bool CanLineBeSelected(const QVariant& ATransPrinted, const QVariant& AMark);
    bool CanNodeBeSelected(const QModelIndex& AIndex) const;
    // Refuses every selection while set (the folio is held by somebody else).
    std::function<bool()> SelectionLocked;
    // The selected rows (column 0) in selection order.
    QList<QModelIndex> SelectedRows() const;
    // The group row a line belongs to; invalid for an ungrouped line.
    QModelIndex GroupOf(const QModelIndex& AIndex) const;
    // Applies a zoom percentage: font size and the visible columns' widths.
    void Zoom(int APercent);
    void ApplyColumnWidths();
    // Every group expanded when not all are, else all collapsed.
    void FullExpandCollapse();

protected:
    void selectionChanged(const QItemSelection& ASelected, const QItemSelection& ADeselected) override;

private:
    TFolioLineGroupModel* FModel = nullptr;
    TFolioLineDelegate* FDelegate;
    bool FEnforcing = false;
    int FZoom = 100;
};

} // namespace vendrix
