#pragma once
// Helpers for the list forms' grids (a QTableView over a TRowSetModel): the
// module's style sheet, columns by field name, record values, selection counts
// and the exact search by typing. No state; every helper is a class function.

#include "core/SystemCL.h"

#include "data/sets/DataSetHelpers.h"

#include <QIcon>
#include <QString>
#include <QVariant>

class QComboBox;
class QTableView;
class QWidget;

namespace vendrix {

class TDataSet;
class TRowSetModel;

class TcxGridDBTableViewCL {
public:
    // The style sheet a module's grids take: a plain or banded view. An empty
    // name clears the sheet (banded views of the till, reports and night audit);
    // a null name leaves the view's sheet as it is.
    static QString StyleSheetName(TProgramPart AProgramPart, bool ABanded);
    // The module's style sheet, Tab moving between cells, the standard look.
    static void SetupOrvantaStyleSheet(QTableView* AView, TProgramPart AProgramPart);
    static void SetupCurrentProgramPartStyleSheet(QTableView* AView) { SetupOrvantaStyleSheet(AView, ppVendrix); }

    // The view's column of a field; -1 when none.
    static int ColumnOfField(const QTableView* AView, const QString& AFieldName);
    // Shows or hides a field's column; an empty field name hides every column.
    static void HideColumn(QTableView* AView, const QString& AFieldName, bool AHide);
    // A field's column is shown and never typed into.
    static void ShownOnlyColumn(QTableView* AView, const QString& AFieldName);
    // Shows a field's column at AIndex (when 0 or more) with a caption and width
    // (when above 0).
    static void ColumnSetup(QTableView* AView, const QString& AFieldName, int AIndex, int AWidth,
                            const QString& ACaption);
    // The record's value of a field; a null value gives 0.
    static QVariant GetRecordValue(const QTableView* AView, int ARecordIndex, const QString& AFieldName);
    // The row's display text of a field.
    static QString GetGridText(const QTableView* AView, int ARowIndex, const QString& AFieldName);

    // A model that groups rows answers this role on a group row's cells with the
    // number of rows in the group; data rows leave it empty.
    static constexpr int GroupChildCountRole = Qt::UserRole + 100;
    // The tag of an image combo's item.
    static constexpr int TagRole = Qt::UserRole + 1;

    // A column whose editor is a drop-down of a list's rows: the cell keeps the
    // key (AKeyFieldNames), the list shows AListFieldNames (";"). The short form
    // leaves the list to be given later.
    static void lcbColumnSetup(QTableView* AView, const QString& AFieldName, int AIndex, int AWidth,
                               const QString& ACaption);
    static void lcbColumnSetup(QTableView* AView, const QString& AFieldName, int AIndex, int AWidth,
                               const QString& ACaption, const QString& AKeyFieldNames, const QString& AListFieldNames,
                               TDataSet* AListSource);
    // The field's column with its caption and width (when above 0); -1 when none.
    static int FormatColumn(QTableView* AView, const QString& AFieldName, const QString& ACaption, int AWidth);
    // The same, its cells shown and edited with the given horizontal alignment.
    static int FormatColumn(QTableView* AView, const QString& AFieldName, const QString& ACaption, int AWidth,
                            Qt::Alignment AAlignment);
    // The row set's index of the field; -1 when none.
    static int GetFieldIndexByName(const QTableView* AView, const QString& AFieldName);
    // The record under a point of the view's rows (viewport coordinates); -1 when
    // the point is on no record cell.
    static int GetIndexFromPoint(const QTableView* AView, int AX, int AY);
    // The sort number of the record a drag was dropped on (ASender: the view or
    // its viewport); 0 without a grid, a data set or a record there. Raises when
    // the data set or the view lacks the sort-number field. AFromDataSet gets the
    // view's data set.
    static int GetDropRecSortNumberValue(QObject* ASender, int AX, int AY, const QString& ASortOrderFieldName,
                                         TDataSet** AFromDataSet = nullptr);
    // Hides the columns of nested data-set fields.
    static void RemoveDataSetFields(QTableView* AView);
    // Focuses the field's cell of the current row (the group's first row when a
    // group row is current) and opens its editor.
    static void FocusAndEditField(QTableView* AView, const QString& AFieldName);
    // One item per image: the image, its number as text and as value.
    static void AddImagesToImageCmbBox(QComboBox* ACombo, const QList<QIcon>& AImages);
    // Fills an image combo from rows: a null item when allowed, the pseudo entries
    // asked for, then one item per row (the result fields joined by blanks, the
    // key as value, the tag field's number as tag).
    static void TocxImageComboItems(TDataSet* ADataSet, const QString& AKeyFieldName, const QString& AResultFieldNames,
                                    QComboBox* AItems, const QString& ATagFieldName,
                                    const QList<TExtQueryAsStringsType>& ATypes, bool AAllowNull);
    // The star key on the field's column: the open editor's value is posted and
    // the key is handled (true).
    static bool StarKeyHandler(QTableView* AView, int AColumn, const QString& AFieldName, QWidget* AEditor, int AKey,
                               Qt::KeyboardModifiers AModifiers);

    static int SelectedCount(const QTableView* AView);
    // 0 unless exactly one row is selected; 1 for a data row, the number of rows
    // of a group row.
    static int OneSelectedGroupCount(const QTableView* AView);
    static bool OneSelected(const QTableView* AView);
    static bool MoreThanZeroSelected(const QTableView* AView);
    static bool MoreThanOneSelected(const QTableView* AView);

    // Exact search by typing: the first row whose text in the column starts with
    // AText is found; the result is its row when the text is equal (the column is
    // then focused), else -1 (the row found stays focused; nothing found goes back
    // to the row that was focused).
    static int SearchCellWithIncremental(QTableView* AView, int AColumn, const QString& AText);
    static int SearchCellWithIncremental(QTableView* AView, const QString& AFieldName, const QString& AText);

    // The star key: Shift with key 191, or the keypad's multiply key.
    static bool IsStarKey(int AKey, Qt::KeyboardModifiers AModifiers);

private:
    static TRowSetModel* Model(const QTableView* AView);
};

} // namespace vendrix
