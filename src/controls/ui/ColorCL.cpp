#include "controls/ui/ColorCL.h"

#include <QMdiSubWindow>
#include <QPalette>
#include <QWidget>

namespace vendrix {

namespace TColorCL {

bool DrawCaptionColor(QWidget* AForm, TColor AColor)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(AForm);
    if (!sub && AForm)
        sub = qobject_cast<QMdiSubWindow*>(AForm->parentWidget());
    if (!sub)
        return false;
    const QColor bar = ToQColor(AColor);
    const QColor text = ToQColor(GetContrastingColor(AColor));
    QPalette p = sub->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Highlight, bar);
        p.setColor(group, QPalette::HighlightedText, text);
    }
    // Document windows that are not the active one draw their title bar in Dark.
    p.setColor(QPalette::Inactive, QPalette::Dark, bar);
    sub->setPalette(p);
    sub->update();
    return true;
}

} // namespace TColorCL

} // namespace vendrix
