#pragma once
// "Product Online Priority": the products of the default priority (by name) and
// the ordered high-priority list, with buttons that move a product between and
// within them; Save/Close writes the new order, Close leaves it.

#include "forms/FormOrvanta.h"
#include "products/ProductOnlinePriorityXX.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace vendrix {

class TformProductOnlinePriority : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TformProductOnlinePriority(QWidget* AOwner = nullptr);

    // Shows the dialog modally over AOwner; its modal result.
    static int ShowDialog(QWidget* AOwner);

    TProductOnlinePriorityXX& Controller() { return FController; }
    // Reads the lists and shows them, neither grid with a focused row.
    void Load();

    void bbAddClick();
    void bbRemoveClick();
    void bbUpClick();
    void bbDownClick();
    void bbSaveCloseClick();

    QTableWidget* cxGrid1() const { return FDefault; }
    QTableWidget* cxGrid2() const { return FHigh; }
    QPushButton* cxButtonAdd() const { return FAdd; }
    QPushButton* cxButtonRemove() const { return FRemove; }
    QPushButton* cxButtonUp() const { return FUp; }
    QPushButton* cxButtonDown() const { return FDown; }
    QPushButton* bbSaveClose() const { return FSaveClose; }

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    // Fills both grids; AGrid's row AFocused becomes its focused row.
    void Fill(QTableWidget* AGrid = nullptr, int AFocused = -1);
    static int FocusedRow(QTableWidget* AGrid);
    TProductOnlinePriorityXX FController;
    QTableWidget* FDefault;
    QTableWidget* FHigh;
    QPushButton* FAdd;
    QPushButton* FRemove;
    QPushButton* FUp;
    QPushButton* FDown;
    QPushButton* FSaveClose;
    QPushButton* FClose;
};

} // namespace vendrix
