#include "core/ui/TitleFit.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QWidget>

namespace vendrix {

namespace {

// What a title bar takes besides the title: the icon, the buttons, the margins.
constexpr int kTitleBarRoom = 160;

} // namespace

QString ShownTitle(const QString& ATitle)
{
    const QString program = QGuiApplication::applicationDisplayName();
    if (program.isEmpty() || ATitle.endsWith(program))
        return ATitle;
    return ATitle.isEmpty() ? program : ATitle + QStringLiteral(" \u2014 ") + program;
}

void FitTitle(QWidget* ADialog)
{
    QFont title = ADialog->font();
    title.setBold(true);
    ADialog->setMinimumWidth(QFontMetrics(title).horizontalAdvance(ShownTitle(ADialog->windowTitle())) + kTitleBarRoom);
}

} // namespace vendrix
