#pragma once
// A tool button that shows or hides a panel next to itself (the "Mark all"
// choices of a search result, for one). The panel is moved onto the button's
// window and placed above, below, left or right of the button; it flips to the
// other margin when it would leave the window.

#include <QPointer>
#include <QToolButton>
#include <functional>

namespace vendrix {

enum TPanelPosition { ppUp, ppDown, ppLeft, ppRight };
enum TMargin { mgLeft, mgRight };

class TPanelButton : public QToolButton {
    Q_OBJECT
public:
    explicit TPanelButton(QWidget* AParent = nullptr);

    QWidget* Panel() const { return FPanel; }
    // Places the panel (hidden) at once.
    void SetPanel(QWidget* AValue);
    TPanelPosition PanelPosition() const { return FPanelPosition; }
    // Moves a panel at once, directly against the button.
    void SetPanelPosition(TPanelPosition AValue);
    int PanelOffset = 2;
    bool ShowPanelOnClick = true;
    TMargin PanelMargin = mgLeft;
    QString DownValue;
    QString ValueHolder;

    std::function<void(TPanelButton*)> OnEnterPanel;
    std::function<void(TPanelButton*)> OnExitPanel;

    // Hides the other panel buttons' panels on this parent, then shows or hides
    // this one's panel.
    void TogglePanel();
    // Puts the panel on the button's window at its place by PanelPosition and
    // PanelMargin, AOffset away from the button.
    void PlacePanel(int AOffset);
    // Down when it has a DownValue, then clicked.
    void UpdatePanel();

protected:
    void nextCheckState() override;

private:
    static void HidePanelsInside(QWidget* APanel);
    QPointer<QWidget> FPanel;
    TPanelPosition FPanelPosition = ppDown;
};

} // namespace vendrix
