#include "controls/ui/ColorSpeedButton.h"

#include <QPainter>
#include <QPixmap>

namespace vendrix {

namespace {
QString Css(TColor AColor)
{
    return TColorCL::ToQColor(AColor).name();
}
} // namespace

TColorSpeedButton::TColorSpeedButton(QWidget* AParent) : QPushButton(AParent)
{
    ApplyColors();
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
    // Margin 1; the strip sits left of the caption.
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid #a0a0a0;"
                                 " padding: 1px; }"
                                 " QPushButton:disabled { background-color: %3; }"
                                 " QPushButton:hover, QPushButton:pressed, QPushButton:checked"
                                 " { background-color: %4; color: %5; }")
                      .arg(Css(FColors.Normal), Css(FColors.NormalText), Css(FColors.Disabled), Css(FColors.Hot),
                           Css(FColors.HotText)));
}

void TColorSpeedButton::paintEvent(QPaintEvent* AEvent)
{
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
    }
    QPushButton::paintEvent(AEvent);
}

} // namespace vendrix
