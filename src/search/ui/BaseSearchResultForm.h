#pragma once
// The base of the search result windows: a grid over the search manager's
// result rows with its columns built from a column table, each user's layout
// kept (the manager then selects only the shown fields), the search run again
// when a shown column's field was not selected, and a chosen row turned into the
// open, copy, new or delete event of the search's criteria window.

#include "dialogs/BasePlan.h"
#include "search/framework/BaseSearchXX.h"
#include "search/framework/SearchEvents.h"
#include "search/framework/SearchTL.h"
#include "uisettings/ColumnLayout.h"

#include <QColor>
#include <QVariant>
#include <functional>
#include <vector>

class QLabel;
class QMenu;
class QTableView;

namespace vendrix {

class TDataSet;
class TResultGridModel;
class TResultGroupRows;

class TfrmBaseSearchResult : public TTformBasePlan {
    Q_OBJECT
public:
    // A column of the grid: its table row and what the grid does with it.
    struct TResultColumn {
        QString Name;
        TColumnProperty Property;
        bool Visible = false;
        // Not offered in the column chooser.
        bool Hidden = true;
        // 777: a lookup column whose field was not yet checked.
        int Tag = 0;
        int Position = 0;
    };

    explicit TfrmBaseSearchResult(QWidget* AOwner = nullptr);
    ~TfrmBaseSearchResult() override;

    // The first result window AOwner owns; none when there is none.
    static TfrmBaseSearchResult* Existing(QObject* AOwner);
    // The name the layout is kept under: a second instance's "_<digit>" suffix left off.
    static QString LayoutName(const QString& AName);

    TSearchMode SearchMode = smSearch;
    bool AlwaysCloseForms = false;
    TOpenObjectEvent OpenObjectEvent;
    TOpenObjectExtEvent OpenObjectExtEvent;
    TOpenObjectEvent CopyObjectEvent;
    TNewObjectEvent NewObjectEvent;
    TOpenObjectEvent DeleteObjectEvent;
    std::function<void(QObject* ASender)> CloseCriteriaFormEvent;

    TBaseSearchXX* SearchXX() const { return FSearchXX; }
    // Binds the window to the search's controller (not owned): every column goes,
    // the grid is built and the user's layout read.
    void SetXX(TBaseXX* AValue) override;

    // Runs the search again with the shown fields; true when rows were found.
    bool RefreshData(bool AGotoFirst);
    // For a master login the caption shows "Time spent: hh:mm:ss.zzz".
    void SetTimeSpent(qint64 AMilliseconds);
    // Makes or updates the column of a table row.
    void FormatColumn(const TColumnProperty& AColumn, bool AVisible, bool AHidden, int AIndex, bool AKeepLayout);
    // The column chooser: shows or hides a column that is offered.
    void ShowColumn(const QString& AFieldName, bool AShow);
    // The chooser's entries (a right click on the grid's header): every offered
    // column in its order, ticked while shown; a tick shows or hides it.
    void FillColumnChooser(QMenu& AMenu);
    const TResultColumn* Column(const QString& AFieldName) const;
    // The grid column showing a field; -1 when it is not shown.
    int GridColumnOf(const QString& AFieldName) const;
    // The shown fields as ";A;B;".
    QString VisibleFieldNames();
    // The focused row to the event of the search mode.
    virtual void OpenFocusedObject();
    // Whether the grid selects several rows (Ctrl and Shift with the mouse).
    void SetMultiSelect(bool AValue);
    // The selected rows in grid order; the focused one when none is selected.
    QList<int> SelectedRows() const;
    int FocusedRow() const;
    void SetFocusedRow(int ARow);

    QTableView* cxGridResult() const { return FGrid; }
    // The grid's rows over the result rows: a group's heading before its rows
    // when the window groups them.
    TResultGroupRows* GroupRows() const { return FGroups; }
    // The number of result rows (headings left out).
    int ResultRowCount() const;
    // The layout in the user's settings (what the manager reads).
    void SaveLayout(TIniText& AIni, const QString& AKey);
    void ReadLayout(const TIniText& AIni, const QString& AKey);

    // The grid's view of a cell, for the concrete windows.
    virtual QString DisplayText(const TResultColumn& AColumn, const QVariant& AValue) const;
    virtual QColor CellTextColor(int ARow, const TResultColumn& AColumn) const;
    // A cell's picture (an icon or pixmap); none here.
    virtual QVariant CellImage(int, const TResultColumn&) const { return {}; }

protected:
    // The manager's result rows.
    virtual TDataSet* ResultDataSet() const = 0;
    virtual void SetupColumns(bool AKeepLayout) = 0;
    virtual void AfterLoadSettings() {}
    // The field whose values group the rows, each group closed at first; none: not grouped.
    virtual QString GroupFieldName() const { return {}; }
    // The grid shows the result's rows anew.
    virtual void RowsShown() {}
    // The section the layout is kept under.
    virtual QString LayoutSection(const QString& AKey) const { return LayoutName(AKey); }
    // The result's key of the focused row (first and second key field).
    virtual bool FocusedKeys(int& AKey1, int& AKey2) const;

    void SetFormComponents() override;
    void closeEvent(QCloseEvent* AEvent) override;
    // Enter on a group's heading opens or closes it.
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void ReadProperties(TIniText& APSFile, const QString& AKey) override;
    void SaveProperties(TIniText& APSFile, const QString& AKey) override;

    std::vector<TResultColumn>& Columns() { return FColumns; }
    void ColumnsChanged();
    void CheckVisibleFields();
    bool DataSetHasField(const TResultColumn& AColumn) const;
    // A focused heading opened or closed; false when no heading is focused.
    bool ToggleFocusedHeading();

private:
    TBaseSearchXX* FSearchXX = nullptr;
    QTableView* FGrid = nullptr;
    TResultGridModel* FModel = nullptr;
    TResultGroupRows* FGroups = nullptr;
    QString FGroupedBy;
    std::vector<TResultColumn> FColumns;
    QString FCaption;
    bool FCaptionKept = false;
};

} // namespace vendrix
