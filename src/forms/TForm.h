#pragma once
// Static operations on forms and windows: placing a form over its parent, over the
// main window's document area or filling it, focusing a control safely, numbering
// tab orders by rows or columns, switching drawing off and on, walking child
// widgets and bringing a window to the front.
//
// Coordinates follow Qt's: a document window's (QMdiSubWindow) position is relative
// to the main window's document area (the QMdiArea's viewport), every other
// window's is on the screen. A form shown inside a QMdiSubWindow is placed through
// that sub-window. The main window is the one registered with SetMainWindow: a
// window whose QMdiArea hosts the document windows.

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace vendrix {

using TProcFindWinControl = std::function<void(QWidget*)>;

class TTForm {
public:
    static void SetMainWindow(QWidget* AMainWindow);
    static QWidget* MainWindow();
    // The document area of a main window: its QMdiArea, or none.
    static QMdiArea* MdiArea(const QWidget* AForm);
    // Whether the form hosts document windows (has a QMdiArea).
    static bool IsMDIForm(const QWidget* AForm);
    // The sub-window a form lives in as a document window, or none.
    static QMdiSubWindow* MdiSubWindow(const QWidget* AForm);
    static bool IsMDIChild(const QWidget* AForm);
    // The window that moves when the form is placed: its sub-window or itself.
    static QWidget* FrameOf(QWidget* AForm);

    static void CenterOverParent(QWidget* APForm, QWidget* ACForm);
    static void CenterOverMDIArea(QWidget* APForm, QWidget* ACForm);
    static void CenterOverParentMDIForm(QWidget* APForm, QWidget* ACForm);
    static void Maximize(QWidget* APForm, QWidget* ACForm);
    // True when the form is nil or strictly smaller than the main window's document
    // area in both directions.
    static bool ChildFitInMainClientRect(QWidget* AChildForm);
    static int GetTextWidth(const QString& AText, const QFont& AFont);
    // Focuses the control when its window is visible and enabled; a line edit's
    // caret goes to the end of its text when asked, focused or not.
    static void SetControlFocus(QWidget* ACtrl, bool AEndOfText);
    // Tab order by rows (top, then left) or by columns (left, then top), each
    // parent's children among themselves, depth first.
    static void SetChildTaborders(QWidget* AParent);
    static void SetChildTabordersLEFT(QWidget* AParent);
    // The place of a child in its parent's tab order, from 0; -1 when it takes no
    // part.
    static int TabOrder(QWidget* AControl);
    // True stops the drawing of the control, False resumes it and repaints. Calls
    // are not counted: one resume undoes any number of stops.
    static void LockControlPaint(QWidget* ACntrl, bool ABlnLockStatus);
    static void LockWindowDraw(QWidget* AWindow, quintptr AWParam);
    // Calls the callback for every child widget below Parent, parents first.
    static void mapParentWinControlsReq(QWidget* AParent, const TProcFindWinControl& ALocatedWinControl);
    // Raises a window to the top of the other windows.
    static void RwBringToFront(QWidget* AWindow);

private:
    static QRect WorkArea(const QWidget* AForm);
    static void SetTabOrders(QWidget* AParent, bool AByColumns);
};

// Makes another window of the program the active one; always True.
bool ForceForegroundWindow(QWidget* AWindow);

} // namespace vendrix
