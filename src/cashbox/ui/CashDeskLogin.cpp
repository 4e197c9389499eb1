/*
 * Settles which cash box a login works on, in a hotel whose fiscal control unit reports a system;
 * any other hotel is left at once. HandleCashDesk brings the login's cached box list in line with
 * the hotel, then keeps the present box, takes a lone one silently or runs the modal dialog. Each
 * choice ends in the login's UpdateCashDeskId, so the closing steps read the box back from the
 * login.
 */
#include "cashbox/ui/CashDeskLogin.h"

#include "cashbox/CashBoxFX.h"
#include "cashbox/CashBoxMX.h"
#include "cashbox/drawer/DrawerOpening.h"
#include "cashbox/fiscal/FiscalControlUnit.h"
#include "cashbox/ui/FormUserCashDesk.h"
#include "core/Dialog.h"
#include "data/sets/DataSet.h"
#include "data/XState.h"
#include "session/Hotels.h"
#include "session/LoginSMX.h"
#include "wares/WareFX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// Whether the login department takes cash: only then is the petty cash asked for.
bool DepartmentTakesCash(int ADepartment)
{
    TWareFX wares;
    wares.SelectPayment(ADepartment, {}, true, QString());
    TBasicClient& rows = wares.Client();
    rows.Open();
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.FieldByName(QStringLiteral("Payment")).toInt() == ptCash)
            return true;
    return false;
}

bool AskPettyCash(QWidget* AParent)
{
    return TDialog::MessageDLGCenter(
               AParent, QCoreApplication::translate("TFormUserCashDesk", "Register cash change in your cashbox?"),
               mtConfirmation, {mbYes, mbNo}, 0)
           == mrYes;
}

// Runs the dialog; on OK the chosen box becomes the login's and, in the petty
// cash mode, the typed amount the box's petty cash.
void RunCashDeskDialog(QWidget* AParent, bool APettyCash)
{
    TLoginSMX* login = GetLoginSMX();
    TFormUserCashDesk form(AParent);
    form.SetOnOpenDrawer([&form] { OpenTrayForLogin(form.GetChoosenCashDeskId()); });
    // The list goes in before the user: SetUserId lays out columns only when a model exists
    // already.
    form.SetDataSource(&login->CashBoxCD());
    form.SetUserId(login->UserIDNumber());
    if (APettyCash)
        form.GoUpdateAmount();
    if (form.ShowModal() != mrOk)
        return;
    // The box is stored first and stays the login's even when the petty cash update below fails
    // and nothing is committed.
    login->UpdateCashDeskId(form.GetChoosenCashDeskId());
    if (!APettyCash)
        return;
    TXStateGuard work(QStringLiteral("TMainForm.HandleCashDesk.PettyCash"));
    if (TCashBoxFX::UpdatePettyCash(work.State(), form.GetChoosenCashDeskId(), form.Amount()))
        work.Commit();
}

} // namespace

void HandleCashDesk(QWidget* AParent, bool AAskedFor)
{
    TLoginSMX* login = GetLoginSMX();
    const int hotel = login->HotelCustomerNumber();
    IFiscalControlUnit* unit = TFiscalDLL::GetFCU(hotel);
    if (!unit || !unit->SystemExists())
        return;
    if (login->CashBoxCDHotel() != hotel)
        login->RefreshCashBoxCD();
    const int rows = login->CashBoxCD().RecordCount();
    const bool hasBox = login->CashBox() > 0;
    if (AAskedFor || (!hasBox && rows > 0)) {
        const bool takesCash = DepartmentTakesCash(login->PK_Department());
        // A lone box needs no dialog unless its petty cash is to be typed; a user who asked for
        // the choice still gets the dialog.
        if (rows == 1 && !AAskedFor) {
            if (takesCash && AskPettyCash(AParent)) {
                RunCashDeskDialog(AParent, true);
            } else {
                login->CashBoxCD().First();
                login->UpdateCashDeskId(login->CashBoxCD().FieldByName(QStringLiteral("PK_CashBox")).toInt());
            }
        } else {
            RunCashDeskDialog(AParent, !takesCash || AskPettyCash(AParent));
        }
    }
    // Reached with no box when the list was empty or the dialog was cancelled; a login that had a
    // box before cancelling keeps it.
    if (login->CashBox() <= 0)
        login->UpdateCashDeskId(TCashBoxFX::GetSystemId());
    const std::optional<THotelRow> row = THotelSMX::Hotel(login->HotelNumber());
    TCashBoxMX::Shared().IsReadyFCU(hotel, login->CashBox(), row ? row->CompanyNumber : QString());
}

} // namespace vendrix
