#include "folio/screens/RegisterScreens.h"

#include "folio/client/FolioCX.h"
#include "folio/screens/FolioBaseForm.h"
#include "folio/screens/FolioClientHost.h"
#include "folio/screens/FolioWindow.h"

#include <QMdiArea>
#include <QWidget>

namespace vendrix {

void RegisterScreens()
{
    // The folio client controller's windows: the MDI area of its main window.
    TFolioCX::InstallHostMaker([](QObject* mainWindow) -> std::shared_ptr<IFolioClientHost> {
        auto* window = qobject_cast<QWidget*>(mainWindow);
        QMdiArea* area = window ? window->findChild<QMdiArea*>() : nullptr;
        return area ? std::make_shared<TFolioClientHost>(area) : nullptr;
    });
    // Room, hall, invoice and main folios in the classic window; sales and table
    // folios in the grid window. The window takes the controller.
    TFolioClientHost::RegisterWindowMaker(
        fwkClassic, [](std::unique_ptr<TFolioXX>& controller, TFolioCX&, QWidget* owner) -> QWidget* {
            auto* window = new TMDIfolio(owner);
            window->SetXX(controller.release());
            window->DoZoomLines(window);
            return window;
        });
    TFolioClientHost::RegisterWindowMaker(
        fwkGrid, [](std::unique_ptr<TFolioXX>& controller, TFolioCX&, QWidget* owner) -> QWidget* {
            auto* window = new TFolioSaleTableForm(owner);
            window->SetXX(controller.release());
            return window;
        });
}

} // namespace vendrix
