/*
 * Runs the requestor dialog over the card's account rows and turns the changed channel actions
 * into a deferred write. Nothing reaches the action table while the dialog is open: the caller
 * receives a function in AWrite and runs it later with its own state. Once the accounts are saved,
 * the shared account keys are invalidated.
 */
#include "channel/ui/ChannelCardAccounts.h"

#include "channel/accounts/CustomerOTAFX.h"
#include "channel/ui/CustomerOTADialog.h"
#include "core/Dialog.h"
#include "customers/CustomerMX.h"
#include "data/sets/BasicClient.h"
#include "forms/TForm.h"
#include "schema/fx/BaseCustomerOTAActionFX.h"

namespace vendrix {

namespace {

// Adds or removes the channel actions of one account.
void WriteActions(TDbState* AState, int AHotelCustomer, int ACustomerID, int ARequestorID,
                  const QList<TCustomerOTADialog::TActionChange>& AChanges)
{
    for (const TCustomerOTADialog::TActionChange& change : AChanges) {
        TBaseCustomerOTAActionFX action(AState);
        // The five values together identify one action row. They serve first as the criteria of
        // the count and then as the key of the insert or delete.
        const auto key = [&] {
            action.Properties().SetFKCustomerNumber(AHotelCustomer);
            action.Properties().SetFKCustomerId(ACustomerID);
            action.Properties().SetFKRequestorId(ARequestorID);
            action.Properties().SetActionGroup(change.Group);
            action.Properties().SetActionType(change.Type);
        };
        key();
        const bool present = action.GetCount() > 0;
        // An action already in the wanted state is left alone, which avoids inserting a present
        // row again or deleting an absent one.
        if (present == change.Checked)
            continue;
        action.Reset();
        if (change.Checked)
            action.Insert();
        else
            action.Delete();
        // The key is set again because the query was reset after the count.
        key();
        action.ExecSQL();
    }
}

} // namespace

bool TChannelCardAccounts::OTARequestorDialog(TCustomer2MX& AMX, bool ANew, TCardAccountWrite& AWrite)
{
    TBasicClient& accounts = AMX.CustomerOTA()->Client();
    if (ANew) {
        accounts.Append();
        accounts.SetFieldByName(QStringLiteral("CustomerNumber"), AMX.CustomerNumber());
        accounts.SetFieldByName(QStringLiteral("AvailabilityID"), -1);
        accounts.SetFieldByName(QStringLiteral("AvailabilityType"), 0);
        // No default room product until one is chosen.
        accounts.SetFieldByName(QStringLiteral("FK_DefaultProductNumber"), 0);
    }
    TCustomerOTADialog dialog(TTForm::MainWindow());
    dialog.SetMX(&AMX);
    const bool ok = dialog.ShowModal() == mrOk;
    if (!ok) {
        // Cancelling drops the row appended for a new account, or pending edits to an existing
        // one; a dataset in neither state has nothing to cancel.
        if (accounts.State() == dsInsert || accounts.State() == dsEdit)
            accounts.Cancel();
        return false;
    }
    const QList<TCustomerOTADialog::TActionChange> changes = dialog.ActionChanges();
    if (!changes.isEmpty()) {
        const int hotel = AMX.CustomerNumber();
        // Read after the dialog has closed, so that values entered there are the ones used.
        const int customer = accounts.FieldByName(QStringLiteral("CustomerID")).toInt();
        const int requestor = accounts.FieldByName(QStringLiteral("RequestorID")).toInt();
        // Everything is captured by value because the function runs after this method and its
        // dialog are gone. Without changes AWrite stays as the caller passed it.
        AWrite = [hotel, customer, requestor, changes](TDbState* AState) {
            WriteActions(AState, hotel, customer, requestor, changes);
        };
    }
    return true;
}

void TChannelCardAccounts::AccountsSaved()
{
    TCustomerOTAFX::InvalidateSharedKeys();
}

} // namespace vendrix
