#pragma once
// "Invoice search result": the rows a search found, for the search window that
// ran it. Opening a row (double click, Enter or "&Open") goes back to that
// window, which tells its opener. The header's column chooser (a right click)
// shows or hides any of the folio search's columns; the columns shown are kept
// per user.

#include "forms/FormOrvanta.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QMenu;
class QPushButton;
class QTableView;

namespace vendrix {

class TIniText;
class TRowSetModel;
class TUIsetting;
class TfrmSearchCriteriaInvoiceOld;

class TformSearchResultInvoice : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TformSearchResultInvoice(TfrmSearchCriteriaInvoiceOld* ASearchWindow, QWidget* AOwner = nullptr);
    ~TformSearchResultInvoice() override;

    TfrmSearchCriteriaInvoiceOld* SearchWindow() const { return FSearchWindow; }
    // Shows the rows of the search window's last search.
    void ShowResults();
    // The caption with the time the search took, for a master login only.
    void SetTimeSpent(qint64 AMilliseconds);
    // The hall line of the current row; 0 without one.
    int HallLineNumber() const;
    // Opens the current row through the search window.
    void OpenCurrent();

    // Told when the window closes, with its search window.
    std::function<void(TfrmSearchCriteriaInvoiceOld* ASearchWindow)> OnClosed;
    // Whether the signed-in user is a master login (the time spent is shown).
    std::function<bool()> IsMasterLogin;

    // How many of the result list's columns are shown at first.
    static constexpr int kShownColumns = 17;
    // The grid columns of the reservation status and of the balance; -1 without.
    int StatusColumn() const { return FStatusColumn; }
    int BalanceColumn() const { return FBalanceColumn; }

    // The fields of the columns shown, in their order.
    QStringList VisibleColumns() const;
    void SetColumnVisible(const QString& AFieldName, bool AVisible);
    // The chooser's entries: every column of the result, ticked while shown.
    void FillColumnChooser(QMenu& AMenu);
    // The columns shown, kept in and read from the user's arrangement.
    void SaveLayout(TIniText& AIni) const;
    void ReadLayout(const TIniText& AIni);

    QTableView* Grid() const { return FGrid; }
    QPushButton* btnOpen() const { return FOpen; }

protected:
    void changeEvent(QEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    // Runs the search again when a shown column's field was not selected; true
    // when it ran (the rows are shown then).
    bool SelectFields();

    QPointer<TfrmSearchCriteriaInvoiceOld> FSearchWindow;
    std::unique_ptr<TRowSetModel> FModel;
    QTableView* FGrid;
    QPushButton* FOpen;
    int FStatusColumn = -1;
    int FBalanceColumn = -1;
    // The fields shown as the user arranged them; none: the first kShownColumns.
    QStringList FVisible;
    TUIsetting* FSetting = nullptr;
};

} // namespace vendrix
