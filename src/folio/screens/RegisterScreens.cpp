#include "folio/screens/RegisterScreens.h"

#include "controls/ui/RCADigital.h"
#include "folio/client/FolioCX.h"
#include "folio/screens/FolioBaseForm.h"
#include "folio/screens/FolioClientHost.h"
#include "folio/screens/FolioWindow.h"
#include "folio/screens/VendrixGuiModule.h"
#include "session/LoginSMX.h"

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
        fwkClassic, [](std::unique_ptr<TFolioXX>& controller, TFolioCX& client, QWidget* owner) -> QWidget* {
            auto* window = new TMDIfolio(owner);
            window->SetXX(controller.release());
            window->DoZoomLines(window);
            // The balance shows the totals of the folio's reservation.
            TFolioCX* totals = &client;
            QObject::connect(window->rdBalance, &TRCADigital::clicked, window,
                             [totals, window] { totals->DoTotalOnReservation(window); });
            // "Early-Pay/Out" charges the stay through the check-out dialog.
            window->OnEarlyCheckout = [totals](TMDIfolio* sender, bool& charged) {
                totals->DoEarlyCheckout(sender, charged);
            };
            return window;
        });
    TFolioClientHost::RegisterWindowMaker(
        fwkGrid, [](std::unique_ptr<TFolioXX>& controller, TFolioCX&, QWidget* owner) -> QWidget* {
            auto* window = new TFolioSaleTableForm(owner);
            window->SetXX(controller.release());
            return window;
        });
    // The till user's GUI settings size the folio windows' ware tiles and zoom their
    // lines; before the main window made its module, the defaults hold.
    TFolioBaseForm::InstallGuiMetrics([] {
        TFolioGuiMetrics metrics;
        if (const TVendrixGuiModule* gui = TVendrixGuiModule::Instance()) {
            metrics.WareButtonWidth = gui->WareBtnWidth();
            metrics.WareButtonHeight = gui->WareBtnHeight();
            if (gui->WareBtnFont())
                metrics.WareButtonFont = gui->WareBtnFont()->Font;
            metrics.ZoomPercentLines = gui->ZoomPercentLines();
        }
        TLoginSMX* login = GetLoginSMX();
        metrics.Tablet = login && login->SignedIn() && login->TerminalIsTablet();
        return metrics;
    });
    TMDIfolio::InstallZoomPercentLines([] {
        const TVendrixGuiModule* gui = TVendrixGuiModule::Instance();
        return gui ? gui->ZoomPercentLines() : 100;
    });
}

} // namespace vendrix
