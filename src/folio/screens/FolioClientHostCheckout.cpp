// What the folio client controller's check-out asks of the main window.

#include "folio/screens/FolioClientHost.h"

#include <QWidget>

namespace vendrix {

void TFolioClientHost::SetMainWindowEnabled(bool AValue)
{
    if (auto* main = qobject_cast<QWidget*>(MainWindow()))
        main->setEnabled(AValue);
}

} // namespace vendrix
