#include "folio/screens/RegisterScreens.h"

#include "folio/client/FolioCX.h"
#include "folio/screens/FolioClientHost.h"

#include <QMdiArea>
#include <QWidget>

namespace vendrix {

void RegisterScreens()
{
    // The folio client controller's windows: the MDI area of its main window.
    TFolioCX::InstallHostMaker([](QObject* AMainWindow) -> std::shared_ptr<IFolioClientHost> {
        auto* window = qobject_cast<QWidget*>(AMainWindow);
        QMdiArea* area = window ? window->findChild<QMdiArea*>() : nullptr;
        return area ? std::make_shared<TFolioClientHost>(area) : nullptr;
    });
}

} // namespace vendrix
