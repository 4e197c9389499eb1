#pragma once
// The big ware window beside the till's button panels: a borderless window that
// stays on top and shows large coloured ware buttons, either the login
// department's top-ware list or the wares of the chosen ware group (the big ware
// list). The buttons fill each column from top to bottom before the next column
// starts; columns beyond the window's width are reached by scrolling sideways.
// Which of the two applies is worked out once per login (TBigWareWindowXX).

#include "controls/ui/ColorSpeedButton.h"

#include <QWidget>
#include <functional>

class QScrollArea;

namespace vendrix {

class TWareFX;
class TTopWareListFX;

class TBigWareWindow : public QWidget {
    Q_OBJECT
public:
    explicit TBigWareWindow(QWidget* AParent = nullptr);

    using TButtonClick = std::function<void(TColorSpeedButton* Sender)>;

    static int GetWareListMode();
    static void RefreshGrid();
    static void ResetGridMode();
    static bool LoadTopWareList();
    static void LimitRowCount(int ARows);

    // Rebuilds the buttons from the login department's top-ware list.
    void FillTopWareList();
    // Rebuilds the buttons from the wares of a ware query, from its first row.
    void RefreshWareGrid(TWareFX& AWareFX, TButtonClick ASubWareGroupClick);
    int CalcRowCount();
    int RowsForButtons(int ACount) const;
    void ClearPanelControls();

    TButtonClick OnClick;
    std::function<void(TBigWareWindow* Sender)> OnRowCountChange;
    int ButtonHeight = 44;
    int ButtonWidth = 100;
    // The width in which the buttons must fit.
    int ClientAreaMinWidth = 0;
    bool ColorBgPaint = false;
    int RowCount() const { return FRowCount; }
    void SetRowCount(int AValue);
    int ColumnCount() const { return FColumnCount; }
    // Only shows that columns are not supported: the layout follows RowCount.
    void SetColumnCount(int AValue);

    QWidget* Panel() const { return FPanel; }
    QScrollArea* PageScroller() const { return FScroller; }
    // The buttons and gaps of the panel in order.
    QList<QWidget*> PanelControls() const;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    TColorSpeedButton* MakeButton(const QString& AName, double APrice, TColor AColor, int AWareNumber);
    void AddControl(QWidget* AControl);
    void LayoutPanel();
    QScrollArea* FScroller;
    QWidget* FPanel;
    QList<QWidget*> FControls;
    int FRowCount = 0;
    int FColumnCount = 0;
};

} // namespace vendrix
