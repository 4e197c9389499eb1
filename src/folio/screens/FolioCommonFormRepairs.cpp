// The service menu's folio state switch and the relation manager transfer, and
// the physical deletion of a folio's lines for the one user the settings name.

#include "core/Dialog.h"
#include "folio/client/CheckoutServices.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioCommonForm.h"
#include "folio/store/FolioFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QScopeGuard>
#include <utility>

namespace vendrix {

void TFolioCommonForm::aOpencloseExecute()
{
    TFolioXX* controller = FolioXX();
    if (!controller || !MasterLoginOrRefuse())
        return;
    TFolioMX& manager = controller->FolioMX();
    // A lease the background probe took after the load makes the folio writable.
    if (manager.FolioId() > 0 && manager.LockedFolio() == manager.FolioId() && !manager.FolioLocked())
        controller->SetEditable(true);
    if (!controller->Editable()) {
        TDialog::MessageDLGCenter(this, tr("The folio is read only here; its state was not switched."), mtInformation,
                                  {mbOK});
        return;
    }
    TFolioFX& folios = manager.Folio();
    if (!folios.HasClient() || !folios.Client().Active() || folios.Client().IsEmpty())
        return;
    // The shown folio: the folio row itself, else the current split folio.
    const bool mainShown = folios.FolioId() == folios.Client().FieldByName(QStringLiteral("FolioNumber")).toInt();
    TDataSet& shown = mainShown ? static_cast<TDataSet&>(folios.Client()) : folios.Split().Client();
    if (!shown.Active() || shown.IsEmpty())
        return;
    folios.SetStatus(!shown.FieldByName(QStringLiteral("OpenFolio")).toBool());
    if (!controller->SaveData(true)) {
        const QString reason = controller->ErrorMessage;
        // The unsaved switch must not stay on the screen.
        controller->ReloadData();
        TDialog::MessageDLGCenter(this, tr("The folio's state could not be saved.") + QStringLiteral("\r") + reason,
                                  mtError, {mbOK});
    }
    UpdateFolioState();
}

void TFolioCommonForm::aliSend2RelationManagerExecute()
{
    TFolioXX* controller = FolioXX();
    if (!controller)
        return;
    TFolioMX& manager = controller->FolioMX();
    const TFolioReservation& reservation = manager.Reservation();
    const int hotel = manager.HotelCustomerNumber();
    TRelationManagerRequest request = RelationManagerSettingsOf(hotel);
    if (reservation.Status != rsOutOfHouse || !(request.KVBRelationManagerEnable || request.RelationManagerEnable))
        return;
    request.ReferenceNumber = reservation.ReferenceNumber;
    request.GuestNumber = reservation.GuestNumber;
    // The relation manager works on its own; nothing here waits for it.
    TRelationManagerExport::Get()->StartRelationManager(request);
}

std::vector<TRealDeleteEntry> TFolioCommonForm::RealDeleteEntriesOf(const TSelectedProperties& ASelection)
{
    static const std::pair<const char*, TRealDeleteKind> kinds[] = {
        {"PkInvoice=", rdkInvoice}, {"Product=", rdkProduct}, {"Global=", rdkPosting}, {"Trans=", rdkTransaction}};
    std::vector<TRealDeleteEntry> entries;
    for (const QString& item : ASelection.Items)
        for (const auto& [prefix, kind] : kinds)
            if (item.startsWith(QLatin1String(prefix))) {
                bool number = false;
                const int value = item.mid(int(qstrlen(prefix))).toInt(&number);
                if (number)
                    entries.push_back({kind, value});
                break;
            }
    return entries;
}

void TFolioCommonForm::RealDeleteSelected()
{
    TFolioXX* controller = FolioXX();
    TLoginSMX* login = GetLoginSMX();
    if (!controller || !login || !login->SignedIn())
        return;
    const QString named = THotelSetupTX::Setting(hsRealDeleteTransactionUserID, 0).trimmed().toUpper();
    if (named.isEmpty() || login->UserName().trimmed().toUpper() != named)
        return;
    TSelectedProperties& selection = GetSelectedProperties(FolioTransactionView ? FolioTransactionView : this,
                                                           tmRealDelete);
    const std::vector<TRealDeleteEntry> entries = RealDeleteEntriesOf(selection);
    const int hotel = selection.SenderFolioNumber;
    if (TDialog::MessageDLGCenter(this,
                                  tr("You will not be able to restore this action!\rAre you sure you want to delete "
                                     "everything on this folio?"),
                                  mtConfirmation, {mbYes, mbNo})
        != mrYes)
        return;
    if (entries.empty())
        return;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const auto restore = qScopeGuard([controller] {
        controller->InfoEnabledClear();
        QApplication::restoreOverrideCursor();
    });
    if (!controller->FolioMX().RealTransDelete(entries, hotel))
        TDialog::MessageDLGCenter(this, tr("Nothing was deleted: the folio's lines could not be removed."), mtError,
                                  {mbOK});
}

} // namespace vendrix
