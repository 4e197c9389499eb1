#pragma once
// Helpers for the list forms' grids (a QTableView over a TRowSetModel): the
// module's style sheet, columns by field name, record values, selection counts
// and the exact search by typing. No state; every helper is a class function.

#include "core/SystemCL.h"

#include <QString>
#include <QVariant>

class QTableView;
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
    // Shows a field's column at AIndex (when 0 or more) with a caption and width
    // (when above 0).
    static void ColumnSetup(QTableView* AView, const QString& AFieldName, int AIndex, int AWidth,
                            const QString& ACaption);
    // The record's value of a field; a null value gives 0.
    static QVariant GetRecordValue(const QTableView* AView, int ARecordIndex, const QString& AFieldName);
    // The row's display text of a field.
    static QString GetGridText(const QTableView* AView, int ARowIndex, const QString& AFieldName);

    static int SelectedCount(const QTableView* AView);
    // 1 when exactly one (data) row is selected, else 0.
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
