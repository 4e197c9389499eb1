/*
 * Holds the fixed colour palette and fills a combo with it, storing each colour value as item data
 * so that a colour is found by value and not by position.
 */
#include "wares/ui/ProjectCodeCL.h"

#include "controls/ui/ColorCL.h"

#include <QComboBox>
#include <QPainter>
#include <QPixmap>

namespace vendrix {

const std::array<TColor, 7>& TProjectCodeCL::Colors()
{
    static const std::array<TColor, 7> colors{RGBColor(0, 0, 0),     RGBColor(0, 128, 0),   RGBColor(128, 0, 128),
                                              RGBColor(128, 128, 128), RGBColor(255, 0, 0), RGBColor(255, 255, 0),
                                              RGBColor(0, 0, 255)};
    return colors;
}

void TProjectCodeCL::AssignColors(QComboBox* AColorCombo)
{
    AColorCombo->clear();
    AColorCombo->setEditable(false);
    AColorCombo->setIconSize(QSize(60, 14));
    for (size_t i = 0; i < Colors().size(); ++i) {
        QPixmap swatch(60, 14);
        swatch.fill(TColorCL::ToQColor(Colors()[i]));
        // An outline drawn by QPainter reaches one pixel past the given width and height, so 59 by
        // 13 just fits the 60 by 14 swatch.
        QPainter(&swatch).drawRect(0, 0, 59, 13);
        AColorCombo->addItem(QIcon(swatch), QString(), QVariant::fromValue(int(Colors()[i])));
        AColorCombo->setItemData(int(i), QString::number(i), Qt::AccessibleDescriptionRole);
    }
}

int TProjectCodeCL::IndexOfColor(const QComboBox* AColorCombo, TColor AColor)
{
    // The cast to int matches the type AssignColors stored, so findData compares like with like.
    return AColorCombo->findData(QVariant::fromValue(int(AColor)));
}

} // namespace vendrix
