#pragma once
// The column customising window of a result grid: each column the grid offers,
// ticked while it shows; a tick shows or hides its column at once, "Show all"
// shows every offered one.

#include <QDialog>
#include <QList>

class QListWidget;
class QPushButton;
class QTableView;

namespace vendrix {

class TColumnCustomizeForm : public QDialog {
    Q_OBJECT
public:
    // AColumns: the grid's columns offered, in their order (the others stay as
    // they are).
    TColumnCustomizeForm(QTableView* AGrid, const QList<int>& AColumns, QWidget* AParent = nullptr);

    QListWidget* lbColumns() const { return FColumns; }
    QPushButton* btnShowAll() const { return FShowAll; }
    QPushButton* btnClose() const { return FClose; }

private:
    QTableView* FGrid;
    QListWidget* FColumns;
    QPushButton* FShowAll;
    QPushButton* FClose;
};

} // namespace vendrix
