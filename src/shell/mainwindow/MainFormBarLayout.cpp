// The bars beside the document area as staff see them: the folio action bar's
// large buttons share the bar's height whenever that height changes or the bar
// shows again, and a right-hand group header over no buttons only takes room from
// the groups that have some.

#include "shell/mainwindow/MainForm.h"

#include <QAction>
#include <QEvent>
#include <QResizeEvent>
#include <QToolButton>

namespace vendrix {

namespace {

const QString kActionPanelWatch = QStringLiteral("ActionPanelResizeWatch");

// The action bar's resize and show handler: a new height is shared out again, since
// the button count alone (what ActionPanelResize compares) did not change; a bar
// shown again is sized at its height, since a user change while it was hidden left
// its buttons at the idle height and a bar shown at its old size gets no resize.
class TActionPanelWatch : public QObject {
public:
    TActionPanelWatch(TMainForm* AForm, QWidget* APanel) : QObject(APanel), FForm(AForm)
    {
        setObjectName(kActionPanelWatch);
    }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        if (AEvent->type() == QEvent::Show)
            FForm->ResizeActionPanelAgain();
        else if (AEvent->type() == QEvent::Resize) {
            const auto* resize = static_cast<QResizeEvent*>(AEvent);
            if (resize->size().height() != resize->oldSize().height())
                FForm->ResizeActionPanelAgain();
        }
        return QObject::eventFilter(AWatched, AEvent);
    }

private:
    TMainForm* FForm;
};

} // namespace

void TMainForm::InstallActionPanelResize()
{
    if (!ActionPanel || ActionPanel->findChild<QObject*>(kActionPanelWatch, Qt::FindDirectChildrenOnly))
        return;
    ActionPanel->installEventFilter(new TActionPanelWatch(this, ActionPanel));
    ResizeActionPanelAgain();
}

void TMainForm::ResizeActionPanelAgain()
{
    FBtnCountInActionBar = 0;
    ActionPanelResize();
}

void TMainForm::HideEmptyButtonGroups()
{
    auto* bar = findChild<QWidget*>(QStringLiteral("pnlButtonBar"));
    if (!bar)
        return;
    for (const char* name : {"pnlReportOwner", "pnlOtherOwner", "pnlSystemOwner"}) {
        auto* group = bar->findChild<QWidget*>(QString::fromLatin1(name));
        if (!group || group->isHidden())
            continue;
        bool any = false;
        for (auto* button : group->findChildren<QToolButton*>())
            any = any || (button->defaultAction() ? button->defaultAction()->isVisible() : !button->isHidden());
        if (!any)
            group->hide();
    }
}

} // namespace vendrix
