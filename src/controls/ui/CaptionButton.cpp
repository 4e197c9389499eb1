/*
 * Keeps a static table from each form to its buttons, shared by all instances, and places the
 * buttons from it. The constructor adds the button to its form's list, and the setters that affect
 * place or visibility end in Layout, which works out the whole strip again. Every button filters
 * its form's events, but only the first in the strip lays it out on a resize or show. A click
 * enters through Clicked, which settles the pressed state before it calls the callbacks and opens
 * the menu.
 */
#include "controls/ui/CaptionButton.h"

#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>

namespace vendrix {

namespace {
// The strips of the open forms, in button order.
QHash<QWidget*, QList<TCaptionButton*>>& Strips()
{
    static QHash<QWidget*, QList<TCaptionButton*>> strips;
    return strips;
}
} // namespace

TCaptionButton::TCaptionButton(QWidget* AOwner) : QToolButton(AOwner), FForm(AOwner), FSignFont(QStringLiteral("Arial"))
{
    // Clicking the button leaves the keyboard focus in the field where the user was typing.
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
    resize(ButtonWidth, ButtonHeight);
    FSignFont.setPixelSize(ButtonHeight - 7);
    // The form is used here and below without a null test, so a button needs an owner.
    Strips()[AOwner].append(this);
    AOwner->installEventFilter(this);
    connect(this, &QToolButton::clicked, this, [this] { Clicked(); });
    Layout(AOwner);
}

TCaptionButton::~TCaptionButton()
{
    auto it = Strips().find(FForm.data());
    if (it != Strips().end()) {
        it->removeAll(this);
        if (it->isEmpty())
            Strips().erase(it);
        else if (FForm)
            Layout(FForm);
    }
}

QList<TCaptionButton*> TCaptionButton::ButtonsOf(QWidget* AForm)
{
    return Strips().value(AForm);
}

void TCaptionButton::SetSign(QChar AValue)
{
    FSign = AValue;
    update();
}

void TCaptionButton::SetSignFont(const QFont& AValue)
{
    FSignFont = AValue;
    // The size of the given font is replaced by 22 - 7 = 15 pixels so that the sign fits the
    // button; its face and style are kept.
    FSignFont.setPixelSize(ButtonHeight - 7);
    update();
}

void TCaptionButton::SetGlyph(const QPixmap& AValue)
{
    FGlyph = AValue;
    update();
}

void TCaptionButton::SetGlyphDown(const QPixmap& AValue)
{
    FGlyphDown = AValue;
    update();
}

void TCaptionButton::SetAllowPress(bool AValue)
{
    FAllowPress = AValue;
    if (!AValue && FDown && !isDown())
        SetDown(false);
}

void TCaptionButton::SetDown(bool AValue)
{
    // Only pressing is refused. Releasing must pass, because SetAllowPress calls SetDown(false)
    // after it has already cleared FAllowPress. OnPressed and OnReleased are called by Clicked,
    // not from here.
    if (AValue && !FAllowPress)
        return;
    FDown = AValue;
    UpdateCursor();
    update();
}

void TCaptionButton::SetCursor(Qt::CursorShape AValue)
{
    FCursor = AValue;
    UpdateCursor();
}

void TCaptionButton::SetCursorDown(Qt::CursorShape AValue)
{
    FCursorDown = AValue;
    UpdateCursor();
}

void TCaptionButton::UpdateCursor()
{
    setCursor(FDown || isDown() ? FCursorDown : FCursor);
}

void TCaptionButton::changeEvent(QEvent* AEvent)
{
    // Qt also sends this change when a parent is disabled or enabled, so the hint follows the
    // form's state as well as the button's own.
    if (AEvent->type() == QEvent::EnabledChange)
        UpdateToolTip();
    QToolButton::changeEvent(AEvent);
}

void TCaptionButton::SetButtonVisible(bool AValue)
{
    FVisible = AValue;
    UpdateToolTip();
    // Showing and hiding is left to Layout, since the buttons further left have to close up or
    // make room.
    if (FForm)
        Layout(FForm);
}

void TCaptionButton::SetHint(const QString& AValue)
{
    FHint = AValue;
    // A sign letter says nothing to a screen reader: the hint names the button.
    setAccessibleName(AValue);
    UpdateToolTip();
}

void TCaptionButton::SetShowHint(bool AValue)
{
    FShowHint = AValue;
    UpdateToolTip();
}

void TCaptionButton::UpdateToolTip()
{
    setToolTip(FShowHint && isEnabled() ? FHint : QString());
}

int TCaptionButton::BtnOrder() const
{
    // The list holds non-const pointers, hence the cast for the search. A button that is not in
    // the list gives -1.
    return Strips().value(FForm.data()).indexOf(const_cast<TCaptionButton*>(this));
}

void TCaptionButton::SetBtnOrder(int AValue)
{
    if (!FForm)
        return;
    // A reference, so that the move changes the stored list and not a copy. In a strip of 3 a
    // wanted place of 7 becomes 2.
    QList<TCaptionButton*>& strip = Strips()[FForm.data()];
    const int from = strip.indexOf(this);
    const int to = qBound(0, AValue, int(strip.size()) - 1);
    if (from >= 0 && from != to)
        strip.move(from, to);
    Layout(FForm);
}

void TCaptionButton::SetSeparatorWidth(int AValue)
{
    FSeparatorWidth = qBound(0, AValue, 255);
    if (FForm)
        Layout(FForm);
}

void TCaptionButton::FormRecreate()
{
    UpdateToolTip();
    if (FForm)
        Layout(FForm);
}

bool TCaptionButton::HasCaption(QWidget* AForm)
{
    // Asks the top-level window, so an owner embedded in another window is judged by that window's
    // frame.
    return !AForm->window()->windowFlags().testFlag(Qt::FramelessWindowHint);
}

void TCaptionButton::Layout(QWidget* AForm)
{
    int offset = 2;
    const bool caption = HasCaption(AForm);
    for (TCaptionButton* button : Strips().value(AForm)) {
        // A hidden button adds nothing to the offset, so it leaves no gap.
        if (!button->FVisible || !caption) {
            button->FLayoutOffset = 0;
            button->hide();
            continue;
        }
        // On a form 400 wide, a first button without separator gets 2 + 34 = 36 and sits at x 364;
        // a second with a separator of 6 gets 36 + 6 + 34 = 76 and sits at x 324.
        offset += button->FSeparatorWidth + ButtonSpan;
        button->FLayoutOffset = offset;
        button->setGeometry(AForm->width() - offset, 2, ButtonWidth, ButtonHeight);
        button->show();
        // Keeps the button above sibling widgets that overlap the strip.
        button->raise();
    }
}

bool TCaptionButton::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched != FForm)
        return QToolButton::eventFilter(AWatched, AEvent);
    // All buttons of the form receive the same event; letting one of them act avoids a repeated
    // layout per button.
    const bool first = Strips().value(FForm.data()).value(0) == this;
    switch (AEvent->type()) {
    case QEvent::Resize:
    case QEvent::Show:
        if (first)
            Layout(FForm);
        break;
    case QEvent::WindowTitleChange:
        update();
        break;
    // Rows 0 to 25 count as the band, as 22 + 4 = 26. Each button that has a callback set gets the
    // double click, not just the first.
    case QEvent::MouseButtonDblClick:
        // The caption band: the strip's height across the form's top.
        if (OnCaptionDblClick && static_cast<QMouseEvent*>(AEvent)->position().y() < ButtonHeight + 4)
            OnCaptionDblClick(this);
        break;
    default:
        break;
    }
    return QToolButton::eventFilter(AWatched, AEvent);
}

void TCaptionButton::Clicked()
{
    if (FAllowPress) {
        // Cannot be refused here because FAllowPress is set, so FDown afterwards tells which of
        // the two callbacks is due. That one runs before OnButtonClick, OnClick and the menu.
        SetDown(!FDown);
        if (FDown && OnPressed)
            OnPressed(this);
        else if (!FDown && OnReleased)
            OnReleased(this);
    }
    if (OnButtonClick)
        OnButtonClick(this);
    if (OnClick)
        OnClick(this);
    // The point is in button coordinates, just below its lower edge. popup returns at once and
    // does not wait for a choice.
    if (FPopupMenu)
        FPopupMenu->popup(mapToGlobal(QPoint(2, height())));
}

void TCaptionButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The style knows only the mouse press by itself, so a button that stays down has to be marked
    // as sunken here.
    if (FDown || isDown())
        option.state |= QStyle::State_Sunken;
    // Text and icon are emptied so that the style draws just the button's frame; the sign or
    // picture is drawn over it below.
    option.text.clear();
    option.icon = QIcon();
    style()->drawComplexControl(QStyle::CC_ToolButton, &option, &p, this);
    const int shift = (FDown || isDown()) ? 1 : 0;
    // Without a picture for the down state the normal one serves for both.
    const QPixmap& glyph = (FDown || isDown()) && !FGlyphDown.isNull() ? FGlyphDown : FGlyph;
    if (!glyph.isNull()) {
        // The picture is scaled to 28 by 18, a margin of 2 on each side, and moves 1 pixel right
        // and down while pressed.
        const QRect target(2 + shift, 2 + shift, width() - 4, height() - 4);
        p.drawPixmap(target, isEnabled() ? glyph : style()->generatedIconPixmap(QIcon::Disabled, glyph, &option));
        return;
    }
    p.setFont(FSignFont);
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : palette().color(QPalette::Mid));
    p.drawText(rect().translated(shift, shift), Qt::AlignCenter, QString(FSign));
}

} // namespace vendrix
