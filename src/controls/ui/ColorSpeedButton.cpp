#include "controls/ui/ColorSpeedButton.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QtMath>
#include <QStyleOptionFocusRect>
#include <QTextOption>

namespace vendrix {

TColorSpeedButton::TColorSpeedButton(QWidget* AParent) : QPushButton(AParent)
{
    // The hot face follows the mouse; the face covers the whole button, so what
    // lies beneath is not painted first.
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TColorSpeedButton::SetColor(TColor AValue)
{
    FColor = AValue;
    FColorChanged = true;
    update();
}

void TColorSpeedButton::SetColors(const TColorSet& AValue)
{
    FColors = AValue;
    ApplyColors();
}

void TColorSpeedButton::PaintBackground(TColor AColor)
{
    if (AColor == clBlack)
        return;
    FColors.Normal = AColor;
    FColors.NormalText = TColorCL::GetContrastingColor(AColor);
    ApplyColors();
}

void TColorSpeedButton::ApplyColors()
{
    update();
}

// The face as a flat colour of its state inside a grey line, the strip and the
// caption centred together. Drawn here rather than through the style: a till's
// button is repainted at every press and release, which through a style sheet
// cost more than the ware's posting itself.
void TColorSpeedButton::paintEvent(QPaintEvent* AEvent)
{
    Q_UNUSED(AEvent)
    if (FColor != clBlack && FColorChanged) {
        FColorChanged = false;
        // A strip a quarter of the height wide, four pixels shorter than the button.
        QPixmap strip(qMax(1, height() / 4), qMax(1, height() - 4));
        strip.fill(TColorCL::ToQColor(clBtnFace));
        QPainter p(&strip);
        p.fillRect(0, 0, strip.width() - 1, strip.height() - 1, TColorCL::ToQColor(FColor));
        p.end();
        setIconSize(strip.size());
        setIcon(QIcon(strip));
        FStrip = strip;
        FStripKey = icon().cacheKey();
    }
    const bool enabled = isEnabled();
    const bool hot = enabled && (isDown() || isChecked() || underMouse());
    const TColor face = !enabled ? FColors.Disabled : hot ? FColors.Hot : FColors.Normal;
    const TColor ink = hot ? FColors.HotText : FColors.NormalText;
    QPainter p(this);
    p.fillRect(rect(), TColorCL::ToQColor(face));
    // The line as four fills: a pen's rectangle goes through the stroker.
    const QColor line(0xa0, 0xa0, 0xa0);
    p.fillRect(0, 0, width(), 1, line);
    p.fillRect(0, height() - 1, width(), 1, line);
    p.fillRect(0, 1, 1, height() - 2, line);
    p.fillRect(width() - 1, 1, 1, height() - 2, line);
    // One pixel of line and one of padding.
    QRect content = rect().adjusted(2, 2, -2, -2);
    // A plain caption is laid out once and kept; one with a shortcut mark or a
    // line break goes through the painter's text layout every time.
    const QString caption = text();
    const bool plain = !caption.contains(QLatin1Char('&')) && !caption.contains(QLatin1Char('\n'))
                       && !caption.contains(QLatin1Char('\r'));
    int flags = Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (!plain && !style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this))
        flags |= Qt::TextHideMnemonic;
    if (plain && (FCaptionText != caption || FCaptionFont != font())) {
        FCaptionText = caption;
        FCaptionFont = font();
        FCaption = QStaticText(caption);
        FCaption.setTextFormat(Qt::PlainText);
        FCaption.prepare(QTransform(), FCaptionFont);
        FWrappedWidth = -1;
    }
    int captionWidth = caption.isEmpty() ? 0
                       : plain           ? qCeil(FCaption.size().width())
                                         : fontMetrics().boundingRect(content, flags, caption).width();
    // The strip as drawn, unless a caller gave an icon of its own.
    QPixmap pixmap;
    if (!icon().isNull())
        pixmap = enabled && !FStrip.isNull() && FStripKey == icon().cacheKey()
                     ? FStrip
                     : icon().pixmap(iconSize(), devicePixelRatioF(), enabled ? QIcon::Normal : QIcon::Disabled);
    const QSize shown = pixmap.isNull() ? QSize() : pixmap.deviceIndependentSize().toSize();
    // The spacing a push button's size hint counts between icon and caption.
    constexpr int Spacing = 4;
    const int beside = pixmap.isNull() ? content.width() : content.width() - shown.width() - Spacing;
    // A plain caption too wide for its room goes on as many lines as its words
    // need, so that a long ware name shows whole rather than cut at both ends.
    const QStaticText* drawn = &FCaption;
    if (plain && captionWidth > beside && beside > 0 && caption.contains(QLatin1Char(' '))) {
        if (FWrappedWidth != beside || FWrapped.text() != caption) {
            FWrappedWidth = beside;
            FWrapped = QStaticText(caption);
            FWrapped.setTextFormat(Qt::PlainText);
            FWrapped.setTextWidth(beside);
            // Each line centred within the room beside the strip.
            FWrapped.setTextOption(QTextOption(Qt::AlignHCenter));
            FWrapped.prepare(QTransform(), FCaptionFont);
        }
        drawn = &FWrapped;
        captionWidth = beside;
    }
    if (!pixmap.isNull()) {
        const int labelWidth = shown.width() + (caption.isEmpty() ? 0 : captionWidth + Spacing);
        // A label wider than the button starts at its left: the strip stays whole.
        const QRect iconRect(content.x() + qMax(0, (content.width() - labelWidth) / 2),
                             content.y() + (content.height() - shown.height()) / 2, shown.width(), shown.height());
        p.drawPixmap(iconRect, pixmap);
        content.setLeft(iconRect.right() + 1 + Spacing);
        flags |= Qt::AlignLeft;
    } else {
        flags |= Qt::AlignHCenter;
    }
    p.setPen(TColorCL::ToQColor(ink));
    if (!plain) {
        p.drawText(content, flags, caption);
    } else if (!caption.isEmpty()) {
        const bool fits = captionWidth <= content.width();
        const int left = (flags & Qt::AlignHCenter) && fits ? content.x() + (content.width() - captionWidth) / 2
                                                            : content.x();
        const int height = qCeil(drawn->size().height());
        const int top = content.y() + qMax(0, (content.height() - height) / 2);
        if (!fits || height > content.height())
            p.setClipRect(content);
        p.drawStaticText(left, top, *drawn);
        p.setClipping(false);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        focus.backgroundColor = TColorCL::ToQColor(face);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

} // namespace vendrix
