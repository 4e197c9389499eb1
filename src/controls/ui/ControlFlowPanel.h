#pragma once
// A panel that lays its child widgets out in a grid of equal cells, page by page:
// the command column's button sections. With AutoSize the children stack in one
// column; otherwise the grid has as many columns and rows as cells of about
// ApproxWidth x ApproxHeight fit, and Page picks which of them show.

#include <QFrame>
#include <functional>

namespace vendrix {

enum TFlowStyle {
    fsLeftRightTopBottom, fsRightLeftTopBottom, fsLeftRightBottomTop, fsRightLeftBottomTop, fsTopBottomLeftRight,
    fsBottomTopLeftRight, fsTopBottomRightLeft, fsBottomTopRightLeft
};

class TControlFlowPanel : public QFrame {
    Q_OBJECT
public:
    explicit TControlFlowPanel(QWidget* AOwner = nullptr);

    int ApproxWidth = 75;
    int ApproxHeight = 32;
    bool AutoSize = false;
    TFlowStyle FlowStyle = fsLeftRightTopBottom;
    int Columns() const { return FColumns; }
    int Rows() const { return FRows; }
    int PageCount() const { return FPageCount; }
    int Page() const { return FPage; }
    // Clamped to the pages there are; lays the children out again.
    void SetPage(int AValue);
    int VisibleCount() const;
    // Frees every child widget; back to page 0 of 1.
    void ClearControls();
    // Lays the children out now.
    void Realign();
    std::function<void()> OnAlign;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    bool event(QEvent* AEvent) override;

private:
    QList<QWidget*> Children() const;
    void CalcGrid();
    int FColumns = 1;
    int FRows = 1;
    int FPageCount = 1;
    int FPage = 0;
    bool FAligning = false;
};

} // namespace vendrix
