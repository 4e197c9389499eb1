/*
 * Provides a progress window with caption, current item, gauge and optional cancel button, and an
 * adapter that offers it as the progress display of a module hand-over. The setters for caption,
 * colours and item, and StepIt, repaint at once when the window is visible, so progress shows
 * while the caller is busy. The adapter creates the window in Start and passes item, step and
 * close calls on to it. InstallModuleProgressWindow registers the factory that makes the adapter.
 */
#include "forms/OrvantaSplash.h"

#include "controls/ui/ColorCL.h"
#include "core/platform/ModuleComCL.h"
#include "forms/TForm.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace vendrix {

TOrvantaSplash::TOrvantaSplash(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("OrvantaSplash"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The title is the caption the user reads, never the class's name.
    setFixedSize(420, 118);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(1, 1, 1, 8);
    layout->setSpacing(6);

    SplashPanelCaption = new QLabel(frame);
    SplashPanelCaption->setObjectName(QStringLiteral("SplashPanelCaption"));
    SplashPanelCaption->setMinimumHeight(26);
    QFont bold = SplashPanelCaption->font();
    bold.setBold(true);
    SplashPanelCaption->setFont(bold);
    SplashPanelCaption->setProperty(ModuleColorProperty, true);
    layout->addWidget(SplashPanelCaption);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 0, 10, 0);
    SplashlblCurrentItem = new QLabel(tr("Current item :"), frame);
    SplashlblCurrentItem->setObjectName(QStringLiteral("SplashlblCurrentItem"));
    body->addWidget(SplashlblCurrentItem);
    auto* row = new QHBoxLayout;
    Gauge1 = new QProgressBar(frame);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setTextVisible(false);
    QPalette bar = Gauge1->palette();
    bar.setColor(QPalette::Base, Qt::white);
    bar.setColor(QPalette::Highlight, TColorCL::ToQColor(0xFF0000));
    Gauge1->setPalette(bar);
    row->addWidget(Gauge1, 1);
    SplashCancelButton = new QPushButton(tr("&Cancel"), frame);
    SplashCancelButton->setObjectName(QStringLiteral("SplashCancelButton"));
    // Lets eventFilter see the mouse over the button and change the wait cursor there.
    SplashCancelButton->installEventFilter(this);
    // The handler is looked up at the click, so one set or replaced later is the one that runs.
    connect(SplashCancelButton, &QPushButton::clicked, this, [this] {
        if (FOnCancel)
            FOnCancel(SplashCancelButton);
    });
    row->addWidget(SplashCancelButton);
    body->addLayout(row);
    layout->addLayout(body);
    layout->addStretch();

    // Needs the caption label to exist and carry its mark; Clear after it brings the window to its
    // empty state, with no cancel button.
    ApplyModuleColors();
    Clear();
}

TOrvantaSplash::~TOrvantaSplash() = default; // the cursor keeper puts the cursor back

QString TOrvantaSplash::Caption() const
{
    // Takes off the leading space that SetCaption adds as a margin.
    return SplashPanelCaption->text().trimmed();
}

void TOrvantaSplash::SetCaption(const QString& AValue)
{
    SplashPanelCaption->setText(QStringLiteral(" ") + AValue);
    setWindowTitle(AValue.trimmed());
    RepaintNow();
}

void TOrvantaSplash::SetCaptionColors(const QColor& ABackground, const QColor& AText)
{
    // Takes the mark off, so the caption no longer counts among the labels that get the module
    // colours.
    SplashPanelCaption->setProperty(ModuleColorProperty, false);
    SplashPanelCaption->setAutoFillBackground(true);
    QPalette palette = SplashPanelCaption->palette();
    palette.setColor(QPalette::Window, ABackground);
    palette.setColor(QPalette::WindowText, AText);
    SplashPanelCaption->setPalette(palette);
    RepaintNow();
}

QString TOrvantaSplash::CurrentItem() const
{
    return SplashlblCurrentItem->text();
}

void TOrvantaSplash::SetCurrentItem(const QString& AValue)
{
    SplashlblCurrentItem->setText(AValue);
    RepaintNow();
}

int TOrvantaSplash::MaxPosition() const
{
    return Gauge1->maximum();
}

void TOrvantaSplash::SetMaxPosition(int AValue)
{
    // Zero or less changes neither range nor visibility. A maximum of 0 would turn the bar into
    // Qt's busy indicator.
    if (AValue <= 0)
        return;
    Gauge1->setMaximum(AValue);
    Gauge1->setVisible(true);
}

int TOrvantaSplash::CurrentPosition() const
{
    return Gauge1->value();
}

void TOrvantaSplash::SetCurrentPosition(int AValue)
{
    // QProgressBar ignores a value outside its range, so the clamp is what lets an overshoot fill
    // the bar: at 9 of 10, a step of 3 ends at 10.
    Gauge1->setValue(qBound(Gauge1->minimum(), AValue, Gauge1->maximum()));
}

bool TOrvantaSplash::ShowGauge() const
{
    return !Gauge1->isHidden();
}

void TOrvantaSplash::SetShowGauge(bool AValue)
{
    Gauge1->setVisible(AValue);
}

void TOrvantaSplash::SetOnCancel(TSplashCancel AValue)
{
    FOnCancel = std::move(AValue);
    // The button is visible only while there is a handler to call; a null one hides it.
    SplashCancelButton->setVisible(bool(FOnCancel));
}

// Resets item, gauge position and cancel handler, but leaves the caption and the maximum as they
// are.
void TOrvantaSplash::Clear()
{
    SplashlblCurrentItem->clear();
    Gauge1->setValue(0);
    Gauge1->setVisible(true);
    SetOnCancel(nullptr);
}

void TOrvantaSplash::StepIt(int AStep)
{
    SetCurrentPosition(Gauge1->value() + AStep);
    RepaintNow();
}

void TOrvantaSplash::RepaintNow()
{
    // repaint draws immediately, whereas update would wait for the event loop, which a long task
    // may not reach.
    if (isVisible())
        repaint();
}

void TOrvantaSplash::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    FSaveCursor.Show(Qt::WaitCursor);
    if (FCenterOver)
        TTForm::CenterOverParent(FCenterOver, this);
}

void TOrvantaSplash::closeEvent(QCloseEvent* AEvent)
{
    TFormOrvanta::closeEvent(AEvent);
    FSaveCursor.Restore();
}

bool TOrvantaSplash::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    // The button can be aimed at while the hourglass is on.
    if (AWatched == SplashCancelButton && (AEvent->type() == QEvent::MouseMove || AEvent->type() == QEvent::Enter))
        TScreenCursor::Set(Qt::ArrowCursor);
    // The event goes on to the base, so changing the cursor does not swallow it.
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

namespace {

// The module hand-over's progress: one window from Start until the end of the
// hand-over, freed with this object also when the hand-over fails.
class TSplashModuleProgress final : public IModuleProgress {
public:
    void Start(QObject* ACenterOver, const QString& ACaption, int AMax) override
    {
        // A second Start replaces the window of the first, which is freed by the assignment.
        FForm = std::make_unique<TOrvantaSplash>();
        // The cast gives null for a null object or one that is not a widget, and showEvent then
        // skips the centring.
        FForm->SetCenterOver(qobject_cast<QWidget*>(ACenterOver));
        FForm->SetCurrentPosition(0);
        FForm->SetCaption(ACaption);
        // A count of zero or less is ignored, so the gauge keeps its default range.
        FForm->SetMaxPosition(AMax);
        FForm->show();
        FForm->repaint();
    }
    void SetCurrentItem(const QString& AText) override
    {
        // Until Start has made the window there is nothing to update, and the call does nothing.
        if (FForm)
            FForm->SetCurrentItem(AText);
    }
    void Step() override
    {
        if (FForm)
            FForm->StepIt(1);
    }
    void Close() override
    {
        if (FForm)
            FForm->close();
    }
    // The body runs before the members are destroyed, so the window is still whole when its close
    // event restores the cursor.
    ~TSplashModuleProgress() override { Close(); }

private:
    std::unique_ptr<TOrvantaSplash> FForm;
};

} // namespace

std::unique_ptr<IModuleProgress> MakeProgressWindow()
{
    return std::make_unique<TSplashModuleProgress>();
}

void InstallModuleProgressWindow()
{
    TModuleComCL::SetProgressFactory([]() -> std::unique_ptr<IModuleProgress> {
        // Tested at each request, not at installation. Widgets may be used only in the thread of
        // the QApplication, so a console program or a worker thread gets null instead of a window.
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        if (!app || QThread::currentThread() != app->thread())
            return nullptr;
        return MakeProgressWindow();
    });
}

} // namespace vendrix
