/*
 * Draws the bar's flat buttons and keeps a movable strip of them inside a clipping panel. Changes
 * to the bar's contents or size go through a lock counter and a pending flag; when the last lock
 * is released, Recompute sizes the strip, decides whether the scroll buttons show and puts the
 * strip back in range. Clicks, held presses and the wheel all end in ScrollBy, which moves the
 * strip through SetStripLeft, and that refreshes the scroll actions. The event filter and
 * HoldScroll share FHeld and FHoldMoved to tell a click from a hold.
 */
#include "shell/TopBar.h"

#include "core/ui/ThemeIcon.h"
#include "core/ui/Tween.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

namespace vendrix {

// ---------------------------------------------------------------- TTopBarButton

TTopBarButton::TTopBarButton(QWidget* AParent) : QToolButton(AParent)
{
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The width stays at what sizeHint() gives, so a crowded strip grows past the panel instead of
    // squeezing its buttons; the height follows the bar.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Makes Qt repaint when the mouse enters or leaves, which the hot colours in paintEvent depend
    // on.
    setAttribute(Qt::WA_Hover);
}

// Invalid colours are copied as they are, so the target falls back in the same way as the source.
// The colours are plain fields whose assignment repaints nothing, hence the update() at the end.
// WordWrap is not copied.
void TTopBarButton::CopyColors(const TTopBarButton& ASource)
{
    ColorNormal = ASource.ColorNormal;
    ColorNormalText = ASource.ColorNormalText;
    ColorHot = ASource.ColorHot;
    ColorHotText = ASource.ColorHotText;
    ColorPressed = ASource.ColorPressed;
    ColorPressedText = ASource.ColorPressedText;
    update();
}

// Leaves room for two text lines in height. A 40 pixel caption with a 32 pixel icon asks for 40 +
// 36 + 12 = 88 pixels in width; a short caption still gets 48.
QSize TTopBarButton::sizeHint() const
{
    const QFontMetrics fm(font());
    const int glyph = icon().isNull() ? 0 : iconSize().width() + 4;
    return {std::max(48, fm.horizontalAdvance(text()) + glyph + 12), std::max(32, fm.height() * 2 + 8)};
}

// Paints everything itself, without the widget style. Down or checked wins over hot, and a state
// colour that is not set falls back to the normal colour, which itself falls back to the palette.
// Disabling changes the text colour but not the background.
void TTopBarButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool pressed = isDown() || isChecked();
    const bool hot = underMouse() && isEnabled();
    auto pick = [](const QColor& AWanted, const QColor& AFallback) { return AWanted.isValid() ? AWanted : AFallback; };
    const QColor base = pick(ColorNormal, palette().color(QPalette::Button));
    const QColor baseText = pick(ColorNormalText, palette().color(QPalette::ButtonText));
    QColor back = base;
    QColor fore = baseText;
    if (pressed) {
        back = pick(ColorPressed, base);
        fore = pick(ColorPressedText, baseText);
    } else if (hot) {
        back = pick(ColorHot, base);
        fore = pick(ColorHotText, baseText);
    }
    if (!isEnabled())
        fore = palette().color(QPalette::Disabled, QPalette::ButtonText);
    p.fillRect(rect(), back);
    // The button that has the keyboard says so: Enter presses it.
    if (hasFocus()) {
        p.setPen(QPen(fore, 2, Qt::DotLine));
        p.drawRect(rect().adjusted(2, 2, -2, -2));
    }
    QRect content = rect().adjusted(3, 2, -3, -2);
    // Without an icon an icon-only button falls through to the text below, so a scroll button
    // still shows its "<" or ">".
    if (!icon().isNull() && toolButtonStyle() == Qt::ToolButtonIconOnly) {
        icon().paint(&p, content, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        return;
    }
    if (!icon().isNull()) {
        const QSize size = iconSize();
        // QRect::right() is the last pixel inside, hence the + 1. In a button 100 wide, content
        // ends at 96, so a 32 pixel glyph covers 65 to 96 and the caption keeps what lies left of
        // 65.
        const QRect glyph(content.right() - size.width() + 1, content.top() + (content.height() - size.height()) / 2,
                          size.width(), size.height());
        icon().paint(&p, glyph, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        content.setRight(glyph.left() - 1);
    }
    p.setPen(fore);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextHideMnemonic | Qt::TextDontClip
                      | (WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    p.drawText(content, flags, text());
}

// ---------------------------------------------------------------- TTopBar

TTopBar::TTopBar(QWidget* AParent) : QFrame(AParent)
{
    setObjectName(QStringLiteral("LayoutControlTopBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FActionScrollLeft = new QAction(TThemeIcon::Get(QStringLiteral("go-previous")), QStringLiteral("<"), this);
    FActionScrollLeft->setObjectName(QStringLiteral("ActionScrollLeft"));
    FActionScrollLeft->setToolTip(tr("Scroll buttons right"));
    FActionScrollRight = new QAction(TThemeIcon::Get(QStringLiteral("go-next")), QStringLiteral(">"), this);
    FActionScrollRight->setObjectName(QStringLiteral("ActionScrollRight"));
    FActionScrollRight->setToolTip(tr("Scroll buttons left"));
    // The left arrow moves the strip to the right, which is the positive direction, to bring back
    // buttons hidden at the left. A click asks for five steps; a hold or the wheel goes one at a
    // time.
    connect(FActionScrollLeft, &QAction::triggered, this, [this] { ScrollBy(5); });
    connect(FActionScrollRight, &QAction::triggered, this, [this] { ScrollBy(-5); });

    FScrollLeft = new TTopBarButton(this);
    FScrollLeft->setObjectName(QStringLiteral("ButtonScrollLeft"));
    // The button takes its icon, text, hint and enabling from the action and triggers it when
    // clicked, so UpdateScrollActions only has to set the actions.
    FScrollLeft->setDefaultAction(FActionScrollLeft);
    FPanel = new QWidget(this);
    FPanel->setObjectName(QStringLiteral("PanelTopBarButtons"));
    FPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    FPanel->setMinimumWidth(0);
    // The strip is a child of the panel but in no layout there, so it can be moved freely and the
    // panel cuts off what sticks out.
    FStrip = new QWidget(FPanel);
    FStrip->setObjectName(QStringLiteral("LayoutGroupButtons"));
    FStripLayout = new QHBoxLayout(FStrip);
    FStripLayout->setContentsMargins(0, 0, 0, 0);
    FStripLayout->setSpacing(2);
    FScrollRight = new TTopBarButton(this);
    FScrollRight->setObjectName(QStringLiteral("ButtonScrollRight"));
    FScrollRight->setDefaultAction(FActionScrollRight);
    FExit = new TTopBarButton(this);
    FExit->setObjectName(QStringLiteral("ButtonExit"));
    // A screen reader names the bar, and its arrows by their hints.
    setAccessibleName(tr("Top bar"));
    FScrollLeft->setAccessibleName(FActionScrollLeft->toolTip());
    FScrollRight->setAccessibleName(FActionScrollRight->toolTip());
    for (TTopBarButton* scroll : {FScrollLeft, FScrollRight}) {
        scroll->setFixedWidth(24);
        scroll->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // Sends the presses and releases of both scroll buttons through eventFilter first, where a
        // hold is recognised.
        scroll->installEventFilter(this);
        scroll->setVisible(false);
    }
    layout->addWidget(FScrollLeft);
    layout->addWidget(FPanel, 1);
    layout->addWidget(FScrollRight);
    layout->addWidget(FExit);
    setFixedHeight(48);

    FHoldTimer = new QTimer(this);
    FHoldTimer->setSingleShot(true);
    FHoldTimer->setInterval(HoldDelayMs);
    connect(FHoldTimer, &QTimer::timeout, this, &TTopBar::HoldScroll);
    // Comes last because it reads the strip, the panel and both actions. With no buttons yet, both
    // actions start disabled.
    UpdateScrollActions();
}

TTopBar::~TTopBar()
{
    // From here on RequestUpdate returns at once and UnlockUpdate no longer recomputes.
    Destroying = true;
}

void TTopBar::AddButton(TTopBarButton* AButton)
{
    // The lock keeps the request below pending until the button is in the layout and shown, so the
    // strip is measured once and with the button in it.
    LockUpdate();
    FStripLayout->addWidget(AButton);
    // A widget added to a parent that is already visible stays hidden until it is shown.
    AButton->show();
    RequestUpdate();
    UnlockUpdate();
}

// Hidden buttons are included, so callers that need the visible ones must filter. Layout items
// that hold no top-bar button are skipped.
QList<TTopBarButton*> TTopBar::Buttons() const
{
    QList<TTopBarButton*> result;
    for (int i = 0; i < FStripLayout->count(); ++i)
        if (auto* button = qobject_cast<TTopBarButton*>(FStripLayout->itemAt(i)->widget()))
            result << button;
    return result;
}

void TTopBar::LockUpdate()
{
    ++FLockCount;
}

void TTopBar::UnlockUpdate()
{
    // A surplus unlock leaves the count at 0 rather than taking it negative.
    if (FLockCount > 0)
        --FLockCount;
    // While the bar is loading or hidden the flag stays set, and a later unlock or the show event
    // runs the update.
    if (FLockCount == 0 && FNeedUpdate && !Loading && !Destroying && !isHidden()) {
        // Cleared before the work, so that a request made during Recompute is not wiped out
        // afterwards.
        FNeedUpdate = false;
        Recompute();
    }
}

void TTopBar::RequestUpdate()
{
    if (Destroying)
        return;
    // The lock and unlock pair runs the update at once when nobody else holds a lock; otherwise it
    // only leaves the flag for the outermost unlock.
    LockUpdate();
    FNeedUpdate = true;
    UnlockUpdate();
}

bool TTopBar::ShowBar()
{
    setVisible(true);
    // With an invisible parent no show event arrives yet, so the update is asked for here as well.
    RequestUpdate();
    return !isHidden();
}

void TTopBar::LayoutStrip()
{
    FStrip->resize(FStripLayout->sizeHint().width(), FPanel->height());
    // Places the buttons now instead of at the next event pass, because ScrollStep reads their
    // geometry.
    FStripLayout->activate();
}

void TTopBar::Recompute()
{
    LayoutStrip();
    // Measured without the scroll buttons, so showing them cannot change the answer. A bar of 800
    // with an exit button of 60 leaves 740: a strip of 720 fits, one of 760 scrolls.
    const int available = width() - (FExit->isVisibleTo(this) ? FExit->width() : 0);
    // One button alone is never scrolled.
    const bool scroll = VisibleButtonCount() >= 2 && FStrip->width() > available;
    FScrollLeft->setVisible(scroll);
    FScrollRight->setVisible(scroll);
    // Gives the panel its new width first, since the range used on the next line depends on it.
    if (layout())
        layout()->activate();
    // Setting the same position again pulls the strip back into range after the bar grew or the
    // strip shrank.
    SetStripLeft(StripLeft());
}

int TTopBar::ScrollStep() const
{
    QList<int> lefts;
    for (TTopBarButton* button : Buttons())
        if (!button->isHidden())
            lefts << button->geometry().left();
    // Buttons 100 wide with the spacing of 2 give a step of 102. The distance of the first pair
    // serves for the whole strip.
    return lefts.size() < 2 ? 0 : std::abs(lefts[1] - lefts[0]);
}

int TTopBar::StripLeft() const
{
    return FStrip->x();
}

int TTopBar::MinStripLeft() const
{
    // A panel of 600 and a strip of 900 give -300; a strip that fits gives 0 and cannot move. The
    // cap at 0 also keeps the bounds for std::clamp in order.
    return std::min(0, FPanel->width() - FStrip->width());
}

void TTopBar::SetStripLeft(int ALeft)
{
    FStrip->move(std::clamp(ALeft, MinStripLeft(), 0), 0);
    UpdateScrollActions();
}

int TTopBar::VisibleButtonCount() const
{
    int visible = 0;
    for (TTopBarButton* button : Buttons())
        visible += button->isHidden() ? 0 : 1;
    return visible;
}

void TTopBar::UpdateScrollActions()
{
    // Scrolling needs two buttons at least.
    const bool several = VisibleButtonCount() >= 2;
    FActionScrollLeft->setEnabled(several && StripLeft() < 0);
    FActionScrollRight->setEnabled(several && StripLeft() > MinStripLeft());
}

void TTopBar::ScrollBy(int ASteps, bool AEased)
{
    if (VisibleButtonCount() < 2 || ASteps == 0)
        return;
    const int start = StripLeft();
    // From -100 with a step of 102, five steps right would reach 410; the clamp makes the target 0
    // and the distance 100.
    const int target = std::clamp(start + ASteps * ScrollStep(), MinStripLeft(), 0);
    const int distance = std::abs(target - start);
    if (distance == 0)
        return;
    // The lambda refers to local variables, so it must not be called after this method returns.
    // Back-out easing runs past its target, but SetStripLeft cuts that off at the ends of the
    // range.
    RunAnimation(AEased ? BackOutEasing : LinearEasing, distance, 5, false, [&](double AProgress) {
        SetStripLeft(start + int(std::lround((target - start) * AProgress)));
        FStrip->repaint();
    });
    // Ends exactly on the target, whatever progress value came last.
    SetStripLeft(target);
}

// Runs when the button has been held for HoldDelayMs and moves one step per round until the
// release or the end of the range.
void TTopBar::HoldScroll()
{
    const int direction = FHeld == FScrollLeft ? 1 : -1;
    const Qt::MouseButton primary = Qt::LeftButton; // the system swaps the buttons for us
    int round = 0;
    while (FHeld && (QGuiApplication::mouseButtons() & primary)) {
        const int before = StripLeft();
        if (round > 0)
            QCoreApplication::processEvents();
        if (!FHeld)
            break;
        ScrollBy(direction, false);
        FHoldMoved = true;
        ++round;
        // A round that moved nothing means the end of the range is reached.
        if (StripLeft() == before)
            break;
    }
}

bool TTopBar::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    auto* button = qobject_cast<TTopBarButton*>(AWatched);
    if (button && (button == FScrollLeft || button == FScrollRight)) {
        if (AEvent->type() == QEvent::MouseButtonPress) {
            FHeld = button;
            FHoldMoved = false;
            FHoldTimer->start();
        } else if (AEvent->type() == QEvent::MouseButtonRelease) {
            // A release before the delay stops the timer, so HoldScroll never starts and the
            // normal click goes through.
            FHoldTimer->stop();
            FHeld = nullptr;
            if (FHoldMoved) {
                // The hold did the moving: the click is cancelled.
                FHoldMoved = false;
                // The button does not get to see this release, so it must be raised by hand.
                button->setDown(false);
                return true;
            }
        }
    }
    return QFrame::eventFilter(AWatched, AEvent);
}

void TTopBar::resizeEvent(QResizeEvent* AEvent)
{
    QFrame::resizeEvent(AEvent);
    LockUpdate();
    RequestUpdate();
    UnlockUpdate();
}

void TTopBar::showEvent(QShowEvent* AEvent)
{
    QFrame::showEvent(AEvent);
    LockUpdate();
    RequestUpdate();
    UnlockUpdate();
}

// Each wheel event moves one step, however large its delta. An event the bar cannot use is ignored
// and so passes on to the parent widget.
void TTopBar::wheelEvent(QWheelEvent* AEvent)
{
    const int delta = AEvent->angleDelta().y();
    const bool up = delta > 0;
    TTopBarButton* item = up ? FScrollLeft : FScrollRight;
    QAction* action = up ? FActionScrollLeft : FActionScrollRight;
    if (delta == 0 || item->isHidden() || !action->isEnabled()) {
        AEvent->ignore();
        return;
    }
    ScrollBy(up ? 1 : -1, false);
    AEvent->accept();
}

} // namespace vendrix
