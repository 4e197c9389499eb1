#pragma once
// The top bar of the main window: a strip of large module buttons that scrolls
// sideways when it is wider than the bar, between the scroll buttons, with the exit
// button at the right end. Updates are batched: work that adds, removes or resizes
// buttons takes a lock and asks for an update; the scroll buttons are shown or
// hidden once the outermost lock is released.

#include <QAction>
#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QToolButton>

class QHBoxLayout;
class QTimer;

namespace vendrix {

// A top-bar button: flat, its caption left-aligned from 3 pixels inside (word-wrapped
// when asked), the glyph right of the caption, coloured per state.
class TTopBarButton : public QToolButton {
    Q_OBJECT
public:
    explicit TTopBarButton(QWidget* AParent = nullptr);

    bool WordWrap = false;
    QColor ColorNormal, ColorNormalText;
    // Invalid while not set: the theme derives them then.
    QColor ColorHot, ColorHotText;
    QColor ColorPressed, ColorPressedText;
    // Copies every colour of ASource.
    void CopyColors(const TTopBarButton& ASource);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
};

class TTopBar : public QFrame {
    Q_OBJECT
public:
    explicit TTopBar(QWidget* AParent = nullptr);
    ~TTopBar() override;

    // The strip's buttons, left to right.
    void AddButton(TTopBarButton* AButton);
    QList<TTopBarButton*> Buttons() const;
    QWidget* Strip() const { return FStrip; }
    QWidget* Panel() const { return FPanel; }
    TTopBarButton* ButtonScrollLeft() const { return FScrollLeft; }
    TTopBarButton* ButtonScrollRight() const { return FScrollRight; }
    TTopBarButton* ButtonExit() const { return FExit; }
    QAction* ActionScrollLeft() const { return FActionScrollLeft; }
    QAction* ActionScrollRight() const { return FActionScrollRight; }

    // ------------------------------------------------------------ batching
    void LockUpdate();
    // Runs a pending update when the outermost lock goes.
    void UnlockUpdate();
    int LockCount() const { return FLockCount; }
    void RequestUpdate();
    bool UpdatePending() const { return FNeedUpdate; }
    // Visible, with an update asked for; whether it is visible.
    bool ShowBar();
    // Set while the window is loading or going: updates wait or are ignored.
    bool Loading = false;
    bool Destroying = false;

    // ------------------------------------------------------------ scrolling
    int VisibleButtonCount() const;
    // The distance between the left edges of the first two visible buttons; 0 with
    // fewer than two.
    int ScrollStep() const;
    int StripLeft() const;
    // The leftmost position the strip may take (panel width − strip width, at most 0).
    int MinStripLeft() const;
    // Moves the strip, kept between MinStripLeft() and 0.
    void SetStripLeft(int ALeft);
    // Moves the strip ASteps steps right (positive) or left, eased (back-out) over as
    // many milliseconds as pixels in 5 ms steps, or linearly; nothing with fewer than
    // two buttons.
    void ScrollBy(int ASteps, bool AEased = true);
    // Enables the scroll actions by the strip's position.
    void UpdateScrollActions();
    // Milliseconds of the hold on a scroll button before the strip moves on its own.
    static constexpr int HoldDelayMs = 150;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    void wheelEvent(QWheelEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void Recompute();
    void LayoutStrip();
    void HoldScroll();

    QWidget* FPanel;
    QWidget* FStrip;
    QHBoxLayout* FStripLayout;
    TTopBarButton* FScrollLeft;
    TTopBarButton* FScrollRight;
    TTopBarButton* FExit;
    QAction* FActionScrollLeft;
    QAction* FActionScrollRight;
    QTimer* FHoldTimer;
    QPointer<TTopBarButton> FHeld;
    bool FHoldMoved = false;
    int FLockCount = 0;
    bool FNeedUpdate = false;
};

} // namespace vendrix
