#pragma once
// The error-log viewer: every stored error report in a grid (newest first), the full
// report of the selected one beside it, its screenshot on a double click, mail to
// support from the grid's pop-up menu, a free-text search and deleting the selected
// reports. The form only binds widgets; TErrorLogViewCX does the work.

#include "diagnostics/ErrorLogViewCX.h"

#include <QColor>
#include <QWidget>
#include <memory>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace vendrix {

class TCaptionModel;
class TRowSetModel;

class TfrmErrorLogView : public QWidget {
    Q_OBJECT
public:
    explicit TfrmErrorLogView(QWidget* AParent = nullptr);
    ~TfrmErrorLogView() override;

    TErrorLogViewCX& CX() { return FCX; }
    // Reloads the list and the bar.
    void UpdateView();
    // The header colour: the grid's header and the details heading take it.
    void SetColor(const QColor& AColor);
    void SetFromDate(const QDateTime& AValue) { FCX.FromDate = AValue; }
    void SetToDate(const QDateTime& AValue) { FCX.ToDate = AValue; }

    QTableView* cxGrid1() const { return FGrid; }
    QPlainTextEdit* memErrors() const { return FErrors; }
    QLabel* pnlOlderMessages() const { return FBar; }
    QLabel* Panel5() const { return FHeading; }
    QPushButton* SearchButton() const { return FSearch; }
    QPushButton* Button1() const { return FDelete; }
    QMenu* PopupMenu() const { return FPopup; }

    // The actions of the buttons and the menu, also for tests.
    void SearchFor(const QString& AText);
    void DeleteSelection();
    void MailCurrent();
    void OpenScreenDump(int ARow);

protected:
    void showEvent(QShowEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void SearchButtonClick();
    void ShowCurrent();
    void SelectRow(int ARow);

    TErrorLogViewCX FCX;
    std::unique_ptr<TRowSetModel> FModel;
    std::unique_ptr<TCaptionModel> FCaptions;
    QLabel* FBar = nullptr;
    QPushButton* FSearch = nullptr;
    QPushButton* FDelete = nullptr;
    QTableView* FGrid = nullptr;
    QMenu* FPopup = nullptr;
    QLabel* FHeading = nullptr;
    QPlainTextEdit* FErrors = nullptr;
};

} // namespace vendrix
