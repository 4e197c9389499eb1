#pragma once
// "Open table/chair": the restaurant's window for one day. The upper grid shows
// every table and chair of the day with the booking that occupies it, grouped by
// table type; the lower one the day's table bookings without a table. The rules
// are TTablesXX's; this window shows its lists and feeds it the user's choices.
// The calendar and the table model are the main window's.

#include "controls/ui/HolidayCalendar.h"
#include "forms/UIsettingMDIForm.h"
#include "restaurant/TablesXX.h"

#include <QPersistentModelIndex>
#include <QPointer>

class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QPushButton;
class QStandardItemModel;
class QTimeEdit;
class QToolButton;
class QTreeView;
class QWidget;

namespace vendrix {

class TCheckedComboBox;
class TOrvantaSplash;
class TTablesFooter;

class TTablesForm : public TUIsettingMDIForm {
    Q_OBJECT
public:
    explicit TTablesForm(QWidget* AOwner = nullptr,
                         const QString& AReportName = QStringLiteral("TTableChairSearchresultFormNew"));
    ~TTablesForm() override;

    TTablesXX& XX() { return FXX; }
    // The main window's calendar: the day shown is its date.
    THolidayCalendar* MonthCalendar() const { return FMonthCalendar; }
    void SetMonthCalendar(THolidayCalendar* ACalendar);
    TTable* TableController() const { return FXX.TableController(); }
    void SetTableController(TTable* ATable) { FXX.SetTableController(ATable); }
    QDateTime TodayDate() const { return FTodayDate; }
    void SetTodayDate(const QDateTime& AValue) { FTodayDate = AValue; }
    bool LoadOnActivate() const { return FReloadOnActivate; }
    void SetLoadOnActivate(bool AValue) { FReloadOnActivate = AValue; }
    bool Zoomed() const { return FZoomed; }
    void SetZoomed(bool AValue);
    void SetSearchStatus(TReservationStatusSet AStatuses);
    // What the folio client set: the folio opener and the booking manager's handler.
    std::function<void(QObject* ASender)> OnOpenFolio;

    // Reloads both grids for the calendar's day.
    void LoadData(bool ALoadAvailableTables = false, bool ALoadUserSettings = false);
    void HandleTimers(bool AEnable);
    // The selection of the upper grid: its groups and rows as selected.
    QList<TTablesNode> SelectedNodes() const;
    // The main window's pre-charge while this window is the active one.
    void PrechargeSelectedReservations();
    // The main window's calendar: whether a drag comes from one of the grids, and
    // the drop of its selected rows on a day.
    bool OwnsDrag(const QMimeData* AData) const;
    void MoveSelectedToDay(const QMimeData* AData, const QDate& ADay);
    // The open booking form for a reservation the search found.
    void ShowTableReservation(int AReferenceNumber, int AGuestNumber);

    QTreeView* dxDBGrid1() const { return FGrid1; }
    QTreeView* dxDBGrid2() const { return FGrid2; }
    QLineEdit* eStatus() const { return FStatus; }
    TCheckedComboBox* HotelBox() const { return FHotelBox; }
    TCheckedComboBox* cbTableTypes() const { return FTableTypes; }
    TCheckedComboBox* cbSeatings() const { return FSeatings; }
    QLabel* lblTableNote() const { return FTableNote; }
    QPushButton* btnDisableTimer() const { return FDisableTimer; }
    QMenu* PopupMenu1() const { return FPopup1; }
    QMenu* PopupMenu2() const { return FPopup2; }
    // The note preview shown under a grid's row; empty when none is chosen or
    // the row has none.
    QString PreviewOf(const QModelIndex& AIndex) const;
    // The whole text of a grid's data cell under APos (viewport coordinates) when
    // it is wider than the cell leaves room for; empty when it fits.
    QString HintAt(QTreeView* AGrid, const QPoint& APos) const;
    // The list row of a grid's index; -1 for a group row or none.
    int RowOf(QTreeView* AGrid, const QModelIndex& AIndex) const;
    // The group of an index of the upper grid; -1 for a data row.
    int GroupOf(const QModelIndex& AIndex) const;

    // The upper grid's visible column set-up and the lower one's.
    void SetupGridAllocated();
    void SetupGridUnAllocated();
    void ApplyModuleColors() override;

protected:
    void SetFormComponents() override;
    void SaveProperties(TIniText& APSFile, const QString& AKey) override;
    void ReadProperties(TIniText& APSFile, const QString& AKey) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    bool event(QEvent* AEvent) override;

private:
    void BuildControls();
    void FillChoices();
    void ReadChoices();
    void FillModels();
    void ReadTreeState();
    void ApplyTreeState();
    void ApplyZoom();
    // The preview buttons as the chosen preview, the rows' height with it.
    void ApplyPreview();
    void ShowReservationForm(const TTableReservationRequest& ARequest);
    bool AskTimes(QString& AStartTime, QString& AEndTime);
    void SelectStatuses();
    void EditTableNote();
    void UpdateTimerCaption();
    void ScheduleIdleUpdate();
    int FocusedRow() const;
    bool GroupFocused() const;
    QList<int> SelectedRows() const;
    void GridClicked(const QModelIndex& AIndex);
    // A group row of the upper grid closed when open, else opened with its rows
    // and scrolled so that its last row and then itself are seen.
    void ToggleGroup(const QModelIndex& AGroup);
    // Every group closed when all are open, else every group opened.
    void FullExpandCollapse();
    void ExpandAll(bool AExpand);
    // The hint of the cell under the mouse, shown once per cell.
    void UpdateHint(QTreeView* AGrid, const QPoint& APos);
    void HideHint();
    // The grid a drag of this window's rows comes from; 0 for any other drag.
    int GridTag(const QMimeData* AData) const;
    int SourceRow(int ATag) const;
    bool HandleDrag(QObject* AWatched, QEvent* AEvent);
    void CheckInClick();
    // The day's tables: a new one (or the focused one changed) through the table
    // and chair dialog, the focused one deleted, the day's tables copied.
    void NewTableChair(bool AChange);
    void DeleteTableChair();
    void CopyTables(bool AToPeriod);
    void MarkAll();
    void ShowProgress(const QString& ACaption);

    TTablesXX FXX;
    QPointer<THolidayCalendar> FMonthCalendar;
    QDateTime FTodayDate;
    bool FReloadOnActivate = false;
    bool FZoomed = false;
    bool FFirstTime = true;
    bool FFilling = false;
    QLineEdit* FStatus = nullptr;
    QToolButton* FSelectStatuses = nullptr;
    TCheckedComboBox* FHotelBox = nullptr;
    TCheckedComboBox* FTableTypes = nullptr;
    TCheckedComboBox* FSeatings = nullptr;
    QWidget* FSearchBar = nullptr;
    QTimeEdit* FFromTime = nullptr;
    QTimeEdit* FToTime = nullptr;
    QLineEdit* FPax = nullptr;
    QLabel* FTableNote = nullptr;
    QToolButton* FCheckin = nullptr;
    QToolButton* FMarkAll = nullptr;
    QList<QToolButton*> FPreviewButtons;
    // The form's own progress window (LoadSplash), made on first use.
    TOrvantaSplash* FProgress = nullptr;
    QToolButton* FSaldo = nullptr;
    QPushButton* FDisableTimer = nullptr;
    // Shown on a tablet terminal only.
    QPushButton* FExpand = nullptr;
    QPushButton* FCollapse = nullptr;
    bool FTablet = false;
    // The cell whose hint is shown (or found to need none).
    QTreeView* FHintGrid = nullptr;
    QPersistentModelIndex FHintIndex;
    QTreeView* FGrid1 = nullptr;
    QTreeView* FGrid2 = nullptr;
    QStandardItemModel* FModel1 = nullptr;
    QStandardItemModel* FModel2 = nullptr;
    TTablesFooter* FFooter1 = nullptr;
    TTablesFooter* FFooter2 = nullptr;
    QWidget* FLower = nullptr;
    QMenu* FPopup1 = nullptr;
    QMenu* FPopup2 = nullptr;
    QAction* FNewRes1 = nullptr;
    QAction* FNewResCheckin = nullptr;
};

} // namespace vendrix
