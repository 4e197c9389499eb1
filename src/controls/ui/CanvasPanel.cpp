/*
 * Keeps a pressed state and paints from it into an off-screen pixmap, then copies a slice as high
 * as the panel to the screen. Setters and mouse events change the fields and ask for a repaint,
 * while hover is read during painting and not stored. Clicks go through InternalClick, which
 * changes the state before OnClick or OnDblClick runs, so those callbacks see the new Down().
 */
#include "controls/ui/CanvasPanel.h"

#include "controls/ui/PictureList.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace vendrix {

TCanvasPanel::TCanvasPanel(QWidget* AOwner)
    : QFrame(AOwner), BackGroundNormal(clInfoBk), BackGroundOver(clInfoBk), BackGroundDown(cl3DLight),
      BackGroundOverDown(cl3DLight)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ColorDepth = screen ? screen->depth() : 32;
    setFrameShape(QFrame::NoFrame);
    resize(75, 31);
    setAttribute(Qt::WA_Hover);
}

void TCanvasPanel::SetDown(bool AValue)
{
    if (AValue == Down())
        return;
    // A state set from code calls none of the callbacks, unlike a click.
    FState = AValue ? bsDown : bsNormal;
    update();
}

void TCanvasPanel::SetActive(bool AValue)
{
    if (AValue == FActive)
        return;
    FActive = AValue;
    update();
}

void TCanvasPanel::SetEnabled(bool AValue)
{
    if (AValue == isEnabled())
        return;
    setEnabled(AValue);
    update();
}

void TCanvasPanel::SetCaption(const QString& AValue)
{
    FCaption = AValue;
    update();
}

void TCanvasPanel::paintEvent(QPaintEvent*)
{
    PaintState(FState);
}

void TCanvasPanel::PaintState(TButtonState AState)
{
    // A normal picture taller than the panel sets the buffer's height, so it is not squeezed
    // vertically. The positions below are therefore worked out in buffer rows, not panel rows.
    const int bufferHeight = BitmapNormal ? qMax(height(), BitmapNormal->height()) : height();
    if (FBuffer.size() != QSize(width(), bufferHeight)) {
        // A pixmap without width or height is null and cannot be painted on, hence the minimum of
        // 1.
        FBuffer = QPixmap(qMax(width(), 1), qMax(bufferHeight, 1));
        FBuffer.fill(Qt::transparent);
    }
    const bool over = underMouse();
    const QPixmap* bitmap;
    TColor background;
    TColor text;
    // Tested first, so a disabled panel shows neither hover nor down.
    if (!isEnabled()) {
        bitmap = BitmapDisabled, background = BackGroundDisabled, text = TextColorDisabled;
    } else if (AState == bsMouseOver || (AState == bsNormal && over)) {
        bitmap = BitmapOver, background = BackGroundOver, text = TextColorNormal;
    } else if (AState == bsMouseOverDown || (AState == bsDown && over)) {
        bitmap = BitmapOverDown, background = BackGroundOverDown, text = TextColorDown;
    } else if (AState == bsDown) {
        bitmap = BitmapDown, background = BackGroundDown, text = TextColorDown;
    } else {
        bitmap = BitmapNormal, background = BackGroundNormal, text = TextColorNormal;
    }

    QPainter p(&FBuffer);
    // A look without a picture, or a screen of 8 bits or fewer, shows its flat colour.
    if (bitmap && ColorDepth > 8)
        p.drawPixmap(FBuffer.rect(), *bitmap);
    else
        p.fillRect(FBuffer.rect(), TColorCL::ToQColor(background));

    const bool glyph = GlyphIndex >= 0 && ImageList && !ImageList->Picture(0).isNull();
    if (glyph) {
        QPixmap picture = ImageList->Picture(GlyphIndex);
        // Picture 0 sets the vertical place for every glyph of the list, so their tops line up
        // even when heights differ.
        const int y = (FBuffer.height() - ImageList->Picture(0).height()) / 2;
        if (!isEnabled())
            picture = QIcon(picture).pixmap(picture.size(), QIcon::Disabled);
        p.drawPixmap(2, y, picture);
    }
    if (FActive && ActiveIndicator) {
        // The first buffer row that will be visible, the same value the final copy starts from.
        const int bandTop = (FBuffer.height() - height()) / 2;
        p.drawPixmap(width() - ActiveIndicator->width() - 2, bandTop + height() + 1 - ActiveIndicator->height(),
                     *ActiveIndicator);
    }
    p.setFont(font());
    p.setPen(TColorCL::ToQColor(text));
    // The indent follows GlyphIndex alone, so the caption keeps its place when the picture cannot
    // be drawn.
    const int x = GlyphIndex >= 0 ? 20 : 6;
    const int y = (FBuffer.height() - 14) / 2;
    p.drawText(QRect(x, y, FBuffer.width() - x, 14 + 4), Qt::AlignLeft | Qt::AlignTop, FCaption);
    p.end();

    QPainter screen(this);
    // Shows the middle of the buffer: with a panel of 31 and a buffer of 41 the copy starts at row
    // 5 and leaves out 5 rows at the top and 5 at the bottom.
    screen.drawPixmap(0, 0, FBuffer, 0, (FBuffer.height() - height()) / 2, width(), height());
}

void TCanvasPanel::enterEvent(QEnterEvent* AEvent)
{
    QFrame::enterEvent(AEvent);
    update();
    if (OnMouseEnter)
        OnMouseEnter();
}

void TCanvasPanel::leaveEvent(QEvent* AEvent)
{
    QFrame::leaveEvent(AEvent);
    update();
}

void TCanvasPanel::InternalClick()
{
    const TButtonState before = FState;
    // With AllowUp each click toggles. Without it a click can only push the panel down, and
    // raising it takes SetDown(false).
    if (AllowUp)
        FState = FState == bsDown ? bsNormal : bsDown;
    else if (FState != bsDown)
        FState = bsDown;
    // A click on a panel that is already down without AllowUp changes nothing here, yet
    // mouseReleaseEvent still calls OnClick.
    if (FState != before) {
        update();
        if (OnMouseEnter)
            OnMouseEnter();
    }
}

void TCanvasPanel::mouseReleaseEvent(QMouseEvent* AEvent)
{
    QFrame::mouseReleaseEvent(AEvent);
    // Letting go outside the panel cancels the click.
    if (AEvent->button() != Qt::LeftButton || !rect().contains(AEvent->position().toPoint()) || !isEnabled())
        return;
    InternalClick();
    if (OnClick)
        OnClick();
}

void TCanvasPanel::mouseDoubleClickEvent(QMouseEvent* AEvent)
{
    QFrame::mouseDoubleClickEvent(AEvent);
    if (AEvent->button() != Qt::LeftButton || !isEnabled())
        return;
    // Qt sends a double click as press, release, double click, release, so InternalClick runs
    // three times and OnClick twice. With AllowUp a raised panel goes down, up and down again.
    InternalClick();
    if (OnDblClick)
        OnDblClick();
}

} // namespace vendrix
