#pragma once
// The strip of buttons along the main window with one button for each open
// document window, newest first, in the manner of a desktop task bar. Clicking a
// button brings its window to the front (restored when minimised); activating a
// window selects its button; closing a window removes it. The bar finds new
// windows by itself after the event loop has run, so nobody registers a window.
// A window owned by another document window (CustomParent, or SetTaskOwner) takes
// over its owner's button while the owner has no group yet.

#include "controls/ColorCL.h"

#include <QIcon>
#include <QPointer>
#include <QTabBar>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QTimer;

namespace vendrix {

enum TTaskBarState { stIddle, stAdding, stReplacing, stRemoving, stChanging };
enum TTaskBarStyle { tsTabs, tsButtons, tsFlatButtons };

class TQXTaskBar;

// One window on the bar; the group head owns the tasks grouped under it.
class TTask : public QObject {
    Q_OBJECT
public:
    TTask(QMdiSubWindow* ANewTask, TQXTaskBar* AParentBar, TTask* AParent = nullptr);
    ~TTask() override;
    void Replace(QMdiSubWindow* ANewTask);

    QPointer<QMdiSubWindow> Task;
    QString Caption;
    QIcon Icon;
    bool Focused = false;
    QList<TTask*> ChildTaskList;
    TTask* TaskOwner = nullptr;
};

class TQXTaskBar : public QTabBar {
    Q_OBJECT
public:
    // AOwner is the main window holding the document area. Raises when it holds no
    // document area or already has a bar.
    explicit TQXTaskBar(QWidget* AOwner);
    ~TQXTaskBar() override;

    QMdiArea* Area() const { return FArea; }
    // Puts a document window on the bar; false when the bar was full (the window
    // is then closed and OnMaxCountReached raised).
    bool Add(QMdiSubWindow* ANewTask);
    void Remove(TTask* ATask);
    // The index of aTask in aTaskList, -1 when absent (the last match wins).
    static int Locate(const TTask* ATask, const QList<TTask*>& ATaskList);
    // Selects the window of the current button.
    void Change();
    // The pass the bar makes whenever the event loop has run: drops buttons of
    // windows gone, adds new windows, refreshes the selected caption.
    void IdlePass();
    // The window under whose button AChild is grouped when it opens.
    static void SetTaskOwner(QMdiSubWindow* AChild, QMdiSubWindow* AOwner);

    int Count() const { return count(); }
    const QList<TTask*>& TaskList() const { return FTaskList; }
    TTask* TaskOf(const QMdiSubWindow* AWindow) const;

    int MaxTaskCount = 20;
    int MinButtonWidth = 70;
    bool UseOwnerCaption = false;
    bool UseOwnerIcon = false;
    TTaskBarStyle Style() const { return FStyle; }
    void SetStyle(TTaskBarStyle AValue);
    bool CustomDraw() const { return FCustomDraw; }
    void SetCustomDraw(bool AValue);
    TColor ActiveColor = RGBColor(255, 255, 0);
    TColor InActiveColor = clWindow;
    TColor ActiveFontColor = clWhite;
    TColor InActiveFontColor = clBlack;
    bool Transparent = false;
    int IconAirGab = 8;
    int ReservedEndSpace = 10;

    std::function<void(TQXTaskBar*, TTaskBarState, QMdiSubWindow* OldTask, QMdiSubWindow* NewTask)> BeforeUpdate;
    std::function<void(TQXTaskBar*, TTaskBarState, QMdiSubWindow* Task)> AfterUpdate;
    std::function<void(TQXTaskBar*, QMdiSubWindow* AForm, QMdiSubWindow*& AParentForm)> CustomParent;
    std::function<void(TQXTaskBar*)> OnMaxCountReached;
    // A click on a button, before the bar selects it.
    std::function<void(TQXTaskBar*)> OnChanging;

    // The caption a button shows with CustomDraw in a button that wide.
    QString ShortenedCaption(const QString& ACaption, int AButtonWidth) const;

protected:
    QSize tabSizeHint(int AIndex) const override;
    QSize minimumTabSizeHint(int AIndex) const override { return tabSizeHint(AIndex); }
    void paintEvent(QPaintEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    friend class TTask;
    void Hook(QMdiSubWindow* AWindow);
    void Activated(QMdiSubWindow* AWindow);
    void DeleteButton(int AIndex);
    void DeleteGroupButtons(TTask* AHead);
    void ClearSource();
    void Release(TTask* ATask);
    TTask* FindDepthFirst(const QMdiSubWindow* AWindow, const QList<TTask*>& AList) const;
    QString CaptionOf(const TTask* ATask) const;
    QIcon IconOf(const TTask* ATask) const;
    void ScheduleIdle();

    QMdiArea* FArea = nullptr;
    QList<TTask*> FTaskList;
    QList<TTask*> FSourceTaskList;
    int FMDIChildCount = 0;
    bool FInternalRefreshFlag = false;
    bool FChangeLock = true;
    TTaskBarStyle FStyle = tsTabs;
    bool FCustomDraw = false;
    QFont FNativeFont;
    QTimer* FIdle;
};

} // namespace vendrix
