#include "shell/mainwindow/MainForm.h"

#include <QAction>

namespace vendrix {

namespace {

// The top bar's actions of a sale and their keys. F2 to F7 start the programs
// and F12 is the ware plan's search: the road of a sale takes the free keys
// between them.
const struct {
    const char* Action;
    Qt::Key Key;
} kSaleKeys[] = {
    {"ActionSales", Qt::Key_F8},
    {"ActionBill", Qt::Key_F9},
    {"ActionCheckout", Qt::Key_F10},
};

} // namespace

QKeySequence TMainForm::SaleKey(const QString& AActionName)
{
    for (const auto& key : kSaleKeys)
        if (AActionName == QLatin1String(key.Action))
            return QKeySequence(key.Key);
    return QKeySequence();
}

void TMainForm::BuildSaleKeys()
{
    // The key belongs to the window: it works whichever child window has the
    // focus, and only while the action's top bar button is shown, so that the
    // rights that hide a button take its key too.
    for (const auto& key : kSaleKeys)
        if (auto* action = findChild<QAction*>(QString::fromLatin1(key.Action))) {
            action->setShortcut(QKeySequence(key.Key));
            action->setShortcutContext(Qt::WindowShortcut);
        }
}

} // namespace vendrix
