// The top bar's "PreCharge" on the active folio window, or on the rooms list's selection.

#include "core/Dialog.h"
#include "core/Log.h"
#include "folio/client/CheckoutServices.h"
#include "folio/client/FolioCX.h"
#include "folio/controller/FolioXX.h"
#include "folio/controller/PreCharge.h"
#include "frontdesk/ui/MultiPurposeForm.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioCommonForm.h"
#include "restaurant/ui/TablesForm.h"
#include "session/LoginSMX.h"
#include "shell/mainwindow/MainForm.h"
#include "types/FollowUpTypes.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <exception>

namespace vendrix {

void TMainForm::tbPreChargeClick()
{
    // With the rooms list in front its selection is pre-charged.
    if (QMdiSubWindow* sub = MdiArea() ? MdiArea()->activeSubWindow() : nullptr)
        if (auto* rooms = qobject_cast<TformMultiPurposeVendrix*>(sub->widget())) {
            if (!GetLoginSMX()->SignedIn())
                return;
            // A failed row ends the batch with its unit rolled back; the rows
            // before it stay charged and the user is told.
            try {
                rooms->PrechargeSelectedReservationVendrix();
            } catch (const std::exception& e) {
                Log().Add(letError, ClassName() + QStringLiteral(".tbPreChargeClick"), QString::fromUtf8(e.what()));
                TDialog::MessageDLGCenter(this, QString::fromUtf8(e.what()), mtError, TMsgDlgButtons{mbOK});
            }
            return;
        }
    TLoginSMX* login = GetLoginSMX();
    // The tables overview in front pre-charges its selected reservations.
    if (TTablesForm* tables = TablesForm();
        tables && MdiArea() && MdiArea()->activeSubWindow() && MdiArea()->activeSubWindow()->widget() == tables) {
        if (login && login->SignedIn())
            tables->PrechargeSelectedReservations();
        return;
    }
    TFolioCommonForm* window = ActiveFolioForm();
    TFolioXX* controller = window ? window->FolioXX() : nullptr;
    if (!login || !login->SignedIn() || !controller)
        return;
    SetEnviroment(ccftPreCharge);
    TFolioMX& manager = controller->FolioMX();
    const int reference = manager.LoadedReferenceNumber();
    const int guest = manager.LoadedGuestNumber() < 0 ? 0 : manager.LoadedGuestNumber();
    if (!manager.CanPost(login->HotelCustomerNumber(), false) || reference <= 0 || manager.ReservationLocked())
        return;
    controller->SaveData();
    TPreCharge preCharge(this, controller->State());
    preCharge.ReferenceNumber = reference;
    preCharge.GuestNumber = guest;
    // A table folio whose reservation books a bowling lane is pre-charged unseen.
    preCharge.ShowPreChargeForm = manager.FolioType() != ftTable
                                  || !TClientHallBookings::AnyWithResourceType.Get()(reference, htrtBowling);
    preCharge.CenterOverForm = this;
    preCharge.GuestLeave = coWholeStay;
    preCharge.GuestPay = coWholeStay;
    preCharge.OnMessage = [this](TPreCharge* ASender) { FolioCX().DoPrechargeMessage(ASender); };
    // The follow-up is written with the charge, in the dialog's unit of work.
    bool charged = false;
    preCharge.OnCharged = [&](TDbState* AUnit) {
        charged = TClientReservationFollowUps::Get()->CreateReservationFollowUp(
            AUnit, reference, guest, 2, QStringLiteral("Precharge."), futLogReservation, fustChanged, fst2Precharge);
        return charged;
    };
    try {
        charged = preCharge.PreCharge() && charged;
    } catch (const std::exception& e) {
        // Nothing of a failed pre-charge stays: its unit was rolled back.
        controller->HandleMainTransaction(ynNo, true);
        Log().Add(letError, ClassName() + QStringLiteral(".tbPreChargeClick"), QString::fromUtf8(e.what()));
        TDialog::MessageDLGCenter(this, QString::fromUtf8(e.what()), mtError, TMsgDlgButtons{mbOK});
        return;
    }
    if (!charged) {
        controller->HandleMainTransaction(ynNo, true);
        return;
    }
    controller->HandleMainTransaction(ynYes, true);
    const TFolioAction previous = manager.FolioAction();
    const auto restore = qScopeGuard([&manager, previous] { manager.SetFolioAction(previous); });
    manager.SetFolioAction(faPrecharge);
    controller->ReloadData();
}

} // namespace vendrix
