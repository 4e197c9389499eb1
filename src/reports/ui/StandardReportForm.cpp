#include "reports/ui/StandardReportForm.h"

#include "core/ui/TitleFit.h"
#include "reports/ReportFormHooks.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

namespace vendrix {

namespace {

constexpr const char* kSelectedProperty = "selected";
constexpr int kPanelWidth = 150;
constexpr int kPeriodHeight = 190;

// The information image: a filled dot when its panel is the one shown.
QPixmap InfoPixmap(bool ASelected)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    painter.setBrush(ASelected ? QColor(0x2e, 0x8b, 0x57) : QColor(Qt::transparent));
    painter.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    return pixmap;
}

// An option panel. The window's view shows and hides it (Show); a report that
// hides it itself, with hide() as with LeaveOut, does without it, so that no view,
// resize or language switch brings it back.
class TReportPanel final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    // What a hide() by the report runs.
    void OnLeftOut(std::function<void()> ALeftOut) { FLeftOut = std::move(ALeftOut); }

    void Show(bool AShown)
    {
        FArranging = true;
        setVisible(AShown);
        FArranging = false;
    }

    void setVisible(bool AVisible) override
    {
        QScrollArea::setVisible(AVisible);
        if (!AVisible && !FArranging && FLeftOut)
            FLeftOut();
    }

private:
    std::function<void()> FLeftOut;
    bool FArranging = false;
};

} // namespace

TStandardReportModulForm_W10::TStandardReportModulForm_W10(QWidget* AOwner, std::unique_ptr<TReportFormXX> AController)
    : TqxhReportMDIForm_W10(AOwner, std::move(AController))
{
    FormCreate();
    ApplyLanguage();
    ApplyModuleColors();
}

TStandardReportModulForm_W10::~TStandardReportModulForm_W10() = default;

const QList<TStandardReportModulForm_W10::TDynamicFittetColumn>& TStandardReportModulForm_W10::LayoutTable()
{
    static const QList<TDynamicFittetColumn> table{
        {QStringLiteral("PeriodPanel"), utPeriod, 30, QString(), 0, 0},
        {QStringLiteral("StatusPanel"), utStatus, 30, QStringLiteral("PeriodPanel"), 224, 0},
        {QStringLiteral("DisplayPanel"), utDisplay, 30, QString(), 0, 0},
        {QStringLiteral("SortByPanel"), utSortBy, 30, QString(), 0, 0},
        {QStringLiteral("FilterPanel"), utFilters, 30, QString(), 0, 0},
    };
    return table;
}

QScrollArea* TStandardReportModulForm_W10::MakePanel(const char* AName, const char* ACaption)
{
    auto* panel = new TReportPanel(FPanelArea);
    panel->OnLeftOut([this, panel] { LeaveOut(panel); });
    panel->setObjectName(QLatin1String(AName));
    panel->setWidgetResizable(true);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel->resize(kPanelWidth, kPeriodHeight);
    auto* content = new QWidget(panel);
    content->setObjectName(QLatin1String(AName) + QStringLiteral("Content"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(6, 4, 6, 4);
    auto* head = new QHBoxLayout;
    auto* titleImage = new QLabel(content);
    titleImage->setObjectName(QLatin1String(AName) + QStringLiteral("TitleImage"));
    titleImage->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(16, 16));
    auto* title = new QLabel(content);
    title->setObjectName(QLatin1String(AName) + QStringLiteral("Label"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* info = new QLabel(content);
    info->setObjectName(QLatin1String(AName) + QStringLiteral("InfoImage"));
    SetImageSelected(info, false);
    head->addWidget(titleImage);
    head->addWidget(title, 1);
    head->addWidget(info);
    layout->addLayout(head);
    layout->addStretch(1);
    panel->setWidget(content);
    for (QLabel* clickable : {titleImage, title, info})
        clickable->installEventFilter(this);
    FPanels.push_back({panel, ACaption, title, info, false});
    return panel;
}

QToolButton* TStandardReportModulForm_W10::MakeMenuButton(const char* AName, const char* ACaption)
{
    auto* button = new QToolButton(ButtonPanel);
    button->setObjectName(QLatin1String(AName));
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(30);
    ButtonPanel->layout()->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this, button] { MenuButton_AllClick(button); });
    FButtons.push_back({button, ACaption});
    return button;
}

void TStandardReportModulForm_W10::FormCreate()
{
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* menu = new QWidget(this);
    menu->setObjectName(QStringLiteral("pnlMenu"));
    menu->setFixedWidth(132);
    ButtonPanel = new QFrame(menu);
    ButtonPanel->setObjectName(QStringLiteral("ButtonPanel"));
    auto* buttons = new QVBoxLayout(ButtonPanel);
    buttons->setContentsMargins(6, 0, 6, 0);
    buttons->setSpacing(2);
    MenuButton_All = MakeMenuButton("MenuButton_All", QT_TR_NOOP("All"));
    MenuButton_Period = MakeMenuButton("MenuButton_Period", QT_TR_NOOP("Period"));
    MenuButton_Status = MakeMenuButton("MenuButton_Status", QT_TR_NOOP("Status"));
    MenuButton_Display = MakeMenuButton("MenuButton_Display", QT_TR_NOOP("Display"));
    MenuButton_SortBy = MakeMenuButton("MenuButton_SortBy", QT_TR_NOOP("Sort by"));
    MenuButton_Filters = MakeMenuButton("MenuButton_Filters", QT_TR_NOOP("Filters"));
    pnlReportAutomationB = new QFrame(ButtonPanel);
    pnlReportAutomationB->setObjectName(QStringLiteral("pnlReportAutomationB"));
    auto* automation = new QVBoxLayout(pnlReportAutomationB);
    automation->setContentsMargins(0, 12, 0, 0);
    bbtnReportAutomationb = new QPushButton(pnlReportAutomationB);
    bbtnReportAutomationb->setObjectName(QStringLiteral("bbtnReportAutomationb"));
    automation->addWidget(bbtnReportAutomationb);
    buttons->addWidget(pnlReportAutomationB);
    connect(bbtnReportAutomationb, &QPushButton::clicked, this, [this] {
        if (FReportAutomationTypeSet)
            EditReportAutomation(FReportAutomationType);
    });
    MainMenuButton = MenuButton_All;
    SubMenuButton = MenuButton_Filters;
    outer->addWidget(menu);

    // The panels stand side by side as wide as their captions ask; a window made
    // narrower than that (a small screen's document area) scrolls them sideways.
    FPanelScroller = new QScrollArea(this);
    FPanelScroller->setObjectName(QStringLiteral("pnlPanelsScroller"));
    FPanelScroller->setFrameShape(QFrame::NoFrame);
    FPanelScroller->setWidgetResizable(true);
    FPanelScroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FPanelArea = new QWidget(FPanelScroller);
    FPanelArea->setObjectName(QStringLiteral("pnlPanels"));
    FPanelScroller->setWidget(FPanelArea);
    FPanelArea->installEventFilter(this);
    outer->addWidget(FPanelScroller, 1);
    PeriodPanel = MakePanel("PeriodPanel", QT_TR_NOOP("Period"));
    StatusPanel = MakePanel("StatusPanel", QT_TR_NOOP("Status"));
    DisplayPanel = MakePanel("DisplayPanel", QT_TR_NOOP("Display"));
    SortByPanel = MakePanel("SortByPanel", QT_TR_NOOP("Sort by"));
    FilterPanel = MakePanel("FilterPanel", QT_TR_NOOP("Filters"));
    StatusPanel->installEventFilter(this);

    pnlExcelFormat = new QFrame(PanelContent(DisplayPanel));
    pnlExcelFormat->setObjectName(QStringLiteral("pnlExcelFormat"));
    auto* excel = new QVBoxLayout(pnlExcelFormat);
    excel->setContentsMargins(0, 0, 0, 0);
    rbExcelFormatOld = new QRadioButton(pnlExcelFormat);
    rbExcelFormatOld->setObjectName(QStringLiteral("rbExcelFormatOld"));
    rbExcelFormatNew = new QRadioButton(pnlExcelFormat);
    rbExcelFormatNew->setObjectName(QStringLiteral("rbExcelFormatNew"));
    excel->addWidget(rbExcelFormatOld);
    excel->addWidget(rbExcelFormatNew);
    auto* display = static_cast<QVBoxLayout*>(PanelContent(DisplayPanel)->layout());
    display->insertWidget(1, pnlExcelFormat);
    rbExcelFormatOld->setChecked(true);

    resize(743, 592);
    // The button stays hidden until report automation can open a set-up.
    pnlReportAutomationB->setVisible(TReportFormHooks::AutomationSetupInstalled());
    const bool allowed = TReportFormXX::ReportAutomationAllowed();
    pnlReportAutomationB->setEnabled(allowed);
    bbtnReportAutomationb->setEnabled(allowed);
    MenuButton_All->setChecked(true);
    ShowUsage(utAll, nullptr);
}

void TStandardReportModulForm_W10::ApplyLanguage()
{
    for (const auto& [button, caption] : FButtons)
        button->setText(tr(caption));
    for (const TPanel& panel : FPanels)
        panel.Title->setText(tr(panel.Caption));
    // A report names its window; until then it is a report.
    if (windowTitle().isEmpty() || windowTitle() == FDefaultTitle) {
        FDefaultTitle = tr("Report");
        setWindowTitle(FDefaultTitle);
    }
    bbtnReportAutomationb->setText(tr("Digital reports"));
    rbExcelFormatOld->setText(tr("Excel format 1"));
    rbExcelFormatNew->setText(tr("Excel format 2"));
}

void TStandardReportModulForm_W10::changeEvent(QEvent* AEvent)
{
    TqxhReportMDIForm_W10::changeEvent(AEvent);
    if (AEvent->type() == QEvent::LanguageChange)
        ApplyLanguage();
}

bool TStandardReportModulForm_W10::event(QEvent* AEvent)
{
    const bool done = TqxhReportMDIForm_W10::event(AEvent);
    // The report gives its own controls their captions in its change and show
    // events, after this one's: the panels are measured again once all of them
    // speak the language.
    if (AEvent->type() == QEvent::LanguageChange || AEvent->type() == QEvent::Show)
        FormResize();
    return done;
}

QWidget* TStandardReportModulForm_W10::PanelContent(QScrollArea* APanel)
{
    return APanel ? APanel->widget() : nullptr;
}

QLabel* TStandardReportModulForm_W10::InfoImage(QScrollArea* APanel) const
{
    for (const TPanel& panel : FPanels)
        if (panel.Panel == APanel)
            return panel.Info;
    return nullptr;
}

bool TStandardReportModulForm_W10::ImageSelected(const QLabel* AImage)
{
    return AImage && AImage->property(kSelectedProperty).toBool();
}

void TStandardReportModulForm_W10::SetImageSelected(QLabel* AImage, bool ASelected)
{
    AImage->setProperty(kSelectedProperty, ASelected);
    AImage->setPixmap(InfoPixmap(ASelected));
}

void TStandardReportModulForm_W10::LeaveOut(QScrollArea* APanel)
{
    for (TPanel& panel : FPanels)
        if (panel.Panel == APanel) {
            // Its hide() below comes back here.
            if (panel.LeftOut)
                return;
            panel.LeftOut = true;
            for (const auto& [button, caption] : FButtons)
                if (qstrcmp(caption, panel.Caption) == 0)
                    button->hide();
        }
    APanel->hide();
    // Left out while it shows: the others take its room.
    if (isVisible())
        FormResize();
}

void TStandardReportModulForm_W10::SetReportAutomationType(TReportAutomationReportType AType)
{
    FReportAutomationType = AType;
    FReportAutomationTypeSet = true;
}

void TStandardReportModulForm_W10::EditReportAutomation(TReportAutomationReportType AType)
{
    TReportFormHooks::EditReportAutomation(this, AType);
}

void TStandardReportModulForm_W10::MenuButton_AllClick(QToolButton* ASender)
{
    // Kept before the panels change: a panel shown again takes its pending resize
    // and lays the view out afresh, while no button is checked.
    if (ASender)
        FChosen = ASender;
    for (const auto& [button, caption] : FButtons)
        button->setChecked(false);
    bbtnReportAutomationb->setDown(false);
    for (const TPanel& panel : FPanels)
        SetImageSelected(panel.Info, false);
    const QList<QPair<QToolButton*, QPair<TUsageType, QScrollArea*>>> usages{
        {MenuButton_Filters, {utFilters, FilterPanel}}, {MenuButton_Display, {utDisplay, DisplayPanel}},
        {MenuButton_SortBy, {utSortBy, SortByPanel}},   {MenuButton_Period, {utPeriod, PeriodPanel}},
        {MenuButton_Status, {utStatus, StatusPanel}},
    };
    if (ASender == MenuButton_All)
        ShowUsage(utAll, nullptr);
    for (const auto& [button, usage] : usages)
        if (ASender == button)
            ShowUsage(usage.first, InfoImage(usage.second));
    if (ASender)
        ASender->setChecked(true);
}

void TStandardReportModulForm_W10::ShowUsage(TUsageType AUsage, QLabel* AImage)
{
    if (AUsage != utAll && AImage && AImage->isVisibleTo(this))
        SetImageSelected(AImage, true);
    const bool stacked = AUsage != utAll;
    // The columns the window shows: a panel the report does without takes no room,
    // and one that stacks under it takes its place.
    int sum = 0;
    int columns = 0;
    for (const TDynamicFittetColumn& column : LayoutTable())
        if (QScrollArea* panel = PanelNamed(column.ComponentName);
            panel && !IsLeftOut(panel) && (column.StackUnder.isEmpty() || TopInAll(column) == column.Top)) {
            sum += panel->width();
            ++columns;
        }
    const double gap = std::max(0, FPanelArea->width() - sum) / double(columns + 1);
    int left = int(std::lround(gap / 2));
    int smallestTop = -1;
    for (const TDynamicFittetColumn& column : LayoutTable()) {
        QScrollArea* panel = PanelNamed(column.ComponentName);
        if (!panel)
            continue;
        const bool used = (AUsage == utAll || AUsage == column.UsageType) && !IsLeftOut(panel);
        static_cast<TReportPanel*>(panel)->Show(used);
        if (!used)
            continue;
        const int top = stacked ? column.Top : TopInAll(column);
        if (stacked || top == column.Top) {
            panel->move(left + (column.StackUnder.isEmpty() ? 0 : column.Indent), top);
            left += panel->width() + int(std::lround(gap));
        } else {
            const QScrollArea* under = PanelNamed(column.StackUnder);
            panel->move(under->x() + column.Indent, top);
        }
        smallestTop = smallestTop < 0 ? top : std::min(smallestTop, top);
    }
    if (smallestTop >= 0)
        ButtonPanel->move(ButtonPanel->x(), smallestTop);
}

QScrollArea* TStandardReportModulForm_W10::PanelNamed(const QString& AName) const
{
    for (const TPanel& panel : FPanels)
        if (panel.Panel->objectName() == AName)
            return panel.Panel;
    return nullptr;
}

bool TStandardReportModulForm_W10::IsLeftOut(const QScrollArea* APanel) const
{
    return std::any_of(FPanels.cbegin(), FPanels.cend(),
                       [APanel](const TPanel& AEntry) { return AEntry.Panel == APanel && AEntry.LeftOut; });
}

int TStandardReportModulForm_W10::TopInAll(const TDynamicFittetColumn& AColumn) const
{
    if (AColumn.StackUnder.isEmpty())
        return AColumn.Top;
    const QScrollArea* under = PanelNamed(AColumn.StackUnder);
    return under && !IsLeftOut(under) ? AColumn.StackedTop : AColumn.Top;
}

QToolButton* TStandardReportModulForm_W10::ChosenButton() const
{
    return FChosen && FChosen->isVisibleTo(ButtonPanel) ? FChosen : MenuButton_All;
}

int TStandardReportModulForm_W10::PanelMargins(QScrollArea* APanel)
{
    // The panel's frame, its scroll bar and its content's margins beside its controls.
    const QMargins margins = PanelContent(APanel)->layout()->contentsMargins();
    return 2 * APanel->frameWidth() + APanel->verticalScrollBar()->sizeHint().width() + margins.left()
           + margins.right();
}

int TStandardReportModulForm_W10::NeededWidth(QScrollArea* APanel)
{
    // What the panel's layout needs to show each of its controls whole: check
    // boxes, radio buttons and labels as their wrapped captions ask, buttons and
    // rows of them as wide as their captions (a row of buttons that flows is as
    // wide as its widest); lists and fields make do with the column's width.
    // A row's layout tells the panel's that its captions changed only once the
    // events are done: all of them measure afresh.
    QWidget* content = PanelContent(APanel);
    for (QLayout* layout : content->findChildren<QLayout*>())
        layout->invalidate();
    const QMargins margins = content->layout()->contentsMargins();
    return content->layout()->minimumSize().width() - margins.left() - margins.right() + PanelMargins(APanel);
}

void TStandardReportModulForm_W10::WrapPanelCaptions(int AColumnWidth)
{
    for (const TPanel& panel : FPanels) {
        const int room = AColumnWidth > 0 ? AColumnWidth - PanelMargins(panel.Panel) : 0;
        for (QAbstractButton* button : PanelContent(panel.Panel)->findChildren<QAbstractButton*>())
            if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
                WrapCaption(button, room);
        // The panel's title stands on its line beside its images.
        for (QLabel* label : PanelContent(panel.Panel)->findChildren<QLabel*>())
            if (label != panel.Title)
                WrapCaption(label, room);
    }
}

void TStandardReportModulForm_W10::FormResize()
{
    if (FResizing)
        return;
    FResizing = true;
    // Each column is as wide as its panels' captions need in the language shown
    // (the status panel stacks under the period panel, as wide as it); the panels
    // the report does without have none.
    const auto measure = [this] {
        QMap<QString, int> needed;
        for (const TDynamicFittetColumn& column : LayoutTable())
            if (QScrollArea* panel = PanelNamed(column.ComponentName); panel && !IsLeftOut(panel)) {
                const QString& at = column.StackUnder.isEmpty() ? column.ComponentName : column.StackUnder;
                needed[at] = std::max({needed.value(at), kPanelWidth * 3 / 4, NeededWidth(panel)});
            }
        return needed;
    };
    const auto sum = [](const QMap<QString, int>& ANeeded, int AShare) {
        int total = 16;
        for (const int width : ANeeded)
            total += std::max(AShare, width);
        return total;
    };
    // The captions wrapped to an equal share of the window's width where they are
    // wider: the lines follow from the captions and the width alone, whatever the
    // window showed before (another language, another width).
    const int room = FPanelScroller->viewport()->width();
    WrapPanelCaptions(std::clamp((room - 16) / 4, kPanelWidth * 3 / 4, kPanelWidth * 3 / 2));
    const QMap<QString, int> needed = measure();
    const int least = sum(needed, 0);
    // Narrower than that, the panels scroll sideways.
    FPanelArea->setMinimumWidth(least);
    const int wide = std::max(least, room);
    if (FPanelArea->width() != wide)
        FPanelArea->resize(wide, FPanelArea->height());
    // Wider, the columns share the width, up to a wide panel; those that need more
    // leave the others less.
    const int columns = std::max(1, int(needed.size()));
    int share = std::clamp((FPanelArea->width() - 16) / columns, kPanelWidth * 3 / 4, kPanelWidth * 3 / 2);
    while (share > kPanelWidth * 3 / 4 && sum(needed, share) > FPanelArea->width())
        --share;
    for (const TDynamicFittetColumn& column : LayoutTable())
        if (QScrollArea* panel = PanelNamed(column.ComponentName)) {
            const QString& at = column.StackUnder.isEmpty() ? column.ComponentName : column.StackUnder;
            panel->resize(std::max(share, needed.value(at)), panel->height());
        }
    // The view the user chose stays: it is only laid out again.
    MenuButton_AllClick(ChosenButton());
    const int height = FPanelArea->height() - 2 * FilterPanel->y() - kPanelBottomMargin;
    for (QScrollArea* panel : {FilterPanel, SortByPanel, DisplayPanel})
        panel->resize(panel->width(), std::max(0, height));
    // The status panel as high as it is when all panels show, whichever view does.
    for (const TDynamicFittetColumn& column : LayoutTable())
        if (column.ComponentName == StatusPanel->objectName())
            StatusPanel->resize(StatusPanel->width(), std::max(0, FilterPanel->height() - TopInAll(column)));
    for (const TPanel& panel : FPanels)
        panel.Panel->verticalScrollBar()->setValue(0);
    ButtonPanel->resize(ButtonPanel->parentWidget()->width(), ButtonPanel->sizeHint().height());
    FResizing = false;
}

QSize TStandardReportModulForm_W10::sizeHint() const
{
    return QSize(640, 360).expandedTo(minimumSize());
}

void TStandardReportModulForm_W10::resizeEvent(QResizeEvent* AEvent)
{
    TqxhReportMDIForm_W10::resizeEvent(AEvent);
    FormResize();
}

void TStandardReportModulForm_W10::showEvent(QShowEvent* AEvent)
{
    TqxhReportMDIForm_W10::showEvent(AEvent);
    FormResize();
}

bool TStandardReportModulForm_W10::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == FPanelArea && AEvent->type() == QEvent::Resize) {
        FormResize();
        return false;
    }
    if (AWatched == StatusPanel && AEvent->type() == QEvent::Resize) {
        MenuButton_AllClick(ChosenButton());
        return false;
    }
    if (AEvent->type() == QEvent::MouseButtonRelease)
        for (const TPanel& panel : FPanels)
            if (AWatched->parent() == panel.Panel->widget()) {
                for (const auto& [button, caption] : FButtons)
                    if (qstrcmp(caption, panel.Caption) == 0)
                        button->click();
                return true;
            }
    return TqxhReportMDIForm_W10::eventFilter(AWatched, AEvent);
}

void TStandardReportModulForm_W10::ControlsToController()
{
    Controller().ExcelFormatVisible = rbExcelFormatOld->isVisibleTo(this);
    Controller().ExcelFormatNew = rbExcelFormatNew->isChecked();
}

void TStandardReportModulForm_W10::ReadProperties(TIniText& APSFile, const QString& AKey)
{
    TqxhReportMDIForm_W10::ReadProperties(APSFile, AKey);
    (Controller().ExcelFormatNew ? rbExcelFormatNew : rbExcelFormatOld)->setChecked(true);
}

void TStandardReportModulForm_W10::SetFormComponents()
{
    TqxhReportMDIForm_W10::SetFormComponents();
    rbExcelFormatOld->setChecked(true);
}

} // namespace vendrix
