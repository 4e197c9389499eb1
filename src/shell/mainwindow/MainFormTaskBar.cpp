// The main window's task bar: one button per open child window under the
// document area, the images that close or minimise them all, and the calendar
// that follows the window brought forward.
#include "controls/ColorCL.h"
#include "controls/ui/HolidayCalendar.h"
#include "core/ui/ThemeIcon.h"
#include "folio/screens/VendrixGuiModule.h"
#include "frontdesk/ui/MultiPurposeForm.h"
#include "receipts/ui/InvoiceViewForm.h"
#include "shell/CalendarPanel.h"
#include "shell/mainwindow/MainForm.h"
#include "wares/ui/BigWareWindow.h"

#include <QHBoxLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {

constexpr int kTaskBarHeight = 25;
// The dark slate behind the two images (red 68, green 78, blue 105).
constexpr TColor kButtonsColor = 6901316;

QToolButton* MakeImage(QWidget* AOwner, const char* AName, const QString& AIcon, const QString& AHint)
{
    auto* image = new QToolButton(AOwner);
    image->setObjectName(QString::fromLatin1(AName));
    image->setAutoRaise(true);
    // An image: the mouse takes it, the keyboard passes it by.
    image->setFocusPolicy(Qt::NoFocus);
    image->setIconSize(QSize(16, 16));
    image->setIcon(TThemeIcon::Tinted(TThemeIcon::Get(AIcon), image->iconSize(), Qt::white));
    image->setFixedSize(kTaskBarHeight - 2, kTaskBarHeight - 2);
    // The hint is also what a screen reader reads.
    image->setToolTip(AHint);
    image->setAccessibleName(AHint);
    return image;
}

} // namespace

void TMainForm::BuildTaskBar()
{
    QWidget* client = Frame()->centralWidget();
    auto* clientLayout = qobject_cast<QVBoxLayout*>(client->layout());
    PanelTaskBar = new QWidget(client);
    PanelTaskBar->setObjectName(QStringLiteral("PanelTaskBar"));
    PanelTaskBar->setFixedHeight(kTaskBarHeight);
    auto* row = new QHBoxLayout(PanelTaskBar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The bar finds the document area through its owner, then sits in its strip.
    TaskBar = new TQXTaskBar(this);
    TaskBar->setParent(PanelTaskBar);
    TaskBar->setObjectName(QStringLiteral("TaskBar"));
    TaskBar->setFocusPolicy(Qt::NoFocus);
    TaskBar->SetStyle(tsButtons);
    TaskBar->MaxTaskCount = 20;
    TaskBar->MinButtonWidth = 70;
    TaskBar->InActiveColor = clBtnFace;
    TaskBar->OnChanging = [this](TQXTaskBar*) { TaskBarChanging(); };
    TaskBar->AfterUpdate = [this](TQXTaskBar*, TTaskBarState state, QMdiSubWindow* task) {
        TaskBarAfterUpdate(state, task);
    };
    // A click on the task of the folio window already in front activates
    // nothing: the bars the click put aside come back all the same.
    connect(TaskBar, &QTabBar::tabBarClicked, this, [this] {
        if (Enviroment() == ccftFolio && ActiveFolioWindow())
            FolioEnvironment();
    });
    row->addWidget(TaskBar, 1);

    pnlButtons = new QWidget(PanelTaskBar);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    pnlButtons->setAutoFillBackground(true);
    QPalette colours = pnlButtons->palette();
    colours.setColor(QPalette::Window, TColorCL::ToQColor(kButtonsColor));
    pnlButtons->setPalette(colours);
    auto* images = new QHBoxLayout(pnlButtons);
    images->setContentsMargins(1, 1, 1, 1);
    images->setSpacing(1);
    imgMinimizeAll = MakeImage(pnlButtons, "imgMinimizeAll", QStringLiteral("window-minimize"),
                               tr("Minimize all windows"));
    connect(imgMinimizeAll, &QToolButton::clicked, this, [this] { MinimizeAllChildren(imgMinimizeAll); });
    images->addWidget(imgMinimizeAll);
    imgCloseAll = MakeImage(pnlButtons, "imgCloseAll", QStringLiteral("window-close"), tr("Close all windows"));
    connect(imgCloseAll, &QToolButton::clicked, this, [this] { CloseAllChildren(imgCloseAll); });
    images->addWidget(imgCloseAll);
    row->addWidget(pnlButtons);

    // Under the document area, above the status bar.
    clientLayout->addWidget(PanelTaskBar);
}

void TMainForm::TaskBarUseOwner()
{
    TaskBar->UseOwnerCaption = true;
    TaskBar->UseOwnerIcon = true;
}

void TMainForm::TaskBarChanging()
{
    if (FBigWareWindow && FBigWareWindow->isVisible())
        FBigWareWindow->hide();
    PanelPContainerMain->hide();
    ActionPanel->hide();
}

void TMainForm::TaskBarAfterUpdate(TTaskBarState AState, QMdiSubWindow* ATask)
{
    Q_UNUSED(AState);
    Q_UNUSED(ATask);
    QDate from;
    QDate to;
    if (auto* plan = qobject_cast<TInvoiceViewForm*>(ActiveChild())) {
        from = plan->XX().ShowStartDate.date();
        to = plan->XX().ShowEndDate.date();
    }
    if (auto* rooms = qobject_cast<TformMultiPurposeVendrix*>(ActiveChild())) {
        from = rooms->ShowDate();
        to = rooms->ShowEndDate().isValid() ? rooms->ShowEndDate() : from;
    }
    if (!from.isValid() || !to.isValid())
        return;
    THolidayCalendar* calendar = pnlCalendar->MonthCalendar1;
    if (from != calendar->Date() || to != calendar->EndDate())
        calendar->SetPeriod(from, to);
}

} // namespace vendrix
