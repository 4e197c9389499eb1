#include "core/ui/TitleFit.h"

#include <QFontMetrics>
#include <QWidget>

namespace vendrix {

namespace {

// What a title bar takes besides the title: the icon, the buttons, the margins.
constexpr int kTitleBarRoom = 160;

} // namespace

void FitTitle(QWidget* ADialog)
{
    QFont title = ADialog->font();
    title.setBold(true);
    ADialog->setMinimumWidth(QFontMetrics(title).horizontalAdvance(ADialog->windowTitle()) + kTitleBarRoom);
}

} // namespace vendrix
