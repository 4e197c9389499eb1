#pragma once
// The front desk's working list of reservation persons (TMultiPurposeXX): the
// title bar with the status letters and the mode's buttons, the hotel box for
// users of several hotels, the status legend and one grid of the list's rows.
// TformMultiPurposeNew leaves opening a row to its variant; the till's variant,
// TformMultiPurposeVendrix, is the main window's "Rooms" list: the guests
// departing on the calendar's day or period, a row's room folio opened by a
// double click or Enter.
//
// The arrangement of each mode is kept per user under the mode's title: its
// visible columns (the "VisibleColumns" keys), their widths and the buttons.

#include "forms/FormOrvanta.h"
#include "folio/store/FolioItem.h"
#include "frontdesk/multipurpose/MultiPurposeBalance.h"
#include "frontdesk/multipurpose/MultiPurposeBatch.h"
#include "frontdesk/multipurpose/MultiPurposeXX.h"
#include "session/CardReadCursor.h"
#include "session/Notification.h"

#include <QElapsedTimer>
#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStyledItemDelegate;
class QToolButton;
class QTreeView;
class QWidget;

namespace vendrix {

class TIniText;
class TPictureList;
class TMultiPurposeGroupModel;
class TMultiPurposeModel;
class TMultiPurposeTillBatch;
class TRowSetModel;
class TUIsetting;

class TformMultiPurposeNew : public TFormOrvanta, public TNotifySubscriberBase {
    Q_OBJECT
public:
    // AReportName: the name the user's arrangement of this window is kept under.
    TformMultiPurposeNew(QWidget* AOwner, const QString& AReportName);
    ~TformMultiPurposeNew() override;
    QString ClassName() const override { return QStringLiteral("TformMultiPurposeNew"); }
    // A new key refreshes the list; while it is the active window a read card is
    // offered to HandleCardCode (with the Roger key system only), and one it
    // handled goes to nobody else.
    void NotifyHandler(void* ASender, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop) override;
    // True while the list is the window the user works in (the active MDI child).
    bool IsActiveList() const;

    TMultiPurposeXX& XX() { return FXX; }
    // The batch operations on the selection and the balance view.
    TMultiPurposeBatch& Batch();
    TMultiPurposeBalances& Balances() { return FBalances; }
    // The selected rows as the batches walk them (the current one when none).
    QList<TSelectedNode> SelectedNodes() const;
    // The popup menu of the mode, for the signed-in user (made at the first load).
    void BuildPopupMenu();
    // The menu's entry by its number (-1 ... none shown).
    QAction* MenuAction(int AIndex) const;
    // A closed folio's person: its balance written again once the balance view is filled.
    void UpdateSaldo(int AReferenceNumber, int AGuestNumber, bool ALocate);

    TMultiPurposeFunctionMode FunctionMode() const { return FXX.FunctionMode(); }
    virtual void SetFunctionMode(TMultiPurposeFunctionMode AMode);
    QDate ShowDate() const { return FXX.ShowDate(); }
    // Loads the list (the first time with the M/D button's letters).
    void SetShowDate(const QDate& AValue);
    // The end of a period; loads nothing (set it before the start).
    void SetShowEndDate(const QDate& AValue) { FXX.ShowEndDate = AValue; }
    QDate ShowEndDate() const { return FXX.ShowEndDate; }
    void SetMultiSelect(bool AValue);
    bool MultiSelect() const;
    void SetPlanText(const QString& AValue) { FXX.PlanText = AValue; }
    QString PlanText() const { return FXX.PlanText; }
    void SetHotelNumber(int AValue);
    // The main window's calendar; the list does not use it itself.
    QObject* MonthCalendar = nullptr;

    TReservationStatusSet ReservationStatusSet() const;
    void SetReservationStatusSet(TReservationStatusSet AValue);

    void UpdateScreen(bool AShowSplash);
    bool DeleteReservationFromDataSet(int AReferenceNumber, int AGuestNumber);
    // The grid shows the list's rows as they are now (nothing is loaded).
    void ShowRows();

    // The title bar (for the tests and the variant).
    QLineEdit* eStatus() const { return FStatus; }
    QToolButton* sbSelectStatuses() const { return FSelectStatuses; }
    QToolButton* sbNotes() const { return FNotes; }
    QToolButton* bbMulti() const { return FMulti; }
    QToolButton* sbUntil() const { return FUntil; }
    QToolButton* sbDate() const { return FDate; }
    QToolButton* sbAll() const { return FAll; }
    QToolButton* sbUpdateSaldo() const { return FUpdateSaldo; }
    QPushButton* sbMarkAll() const { return FMarkAll; }
    QPushButton* bbOutRoom() const { return FOutRoom; }
    QComboBox* HotelBox() const { return FHotelBox; }
    QTreeView* Grid() const { return FGrid; }
    QLabel* Footer() const { return FFooter; }
    // The column of a field of the list; -1 when it has none.
    int ColumnOf(const QString& AField) const;
    // The column typing in the grid searches (chosen by a header click); -1 when none.
    int SearchColumn() const { return FSearchColumn; }
    // A list row becomes the current one.
    bool MakeCurrent(int ARecord);
    // The list row behind a grid index; -1 for a group row.
    int RecordOf(const QModelIndex& AIndex) const;
    // The rows grouped by a column of the grid (-1: not grouped); the header's
    // menu offers it for the column under the mouse.
    void GroupByColumn(int AColumn);
    int GroupColumn() const;
    TMultiPurposeGroupModel* GroupModel() const { return FGroups; }

    // The status picker: gets the ticked and the default statuses, answers the
    // chosen ones or none (replaceable for the tests).
    std::function<std::optional<TReservationStatusSet>(TReservationStatusSet, TReservationStatusSet)> PickStatuses;
    void SelectStatusesClick();
    // "Edit &note", "C&ustomize columns", "Full &Expand/Collapse".
    void EditNoteClick();
    void CustomizeColumnsClick();
    void FullExpandClick();
    // The field names of the columns shown, in their order.
    QStringList VisibleColumns() const;
    void SetColumnVisible(const QString& AField, bool AVisible);

protected:
    // Opening a row is the variant's.
    virtual void OpenReservation() = 0;
    virtual void OpenMainReservation() = 0;
    // What a menu entry does; a variant binds its own entries, then the base's.
    virtual void RunMenuItem(int AIndex);
    // The pictures of the name columns' customer kinds; none here.
    virtual const TPictureList* NameImageList() const { return nullptr; }
    // A card read while the list is active; true when it was handled.
    virtual bool HandleCardCode(const QString&) { return false; }
    // "Check-&Out" with rows selected; true when done.
    virtual bool CheckOutSelection() { return true; }
    virtual std::unique_ptr<TMultiPurposeBatch> CreateBatch();
    // The columns of the balance view after a refresh.
    virtual void ShowBalanceColumns();
    virtual QString ModeSection() const;
    void ReadSettings(const TIniText& AIni, const QString& AKey);
    void SaveSettings(TIniText& AIni, const QString& AKey) const;
    void ApplyControls();
    void ReadControls();
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    // The list rows of the selection (the current one when none is selected), a
    // group row standing for every row of its group.
    QList<int> SelectedRows() const;

    TUIsetting* FSetting = nullptr;

private:
    void BuildTitleBar();
    void BuildLegend(QWidget* AParent);
    void LayoutForMode();
    void SetupGridColumns();
    void ApplyColumnWidths();
    void CaptureColumns();
    void FillHotelBox();
    void HotelBoxChanged();
    void CellClicked(const QModelIndex& AIndex);
    void HeaderMenu(const QPoint& AAt);
    void ShowGroupMarks();
    void MultiClick();
    void MarkAllClick();
    void UpdateFooter();
    void ShowCaption();
    void UpdateButtons();
    void SearchTyped(const QString& AText);
    std::optional<TReservationStatusSet> PickInDialog(TReservationStatusSet AChecked, TReservationStatusSet ADefault);

    TMultiPurposeXX FXX;
    std::unique_ptr<TRowSetModel> FModel;
    TMultiPurposeModel* FShown = nullptr;
    TMultiPurposeGroupModel* FGroups = nullptr;
    QLineEdit* FStatus = nullptr;
    QToolButton* FSelectStatuses = nullptr;
    QToolButton* FNotes = nullptr;
    QComboBox* FNote = nullptr;
    QToolButton* FMulti = nullptr;
    QToolButton* FMulti2 = nullptr;
    QToolButton* FUntil = nullptr;
    QToolButton* FDate = nullptr;
    QToolButton* FAll = nullptr;
    QToolButton* FShowDepartures = nullptr;
    QToolButton* FUpdateSaldo = nullptr;
    QPushButton* FMarkAll = nullptr;
    QPushButton* FOutRoom = nullptr;
    QComboBox* FHotelBox = nullptr;
    QTreeView* FGrid = nullptr;
    QLabel* FFooter = nullptr;
    bool FExpanded = false;
    // The last refresh: when, and how long it took.
    QTime FUpdated;
    qint64 FSpent = 0;
    bool FColumnsBuilt = false;
    // The fields offered in the column chooser.
    QStringList FChooser;
    // The arrangement read for the mode: visible fields (empty: the built-in
    // ones) and widths.
    QStringList FVisible;
    QHash<QString, int> FWidths;
    std::unique_ptr<TMultiPurposeBatch> FBatch;
    TMultiPurposeBalances FBalances;
    QHash<int, QAction*> FMenu;
    bool FMenuBuilt = false;
    int FBusy = 0;
    QStyledItemDelegate* FNamePictures = nullptr;
    int FSearchColumn = -1;
    QString FSearchText;
    QElapsedTimer FSearchTyped;
    // The list's own wait cursor while a key card is read.
    TCardReadCursor FCardReadCursor{[this](bool AWait) { AWait ? setCursor(Qt::WaitCursor) : unsetCursor(); }};
};

// The till's "Rooms" list.
class TformMultiPurposeVendrix : public TformMultiPurposeNew {
    Q_OBJECT
public:
    TformMultiPurposeVendrix(QWidget* AOwner, const QString& AReportName);
    void SetFunctionMode(TMultiPurposeFunctionMode AMode) override;

    int SelectedReferenceNumber() const { return FSelectedReferenceNumber; }
    int SelectedGuestNumber() const { return FSelectedGuestNumber; }
    QString SelectedStatusName() const { return FStatusName; }
    QString SelectedGuestName() const { return FGuestName; }
    // Set by the owner: what opening a row does (the main window opens its folio).
    std::function<void()> OpenProcedure;
    std::function<void()> CheckOutProcedure;

    // A row (the person, or its head with AHead) becomes the selected reservation
    // and OpenProcedure runs; only with exactly one row selected.
    void OpenSelected(bool AHead);
    // Entry 38: the reception opens the focused row's reservation.
    void OpenInReception();
    // The main window's title of the list: "Rooms".
    static QString RoomsText() { return tr("Rooms"); }

    TMultiPurposeTillBatch& Till();
    // The folios of the selected rows, for a payment.
    TFolioItemArray GetSelectedFolioItemArray();
    void PrechargeSelectedReservationVendrix();
    // "Total=0".
    void SaldoNulClick();
    QPushButton* bbSaldoNul() const { return FSaldoNul; }
    // A card read at the till; true when it was handled (a Roger card's return).
    bool HandleKeyCard(const QString& ACardCode);

protected:
    void OpenReservation() override { OpenSelected(false); }
    void OpenMainReservation() override { OpenSelected(true); }
    void RunMenuItem(int AIndex) override;
    bool CheckOutSelection() override;
    std::unique_ptr<TMultiPurposeBatch> CreateBatch() override;
    void ShowBalanceColumns() override {}
    bool HandleCardCode(const QString& ACardCode) override;
    const TPictureList* NameImageList() const override;
    void changeEvent(QEvent* AEvent) override;

private:
    // "Rooms" in the language it was set in.
    QString FRoomsAs;
    int FSelectedReferenceNumber = -1;
    int FSelectedGuestNumber = -1;
    QString FStatusName;
    QString FGuestName;
    QDate FDepartureDate;
    QPushButton* FSaldoNul = nullptr;
};

} // namespace vendrix
