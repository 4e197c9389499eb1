/*
 * Ties a checkable tool button to a panel that it places on its window and shows or hides. A click
 * goes through nextCheckState to TogglePanel, which first closes the panels of sibling buttons
 * that have a DownValue and then toggles its own. PlacePanel leaves the panel hidden, so showing
 * it is a separate, later step.
 */
#include "controls/ui/PanelButton.h"

#include <QCoreApplication>

namespace vendrix {

TPanelButton::TPanelButton(QWidget* AParent) : QToolButton(AParent)
{
    setCheckable(true);
}

void TPanelButton::SetPanel(QWidget* AValue)
{
    FPanel = AValue;
    if (FPanel)
        PlacePanel(PanelOffset);
}

void TPanelButton::SetPanelPosition(TPanelPosition AValue)
{
    FPanelPosition = AValue;
    if (FPanel)
        PlacePanel(0);
}

void TPanelButton::PlacePanel(int AOffset)
{
    QWidget* top = window();
    if (!FPanel || top == FPanel)
        return;
    if (FPanel->parentWidget() != top)
        FPanel->setParent(top);
    const QPoint origin = mapTo(top, QPoint(0, 0));
    const int panelWidth = FPanel->width();
    const int panelHeight = FPanel->height();
    auto place = [&] {
        // mgLeft lines up the left edges, mgRight the right ones; only the positions above and
        // below use this.
        const int left = PanelMargin == mgLeft ? 0 : width() - panelWidth;
        switch (FPanelPosition) {
        case ppUp: return QPoint(left, -panelHeight - AOffset);
        case ppDown: return QPoint(left, height() + AOffset);
        case ppLeft: return QPoint(-panelWidth - AOffset, 0);
        case ppRight: return QPoint(width() + AOffset, 0);
        }
        return QPoint();
    };
    QPoint at = origin + place();
    // Flips at most once per call, and PanelMargin keeps the new side. In a window 300 wide, a
    // button at x 250 and 40 wide with a panel of 100 would reach 350, so the panel moves to x
    // 190.
    if (PanelMargin == mgRight && at.x() < 0) {
        PanelMargin = mgLeft;
        at = origin + place();
    } else if (PanelMargin == mgLeft && at.x() + panelWidth > top->width()) {
        PanelMargin = mgRight;
        at = origin + place();
    }
    FPanel->move(at);
    FPanel->hide();
}

void TPanelButton::HidePanelsInside(QWidget* APanel)
{
    if (!APanel)
        return;
    // Placed panels are children of the window, not of the panel holding their button, so hiding
    // that panel would leave them on screen. The check against APanel stops a button inside its
    // own panel from recursing for ever.
    for (TPanelButton* button : APanel->findChildren<TPanelButton*>()) {
        if (button->FPanel && button->FPanel != APanel) {
            HidePanelsInside(button->FPanel);
            button->FPanel->hide();
        }
    }
}

void TPanelButton::TogglePanel()
{
    if (parentWidget())
        for (TPanelButton* other : parentWidget()->findChildren<TPanelButton*>(Qt::FindDirectChildrenOnly)) {
            if (other == this || other->DownValue.isEmpty())
                continue;
            // Showing a panel puts its button up, so closing it here puts the button down again.
            other->setChecked(true);
            if (other->FPanel) {
                HidePanelsInside(other->FPanel);
                other->FPanel->hide();
            }
        }
    if (!FPanel)
        return;
    // Read before PlacePanel, which hides the panel.
    const bool show = FPanel->isHidden();
    if (show)
        PlacePanel(PanelOffset);
    FPanel->setVisible(show);
    if (show) {
        setChecked(false);
        FPanel->raise();
        if (OnEnterPanel)
            OnEnterPanel(this);
    } else {
        HidePanelsInside(FPanel);
        if (OnExitPanel)
            OnExitPanel(this);
    }
}

void TPanelButton::nextCheckState()
{
    // A click: the button's own toggle, the panel, then up unless it keeps a value.
    QToolButton::nextCheckState();
    // With a DownValue, the click that opens the panel leaves the button up, and the next one
    // closes the panel and leaves it down.
    if (ShowPanelOnClick)
        TogglePanel();
    if (DownValue.isEmpty())
        setChecked(false);
}

void TPanelButton::UpdatePanel()
{
    if (!DownValue.isEmpty())
        setChecked(true);
    click();
    // Delivers pending events before returning, so other handlers can run inside this call.
    QCoreApplication::processEvents();
}

} // namespace vendrix
