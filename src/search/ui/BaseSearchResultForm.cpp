/*
 * Shows the records found by a search in a grid and opens, copies, creates or deletes objects from
 * there. FColumns is the one list of columns: FormatColumn fills it, the saved layout and the
 * column chooser change it, and ColumnsChanged passes its visible part to TResultGridModel. The
 * grid sees that model through FGroups, so a grid row can be a group heading and differs from a
 * record number; the methods here take and return record numbers. RefreshData tells the manager
 * which fields are visible before it runs the search, then redraws. Painting, grouping and key
 * reading share the result set's one record position, so each moves it before reading.
 */
#include "search/ui/BaseSearchResultForm.h"

#include "core/ClassNameKey.h"
#include "core/OrvantaException.h"
#include "data/sets/DataSet.h"
#include "data/sets/ExtQuery.h"
#include "forms/UIsetting.h"
#include "search/ui/BaseSearchCriteriaForm.h"
#include "search/ui/ResultGroupRows.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <algorithm>
#include <QItemSelectionModel>
#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QMenu>
#include <QTableView>
#include <QTime>
#include <QVBoxLayout>

namespace vendrix {

// The shown columns of the window over the result rows.
class TResultGridModel : public QAbstractTableModel {
public:
    explicit TResultGridModel(TfrmBaseSearchResult* AForm) : QAbstractTableModel(AForm), FForm(AForm) {}

    // AShown points into the form's FColumns. Adding, erasing or clearing columns there can leave
    // these pointers stale, so ColumnsChanged has to follow such a change. Null rows with an empty
    // list make the model empty.
    void Reset(TDataSet* ARows, std::vector<const TfrmBaseSearchResult::TResultColumn*> AShown)
    {
        beginResetModel();
        FRows = ARows;
        FShown = std::move(AShown);
        endResetModel();
    }
    const TfrmBaseSearchResult::TResultColumn* ColumnAt(int AColumn) const
    {
        return AColumn >= 0 && AColumn < int(FShown.size()) ? FShown[size_t(AColumn)] : nullptr;
    }
    int rowCount(const QModelIndex& AParent = QModelIndex()) const override
    {
        // A table has no child rows, hence 0 under a valid parent. A result set that is not open
        // counts as empty.
        return AParent.isValid() || !FRows || !FRows->Active() ? 0 : FRows->RecordCount();
    }
    int columnCount(const QModelIndex& AParent = QModelIndex()) const override
    {
        return AParent.isValid() ? 0 : int(FShown.size());
    }
    QVariant data(const QModelIndex& AIndex, int ARole) const override
    {
        const auto* column = ColumnAt(AIndex.column());
        if (!column || !FRows)
            return {};
        if (ARole == Qt::DisplayRole) {
            // The field is looked up by name for each cell, since a column may be shown whose
            // field the last search did not select; such a cell stays blank.
            const int field = FRows->FieldIndex(column->Property.FieldName);
            if (field < 0)
                return {};
            // Reading a cell moves the result set to that row. Code that reads fields from the
            // same set must position it itself and not rely on where it stood before a repaint.
            FRows->SetRecNo(AIndex.row());
            return FForm->DisplayText(*column, FRows->FieldValue(field));
        }
        if (ARole == Qt::DecorationRole)
            return FForm->CellImage(AIndex.row(), *column);
        if (ARole == Qt::ForegroundRole) {
            const QColor color = FForm->CellTextColor(AIndex.row(), *column);
            // An invalid colour becomes an empty value, which leaves the text colour to the view.
            return color.isValid() ? QVariant(color) : QVariant();
        }
        return {};
    }
    QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole) const override
    {
        const auto* column = ColumnAt(ASection);
        if (AOrientation != Qt::Horizontal || ARole != Qt::DisplayRole || !column)
            return {};
        return column->Property.Caption.isEmpty() ? column->Property.FieldName : column->Property.Caption;
    }

private:
    TfrmBaseSearchResult* FForm;
    TDataSet* FRows = nullptr;
    std::vector<const TfrmBaseSearchResult::TResultColumn*> FShown;
};

TfrmBaseSearchResult::TfrmBaseSearchResult(QWidget* AOwner) : TTformBasePlan(AOwner)
{
    setWindowTitle(tr("Search Result - %s"));
    SetChildType(ctSearchResult);
    FGrid = new QTableView(PanelMain);
    FGrid->setObjectName(QStringLiteral("cxGridResult"));
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->setVisible(false);
    FModel = new TResultGridModel(this);
    FGroups = new TResultGroupRows(FModel, this);
    FGrid->setModel(FGroups);
    // A group's heading spans the grid (after the view's own reset).
    connect(FGroups, &QAbstractItemModel::modelReset, this, [this] {
        FGrid->clearSpans();
        for (const int heading : FGroups->Headings())
            FGrid->setSpan(heading, 0, 1, std::max(1, FGroups->columnCount()));
    });
    if (auto* layout = PanelMain->layout())
        layout->addWidget(FGrid);
    else
        (new QVBoxLayout(PanelMain))->addWidget(FGrid);
    connect(FGrid, &QTableView::doubleClicked, this, [this] { OpenFocusedObject(); });
    FGrid->installEventFilter(this);
    FGrid->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FGrid->horizontalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint& AAt) {
        QMenu chooser(this);
        FillColumnChooser(chooser);
        if (!chooser.isEmpty())
            chooser.exec(FGrid->horizontalHeader()->mapToGlobal(AAt));
    });
    // Drops every connection the button already has, so that a click only opens the focused object
    // and does not also run what was connected before.
    disconnect(bbSaveClose, nullptr, nullptr, nullptr);
    connect(bbSaveClose, &QPushButton::clicked, this, [this] { OpenFocusedObject(); });
    // When a criteria form owns the window, its mode and events are copied once, here. An event
    // set on the criteria form later does not reach a result window that already exists.
    if (auto* criteria = qobject_cast<TformBaseSearchCriteria*>(AOwner)) {
        SearchMode = criteria->SearchMode();
        OpenObjectEvent = criteria->OpenObjectEvent;
        NewObjectEvent = criteria->NewObjectEvent;
        CloseCriteriaFormEvent = [criteria](QObject*) { criteria->close(); };
    }
    bbInsert->setText(tr("&New"));
    bbInsert->setVisible(bool(NewObjectEvent));
    bbDelete->setText(tr("&Delete"));
    bbDelete->setVisible(bool(DeleteObjectEvent));
    connect(bbInsert, &QPushButton::clicked, this, [this] {
        if (NewObjectEvent && FSearchXX)
            NewObjectEvent(FSearchXX->MX()->Criteria());
    });
    connect(bbDelete, &QPushButton::clicked, this, [this] {
        int key1 = 0;
        int key2 = 0;
        if (DeleteObjectEvent && FocusedKeys(key1, key2))
            DeleteObjectEvent(key1, key2);
    });
}

TfrmBaseSearchResult::~TfrmBaseSearchResult()
{
    // The grid outlives the columns and may still ask for its headers while the
    // window closes: it is emptied before they go.
    if (FModel)
        FModel->Reset(nullptr, {});
}

void TfrmBaseSearchResult::closeEvent(QCloseEvent* AEvent)
{
    // The manager forgets the grid's fields once the grid is gone.
    if (FSearchXX)
        FSearchXX->MX()->SetVisibleFieldNames(QString());
    TTformBasePlan::closeEvent(AEvent);
}

// Looks at the direct children only and returns the first result window found, or null when there
// is none or no owner.
TfrmBaseSearchResult* TfrmBaseSearchResult::Existing(QObject* AOwner)
{
    if (!AOwner)
        return nullptr;
    for (QObject* child : AOwner->children())
        if (auto* form = qobject_cast<TfrmBaseSearchResult*>(child))
            return form;
    return nullptr;
}

QString TfrmBaseSearchResult::LayoutName(const QString& AName)
{
    // Cuts a last part that starts with an underscore and a digit: "Result_12" becomes "Result"
    // and "Result_1_2" becomes "Result_1", while "Result_2_List" stays as it is because its last
    // part starts with a letter.
    static const QRegularExpression suffix(QStringLiteral("_\\d[^_]*$"));
    QString name = AName;
    return name.remove(suffix);
}

// The order matters: the columns are rebuilt first, then the key columns are hidden or offered,
// and only then are the user's settings loaded, because ReadLayout can only arrange columns that
// are already in FColumns. ColumnsChanged comes last and gives the grid the final list. With a
// controller that is no TBaseSearchXX, FSearchXX is null and RefreshData does nothing.
void TfrmBaseSearchResult::SetXX(TBaseXX* AValue)
{
    FSearchXX = dynamic_cast<TBaseSearchXX*>(AValue);
    RunScreenBinder = false;
    TTformBasePlan::SetXX(AValue);
    FColumns.clear();
    SetupColumns(false);
    // The key columns are offered to a master login only.
    if (auto* query = dynamic_cast<TExtQuery*>(ResultDataSet())) {
        const bool master = GetLoginSMX()->IsMasterLogin();
        // Up to five key fields are asked for; an empty name is skipped rather than ending the
        // loop. Hidden only decides whether the column chooser and ShowColumn accept the column;
        // Visible is left alone.
        for (int i = 0; i < 5; ++i) {
            const QString key = query->GetPrimaryKey(i);
            if (key.isEmpty())
                continue;
            for (TResultColumn& column : FColumns)
                if (column.Property.FieldName.compare(key, Qt::CaseInsensitive) == 0)
                    column.Hidden = !master;
        }
    }
    ScreenBinder();
    UISetting()->LoadUserSetting();
    AfterLoadSettings();
    ColumnsChanged();
}

void TfrmBaseSearchResult::SetFormComponents()
{
    SetupColumns(false);
    CheckVisibleFields();
}

bool TfrmBaseSearchResult::DataSetHasField(const TResultColumn& AColumn) const
{
    TDataSet* rows = ResultDataSet();
    // Without a result set nothing counts as missing, so no search is started just to fetch a
    // field.
    if (!rows)
        return true;
    // Tag 777 marks a lookup column newly added by FormatColumn. Its Name holds the foreign key
    // field, and that is the field tested until the tag is cleared.
    return rows->FieldExists(AColumn.Tag == 777 ? AColumn.Name : AColumn.Property.FieldName);
}

// Searches again when a visible column's field is absent from the result. The loop only notes that
// something is missing, so several missing fields cost one search, not one each.
void TfrmBaseSearchResult::CheckVisibleFields()
{
    if (!ResultDataSet())
        return;
    bool missing = false;
    for (TResultColumn& column : FColumns) {
        if (!column.Visible)
            continue;
        if (!DataSetHasField(column))
            missing = true;
        column.Tag = 0;
    }
    if (missing)
        RefreshData(false);
}

// Lists the visible fields in column order with a semicolon on both sides of each, such as
// ";Name;City;", or just ";" when none is visible. It also clears the Tag of those columns, so
// calling it has an effect on a later FormatColumn that keeps the layout.
QString TfrmBaseSearchResult::VisibleFieldNames()
{
    std::vector<TResultColumn*> shown;
    for (TResultColumn& column : FColumns)
        if (column.Visible)
            shown.push_back(&column);
    std::stable_sort(shown.begin(), shown.end(),
                     [](const TResultColumn* A, const TResultColumn* B) { return A->Position < B->Position; });
    QString text = QStringLiteral(";");
    for (TResultColumn* column : shown) {
        text += column->Property.FieldName + QLatin1Char(';');
        column->Tag = 0;
    }
    return text;
}

bool TfrmBaseSearchResult::RefreshData(bool AGotoFirst)
{
    if (!FSearchXX)
        return false;
    QElapsedTimer timer;
    timer.start();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool found = false;
    try {
        // The names must reach the manager before the search, as they tell it which fields the
        // grid needs.
        FSearchXX->MX()->SetVisibleFieldNames(VisibleFieldNames());
        found = FSearchXX->RefreshData();
    } catch (...) {
        // Override cursors are stacked, so the wait cursor has to be taken off on the failing path
        // too, before the exception goes on to the caller.
        QApplication::restoreOverrideCursor();
        SetTimeSpent(timer.elapsed());
        throw;
    }
    // Runs whether or not anything was found, so the grid also follows an empty result. It keeps
    // the focused record number; AGotoFirst then moves to the first record.
    ColumnsChanged();
    if (AGotoFirst)
        SetFocusedRow(0);
    QApplication::restoreOverrideCursor();
    SetTimeSpent(timer.elapsed());
    return found;
}

void TfrmBaseSearchResult::SetTimeSpent(qint64 AMilliseconds)
{
    if (!GetLoginSMX()->IsMasterLogin())
        return;
    // The title is remembered the first time, so each new time replaces the last one instead of
    // being added behind it.
    if (!FCaptionKept) {
        FCaption = windowTitle();
        FCaptionKept = true;
    }
    // The time is shown as a clock time counted from midnight: 65250 ms gives "00:01:05.250". It
    // starts again at zero after 24 hours.
    const QString spent = QTime(0, 0).addMSecs(int(AMilliseconds)).toString(QStringLiteral("hh:mm:ss.zzz"));
    setWindowTitle(FCaption + QStringLiteral(" - ") + tr("Time spent: %s").replace(QLatin1String("%s"), spent));
}

// Adds a column or updates the one with the same field name, compared without regard to case, so a
// field has at most one column. With AKeepLayout the visibility and position already in place are
// respected, which lets columns be set up again without undoing the user's choice. An empty field
// name, or a new lookup column without a foreign key, raises an exception.
void TfrmBaseSearchResult::FormatColumn(const TColumnProperty& AColumn, bool AVisible, bool AHidden, int AIndex,
                                        bool AKeepLayout)
{
    const QString className = ClassNameKey(metaObject());
    if (AColumn.FieldName.isEmpty())
        throw EOrvantaException(className, QStringLiteral("FormatColumn"),
                                QStringLiteral("Developer forgot to specify FieldName in KL for column (")
                                    + AColumn.Caption + QStringLiteral(")!"));
    auto found = std::find_if(FColumns.begin(), FColumns.end(), [&](const TResultColumn& AExisting) {
        return AExisting.Property.FieldName.compare(AColumn.FieldName, Qt::CaseInsensitive) == 0;
    });
    // A column the user has switched off keeps all its properties here; only whether it may be
    // offered is updated.
    if (AKeepLayout && found != FColumns.end() && !found->Visible) {
        found->Hidden = AHidden;
        return;
    }
    // A lookup column replaces a plain column of the same field.
    if (AColumn.LookUp && found != FColumns.end()
        && found->Name.compare(QStringLiteral("View") + AColumn.FieldName, Qt::CaseInsensitive) == 0) {
        FColumns.erase(found);
        found = FColumns.end();
    }
    if (found == FColumns.end()) {
        TResultColumn column;
        if (AColumn.LookUp) {
            if (AColumn.LookUpForreignKey.isEmpty())
                throw EOrvantaException(
                    className, QStringLiteral("FormatColumn"),
                    QStringLiteral("Developer forgot to specify LookUpForreignKey in KL for column (") + AColumn.Caption
                        + QStringLiteral(")!"));
            column.Name = AColumn.LookUpForreignKey;
            column.Tag = 777;
        } else {
            column.Name = QStringLiteral("View") + AColumn.FieldName;
        }
        // A new column goes behind the existing ones: with three in the list it gets position 3,
        // unless AIndex sets another below.
        column.Position = int(FColumns.size());
        FColumns.push_back(column);
        found = FColumns.end() - 1;
    }
    found->Property = AColumn;
    // A Tag above zero means the column has not yet been through VisibleFieldNames or, while
    // visible, CheckVisibleFields. Such a column takes the caller's visibility and position even
    // when the layout is kept.
    if (!AKeepLayout || found->Tag > 0) {
        found->Visible = AVisible;
        if (AIndex >= 0)
            found->Position = AIndex;
    }
    found->Hidden = AHidden;
}

// The pointer leads into FColumns and is good only until columns are added or removed.
const TfrmBaseSearchResult::TResultColumn* TfrmBaseSearchResult::Column(const QString& AFieldName) const
{
    for (const TResultColumn& column : FColumns)
        if (column.Property.FieldName.compare(AFieldName, Qt::CaseInsensitive) == 0)
            return &column;
    return nullptr;
}

// Counts the shown columns only, so the result is a column number of the grid, or -1 for a field
// that is not shown.
int TfrmBaseSearchResult::GridColumnOf(const QString& AFieldName) const
{
    for (int column = 0; column < FModel->columnCount(); ++column)
        if (FModel->ColumnAt(column)->Property.FieldName.compare(AFieldName, Qt::CaseInsensitive) == 0)
            return column;
    return -1;
}

void TfrmBaseSearchResult::ShowColumn(const QString& AFieldName, bool AShow)
{
    for (TResultColumn& column : FColumns) {
        if (column.Property.FieldName.compare(AFieldName, Qt::CaseInsensitive) != 0 || column.Hidden)
            continue;
        // Set before any new search, because RefreshData builds its field list from the visible
        // columns. Both branches end in ColumnsChanged, the first by way of RefreshData.
        column.Visible = AShow;
        // A shown column whose field the last search did not select runs it again.
        if (AShow && !DataSetHasField(column))
            RefreshData(false);
        else
            ColumnsChanged();
        return;
    }
}

void TfrmBaseSearchResult::FillColumnChooser(QMenu& AMenu)
{
    std::vector<const TResultColumn*> offered;
    for (const TResultColumn& column : FColumns)
        if (!column.Hidden)
            offered.push_back(&column);
    std::stable_sort(offered.begin(), offered.end(),
                     [](const TResultColumn* A, const TResultColumn* B) { return A->Position < B->Position; });
    for (const TResultColumn* column : offered) {
        const QString field = column->Property.FieldName;
        QAction* action = AMenu.addAction(column->Property.Caption.isEmpty() ? field : column->Property.Caption);
        action->setCheckable(true);
        action->setChecked(column->Visible);
        // The field name is captured instead of the column pointer, so the action still finds its
        // column if the list has been rebuilt while the menu was open.
        connect(action, &QAction::toggled, this, [this, field](bool AOn) { ShowColumn(field, AOn); });
    }
}

// Brings the grid in line with FColumns and the current result set: order, grouping, widths and
// focus. Columns with equal positions keep their order in FColumns, because the sort is stable.
void TfrmBaseSearchResult::ColumnsChanged()
{
    std::vector<const TResultColumn*> shown;
    for (const TResultColumn& column : FColumns)
        if (column.Visible)
            shown.push_back(&column);
    std::stable_sort(shown.begin(), shown.end(),
                     [](const TResultColumn* A, const TResultColumn* B) { return A->Position < B->Position; });
    // Read before the model is reset, since a reset clears the grid's current index. It is a
    // record number, so it still fits when the grouping changes.
    const int row = FocusedRow();
    // The rows grouped by the window's field, when the result has it.
    const QString group = GroupFieldName();
    TDataSet* rows = ResultDataSet();
    const QString groupBy = rows && !group.isEmpty() && rows->FieldExists(group) ? group : QString();
    // The grouping is handed over only when the field has changed. An empty function turns
    // grouping off, which also happens when the result lacks the field.
    if (groupBy != FGroupedBy) {
        FGroupedBy = groupBy;
        const TResultColumn* column = Column(groupBy);
        FGroups->SetGrouping(groupBy.isEmpty() ? std::function<QString(int)>()
                                               : [this, groupBy](int ARecord) {
                                                     TDataSet* result = ResultDataSet();
                                                     // The function outlives this call and reads whatever
                                                     // result is current then, which may be gone or have
                                                     // fewer records.
                                                     if (!result || ARecord >= result->RecordCount())
                                                         return QString();
                                                     result->SetRecNo(ARecord);
                                                     return result->FieldByName(groupBy).toString();
                                                 },
                             column && !column->Property.Caption.isEmpty() ? column->Property.Caption : groupBy);
    }
    FModel->Reset(rows, shown);
    for (int i = 0; i < int(shown.size()); ++i) {
        // A width of 100 gives a column of 108 pixels; a width of 0 leaves the grid's own width.
        if (shown[size_t(i)]->Property.Width > 0)
            FGrid->setColumnWidth(i, shown[size_t(i)]->Property.Width + 8);
        FGrid->horizontalHeader()->setSectionResizeMode(
            i, shown[size_t(i)]->Property.LockedWidth ? QHeaderView::Fixed : QHeaderView::Interactive);
    }
    // With nothing focused before, row is -1 and the first record is taken. If the new result is
    // too short for the old number, SetFocusedRow leaves the focus unset.
    SetFocusedRow(std::max(0, row));
    RowsShown();
}

QString TfrmBaseSearchResult::DisplayText(const TResultColumn&, const QVariant& AValue) const
{
    return AValue.toString();
}

QColor TfrmBaseSearchResult::CellTextColor(int, const TResultColumn&) const
{
    return {};
}

// Counts records, not grid rows, so headings and closed groups make no difference.
int TfrmBaseSearchResult::ResultRowCount() const
{
    return FModel->rowCount();
}

int TfrmBaseSearchResult::FocusedRow() const
{
    return FGrid->currentIndex().isValid() ? FGroups->RecordOf(FGrid->currentIndex().row()) : -1;
}

void TfrmBaseSearchResult::SetFocusedRow(int ARow)
{
    if (ARow < 0 || ARow >= FModel->rowCount())
        return;
    // A row of a closed group: its heading.
    const int shown = FGroups->RowOf(ARow) >= 0 ? FGroups->RowOf(ARow) : FGroups->HeadingOf(ARow);
    if (shown >= 0)
        FGrid->setCurrentIndex(FGroups->index(shown, 0));
}

void TfrmBaseSearchResult::SetMultiSelect(bool AValue)
{
    FGrid->setSelectionMode(AValue ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// Returns record numbers in ascending order, each once. With nothing selected the focused record
// stands in.
QList<int> TfrmBaseSearchResult::SelectedRows() const
{
    QList<int> rows;
    if (FGrid->selectionModel())
        for (const QModelIndex& index : FGrid->selectionModel()->selectedRows()) {
            // A heading stands for its group's rows.
            if (FGroups->IsHeading(index.row()))
                rows << FGroups->RecordsOf(index.row());
            else
                rows << FGroups->RecordOf(index.row());
        }
    // A heading and one of its rows can be selected together: a heading over records 3 and 4 plus
    // row 4 gives 3, 4, 4, reduced here to 3, 4. Removing duplicates this way needs the sorted
    // order.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty() && FocusedRow() >= 0)
        rows << FocusedRow();
    return rows;
}

// Needs a focused record and a TExtQuery with a first key field; otherwise it returns false and
// leaves both keys untouched. A missing second key is given as 0. On success the result set stands
// on the focused record.
bool TfrmBaseSearchResult::FocusedKeys(int& AKey1, int& AKey2) const
{
    auto* query = dynamic_cast<TExtQuery*>(ResultDataSet());
    const int row = FocusedRow();
    if (!query || row < 0 || query->GetPrimaryKey(0).isEmpty())
        return false;
    query->SetRecNo(row);
    AKey1 = query->FieldByName(query->GetPrimaryKey(0)).toInt();
    const QString second = query->GetPrimaryKey(1);
    AKey2 = second.isEmpty() ? 0 : query->FieldByName(second).toInt();
    return true;
}

bool TfrmBaseSearchResult::ToggleFocusedHeading()
{
    const QModelIndex at = FGrid->currentIndex();
    if (!at.isValid() || !FGroups->IsHeading(at.row()))
        return false;
    FGroups->Toggle(at.row());
    // The heading is made current again by its row number, so pressing Enter repeatedly opens and
    // closes the same group.
    FGrid->setCurrentIndex(FGroups->index(at.row(), 0));
    return true;
}

bool TfrmBaseSearchResult::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == FGrid && AEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(AEvent)->key();
        // Enter is consumed only when it toggled a heading; on a record it goes on to the base
        // class like other keys.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ToggleFocusedHeading())
            return true;
    }
    return TTformBasePlan::eventFilter(AWatched, AEvent);
}

void TfrmBaseSearchResult::OpenFocusedObject()
{
    // A group's heading opens or closes the group.
    if (ToggleFocusedHeading())
        return;
    int key1 = 0;
    int key2 = 0;
    const bool keys = FocusedKeys(key1, key2);
    // The mode picks the event: copying passes the keys, creating passes the search criteria but
    // still needs a focused record. In other modes OpenObjectEvent goes first, and
    // OpenObjectExtEvent is used only when that one is not set.
    if (SearchMode == smCopy) {
        if (CopyObjectEvent && keys)
            CopyObjectEvent(key1, key2);
    } else if (SearchMode == smNew) {
        if (NewObjectEvent && keys && FSearchXX)
            NewObjectEvent(FSearchXX->MX()->Criteria());
    } else if (OpenObjectEvent) {
        if (keys)
            OpenObjectEvent(key1, key2);
    } else if (OpenObjectExtEvent && keys && FSearchXX) {
        OpenObjectExtEvent(key1, key2, FSearchXX->MX()->Criteria());
    }
    // Closing does not depend on an event having run: with the setting on, the windows close even
    // if no record was focused. Toggling a heading returned earlier and so never closes them.
    if (THotelSetupTX::SettingBool(hsCloseSearchResultOnDoubleClick, 0) || AlwaysCloseForms) {
        close();
        if (CloseCriteriaFormEvent)
            CloseCriteriaFormEvent(this);
    }
}

// Stores only the visible field names in their order; widths are not part of the layout.
void TfrmBaseSearchResult::SaveLayout(TIniText& AIni, const QString& AKey)
{
    std::vector<const TResultColumn*> shown;
    for (const TResultColumn& column : FColumns)
        if (column.Visible)
            shown.push_back(&column);
    std::stable_sort(shown.begin(), shown.end(),
                     [](const TResultColumn* A, const TResultColumn* B) { return A->Position < B->Position; });
    QStringList fields;
    for (const TResultColumn* column : shown)
        fields << column->Property.FieldName;
    TColumnLayout::WriteVisibleColumns(AIni, LayoutSection(AKey), fields);
}

void TfrmBaseSearchResult::ReadLayout(const TIniText& AIni, const QString& AKey)
{
    const QString section = LayoutSection(AKey);
    // Without a saved section the columns keep the visibility and positions from their setup.
    if (!AIni.SectionExists(section))
        return;
    const QStringList fields = TColumnLayout::ReadVisibleColumns(AIni, section);
    for (TResultColumn& column : FColumns) {
        const int at = int(fields.indexOf(column.Property.FieldName));
        column.Visible = at >= 0;
        if (at >= 0)
            column.Position = at;
        else
            column.Position = int(fields.size()) + column.Position;
    }
    // The saved layout may show fields the current result was not searched with, which this
    // fetches.
    CheckVisibleFields();
}

void TfrmBaseSearchResult::ReadProperties(TIniText& APSFile, const QString& AKey)
{
    ReadLayout(APSFile, AKey);
}

void TfrmBaseSearchResult::SaveProperties(TIniText& APSFile, const QString& AKey)
{
    SaveLayout(APSFile, AKey);
}

} // namespace vendrix
