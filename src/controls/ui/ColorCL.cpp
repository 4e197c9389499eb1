#include "controls/ui/ColorCL.h"

#include <QGuiApplication>
#include <QPalette>

namespace TColorCL {

QColor ToQColor(TColor AColor)
{
    if (AColor == clDefault)
        return {};
    if (AColor == clActiveCaption)
        return QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    if (AColor == clBtnFace)
        return QGuiApplication::palette().color(QPalette::Button);
    return QColor(int(AColor & 0xFF), int(AColor >> 8 & 0xFF), int(AColor >> 16 & 0xFF));
}

TColor FromQColor(const QColor& AColor)
{
    return AColor.isValid() ? RGBColor(AColor.red(), AColor.green(), AColor.blue()) : clDefault;
}

TColor Lighter(TColor AColor, int APercent)
{
    const QColor c = ToQColor(AColor);
    auto up = [APercent](int channel) { return channel + (255 - channel) * APercent / 100; };
    return RGBColor(up(c.red()), up(c.green()), up(c.blue()));
}

} // namespace TColorCL
