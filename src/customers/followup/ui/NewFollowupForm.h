#pragma once
// The to-do list: the signed-in user's open to-dos ("Todo") over the done ones
// ("Done") for the shown date, over its widget-free controller
// (customers/followup/NewFollowupXX.h). Rows are opened, created, changed one by
// one or several at once, completed, cancelled and reactivated by the buttons, the
// context menu and by dragging rows between the grids. The main window opens one
// list, maximised, and gives it its calendar's date.

#include "customers/followup/NewFollowupXX.h"
#include "forms/FormOrvanta.h"

#include <QDate>
#include <QTime>
#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;
class QTimer;
class QToolButton;

namespace vendrix {

class TRowSetModel;
class TUIsetting;

class TNewFollowupForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TNewFollowupForm(QWidget* AOwner = nullptr);
    ~TNewFollowupForm() override;

    TNewFollowupXX& XX() { return FXX; }

    QDate ShowDate() const { return FXX.ShowDate(); }
    Q_INVOKABLE void SetShowDate(const QDate& AValue);
    bool OverrideDate() const { return FOverrideDate; }
    // Reads both grids again (nothing before the window was first shown).
    Q_INVOKABLE void UpdateScreen();
    // Called with the to-do count after each refresh: count, types, show state,
    // hint, hotel number.
    std::function<void(int, TFollowUpTypeSet, TFollowUpShowState, const QString&, int)> UpdateFollowupCount;

    // Writes both grids (their shown columns, as shown) to "TODO_" and "DONE_"
    // followed by AFileName's name in its folder: AKind 0 text, 1 and 8 Excel,
    // 2 HTML, 3 XML, 4 CSV; other kinds write nothing and answer false. Raises
    // EOrvantaException when a file cannot be written.
    bool Save2File(const QString& AFileName, int AKind);
    // The main window's File action: both grids to the file chosen, in the kind
    // its extension names (txt, xls, html, xml, csv, xlsx).
    Q_INVOKABLE void Save2File();
    // Asks for the file Save2File() writes; empty when none was chosen.
    std::function<QString(QWidget* AParent)> ChooseExportFile;

    // The mail addresses of the guests of the selected to-do rows: the valid ones
    // in ADataList; the others are named in a message.
    void CollectMailAddresses(QStringList& ADataList);
    // One entry per selected to-do row with its reference and guest number.
    void CollectSMSData(TSMSResolverDataList& ADataList);

    // The selected rows of a grid.
    QList<TTodoRow> SelectedRows(QTableView* AGrid) const;
    // The actions as the buttons, the menu and the drops run them.
    void bbNewClick();
    void bbChangeClick();
    void bbCompleteClick();
    void bbDeleteClick();
    void DropOnDone();
    void DropOnTodo();
    void OpenRow(QTableView* AGrid, int ARow);
    // The hotel box's entry: a hotel number, -1 for "<ALL>".
    void ChooseHotel(int AHotelNumber);

    // A follow-up box is shown by this; the default opens TFollowUpBoxDBX.
    std::function<void(const QList<int>& ANumbers, bool AModalDone)> ShowBox;

    QTableView* TodoGrid = nullptr;
    QTableView* DoneGrid = nullptr;
    QToolButton* sbNotes = nullptr;
    QToolButton* sbTypes = nullptr;
    QToolButton* sbAll = nullptr;
    QToolButton* sbDate = nullptr;
    QToolButton* sbUntil = nullptr;
    QToolButton* sbReservationTypes = nullptr;
    QToolButton* spbtnAllUsers = nullptr;
    QDateEdit* dtpFromDate = nullptr;
    QComboBox* cxHotelComboBox = nullptr;
    QPushButton* bbNew = nullptr;
    QPushButton* bbChange = nullptr;
    QPushButton* bbDelete = nullptr;
    QPushButton* bbComplete = nullptr;
    QLabel* lblTodo = nullptr;
    QLabel* lblDone = nullptr;
    QTimer* UpdatePageTimer = nullptr;

signals:
    // The list read its rows again; the hint for the calendar's count.
    void TodoCountChanged(const QString& AHint);

protected:
    bool event(QEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void BuildFilters(QWidget* AParent);
    // The filter menus' item captions in the user's language.
    void CaptionMenus();
    // "Todo - [Updated: ...]" with the time the grids were last read.
    void ShowTitle();
    void SetupGrid(QTableView* AGrid, TRowSetModel* AModel, bool ADone);
    void Refresh();
    void ApplyButtons();
    void ShowFollowUpBox(const QList<int>& ANumbers, bool AModalDone);

    TNewFollowupXX FXX;
    TBaseQuery* FTodoQuery = nullptr;
    TBaseQuery* FDoneQuery = nullptr;
    std::unique_ptr<TBaseQuery> FTodoOwner;
    std::unique_ptr<TBaseQuery> FDoneOwner;
    TRowSetModel* FTodoModel = nullptr;
    TRowSetModel* FDoneModel = nullptr;
    TUIsetting* FSetting = nullptr;
    QByteArray FTodoLayout;
    QByteArray FDoneLayout;
    QMenu* FTypeMenu = nullptr;
    QMenu* FReservationTypeMenu = nullptr;
    QTime FUpdatedAt;
    bool FUpdatesAllowed = false;
    bool FOverrideDate = false;
    bool FApplying = false;
    QPoint FDragStart;
    QTableView* FDragSource = nullptr;
};

} // namespace vendrix
