#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioWindow.h"
#include "forms/TForm.h"
#include "session/LoginSMX.h"

#include <QMdiArea>
#include <QScopeGuard>

namespace vendrix {

void TMDIfolio::EarlyCheckOut()
{
    TFolioXX* controller = FolioXX();
    TLoginSMX* login = GetLoginSMX();
    if (!controller || !login || !login->SignedIn()
        || !controller->FolioMX().CanPost(login->HotelCustomerNumber(), false))
        return;
    // The document area is drawn once, when the folio shows the charged stay.
    QMdiArea* area = TTForm::MdiArea(TTForm::MainWindow());
    QWidget* client = area ? area->viewport() : nullptr;
    const bool drawing = client && client->updatesEnabled();
    if (client)
        client->setUpdatesEnabled(false);
    const auto redraw = qScopeGuard([client, drawing] {
        if (client)
            client->setUpdatesEnabled(drawing);
    });
    controller->HandleMainTransaction(ynYes, false);
    bool charged = false;
    if (OnEarlyCheckout)
        OnEarlyCheckout(this, charged);
    if (!charged)
        return;
    controller->HandleMainTransaction(ynUndefined, true);
    TFolioMX& manager = controller->FolioMX();
    const TFolioAction previous = manager.FolioAction();
    const auto restore = qScopeGuard([&manager, previous] { manager.SetFolioAction(previous); });
    manager.SetFolioAction(faPrecharge);
    controller->ReloadData();
    UpdateFolioActions();
}

} // namespace vendrix
