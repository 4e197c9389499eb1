/*
 * Fetches the two colours of the program part and paints the background of the marked labels below
 * the frame with the first.
 */
#include "forms/OrvantaFrame.h"

#include "controls/ui/ColorCL.h"
#include "forms/FormOrvanta.h"

#include <QLabel>

namespace vendrix {

TOrvantaFrame::TOrvantaFrame(QWidget* AOwner) : QFrame(AOwner)
{
    // Runs this class's version even for a derived frame, and before any child label exists.
    ApplyModuleColors();
}

void TOrvantaFrame::ApplyModuleColors()
{
    TSystemCL::GetFixedColors(FBackgroundColor, FTextColor, TFormOrvanta::ProgramPart());
    for (QLabel* label : findChildren<QLabel*>()) {
        if (!label->property(TFormOrvanta::ModuleColorProperty).toBool())
            continue;
        QPalette p = label->palette();
        p.setColor(QPalette::Window, TColorCL::ToQColor(FBackgroundColor));
        label->setPalette(p);
        // A label does not fill its background by default, so the palette colour would not show.
        label->setAutoFillBackground(true);
    }
}

} // namespace vendrix
