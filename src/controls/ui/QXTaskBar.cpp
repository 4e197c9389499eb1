/*
 * Mirrors the document windows of an MDI area as tabs, driven by events. FSourceTaskList holds the
 * root tasks with the tasks grouped under them, while FTaskList holds the tasks that have a
 * button, and its index i must stay equal to tab i. Window and viewport events start a zero timer,
 * whose IdlePass drops stale tasks through Remove and puts windows in through Add. Clicks reach
 * the area through Change, and the area's activations come back through Activated. FChangeLock is
 * shared by these paths: Change acts only while it is true.
 */
#include "controls/ui/QXTaskBar.h"

#include "core/OrvantaException.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QTimer>

namespace vendrix {

namespace {
const char* const kTaskOwner = "TaskOwner";

// Qt reads a single ampersand in a tab text as a shortcut mark, so "R&D" is stored as "R&&D" to
// show as typed.
QString Doubled(const QString& ACaption)
{
    QString text = ACaption;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
} // namespace

// A grouped task becomes a QObject child of its head, so deleting the head deletes its group as
// well.
TTask::TTask(QMdiSubWindow* ANewTask, TQXTaskBar* AParentBar, TTask* AParent)
    : QObject(AParent ? static_cast<QObject*>(AParent) : AParentBar), TaskOwner(AParent)
{
    Replace(ANewTask);
}

TTask::~TTask() = default;

void TTask::Replace(QMdiSubWindow* ANewTask)
{
    // Without this the former window's destruction would still remove the task that now stands for
    // another one.
    if (Task)
        disconnect(Task, nullptr, this, nullptr);
    Task = ANewTask;
    auto* bar = qobject_cast<TQXTaskBar*>(TaskOwner ? nullptr : parent());
    // A grouped task has another task as parent, so the bar is found by climbing the parents until
    // one is a TQXTaskBar.
    for (QObject* o = parent(); !bar && o; o = o->parent())
        bar = qobject_cast<TQXTaskBar*>(o);
    if (ANewTask && bar) {
        // The task is the context object, so the connection ends with it. By the time this signal
        // comes the Task pointer is already null, which Release allows for.
        connect(ANewTask, &QObject::destroyed, this, [this, bar] { bar->Remove(this); });
        bar->Hook(ANewTask);
    }
}

TQXTaskBar::TQXTaskBar(QWidget* AOwner) : QTabBar(AOwner), FIdle(new QTimer(this))
{
    FArea = AOwner ? qobject_cast<QMdiArea*>(AOwner) : nullptr;
    if (!FArea && AOwner)
        FArea = AOwner->findChild<QMdiArea*>();
    // A null AOwner also ends here, which is why AOwner can be used without a check below.
    if (!FArea)
        throw EOrvantaException(QString(), QString(), QStringLiteral("TaskBar can be put only on MDIForm."));
    // This bar is already a child of AOwner and turns up in the search itself, hence the
    // comparison with this.
    for (TQXTaskBar* other : AOwner->findChildren<TQXTaskBar*>())
        if (other != this)
            throw EOrvantaException(QString(), QString(), QStringLiteral("Only one TaskBar can be put on MDIForm."));
    FNativeFont = font();
    setExpanding(false);
    setDrawBase(false);
    FMDIChildCount = int(FArea->subWindowList().size());
    connect(FArea, &QMdiArea::subWindowActivated, this, &TQXTaskBar::Activated);
    // The index is -1 for a click beside the buttons. The selection then stays, but Change still
    // brings the current button's window forward.
    connect(this, &QTabBar::tabBarClicked, this, [this](int index) {
        if (OnChanging)
            OnChanging(this);
        if (index >= 0)
            setCurrentIndex(index);
        Change();
    });
    // Document windows are children of the area's viewport.
    FArea->viewport()->installEventFilter(this);
    FIdle->setSingleShot(true);
    FIdle->setInterval(0);
    connect(FIdle, &QTimer::timeout, this, &TQXTaskBar::IdlePass);
}

TQXTaskBar::~TQXTaskBar()
{
    // The windows outlive the bar: they no longer lead to it.
    for (TTask* task : std::as_const(FSourceTaskList))
        delete task;
}

void TQXTaskBar::SetTaskOwner(QMdiSubWindow* AChild, QMdiSubWindow* AOwner)
{
    // Add reads this property when it creates the task, so it has to be set before the idle pass
    // picks the window up; a later change takes effect when the window is next added.
    AChild->setProperty(kTaskOwner, QVariant::fromValue<QObject*>(AOwner));
}

void TQXTaskBar::Hook(QMdiSubWindow* AWindow)
{
    AWindow->removeEventFilter(this);
    AWindow->installEventFilter(this);
}

void TQXTaskBar::ScheduleIdle()
{
    // A burst of events shares the one pending pass.
    if (!FIdle->isActive())
        FIdle->start();
}

bool TQXTaskBar::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == FArea->viewport()) {
        // ChildAdded can arrive while the child is still being constructed, so the window is not
        // touched here, only a pass scheduled.
        if (AEvent->type() == QEvent::ChildAdded || AEvent->type() == QEvent::ChildRemoved)
            ScheduleIdle();
    } else if (qobject_cast<QMdiSubWindow*>(AWatched)) {
        // A window changing its state hides and shows itself on the way: whether it
        // stayed hidden is seen once events have run.
        if (AEvent->type() == QEvent::Hide || AEvent->type() == QEvent::WindowTitleChange
            || AEvent->type() == QEvent::Show)
            ScheduleIdle();
    }
    // Events are only observed: the base class decides whether one is consumed.
    return QTabBar::eventFilter(AWatched, AEvent);
}

TTask* TQXTaskBar::FindDepthFirst(const QMdiSubWindow* AWindow, const QList<TTask*>& AList) const
{
    for (TTask* task : AList) {
        if (task->Task == AWindow)
            return task;
        if (TTask* found = FindDepthFirst(AWindow, task->ChildTaskList))
            return found;
    }
    return nullptr;
}

// Tasks with a button are tried first. The tree search then finds heads whose button was taken
// over by a grouped window.
TTask* TQXTaskBar::TaskOf(const QMdiSubWindow* AWindow) const
{
    for (TTask* task : FTaskList)
        if (task->Task == AWindow)
            return task;
    return FindDepthFirst(AWindow, FSourceTaskList);
}

int TQXTaskBar::Locate(const TTask* ATask, const QList<TTask*>& ATaskList)
{
    return int(ATaskList.lastIndexOf(const_cast<TTask*>(ATask)));
}

QString TQXTaskBar::CaptionOf(const TTask* ATask) const
{
    const QMdiSubWindow* source = UseOwnerCaption && ATask->TaskOwner ? ATask->TaskOwner->Task : ATask->Task;
    return source ? Doubled(source->windowTitle()) : QString();
}

QIcon TQXTaskBar::IconOf(const TTask* ATask) const
{
    const QMdiSubWindow* source = UseOwnerIcon && ATask->TaskOwner ? ATask->TaskOwner->Task : ATask->Task;
    const QIcon icon = source ? source->windowIcon() : QIcon();
    // A window without an icon of its own gets the application's.
    return icon.isNull() ? QApplication::windowIcon() : icon;
}

bool TQXTaskBar::Add(QMdiSubWindow* ANewTask)
{
    if (!ANewTask || !FArea->subWindowList().contains(ANewTask))
        return false;
    // Measured before any change: with MaxTaskCount at 20, the twentieth button still finds room
    // and the twenty-first does not.
    const bool roomLeft = count() < MaxTaskCount;
    // A window with a button of its own keeps it.
    if (Locate(TaskOf(ANewTask), FTaskList) >= 0)
        return roomLeft;
    QMdiSubWindow* headWindow = nullptr;
    if (CustomParent)
        CustomParent(this, ANewTask, headWindow);
    // CustomParent has the first word; the property set by SetTaskOwner counts only when the
    // callback left headWindow null.
    if (!headWindow)
        headWindow = qobject_cast<QMdiSubWindow*>(ANewTask->property(kTaskOwner).value<QObject*>());
    // An owner without a task yet gives no head, and the window then becomes a root with its own
    // button.
    TTask* head = headWindow ? FindDepthFirst(headWindow, FSourceTaskList) : nullptr;
    const int headIndex = head ? Locate(head, FTaskList) : -1;

    // The first window grouped under a head takes over the head's slot. The number of buttons
    // stays the same, so this works on a full bar too. The head leaves FTaskList but stays in the
    // tree, where Activated and Remove still find it.
    if (head && head->ChildTaskList.isEmpty() && headIndex >= 0) {
        if (BeforeUpdate)
            BeforeUpdate(this, stReplacing, head->Task, ANewTask);
        auto* task = new TTask(ANewTask, this, head);
        head->ChildTaskList.append(task);
        task->Caption = CaptionOf(task);
        task->Icon = IconOf(task);
        FTaskList[headIndex] = task;
        setTabText(headIndex, task->Caption);
        setTabIcon(headIndex, task->Icon);
        setCurrentIndex(headIndex);
        if (AfterUpdate)
            AfterUpdate(this, stReplacing, ANewTask);
    } else if (roomLeft) {
        if (BeforeUpdate)
            BeforeUpdate(this, stAdding, nullptr, ANewTask);
        auto* task = new TTask(ANewTask, this, head);
        if (head)
            head->ChildTaskList.prepend(task);
        else
            FSourceTaskList.prepend(task);
        // The list and the tab row both grow at the front, which keeps their indexes equal. For a
        // head A with B grouped, adding C under A gives the children C, B and the buttons C, B.
        FTaskList.prepend(task);
        for (TTask* root : std::as_const(FSourceTaskList))
            root->Focused = false;
        task->Focused = true;
        task->Caption = CaptionOf(task);
        task->Icon = IconOf(task);
        insertTab(0, task->Icon, task->Caption);
        setCurrentIndex(0);
        if (AfterUpdate)
            AfterUpdate(this, stAdding, ANewTask);
    } else {
        // The bar is full: the window goes.
        ANewTask->setAttribute(Qt::WA_DeleteOnClose);
        ANewTask->close();
        if (OnMaxCountReached)
            OnMaxCountReached(this);
    }
    return roomLeft;
}

void TQXTaskBar::DeleteButton(int AIndex)
{
    // Locate gives -1 for a task without a button, so callers can pass its result straight on.
    if (AIndex < 0)
        return;
    if (AIndex < FTaskList.size())
        FTaskList.removeAt(AIndex);
    if (AIndex < count())
        removeTab(AIndex);
}

// Removes the buttons of the tasks below AHead at any depth, but not the button of AHead itself.
// The tree is left as it is.
void TQXTaskBar::DeleteGroupButtons(TTask* AHead)
{
    for (TTask* child : std::as_const(AHead->ChildTaskList)) {
        DeleteButton(Locate(child, FTaskList));
        DeleteGroupButtons(child);
    }
}

void TQXTaskBar::Remove(TTask* ATask)
{
    // Makes the next idle pass rebuild the bar, which is how an owner gets its button back after
    // its last grouped window has gone.
    FInternalRefreshFlag = true;
    if (QCoreApplication::closingDown() || !ATask)
        return;
    try {
        const bool blocked = FChangeLock;
        // Change stays idle while buttons are moved about. The former value returns at the end,
        // and after an exception the flag is set to true so that clicks work again.
        FChangeLock = false;
        if (TTask* head = ATask->TaskOwner) {
            const int i = int(head->ChildTaskList.indexOf(ATask));
            const int n = int(head->ChildTaskList.size());
            // A later member of a group simply leaves, and the group's first window is activated.
            if (n > 1 && i > 0) {
                head->ChildTaskList.removeAt(i);
                if (QMdiSubWindow* first = head->ChildTaskList.first()->Task)
                    FArea->setActiveSubWindow(first);
                DeleteButton(Locate(ATask, FTaskList));
            } else if (n < 2 || i < 0) {
                // The last member of a group either has a button or has lost it to a window
                // grouped under itself; in that case the buttons below the head go.
                const int own = Locate(ATask, FTaskList);
                if (own >= 0)
                    DeleteButton(own);
                else
                    DeleteGroupButtons(head);
                if (!head->ChildTaskList.isEmpty())
                    head->ChildTaskList.removeFirst();
            } else {
                // The new first of the group takes the head's place, else the removed one's.
                head->ChildTaskList.removeAt(0);
                TTask* next = head->ChildTaskList.first();
                // The successor's old button must go before the target is located, because its
                // removal can shift the indexes. With children C, B and buttons C, B, removing C
                // first drops B's button, then finds C at 0 and puts B there.
                DeleteButton(Locate(next, FTaskList));
                const int target = Locate(head, FTaskList) >= 0 ? Locate(head, FTaskList) : Locate(ATask, FTaskList);
                if (target >= 0 && target < FTaskList.size()) {
                    FTaskList[target] = next;
                    next->Caption = CaptionOf(next);
                    next->Icon = IconOf(next);
                    setTabText(target, next->Caption);
                    setTabIcon(target, next->Icon);
                    setCurrentIndex(target);
                    if (next->Task)
                        FArea->setActiveSubWindow(next->Task);
                } else {
                    DeleteGroupButtons(next);
                }
            }
            Release(ATask);
        } else {
            const int own = Locate(ATask, FTaskList);
            // A head whose button was taken over has none itself, so the buttons of its group go.
            // Windows of the group that are still open come back with the rebuild.
            if (own >= 0)
                DeleteButton(own);
            else
                DeleteGroupButtons(ATask);
        }
        // Only roots are in this list, so a grouped task released above is not released a second
        // time.
        if (FSourceTaskList.removeOne(ATask))
            Release(ATask);
        // Keeps the count in step with the area. When one of three windows closes, both drop to 2,
        // and equal counts with the refresh flag set make IdlePass rebuild.
        FMDIChildCount = qMax(0, FMDIChildCount - 1);
        FChangeLock = blocked;
    } catch (...) {
        FChangeLock = true;
    }
    ScheduleIdle();
}

void TQXTaskBar::Release(TTask* ATask)
{
    // Freed once the window's own signal that may have led here is done.
    if (ATask->Task) {
        ATask->Task->removeEventFilter(this);
        // Otherwise a window that was only hidden would call Remove again for this task when it is
        // destroyed later.
        disconnect(ATask->Task, nullptr, ATask, nullptr);
    }
    ATask->TaskOwner = nullptr;
    ATask->deleteLater();
}

void TQXTaskBar::ClearSource()
{
    // Tabs and FTaskList are emptied together. Only roots are released here, as the grouped tasks
    // are deleted with their heads.
    while (count() > 0)
        removeTab(0);
    FTaskList.clear();
    for (TTask* task : std::as_const(FSourceTaskList))
        Release(task);
    FSourceTaskList.clear();
}

void TQXTaskBar::Change()
{
    // The flag reads the other way round from its name: true lets the change through, false holds
    // it back.
    if (!FChangeLock)
        return;
    const int index = currentIndex();
    if (index < 0 || index >= FTaskList.size())
        return;
    TTask* task = FTaskList.at(index);
    try {
        QMdiSubWindow* window = task->Task;
        // A task whose window is gone or has left the area is dropped instead of activated.
        if (!window || !FArea->subWindowList().contains(window)) {
            Remove(task);
            return;
        }
        // Restored first, so that the window activated below is shown at its normal size.
        if (window->isMinimized())
            window->showNormal();
        FArea->setActiveSubWindow(window);
        window->raise();
        window->setFocus();
    } catch (...) {
        Remove(task);
    }
}

void TQXTaskBar::Activated(QMdiSubWindow* AWindow)
{
    // The area reports a null window when none is active any more; the selection then stays.
    if (!AWindow)
        return;
    TTask* task = TaskOf(AWindow);
    if (!task)
        return;
    int index = Locate(task, FTaskList);
    if (index < 0 && task->ChildTaskList.isEmpty())
        return;
    FChangeLock = false;
    try {
        if (BeforeUpdate)
            BeforeUpdate(this, stChanging, nullptr, AWindow);
        // The window is a head without a button, so the first button of a task directly under it
        // is selected. If B took over A's button, activating A selects B's.
        if (index < 0)
            for (int i = 0; i < FTaskList.size() && index < 0; ++i)
                if (FTaskList.at(i)->TaskOwner == task)
                    index = i;
        if (index >= 0)
            setCurrentIndex(index);
        if (AfterUpdate)
            AfterUpdate(this, stChanging, AWindow);
    } catch (...) {
        // The flag must be true again before the exception leaves, or later clicks would do
        // nothing.
        FChangeLock = true;
        throw;
    }
    FChangeLock = true;
}

void TQXTaskBar::IdlePass()
{
    // The window in front last: added last, it comes first on the bar.
    const QList<QMdiSubWindow*> stacked = FArea->subWindowList(QMdiArea::StackingOrder);
    QList<QMdiSubWindow*> windows(stacked.rbegin(), stacked.rend());
    // Runs backwards because Remove shortens the list, and by more than one entry when a whole
    // group goes, which is why the index is checked again.
    for (int i = int(FTaskList.size()) - 1; i >= 0; --i) {
        if (i >= FTaskList.size())
            continue;
        TTask* task = FTaskList.at(i);
        if (!task->Task || !windows.contains(task->Task) || task->Task->isHidden())
            Remove(task);
    }
    const int children = int(windows.size());
    // While the bar is hidden, the count and the flag stay untouched, so the work is made up for
    // in a pass after it is shown.
    if (isVisibleTo(parentWidget())
        && (children > FMDIChildCount || (children == FMDIChildCount && FInternalRefreshFlag))) {
        auto addAll = [this, &windows] {
            ClearSource();
            for (int i = int(windows.size()) - 1; i >= 0; --i)
                if (!windows.at(i)->isHidden())
                    Add(windows.at(i));
        };
        // After a removal everything is built anew in stacking order. If only the count grew, just
        // the windows without a task are added, and existing buttons keep their order.
        if (FInternalRefreshFlag) {
            addAll();
        } else {
            bool added = false;
            for (int i = int(windows.size()) - 1; i >= 0; --i)
                if (!FindDepthFirst(windows.at(i), FSourceTaskList) && !windows.at(i)->isHidden()) {
                    Add(windows.at(i));
                    added = true;
                }
            if (!added)
                addAll();
        }
        FMDIChildCount = children;
        FInternalRefreshFlag = false;
        return;
    }
    // Only the selected button follows its window's title here; the stored caption saves setting
    // an unchanged text.
    const int index = currentIndex();
    if (index >= 0 && index < FTaskList.size()) {
        TTask* task = FTaskList.at(index);
        const QString caption = CaptionOf(task);
        if (caption != task->Caption) {
            task->Caption = caption;
            setTabText(index, caption);
        }
    }
}

void TQXTaskBar::SetStyle(TTaskBarStyle AValue)
{
    FStyle = AValue;
    setShape(QTabBar::RoundedNorth);
    update();
    updateGeometry();
}

void TQXTaskBar::SetCustomDraw(bool AValue)
{
    if (AValue == FCustomDraw)
        return;
    FCustomDraw = AValue;
    update();
}

// Shares the width evenly but never goes below MinButtonWidth. In the tsTabs style a bar 803 wide
// gives 4 buttons 200 each; 20 buttons would get 40, so they take the default 70.
QSize TQXTaskBar::tabSizeHint(int AIndex) const
{
    const int n = count();
    if (n < 1)
        return QTabBar::tabSizeHint(AIndex);
    int w = 0;
    switch (FStyle) {
    case tsTabs:
        w = (width() - 3) / n;
        break;
    case tsButtons:
        w = (width() - 2) / n - 3;
        break;
    case tsFlatButtons:
        w = (width() - 1) / n - 10;
        break;
    }
    return {w > MinButtonWidth ? w : MinButtonWidth, height() > 0 ? height() : QTabBar::tabSizeHint(AIndex).height()};
}

QString TQXTaskBar::ShortenedCaption(const QString& ACaption, int AButtonWidth) const
{
    const QFontMetrics metrics(font());
    const int iconWidth = iconSize().width();
    QString text = ACaption;
    bool dropped = false;
    // Room for the dots is reserved even when nothing has been cut. With an icon of 16, gap 8, end
    // space 10 and dots 9 wide, a button of 100 leaves the text at most 56. If nothing fits, only
    // the dots remain.
    auto tooWide = [&] {
        return metrics.horizontalAdvance(text) + iconWidth + IconAirGab + ReservedEndSpace
                   + metrics.horizontalAdvance(QStringLiteral("..."))
               >= AButtonWidth;
    };
    while (!text.isEmpty() && tooWide()) {
        text.chop(1);
        dropped = true;
    }
    return dropped ? text + QStringLiteral("...") : text;
}

void TQXTaskBar::paintEvent(QPaintEvent* AEvent)
{
    if (!FCustomDraw) {
        QTabBar::paintEvent(AEvent);
        return;
    }
    QPainter p(this);
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i);
        const bool active = i == currentIndex();
        p.fillRect(r, TColorCL::ToQColor(active ? ActiveColor : InActiveColor));
        p.setPen(TColorCL::ToQColor(active ? ActiveFontColor : InActiveFontColor));
        // The tab text holds "&&" for every ampersand shown.
        const QString caption = ShortenedCaption(tabText(i).replace(QStringLiteral("&&"), QStringLiteral("&")),
                                                 r.width());
        QPixmap icon = tabIcon(i).pixmap(iconSize());
        if (Transparent && !icon.isNull()) {
            QImage image = icon.toImage().convertToFormat(QImage::Format_ARGB32);
            // The top left pixel gives the colour to clear. It is read before the loop, which
            // clears that pixel too.
            const QRgb key = image.pixel(0, 0);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) == key)
                        image.setPixel(x, y, qRgba(0, 0, 0, 0));
            icon = QPixmap::fromImage(image);
        }
        const QFontMetrics metrics(font());
        const int textWidth = metrics.horizontalAdvance(caption);
        // This is the icon's left edge. With left 0, width 100, text 40 and gap 8 it is 26, and a
        // 16 wide icon puts the text at 50.
        const int x = r.left() + r.width() / 2 - textWidth / 2 - IconAirGab / 2;
        const int y = r.height() / 2 + 1 - metrics.height() / 2;
        p.drawPixmap(x, r.top() + y, icon);
        // drawText at a point expects the baseline, so the ascent is added to the top of the line.
        p.drawText(QPoint(x + icon.width() + IconAirGab, r.top() + y + metrics.ascent()), caption);
    }
}

void TQXTaskBar::mouseReleaseEvent(QMouseEvent* AEvent)
{
    QTabBar::mouseReleaseEvent(AEvent);
    // Runs after the base class, since some styles select a tab only on release.
    Change();
}

} // namespace vendrix
